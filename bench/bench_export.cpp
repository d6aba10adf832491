// Export of large logbooks: all QSOs of "logbuch.csv" to "BRISKO_EXPORT.ADI",
// the whole path from reading to the atomic write.

#include "BenchLogbuch.h"
#include "TExportADIF.h"
#include "TExportLink.h"
#include "TExportNotices.h"

#include "ShellOpener.h"
#include "TFileBaseObj.h"
#include "TLogbuch.h"
#include "TWebObj.h"
#include "ToDates.h"
#include "ToSetups.h"
#include "ToStrings.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <map>
#include <memory>

namespace {

// Measures exporting a whole generated logbook to an ADIF file through TExportADIF, and the cost
// of converting one record. Umgebung builds a temporary root with a data and a desktop folder,
// plus the string, date, file, web and setup objects that exist while the export runs. The three
// silent classes answer notices, shell opening and the link without showing or sending anything.
// BM_ExportAlle writes the logbook, exports once to learn the output bytes, then lets laufe time
// each export against reading the logbook plus writing that many bytes atomically.
class StilleNotices : public TExportNotices
{
public:
    // Keeps only the latest notice, so a failed first export can name it as the skip reason.
    void Hinweis(const QString &, const QString &hinweis) override { letzte = hinweis; }
    QString letzte;
};

class StillerShell : public ShellOpener
{
public:
    bool open(const QString &) override { return true; }
};

class StillerLink : public TExportLink
{
public:
    void InitTetheringManager(const QString &) override { }
    void InitTetheringProfile(const QString &) override { }
    void SendeAppLogbuch() override { }
};

struct Umgebung
{
    QTemporaryDir tmp;
    QString daten;
    QString desktop;
    std::unique_ptr<ToStrings> strings;
    std::unique_ptr<ToDates> dates;
    StillerShell shell;
    // Members are built in declaration order, so shell already exists when its address goes to the
    // scope, which lives as long as the Umgebung.
    ShellOpener::Scope shellScope{&shell};
    std::unique_ptr<TFileBaseObj> fileBase;
    std::unique_ptr<TWebObj> web;
    std::unique_ptr<ToSetups> setups;

    Umgebung()
        : tmp(BenchLogbuch::ordnerVorlage())
    {
        QDir root(tmp.path());
        root.mkpath(QStringLiteral("daten"));
        root.mkpath(QStringLiteral("desktop"));
        daten = root.filePath(QStringLiteral("daten"));
        desktop = root.filePath(QStringLiteral("desktop"));
        strings = std::make_unique<ToStrings>();
        dates = std::make_unique<ToDates>();
        fileBase = std::make_unique<TFileBaseObj>();
        web = std::make_unique<TWebObj>();
        // The setup object gets the data folder, the same folder in which the benchmark writes
        // logbook.csv.
        setups = std::make_unique<ToSetups>(daten);
    }
};

// All QSOs of a realistic logbook to "BRISKO_EXPORT.ADI"; the floor is
// reading the logbook's bytes and writing bytes of the export's size
// atomically. Arguments: QSOs, and 1 for a UTF-8 logbook.
void BM_ExportAlle(benchmark::State &state)
{
    Umgebung u;
    const int anzahl = int(state.range(0));
    const QString logbuchPfad = u.daten + QStringLiteral("/logbuch.csv");
    {
        QFile f(logbuchPfad);
        // generated once per size for all repetitions
        static std::map<std::pair<int, bool>, QByteArray> logbuecher;
        QByteArray &bytes = logbuecher[{anzahl, state.range(1) != 0}];
        if (bytes.isEmpty())
            bytes = BenchLogbuch::erzeuge(anzahl, state.range(1) != 0).bytes;
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) < 0) {
            state.SkipWithError("logbook not written");
            return;
        }
    }

    StilleNotices notices;
    StillerLink link;
    TLogbuch logbuch;
    TExportADIF exporter(logbuch, notices, link);
    exporter.setDesktopOrdner(u.desktop);
    TExportAuswahl alle;
    alle.alle = true;
    // This untimed first export proves the path works and leaves the file whose bytes size the
    // floor.
    if (!exporter.ExportADIF(false, alle)) {
        state.SkipWithError(notices.letzte.toLocal8Bit().constData());
        return;
    }
    QByteArray ausgabe;
    {
        QFile f(exporter.letzteExportDatei());
        if (f.open(QIODevice::ReadOnly))
            ausgabe = f.readAll();
    }
    // The floor writes to its own name on the desktop, so it never touches the export's file.
    const QString bodenPfad = u.desktop + QStringLiteral("/boden.adi");
    BenchLogbuch::laufe(
        state, anzahl, [&] { exporter.ExportADIF(false, alle); },
        [&] {
            BenchLogbuch::liesDatei(logbuchPfad);
            BenchLogbuch::schreibeDatei(bodenPfad, ausgabe);
        });
    // In MiB: an output of 1 048 576 bytes gives 1.0.
    state.counters["out_mb"] = double(ausgabe.size()) / (1024 * 1024);
}
BENCHMARK(BM_ExportAlle)->Apply([](benchmark::internal::Benchmark *b) {
    BenchLogbuch::proAnzahl(b);
    // The UTF-8 logbook at the largest size as well: its records take another path.
    for (const int n : BenchLogbuch::anzahlen()) {
        // The row is added only when 1 000 000 is among the counts; with BRISKO_BENCH_QSOS=10000
        // no extra row runs.
        if (n == 1000000)
            b->Args({n, 1});
    }
});

void BM_ADIFZeile(benchmark::State &state)
{
    Umgebung u;
    const QString zeile = QStringLiteral("DL1ABC;05.03.2021;07:09;SSB;14,074;59;57;Jürgen;München;JN58TD;C12;"
                                         "Grüße an alle;DK9XYZ;JO31AB");
    for (auto _ : state)
        benchmark::DoNotOptimize(TExportADIF::ADIFZeile(TLogbuch::QSOFelder(zeile)));
    // One record per iteration, so the reported rate is records per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ADIFZeile);

} // namespace

int main(int argc, char **argv)
{
    // The application object exists for the whole run, before any benchmark creates its Qt
    // objects.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
