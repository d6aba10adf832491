// A full disk (simulated with RLIMIT_FSIZE) on the write paths of the core:
// the value files, a value history in each encoding, the ADIF export to the
// desktop and for the PC. Each failed write keeps the old file byte for byte,
// tells the user in German, leaves no temporary copy, and the same write works
// once there is room again. (The logbook's own case is in tst_TLogbuch.)

#include "ErrorReport.h"
#include "FileSizeLimit.h"
#include "RecordingExportLink.h"
#include "TExportADIF.h"
#include "TExportNotices.h"
#include "TFileBaseObj.h"
#include "TLogbuch.h"
#include "TSchreibReste.h"
#include "TVorgabewerte.h"
#include "TestDienste.h"
#include "TestSupport.h"
#include "TextFile.h"
#include "ToDates.h"
#include "ToSetups.h"
#include "ToStrings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The single data-driven test seeds the target file with two old lines, builds a 200-QSO logbook
// and 4000-character values, then runs one write lambda twice: first under a FileSizeLimit 10
// bytes above the old file's size, then with no limit. Failure texts come from three channels: the
// ErrorReport handler, the Notices subclass handed to the exporter, and the error string
// TextFile::write fills through `gemeldet.emplaceBack()`. The `copies` helper scans both the data
// and desktop folders for leftovers, and the recording export link shows whether anything reached
// the PC.
class Notices : public TExportNotices
{
public:
    void Hinweis(const QString &, const QString &hinweis) override { texte.append(hinweis); }
    QStringList texte;
};

// A name counts as a copy if TSchreibReste::IstRest says so, or if it contains ".ADI.", so a file
// named after an ADIF export with a suffix appended is caught as well.
QStringList copies(const QString &dir)
{
    QStringList r;
    for (const QString &n : QDir(dir).entryList(QDir::Files | QDir::Hidden)) {
        if (TSchreibReste::IstRest(n) || n.contains(QLatin1String(".ADI.")))
            r.append(n);
    }
    return r;
}

// Each row stores one of these as an int, and the lambda casts it back to choose the write path.
enum Pfad { Slast, Eigdaten, HistorieAnsi, HistorieUtf8, HistorieUtf16, ExportDesktop, ExportPC };

} // namespace

class tst_fulldisk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Test mode points QStandardPaths at test locations, so nothing the exporter resolves can land
    // in the user's real folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void writeFails_data();
    void writeFails();
};

void tst_fulldisk::writeFails_data()
{
    // `datei` is relative to the temporary root, so desktop rows land in the folder given to
    // setDesktopOrdner.
    QTest::addColumn<int>("pfad");
    QTest::addColumn<QString>("datei");
    QTest::newRow("slast.txt") << int(Slast) << "daten/slast.txt";
    QTest::newRow("eigdaten.txt") << int(Eigdaten) << "daten/eigdaten.txt";
    QTest::newRow("history Windows-1252") << int(HistorieAnsi) << "daten/QFreq.txt";
    QTest::newRow("history UTF-8") << int(HistorieUtf8) << "daten/QMode.txt";
    QTest::newRow("history UTF-16") << int(HistorieUtf16) << "daten/Qloc.txt";
    QTest::newRow("ADIF export on the desktop") << int(ExportDesktop) << "desktop/BRISKO_EXPORT.ADI";
    QTest::newRow("ADIF file for the PC") << int(ExportPC) << "daten/applogbuch.adi";
}

void tst_fulldisk::writeFails()
{
    QFETCH(int, pfad);
    QFETCH(QString, datei);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QDir root(tmp.path());
    QVERIFY(root.mkpath(QStringLiteral("daten")) && root.mkpath(QStringLiteral("desktop")));
    // The trailing slash matters because the logbook path below is built by plain concatenation.
    const QString daten = root.filePath(QStringLiteral("daten")) + u'/';
    const QString ziel = root.filePath(datei);

    TestDienste<ToStrings, ToDates, TFileBaseObj, ToSetups> dienste{daten};
    QStringList gemeldet;
    // The handler captures `gemeldet` by reference, which is why it is cleared at the end, before
    // the list goes out of scope.
    ErrorReport::setHandler([&](const QString &t) { gemeldet.append(t); });
    Notices notices;
    RecordingExportLink link;
    TLogbuch store;
    TExportADIF exporter(store, notices, link);
    exporter.setDesktopOrdner(root.filePath(QStringLiteral("desktop")));
    TExportAuswahl alle;
    alle.alle = true;

    // Old files, and enough new content that the write cannot fit.
    const QByteArray alt = "alter Inhalt\r\nzweite Zeile\r\n";
    {
        // The old content is written with QFile rather than TextFile, so the file holds exactly
        // these 28 bytes and the size limit below comes to 38 bytes.
        QFile f(ziel);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(alt);
    }
    QStringList logbuch;
    // The exporters read these 200 QSOs, which makes every export far larger than the 38 bytes
    // allowed.
    for (int i = 0; i < 200; ++i)
        logbuch.append(TLogbuch::QSOZeile({QStringLiteral("DL%1ABC").arg(i), QStringLiteral("24.12.2023"),
                                           QStringLiteral("18:05"), QStringLiteral("SSB"), QStringLiteral("14,205")}));
    QVERIFY(TextFile::write(daten + QStringLiteral("logbuch.csv"), logbuch));
    TVorgabewerte werte(daten);
    // 4000 characters per value guarantees that slast.txt and eigdaten.txt exceed the limit.
    werte.slastFreq = QString(4000, u'7');
    werte.slastMeinCall = QString(4000, u'K');
    const QStringList historie(100, QStringLiteral("Köln ✓ 14,205"));

    auto schreibe = [&]() -> bool {
        switch (Pfad(pfad)) {
        case Slast:
            return werte.SchreibeSlast();
        case Eigdaten:
            return werte.SchreibeEigdaten();
        case HistorieAnsi:
            // This row writes its own list because the shared history contains a check mark, which
            // has no Windows-1252 code.
            return TextFile::write(ziel, QStringList(100, QStringLiteral("14,205 Köln")),
                                   TextFile::Encoding::Windows1252, &gemeldet.emplaceBack());
        case HistorieUtf8:
            return TextFile::write(ziel, historie, TextFile::Encoding::Utf8Bom, &gemeldet.emplaceBack());
        case HistorieUtf16:
            return TextFile::write(ziel, historie, TextFile::Encoding::Utf16LeBom, &gemeldet.emplaceBack());
        case ExportDesktop:
            return exporter.ExportADIF(false, alle);
        case ExportPC:
            return exporter.ExportADIF(true, alle);
        }
        return false;
    };

    bool ok = true;
    {
        // The block confines the limit to this one call, so the checks and the second write run
        // without it.
        const FileSizeLimit voll(rlim_t(alt.size() + 10));
        ok = schreibe();
    }
    QVERIFY(!ok);
    QCOMPARE(TestSupport::readBytes(ziel), alt);
    QVERIFY2(copies(daten).isEmpty() && copies(root.filePath(QStringLiteral("desktop"))).isEmpty(),
             qPrintable(copies(daten).join(u' ')));
    // A message may arrive through either channel; the newest one must name the file and say it
    // could not be written.
    const QStringList texte = gemeldet + notices.texte;
    QVERIFY(!texte.isEmpty());
    const QString fileName = QFileInfo(ziel).fileName();
    QVERIFY2(texte.last().contains(fileName) && texte.last().contains(QStringLiteral("konnte nicht")),
             qPrintable(texte.last()));
    QVERIFY(!link.aufrufe.contains(QStringLiteral("SendeAppLogbuch"))); // nothing half-written is sent to the PC

    // Room again: the same write works.
    gemeldet.clear();
    notices.texte.clear();
    // Same lambda, same arguments: only the removed limit differs from the failing call.
    QVERIFY(schreibe());
    QVERIFY(TestSupport::readBytes(ziel) != alt);
    QVERIFY(copies(daten).isEmpty());
    // This drops the handler so later tests do not append to a destroyed list.
    ErrorReport::setHandler({});
}

QTEST_GUILESS_MAIN(tst_fulldisk)
#include "tst_fulldisk.moc"
