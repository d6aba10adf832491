/*
 * Runs TWebObj's downloads against a LoopbackHttpServer and a QTemporaryDir, both created fresh in
 * init and deleted in cleanup for every test row. Asynchronous loads through LadeDateiAsynchron
 * are judged by the completion that merke builds: it counts its calls, keeps the modal result and
 * notes whether it ran on the application's thread, while the QTRY_ waits spin the event loop
 * until the transfer ends. Synchronous loads through LadeDateiSynchron and UrlDownloadFile are
 * judged by their return values and ProtokollWeb's protocol lines. The cases cover how the address
 * is built, HTTP errors, cut-off bodies, the size limit, short writes, stalls, zip unpacking, and
 * the rule that a failed load keeps an older file.
 */
#include "TWebObj.h"
#include "TestDienste.h"

#include "FileSizeLimit.h"
#include "LoopbackHttpServer.h"
#include "TFileBaseObj.h"
#include "TestSupport.h"
#include "ToStrings.h"
#include "WebTestDoubles.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// Outcome of one asynchronous download as the completion saw it.
struct Ergebnis
{
    // Counts completions; each test waits for exactly 1, and a second call would show up as 2.
    int aufrufe = 0;
    // mrOK on success, and mrCancel for every failure shown here.
    int modalResult = 0;
    // True when the completion ran on the QCoreApplication's thread.
    bool imHauptThread = false;
};

// The lambda holds e by reference. Every test therefore waits until aufrufe is 1 before e goes out
// of scope.
TWebObj::TCloseDialogProc merke(Ergebnis &e)
{
    return [&e](int r) {
        ++e.aufrufe;
        e.modalResult = r;
        e.imHauptThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    };
}

} // namespace

class tst_TWebObjDownload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void asyncLoadsIntoFolder_data();
    void asyncLoadsIntoFolder();
    void asyncFailureLeavesFileAndSize_data();
    void asyncFailureLeavesFileAndSize();
    void asyncFailureKeepsOlderFile();
    void asyncSuccessReplacesOlderFile();
    void asyncFailsBeforeTransfer_data();
    void asyncFailsBeforeTransfer();
    void tooBigAnswer_data();
    void tooBigAnswer();
    void syncRefusesOtherSchemes();
    void failedWriteKeepsOlderFile_data();
    void failedWriteKeepsOlderFile();
    void asyncStalledServerTimesOut();
    void asyncWithZip();
    void asyncWithDamagedZip();

    void syncResults_data();
    void syncResults();
    void syncCreatesClientOnce();
    void urlDownloadFile();

private:
    TestDienste<ToStrings, TFileBaseObj> m_dienste;
    // Created in init and deleted in cleanup, so each row gets a new server with no responses and
    // no recorded requests.
    LoopbackHttpServer *m_server = nullptr;
    QTemporaryDir *m_dir = nullptr;
    // Ends in "/" because the tests build file paths by appending names directly, as in ordner() +
    // "liste.txt".
    QString ordner() const { return m_dir->path() + QLatin1Char('/'); }
};

void tst_TWebObjDownload::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Only loopback is ever contacted; no proxy from the environment.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

void tst_TWebObjDownload::init()
{
    m_server = new LoopbackHttpServer;
    QVERIFY(m_server->starten());
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
}

void tst_TWebObjDownload::cleanup()
{
    delete m_server;
    m_server = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

// A VonURL ending in "/" gets the file name appended. One with ".php?", ".htm?" or ".html?" is
// requested exactly as given. "dl.php/" has no "?", so the name is still appended.
void tst_TWebObjDownload::asyncLoadsIntoFolder_data()
{
    QTest::addColumn<QString>("vonPfad"); // VonURL after the server address
    QTest::addColumn<QString>("angefragt"); // what the server must be asked for
    QTest::addColumn<QString>("adresse"); // the address in the outcome text, after the server address
    QTest::newRow("folder + name") << QStringLiteral("files/") << QStringLiteral("/files/baender.txt")
                                   << QStringLiteral("files/baender.txt");
    QTest::newRow("php?") << QStringLiteral("get.php?id=7&f=") << QStringLiteral("/get.php?id=7&f=")
                          << QStringLiteral("get.php?id=7&f=");
    QTest::newRow("htm?") << QStringLiteral("seite.htm?x=1") << QStringLiteral("/seite.htm?x=1")
                          << QStringLiteral("seite.htm?x=1");
    QTest::newRow("html?") << QStringLiteral("seite.html?x=2") << QStringLiteral("/seite.html?x=2")
                           << QStringLiteral("seite.html?x=2");
    // Without "?" the rule does not apply: the name is appended.
    QTest::newRow("php without query") << QStringLiteral("dl.php/") << QStringLiteral("/dl.php/baender.txt")
                                       << QStringLiteral("dl.php/baender.txt");
}

void tst_TWebObjDownload::asyncLoadsIntoFolder()
{
    QFETCH(QString, vonPfad);
    QFETCH(QString, angefragt);
    QFETCH(QString, adresse);
    // Contains CR LF pairs, so the byte comparison also shows that the body is stored unchanged.
    const QByteArray inhalt = "160m;1810;2000\r\n80m;3500;3800\r\n";
    m_server->setze(angefragt, LoopbackHttpServer::antwort(200, "OK", inhalt));

    TWebObj web;
    RecordingOberflaeche ui;
    web.setOberflaeche(&ui);
    // This case passes its own manager; the others pass nullptr and leave the choice to TWebObj.
    QNetworkAccessManager nam;
    Ergebnis e;
    const QString von = m_server->basis() + vonPfad;
    // The title "Bandtabelle" reappears in the notice. The false means no unpacking (compare
    // asyncWithZip), and the true asks for the notice.
    web.LadeDateiAsynchron(&nam, QStringLiteral("Bandtabelle"), QStringLiteral("baender.txt"), von, ordner(), false,
                           true, merke(e));
    QCOMPARE(e.aufrufe, 0); // returns before the transfer
    QTRY_COMPARE(e.aufrufe, 1);

    QCOMPARE(m_server->anfragen, QStringList{angefragt});
    QCOMPARE(e.modalResult, TWebObj::mrOK);
    QVERIFY(e.imHauptThread);
    const QString lokal = ordner() + QStringLiteral("baender.txt");
    QCOMPARE(TestSupport::readBytes(lokal), inhalt);
    QCOMPARE(web.lastMyFileSize, int(inhalt.size()));
    // On success the message is "ok ", the full address, a blank and the local path.
    QCOMPARE(web.lasterrormessage, QStringLiteral("ok ") + m_server->basis() + adresse + QLatin1Char(' ') + lokal);
    QCOMPARE(ui.meldungen.size(), 1);
    QCOMPARE(ui.meldungen.first().ueberschrift, QStringLiteral("Download"));
    QCOMPARE(ui.meldungen.first().text, QStringLiteral("Bandtabelle geladen"));
}

// Without an older file, a failed load leaves a local file holding what arrived: 0 bytes for the
// error pages and 40 for the cut-off body. lastMyFileSize reports the same count.
void tst_TWebObjDownload::asyncFailureLeavesFileAndSize_data()
{
    QTest::addColumn<QByteArray>("roh");
    QTest::addColumn<qint64>("groesse");
    QTest::newRow("404") << LoopbackHttpServer::antwort(404, "Not Found", "<html>weg</html>") << qint64(0);
    QTest::newRow("500") << LoopbackHttpServer::antwort(500, "Internal Server Error", "kaputt") << qint64(0);
    // The server promises 100 bytes and closes after 40.
    QTest::newRow("cut off") << LoopbackHttpServer::antwort(200, "OK", QByteArray(40, 'x'), 100) << qint64(40);
}

void tst_TWebObjDownload::asyncFailureLeavesFileAndSize()
{
    QFETCH(QByteArray, roh);
    QFETCH(qint64, groesse);
    m_server->setze(QStringLiteral("/files/liste.txt"), roh);

    TWebObj web;
    RecordingOberflaeche ui;
    web.setOberflaeche(&ui);
    Ergebnis e;
    const QString von = m_server->basis() + QStringLiteral("files/");
    web.LadeDateiAsynchron(nullptr, QStringLiteral("Liste"), QStringLiteral("liste.txt"), von, ordner(), false, true,
                           merke(e));
    QTRY_COMPARE(e.aufrufe, 1);

    QCOMPARE(e.modalResult, TWebObj::mrCancel);
    QVERIFY(e.imHauptThread);
    const QString lokal = ordner() + QStringLiteral("liste.txt");
    QVERIFY(QFile::exists(lokal));
    QCOMPARE(QFileInfo(lokal).size(), groesse);
    QCOMPARE(web.lastMyFileSize, int(groesse));
    // The message ends with this fixed text and starts with the reason, which is why it must be
    // longer than ende.
    const QString ende = QStringLiteral(" Fehler beim Laden ") + von + QStringLiteral("liste.txt nach ") + lokal;
    QVERIFY2(web.lasterrormessage.endsWith(ende), qPrintable(web.lasterrormessage));
    QVERIFY(web.lasterrormessage.size() > ende.size()); // the reason comes first

    QCOMPARE(ui.meldungen.size(), 1);
    QCOMPARE(ui.meldungen.first().ueberschrift, QStringLiteral("Download"));
    // The notice puts the size before "#": for the cut-off row it reads "Liste nicht geladen.
    // (40#…)".
    QCOMPARE(ui.meldungen.first().text,
             QStringLiteral("Liste nicht geladen. (%1#").arg(groesse) + web.lasterrormessage + QLatin1Char(')'));
}

void tst_TWebObjDownload::asyncFailureKeepsOlderFile()
{
    const QString lokal = ordner() + QStringLiteral("liste.txt");
    QVERIFY(TestSupport::writeBytes(lokal, "gute alte Liste"));

    TWebObj web;
    Ergebnis e;
    // Nothing listens on this path: 404.
    web.LadeDateiAsynchron(nullptr, QStringLiteral("Liste"), QStringLiteral("liste.txt"),
                           m_server->basis() + QStringLiteral("fehlt/"), ordner(), false, false, merke(e));
    QTRY_COMPARE(e.aufrufe, 1);
    QCOMPARE(e.modalResult, TWebObj::mrCancel);
    // The 404 leaves the old content in place, and no other file (a partial or temporary one)
    // remains in the folder.
    QCOMPARE(TestSupport::readBytes(lokal), QByteArray("gute alte Liste"));
    QCOMPARE(QDir(ordner()).entryList(QDir::Files), QStringList{QStringLiteral("liste.txt")});
}

void tst_TWebObjDownload::asyncSuccessReplacesOlderFile()
{
    const QString lokal = ordner() + QStringLiteral("liste.txt");
    QVERIFY(TestSupport::writeBytes(lokal, "eine viel laengere alte Liste"));
    m_server->setze(QStringLiteral("/liste.txt"), LoopbackHttpServer::antwort(200, "OK", "neu"));

    TWebObj web;
    Ergebnis e;
    web.LadeDateiAsynchron(nullptr, QStringLiteral("Liste"), QStringLiteral("liste.txt"), m_server->basis(), ordner(),
                           false, false, merke(e));
    QTRY_COMPARE(e.aufrufe, 1);
    QCOMPARE(e.modalResult, TWebObj::mrOK);
    // The old file was longer than "neu", so this comparison also shows the file was replaced as a
    // whole, not overwritten from its start.
    QCOMPARE(TestSupport::readBytes(lokal), QByteArray("neu"));
}

// Failures before any transfer still end with the completion (Cancel) and,
// with MitHinweis, the notice; the call itself returns at once.
void tst_TWebObjDownload::asyncFailsBeforeTransfer_data()
{
    // The server and the folder exist only after init, which runs after this data function, so the
    // rows carry placeholders that the test fills in.
    QTest::addColumn<QString>("von"); // "<server>" stands for the loopback server
    QTest::addColumn<QString>("unterOrdner");
    QTest::addColumn<bool>("ordnerAmZiel"); // a folder where the file should go
    QTest::addColumn<QString>("fehlerEnde"); // "<ziel>" stands for the target file

    // The folder "gibtsnicht/" is never created, so the target file cannot be opened.
    QTest::newRow("target folder missing") << QStringLiteral("<server>") << QStringLiteral("gibtsnicht/") << false
                                           << QStringLiteral(" Fehler beim Erstellen <ziel>");
    QTest::newRow("folder in place of the file") << QStringLiteral("<server>") << QString() << true
                                                 << QStringLiteral("Ist ein Ordner Fehler beim Erstellen <ziel>");
    // file: and ftp: are refused with the full address, meaning the folder plus the file name.
    QTest::newRow("file address") << QStringLiteral("file:///etc/") << QString() << false
                                  << QStringLiteral("Nur Web-Adressen (http, https) können geladen werden: "
                                                    "file:///etc/liste.txt");
    QTest::newRow("ftp address") << QStringLiteral("ftp://127.0.0.1/") << QString() << false
                                 << QStringLiteral("Nur Web-Adressen (http, https) können geladen werden: "
                                                   "ftp://127.0.0.1/liste.txt");
}

void tst_TWebObjDownload::asyncFailsBeforeTransfer()
{
    QFETCH(QString, von);
    QFETCH(QString, unterOrdner);
    QFETCH(bool, ordnerAmZiel);
    QFETCH(QString, fehlerEnde);
    von.replace(QStringLiteral("<server>"), m_server->basis());
    const QString zielOrdner = ordner() + unterOrdner;
    const QString ziel = zielOrdner + QStringLiteral("liste.txt");
    fehlerEnde.replace(QStringLiteral("<ziel>"), ziel);
    if (ordnerAmZiel)
        QVERIFY(QDir().mkpath(ziel));

    TWebObj web;
    RecordingOberflaeche ui;
    web.setOberflaeche(&ui);
    Ergebnis e;
    web.LadeDateiAsynchron(nullptr, QStringLiteral("Liste"), QStringLiteral("liste.txt"), von, zielOrdner, false, true,
                           merke(e));
    // Even an early failure reports through the completion only later, but lasterrormessage is
    // already set when the call returns.
    QCOMPARE(e.aufrufe, 0); // reported later, like every other outcome
    QVERIFY2(web.lasterrormessage.endsWith(fehlerEnde), qPrintable(web.lasterrormessage));
    QTRY_COMPARE(e.aufrufe, 1);
    QCOMPARE(e.modalResult, TWebObj::mrCancel);
    QVERIFY(e.imHauptThread);
    QVERIFY(web.lasterrormessage.endsWith(fehlerEnde));
    QCOMPARE(ui.meldungen.size(), 1);
    QCOMPARE(ui.meldungen.first().text,
             QStringLiteral("Liste nicht geladen. (-1#") + web.lasterrormessage + QLatin1Char(')'));
    QVERIFY(m_server->anfragen.isEmpty());
    // QDir::Hidden is included so that a hidden leftover file would also make the comparison fail.
    QCOMPARE(QDir(ordner()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A server answer beyond the limit fails, keeps an older file and leaves
// nothing when there was none; announced or not.
void tst_TWebObjDownload::tooBigAnswer_data()
{
    // Every combination of the three flags gives 8 rows.
    QTest::addColumn<bool>("asynchron");
    QTest::addColumn<bool>("angekuendigt");
    QTest::addColumn<bool>("altDa");
    for (bool asynchron : {true, false})
        for (bool angekuendigt : {true, false})
            for (bool altDa : {true, false})
                QTest::addRow("%s, %s, %s", asynchron ? "async" : "sync",
                              angekuendigt ? "length announced" : "no length", altDa ? "older file" : "no file")
                    << asynchron << angekuendigt << altDa;
}

void tst_TWebObjDownload::tooBigAnswer()
{
    QFETCH(bool, asynchron);
    QFETCH(bool, angekuendigt);
    QFETCH(bool, altDa);
    // 300000 bytes against the limit of 100000 set below.
    const QByteArray body(300000, 'g');
    m_server->setze(QStringLiteral("/gross.txt"),
                    angekuendigt ? LoopbackHttpServer::antwort(200, "OK", body)
                                 : "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body);
    const QString lokal = ordner() + QStringLiteral("gross.txt");
    if (altDa)
        QVERIFY(TestSupport::writeBytes(lokal, "gute alte Liste"));

    ProtokollWeb web;
    web.maxDownloadBytes = 100000;
    const QString adresse = m_server->basis() + QStringLiteral("gross.txt");
    const QString fehler = QStringLiteral("Die Datei ist größer als 100000 Bytes und wird nicht geladen: ") + adresse;
    if (asynchron) {
        Ergebnis e;
        web.LadeDateiAsynchron(nullptr, QStringLiteral("Gross"), QStringLiteral("gross.txt"), m_server->basis(),
                               ordner(), false, false, merke(e));
        QTRY_COMPARE(e.aufrufe, 1);
        QCOMPARE(e.modalResult, TWebObj::mrCancel);
        QCOMPARE(web.lasterrormessage, fehler);
    } else {
        // Passed by reference: LadeDateiSynchron may store a manager it creates here (see
        // syncCreatesClientOnce).
        QNetworkAccessManager *client = nullptr;
        QVERIFY(!web.LadeDateiSynchron(client, nullptr, adresse, lokal));
        // The failed line has the form "LadeDatei nein ", the reason, a blank and the local path.
        QCOMPARE(web.zeilen.last(), QStringLiteral("LadeDatei nein ") + fehler + QLatin1Char(' ') + lokal);
    }
    if (altDa)
        QCOMPARE(TestSupport::readBytes(lokal), QByteArray("gute alte Liste"));
    const QStringList erwartet = altDa ? QStringList{QStringLiteral("gross.txt")} : QStringList();
    QCOMPARE(QDir(ordner()).entryList(QDir::Files | QDir::Hidden), erwartet);
}

// A file: address is refused before any manager is created, so client stays null and no copy
// appears. UrlDownloadFile refuses such an address with -1.
void tst_TWebObjDownload::syncRefusesOtherSchemes()
{
    const QString quelle = ordner() + QStringLiteral("quelle.txt");
    QVERIFY(TestSupport::writeBytes(quelle, "geheim"));
    ProtokollWeb web;
    QNetworkAccessManager *client = nullptr;
    const QString lokal = ordner() + QStringLiteral("kopie.txt");
    QVERIFY(!web.LadeDateiSynchron(client, nullptr, QUrl::fromLocalFile(quelle).toString(), lokal));
    QVERIFY(!QFile::exists(lokal));
    QVERIFY(!client); // nothing was started
    QCOMPARE(web.UrlDownloadFile(QStringLiteral("file:///etc/hostname"), lokal), -1);
    QVERIFY(!QFile::exists(lokal));
}

void tst_TWebObjDownload::failedWriteKeepsOlderFile_data()
{
    QTest::addColumn<bool>("asynchron");
    QTest::newRow("LadeDateiAsynchron") << true;
    QTest::newRow("LadeDateiSynchron") << false;
}

// A body smaller than a write buffer that does not fit on the disk: the short
// write shows only when the buffer is flushed before the file is replaced.
void tst_TWebObjDownload::failedWriteKeepsOlderFile()
{
    QFETCH(bool, asynchron);
    m_server->setze(QStringLiteral("/liste.txt"), LoopbackHttpServer::antwort(200, "OK", QByteArray(6000, 'n')));
    const QString lokal = ordner() + QStringLiteral("liste.txt");
    QVERIFY(TestSupport::writeBytes(lokal, "gute alte Liste"));

    TWebObj web;
    Ergebnis e;
    bool ok = true;
    {
        // The 6000-byte body is larger than the 4096 given to FileSizeLimit, which stays in scope
        // through the whole wait for the completion.
        FileSizeLimit limit(4096);
        if (asynchron) {
            web.LadeDateiAsynchron(nullptr, QStringLiteral("Liste"), QStringLiteral("liste.txt"), m_server->basis(),
                                   ordner(), false, false, merke(e));
            QTRY_COMPARE(e.aufrufe, 1);
            ok = e.modalResult == TWebObj::mrOK;
        } else {
            QNetworkAccessManager *client = nullptr;
            ok = web.LadeDateiSynchron(client, nullptr, m_server->basis() + QStringLiteral("liste.txt"), lokal);
        }
    }
    QVERIFY(!ok);
    QCOMPARE(TestSupport::readBytes(lokal), QByteArray("gute alte Liste"));
    QCOMPARE(QDir(ordner()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("liste.txt")});
    if (asynchron)
        QVERIFY2(!web.lasterrormessage.startsWith(QStringLiteral("ok ")), qPrintable(web.lasterrormessage));
}

void tst_TWebObjDownload::asyncStalledServerTimesOut()
{
    // Schweigen makes this path give no answer; the 300 ms transfer timeout must end the load long
    // before the 10 s wait runs out.
    m_server->setze(QStringLiteral("/still.txt"), QByteArray(), LoopbackHttpServer::Schweigen);
    TWebObj web;
    web.transferTimeoutMs = 300;
    Ergebnis e;
    web.LadeDateiAsynchron(nullptr, QStringLiteral("Still"), QStringLiteral("still.txt"), m_server->basis(), ordner(),
                           false, false, merke(e));
    QTRY_COMPARE_WITH_TIMEOUT(e.aufrufe, 1, 10000);
    QCOMPARE(e.modalResult, TWebObj::mrCancel);
    // Nothing arrived, so the reported size is 0.
    QCOMPARE(web.lastMyFileSize, 0);
}

void tst_TWebObjDownload::asyncWithZip()
{
    // BRISKO_TEST_DATA is the test data folder; this archive holds "sub/kurz.txt" and
    // "baender.txt".
    const QByteArray zip = TestSupport::readBytes(QStringLiteral(BRISKO_TEST_DATA "/web_tabellen.zip"));
    QVERIFY(!zip.isEmpty());
    m_server->setze(QStringLiteral("/tabellen.zip"), LoopbackHttpServer::antwort(200, "OK", zip));

    TWebObj web;
    Ergebnis e;
    web.LadeDateiAsynchron(nullptr, QStringLiteral("Tabellen"), QStringLiteral("tabellen.zip"), m_server->basis(),
                           ordner(), true, false, merke(e));
    QTRY_COMPARE(e.aufrufe, 1);
    QCOMPARE(e.modalResult, TWebObj::mrOK);
    // lastMyFileSize counts the downloaded archive, not the unpacked files.
    QCOMPARE(web.lastMyFileSize, int(zip.size()));
    // The path inside the archive is kept: kurz.txt lands in the subfolder "sub".
    QCOMPARE(TestSupport::readBytes(ordner() + QStringLiteral("sub/kurz.txt")), QByteArray("DL0ABC\r\n"));
    QVERIFY(QFileInfo(ordner() + QStringLiteral("baender.txt")).size() > 0);
}

void tst_TWebObjDownload::asyncWithDamagedZip()
{
    m_server->setze(QStringLiteral("/tabellen.zip"), LoopbackHttpServer::antwort(200, "OK", "<html>kein zip</html>"));
    TWebObj web;
    RecordingOberflaeche ui;
    web.setOberflaeche(&ui);
    Ergebnis e;
    web.LadeDateiAsynchron(nullptr, QStringLiteral("Tabellen"), QStringLiteral("tabellen.zip"), m_server->basis(),
                           ordner(), true, true, merke(e));
    QTRY_COMPARE(e.aufrufe, 1);
    QCOMPARE(e.modalResult, TWebObj::mrCancel);
    QVERIFY(web.lasterrormessage.contains(QStringLiteral("Fehler beim Entpacken")));
    // 21 is the size of the body "<html>kein zip</html>": 6 + 4 + 1 + 3 + 7 characters.
    QVERIFY(ui.meldungen.first().text.startsWith(QStringLiteral("Tabellen nicht geladen. (21#")));
}

// Only status 200 with reason "OK" counts as success. "200 Fine" and a 403 still write the body
// when there was no file before, while a 403 keeps an older file. A cut-off body leaves no file at
// all. The protocol line gives "ja" or "nein", the status and the reason.
void tst_TWebObjDownload::syncResults_data()
{
    QTest::addColumn<QByteArray>("roh");
    QTest::addColumn<bool>("altDa"); // a local file exists before
    QTest::addColumn<bool>("ergebnis");
    QTest::addColumn<QByteArray>("danach"); // local file afterwards ("-" = none)
    QTest::addColumn<QString>("zeile"); // protocol line without the file name

    QTest::newRow("200 OK") << LoopbackHttpServer::antwort(200, "OK", "daten") << false << true << QByteArray("daten")
                            << QStringLiteral("LadeDatei ja 200 OK");
    QTest::newRow("200 OK replaces") << LoopbackHttpServer::antwort(200, "OK", "daten") << true << true
                                     << QByteArray("daten") << QStringLiteral("LadeDatei ja 200 OK");
    QTest::newRow("200 other text") << LoopbackHttpServer::antwort(200, "Fine", "daten") << false << false
                                    << QByteArray("daten") << QStringLiteral("LadeDatei nein 200 Fine");
    QTest::newRow("403 new file") << LoopbackHttpServer::antwort(403, "Forbidden", "verboten") << false << false
                                  << QByteArray("verboten") << QStringLiteral("LadeDatei nein 403 Forbidden");
    QTest::newRow("403 keeps old") << LoopbackHttpServer::antwort(403, "Forbidden", "verboten") << true << false
                                   << QByteArray("alt") << QStringLiteral("LadeDatei nein 403 Forbidden");
    QTest::newRow("cut off") << LoopbackHttpServer::antwort(200, "OK", "teil", 50) << false << false << QByteArray("-")
                             << QStringLiteral("LadeDatei nein 200 OK");
}

void tst_TWebObjDownload::syncResults()
{
    QFETCH(QByteArray, roh);
    QFETCH(bool, altDa);
    QFETCH(bool, ergebnis);
    QFETCH(QByteArray, danach);
    QFETCH(QString, zeile);
    m_server->setze(QStringLiteral("/d.txt"), roh);
    const QString lokal = ordner() + QStringLiteral("d.txt");
    if (altDa)
        QVERIFY(TestSupport::writeBytes(lokal, "alt"));

    ProtokollWeb web;
    QNetworkAccessManager nam;
    QNetworkAccessManager *client = &nam;
    QCOMPARE(web.LadeDateiSynchron(client, nullptr, m_server->basis() + QStringLiteral("d.txt"), lokal), ergebnis);
    // A manager that is passed in is used as it is and not replaced.
    QCOMPARE(client, &nam);
    if (danach == "-")
        QVERIFY(!QFile::exists(lokal));
    else
        QCOMPARE(TestSupport::readBytes(lokal), danach);
    QCOMPARE(web.zeilen.last(), zeile + QLatin1Char(' ') + lokal);
}

void tst_TWebObjDownload::syncCreatesClientOnce()
{
    m_server->setze(QStringLiteral("/a.txt"), LoopbackHttpServer::antwort(200, "OK", "a"));
    ProtokollWeb web;
    QNetworkAccessManager *client = nullptr;
    QVERIFY(web.LadeDateiSynchron(client, nullptr, m_server->basis() + QStringLiteral("a.txt"),
                                  ordner() + QStringLiteral("a.txt")));
    // Passing a null client makes LadeDateiSynchron create one and hand it back through the
    // reference.
    QVERIFY(client);
    QCOMPARE(client->parent(), &web); // owned by the web object, not leaked

    // The component client is used when no HTTP client is given.
    QNetworkAccessManager komponente;
    QNetworkAccessManager *keiner = nullptr;
    QVERIFY(web.LadeDateiSynchron(keiner, &komponente, m_server->basis() + QStringLiteral("a.txt"),
                                  ordner() + QStringLiteral("b.txt")));
    // With a component manager available, the null HTTP client is left null and nothing is
    // created.
    QVERIFY(!keiner);

    // Nobody listening: no answer at all.
    QTcpServer frei;
    // Port 0 lets the system pick a free port. Closing the server again leaves a port where the
    // connection is refused.
    QVERIFY(frei.listen(QHostAddress::LocalHost, 0));
    const quint16 port = frei.serverPort();
    frei.close();
    const QString lokal = ordner() + QStringLiteral("c.txt");
    QVERIFY(!web.LadeDateiSynchron(client, nullptr, QStringLiteral("http://127.0.0.1:%1/c.txt").arg(port), lokal));
    QVERIFY(!QFile::exists(lokal));
    // With no reply at all, the line reads "iResponse=nil" instead of a status.
    QCOMPARE(web.zeilen.last(), QStringLiteral("LadeDatei nein iResponse=nil ") + lokal);
}

void tst_TWebObjDownload::urlDownloadFile()
{
    m_server->setze(QStringLiteral("/u.txt"), LoopbackHttpServer::antwort(200, "OK", "u"));
    ProtokollWeb web;
    const QString lokal = ordner() + QStringLiteral("u.txt");
    // UrlDownloadFile returns 0 on success and -1 when the server answers that the file is
    // missing.
    QCOMPARE(web.UrlDownloadFile(m_server->basis() + QStringLiteral("u.txt"), lokal), 0);
    QCOMPARE(TestSupport::readBytes(lokal), QByteArray("u"));
    QCOMPARE(web.UrlDownloadFile(m_server->basis() + QStringLiteral("fehlt.txt"), ordner() + QStringLiteral("f.txt")),
             -1);
    const QStringList udf = web.zeilen.filter(QRegularExpression(QStringLiteral("^UDF:")));
    // Both calls together must leave exactly four protocol lines that begin with "UDF:".
    QCOMPARE(udf.size(), 4);
}

QTEST_GUILESS_MAIN(tst_TWebObjDownload)
#include "tst_twebobj_download.moc"
