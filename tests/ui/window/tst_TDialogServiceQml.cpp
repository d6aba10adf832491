// The program's QML dialogs: German buttons, Enter answers the default
// button, Escape cancels (or says no), a question blocks until answered, a
// notice returns at once and stays until OK.
#include "UiTestUmgebung.h"

#include "TDialogServiceQml.h"
#include "ToMessages.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtTest>

#include <functional>

// Runs real QML questions and notices from a window that loads the `Meldungen` host. A question
// call does not return until it is answered, so each test first arms `wennOffen` and then starts
// the call. The timer callback then acts on the open dialog while the call is still waiting.
class tst_TDialogServiceQml : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    // Waits up to QTRY's default timeout until the service reports no open dialog. This keeps a
    // dialog left behind by one test from being taken as the newest dialog of the next test.
    void cleanup();

    void frageTasten_data();
    void frageTasten();
    void knopfKlick();
    void hinweisBlockiertNicht();
    void ohneHostVorgabe();

private:
    // Runs `tun` once the newest dialog is open (while a modal call waits).
    void wennOffen(std::function<void(QObject *)> tun);
    QObject *neuesterDialog() const;
    // The dialog's item with this objectName (inside its content item).
    static QObject *teil(QObject *dialog, const QString &name);
    // Created first and reset last, so it outlives the engine and every dialog the engine shows.
    std::unique_ptr<UiTestUmgebung> u;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *fenster = nullptr;
    // Taken from `TDialogServiceQml::vorhanden()` after the window has loaded; this test does not
    // delete it.
    TDialogServiceQml *dienst = nullptr;
};

void tst_TDialogServiceQml::initTestCase()
{
    u = std::make_unique<UiTestUmgebung>();
    // Set before the engine exists, so the window and its dialogs are built with real dialogs
    // switched on.
    u->echteDialoge(true);
    engine = std::make_unique<QQmlApplicationEngine>();
    // Lets `import Brisko` resolve from the `qrc:/` resource root.
    engine->addImportPath(QStringLiteral("qrc:/"));
    // One window with the `Meldungen` host filling it. `neuesterDialog` later searches for dialogs
    // among this window's children.
    engine->loadData(QByteArrayLiteral("import QtQuick\nimport QtQuick.Controls\nimport Brisko\n"
                                       "ApplicationWindow { width: 480; height: 800; visible: true\n"
                                       "  Meldungen { anchors.fill: parent } }\n"));
    QCOMPARE(engine->rootObjects().size(), 1);
    fenster = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
    QVERIFY(fenster);
    // Key and mouse clicks are sent to this window, so it has to be exposed first.
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
    dienst = TDialogServiceQml::vorhanden();
    // With the host loaded, questions wait for an answer; `ohneHostVorgabe` covers a service with
    // no host.
    QVERIFY(dienst->hostBereit());
}

void tst_TDialogServiceQml::cleanupTestCase()
{
    // Destroyed in reverse order of creation: the window and its dialogs go before the test
    // environment.
    engine.reset();
    u.reset();
}

void tst_TDialogServiceQml::cleanup()
{
    QTRY_VERIFY(dienst->offen().isEmpty());
}

// Among the objects named `Meldung`, returns the opened one with the highest `dialogId`. Closed
// ones are skipped. For example, ids 3 (open), 5 (closed) and 4 (open) give 4. Returns null while
// none is open, which `wennOffen` treats as "try again on the next tick".
QObject *tst_TDialogServiceQml::neuesterDialog() const
{
    QObject *neu = nullptr;
    // Starts below every id, so a single open dialog with id 0 is still found.
    int hoechste = -1;
    for (QObject *o : fenster->findChildren<QObject *>(QStringLiteral("Meldung"))) {
        const int id = o->property("dialogId").toInt();
        if (id > hoechste && o->property("opened").toBool()) {
            hoechste = id;
            neu = o;
        }
    }
    return neu;
}

namespace {
// Repeater items are not QObject children: walk the visual tree.
void sammle(QQuickItem *item, QList<QQuickItem *> &alle)
{
    // Depth first, with each item added before its children. `teil` therefore returns the match
    // nearest the top of the tree.
    for (QQuickItem *c : item->childItems()) {
        alle.append(c);
        sammle(c, alle);
    }
}

QList<QQuickItem *> teile(QObject *dialog)
{
    QList<QQuickItem *> alle;
    // A dialog without a content item yields an empty list, so callers find no parts.
    if (auto *inhalt = qvariant_cast<QQuickItem *>(dialog->property("contentItem")))
        sammle(inhalt, alle);
    return alle;
}
} // namespace

// Returns the first part with this objectName in walk order, or null when there is none.
QObject *tst_TDialogServiceQml::teil(QObject *dialog, const QString &name)
{
    for (QQuickItem *i : teile(dialog)) {
        if (i->objectName() == name)
            return i;
    }
    return nullptr;
}

// Polls every 20 ms. The call that will open the dialog has not started yet when this is called.
void tst_TDialogServiceQml::wennOffen(std::function<void(QObject *)> tun)
{
    auto *t = new QTimer(this);
    t->setInterval(20);
    // `tun` is captured by copy, so it outlives this call. Its own by-reference captures stay
    // valid because the waiting question keeps the test function running until it is answered.
    connect(t, &QTimer::timeout, this, [this, t, tun] {
        QObject *d = neuesterDialog();
        if (!d)
            return;
        // The timer is stopped and released before `tun` runs, so `tun` runs once even if it
        // leaves the dialog open for another tick.
        t->stop();
        t->deleteLater();
        tun(d);
    });
    t->start();
}

void tst_TDialogServiceQml::frageTasten_data()
{
    QTest::addColumn<bool>("vorgabe");
    QTest::addColumn<bool>("mitCancel");
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("antwort");

    // `vorgabe` false makes "Nein" the default, so Enter answers `mrNo`.
    QTest::newRow("default no: Enter") << false << false << int(Qt::Key_Return) << int(mrNo);
    QTest::newRow("default yes: Enter") << true << false << int(Qt::Key_Return) << int(mrYes);
    QTest::newRow("default yes: keypad Enter") << true << false << int(Qt::Key_Enter) << int(mrYes);
    // With no cancel button, Escape answers no, even when yes is the default.
    QTest::newRow("Escape without cancel: no") << true << false << int(Qt::Key_Escape) << int(mrNo);
    QTest::newRow("Escape with cancel: 2") << true << true << int(Qt::Key_Escape) << int(mrCancel);
}

void tst_TDialogServiceQml::frageTasten()
{
    QFETCH(bool, vorgabe);
    QFETCH(bool, mitCancel);
    QFETCH(int, taste);
    QFETCH(int, antwort);

    // Filled inside the callback from every part whose objectName starts with `meldungKnopf`,
    // before the key closes the dialog.
    QStringList knoepfe;
    wennOffen([&](QObject *d) {
        for (QQuickItem *k : teile(d)) {
            if (k->objectName().startsWith(QLatin1String("meldungKnopf")))
                knoepfe << k->property("text").toString();
        }
        QTest::keyClick(fenster, Qt::Key(taste));
    });
    int erhalten = 0;
    bool lief = false;
    oMessages().JaNeinFrage(
        QStringLiteral("Brisko"), QStringLiteral("QSO löschen?"),
        QStringLiteral("Soll das selektierte QSO aus der Liste gelöscht werden?"), vorgabe,
        [&](int a) {
            erhalten = a;
            lief = true;
        },
        mitCancel);
    // The question returned only after the answer, its continuation has run.
    QVERIFY(lief);
    QCOMPARE(erhalten, antwort);
    QStringList erwartet{QStringLiteral("Ja"), QStringLiteral("Nein")};
    if (mitCancel)
        erwartet << QStringLiteral("Abbrechen");
    // Both lists are sorted, so only the set of button texts is checked, not their order in the
    // dialog.
    knoepfe.sort();
    erwartet.sort();
    QCOMPARE(knoepfe, erwartet);
}

void tst_TDialogServiceQml::knopfKlick()
{
    QString titel;
    QString text;
    wennOffen([&](QObject *d) {
        titel = teil(d, QStringLiteral("meldungTitel"))->property("text").toString();
        text = teil(d, QStringLiteral("meldungText"))->property("text").toString();
        // `meldungKnopf6` is the part the test treats as `ja`. When it is missing, Escape ends the
        // question so the waiting call can return and the comparisons fail instead of hanging.
        auto *ja = qobject_cast<QQuickItem *>(teil(d, QStringLiteral("meldungKnopf6")));
        if (!ja) {
            QTest::keyClick(fenster, Qt::Key_Escape); // never leave the question hanging
            return;
        }
        // `mapToScene` gives window coordinates, which is what `QTest::mouseClick` on the window
        // expects.
        const QPointF mitte = ja->mapToScene(QPointF(ja->width() / 2, ja->height() / 2));
        QTest::mouseClick(fenster, Qt::LeftButton, Qt::NoModifier, mitte.toPoint());
    });
    int erhalten = 0;
    oMessages().JaNeinFrage(QStringLiteral("Brisko"), QStringLiteral("App beenden?"), QString(), false,
                            [&](int a) { erhalten = a; });
    // The default is no, so `mrYes` can only come from the click.
    QCOMPARE(erhalten, int(mrYes));
    QCOMPARE(titel, QStringLiteral("Brisko"));
    QCOMPARE(text, QStringLiteral("App beenden?"));
}

void tst_TDialogServiceQml::hinweisBlockiertNicht()
{
    // A notice returns false immediately instead of waiting for OK.
    QVERIFY(!oMessages().Hinweis(QString(), QStringLiteral("Export"),
                                 QStringLiteral("Kein QSO im angegebenen Zeitraum."), false));
    // Returned at once: the notice is still open.
    QCOMPARE(dienst->offen().size(), 1);
    QObject *d = nullptr;
    // QTRY is used because the QML dialog may open a little after the service has recorded it.
    QTRY_VERIFY((d = neuesterDialog()) != nullptr);
    QCOMPARE(teil(d, QStringLiteral("meldungTitel"))->property("text").toString(), QStringLiteral("Information"));
    QCOMPARE(teil(d, QStringLiteral("meldungText"))->property("text").toString(),
             QStringLiteral("Export\n\nKein QSO im angegebenen Zeitraum."));
    QVERIFY(teil(d, QStringLiteral("meldungKnopf1")));
    // Return answers the notice's single button, after which the service's open list empties.
    QTest::keyClick(fenster, Qt::Key_Return);
    QTRY_VERIFY(dienst->offen().isEmpty());
}

void tst_TDialogServiceQml::ohneHostVorgabe()
{
    // Before the window's dialog host exists a question takes its default
    // button instead of waiting for an answer nobody can give.
    TDialogServiceQml ohneHost(nullptr);
    TDialogDaten d;
    d.art = TDialogArt::Bestaetigung;
    d.text = QStringLiteral("App beenden?");
    d.knoepfe = {mrYes, mrNo};
    d.vorgabe = mrNo;
    // With no host, the call returns the default button `mrNo` without waiting.
    QCOMPARE(ohneHost.ZeigeModal(d), int(mrNo));
}

QTEST_MAIN(tst_TDialogServiceQml)
#include "tst_TDialogServiceQml.moc"
