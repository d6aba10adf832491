/*
 * Tests TWebObj's mail paths with the command runner and shell opener replaced by recording
 * doubles. It covers the mailto handler query through xdg-mime and sending through a detached
 * xdg-email, where each value is its own argument. It also covers refusing a missing attachment
 * with a notice. When xdg-email does not start, it checks the fallback: a mailto link opened by
 * the shell, with the attachments put on the clipboard. init installs fresh doubles and their
 * scopes before every test and cleanup removes them in reverse order, so each test sees only its
 * own runs, notices and opened targets.
 */
#include "TWebObj.h"
#include "TestDienste.h"

#include "TFileBaseObj.h"
#include "TestSupport.h"
#include "ToStrings.h"
#include "WebTestDoubles.h"

#include <QTemporaryDir>
#include <QtTest>

class tst_TWebObjMail : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void defaultMailApplication_data();
    void defaultMailApplication();
    void mailViaXdgEmail_data();
    void mailViaXdgEmail();
    void missingAttachment();
    void mailLinkWithoutXdgEmail();
    void attachmentsViaClipboardWithoutXdgEmail();

private:
    TestDienste<ToStrings, TFileBaseObj> m_dienste;
    // Recreated for every test, so attachment files written into it have real absolute paths and
    // vanish afterwards.
    QTemporaryDir *m_dir = nullptr;
    ScriptedRunner *m_runner = nullptr;
    // The scopes live on the heap so that cleanup can end each scope before deleting the double it
    // was given.
    CommandRunner::Scope *m_runnerScope = nullptr;
    RecordingOpener *m_opener = nullptr;
    ShellOpener::Scope *m_openerScope = nullptr;
};

void tst_TWebObjMail::initTestCase()
{
    // Qt's test mode points the standard locations at test folders, so nothing in the user's real
    // configuration is read or changed.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_TWebObjMail::init()
{
    m_dir = new QTemporaryDir;
    // A QVERIFY that fails in init fails the current test function before it runs.
    QVERIFY(m_dir->isValid());
    m_runner = new ScriptedRunner;
    // The runner scope is in place before any TWebObj is built, so every command a test triggers
    // shows up in m_runner.
    m_runnerScope = new CommandRunner::Scope(m_runner);
    m_opener = new RecordingOpener;
    m_openerScope = new ShellOpener::Scope(m_opener);
}

void tst_TWebObjMail::cleanup()
{
    // Reverse order of init: the scopes go before the doubles they point at, and the directory
    // goes last.
    delete m_openerScope;
    delete m_opener;
    delete m_runnerScope;
    delete m_runner;
    delete m_dir;
}

void tst_TWebObjMail::defaultMailApplication_data()
{
    // The runner is scripted with the output and the laeuft flag, and ergebnis is the handler name
    // GetDefaultMailApplication must return.
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<bool>("laeuft");
    QTest::addColumn<QString>("ergebnis");

    QTest::newRow("thunderbird") << QStringLiteral("thunderbird.desktop\n") << true
                                 << QStringLiteral("thunderbird.desktop");
    // Only the first line counts: "kde-kmail.desktop\nrest\n" gives "kde-kmail.desktop", and the
    // trailing newline is dropped as well.
    QTest::newRow("first line only") << QStringLiteral("kde-kmail.desktop\nrest\n") << true
                                     << QStringLiteral("kde-kmail.desktop");
    QTest::newRow("no handler set") << QString() << true << QString();
    // When the run fails, its output is ignored even if it names a handler, and the result is
    // empty.
    QTest::newRow("xdg-mime missing or failing") << QStringLiteral("x.desktop\n") << false << QString();
}

void tst_TWebObjMail::defaultMailApplication()
{
    QFETCH(QString, ausgabe);
    QFETCH(bool, laeuft);
    QFETCH(QString, ergebnis);
    m_runner->ausgabe = ausgabe;
    m_runner->laeuft = laeuft;

    TWebObj web;
    QCOMPARE(web.GetDefaultMailApplication(), ergebnis);
    // The handler is queried exactly once per call, with the fixed query arguments below.
    QCOMPARE(m_runner->runs.size(), 1);
    QCOMPARE(m_runner->runs.first().program, QStringLiteral("xdg-mime"));
    QCOMPARE(
        m_runner->runs.first().arguments,
        (QStringList{QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/mailto")}));
}

// The arguments xdg-email gets: every value behind its option, unencoded
// (xdg-email encodes), empty parts left out. "<a1>", "<a2>" stand for the
// absolute paths of the two attachments.
void tst_TWebObjMail::mailViaXdgEmail_data()
{
    QTest::addColumn<QString>("betreff");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("an");
    QTest::addColumn<int>("anhaenge");
    QTest::addColumn<QStringList>("argumente");

    // The order is fixed: --utf8 first, then subject, body, one --attach per file, and --to last.
    QTest::newRow("everything") << QStringLiteral("Log") << QStringLiteral("Text") << QStringLiteral("a@b.example") << 2
                                << QStringList{"--utf8", "--subject", "Log",  "--body", "Text",       "--attach",
                                               "<a1>",   "--attach",  "<a2>", "--to",   "a@b.example"};
    // With no subject, body or attachment, only --utf8 and --to remain.
    QTest::newRow("only an address") << QString() << QString() << QStringLiteral("a@b.example") << 0
                                     << QStringList{"--utf8", "--to", "a@b.example"};
    // With no address there is no --to at all; the newline in the body is passed as a raw
    // character.
    QTest::newRow("no address") << QStringLiteral("QSO von DL1ABC") << QStringLiteral("CALL : DK2XY\nUTC : 12:30")
                                << QString() << 0
                                << QStringList{"--utf8", "--subject", "QSO von DL1ABC", "--body",
                                               "CALL : DK2XY\nUTC : 12:30"};
    QTest::newRow("special characters stay as they are")
        << QStringLiteral("QSO & mehr 'x'") << QStringLiteral("Antenne #2 50% Jörg") << QStringLiteral("a@b.example")
        << 1 << QStringList{"--utf8",   "--subject", "QSO & mehr 'x'", "--body",     "Antenne #2 50% Jörg",
                            "--attach", "<a1>",      "--to",           "a@b.example"};
    // Texts that look like options stay values.
    QTest::newRow("values looking like options")
        << QStringLiteral("--attach") << QStringLiteral("--bcc x@y") << QStringLiteral("--utf8") << 0
        << QStringList{"--utf8", "--subject", "--attach", "--body", "--bcc x@y", "--to", "--utf8"};
}

void tst_TWebObjMail::mailViaXdgEmail()
{
    QFETCH(QString, betreff);
    QFETCH(QString, text);
    QFETCH(QString, an);
    QFETCH(int, anhaenge);
    QFETCH(QStringList, argumente);
    // A name with a comma and a quote stays one attachment.
    const QString a1 = m_dir->filePath(QStringLiteral("Log, O'Neil.adi"));
    const QString a2 = m_dir->filePath(QStringLiteral("logbuch.csv"));
    QVERIFY(TestSupport::writeBytes(a1, "<EOH>\r\n"));
    QVERIFY(TestSupport::writeBytes(a2, "x\r\n"));
    // Turns the placeholders into the real paths created above, so the expected list matches
    // exactly.
    argumente.replaceInStrings(QStringLiteral("<a1>"), a1).replaceInStrings(QStringLiteral("<a2>"), a2);

    TWebObj web;
    RecordingOberflaeche ui;
    web.setOberflaeche(&ui);
    // The attachment paths go in the seventh and ninth arguments. With anhaenge 1 only a1 is
    // passed and the ninth is left empty; with 0 both are empty.
    QVERIFY(web.SendMail(betreff, text, QStringLiteral("Ich"), QStringLiteral("ich@example.org"), QString(), an,
                         anhaenge >= 1 ? a1 : QString(), QString(), anhaenge >= 2 ? a2 : QString(), QString(), true));
    // xdg-email is started detached exactly once; nothing waits for it to finish.
    QCOMPARE(m_runner->detached.size(), 1);
    QCOMPARE(m_runner->detached.first().program, QStringLiteral("xdg-email"));
    QCOMPARE(m_runner->detached.first().arguments, argumente);
    // xdg-email attaches the files itself: no clipboard, no notice, no shell.
    QVERIFY(ui.meldungen.isEmpty());
    QVERIFY(ui.ablage.isEmpty());
    QVERIFY(m_opener->targets.isEmpty());
}

void tst_TWebObjMail::missingAttachment()
{
    TWebObj web;
    RecordingOberflaeche ui;
    web.setOberflaeche(&ui);
    const QString fehlt = m_dir->filePath(QStringLiteral("fehlt.adi"));
    // The attachment is checked before anything is started: SendMail returns false, and neither
    // the runner nor the shell is used.
    QVERIFY(!web.SendMail(QStringLiteral("S"), QStringLiteral("T"), QString(), QString(), QString(),
                          QStringLiteral("a@b.example"), fehlt, QString(), QString(), QString(), false));
    QCOMPARE(ui.meldungen.size(), 1);
    QCOMPARE(ui.meldungen.first().art, QStringLiteral("Hinweis"));
    // The notice quotes the full missing path.
    QCOMPARE(ui.meldungen.first().text, QStringLiteral("Datei nicht gefunden \"") + fehlt + QLatin1Char('"'));
    QVERIFY(m_opener->targets.isEmpty());
    QVERIFY(m_runner->detached.isEmpty());
}

void tst_TWebObjMail::mailLinkWithoutXdgEmail()
{
    // With startet false the detached start fails, which sends SendMail down the mailto fallback.
    m_runner->startet = false; // xdg-email missing
    TWebObj web;
    RecordingOberflaeche ui;
    web.setOberflaeche(&ui);

    // "&" and "#" in subject and text stay inside them.
    QVERIFY(web.SendMail(QStringLiteral("QSO & mehr"), QStringLiteral("Zeile 1\nAntenne #2 50%"), QStringLiteral("Ich"),
                         QStringLiteral("ich@example.org"), QStringLiteral("Du"), QStringLiteral("dl0abc@example.org"),
                         QString(), QString(), QString(), QString(), true));
    // The failed xdg-email attempt is still recorded as one detached run before the fallback.
    QCOMPARE(m_runner->detached.size(), 1);
    // The address is placed as given, and the values are percent-encoded: space becomes %20, &
    // %26, newline %0A, # %23 and % %25. The body key is written as "Body".
    QCOMPARE(m_opener->targets,
             QStringList{QStringLiteral("mailto:dl0abc@example.org?subject=QSO%20%26%20mehr"
                                        "&Body=Zeile%201%0AAntenne%20%232%2050%25")});
    QVERIFY(ui.meldungen.isEmpty());

    // Empty parts are left out; the shell's refusal is the result.
    m_opener->antwort = false;
    // With antwort false the opener refuses, and that refusal becomes SendMail's false.
    QVERIFY(!web.SendMail(QString(), QString(), QString(), QString(), QString(), QStringLiteral("a@b.example"),
                          QString(), QString(), QString(), QString(), false));
    // Even with no subject and no body, the link keeps its trailing '?'.
    QCOMPARE(m_opener->targets.last(), QStringLiteral("mailto:a@b.example?"));
}

void tst_TWebObjMail::attachmentsViaClipboardWithoutXdgEmail()
{
    m_runner->startet = false;
    const QString a1 = m_dir->filePath(QStringLiteral("BRISKO_EXPORT.ADI"));
    const QString a2 = m_dir->filePath(QStringLiteral("logbuch.csv"));
    QVERIFY(TestSupport::writeBytes(a1, "<EOH>\r\n"));
    QVERIFY(TestSupport::writeBytes(a2, "x\r\n"));

    TWebObj web;
    RecordingOberflaeche ui;
    web.setOberflaeche(&ui);
    // Two attachments, each followed by a name argument ("Export", "Log"); the text is empty.
    QVERIFY(web.SendMail(QStringLiteral("Log"), QString(), QString(), QString(), QString(),
                         QStringLiteral("a@b.example"), a1, QStringLiteral("Export"), a2, QStringLiteral("Log"), true));
    // A single notice explains the paste step before the mail window opens.
    QCOMPARE(ui.meldungen.size(), 1);
    QCOMPARE(ui.meldungen.first().art, QStringLiteral("Weiter"));
    QCOMPARE(ui.meldungen.first().caption, QStringLiteral("EMail"));
    QCOMPARE(ui.meldungen.first().ueberschrift, QStringLiteral("Datei versenden"));
    QCOMPARE(ui.meldungen.first().text,
             QStringLiteral("Im sich jetzt öffnenden EMail-Fenster fügen Sie die Datei mit den Tasten \"Strg+V\" "
                            "oder mit rechter Maustaste und Auswahlmenü \"Einfügen\" ein."));
    // Both files reach the clipboard, not only the last one.
    QCOMPARE(ui.ablage, QList<QStringList>{(QStringList{a1, a2})});
    // The link carries only the subject: the empty text adds no body, and the attachments travel
    // through the clipboard.
    QCOMPARE(m_opener->targets, QStringList{QStringLiteral("mailto:a@b.example?subject=Log")});
}

// Runs the tests under a QCoreApplication, without any GUI.
QTEST_GUILESS_MAIN(tst_TWebObjMail)
#include "tst_twebobj_mail.moc"
