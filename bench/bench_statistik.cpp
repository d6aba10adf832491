// The statistics: the whole figures from the logbook file (reading its
// bytes, the table of QSOs with one entity look-up per distinct call, and
// the counting) against the floor of reading the bytes; and counting again
// for a new choice of period and own call.
#include "BenchLogbuch.h"

#include "TLaenderDatei.h"
#include "TLogbuch.h"
#include "TStationsDaten.h"
#include "TStatistik.h"
#include "TStatistikCtrl.h"
#include "TextFile.h"
#include "ToBaender.h"
#include "ToStrings.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

using namespace BenchLogbuch;

// A stand-in for the country look-up at the cost of a small hash look-up.
TStatistik::Land land(const QString &call)
{
    static const QHash<QString, TStatistik::Land> tabelle = [] {
        QHash<QString, TStatistik::Land> t;
        int n = 1;
        for (const char *p : {"DL", "DK", "DJ", "DO", "OE", "HB", "PA", "ON", "F5", "F6", "G4", "G3", "M0", "EA",
                              "I2", "SP", "OK", "OM", "HA", "YO", "LZ", "UA", "JA", "W1", "K2", "VE", "VK", "ZL"})
            t.insert(QString::fromLatin1(p), {n++, QString::fromLatin1(p)});
        return t;
    }();
    return tabelle.value(call.left(2));
}

const QByteArray &vorlage(int anzahl, bool utf8)
{
    static std::map<std::pair<int, bool>, QByteArray> cache;
    QByteArray &b = cache[{anzahl, utf8}];
    if (b.isEmpty())
        b = erzeuge(anzahl, utf8).bytes;
    return b;
}

struct Umgebung
{
    ToStrings strings;
    ToBaender baender;
    QTemporaryDir dir{ordnerVorlage()};
    TLogbuch lb{dir.path()};
    const QByteArray &bytes;

    explicit Umgebung(const benchmark::State &state)
        : bytes(vorlage(int(state.range(0)), state.range(1) != 0))
    {
        QFile f(lb.Pfad());
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(bytes);
    }
};

// What the worker thread does after a write: read the file, build the
// table, count for the period "alle".
void BM_StatistikGanz(benchmark::State &state)
{
    Umgebung u(state);
    const QDate heute(2026, 12, 13);
    int qsos = 0;
    laufe(
        state, int(state.range(0)),
        [&] {
            const TextFile::Bytes b = TextFile::readBytes(u.lb.Pfad());
            const auto daten = TStatistik::Lies(b.bytes, land);
            qsos = TStatistik::Zaehle(*daten, {}, heute).qsos;
            benchmark::DoNotOptimize(qsos);
        },
        [&] { liesDatei(u.lb.Pfad()); });
    state.counters["qsos"] = qsos;
}
BENCHMARK(BM_StatistikGanz)->Apply(proAnzahl);

// The same with the program's own look-up in the country file of the
// hamradio-files package (every call of the generated logbook is new, so
// this is the worst case of one look-up per QSO).
void BM_StatistikGanzMitLand(benchmark::State &state)
{
    static const auto laender = [] {
        auto d = std::make_shared<TLaenderDatei>();
        d->LeseDatei(QDir(TStationsDaten::PaketOrdner()).filePath(QStringLiteral("cty.csv")));
        return std::shared_ptr<const TLaenderDatei>(d);
    }();
    if (laender->Laender().empty()) {
        state.SkipWithError("hamradio-files is not installed");
        return;
    }
    const TStatistik::Nachschlagen nachschlagen = TStatistikCtrl::Nachschlagen(laender);
    Umgebung u(state);
    const QDate heute(2026, 12, 13);
    int laenderZahl = 0;
    laufe(
        state, int(state.range(0)),
        [&] {
            const TextFile::Bytes b = TextFile::readBytes(u.lb.Pfad());
            const auto daten = TStatistik::Lies(b.bytes, nachschlagen);
            laenderZahl = int(TStatistik::Zaehle(*daten, {}, heute).laender.size());
            benchmark::DoNotOptimize(laenderZahl);
        },
        [&] { liesDatei(u.lb.Pfad()); });
    state.counters["laender"] = laenderZahl;
}
BENCHMARK(BM_StatistikGanzMitLand)->Apply(proAnzahl);

// A new choice (the last 12 months of one own call) counts the table again.
void BM_StatistikNeueAuswahl(benchmark::State &state)
{
    Umgebung u(state);
    const auto daten = TStatistik::Lies(u.bytes, land);
    const QDate heute(2026, 12, 13);
    TStatistik::Auswahl a;
    a.zeitraum = TStatistik::Letzte12Monate;
    for (auto _ : state) {
        const TStatistik::Ergebnis e = TStatistik::Zaehle(*daten, a, heute);
        benchmark::DoNotOptimize(e.qsos);
    }
}
BENCHMARK(BM_StatistikNeueAuswahl)->Apply([](benchmark::internal::Benchmark *b) {
    b->ArgNames({"qsos", "utf8"});
    for (const int n : anzahlen())
        b->Args({n, 0});
    b->Unit(benchmark::kMillisecond);
});

} // namespace

BENCHMARK_MAIN();
