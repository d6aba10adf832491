#include "TVorgabewerte.h"

#include "ErrorReport.h"
#include "TestSupport.h"
#include "ToSetups.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using TestSupport::readBytes;
using TestSupport::writeBytes;

class tst_TVorgabewerte : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void laden_data();
    void laden();
    void slastWritesSixLines();
    void eigdatenWritesTwoLines();
    void utf8FileIsRead();
    void lineBreakInValueStaysOneLine();
    void writeFailureIsReported();
    void dataDirectoryFromSettings();

private:
    // Builds a path inside the current temporary folder. It only works between init and cleanup,
    // while m_tmp holds a value.
    QString datei(const char *name) const { return m_tmp->filePath(QString::fromLatin1(name)); }
    // It is an optional so that every test gets a new folder in init, which reset() removes again
    // in cleanup.
    std::optional<QTemporaryDir> m_tmp;
};

void tst_TVorgabewerte::init()
{
    m_tmp.emplace();
    QVERIFY(m_tmp->isValid());
}

void tst_TVorgabewerte::cleanup()
{
    m_tmp.reset();
}

// File contents ("-" = file missing) and the resulting fields
// Freq|Mode|RSTs|RSTr|datum|utc|MeinCall|MeinLoc|exportemail.
void tst_TVorgabewerte::laden_data()
{
    QTest::addColumn<QByteArray>("slast");
    QTest::addColumn<QByteArray>("eigdaten");
    QTest::addColumn<QByteArray>("exportdaten");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("no files") << QByteArray("-") << QByteArray("-") << QByteArray("-") << "||||||||";
    // Missing trailing lines leave their fields empty, so three lines fill only Freq, Mode and
    // RSTs.
    QTest::newRow("slast with three lines")
        << QByteArray("14,205\r\nSSB\r\n59\r\n") << QByteArray("-") << QByteArray("-") << "14,205|SSB|59||||||";
    QTest::newRow("slast with six lines")
        << QByteArray("7.012\r\nCW\r\n599\r\n579\r\n24.12.2023\r\n18:05\r\n") << QByteArray("-") << QByteArray("-")
        << "7.012|CW|599|579|24.12.2023|18:05|||";
    QTest::newRow("slast with eight lines, eigdaten with one")
        << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nDL1OLD\r\nJO30XX\r\n") << QByteArray("DK9XY\r\n")
        << QByteArray("-") << "1|2|3|4|5|6|DK9XY|JO30XX|";
    QTest::newRow("eigdaten wins over slast lines 7 and 8")
        << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nDL1OLD\r\nJO30XX\r\n") << QByteArray("DK9XY\r\nJO31AB\r\n")
        << QByteArray("-") << "1|2|3|4|5|6|DK9XY|JO31AB|";
    // The last line of eigdaten.txt has no line break and is still read as the locator.
    QTest::newRow("empty lines in the middle stay empty values")
        << QByteArray("14,1\r\n\r\n59\r\n") << QByteArray("\r\nJO31AB") << QByteArray("-") << "14,1||59|||||JO31AB|";
    // Only the first line of exportdaten.txt is used; "zweite" is ignored.
    QTest::newRow("exportdaten, line 1 only")
        << QByteArray("-") << QByteArray("-") << QByteArray("ich@example.org\r\nzweite\r\n")
        << "||||||||ich@example.org";
    QTest::newRow("empty files") << QByteArray("") << QByteArray("") << QByteArray("") << "||||||||";
    // Without a byte-order mark the file is read as Windows-1252, as the expected Ä shows.
    QTest::newRow("umlaut in Windows-1252")
        << QByteArray("-") << QByteArray("DL1\xC4\r\n") << QByteArray("-") << "||||||DL1Ä||";
}

void tst_TVorgabewerte::laden()
{
    QFETCH(QByteArray, slast);
    QFETCH(QByteArray, eigdaten);
    QFETCH(QByteArray, exportdaten);
    QFETCH(QString, erwartet);
    if (slast != "-")
        QVERIFY(writeBytes(datei("slast.txt"), slast));
    if (eigdaten != "-")
        QVERIFY(writeBytes(datei("eigdaten.txt"), eigdaten));
    if (exportdaten != "-")
        QVERIFY(writeBytes(datei("exportdaten.txt"), exportdaten));

    TVorgabewerte v(m_tmp->path());
    v.Lade();
    // The order of the fields follows the column comment of laden_data.
    const QStringList ist{v.slastFreq, v.slastMode,     v.slastRSTs,    v.slastRSTr,       v.slastdatum,
                          v.slastutc,  v.slastMeinCall, v.slastMeinLoc, v.slastexportemail};
    QCOMPARE(ist.join(u'|'), erwartet);
    // None of the three files fills slastexportvon or slastexportbis, so Lade leaves them empty.
    QVERIFY(v.slastexportvon.isEmpty() && v.slastexportbis.isEmpty());
    // reading never writes
    QCOMPARE(QFileInfo::exists(datei("slast.txt")), slast != "-");
    QCOMPARE(QFileInfo::exists(datei("eigdaten.txt")), eigdaten != "-");
}

void tst_TVorgabewerte::slastWritesSixLines()
{
    // a slast.txt with eight lines loses lines 7 and 8
    QVERIFY(writeBytes(datei("slast.txt"), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nDL1OLD\r\nJO30XX\r\n"));
    TVorgabewerte v(m_tmp->path());
    v.slastFreq = QStringLiteral("14,205");
    v.slastMode = QStringLiteral("SSB");
    v.slastRSTs = QStringLiteral("59");
    v.slastRSTr = QString();
    v.slastdatum = QStringLiteral("24.12.2023");
    v.slastutc = QStringLiteral("18:05");
    v.slastMeinCall = QStringLiteral("DK9XY");
    v.slastMeinLoc = QStringLiteral("JO31AB");
    // Only the six fields Freq to utc are written, and the empty RSTr still gets its own CRLF
    // line. MeinCall and MeinLoc are not written anywhere, not even to eigdaten.txt.
    QVERIFY(v.SchreibeSlast());
    QCOMPARE(readBytes(datei("slast.txt")), QByteArray("14,205\r\nSSB\r\n59\r\n\r\n24.12.2023\r\n18:05\r\n"));
    QVERIFY(!QFileInfo::exists(datei("eigdaten.txt")));

    TVorgabewerte gelesen(m_tmp->path());
    gelesen.Lade();
    QCOMPARE(gelesen.slastFreq, v.slastFreq);
    QCOMPARE(gelesen.slastutc, v.slastutc);
    QVERIFY(gelesen.slastMeinCall.isEmpty());
}

void tst_TVorgabewerte::eigdatenWritesTwoLines()
{
    TVorgabewerte v(m_tmp->path());
    v.slastMeinCall = QStringLiteral("DK9XY/Ö");
    v.slastMeinLoc = QString();
    QVERIFY(v.SchreibeEigdaten());
    // Windows-1252, no byte-order mark, the empty locator still a line
    QCOMPARE(readBytes(datei("eigdaten.txt")), QByteArray("DK9XY/\xD6\r\n\r\n"));
    // Writing eigdaten.txt does not create slast.txt.
    QVERIFY(!QFileInfo::exists(datei("slast.txt")));
}

void tst_TVorgabewerte::utf8FileIsRead()
{
    // The file begins with the UTF-8 mark, so the Cyrillic letter at the end of the call is read
    // as UTF-8.
    QVERIFY(writeBytes(datei("eigdaten.txt"),
                       "\xEF\xBB\xBF"
                       "R1ANF/\xD0\x94\r\nKO85\r\n"));
    TVorgabewerte v(m_tmp->path());
    v.Lade();
    QCOMPARE(v.slastMeinCall, QString::fromUtf8("R1ANF/Д"));
    QCOMPARE(v.slastMeinLoc, QStringLiteral("KO85"));
    // written back, nothing is lost
    QVERIFY(v.SchreibeEigdaten());
    TVorgabewerte w(m_tmp->path());
    w.Lade();
    QCOMPARE(w.slastMeinCall, v.slastMeinCall);
}

void tst_TVorgabewerte::lineBreakInValueStaysOneLine()
{
    TVorgabewerte v(m_tmp->path());
    v.slastMeinCall = QStringLiteral("DK9XY\r\nX");
    v.slastMeinLoc = QStringLiteral("JO31AB");
    QVERIFY(v.SchreibeEigdaten());
    TVorgabewerte w(m_tmp->path());
    w.Lade();
    QCOMPARE(w.slastMeinCall, QStringLiteral("DK9XY  X"));
    QCOMPARE(w.slastMeinLoc, QStringLiteral("JO31AB"));
}

void tst_TVorgabewerte::writeFailureIsReported()
{
    QStringList meldungen;
    // The handler appends each reported text in order until it is cleared again.
    ErrorReport::setHandler([&meldungen](const QString &t) { meldungen.append(t); });
    // The folder does not exist, so both writes fail.
    TVorgabewerte v(m_tmp->filePath(QStringLiteral("gibtesnicht")));
    v.slastFreq = QStringLiteral("14,205");
    QVERIFY(!v.SchreibeSlast());
    QVERIFY(!v.SchreibeEigdaten());
    ErrorReport::setHandler({});
    // There is one report per failed write, in call order, and each names its own file.
    QCOMPARE(meldungen.size(), 2);
    QVERIFY(meldungen.at(0).contains(QStringLiteral("slast.txt")));
    QVERIFY(meldungen.at(1).contains(QStringLiteral("eigdaten.txt")));
}

void tst_TVorgabewerte::dataDirectoryFromSettings()
{
    QVERIFY(writeBytes(datei("slast.txt"), "3.6\r\n"));
    ToSetups setups(m_tmp->path());
    // Built without a folder, TVorgabewerte takes the data folder of the live ToSetups, with a
    // separator appended.
    TVorgabewerte v;
    QCOMPARE(v.DirDaten(), m_tmp->path() + QLatin1Char('/'));
    v.Lade();
    QCOMPARE(v.slastFreq, QStringLiteral("3.6"));
}

QTEST_GUILESS_MAIN(tst_TVorgabewerte)
#include "tst_TVorgabewerte.moc"
