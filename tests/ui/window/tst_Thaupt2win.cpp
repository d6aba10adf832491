// The content form alone, with a double of the window around it: the screen
// table decides each screen's back label, menu mark, tool buttons and where
// its back step leads, and the menu entries open their screens.
#include "UiTestUmgebung.h"

#include "THauptfensterHost.h"
#include "TKnopf.h"
#include "TMaxLayout.h"
#include "Thaupt2win.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// Records what the content form sets on the window.
class FensterDouble : public THauptfensterHost
{
public:
    TKnopf zurueckKnopf{u"BtnZurueck"_s};
    TKnopf zurueckLabel{u"lzurueck"_s};
    QString t1, t2;
    bool s1 = false, s2 = false;
    TMenuePunkt markiert = TMenuePunkt::Keiner;
    QString anzahl = u"0 QSO"_s;
    Thaupt2win *form = nullptr;

    // Wide: the back button shows only where a screen forces it.
    QSizeF Hauptfenstergroesse() const override { return {1280, 800}; }
    TKnopf &BtnZurueckKnopf() override { return zurueckKnopf; }
    TKnopf &lzurueckLabel() override { return zurueckLabel; }
    void ToolBtns(const QString &a, const QString &b) override
    {
        t1 = a;
        t2 = b;
        s1 = !a.isEmpty();
        s2 = !b.isEmpty();
    }
    void ToolBtnsSichtbar(bool v) override
    {
        s1 = v && !t1.isEmpty();
        s2 = v && !t2.isEmpty();
    }
    void SetToolBtn2Enabled(bool) override { }
    void ZurueckSichtbar(bool v) override { zurueckKnopf.setSichtbar(v); }
    void ZurueckLeeren() override
    {
        zurueckKnopf.setSichtbar(false);
        zurueckLabel.setText(QString());
    }
    void EingabeOptionenSichtbar(bool) override { }
    void QSOAnzahlSichtbar(bool) override { }
    QString QSOAnzahlText() const override { return anzahl; }
    void setQSOAnzahlText(const QString &s) override { anzahl = s; }
    void QSOAnzahlAnzeigen(int n, bool) override { anzahl = QString::number(n) + u" QSO"_s; }
    void MenueMarkieren(TMenuePunkt p) override { markiert = p; }
    void MenueSchliessen() override { }
    TVKBackFunc VKBackFunc() override
    {
        return [this](bool bez, QString &s) { return form && form->VKBack(bez, s); };
    }
};
} // namespace

class tst_Thaupt2win : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        u = std::make_unique<UiTestUmgebung>();
        fenster = std::make_unique<FensterDouble>();
        form = std::make_unique<Thaupt2win>(*fenster);
        fenster->form = form.get();
        form->StartQSOEingabe();
    }
    void cleanup()
    {
        form.reset();
        fenster.reset();
        u.reset();
    }

    void bildschirme_data();
    void bildschirme();
    void menueWahl_data();
    void menueWahl();

private:
    TMaxLayout *offenesLayout(const QStringList &namen) const;
    std::unique_ptr<UiTestUmgebung> u;
    std::unique_ptr<FensterDouble> fenster;
    std::unique_ptr<Thaupt2win> form;
};

namespace {
const QStringList kLayouts{u"LayoutQSOEingabe"_s,  u"LayoutLogbuch"_s,  u"LayoutQSOAnsicht"_s, u"LayoutQSOExport"_s,
                           u"LayoutEigDaten"_s,    u"LayoutInfos"_s,    u"layoutHilfe"_s,      u"layoutKontakt"_s,
                           u"layoutDatenschutz"_s, u"layoutImpressum"_s};
}

TMaxLayout *tst_Thaupt2win::offenesLayout(const QStringList &namen) const
{
    // The top-most open one: the later names lie over the earlier ones.
    TMaxLayout *oben = nullptr;
    for (const QString &n : namen) {
        auto *l = qvariant_cast<TMaxLayout *>(form->property(n.toLatin1().constData()));
        if (l && l->sichtbar())
            oben = l;
    }
    return oben;
}

void tst_Thaupt2win::bildschirme_data()
{
    QTest::addColumn<QStringList>("oeffnen"); // invokable names, in order
    QTest::addColumn<QString>("layout"); // the screen that is then on top
    QTest::addColumn<QString>("bez"); // back label it reports
    QTest::addColumn<int>("menue"); // menu entry marked
    QTest::addColumn<bool>("knoepfe"); // action buttons shown
    QTest::addColumn<bool>("zurueckErzwungen"); // back button shown on a wide window
    QTest::addColumn<QString>("danach"); // on top after one back step
    QTest::addColumn<int>("menueDanach");

    const int eingabe = int(TMenuePunkt::QSOEingabe);
    QTest::newRow("list") << QStringList{u"StartQSOListe"_s} << "LayoutLogbuch"
                          << "zurück" << int(TMenuePunkt::QSOListe) << true << false << "LayoutQSOEingabe" << eingabe;
    QTest::newRow("export") << QStringList{u"StartExport"_s} << "LayoutQSOExport"
                            << "zurück" << int(TMenuePunkt::Export) << true << false << "LayoutQSOEingabe" << eingabe;
    QTest::newRow("own data") << QStringList{u"ShowEigDaten"_s} << "LayoutEigDaten"
                              << "fertig" << int(TMenuePunkt::EigeneAngaben) << false << true << "LayoutQSOEingabe"
                              << eingabe;
    QTest::newRow("info list") << QStringList{u"ShowInfos"_s} << "LayoutInfos"
                               << "zurück" << int(TMenuePunkt::Infos) << false << false << "LayoutQSOEingabe"
                               << eingabe;
    // Screens over another: the menu mark stays, the back step uncovers it.
    QTest::newRow("QSO view over the list")
        << QStringList{u"StartQSOListe"_s, u"ShowQSOAnsicht"_s} << "LayoutQSOAnsicht"
        << "zurück" << int(TMenuePunkt::QSOListe) << false << true << "LayoutLogbuch" << int(TMenuePunkt::QSOListe);
    for (const char *seite : {"Hilfe", "Kontakt", "Datenschutz", "Impressum"}) {
        QTest::addRow("text page %s", seite)
            << QStringList{u"ShowInfos"_s, u"Show"_s + QLatin1String(seite)} << u"layout"_s + QLatin1String(seite)
            << "zurück" << int(TMenuePunkt::Infos) << false << true << "LayoutInfos" << int(TMenuePunkt::Infos);
    }
}

void tst_Thaupt2win::bildschirme()
{
    QFETCH(QStringList, oeffnen);
    QFETCH(QString, layout);
    QFETCH(QString, bez);
    QFETCH(int, menue);
    QFETCH(bool, knoepfe);
    QFETCH(bool, zurueckErzwungen);
    QFETCH(QString, danach);
    QFETCH(int, menueDanach);

    for (const QString &o : oeffnen)
        QVERIFY(QMetaObject::invokeMethod(form.get(), o.toLatin1().constData()));
    TMaxLayout *oben = offenesLayout(kLayouts);
    QVERIFY(oben);
    QCOMPARE(oben->objectName(), layout);
    QCOMPARE(int(fenster->markiert), menue);
    QCOMPARE(fenster->s1 || fenster->s2, knoepfe);
    QCOMPARE(fenster->zurueckKnopf.sichtbar(), zurueckErzwungen);
    QString s;
    QVERIFY(form->VKBack(true, s));
    QCOMPARE(s, bez);
    QCOMPARE(fenster->zurueckLabel.text(), bez);

    QVERIFY(form->zurueck());
    QTest::qWait(TMaxLayout::kGleitDauer + 100);
    oben = offenesLayout(kLayouts);
    QVERIFY(oben);
    QCOMPARE(oben->objectName(), danach);
    QCOMPARE(int(fenster->markiert), menueDanach);
    // Back on the list or the entry, its action buttons show again.
    if (danach != u"LayoutInfos"_s)
        QVERIFY(fenster->s1 && fenster->s2);
}

void tst_Thaupt2win::menueWahl_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("layout"); // open afterwards

    QTest::newRow("QSO-Eingabe") << 1 << "LayoutQSOEingabe";
    QTest::newRow("QSO-Liste") << 2 << "LayoutLogbuch";
    QTest::newRow("ADIF-Export") << 3 << "LayoutQSOExport";
    QTest::newRow("Eigene Angaben") << 5 << "LayoutEigDaten";
    QTest::newRow("Hilfe & Infos") << 6 << "LayoutInfos";
    // Header rows and tags no entry has leave the open screen alone.
    QTest::newRow("header") << 0 << "LayoutQSOEingabe";
    QTest::newRow("gap 4") << 4 << "LayoutQSOEingabe";
    QTest::newRow("unknown 99") << 99 << "LayoutQSOEingabe";
    QTest::newRow("negative") << -1 << "LayoutQSOEingabe";
}

void tst_Thaupt2win::menueWahl()
{
    QFETCH(int, tag);
    QFETCH(QString, layout);
    form->MenueWahl(static_cast<TMenuePunkt>(tag));
    TMaxLayout *oben = offenesLayout(kLayouts);
    QVERIFY(oben);
    QCOMPARE(oben->objectName(), layout);
    QVERIFY(form->LayoutInhaltSichtbar());
}

QTEST_MAIN(tst_Thaupt2win)
#include "tst_Thaupt2win.moc"
