/*
 * Tests TWebObj's link opening, its two text encoders, its protocol lines, its online decision,
 * its empty-value check, its instance accessor and ReadFile's reuse of earlier results. Link
 * opening is watched through a RecordingOpener that ShellOpener::Scope installs, so targets are
 * recorded instead of launched. Notices go to a RecordingOberflaeche set with setOberflaeche. File
 * cases run in a QTemporaryDir and compare bytes through TestSupport. The ToStrings and
 * TFileBaseObj services live in the test object for its whole run, so every TWebObj created here
 * finds the services it needs.
 */
#include "TWebObj.h"
#include "TestDienste.h"

#include "TFileBaseObj.h"
#include "TestSupport.h"
#include "ToStrings.h"
#include "WebTestDoubles.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Collects the messages of category "brisko.prot" while captureMessages is installed;
// protZeileOnlyForcedLinesWithPrefix clears it before use.
QStringList s_logged;
// While installed, this handler keeps only "brisko.prot" messages and passes nothing on to the
// previous handler, so every other message is dropped.
void captureMessages(QtMsgType, const QMessageLogContext &ctx, const QString &msg)
{
    // The category pointer is checked before it is compared, because a message may come without
    // one.
    if (ctx.category && QByteArray(ctx.category) == "brisko.prot")
        s_logged << msg;
}

// A web object with a cache in front of ReadFile.
class CacheWeb : public TWebObj
{
public:
    // Records each address ReadFile asks about and names quelle as its source. With nutzeCache
    // set, ReadFile copies from this path instead of the path it was given.
    QString CacheVorReadFile(const QString &URL) override
    {
        gefragt << URL;
        return quelle;
    }
    // Records "URL|file" so a test can check that ReadFile reports the address together with the
    // file it filled.
    void CacheNachReadFile(const QString &URL, const QString &filename) override
    {
        gemeldet << URL + QLatin1Char('|') + filename;
    }
    // The source path the hook returns; the test sets it before calling ReadFile.
    QString quelle;
    QStringList gefragt, gemeldet;
};
} // namespace

class tst_TWebObj : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void go2Internet_data();
    void go2Internet();
    void go2InternetRefuses_data();
    void go2InternetRefuses();
    void go2InternetSwallowsFailures();
    void go2InternetWin();

    void htmlstr_data();
    void htmlstr();
    void urlstr_data();
    void urlstr();

    void protZeileOnlyForcedLinesWithPrefix();
    void onlineAus_data();
    void onlineAus();
    void varIsLeer_data();
    void varIsLeer();
    void accessorFollowsInstance();

    void readFileCopiesGivenSource();
    void readFileReusesLastFile();
    void readFileQrzPair();
    void readFileAskedCacheHook();

private:
    // A member, so both services exist before initTestCase and outlive every TWebObj that a test
    // function creates.
    TestDienste<ToStrings, TFileBaseObj> m_dienste;
};

void tst_TWebObj::initTestCase()
{
    // Points QStandardPaths at test locations, so any paths TWebObj derives from it stay apart
    // from the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_TWebObj::go2Internet_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("uebergeben");

    QTest::newRow("address with slashed zero")
        << QStringLiteral("DLØABC@darc.example") << QStringLiteral("mailto:DL0ABC@darc.example");
    QTest::newRow("mailto already") << QStringLiteral("mailto:dl1abc@example.org")
                                    << QStringLiteral("mailto:dl1abc@example.org");
    QTest::newRow("mailto any case") << QStringLiteral("MailTo:dl1abc@example.org")
                                     << QStringLiteral("MailTo:dl1abc@example.org");
    QTest::newRow("http with @") << QStringLiteral("http://user@www.example.org/")
                                 << QStringLiteral("http://user@www.example.org/");
    QTest::newRow("https with @") << QStringLiteral("https://example.org/?a=b@c")
                                  << QStringLiteral("https://example.org/?a=b@c");
    QTest::newRow("HTTPS upper case") << QStringLiteral("HTTPS://example.org/~x@y")
                                      << QStringLiteral("HTTPS://example.org/~x@y");
    QTest::newRow("web page") << QStringLiteral("www.brisko.example") << QStringLiteral("www.brisko.example");
    // The export's mail link passes unchanged apart from the slashed zero.
    QTest::newRow("export mail link")
        << QStringLiteral("mailto:?Subject=QSO von DLØABC&Body=CALL : DKØXY%0AUTC : 12:30%0A")
        << QStringLiteral("mailto:?Subject=QSO von DL0ABC&Body=CALL : DK0XY%0AUTC : 12:30%0A");
}

// Each row must hand exactly one target to the opener.
void tst_TWebObj::go2Internet()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, uebergeben);
    TWebObj web;
    RecordingOpener opener;
    // The scope is declared after the opener, so it is destroyed first and the opener is never
    // installed after it is gone.
    ShellOpener::Scope scope(&opener);
    web.Go2Internet(eingabe);
    QCOMPARE(opener.targets, QStringList{uebergeben});
}

// Only web and mail addresses leave the program; the rest gets a notice.
void tst_TWebObj::go2InternetRefuses_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::newRow("file URL") << QStringLiteral("file:///etc/passwd");
    QTest::newRow("script") << QStringLiteral("javascript:alert(1)");
    QTest::newRow("other scheme") << QStringLiteral("smb://server/freigabe");
    QTest::newRow("ftp") << QStringLiteral("ftp://ftp.example.org/datei");
    QTest::newRow("http without host") << QStringLiteral("http:/etc/passwd");
    QTest::newRow("existing file") << QStringLiteral("/etc/hostname");
    QTest::newRow("program") << QStringLiteral("/usr/bin/xterm");
}

// For each refused input nothing reaches the opener and exactly one notice appears, headed "Link",
// with the input quoted in „…“.
void tst_TWebObj::go2InternetRefuses()
{
    QFETCH(QString, eingabe);
    TWebObj web;
    RecordingOberflaeche ui;
    // Without an Oberflaeche the notice could not be recorded and compared.
    web.setOberflaeche(&ui);
    RecordingOpener opener;
    ShellOpener::Scope scope(&opener);
    web.Go2Internet(eingabe);
    QVERIFY(opener.targets.isEmpty());
    QCOMPARE(ui.meldungen.size(), 1);
    QCOMPARE(ui.meldungen.first().ueberschrift, QStringLiteral("Link"));
    QCOMPARE(ui.meldungen.first().text,
             QStringLiteral("„") + eingabe
                 + QStringLiteral("“ wird nicht geöffnet: Nur Web-Adressen (http, https) und E-Mail-Adressen "
                                  "(mailto) sind erlaubt."));
}

// With wirft set the opener fails. Go2Internet must not pass the failure on, and it must log a
// warning matching "no browser". With antwort false the opener declines and no warning is
// expected. Both targets still reach the opener, the bare address with "mailto:" added.
void tst_TWebObj::go2InternetSwallowsFailures()
{
    TWebObj web;
    RecordingOpener opener;
    ShellOpener::Scope scope(&opener);
    opener.wirft = true;
    // Swallowed for the screen, but logged.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no browser")));
    web.Go2Internet(QStringLiteral("https://example.org"));
    opener.wirft = false;
    opener.antwort = false;
    web.Go2Internet(QStringLiteral("dl0abc@example.org"));
    QCOMPARE(opener.targets,
             (QStringList{QStringLiteral("https://example.org"), QStringLiteral("mailto:dl0abc@example.org")}));
}

// Go2InternetWin returns a nonzero value when the opener accepts, and 0 when it declines or fails.
// The size arguments (800×600 or 0×0) do not stop the call: all three attempts reach the opener.
void tst_TWebObj::go2InternetWin()
{
    TWebObj web;
    RecordingOpener opener;
    ShellOpener::Scope scope(&opener);
    QVERIFY(web.Go2InternetWin(QStringLiteral("https://example.org"), 800, 600) != 0);
    opener.antwort = false;
    QCOMPARE(web.Go2InternetWin(QStringLiteral("https://example.org/b"), 0, 0), quintptr(0));
    opener.wirft = true;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no browser")));
    QCOMPARE(web.Go2InternetWin(QStringLiteral("https://example.org/c"), 0, 0), quintptr(0));
    QCOMPARE(opener.targets.size(), 3);
}

// htmlstr keeps letters, digits and "&?-_~", but encodes "=", blank, ".", "/", ":" and control
// characters as "%" plus two upper-case hex digits. Characters up to U+00FF become a single
// Latin-1 byte ("ä" gives "%E4"), and characters above it become UTF-8 bytes ("€" gives
// "%E2%82%AC"). A surrogate pair is encoded as one four-byte character.
void tst_TWebObj::htmlstr_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("kept") << QStringLiteral("call=&?-_~AZaz09") << QStringLiteral("call%3D&?-_~AZaz09");
    QTest::newRow("blank") << QStringLiteral("a b") << QStringLiteral("a%20b");
    QTest::newRow("dot slash colon") << QStringLiteral("x.y/z:") << QStringLiteral("x%2Ey%2Fz%3A");
    QTest::newRow("control") << QStringLiteral("\n\t") << QStringLiteral("%0A%09");
    QTest::newRow("latin-1") << QStringLiteral("äßØ") << QStringLiteral("%E4%DF%D8");
    QTest::newRow("euro as utf-8") << QStringLiteral("5€") << QStringLiteral("5%E2%82%AC");
    QTest::newRow("surrogate pair") << QStringLiteral("\U0001F4FB") << QStringLiteral("%F0%9F%93%BB");
}

void tst_TWebObj::htmlstr()
{
    QFETCH(QString, s);
    QFETCH(QString, encoded);
    TWebObj web;
    QCOMPARE(web.htmlstr(s), encoded);
}

// urlstr keeps only "A–Z a–z 0–9 - . _ ~" and encodes everything else as UTF-8 bytes. Unlike
// htmlstr, "ä" becomes "%C3%A4" here.
void tst_TWebObj::urlstr_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("unreserved") << QStringLiteral("AZaz09-._~") << QStringLiteral("AZaz09-._~");
    QTest::newRow("reserved and blank") << QStringLiteral("a b&c=d?e/f#") << QStringLiteral("a%20b%26c%3Dd%3Fe%2Ff%23");
    QTest::newRow("utf-8") << QStringLiteral("Bänder €") << QStringLiteral("B%C3%A4nder%20%E2%82%AC");
}

void tst_TWebObj::urlstr()
{
    QFETCH(QString, s);
    QFETCH(QString, encoded);
    TWebObj web;
    QCOMPARE(web.urlstr(s), encoded);
    // HTTPEncode is for texts that are encoded already: it must not encode twice.
    QCOMPARE(web.HTTPEncode(encoded), encoded);
    // For both the raw and the encoded text of these rows, HTTPEncode returns its input unchanged.
    QCOMPARE(web.HTTPEncode(s), s);
}

void tst_TWebObj::protZeileOnlyForcedLinesWithPrefix()
{
    // Turns on info output for the category, so only ProtZeile's own force flag decides what gets
    // logged.
    QLoggingCategory::setFilterRules(QStringLiteral("brisko.prot.info=true"));
    s_logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
    TWebObj web;
    web.ProtZeile(QStringLiteral("still"), false);
    web.ProtZeile(QStringLiteral("laut"), true);
    // The handler and the filter rules are restored before any comparison, because a failing
    // QCOMPARE returns at once and would otherwise leave them in place for later tests.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    QCOMPARE(s_logged.size(), 1);
    // Only the forced line arrives, and it carries the prefix "webss ".
    QVERIFY2(s_logged.first().contains(QStringLiteral("webss laut")), qPrintable(s_logged.first()));
}

// With a backend, Online, Site and Local all count as online, and Disconnected counts as offline
// even with an interface up. Unknown falls back to the interface callback. Without a backend (an
// empty optional) only the callback decides.
void tst_TWebObj::onlineAus_data()
{
    using R = QNetworkInformation::Reachability;
    QTest::addColumn<bool>("mitBackend");
    QTest::addColumn<R>("erreichbarkeit");
    QTest::addColumn<bool>("schnittstelle");
    QTest::addColumn<bool>("online");

    QTest::newRow("online") << true << R::Online << false << true;
    QTest::newRow("site") << true << R::Site << false << true;
    QTest::newRow("local network only") << true << R::Local << false << true;
    QTest::newRow("disconnected") << true << R::Disconnected << true << false;
    QTest::newRow("unknown, interface up") << true << R::Unknown << true << true;
    QTest::newRow("unknown, no interface") << true << R::Unknown << false << false;
    QTest::newRow("no backend, interface up") << false << R::Unknown << true << true;
    QTest::newRow("no backend, no interface") << false << R::Unknown << false << false;
}

void tst_TWebObj::onlineAus()
{
    using R = QNetworkInformation::Reachability;
    QFETCH(bool, mitBackend);
    QFETCH(R, erreichbarkeit);
    QFETCH(bool, schnittstelle);
    QFETCH(bool, online);
    std::optional<R> r;
    if (mitBackend)
        r = erreichbarkeit;
    // OnlineAus is static and needs no instance; the lambda copies schnittstelle, so the
    // callback's answer is fixed for the row.
    QCOMPARE(TWebObj::OnlineAus(r, [=] { return schnittstelle; }), online);
}

// Only an invalid variant and an empty string count as empty; 0 and false do not.
void tst_TWebObj::varIsLeer_data()
{
    QTest::addColumn<QVariant>("v");
    QTest::addColumn<bool>("leer");
    QTest::newRow("invalid") << QVariant() << true;
    QTest::newRow("empty text") << QVariant(QString()) << true;
    QTest::newRow("text") << QVariant(QStringLiteral("x")) << false;
    QTest::newRow("zero") << QVariant(0) << false;
    QTest::newRow("false") << QVariant(false) << false;
}

void tst_TWebObj::varIsLeer()
{
    QFETCH(QVariant, v);
    QFETCH(bool, leer);
    TWebObj web;
    QCOMPARE(web.VarIsLeer(v), leer);
}

void tst_TWebObj::accessorFollowsInstance()
{
    TWebObj a;
    QCOMPARE(&oWeb(), &a);
    {
        TWebObj b;
        QCOMPARE(&oWeb(), &b);
    }
    // b was the instance; a is not re-registered by b's end, but a stays usable
    // through its own reference. A fresh instance registers itself again.
    TWebObj c;
    QCOMPARE(&oWeb(), &c);
}

// A readable source is copied over an existing target, and ReadFile remembers the address in lower
// case together with the target path. A missing source fails, creates no file and leaves the
// remembered address as it was.
void tst_TWebObj::readFileCopiesGivenSource()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString quelle = dir.filePath(QStringLiteral("cache.bin"));
    const QString ziel = dir.filePath(QStringLiteral("Ziel.txt"));
    QVERIFY(TestSupport::writeBytes(quelle, "neu"));
    QVERIFY(TestSupport::writeBytes(ziel, "alt"));

    TWebObj web;
    QVERIFY(web.ReadFile(QStringLiteral("HTTP://Example.org/Liste.TXT"), ziel, false, quelle, 0, nullptr, nullptr, 0,
                         false));
    QCOMPARE(TestSupport::readBytes(ziel), QByteArray("neu"));
    QCOMPARE(web.lastineturl, QStringLiteral("http://example.org/liste.txt"));
    QCOMPARE(web.lastinetfile, ziel);

    // A source that cannot be read is no success.
    QVERIFY(!web.ReadFile(QStringLiteral("http://example.org/b"), dir.filePath(QStringLiteral("b.txt")), false,
                          dir.filePath(QStringLiteral("fehlt.bin")), 0, nullptr, nullptr, 0, false));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("b.txt"))));
    QCOMPARE(web.lastineturl, QStringLiteral("http://example.org/liste.txt"));
}

void tst_TWebObj::readFileReusesLastFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString quelle = dir.filePath(QStringLiteral("cache.bin"));
    const QString erst = dir.filePath(QStringLiteral("Erst.txt"));
    const QString dann = dir.filePath(QStringLiteral("Dann.txt"));
    QVERIFY(TestSupport::writeBytes(quelle, "daten"));
    const QString url = QStringLiteral("http://example.org/liste.txt");

    // ProtokollWeb records protocol lines in zeilen, which the forced re-read below inspects.
    ProtokollWeb web;
    QVERIFY(web.ReadFile(url, erst, false, quelle, 0, nullptr, nullptr, 0, false));

    // Same address (any case), same file: nothing to do.
    QVERIFY(web.ReadFile(url.toUpper(), erst, false, QString(), 0, nullptr, nullptr, 0, false));
    QVERIFY(QFile::exists(erst));
    // File names keep their case: "erst.txt" is another file on Linux.
    const QString klein = dir.filePath(QStringLiteral("erst.txt"));
    // The file from the earlier call is moved rather than copied: afterwards only the new name
    // exists, and lastinetfile follows it.
    QVERIFY(web.ReadFile(url, klein, false, QString(), 0, nullptr, nullptr, 0, false));
    QCOMPARE(TestSupport::readBytes(klein), QByteArray("daten"));
    QVERIFY(!QFile::exists(erst));
    QCOMPARE(web.lastinetfile, klein);

    // Same address, other file: the earlier file moves there.
    QVERIFY(TestSupport::writeBytes(dann, "alt"));
    QVERIFY(web.ReadFile(url, dann, false, QString(), 0, nullptr, nullptr, 0, false));
    QCOMPARE(TestSupport::readBytes(dann), QByteArray("daten"));
    QVERIFY(!QFile::exists(klein));
    QCOMPARE(web.lastinetfile, dann);

    // Forced re-read: not reused, and the memory is cleared.
    QVERIFY(!web.ReadFile(url, dann, false, QString(), 0, nullptr, nullptr, 0, true));
    QVERIFY(web.lastineturl.isEmpty());
    QVERIFY(web.lastinetfile.isEmpty());
    QVERIFY(web.zeilen.last().startsWith(QStringLiteral("readfile: ") + url + QStringLiteral(" -> ")));

    // After resetLastURL nothing is reused either.
    QVERIFY(web.ReadFile(url, dann, false, quelle, 0, nullptr, nullptr, 0, false));
    web.resetLastURL();
    QVERIFY(!web.ReadFile(url, dann, false, QString(), 0, nullptr, nullptr, 0, false));
}

// For this address ReadFile keeps a separate pair, lastineturlqrz and lastinetfileqrz. It is
// filled even when the call fails, so that once the file exists a later call reuses it and copies
// it to a new name.
void tst_TWebObj::readFileQrzPair()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString url = QStringLiteral("https://xmldata.QRZ.example/xml?callsign=DL0ABC");
    const QString datei = dir.filePath(QStringLiteral("qrz.xml"));

    TWebObj web;
    // Not there yet: remembered for the next time.
    QVERIFY(!web.ReadFile(url, datei, false, QString(), 0, nullptr, nullptr, 0, false));
    QCOMPARE(web.lastineturlqrz, url.toLower());
    QCOMPARE(web.lastinetfileqrz, datei);

    // The caller fetched it meanwhile; the next ask reuses it.
    QVERIFY(TestSupport::writeBytes(datei, "<xml/>"));
    QVERIFY(web.ReadFile(url, datei, false, QString(), 0, nullptr, nullptr, 0, false));
    const QString anders = dir.filePath(QStringLiteral("qrz2.xml"));
    QVERIFY(web.ReadFile(url, anders, false, QString(), 0, nullptr, nullptr, 0, false));
    QCOMPARE(TestSupport::readBytes(anders), QByteArray("<xml/>"));
    QCOMPARE(web.lastinetfileqrz, anders);
}

// With nutzeCache set, the source comes from CacheVorReadFile, which is asked once with the
// address, and the path argument "nicht.bin" is not used. CacheNachReadFile is then told the
// address and the target.
void tst_TWebObj::readFileAskedCacheHook()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString quelle = dir.filePath(QStringLiteral("im_cache.bin"));
    const QString ziel = dir.filePath(QStringLiteral("z.txt"));
    QVERIFY(TestSupport::writeBytes(quelle, "aus dem cache"));
    const QString url = QStringLiteral("http://example.org/z");

    CacheWeb web;
    web.quelle = quelle;
    // With nutzeCache the hook names the source and the caches argument is ignored.
    QVERIFY(web.ReadFile(url, ziel, true, dir.filePath(QStringLiteral("nicht.bin")), 0, nullptr, nullptr, 0, false));
    QCOMPARE(TestSupport::readBytes(ziel), QByteArray("aus dem cache"));
    QCOMPARE(web.gefragt, QStringList{url});
    QCOMPARE(web.gemeldet, QStringList{url + QLatin1Char('|') + ziel});

    // The plain object has no cache: nutzeCache finds nothing to copy.
    TWebObj plain;
    // The base class hook gives no source, so the call fails even though the given path quelle
    // exists.
    QVERIFY(!plain.ReadFile(url, dir.filePath(QStringLiteral("y.txt")), true, quelle, 0, nullptr, nullptr, 0, false));
}

QTEST_GUILESS_MAIN(tst_TWebObj)
#include "tst_twebobj.moc"
