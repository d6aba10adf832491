// A full disk (RLIMIT_FSIZE) while the ADIF import appends to the logbook:
// the logbook keeps its old bytes, no temporary copy is left, a German
// error names the file, and the same import works once there is room.

#include "ErrorReport.h"
#include "FileSizeLimit.h"
#include "TADIFImport.h"
#include "TLogbuch.h"
#include "TSchreibReste.h"
#include "TestSupport.h"
#include "TextFile.h"
#include "ToStrings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The test seeds a 200-line logbook with TextFile::write and writes a 500-record ADIF file beside
// it. It then imports that file under a FileSizeLimit 10 bytes above the logbook's size, checks
// that nothing changed, and repeats the same import without the limit, expecting 700 lines.
// `reste` collects the names TSchreibReste::IstRest flags in the temporary folder, and errors are
// gathered through the ErrorReport handler.
QStringList reste(const QString &dir)
{
    QStringList r;
    for (const QString &n : QDir(dir).entryList(QDir::Files | QDir::Hidden)) {
        if (TSchreibReste::IstRest(n))
            r.append(n);
    }
    return r;
}

} // namespace

class tst_importvoll : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void volleFestplatte_data();
    void volleFestplatte();
};

void tst_importvoll::volleFestplatte_data()
{
    // In the second row the imported name is not ASCII, so the append must re-encode the logbook,
    // as the row's name says.
    QTest::addColumn<bool>("utf8");
    QTest::newRow("Windows-1252 logbook") << false;
    QTest::newRow("logbook that becomes UTF-8") << true;
}

void tst_importvoll::volleFestplatte()
{
    QFETCH(bool, utf8);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    ToStrings strings;
    QStringList gemeldet;
    ErrorReport::setHandler([&](const QString &t) { gemeldet.append(t); });

    TLogbuch logbuch(tmp.path());
    QStringList alt;
    for (int i = 0; i < 200; ++i)
        alt.append(TLogbuch::QSOZeile({QStringLiteral("DL%1ABC").arg(i), QStringLiteral("24.12.2023"),
                                       QStringLiteral("18:05"), QStringLiteral("SSB"), QStringLiteral("14,205")}));
    QVERIFY(TextFile::write(logbuch.Pfad(), alt));
    // The bytes are read back after writing, so the later comparison is against what is actually
    // on disk.
    const QByteArray altBytes = TestSupport::readBytes(logbuch.Pfad());

    QByteArray adif = "<EOH>\r\n";
    // The NAME tag's length comes from `name.size()`, which counts bytes: 6 for the two-byte
    // sequence plus "ukasz", and 3 for "Max".
    const QByteArray name = utf8 ? QByteArray("\xC5\x81ukasz") : QByteArray("Max");
    // Calls run from OK1000 to OK1499, each exactly 6 characters, matching the fixed <CALL:6> tag.
    for (int i = 0; i < 500; ++i)
        adif += "<CALL:6>OK" + QByteArray::number(1000 + i)
            + "<QSO_DATE:8>20240101<TIME_ON:4>1200<MODE:2>CW"
              "<FREQ:5>7.010<NAME:"
            + QByteArray::number(name.size()) + ">" + name + "<EOR>\r\n";
    const QString datei = tmp.filePath(QStringLiteral("neu.adi"));
    {
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(adif);
    }

    TADIFImport import(logbuch);
    TADIFImport::Ergebnis e;
    bool ok = true;
    {
        const FileSizeLimit voll(rlim_t(altBytes.size() + 10));
        ok = import.Importiere(datei, e);
    }
    QVERIFY(!ok);
    // `geschrieben` reports whether the logbook was written; after the failure it must stay false.
    QVERIFY(!e.geschrieben);
    QCOMPARE(TestSupport::readBytes(logbuch.Pfad()), altBytes);
    QVERIFY2(reste(tmp.path()).isEmpty(), qPrintable(reste(tmp.path()).join(u' ')));
    QVERIFY(!gemeldet.isEmpty());
    QVERIFY2(gemeldet.last().contains(QStringLiteral("logbuch.csv"))
                 && gemeldet.last().contains(QStringLiteral("konnte nicht")),
             qPrintable(gemeldet.last()));
    // Besides the global report, the result itself must tell the user that the logbook was not
    // changed.
    QVERIFY2(e.fehler.contains(QStringLiteral("nicht verändert")), qPrintable(e.fehler));

    // Room again: the same import works.
    gemeldet.clear();
    // The same result object is reused, so `geschrieben` must turn true on this call.
    QVERIFY(import.Importiere(datei, e));
    QVERIFY(e.geschrieben);
    bool exists = false;
    // 700 is the 200 old lines plus the 500 imported records.
    QCOMPARE(logbuch.LadeLogbuchZeilen(exists).size(), 700);
    QVERIFY(gemeldet.isEmpty());
    ErrorReport::setHandler({});
}

QTEST_GUILESS_MAIN(tst_importvoll)
#include "tst_importvoll.moc"
