// The call index behind the worked-before hint: building it from the whole
// logbook (against the floor of reading the file's bytes, and against the
// program's own reading of all lines), its memory next to the file's size,
// and one look-up as made for each typed character (file check plus the
// answer for a call, band and mode).
#include "BenchLogbuch.h"

#include "TLogbuch.h"
#include "TRufIndex.h"
#include "ToBaender.h"
#include "ToStrings.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

using namespace BenchLogbuch;

struct Vorlage
{
    QByteArray bytes;
    QStringList calls; // every 97th call of the logbook, half with a typo
};

const Vorlage &vorlage(int anzahl, bool utf8)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<Vorlage>> cache;
    auto &v = cache[{anzahl, utf8}];
    if (!v) {
        Logbuch l = erzeuge(anzahl, utf8);
        v = std::make_unique<Vorlage>();
        v->bytes = std::move(l.bytes);
        for (qsizetype i = 0; i < l.zeilen.size(); i += 97) {
            QString c = TLogbuch::QSOFelder(l.zeilen.at(i)).at(TLogbuch::kCall);
            if (v->calls.size() % 2)
                c += u'Q'; // a call that is not in the logbook
            v->calls.append(c);
        }
    }
    return *v;
}

struct Umgebung
{
    ToStrings strings;
    ToBaender baender;
    QTemporaryDir dir{ordnerVorlage()};
    TLogbuch lb{dir.path()};
    const Vorlage &v;

    explicit Umgebung(const benchmark::State &state)
        : v(vorlage(int(state.range(0)), state.range(1) != 0))
    {
        QFile f(lb.Pfad());
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(v.bytes);
    }
};

void BM_RufIndexAufbau(benchmark::State &state)
{
    Umgebung u(state);
    auto index = std::make_unique<TRufIndex>(u.lb);
    laufe(
        state, int(state.range(0)), [&] { index->BaueJetzt(); }, [&] { liesDatei(u.lb.Pfad()); });
    const double dateiMB = double(u.v.bytes.size()) / (1024.0 * 1024.0);
    const double indexMB = double(index->Speicher()) / (1024.0 * 1024.0);
    state.counters["file_mb"] = dateiMB;
    state.counters["index_mb"] = indexMB;
    state.counters["index_per_file"] = dateiMB > 0 ? indexMB / dateiMB : 0;
}
BENCHMARK(BM_RufIndexAufbau)->Apply(proAnzahl);

// The same build against reading the file the way the program reads the
// logbook for its list (all lines decoded).
void BM_RufIndexAufbau_gegenLadeLogbuchZeilen(benchmark::State &state)
{
    Umgebung u(state);
    TRufIndex index(u.lb);
    laufe(
        state, int(state.range(0)), [&] { index.BaueJetzt(); },
        [&] {
            bool exists = false;
            benchmark::DoNotOptimize(u.lb.LadeLogbuchZeilen(exists));
        });
}
BENCHMARK(BM_RufIndexAufbau_gegenLadeLogbuchZeilen)->Apply(proAnzahl);

void BM_RufIndexFrage(benchmark::State &state)
{
    Umgebung u(state);
    TRufIndex index(u.lb);
    index.BaueJetzt();
    const int band20 = TRufIndex::BandAusFrequenz(u"14,205");
    const QString ssb = QStringLiteral("SSB");
    qsizetype i = 0;
    for (auto _ : state) {
        const QString &call = u.v.calls.at(i++ % u.v.calls.size());
        benchmark::DoNotOptimize(index.Pruefe());
        benchmark::DoNotOptimize(index.Frage(call, band20, ssb).anzahl);
    }
}
BENCHMARK(BM_RufIndexFrage)->Apply([](benchmark::internal::Benchmark *b) {
    b->ArgNames({"qsos", "utf8"});
    for (const int n : anzahlen())
        b->Args({n, 0});
    b->Unit(benchmark::kMicrosecond);
});

} // namespace

BENCHMARK_MAIN();
