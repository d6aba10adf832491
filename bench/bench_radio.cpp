/*
 * Times four radio look-ups, each over a fixed set of 10 000 inputs: the band name of a frequency
 * text, the frequency limits of a number, the mode code of a mode text, and the mode of a
 * frequency text. Every benchmark takes its object from one shared Radio, runs over the whole
 * input set in each iteration, and sums part of each result so no call is dropped.
 */
#include "TLogeingamFkt.h"
#include "ToBaender.h"
#include "ToModi.h"
#include "ToStrings.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <memory>

namespace {

// The radio objects in start order, made once for all benchmarks.
struct Radio
{
    ToStrings strings;
    ToBaender baender;
    ToModi modi;
    TLogeingamFkt fkt;
};

Radio &radio()
{
    // Built on the first call, which each benchmark makes before its timed loop, so construction
    // is never timed.
    static Radio r;
    return r;
}

// 10 000 frequency texts as typed in the log: HF and VHF, some outside all bands.
const QStringList &frequenzen()
{
    static const QStringList f = [] {
        QStringList out;
        const char *const basis[] = {"1.84", "3.573",  "3,7",  "7.074", "7,1",  "10.136", "14.074", "14,2", "18.1",
                                     "21.3", "24.915", "28.5", "29.6",  "50.1", "144.3",  "432.2",  "100",  "abc"};
        for (int i = 0; i < 10000; ++i)
            out << QString::fromLatin1(basis[i % std::size(basis)]) + QString::number(i % 10);
        return out;
    }();
    return f;
}

const QStringList &modi()
{
    static const QStringList m = [] {
        QStringList out;
        const char *const basis[] = {"CW",     "SSB", " USB ", "FT8",  "2xSSB", "PSK31", "THROB",
                                     "PACKET", "usb", "AMTOR", "SSTV", "RTTY",  "",      "OLIVIA"};
        // The inputs include padded, lower-case and empty mode texts.
        for (int i = 0; i < 10000; ++i)
            out << QString::fromLatin1(basis[i % std::size(basis)]);
        return out;
    }();
    return m;
}

void BM_Freq2BandName(benchmark::State &state)
{
    ToBaender &b = radio().baender;
    const QStringList &f = frequenzen();
    for (auto _ : state) {
        qsizetype n = 0;
        for (const QString &s : f)
            n += b.Freq2BandName(s, eBandName4Zeichen).size();
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * f.size());
}
BENCHMARK(BM_Freq2BandName)->Unit(benchmark::kMicrosecond);

void BM_FreqGrenzen(benchmark::State &state)
{
    ToBaender &b = radio().baender;
    std::vector<double> werte;
    for (int i = 0; i < 10000; ++i)
        werte.push_back(i % 3 == 0 ? 14074.0 + i : (i % 3 == 1 ? 20.0 : 7.074));
    for (auto _ : state) {
        double sum = 0;
        for (double w : werte)
            sum += b.FreqGrenzen(w, true, 0);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * qint64(werte.size()));
}
BENCHMARK(BM_FreqGrenzen)->Unit(benchmark::kMicrosecond);

void BM_GetModeCode(benchmark::State &state)
{
    ToModi &m = radio().modi;
    const QStringList &t = modi();
    for (auto _ : state) {
        int n = 0;
        for (const QString &s : t)
            n += m.GetModeCode(s).unicode();
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * t.size());
}
BENCHMARK(BM_GetModeCode)->Unit(benchmark::kMicrosecond);

void BM_ModeAusFreq(benchmark::State &state)
{
    TLogeingamFkt &fkt = radio().fkt;
    const QStringList &f = frequenzen();
    for (auto _ : state) {
        qsizetype n = 0;
        for (const QString &s : f)
            n += fkt.ModeAusFreq(s).size();
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * f.size());
}
BENCHMARK(BM_ModeAusFreq)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
