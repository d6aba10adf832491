#include "TWebObj.h"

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
    void mailLinkToOtherPrograms();
    void missingAttachment();
    void attachmentsViaClipboard();
    void thunderbirdCompose_data();
    void thunderbirdCompose();

private:
    void setzeHandler(const QString &id, const QString &relPfad, const QString &exec);

    ToStrings m_strings;
    TFileBaseObj m_fileBase;
    QTemporaryDir *m_dir = nullptr;
    ScriptedRunner *m_runner = nullptr;
    CommandRunner::Scope *m_runnerScope = nullptr;
    RecordingOpener *m_opener = nullptr;
    ShellOpener::Scope *m_openerScope = nullptr;
};

void tst_TWebObjMail::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_TWebObjMail::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    // Desktop files are looked up only below the test's own folders.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("home"))));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_dir->filePath(QStringLiteral("sys"))));
    m_runner = new ScriptedRunner;
    m_runnerScope = new CommandRunner::Scope(m_runner);
    m_opener = new RecordingOpener;
    m_openerScope = new ShellOpener::Scope(m_opener);
}

void tst_TWebObjMail::cleanup()
{
    delete m_openerScope;
    delete m_opener;
    delete m_runnerScope;
    delete m_runner;
    delete m_dir;
}

// Makes id the mailto handler, with a desktop file at relPfad below the
// system data folder (none when relPfad is empty).
void tst_TWebObjMail::setzeHandler(const QString &id, const QString &relPfad, const QString &exec)
{
    m_runner->ausgabe = id.isEmpty() ? QString() : id + QLatin1Char('\n');
    if (relPfad.isEmpty())
        return;
    const QString pfad = m_dir->filePath(QStringLiteral("sys/applications/") + relPfad);
    QVERIFY(QDir().mkpath(QFileInfo(pfad).absolutePath()));
    QVERIFY(TestSupport::writeBytes(pfad, "[Desktop Entry]\nType=Application\nName=Mail\n"
                                          "Exec[de]=falsch\n"
                                          + (exec.isEmpty() ? QByteArray() : "Exec=" + exec.toUtf8() + "\n")
                                          + "[Desktop Action compose]\nExec=auch-falsch\n"));
}

void tst_TWebObjMail::defaultMailApplication_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("relPfad");
    QTest::addColumn<QString>("exec");
    QTest::addColumn<bool>("laeuft");
    QTest::addColumn<QString>("ergebnis");

    QTest::newRow("thunderbird") << QStringLiteral("thunderbird.desktop") << QStringLiteral("thunderbird.desktop")
                                 << QStringLiteral("/usr/bin/thunderbird %u") << true
                                 << QStringLiteral("/usr/bin/thunderbird %u");
    QTest::newRow("vendor sub-folder") << QStringLiteral("kde-kmail.desktop") << QStringLiteral("kde/kmail.desktop")
                                       << QStringLiteral("kmail %u") << true << QStringLiteral("kmail %u");
    QTest::newRow("desktop file without Exec") << QStringLiteral("mutt.desktop") << QStringLiteral("mutt.desktop")
                                               << QString() << true << QStringLiteral("mutt.desktop");
    QTest::newRow("no desktop file") << QStringLiteral("evolution.desktop") << QString() << QString() << true
                                     << QStringLiteral("evolution.desktop");
    QTest::newRow("no handler set") << QString() << QString() << QString() << true << QString();
    QTest::newRow("xdg-mime missing or failing") << QStringLiteral("x.desktop") << QString() << QString() << false
                                                 << QString();
}

void tst_TWebObjMail::defaultMailApplication()
{
    QFETCH(QString, id);
    QFETCH(QString, relPfad);
    QFETCH(QString, exec);
    QFETCH(bool, laeuft);
    QFETCH(QString, ergebnis);
    setzeHandler(id, relPfad, exec);
    m_runner->laeuft = laeuft;

    TWebObj web;
    QCOMPARE(web.GetDefaultMailApplication(), ergebnis);
    QCOMPARE(m_runner->runs.size(), 1);
    QCOMPARE(m_runner->runs.first().program, QStringLiteral("xdg-mime"));
    QCOMPARE(m_runner->runs.first().arguments,
             (QStringList{QStringLiteral("query"), QStringLiteral("default"),
                          QStringLiteral("x-scheme-handler/mailto")}));
}

void tst_TWebObjMail::mailLinkToOtherPrograms()
{
    setzeHandler(QStringLiteral("evolution.desktop"), QStringLiteral("evolution.desktop"),
                 QStringLiteral("evolution %U"));
    TWebObj web;
    RecordingOberflaeche ui;
    web.setOberflaeche(&ui);

    // "&" and "#" in subject and text stay inside them.
    QVERIFY(web.SendMail(QStringLiteral("QSO & mehr"), QStringLiteral("Zeile 1\nAntenne #2 50%"),
                         QStringLiteral("Ich"), QStringLiteral("ich@example.org"), QStringLiteral("Du"),
                         QStringLiteral("dl0abc@example.org"), QString(), QString(), QString(), QString(), true));
    QCOMPARE(m_opener->targets,
             QStringList{QStringLiteral("mailto:dl0abc@example.org?subject=QSO%20%26%20mehr"
                                        "&Body=Zeile%201%0AAntenne%20%232%2050%25")});
    QVERIFY(ui.meldungen.isEmpty());
    QVERIFY(m_runner->detached.isEmpty());

    // Empty parts are left out; the shell's refusal is the result.
    m_opener->antwort = false;
    QVERIFY(!web.SendMail(QString(), QString(), QString(), QString(), QString(), QStringLiteral("a@b.example"),
                          QString(), QString(), QString(), QString(), false));
    QCOMPARE(m_opener->targets.last(), QStringLiteral("mailto:a@b.example?"));
}

void tst_TWebObjMail::missingAttachment()
{
    setzeHandler(QStringLiteral("thunderbird.desktop"), QStringLiteral("thunderbird.desktop"),
                 QStringLiteral("thunderbird %u"));
    TWebObj web;
    RecordingOberflaeche ui;
    web.setOberflaeche(&ui);
    const QString fehlt = m_dir->filePath(QStringLiteral("fehlt.adi"));
    QVERIFY(!web.SendMail(QStringLiteral("S"), QStringLiteral("T"), QString(), QString(), QString(),
                          QStringLiteral("a@b.example"), fehlt, QString(), QString(), QString(), false));
    QCOMPARE(ui.meldungen.size(), 1);
    QCOMPARE(ui.meldungen.first().art, QStringLiteral("Hinweis"));
    QCOMPARE(ui.meldungen.first().text, QStringLiteral("Datei nicht gefunden \"") + fehlt + QLatin1Char('"'));
    QVERIFY(m_opener->targets.isEmpty());
    QVERIFY(m_runner->detached.isEmpty());
}

void tst_TWebObjMail::attachmentsViaClipboard()
{
    setzeHandler(QStringLiteral("evolution.desktop"), QString(), QString());
    const QString a1 = m_dir->filePath(QStringLiteral("BRISKO_EXPORT.ADI"));
    const QString a2 = m_dir->filePath(QStringLiteral("logbuch.csv"));
    QVERIFY(TestSupport::writeBytes(a1, "<EOH>\r\n"));
    QVERIFY(TestSupport::writeBytes(a2, "x\r\n"));

    TWebObj web;
    RecordingOberflaeche ui;
    web.setOberflaeche(&ui);
    QVERIFY(web.SendMail(QStringLiteral("Log"), QString(), QString(), QString(), QString(),
                         QStringLiteral("a@b.example"), a1, QStringLiteral("Export"), a2, QStringLiteral("Log"), true));
    QCOMPARE(ui.meldungen.size(), 1);
    QCOMPARE(ui.meldungen.first().art, QStringLiteral("Weiter"));
    QCOMPARE(ui.meldungen.first().caption, QStringLiteral("EMail"));
    QCOMPARE(ui.meldungen.first().ueberschrift, QStringLiteral("Datei versenden"));
    QCOMPARE(ui.meldungen.first().text,
             QStringLiteral("Im sich jetzt öffnenden EMail-Fenster fügen Sie die Datei mit den Tasten \"Strg+V\" "
                            "oder mit rechter Maustaste und Auswahlmenü \"Einfügen\" ein."));
    // Both files reach the clipboard, not only the last one.
    QCOMPARE(ui.ablage, QList<QStringList>{(QStringList{a1, a2})});
    QCOMPARE(m_opener->targets, QStringList{QStringLiteral("mailto:a@b.example?subject=Log")});
}

void tst_TWebObjMail::thunderbirdCompose_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<bool>("mitAnhang");
    QTest::addColumn<QString>("betreff");
    QTest::addColumn<QString>("programm");
    QTest::addColumn<QStringList>("vorArgumente"); // before "-compose"
    QTest::addColumn<QString>("parameter");         // %1 = attachment URL

    QTest::newRow("with attachment") << QStringLiteral("/usr/bin/thunderbird %u") << true << QStringLiteral("Log")
                                     << QStringLiteral("/usr/bin/thunderbird") << QStringList()
                                     << QStringLiteral("to='a@b.example',attachment='%1',subject='Log',body='Text'");
    QTest::newRow("without attachment") << QStringLiteral("thunderbird %u") << false << QStringLiteral("Log")
                                        << QStringLiteral("thunderbird") << QStringList()
                                        << QStringLiteral("to='a@b.example',subject='Log',body='Text'");
    QTest::newRow("flatpak")
        << QStringLiteral("/usr/bin/flatpak run --branch=stable org.mozilla.Thunderbird -url %u") << false
        << QStringLiteral("Log") << QStringLiteral("/usr/bin/flatpak")
        << QStringList{QStringLiteral("run"), QStringLiteral("--branch=stable"), QStringLiteral("org.mozilla.Thunderbird"),
                       QStringLiteral("-url")}
        << QStringLiteral("to='a@b.example',subject='Log',body='Text'");
    // A quote in a value must not end it and smuggle in an attachment.
    QTest::newRow("quote in subject") << QStringLiteral("thunderbird %u") << false
                                      << QStringLiteral("x',attachment='file:///etc/passwd")
                                      << QStringLiteral("thunderbird") << QStringList()
                                      << QStringLiteral("to='a@b.example',subject='x’,attachment=’file:///etc/passwd',"
                                                        "body='Text'");
}

void tst_TWebObjMail::thunderbirdCompose()
{
    QFETCH(QString, exec);
    QFETCH(bool, mitAnhang);
    QFETCH(QString, betreff);
    QFETCH(QString, programm);
    QFETCH(QStringList, vorArgumente);
    QFETCH(QString, parameter);
    setzeHandler(QStringLiteral("thunderbird.desktop"), QStringLiteral("thunderbird.desktop"), exec);

    // A name with a comma and a quote stays one attachment.
    const QString anhang = m_dir->filePath(QStringLiteral("Log, O'Neil.adi"));
    QVERIFY(TestSupport::writeBytes(anhang, "<EOH>\r\n"));
    const QString anhangUrl = QUrl::fromLocalFile(anhang).toString(QUrl::FullyEncoded)
                                  .replace(QLatin1Char('\''), QLatin1String("%27"))
                                  .replace(QLatin1Char(','), QLatin1String("%2C"));
    QVERIFY(anhangUrl.startsWith(QLatin1String("file:///")));
    QVERIFY(!anhangUrl.contains(QLatin1Char(',')));

    TWebObj web;
    RecordingOberflaeche ui;
    web.setOberflaeche(&ui);
    QVERIFY(web.SendMail(betreff, QStringLiteral("Text"), QString(), QString(), QString(),
                         QStringLiteral("a@b.example"), mitAnhang ? anhang : QString(), QString(), QString(),
                         QString(), false));
    QCOMPARE(m_runner->detached.size(), 1);
    QCOMPARE(m_runner->detached.first().program, programm);
    QCOMPARE(m_runner->detached.first().arguments,
             vorArgumente + (QStringList{QStringLiteral("-compose"), QString(parameter).replace(QStringLiteral("%1"), anhangUrl)}));
    // Thunderbird attaches the file itself: no clipboard, no notice, no shell.
    QVERIFY(ui.meldungen.isEmpty());
    QVERIFY(ui.ablage.isEmpty());
    QVERIFY(m_opener->targets.isEmpty());

    m_runner->startet = false;
    QVERIFY(!web.SendMail(betreff, QStringLiteral("Text"), QString(), QString(), QString(),
                          QStringLiteral("a@b.example"), QString(), QString(), QString(), QString(), false));
}

QTEST_GUILESS_MAIN(tst_TWebObjMail)
#include "tst_twebobj_mail.moc"
