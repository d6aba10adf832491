// ToMessages on the scripted dialog double: texts, buttons, default buttons,
// answers delivered before a question returns, notices that do not block.
#include "UiTestUmgebung.h"

#include "ToMessages.h"

#include <QtTest>

class tst_ToMessages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each test function gets a new UiTestUmgebung, and cleanup drops it again; the checks of
    // u->dialoge.aufrufe.size() against 1 rely on starting with no recorded dialog.
    void init() { u = std::make_unique<UiTestUmgebung>(); }
    void cleanup() { u.reset(); }

    void frage_data();
    void frage();
    void hinweisBlockiertNicht();
    void texte_data();
    void texte();
    void exportHinweis();
    void ohneDienstNimmtVorgabe();

private:
    std::unique_ptr<UiTestUmgebung> u;
};

void tst_ToMessages::frage_data()
{
    // vorgabe is the default answer passed to JaNeinFrage, mitCancel whether a cancel button is
    // asked for, and skript the answers the double gives; knoepfe, vorgabeKnopf and antwort are
    // the expected buttons, default code and answer.
    QTest::addColumn<bool>("vorgabe");
    QTest::addColumn<bool>("mitCancel");
    QTest::addColumn<QList<int>>("skript");
    QTest::addColumn<QList<int>>("knoepfe");
    QTest::addColumn<int>("vorgabeKnopf");
    QTest::addColumn<int>("antwort");

    // An empty script answers with the default button (what Enter does).
    QTest::newRow("default no, Enter") << false << false << QList<int>{} << QList<int>{mrYes, mrNo} << int(mrNo)
                                       << int(mrNo);
    QTest::newRow("default yes, Enter") << true << false << QList<int>{} << QList<int>{mrYes, mrNo} << int(mrYes)
                                        << int(mrYes);
    // A scripted yes wins over the default: the dialog still names mrNo as its default, yet the
    // continuation receives mrYes.
    QTest::newRow("yes pressed") << false << false << QList<int>{mrYes} << QList<int>{mrYes, mrNo} << int(mrNo)
                                 << int(mrYes);
    // The expected answer is the plain number 2, so this row also pins the value of mrCancel that
    // continuations receive.
    QTest::newRow("cancel is 2") << true << true << QList<int>{mrCancel} << QList<int>{mrYes, mrNo, mrCancel}
                                 << int(mrYes) << 2;
}

void tst_ToMessages::frage()
{
    QFETCH(bool, vorgabe);
    QFETCH(bool, mitCancel);
    QFETCH(QList<int>, skript);
    QFETCH(QList<int>, knoepfe);
    QFETCH(int, vorgabeKnopf);
    QFETCH(int, antwort);

    // The script must be set before the call, because the modal question is answered while
    // JaNeinFrage is still running.
    u->dialoge.antworten = skript;
    int erhalten = 0;
    const bool result = oMessages().JaNeinFrage(
        QStringLiteral("Brisko"), QStringLiteral("QSO löschen?"), QStringLiteral("Wirklich?"), vorgabe,
        [&erhalten](int a) { erhalten = a; }, mitCancel);
    // True in every row whatever the button, so the answer can only be read from the continuation.
    QVERIFY(result);
    QCOMPARE(erhalten, antwort); // the continuation ran before the call returned
    QCOMPARE(u->dialoge.aufrufe.size(), 1);
    const auto &a = u->dialoge.aufrufe.first();
    QVERIFY(a.modal);
    QCOMPARE(a.daten.art, TDialogArt::Bestaetigung);
    QCOMPARE(a.daten.knoepfe, knoepfe);
    QCOMPARE(a.daten.vorgabe, vorgabeKnopf);
    // Heading and text are joined by a CRLF blank line; the first argument, "Brisko", does not
    // appear in the text.
    QCOMPARE(a.daten.text, QStringLiteral("QSO löschen?\r\n\r\nWirklich?"));
    // Escape gives cancel where there is one, else no.
    QCOMPARE(a.daten.escapeAntwort(), mitCancel ? int(mrCancel) : int(mrNo));
}

void tst_ToMessages::hinweisBlockiertNicht()
{
    bool danach = false;
    // With false as the last argument the notice is recorded as not modal, and nothing is
    // scripted, so no answer exists yet.
    const bool result = oMessages().Hinweis(QString(), QStringLiteral("Export"),
                                            QStringLiteral("Kein QSO im angegebenen Zeitraum."), false);
    // Reached only after Hinweis has returned, which it does with no answer given.
    danach = true;
    QVERIFY(!result); // the notice is still open when the call returns
    QVERIFY(danach);
    QCOMPARE(u->dialoge.aufrufe.size(), 1);
    QVERIFY(!u->dialoge.aufrufe.first().modal);
    QCOMPARE(u->dialoge.aufrufe.first().daten.knoepfe, QList<int>{mrOk});
    // 0 means no answer has been recorded for this call yet.
    QCOMPARE(u->dialoge.aufrufe.first().antwort, 0);
    // Pressing OK later is taken without trouble, although the call is long over.
    QVERIFY(u->dialoge.antworteNichtModal(mrOk));
    QCOMPARE(u->dialoge.aufrufe.first().antwort, int(mrOk));
}

void tst_ToMessages::texte_data()
{
    // art picks the ToMessages method in the switch of texte(); the other columns describe the one
    // dialog that call must record.
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("dialogArt");
    QTest::addColumn<bool>("modal");

    QTest::newRow("Hinweis") << 0 << QStringLiteral("Export\r\n\r\nKein QSO im angegebenen Zeitraum.")
                             << int(TDialogArt::Information) << false;
    QTest::newRow("Weiter") << 1 << QStringLiteral("Export\r\n\r\nKein QSO im angegebenen Zeitraum.")
                            << int(TDialogArt::Information) << false;
    // Fertig takes no first argument but shows like Hinweis and Weiter: heading, blank line and
    // text, as non-modal information.
    QTest::newRow("Fertig") << 2 << QStringLiteral("Export\r\n\r\nKein QSO im angegebenen Zeitraum.")
                            << int(TDialogArt::Information) << false;
    // Of the kinds that keep a heading, only Achtung is modal, as a warning.
    QTest::newRow("Achtung") << 3 << QStringLiteral("Export\r\n\r\nKein QSO im angegebenen Zeitraum.")
                             << int(TDialogArt::Warnung) << true;
    // An error shows its text alone, without heading and blank line.
    QTest::newRow("Fehler") << 4 << QStringLiteral("Kein QSO im angegebenen Zeitraum.") << int(TDialogArt::Fehler)
                            << true;
    // The extra arguments of FehlerInfo do not show in the text, which equals that of Fehler.
    QTest::newRow("FehlerInfo") << 5 << QStringLiteral("Kein QSO im angegebenen Zeitraum.") << int(TDialogArt::Fehler)
                                << true;
    // An empty heading leaves the blank line at the start.
    QTest::newRow("Hinweis ohne Ueberschrift")
        << 6 << QStringLiteral("\r\n\r\nKein QSO im angegebenen Zeitraum.") << int(TDialogArt::Information) << false;
}

void tst_ToMessages::texte()
{
    QFETCH(int, art);
    QFETCH(QString, text);
    QFETCH(int, dialogArt);
    QFETCH(bool, modal);
    const QString u1 = QStringLiteral("Export");
    const QString t = QStringLiteral("Kein QSO im angegebenen Zeitraum.");
    ToMessages &m = oMessages();
    switch (art) {
    case 0:
        m.Hinweis(QStringLiteral("c"), u1, t, false);
        break;
    case 1:
        m.Weiter(QStringLiteral("c"), u1, t, false);
        break;
    case 2:
        m.Fertig(u1, t);
        break;
    case 3:
        m.Achtung(u1, t);
        break;
    case 4:
        m.Fehler(t);
        break;
    case 5:
        m.FehlerInfo(t, QStringLiteral("Info"), QStringLiteral("ort"));
        break;
    case 6:
        m.Hinweis(QString(), QString(), t, false);
        break;
    }
    QCOMPARE(u->dialoge.aufrufe.size(), 1);
    const auto &a = u->dialoge.aufrufe.first();
    QCOMPARE(a.daten.text, text);
    QCOMPARE(int(a.daten.art), dialogArt);
    QCOMPARE(a.modal, modal);
    // Every kind, warnings and errors included, offers only OK, which is also the Enter default.
    QCOMPARE(a.daten.knoepfe, QList<int>{mrOk});
    QCOMPARE(a.daten.vorgabe, int(mrOk));
}

void tst_ToMessages::exportHinweis()
{
    // The same object reached through its TExportNotices base: this two-argument Hinweis shows
    // non-modally with heading, blank line and text.
    TExportNotices &n = oMessages();
    n.Hinweis(QStringLiteral("Export"), QStringLiteral("Die Datei wurde erstellt."));
    QCOMPARE(u->dialoge.aufrufe.size(), 1);
    QVERIFY(!u->dialoge.aufrufe.first().modal);
    QCOMPARE(u->dialoge.aufrufe.first().daten.text, QStringLiteral("Export\r\n\r\nDie Datei wurde erstellt."));
}

void tst_ToMessages::ohneDienstNimmtVorgabe()
{
    // Before the window exists a question takes its default button.
    oMessages().setDialogService(nullptr);
    int erhalten = 0;
    oMessages().JaNeinFrage(QString(), QStringLiteral("a"), QStringLiteral("b"), false,
                            [&erhalten](int a) { erhalten = a; });
    QCOMPARE(erhalten, int(mrNo));
}

QTEST_MAIN(tst_ToMessages)
#include "tst_ToMessages.moc"
