// Store operations on a logbook of 100 000 QSOs. Every operation reads (and
// where it changes something writes) the whole file, as in the program.
#include "TLogbuch.h"
#include "TextFile.h"
#include "ToStrings.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kQSOs = 100000;

// utf8: a Cyrillic name in every sixth QSO, which makes the file UTF-8 with
// BOM; otherwise everything fits Windows-1252, the usual case.
QStringList qso(int k, QRandomGenerator &rng, bool utf8)
{
    static const char *const modi[] = {"SSB", "CW", "FT8", "FM", "RTTY"};
    const char *const namen[] = {"Jürgen", "Hans", utf8 ? "Дмитрий" : "Dmitri", "Ana", "Björn", ""};
    const int tag = 1 + k % 28;
    const int monat = 1 + (k / 28) % 12;
    return {QStringLiteral("DL%1%2").arg(k % 10).arg(QChar(u'A' + k % 26)) + QString::number(k, 36).toUpper(),
            QStringLiteral("%1.%2.2023").arg(tag, 2, 10, QLatin1Char('0')).arg(monat, 2, 10, QLatin1Char('0')),
            QStringLiteral("%1:%2").arg(k % 24, 2, 10, QLatin1Char('0')).arg(k % 60, 2, 10, QLatin1Char('0')),
            QString::fromLatin1(modi[k % 5]),
            QStringLiteral("14,%1").arg(rng.bounded(350)),
            QStringLiteral("59"),
            QStringLiteral("57"),
            QString::fromUtf8(namen[k % 6]),
            QStringLiteral("Köln"),
            QStringLiteral("JO30LW"),
            k % 3 ? QString() : QStringLiteral("G01"),
            k % 4 ? QString() : QStringLiteral("Gutes Signal, Dipol"),
            QStringLiteral("DK9XY"),
            QStringLiteral("JO31AB")};
}

struct Logbuch
{
    explicit Logbuch(bool utf8)
    {
        QRandomGenerator rng(1);
        for (int k = 0; k < kQSOs; ++k) {
            QStringList f = qso(k, rng, utf8);
            zeilen.append(TLogbuch::QSOZeile(f));
            werte.append(TLogbuch::QSOFelder(zeilen.last()));
        }
        schreibe();
    }
    // Windows-1252, or UTF-8 with BOM when a text does not fit.
    void schreibe() { (void)TextFile::write(lb.Pfad(), zeilen, TextFile::Encoding::Windows1252, nullptr); }

    ToStrings strings;
    QTemporaryDir dir;
    TLogbuch lb{dir.path()};
    QStringList zeilen;
    QList<QStringList> werte;
};

// state.range(0): 0 = Windows-1252 logbook, 1 = UTF-8 with BOM.
Logbuch &logbuch(const benchmark::State &state)
{
    if (state.range(0) == 0) {
        static Logbuch ansi(false);
        return ansi;
    }
    static Logbuch utf8(true);
    return utf8;
}

void BM_ZaehleQSO(benchmark::State &state)
{
    Logbuch &l = logbuch(state);
    for (auto _ : state) {
        bool exists = false;
        benchmark::DoNotOptimize(l.lb.ZaehleQSO(exists));
    }
}
BENCHMARK(BM_ZaehleQSO)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LadeLogbuchZeilen(benchmark::State &state)
{
    Logbuch &l = logbuch(state);
    for (auto _ : state) {
        bool exists = false;
        benchmark::DoNotOptimize(l.lb.LadeLogbuchZeilen(exists));
    }
}
BENCHMARK(BM_LadeLogbuchZeilen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FindeQSOZeile_ersteZeile(benchmark::State &state)
{
    Logbuch &l = logbuch(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(TLogbuch::FindeQSOZeile(l.zeilen, l.werte.first()));
}
BENCHMARK(BM_FindeQSOZeile_ersteZeile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_HaengeQSOAn(benchmark::State &state)
{
    Logbuch &l = logbuch(state);
    const QString neu = l.zeilen.at(5);
    for (auto _ : state)
        benchmark::DoNotOptimize(l.lb.HaengeQSOAn(neu));
    l.schreibe();
}
BENCHMARK(BM_HaengeQSOAn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Worst case: the QSO sits in the first line, the search starts at the last.
void BM_ErsetzeQSO_ersteZeile(benchmark::State &state)
{
    Logbuch &l = logbuch(state);
    QStringList a = l.werte.first();
    QStringList b = a;
    b[TLogbuch::kBemerkung] = QStringLiteral("geändert");
    const QString zeileA = TLogbuch::QSOZeile(a);
    const QString zeileB = TLogbuch::QSOZeile(b);
    bool umgekehrt = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(umgekehrt ? l.lb.ErsetzeQSO(b, zeileA) : l.lb.ErsetzeQSO(a, zeileB));
        umgekehrt = !umgekehrt;
    }
    l.schreibe();
}
BENCHMARK(BM_ErsetzeQSO_ersteZeile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoescheQSOZeile_ersteZeile(benchmark::State &state)
{
    Logbuch &l = logbuch(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(l.lb.LoescheQSOZeile(l.werte.first()));
        state.PauseTiming();
        l.schreibe();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoescheQSOZeile_ersteZeile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
