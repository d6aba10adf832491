// Damaged data files: logbuch.csv and the small text files as binary garbage,
// with NUL bytes, as one 20 MB line, as invalid UTF-8 behind a UTF-8 mark, as
// UTF-16 with an odd number of bytes, with CR-only line ends and as 1 000 000
// empty lines. Reading must not crash, must give the lines there are, and must
// write nothing back; the first change writes the file with every line read
// kept. Fixtures are generated here (some are large).

#include "TLogbuch.h"
#include "TSchreibReste.h"
#include "TVorgabewerte.h"
#include "TextFile.h"
#include "ToStrings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray kRecord = "DL1ABC;24.12.2023;18:05;SSB;14,205;59;57;J\xFCrgen;K\xF6ln;JO30LW;G01;;DK9XY;JO31AB";

QByteArray garbage(qsizetype n, quint32 seed)
{
    QRandomGenerator rng(seed);
    QByteArray b(n, Qt::Uninitialized);
    for (char &c : b)
        c = char(rng.bounded(256));
    // No byte-order mark at the start: the file is plain bytes.
    if (b.startsWith("\xEF\xBB\xBF") || b.startsWith("\xFF\xFE") || b.startsWith("\xFE\xFF"))
        b[0] = 'x';
    return b;
}

QByteArray fixture(const QString &name)
{
    if (name == u"garbage")
        return garbage(256 * 1024, 7);
    if (name == u"nul bytes")
        return kRecord + "\r\n" + QByteArray(1000, '\0') + "\r\nDL2\0\0XY;\0;\r\n" + kRecord + "\r\n";
    if (name == u"20 MB line") {
        QByteArray b = kRecord;
        while (b.size() < 20 * 1024 * 1024)
            b += ";" + QByteArray(4093, 'A');
        return b;
    }
    if (name == u"invalid UTF-8 behind mark")
        return "\xEF\xBB\xBF" + kRecord
            + "\r\n\xC3\x28;\xFF\xFE;\xED\xA0\x80;\xF8\x88\x80\x80\x80;\xC0\xAF\r\nende\xE2\x82";
    if (name == u"odd-length UTF-16 LE") {
        const QString t = QString::fromLatin1(kRecord) + QStringLiteral("\r\nzweite Zeile");
        QByteArray b("\xFF\xFE");
        b.append(reinterpret_cast<const char *>(t.utf16()), t.size() * 2);
        return b + 'Z';
    }
    if (name == u"odd-length UTF-16 BE") {
        QByteArray b("\xFE\xFF");
        for (QChar c : QString::fromLatin1(kRecord)) {
            b.append(char(c.unicode() >> 8));
            b.append(char(c.unicode() & 0xFF));
        }
        return b + '\x00';
    }
    if (name == u"CR-only line ends")
        return kRecord + "\r" + kRecord + "\r\r" + kRecord + "\r";
    if (name == u"1 000 000 empty lines") {
        QByteArray b;
        b.reserve(2000000);
        for (int i = 0; i < 1000000; ++i)
            b += "\r\n";
        return b;
    }
    return {};
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

bool noCopies(const QString &dir)
{
    for (const QString &n : QDir(dir).entryList(QDir::Files | QDir::Hidden)) {
        if (TSchreibReste::IstRest(n))
            return false;
    }
    return true;
}

} // namespace

class tst_badfiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void logbook_data();
    void logbook();
    void smallFiles_data();
    void smallFiles();

private:
    ToStrings m_strings;
};

void tst_badfiles::initTestCase()
{
    m_strings.setLocale(QLocale(QLocale::German, QLocale::Germany));
}

static void fixtureRows()
{
    QTest::addColumn<QString>("name");
    for (const char *n : {"garbage", "nul bytes", "20 MB line", "invalid UTF-8 behind mark", "odd-length UTF-16 LE",
                          "odd-length UTF-16 BE", "CR-only line ends", "1 000 000 empty lines"})
        QTest::newRow(n) << QString::fromLatin1(n);
}

void tst_badfiles::logbook_data()
{
    fixtureRows();
}

void tst_badfiles::logbook()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TLogbuch logbuch(dir.path());
    const QByteArray original = fixture(name);
    put(logbuch.Pfad(), original);
    const QDateTime geaendert = QFileInfo(logbuch.Pfad()).lastModified();

    // Reading: the lines there are, each split into 14 fields.
    bool exists = false;
    const QStringList zeilen = logbuch.LadeLogbuchZeilen(exists);
    QVERIFY(exists);
    QVERIFY(!zeilen.isEmpty());
    bool gezaehlt = false;
    QCOMPARE(logbuch.ZaehleQSO(gezaehlt), zeilen.size());
    QVERIFY(gezaehlt);
    qsizetype zeichen = 0;
    for (const QString &z : zeilen) {
        const QStringList felder = TLogbuch::QSOFelder(z);
        QCOMPARE(felder.size(), qsizetype(TLogbuch::kFelder));
        for (const QString &f : felder)
            zeichen += f.size();
    }
    QVERIFY(zeichen <= original.size()); // never more text than bytes

    // Searching, changing and deleting a QSO that is not there writes nothing.
    QStringList fremd(TLogbuch::kFelder, QString());
    fremd[TLogbuch::kCall] = QStringLiteral("NICHT/DA");
    QCOMPARE(TLogbuch::FindeQSOZeile(zeilen, fremd), -1);
    QCOMPARE(logbuch.ErsetzeQSO(fremd, TLogbuch::QSOZeile(fremd)), TLogbuch::kNichtGefunden);
    QVERIFY(!logbuch.LoescheQSOZeile(fremd));
    QCOMPARE(bytesOf(logbuch.Pfad()), original);
    QCOMPARE(QFileInfo(logbuch.Pfad()).lastModified(), geaendert);
    QVERIFY(noCopies(dir.path()));

    // The first change writes the file; every line read before is kept.
    QStringList neu(TLogbuch::kFelder, QString());
    neu[TLogbuch::kCall] = QStringLiteral("DF0NEU");
    QCOMPARE(logbuch.HaengeQSOAn(TLogbuch::QSOZeile(neu)), zeilen.size() + 1);
    const QStringList danach = logbuch.LadeLogbuchZeilen(exists);
    QCOMPARE(danach.size(), zeilen.size() + 1);
    QVERIFY(danach.mid(0, zeilen.size()) == zeilen);
    QCOMPARE(TLogbuch::QSOFelder(danach.last()), neu);
    QVERIFY(noCopies(dir.path()));

    // Deleting it again gives the lines read at first.
    QVERIFY(logbuch.LoescheQSOZeile(neu));
    QVERIFY(logbuch.LadeLogbuchZeilen(exists) == zeilen);
}

void tst_badfiles::smallFiles_data()
{
    fixtureRows();
}

// "slast.txt", "eigdaten.txt", "exportdaten.txt" and a value history as the
// same damaged files.
void tst_badfiles::smallFiles()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray original = fixture(name);
    const QStringList dateien = {QStringLiteral("slast.txt"), QStringLiteral("eigdaten.txt"),
                                 QStringLiteral("exportdaten.txt"), QStringLiteral("QFreq.txt")};
    for (const QString &d : dateien)
        put(dir.filePath(d), original);

    TVorgabewerte werte(dir.path());
    werte.Lade();
    const TextFile::Content slast = TextFile::read(dir.filePath(QStringLiteral("slast.txt")));
    QVERIFY(slast.exists && slast.ok);
    QCOMPARE(werte.slastFreq, slast.lines.value(0));
    QCOMPARE(werte.slastMeinCall, slast.lines.value(0)); // eigdaten.txt line 1
    QCOMPARE(werte.slastexportemail, slast.lines.value(0));

    const TextFile::Content historie = TextFile::read(dir.filePath(QStringLiteral("QFreq.txt")));
    QVERIFY(historie.exists && historie.ok);
    QCOMPARE(historie.lines, slast.lines);
    for (const QString &d : dateien)
        QVERIFY2(bytesOf(dir.filePath(d)) == original, qPrintable(d));
    QVERIFY(noCopies(dir.path()));

    // A change writes a new file, which reads back as written.
    werte.slastFreq = QStringLiteral("14,205");
    QVERIFY(werte.SchreibeSlast());
    const TextFile::Content neu = TextFile::read(dir.filePath(QStringLiteral("slast.txt")));
    QCOMPARE(neu.lines.size(), 6);
    QCOMPARE(neu.lines.first(), QStringLiteral("14,205"));
    QVERIFY(noCopies(dir.path()));
}

QTEST_GUILESS_MAIN(tst_badfiles)
#include "tst_badfiles.moc"
