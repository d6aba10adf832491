/*
 * Tests ZipArchiv::Entpacken against a fixture archive and against archives assembled byte by byte
 * in memory. In those, each entry's sizes, CRC, names, flags, method and extra field can be
 * overridden. Eintrag describes one entry, and Archiv::bauen lays out the local headers, the
 * central directory and the end record, with rawDeflate and crcOf supplying packed data and
 * checksums. The rows check correct extraction, whole-archive refusal with nothing written,
 * per-entry damage that keeps an older file, a failed write, and the background variant that
 * reports back on the calling thread.
 */
#include "ZipArchiv.h"

#include "FileSizeLimit.h"
#include "TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <zlib.h>

#include <optional>

namespace {

// Raw DEFLATE data (no zlib framing), streamed so that big inputs of one
// repeated byte need no big buffer.
QByteArray rawDeflateNeu(const QByteArray &data, int level, qint64 wiederholungen)
{
    // Value-initialised, so zalloc, zfree and opaque are null and zlib uses its own allocator.
    z_stream zs{};
    // Negative window bits give raw deflate with no zlib header or trailer, which is the form a
    // ZIP entry holds; 9 is the memory level.
    if (deflateInit2(&zs, level, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray out;
    // One 64 KiB output buffer is reused for every deflate call; each filled part is appended to
    // out.
    QByteArray puffer(1 << 16, Qt::Uninitialized);
    // The same input is fed wiederholungen times into one stream, so 30 repeats of 1 MiB pack like
    // 30 MiB without ever holding 30 MiB.
    for (qint64 i = 0; i < wiederholungen; ++i) {
        // Only the last repetition finishes the stream; the earlier ones use Z_NO_FLUSH, so the
        // compressor keeps its history across repetitions.
        const bool letzter = i + 1 == wiederholungen;
        // zlib's next_in is not const; deflate only reads through it.
        zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
        zs.avail_in = uInt(data.size());
        do {
            zs.next_out = reinterpret_cast<Bytef *>(puffer.data());
            zs.avail_out = uInt(puffer.size());
            deflate(&zs, letzter ? Z_FINISH : Z_NO_FLUSH);
            out.append(puffer.constData(), puffer.size() - zs.avail_out);
        } while (zs.avail_out == 0 || (letzter && zs.avail_in > 0));
    }
    deflateEnd(&zs);
    return out;
}

// The bombs repeat the same big input: it is packed once.
QByteArray rawDeflate(const QByteArray &data, int level, qint64 wiederholungen = 1)
{
    // Static, so the cache lasts across all test functions and data rows. The key combines the
    // SHA-1 of the input with level and repetitions, so the same data at another level is packed
    // separately.
    static QHash<QByteArray, QByteArray> schonGepackt;
    const QByteArray schluessel = QCryptographicHash::hash(data, QCryptographicHash::Sha1) + QByteArray::number(level)
        + '/' + QByteArray::number(wiederholungen);
    auto it = schonGepackt.constFind(schluessel);
    if (it == schonGepackt.constEnd())
        it = schonGepackt.insert(schluessel, rawDeflateNeu(data, level, wiederholungen));
    return *it;
}

quint32 crcOf(const QByteArray &data, qint64 wiederholungen = 1)
{
    // crc32 with a null buffer returns the start value.
    uLong crc = crc32(0L, Z_NULL, 0);
    // Feeding the same bytes repeatedly gives the CRC of their concatenation, matching what
    // rawDeflate packs.
    for (qint64 i = 0; i < wiederholungen; ++i)
        crc = crc32(crc, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()));
    return quint32(crc);
}

void put16(QByteArray &b, quint16 v)
{
    // ZIP fields are little-endian: low byte first.
    b.append(char(v & 0xFF)).append(char(v >> 8));
}
void put32(QByteArray &b, quint32 v)
{
    // Low half first, so 0x04034b50 is written as 50 4b 03 04.
    put16(b, quint16(v & 0xFFFF));
    put16(b, quint16(v >> 16));
}

// One entry of a generated archive; the optional fields override what an
// honest writer would put there.
struct Eintrag
{
    Eintrag(const QByteArray &n, const QByteArray &d)
        : name(n)
        , daten(d)
    { }
    QByteArray name;
    QByteArray daten; // uncompressed content (repeated `wiederholungen` times)
    // Multiplies daten both in the packed data and in the computed uncompressed size.
    qint64 wiederholungen = 1;
    // 8 is deflate and 0 is stored; any other method is written as stored bytes.
    quint16 methode = 8;
    int level = 9;
    quint16 flags = 0;
    // When left unset, bauen uses the values computed from the real data.
    std::optional<quint32> crc, gepackt, entpackt;
    // Replaces the name in the local header only; the central directory always uses name.
    std::optional<QByteArray> lokalName;
    QByteArray extra;
    // Must index an entry earlier in eintraege, because bauen reads its offset from the offsets
    // built so far.
    int teiltDatenMit = -1; // central entry pointing at an earlier entry's local header
};

struct Archiv
{
    QList<Eintrag> eintraege;
    // When set, a ZIP64 end-of-central-directory locator is written just before the end record.
    bool zip64Locator = false;

    QByteArray bauen() const
    {
        QByteArray datei, zentral;
        QList<quint32> offsets;
        for (const Eintrag &e : eintraege) {
            // Any method other than 8, including 12 and 99, gets its bytes stored as they are.
            const QByteArray gepacktDaten =
                e.methode == 8 ? rawDeflate(e.daten, e.level, e.wiederholungen) : e.daten.repeated(e.wiederholungen);
            const quint32 crc = e.crc.value_or(crcOf(e.daten, e.wiederholungen));
            const quint32 csize = e.gepackt.value_or(quint32(gepacktDaten.size()));
            const quint32 usize = e.entpackt.value_or(quint32(e.daten.size() * e.wiederholungen));
            // The local header starts at the current end of the file data.
            quint32 offset = quint32(datei.size());
            // A sharing entry writes no local header and no data; its central entry reuses the
            // earlier offset, so several central entries point at the same bytes.
            if (e.teiltDatenMit >= 0) {
                offset = offsets.at(e.teiltDatenMit);
            } else {
                const QByteArray lname = e.lokalName.value_or(e.name);
                // ZIP local file header signature, followed by version needed, flags, method,
                // time/date, CRC, sizes and name/extra lengths.
                put32(datei, 0x04034b50);
                put16(datei, 20);
                put16(datei, e.flags);
                put16(datei, e.methode);
                put32(datei, 0); // time, date
                put32(datei, crc);
                put32(datei, csize);
                put32(datei, usize);
                put16(datei, quint16(lname.size()));
                put16(datei, quint16(e.extra.size()));
                // Name, extra field and packed data follow the fixed header directly.
                datei += lname + e.extra + gepacktDaten;
            }
            offsets << offset;
            // ZIP central directory header signature; "version made by" and "version needed" are
            // both 20.
            put32(zentral, 0x02014b50);
            put16(zentral, 20);
            put16(zentral, 20);
            put16(zentral, e.flags);
            put16(zentral, e.methode);
            put32(zentral, 0);
            put32(zentral, crc);
            put32(zentral, csize);
            put32(zentral, usize);
            // The central name length comes from name, so with lokalName set the two headers
            // disagree.
            put16(zentral, quint16(e.name.size()));
            put16(zentral, quint16(e.extra.size()));
            put16(zentral, 0); // comment
            put16(zentral, 0); // disk
            put16(zentral, 0); // internal attributes
            put32(zentral, 0); // external attributes
            // Points back at the local header written (or shared) for this entry.
            put32(zentral, offset);
            zentral += e.name + e.extra;
        }
        // The central directory starts right after the last local entry; the end record stores
        // this offset.
        const quint32 cdOffset = quint32(datei.size());
        datei += zentral;
        if (zip64Locator) {
            // ZIP64 locator signature, followed by zeroed disk and offset fields and a disk count
            // of 1.
            put32(datei, 0x07064b50);
            put32(datei, 0);
            put32(datei, 0);
            put32(datei, 0);
            put32(datei, 1);
        }
        // End-of-central-directory record: disk numbers 0, the entry count twice, the directory
        // size and offset, and a comment length of 0.
        put32(datei, 0x06054b50);
        put16(datei, 0);
        put16(datei, 0);
        put16(datei, quint16(eintraege.size()));
        put16(datei, quint16(eintraege.size()));
        put32(datei, quint32(zentral.size()));
        put32(datei, cdOffset);
        put16(datei, 0);
        return datei;
    }
};

Eintrag gut(const QByteArray &name = "gut.txt")
{
    return Eintrag{name, "73 de DL0ABC\r\n"};
}

QByteArray tabellenText()
{
    QByteArray s;
    // 300 lines of about 24 bytes, some 7 KiB; the fixture's baender.txt holds the same text.
    for (int i = 0; i < 300; ++i)
        s += QByteArray::number(i) + ";160m;1810;2000;CW;SSB\r\n";
    return s;
}

// Regular files below dir (links not counted), relative, sorted.
QStringList dateienUnter(const QString &dir)
{
    QStringList r;
    // NoSymLinks leaves links out of the listing; Hidden and System make sure dot files and
    // special files still count.
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext())
        r << QDir(dir).relativeFilePath(it.next());
    // Sorted, so comparisons do not depend on the order in which the directory is iterated.
    r.sort();
    return r;
}

} // namespace

class tst_ZipArchiv : public QObject
{
    Q_OBJECT
private slots:
    void extractsArchive();
    void extractsGeneratedEntries_data();
    void extractsGeneratedEntries();
    void refusesWholeArchive_data();
    void refusesWholeArchive();
    void entryGrowingBeyondItsSizeStopsEarly();
    void damagedDataInAnEntry_data();
    void damagedDataInAnEntry();
    void failedWriteKeepsOlderFile();
    void extractsOffTheCallingThread();
};

void tst_ZipArchiv::extractsArchive()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ziel = dir.filePath(QStringLiteral("ziel"));
    // The target exists beforehand, so the older file can be placed in it.
    QDir().mkpath(ziel);
    // An older file of the same name is replaced.
    QVERIFY(TestSupport::writeBytes(ziel + QStringLiteral("/baender.txt"), "alt"));

    QString fehler;
    QVERIFY2(ZipArchiv::Entpacken(QStringLiteral(BRISKO_TEST_DATA "/web_tabellen.zip"), ziel, fehler),
             qPrintable(fehler));
    // A successful run leaves the error text empty.
    QVERIFY(fehler.isEmpty());
    QCOMPARE(TestSupport::readBytes(ziel + QStringLiteral("/baender.txt")), tabellenText());
    QCOMPARE(TestSupport::readBytes(ziel + QStringLiteral("/sub/kurz.txt")), QByteArray("DL0ABC\r\n"));
    // The non-ASCII name must come out as this exact name, with the UTF-8 content.
    QCOMPARE(TestSupport::readBytes(ziel + QStringLiteral("/Übersicht.txt")),
             QStringLiteral("Bänder und Modi\r\n").toUtf8());
    // A directory entry becomes an empty directory.
    QVERIFY(QFileInfo(ziel + QStringLiteral("/leer")).isDir());
}

void tst_ZipArchiv::extractsGeneratedEntries_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<int>("methode");
    QTest::addColumn<int>("level");

    QByteArray random(50000, Qt::Uninitialized);
    // A fixed seed makes the "random" bytes the same on every run.
    QRandomGenerator gen(4711);
    for (char &c : random)
        c = char(gen.bounded(256));
    QByteArray repetitive;
    // 5000 lines cycling through 37 numbers give many long back-references.
    for (int i = 0; i < 5000; ++i)
        repetitive += "CQ CQ DE DL0ABC " + QByteArray::number(i % 37) + "\n";

    // Each row gives the content, the method (8 deflate, 0 stored) and the deflate level; the
    // level is unused for stored rows.
    QTest::newRow("empty, deflated") << QByteArray() << 8 << 6;
    QTest::newRow("empty, stored") << QByteArray() << 0 << 0;
    QTest::newRow("short text (fixed codes)") << QByteArray("DL0ABC") << 8 << 6;
    QTest::newRow("table (dynamic codes)") << tabellenText() << 8 << 9;
    QTest::newRow("long repeats") << repetitive << 8 << 6;
    QTest::newRow("incompressible (stored blocks)") << random << 8 << 6;
    // Deflate at level 0 produces only stored blocks inside the deflate stream.
    QTest::newRow("level 0 (stored blocks only)") << repetitive << 8 << 0;
    QTest::newRow("stored entry") << random << 0 << 0;
    // Bigger than the read and write pieces, so the pieces meet.
    QTest::newRow("several pieces") << random.repeated(6) << 8 << 1;
}

void tst_ZipArchiv::extractsGeneratedEntries()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(int, methode);
    QFETCH(int, level);
    // The entry sits in a subfolder, so extraction has to create "sub" itself.
    Eintrag e{"sub/daten.bin", inhalt};
    e.methode = quint16(methode);
    e.level = level;
    const QByteArray bytes = Archiv{{e}}.bauen();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString zip = dir.filePath(QStringLiteral("x.zip"));
    QVERIFY(TestSupport::writeBytes(zip, bytes));
    QString fehler;
    QVERIFY2(ZipArchiv::Entpacken(zip, dir.filePath(QStringLiteral("ziel")), fehler), qPrintable(fehler));
    QCOMPARE(TestSupport::readBytes(dir.filePath(QStringLiteral("ziel/sub/daten.bin"))), inhalt);
}

// Every row is refused before anything is written: a good entry in front of
// the bad one stays unwritten too, and nothing appears outside the target.
void tst_ZipArchiv::refusesWholeArchive_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fehlerTeil");
    QTest::addColumn<QString>("link"); // a symbolic link in the target before: "name=>outside name"
    QTest::addColumn<int>("maxEintraege");

    // maxEintraege defaults to 10000, well above every row except the one that lowers it.
    const auto zeile = [](const char *name, const Archiv &a, const QString &fehlerTeil, const QString &link = QString(),
                          int maxEintraege = 10000) {
        QTest::newRow(name) << a.bauen() << fehlerTeil << link << maxEintraege;
    };
    const auto mitName = [&](const char *zeilenName, const QByteArray &name) {
        // Every bad name is preceded by a good entry, and the expected fragment is the same for
        // all of them.
        zeile(zeilenName, Archiv{{gut(), Eintrag{name, "boese"}}}, QStringLiteral("Unzulässiger Name"));
    };

    // Names that would leave the target folder, in their various spellings.
    QTest::newRow("fixture: ../ after a good entry")
        << TestSupport::readBytes(QStringLiteral(BRISKO_TEST_DATA "/web_ausbruch.zip"))
        << QStringLiteral("../boese.txt") << QString() << 10000;
    mitName("parent", "../boese.txt");
    mitName("parent deeper", "sub/../../boese.txt");
    mitName("parent with backslashes", "..\\boese.txt");
    mitName("parent mixed separators", "sub\\..\\../boese.txt");
    mitName("absolute", "/tmp/boese.txt");
    mitName("absolute with backslash", "\\tmp\\boese.txt");
    mitName("drive letter", "C:boese.txt");
    mitName("drive letter with backslash", "C:\\boese.txt");
    // The explicit length keeps the bytes after the NUL; a plain C string would end at it.
    mitName("NUL in the name", QByteArray("gut.txt\0../boese", 16));
    mitName("empty name", "");
    mitName("only separators", "//");
    mitName("only a dot", "./");

    // Existing links inside the target lead outside.
    zeile("through a linked folder", Archiv{{gut(), Eintrag{"link/boese.txt", "boese"}}},
          QStringLiteral("symbolische Verknüpfung"), QStringLiteral("link=>"));
    // "name=>target" creates a file target in draussen and a link name in the target folder
    // pointing at it. Writing through the link would overwrite the outside file.
    zeile("onto a linked file", Archiv{{gut(), Eintrag{"datei.txt", "boese"}}},
          QStringLiteral("symbolische Verknüpfung"), QStringLiteral("datei.txt=>ziel.txt"));

    // Unsupported kinds of entry.
    Eintrag verschluesselt{"geheim.txt", "xyz"};
    // Bit 0 of the general-purpose flags marks an encrypted entry in the ZIP format.
    verschluesselt.flags = 0x0001;
    zeile("encrypted", Archiv{{gut(), verschluesselt}}, QStringLiteral("Verschlüsselte"));
    Eintrag aes{"aes.txt", "xyz"};
    aes.methode = 99;
    // Method 99 is expected to be refused with the same message as encryption.
    zeile("AES (method 99)", Archiv{{gut(), aes}}, QStringLiteral("Verschlüsselte"));
    Eintrag bzip2{"b.txt", "xyz"};
    bzip2.methode = 12;
    zeile("bzip2 (method 12)", Archiv{{gut(), bzip2}}, QStringLiteral("Packverfahren 12"));
    Eintrag zip64Extra{"z.txt", "xyz"};
    // This extra field is copied into both the local and the central header.
    zip64Extra.extra = QByteArray("\x01\x00\x08\x00\x03\x00\x00\x00\x00\x00\x00\x00", 12);
    zeile("ZIP64 extra field", Archiv{{gut(), zip64Extra}}, QStringLiteral("ZIP64"));
    Eintrag zip64Groesse{"z.txt", "xyz"};
    // An all-ones 32-bit size field is expected to be refused like a ZIP64 entry.
    zip64Groesse.entpackt = 0xFFFFFFFFu;
    zeile("ZIP64 size marker", Archiv{{gut(), zip64Groesse}}, QStringLiteral("ZIP64"));
    Archiv locator{{gut()}};
    locator.zip64Locator = true;
    // The archive itself is fine apart from the locator record in front of the end record.
    zeile("ZIP64 locator", locator, QStringLiteral("ZIP64"));

    // Bombs. 30 MB of zeros pack into some 30 KB.
    const QByteArray mib(1 << 20, '\0');
    Eintrag ehrlich{"nullen.bin", mib};
    ehrlich.wiederholungen = 30;
    // Thirty repetitions of 1 MiB of zeros give 30 MiB from about 30 KB of deflate data. The sizes
    // are honest, so only the packing ratio trips the check.
    zeile("bomb: honest sizes, ratio 1000:1", Archiv{{gut(), ehrlich}}, QStringLiteral("ZIP-Bombe"));
    // About 300 KB that declare 30 GiB: ten entries of 3 GiB each.
    Archiv gigabytes{{gut()}};
    // Each entry packs 30 MiB of zeros into about 30 KB but declares 0xC0000000, so ten of them
    // declare 30 GiB in all.
    for (int i = 0; i < 10; ++i) {
        Eintrag e{"teil" + QByteArray::number(i) + ".bin", mib};
        e.wiederholungen = 30;
        e.entpackt = 0xC0000000u; // 3 GiB
        gigabytes.eintraege << e;
    }
    zeile("bomb: 300 KB declaring gigabytes", gigabytes, QStringLiteral("zu groß"));
    // Many entries sharing one piece of packed data (stored, so no ratio).
    QByteArray zufall(1 << 16, Qt::Uninitialized);
    QRandomGenerator zufallsGen(73);
    for (char &c : zufall)
        c = char(zufallsGen.bounded(256));
    Eintrag geteilteDaten{"a.bin", zufall};
    geteilteDaten.methode = 0;
    Archiv geteilt{{gut(), geteilteDaten}};
    for (int i = 0; i < 3; ++i) {
        Eintrag e = geteilteDaten;
        // Index 1 is geteilteDaten itself, behind gut at 0, so four central entries, all named
        // "a.bin", point at one local header.
        e.teiltDatenMit = 1;
        geteilt.eintraege << e;
    }
    zeile("bomb: entries sharing their data", geteilt, QStringLiteral("überlappende"));
    Archiv viele{{gut("1.txt"), gut("2.txt"), gut("3.txt"), gut("4.txt")}};
    // Four entries against a limit of 3.
    zeile("more entries than allowed", viele, QStringLiteral("zu viele Einträge"), QString(), 3);

    // Local and central names that disagree.
    Eintrag zweiNamen{"harmlos.txt", "boese"};
    // The central name is harmless, but the local header says "../boese.txt".
    zweiNamen.lokalName = QByteArray("../boese.txt");
    zeile("local name differs", Archiv{{gut(), zweiNamen}}, QStringLiteral("Namen passen nicht"));

    // Damaged structure.
    const QByteArray good = TestSupport::readBytes(QStringLiteral(BRISKO_TEST_DATA "/web_tabellen.zip"));
    QTest::newRow("not a zip") << QByteArray("<html>404</html>") << QStringLiteral("kein ZIP") << QString() << 10000;
    QTest::newRow("empty") << QByteArray() << QStringLiteral("kein ZIP") << QString() << 10000;
    // Half of the fixture loses its central directory and end record; the row only expects "ZIP"
    // in the message.
    QTest::newRow("truncated") << good.left(good.size() / 2) << QStringLiteral("ZIP") << QString() << 10000;
    Eintrag gespeichertFalsch{"s.txt", "abc"};
    gespeichertFalsch.methode = 0;
    // A stored entry packs 3 bytes but declares 1000 unpacked; stored data must have equal sizes.
    gespeichertFalsch.entpackt = 1000;
    zeile("stored entry with two sizes", Archiv{{gut(), gespeichertFalsch}}, QStringLiteral("beschädigt"));
    Eintrag zuLang{"l.txt", "abc"};
    // The declared packed size of 100000 bytes runs past the end of the file.
    zuLang.gepackt = 100000;
    zeile("packed data beyond the file", Archiv{{gut(), zuLang}}, QStringLiteral("beschädigt"));
}

void tst_ZipArchiv::refusesWholeArchive()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fehlerTeil);
    QFETCH(QString, link);
    QFETCH(int, maxEintraege);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString zip = dir.filePath(QStringLiteral("x.zip"));
    QVERIFY(TestSupport::writeBytes(zip, bytes));
    const QString ziel = dir.filePath(QStringLiteral("a/ziel"));
    const QString draussen = dir.filePath(QStringLiteral("draussen"));
    QVERIFY(QDir().mkpath(ziel));
    QVERIFY(QDir().mkpath(draussen));
    // An empty part after "=>" links the name to the draussen folder itself, and no outside file
    // is created.
    if (!link.isEmpty()) {
        const QString name = link.section(QStringLiteral("=>"), 0, 0);
        const QString wohin = link.section(QStringLiteral("=>"), 1);
        if (!wohin.isEmpty())
            QVERIFY(TestSupport::writeBytes(draussen + QLatin1Char('/') + wohin, "draussen"));
        // Creates a symbolic link inside the target, before extraction starts.
        QVERIFY(QFile::link(draussen + QLatin1Char('/') + wohin, ziel + QLatin1Char('/') + name));
    }

    // Default limits apart from the entry count the row sets.
    ZipArchiv::Grenzen grenzen;
    grenzen.maxEintraege = maxEintraege;
    QString fehler;
    // Every row must fail, and its error must contain the row's fragment.
    QVERIFY(!ZipArchiv::Entpacken(zip, ziel, fehler, grenzen));
    QVERIFY2(fehler.contains(fehlerTeil), qPrintable(fehler));
    QCOMPARE(dateienUnter(ziel), QStringList());
    // Also checks the parent "a": "../boese.txt" extracted into a/ziel would land in a/boese.txt.
    QCOMPARE(dateienUnter(dir.filePath(QStringLiteral("a"))), QStringList());
    // draussen may hold only the file the test itself put there, unchanged in name.
    if (link.section(QStringLiteral("=>"), 1).isEmpty())
        QCOMPARE(dateienUnter(draussen), QStringList());
    else
        QCOMPARE(dateienUnter(draussen), QStringList{link.section(QStringLiteral("=>"), 1)});
}

// An entry that claims to be small but inflates to 30 MB stops right after
// its declared size: the file is not written and not much was produced.
void tst_ZipArchiv::entryGrowingBeyondItsSizeStopsEarly()
{
    Eintrag luege{"klein.txt", QByteArray(1 << 20, '\0')};
    luege.wiederholungen = 30;
    // 30 MiB of zeros behind a declared unpacked size of 1000 bytes.
    luege.entpackt = 1000;
    ZipArchiv::Grenzen grenzen;
    grenzen.verhaeltnisAb = qint64(1) << 30; // only the size check applies here
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString zip = dir.filePath(QStringLiteral("x.zip"));
    QVERIFY(TestSupport::writeBytes(zip, Archiv{{luege}}.bauen()));
    QString fehler;
    bool ok = true;
    {
        // A written megabyte would fail: the stop comes long before.
        FileSizeLimit limit(1 << 20);
        ok = ZipArchiv::Entpacken(zip, dir.filePath(QStringLiteral("ziel")), fehler, grenzen);
    }
    QVERIFY(!ok);
    QVERIFY2(fehler.contains(QStringLiteral("größer als angegeben")), qPrintable(fehler));
    // Not even a partial file of the lying entry remains.
    QCOMPARE(dateienUnter(dir.filePath(QStringLiteral("ziel"))), QStringList());
}

void tst_ZipArchiv::damagedDataInAnEntry_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = TestSupport::readBytes(QStringLiteral(BRISKO_TEST_DATA "/web_tabellen.zip"));
    QVERIFY(!good.isEmpty());
    QByteArray flipped = good;
    // Inside the packed data of the first file entry (after its local header).
    const qsizetype data = good.indexOf("baender.txt") + 11 + 20;
    // XOR with 0x55 changes several bits of that one byte.
    flipped[data] = char(flipped.at(data) ^ 0x55);
    QTest::newRow("damaged deflate data") << flipped;

    Eintrag falscheCrc{"c.txt", tabellenText()};
    // Packed data and sizes are correct; only the stored CRC does not match.
    falscheCrc.crc = 0x12345678u;
    QTest::newRow("wrong CRC") << Archiv{{falscheCrc}}.bauen();
    Eintrag zuKurz{"k.txt", tabellenText()};
    // Declares one byte more than the data inflates to.
    zuKurz.entpackt = quint32(tabellenText().size() + 1);
    QTest::newRow("shorter than declared") << Archiv{{zuKurz}}.bauen();
}

void tst_ZipArchiv::damagedDataInAnEntry()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString zip = dir.filePath(QStringLiteral("x.zip"));
    QVERIFY(TestSupport::writeBytes(zip, bytes));
    const QString ziel = dir.filePath(QStringLiteral("ziel"));
    QVERIFY(QDir().mkpath(ziel));
    // An older file with the fixture entry's name, to show it survives.
    QVERIFY(TestSupport::writeBytes(ziel + QStringLiteral("/baender.txt"), "alt"));
    QString fehler;
    QVERIFY(!ZipArchiv::Entpacken(zip, ziel, fehler));
    QVERIFY2(fehler.contains(QStringLiteral("beschädigt")), qPrintable(fehler));
    // The damaged entry is not written; an older file of its name stays.
    QCOMPARE(dateienUnter(ziel), QStringList{QStringLiteral("baender.txt")});
    QCOMPARE(TestSupport::readBytes(ziel + QStringLiteral("/baender.txt")), QByteArray("alt"));
}

void tst_ZipArchiv::failedWriteKeepsOlderFile()
{
    // baender.txt is some 7 KiB, more than the file-size limit below.
    QVERIFY(tabellenText().size() > 4096);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ziel = dir.filePath(QStringLiteral("ziel"));
    QVERIFY(QDir().mkpath(ziel));
    QVERIFY(TestSupport::writeBytes(ziel + QStringLiteral("/baender.txt"), "alt"));
    QString fehler;
    bool ok = true;
    {
        // The limit of 4096 bytes lies below the roughly 7 KiB that baender.txt needs, so writing
        // it fails.
        FileSizeLimit limit(4096);
        ok = ZipArchiv::Entpacken(QStringLiteral(BRISKO_TEST_DATA "/web_tabellen.zip"), ziel, fehler);
    }
    QVERIFY(!ok);
    // The error names the entry whose write failed.
    QVERIFY2(fehler.contains(QStringLiteral("baender.txt")), qPrintable(fehler));
    QCOMPARE(TestSupport::readBytes(ziel + QStringLiteral("/baender.txt")), QByteArray("alt"));
}

void tst_ZipArchiv::extractsOffTheCallingThread()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ziel = dir.filePath(QStringLiteral("ziel"));
    int aufrufe = 0;
    bool ergebnis = false;
    QThread *thread = nullptr;
    QObject kontext;
    // Empty braces pass default limits; kontext decides whether the callback may still be called.
    ZipArchiv::EntpackenImHintergrund(QStringLiteral(BRISKO_TEST_DATA "/web_tabellen.zip"), ziel, {}, &kontext,
                                      [&](bool ok, const QString &) {
                                          ++aufrufe;
                                          ergebnis = ok;
                                          thread = QThread::currentThread();
                                      });
    // The call returns at once; the result only arrives through the event loop.
    QCOMPARE(aufrufe, 0); // returns before the work is done
    // QTRY_COMPARE runs the event loop until the callback has run or the wait times out.
    QTRY_COMPARE(aufrufe, 1);
    QVERIFY(ergebnis);
    // The result is delivered on the thread that called, not on the worker.
    QCOMPARE(thread, QThread::currentThread());
    QCOMPARE(TestSupport::readBytes(ziel + QStringLiteral("/sub/kurz.txt")), QByteArray("DL0ABC\r\n"));

    // A context gone in the meantime: nobody is called.
    auto *weg = new QObject;
    ZipArchiv::EntpackenImHintergrund(QStringLiteral(BRISKO_TEST_DATA "/web_tabellen.zip"),
                                      dir.filePath(QStringLiteral("ziel2")), {}, weg,
                                      [&](bool, const QString &) { ++aufrufe; });
    // The context is deleted right after the start.
    delete weg;
    // Waits for the pool's tasks, then processes queued events, so a late callback would already
    // have raised the count.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(aufrufe, 1);
}

// Runs the tests under a QCoreApplication, without any GUI.
QTEST_GUILESS_MAIN(tst_ZipArchiv)
#include "tst_ziparchiv.moc"
