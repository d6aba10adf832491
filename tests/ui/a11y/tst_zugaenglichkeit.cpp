// What a screen reader is offered on every screen of the real window: each
// shown, enabled control (button, field, picker, check box, list row, menu
// row, slider …) has a German name, every dialog the dialog or alert role
// with its title and text, and a few names, the call field's description
// and a list row's sentence are checked by value. Offscreen Qt has no
// platform accessibility, but the QAccessible tree of the Qt Quick items
// works once QAccessible::setActive(true) is called; it is called again
// after each screen is built, so controls made since then take their names.
#include "UiTestUmgebung.h"

#include "TAppComboBoxTabelle.h"
#include "TRueckgaengigCtrl.h"
#include "Thaupt2win.h"
#include "Thauptwin.h"

#include <QAccessible>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

const QStringList kLogbuch = {
    QStringLiteral("DL1AAA;01.12.2026;10:00;SSB;14,200;59;57;Anna;Berlin;JO62QM;D01;Dipol;DK9XY;JO31AB"),
    QStringLiteral("OE2BBB;02.12.2026;11:15;CW;7,012;599;579;;;JN67;;;DK9XY;JO31AB"),
};

bool interaktiv(QAccessible::Role r)
{
    switch (r) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::ListItem:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
    case QAccessible::Link:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ColumnHeader:
        return true;
    default:
        return false;
    }
}

// The name a screen reader gets. A button's or delegate's own text becomes
// its name once a platform bridge (AT-SPI) is active; offscreen has none, so
// that text is read here as the bridge would. A name must hold a letter or
// digit: "✕" or "›" says nothing.
QString nameVon(QAccessibleInterface *i)
{
    QString n = i->text(QAccessible::Name);
    QObject *o = i->object();
    if (n.trimmed().isEmpty() && o && o->inherits("QQuickAbstractButton"))
        n = o->property("text").toString();
    return n;
}

bool benannt(QAccessibleInterface *i)
{
    const QString n = nameVon(i);
    return std::any_of(n.cbegin(), n.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

QString beschreibe(QAccessibleInterface *i)
{
    QObject *o = i->object();
    QString was = QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(i->role()));
    if (o)
        was += QLatin1Char(' ') + (o->objectName().isEmpty() ? QString() : o->objectName() + QLatin1Char(' '))
            + QLatin1Char('(') + QString::fromLatin1(o->metaObject()->className()).section(u'_', 0, 0)
            + QLatin1Char(')');
    return was;
}

// Every interface below i that a person could reach, depth first.
void sammle(QAccessibleInterface *i, QList<QAccessibleInterface *> &alle, int tiefe = 0)
{
    if (!i || tiefe > 80 || i->state().invisible)
        return;
    alle.append(i);
    for (int k = 0; k < i->childCount(); ++k)
        sammle(i->child(k), alle, tiefe + 1);
}

} // namespace

class tst_zugaenglichkeit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void schirm_data();
    void schirm();
    void dialog_data();
    void dialog();
    void namenNachWert_data();
    void namenNachWert();
    void rufHinweisAlsBeschreibung();
    void listenZeileAlsSatz();

private:
    QList<QAccessibleInterface *> baum();
    QAccessibleInterface *finde(const std::function<bool(QAccessibleInterface *)> &passt);
    QAccessibleInterface *nachName(const QString &objectName);
    void qml(const QString &code);
    void ruhe(int ms = 350);

    std::unique_ptr<UiTestUmgebung> u;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *fenster = nullptr;
};

void tst_zugaenglichkeit::initTestCase()
{
    u = std::make_unique<UiTestUmgebung>();
    QVERIFY(u->schreibeZeilen(QStringLiteral("logbuch.csv"), kLogbuch));
    QVERIFY(u->schreibeZeilen(QStringLiteral("QMode.txt"), {QStringLiteral("SSB"), QStringLiteral("CW")}));
    u->bildschirm(480, 800);
    u->echteDialoge(true);
    engine = std::make_unique<QQmlApplicationEngine>();
    engine->addImportPath(QStringLiteral("qrc:/"));
    engine->load(QUrl(QStringLiteral("qrc:/Brisko/qml/Main.qml")));
    QVERIFY(!engine->rootObjects().isEmpty());
    fenster = qobject_cast<QQuickWindow *>(engine->rootObjects().constFirst());
    QVERIFY(fenster);
    fenster->setGeometry(0, 0, 480, 800);
    QTRY_VERIFY(oHauptwin().inhaltBereit());
    QAccessible::setActive(true);
}

void tst_zugaenglichkeit::cleanupTestCase()
{
    oHauptwin().setBeenden(nullptr);
    engine.reset();
    u.reset();
}

void tst_zugaenglichkeit::init()
{
    qml(QStringLiteral("Thauptwin.drawerOffen = false; Thaupt2win.MultiViewLEEinstellungenOffen = false"));
    for (TAppComboBox *c : oHaupt2win().picker()->alle()) {
        if (c->IsVisible())
            c->SchliesseBox();
    }
    TRueckgaengigCtrl::dienst().schliessen();
    qml(QStringLiteral("TQSOListe.filter = ''"));
    oHaupt2win().StartQSOEingabe();
    ruhe();
}

void tst_zugaenglichkeit::ruhe(int ms)
{
    QTest::qWait(ms);
    // Controls made since the last call take their names and roles now.
    QAccessible::setActive(true);
    QCoreApplication::processEvents();
}

void tst_zugaenglichkeit::qml(const QString &code)
{
    QQmlComponent c(engine.get());
    c.setData(QStringLiteral("import QtQuick\nimport Brisko\nQtObject { Component.onCompleted: {\n%1\n} }\n")
                  .arg(code)
                  .toUtf8(),
              QUrl(QStringLiteral("file:///tst_zugaenglichkeit/Schritt.qml")));
    std::unique_ptr<QObject> o(c.create());
    QVERIFY2(o, qPrintable(c.errorString()));
}

QList<QAccessibleInterface *> tst_zugaenglichkeit::baum()
{
    QList<QAccessibleInterface *> alle;
    sammle(QAccessible::queryAccessibleInterface(fenster), alle);
    return alle;
}

QAccessibleInterface *tst_zugaenglichkeit::finde(const std::function<bool(QAccessibleInterface *)> &passt)
{
    for (QAccessibleInterface *i : baum()) {
        if (passt(i))
            return i;
    }
    return nullptr;
}

QAccessibleInterface *tst_zugaenglichkeit::nachName(const QString &objectName)
{
    return finde([&](QAccessibleInterface *i) { return i->object() && i->object()->objectName() == objectName; });
}

// One row per screen of the screen table, then what opens over a screen.
void tst_zugaenglichkeit::schirm_data()
{
    QTest::addColumn<std::function<void(tst_zugaenglichkeit *)>>("oeffnen");
    using B = Thaupt2win::Bildschirm;
    auto oeffne = [](B b) {
        return std::function<void(tst_zugaenglichkeit *)>([b](tst_zugaenglichkeit *) { oHaupt2win().Oeffne(b); });
    };
    auto mitListe = [](B b) {
        return std::function<void(tst_zugaenglichkeit *)>([b](tst_zugaenglichkeit *t) {
            oHaupt2win().StartQSOListe();
            t->ruhe();
            oHaupt2win().Oeffne(b);
        });
    };
    using F = std::function<void(tst_zugaenglichkeit *)>;
    QTest::newRow("QSO-Daten") << F([](tst_zugaenglichkeit *) { oHaupt2win().eingabe()->SeiteQSODaten(); });
    QTest::newRow("Gegenstation") << F([](tst_zugaenglichkeit *) { oHaupt2win().eingabe()->SeiteGegenstation(); });
    QTest::newRow("Bemerkungen") << F([](tst_zugaenglichkeit *) { oHaupt2win().eingabe()->SeiteBemerkungen(); });
    QTest::newRow("QSO-Liste") << oeffne(B::Logbuch);
    // A search text shows the search's clear button.
    QTest::newRow("QSO-Suche") << F([](tst_zugaenglichkeit *t) {
        oHaupt2win().StartQSOListe();
        t->qml(QStringLiteral("TQSOListe.filter = 'DL'"));
    });
    QTest::newRow("QSO-Ansicht") << mitListe(B::QSOAnsicht);
    QTest::newRow("Export") << oeffne(B::QSOExport);
    QTest::newRow("PC-Hinweis") << F([](tst_zugaenglichkeit *t) {
        oHaupt2win().StartExport();
        t->ruhe();
        oHaupt2win().Oeffne(B::AppLogbuchHinweis);
    });
    // The date range switches the export's date pickers (with clear buttons) on.
    QTest::newRow("Export-Bereich") << F([](tst_zugaenglichkeit *t) {
        oHaupt2win().StartExport();
        t->qml(QStringLiteral("TExportCtrl.cbExportBereich = true"));
    });
    QTest::newRow("Eigene Daten") << oeffne(B::EigDaten);
    QTest::newRow("Infos") << oeffne(B::Infos);
    QTest::newRow("Hilfe") << oeffne(B::Hilfe);
    QTest::newRow("Kontakt") << oeffne(B::Kontakt);
    QTest::newRow("Datenschutz") << oeffne(B::Datenschutz);
    QTest::newRow("Impressum") << oeffne(B::Impressum);
    QTest::newRow("ADIF-Import") << oeffne(B::ADIFImport);
    QTest::newRow("Statistik") << oeffne(B::Statistik);
    // The own period shows its two date fields.
    QTest::newRow("Statistik-Zeitraum") << F([](tst_zugaenglichkeit *t) {
        oHaupt2win().Oeffne(B::Statistik);
        t->qml(QStringLiteral("TStatistikCtrl.zeitraum = 3"));
    });
    QTest::newRow("Sicherungen") << oeffne(B::Sicherungen);
    QTest::newRow("Menü") << F([](tst_zugaenglichkeit *t) { t->qml(QStringLiteral("Thauptwin.drawerOffen = true")); });
    QTest::newRow("Einstellungen") << F(
        [](tst_zugaenglichkeit *t) { t->qml(QStringLiteral("Thaupt2win.MultiViewLEEinstellungenOffen = true")); });
    QTest::newRow("Auswahlbox") << F(
        [](tst_zugaenglichkeit *) { oHaupt2win().picker()->comboeditMode->BtnMausDown(); });
    QTest::newRow("Kalender") << F(
        [](tst_zugaenglichkeit *) { oHaupt2win().picker()->comboeditDatum->DatumPickerOeffnen(); });
    QTest::newRow("Rückgängig") << F([](tst_zugaenglichkeit *) {
        TRueckgaengigCtrl::dienst().Anbieten(QStringLiteral("QSO gelöscht"), [](QString &) { return true; });
    });
    QTest::newRow("PC-Verbindung") << F(
        [](tst_zugaenglichkeit *t) { t->qml(QStringLiteral("TTetheringLeiste.form.TetheringShowHinweis()")); });
}

void tst_zugaenglichkeit::schirm()
{
    QFETCH(std::function<void(tst_zugaenglichkeit *)>, oeffnen);
    oeffnen(this);
    ruhe(600);
    QStringList fehler;
    int gesehen = 0;
    for (QAccessibleInterface *i : baum()) {
        if (!interaktiv(i->role()) || i->state().disabled)
            continue;
        ++gesehen;
        if (!benannt(i))
            fehler << QStringLiteral("ohne Namen: ") + beschreibe(i) + QStringLiteral(" \"") + nameVon(i)
                    + QLatin1Char('"');
    }
    QVERIFY2(gesehen > 0, "keine Bedienelemente im Baum");
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
}

// A question blocks in its own event loop: it is asked from a timer and
// read and answered from inside that loop.
void tst_zugaenglichkeit::dialog_data()
{
    QTest::addColumn<bool>("frage");
    QTest::addColumn<int>("rolle");
    QTest::newRow("Frage") << true << int(QAccessible::Dialog);
    QTest::newRow("Hinweis") << false << int(QAccessible::AlertMessage);
}

void tst_zugaenglichkeit::dialog()
{
    QFETCH(bool, frage);
    QFETCH(int, rolle);
    // Read while the dialog is open: its interfaces go with it.
    bool gefunden = false;
    int gelesen = -1;
    QString name, beschreibung, titel;
    QStringList ohneNamen;
    auto lesen = [&] {
        ruhe(400);
        QAccessibleInterface *d = nachName(QStringLiteral("MeldungFlaeche"));
        gefunden = d != nullptr;
        if (d) {
            gelesen = int(d->role());
            name = d->text(QAccessible::Name);
            beschreibung = d->text(QAccessible::Description);
            if (QObject *t = d->object()->findChild<QObject *>(QStringLiteral("meldungTitel")))
                titel = t->property("text").toString();
            QList<QAccessibleInterface *> teile;
            sammle(d, teile);
            for (QAccessibleInterface *k : teile) {
                if (interaktiv(k->role()) && !benannt(k))
                    ohneNamen << beschreibe(k);
            }
        }
        qml(QStringLiteral("for (const d of DialogService.offen) DialogService.Antwort(d.id, 7)"));
    };
    bool fertig = false;
    if (frage) {
        QTimer::singleShot(0, this, [&] {
            QTimer::singleShot(0, this, lesen);
            qml(QStringLiteral("ToMessages.frage('Brisko', 'QSO löschen?', 'DL1AAA vom 01.12.2026', false)"));
            fertig = true;
        });
    } else {
        qml(QStringLiteral("ToMessages.hinweis('QSO löschen?', 'DL1AAA vom 01.12.2026')"));
        lesen();
        fertig = true;
    }
    QTRY_VERIFY(fertig);
    QVERIFY2(gefunden, "kein Dialog im Baum");
    QCOMPARE(gelesen, rolle);
    QVERIFY(!titel.isEmpty());
    QCOMPARE(name, titel);
    QVERIFY2(beschreibung.contains(QStringLiteral("QSO löschen?")), qPrintable(beschreibung));
    QVERIFY2(beschreibung.contains(QStringLiteral("DL1AAA vom 01.12.2026")), qPrintable(beschreibung));
    QVERIFY2(ohneNamen.isEmpty(), qPrintable(ohneNamen.join(u'\n')));
    QTRY_VERIFY(!nachName(QStringLiteral("MeldungFlaeche")));
}

void tst_zugaenglichkeit::namenNachWert_data()
{
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rolle");
    QTest::newRow("Call") << "eCall"
                          << "Call der Gegenstation" << int(QAccessible::EditableText);
    QTest::newRow("Frequenz") << "comboeditFreq/Edit"
                              << "Frequenz in MHz" << int(QAccessible::EditableText);
    QTest::newRow("Verlauf") << "comboeditMode/Btn"
                             << "Verlauf öffnen: Mode" << int(QAccessible::Button);
    QTest::newRow("Menüknopf") << "MasterButton"
                               << "Menü" << int(QAccessible::Button);
    QTest::newRow("Speichern") << "ToolBtn2"
                               << "Speichern [F12]" << int(QAccessible::Button);
    QTest::newRow("Optionen") << "MasterBtnQSOEingabeText"
                              << "Optionen der QSO-Eingabe" << int(QAccessible::Button);
    // Qt keeps a delegate's role (list item), whatever QML asks.
    QTest::newRow("Menüzeile") << "menue_QSO-Liste"
                               << "Menü: QSO-Liste" << int(QAccessible::ListItem);
}

void tst_zugaenglichkeit::namenNachWert()
{
    QFETCH(QString, weg);
    QFETCH(QString, name);
    QFETCH(int, rolle);
    qml(QStringLiteral("Thauptwin.drawerOffen = true"));
    ruhe(600);
    const QStringList teile = weg.split(u'/');
    QAccessibleInterface *i = finde([&](QAccessibleInterface *k) {
        QObject *o = k->object();
        if (!o || o->objectName() != teile.constLast())
            return false;
        if (teile.size() == 1)
            return true;
        for (QObject *p = o->parent(); p; p = p->parent()) {
            if (p->objectName() == teile.constFirst())
                return true;
        }
        return false;
    });
    QVERIFY2(i, qPrintable(weg));
    QCOMPARE(i->text(QAccessible::Name), name);
    QCOMPARE(int(i->role()), rolle);
}

// The worked-before and station hint lines are the call field's description
// as soon as they change. (Qt gives a text field its placeholder as the
// description when accessibility comes on; the hints replace it at their
// next change, so the accessibility is not switched on again in between.)
void tst_zugaenglichkeit::rufHinweisAlsBeschreibung()
{
    QAccessibleInterface *call = nachName(QStringLiteral("eCall"));
    QVERIFY(call);
    oHaupt2win().eingabe()->seteCall(QStringLiteral("DL1AAA"));
    QTest::qWait(300);
    const QString hinweis = oHaupt2win().eingabe()->RufHinweis();
    QVERIFY(!hinweis.isEmpty());
    QVERIFY2(call->text(QAccessible::Description).contains(hinweis), qPrintable(call->text(QAccessible::Description)));
    oHaupt2win().eingabe()->seteCall(QString());
    QTest::qWait(300);
    QVERIFY2(!call->text(QAccessible::Description).contains(hinweis), qPrintable(call->text(QAccessible::Description)));
}

void tst_zugaenglichkeit::listenZeileAlsSatz()
{
    oHaupt2win().StartQSOListe();
    ruhe(600);
    const QString satz = QStringLiteral("OE2BBB, 02.12.2026, 11:15 UTC, 7,012 MHz, CW, 599");
    QVERIFY2(finde([&](QAccessibleInterface *i) {
                 return i->role() == QAccessible::ListItem && i->text(QAccessible::Name).startsWith(satz);
             }),
             "keine Zeile liest sich als Satz");
    QAccessibleInterface *kopf = finde([](QAccessibleInterface *i) {
        return i->role() == QAccessible::ColumnHeader && i->text(QAccessible::Name) == QLatin1String("Call");
    });
    QVERIFY2(kopf, "kein Spaltenkopf \"Call\"");
}

int main(int argc, char **argv)
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QGuiApplication app(argc, argv);
    tst_zugaenglichkeit t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_zugaenglichkeit.moc"
