#include "BenchLogbuch.h"
#include "TDOKVerlauf.h"
#include "TLaenderDatei.h"
#include "TLogbuch.h"
#include "TRufIndex.h"
#include "TRufVorschlaege.h"
#include "TStationsDaten.h"
#include "ToBaender.h"
#include "ToStrings.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// The station data of the hamradio-files package: loading, one country
// look-up, call suggestions. Plain Google Benchmark times (wall and CPU).

namespace {

QString paket(const char *name)
{
    return QDir(TStationsDaten::PaketOrdner()).filePath(QString::fromLatin1(name));
}

const TLaenderDatei &laender()
{
    static const TLaenderDatei d = [] {
        TLaenderDatei x;
        x.LeseDatei(paket("cty.csv"));
        return x;
    }();
    return d;
}

const TRufVorschlaege &scp()
{
    static const TRufVorschlaege s = [] {
        TRufVorschlaege x;
        x.LeseDatei(paket("MASTER.SCP"));
        return x;
    }();
    return s;
}

// Calls as they are typed: plain, portable, with a foreign prefix, exact
// calls, call areas, WAE entities, maritime mobile, unknown.
const QStringList &rufe()
{
    static const QStringList r{
        "DL1ABC",    "JA1ABC", "W1ABC/6",  "EA8/DL1ABC", "KH6/K1ABC",   "DL1ABC/P", "IT9ABC",
        "3D2AG/P",   "VE3ABC", "RA0ABC",   "G4ABC",      "PA/DL1ABC/P", "OH2ABC",   "N2NL/MM",
        "DL1ABC/MM", "VK9XY",  "UA9ABC",   "LU1ABC",     "ZS6ABC",      "QQ1ABC",   "W1AW/KG4",
        "SP9ABC",    "OK1ABC", "F/DL1ABC", "GM3ABC",     "4U1VIC",      "K2ABC",    "ON4ABC",
    };
    return r;
}

// The distinct calls of a log of some thousand QSOs.
const QStringList &logRufe()
{
    static const QStringList r = [] {
        QStringList out;
        const char *const pre[] = {"DL", "DK", "DJ", "OE", "HB9", "PA", "ON", "G",
                                   "F",  "EA", "I",  "SP", "OK",  "K",  "W"};
        for (int i = 0; i < 3000; ++i)
            out << QString::fromLatin1(pre[i % std::size(pre)]) + QString::number(i % 10) + QChar(u'A' + (i * 7) % 26)
                    + QChar(u'A' + (i * 13) % 26) + QChar(u'A' + (i / 26) % 26);
        return out;
    }();
    return r;
}

void BM_LadeLaenderUndSCP(benchmark::State &state)
{
    for (auto _ : state) {
        TLaenderDatei d;
        TRufVorschlaege s;
        benchmark::DoNotOptimize(d.LeseDatei(paket("cty.csv")));
        benchmark::DoNotOptimize(s.LeseDatei(paket("MASTER.SCP")));
    }
}
BENCHMARK(BM_LadeLaenderUndSCP)->Unit(benchmark::kMillisecond);

// What the background loader does at start: version lines, cty.csv,
// MASTER.SCP and the DOK list.
void BM_LadeAlles(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(TStationsDaten::Lade(QString(), TStationsDaten::PaketOrdner()));
}
BENCHMARK(BM_LadeAlles)->Unit(benchmark::kMillisecond);

void BM_LadeCtyDat(benchmark::State &state)
{
    for (auto _ : state) {
        TLaenderDatei d;
        benchmark::DoNotOptimize(d.LeseDatei(paket("cty.dat")));
    }
}
BENCHMARK(BM_LadeCtyDat)->Unit(benchmark::kMillisecond);

// One look-up; the calls take turns.
void BM_Suche(benchmark::State &state)
{
    const TLaenderDatei &d = laender();
    const QStringList &r = rufe();
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(d.Suche(r[i]));
        i = (i + 1) % r.size();
    }
}
BENCHMARK(BM_Suche)->Unit(benchmark::kMicrosecond);

// Suggestions for a three-character text with 3 000 calls of the log.
void BM_Vorschlaege(benchmark::State &state)
{
    const TRufVorschlaege &s = scp();
    const QStringList &log = logRufe();
    const QStringList texte{"ABC", "1AB", "DL1", "K1Z", "QQX", "/P"};
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.Vorschlaege(texte[i], log));
        i = (i + 1) % texte.size();
    }
}
BENCHMARK(BM_Vorschlaege)->Unit(benchmark::kMicrosecond);

// What a typed text costs with the log behind it: the matching calls of the
// call index of a generated logbook, then the suggestions.
void BM_VorschlaegeMitLogbuch(benchmark::State &state)
{
    ToStrings strings;
    ToBaender baender;
    QTemporaryDir dir(BenchLogbuch::ordnerVorlage());
    TLogbuch lb(dir.path());
    {
        QFile f(lb.Pfad());
        if (!f.open(QIODevice::WriteOnly) || f.write(BenchLogbuch::erzeuge(int(state.range(0))).bytes) < 0) {
            state.SkipWithError("cannot write the logbook");
            return;
        }
    }
    TRufIndex index(lb);
    index.BaueJetzt();
    const TRufVorschlaege &s = scp();
    const QStringList texte{"ABC", "1AB", "DL1", "K1Z", "QQX", "/P"};
    qsizetype i = 0;
    for (auto _ : state) {
        const QString &t = texte[i];
        benchmark::DoNotOptimize(s.Vorschlaege(t, index.RufeMitTeil(t, TRufVorschlaege::kHoechstens)));
        i = (i + 1) % texte.size();
    }
}
BENCHMARK(BM_VorschlaegeMitLogbuch)->Arg(100000)->ArgName("qsos")->Unit(benchmark::kMicrosecond);

void BM_DOK(benchmark::State &state)
{
    static const TDOKVerlauf d = [] {
        TDOKVerlauf x;
        x.LeseDatei(paket("WAG_call_history.txt"));
        return x;
    }();
    const QStringList r{"DA0T", "DA0T/P", "DL1ABC", "DL9ZZZ"};
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(d.DOK(r[i]));
        i = (i + 1) % r.size();
    }
}
BENCHMARK(BM_DOK)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
