#include "ZipArchiv.h"

#include "FileSizeLimit.h"
#include "TestSupport.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>


namespace {

// Raw DEFLATE data from zlib's framing: 4 bytes length, 2 bytes header, data,
// 4 bytes Adler-32.
QByteArray rawDeflate(const QByteArray &data, int level)
{
    if (data.isEmpty()) // qCompress writes no stream for no data: one empty final block
        return QByteArray("\x03\x00", 2);
    const QByteArray z = qCompress(data, level);
    return z.mid(6, z.size() - 10);
}

QByteArray tabellenText()
{
    QByteArray s;
    for (int i = 0; i < 300; ++i)
        s += QByteArray::number(i) + ";160m;1810;2000;CW;SSB\r\n";
    return s;
}


} // namespace

class tst_ZipArchiv : public QObject
{
    Q_OBJECT
private slots:
    void crc32();
    void inflate_data();
    void inflate();
    void inflateRejectsDamagedOrOversizedData();
    void extractsArchive();
    void refusesEntriesOutsideTarget();
    void failedWriteKeepsOlderFile();
    void refusesDamagedArchives_data();
    void refusesDamagedArchives();
};

void tst_ZipArchiv::crc32()
{
    QCOMPARE(ZipArchiv::Crc32(QByteArray("123456789")), 0xCBF43926u);
    QCOMPARE(ZipArchiv::Crc32(QByteArray()), 0u);
}

void tst_ZipArchiv::inflate_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<int>("level");

    QByteArray random(50000, Qt::Uninitialized);
    QRandomGenerator gen(4711);
    for (char &c : random)
        c = char(gen.bounded(256));
    QByteArray repetitive;
    for (int i = 0; i < 5000; ++i)
        repetitive += "CQ CQ DE DL0ABC " + QByteArray::number(i % 37) + "\n";

    QTest::newRow("empty") << QByteArray() << 6;
    QTest::newRow("short text (fixed codes)") << QByteArray("DL0ABC") << 6;
    QTest::newRow("table (dynamic codes)") << tabellenText() << 9;
    QTest::newRow("long repeats") << repetitive << 6;
    QTest::newRow("incompressible (stored blocks)") << random << 6;
    QTest::newRow("level 0 (stored only)") << repetitive << 0;
}

void tst_ZipArchiv::inflate()
{
    QFETCH(QByteArray, plain);
    QFETCH(int, level);
    QByteArray out;
    QVERIFY(ZipArchiv::Inflate(rawDeflate(plain, level), plain.size(), out));
    QCOMPARE(out, plain);
}

void tst_ZipArchiv::inflateRejectsDamagedOrOversizedData()
{
    const QByteArray plain = tabellenText();
    const QByteArray packed = rawDeflate(plain, 9);
    QByteArray out;

    // More output than announced is refused, not grown without bound.
    QVERIFY(!ZipArchiv::Inflate(packed, plain.size() - 1, out));
    QVERIFY(out.isEmpty());
    // Cut off in the middle.
    QVERIFY(!ZipArchiv::Inflate(packed.left(packed.size() / 2), plain.size(), out));
    // Block type 3 does not exist.
    QVERIFY(!ZipArchiv::Inflate(QByteArray(1, char(0x07)), 100, out));
    // A stored block whose length check fails.
    QVERIFY(!ZipArchiv::Inflate(QByteArray("\x01\x05\x00\x00\x00", 5), 100, out));
}

void tst_ZipArchiv::extractsArchive()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ziel = dir.filePath(QStringLiteral("ziel"));
    QDir().mkpath(ziel);
    // An older file of the same name is replaced.
    QVERIFY(TestSupport::writeBytes(ziel + QStringLiteral("/baender.txt"), "alt"));

    QString fehler;
    QVERIFY2(ZipArchiv::Entpacken(QStringLiteral(BRISKO_TEST_DATA "/web_tabellen.zip"), ziel, fehler),
             qPrintable(fehler));
    QVERIFY(fehler.isEmpty());
    QCOMPARE(TestSupport::readBytes(ziel + QStringLiteral("/baender.txt")), tabellenText());
    QCOMPARE(TestSupport::readBytes(ziel + QStringLiteral("/sub/kurz.txt")), QByteArray("DL0ABC\r\n"));
    QCOMPARE(TestSupport::readBytes(ziel + QStringLiteral("/Übersicht.txt")),
             QStringLiteral("Bänder und Modi\r\n").toUtf8());
    QVERIFY(QFileInfo(ziel + QStringLiteral("/leer")).isDir());
}

void tst_ZipArchiv::refusesEntriesOutsideTarget()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ziel = dir.filePath(QStringLiteral("ziel"));
    QString fehler;
    QVERIFY(!ZipArchiv::Entpacken(QStringLiteral(BRISKO_TEST_DATA "/web_ausbruch.zip"), ziel, fehler));
    QVERIFY(fehler.contains(QStringLiteral("../boese.txt")));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("boese.txt"))));
}

void tst_ZipArchiv::failedWriteKeepsOlderFile()
{
    // baender.txt is some 7 KiB, less than a write buffer: the short write
    // shows only when the buffer is flushed before the file is replaced.
    QVERIFY(tabellenText().size() > 4096);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ziel = dir.filePath(QStringLiteral("ziel"));
    QVERIFY(QDir().mkpath(ziel));
    QVERIFY(TestSupport::writeBytes(ziel + QStringLiteral("/baender.txt"), "alt"));
    QString fehler;
    bool ok = true;
    {
        FileSizeLimit limit(4096);
        ok = ZipArchiv::Entpacken(QStringLiteral(BRISKO_TEST_DATA "/web_tabellen.zip"), ziel, fehler);
    }
    QVERIFY(!ok);
    QVERIFY2(fehler.contains(QStringLiteral("baender.txt")), qPrintable(fehler));
    QCOMPARE(TestSupport::readBytes(ziel + QStringLiteral("/baender.txt")), QByteArray("alt"));
}

void tst_ZipArchiv::refusesDamagedArchives_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = TestSupport::readBytes(QStringLiteral(BRISKO_TEST_DATA "/web_tabellen.zip"));
    QVERIFY(!good.isEmpty());

    QByteArray flipped = good;
    // Inside the packed data of the first file entry (after its local header).
    const qsizetype data = good.indexOf("baender.txt") + 11 + 20;
    flipped[data] = char(flipped.at(data) ^ 0x55);

    QTest::newRow("not a zip") << QByteArray("<html>404</html>");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("truncated") << good.left(good.size() / 2);
    QTest::newRow("damaged data") << flipped;
}

void tst_ZipArchiv::refusesDamagedArchives()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString zip = dir.filePath(QStringLiteral("x.zip"));
    QVERIFY(TestSupport::writeBytes(zip, bytes));
    QString fehler;
    QVERIFY(!ZipArchiv::Entpacken(zip, dir.filePath(QStringLiteral("ziel")), fehler));
    QVERIFY(!fehler.isEmpty());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("ziel/baender.txt"))));
}

QTEST_APPLESS_MAIN(tst_ZipArchiv)
#include "tst_ziparchiv.moc"
