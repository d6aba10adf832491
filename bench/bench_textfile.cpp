// Reading and writing a logbook of 100 000 typical lines (about 10 MB).
#include "TextFile.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QStringList logbookLines(int count, bool withUmlauts)
{
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i) {
        lines << QStringLiteral("DL%1ABC;%2.03.2024;%3:%4;SSB;14,%5;59;57;%6;%7;JO31AB;G%8;"
                                "Kurzes QSO, gute Verbindung, Antenne Dipol 20 m ;DL1XYZ;JO30QX")
                     .arg(i % 10)
                     .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                     .arg(i % 24, 2, 10, QLatin1Char('0'))
                     .arg(i % 60, 2, 10, QLatin1Char('0'))
                     .arg(100 + i % 250)
                     .arg(withUmlauts ? QStringLiteral("Jörg Müller") : QStringLiteral("Joerg Mueller"))
                     .arg(withUmlauts ? QStringLiteral("Köln-Süd") : QStringLiteral("Koeln-Sued"))
                     .arg(i % 30, 2, 10, QLatin1Char('0'));
    }
    return lines;
}

void BM_Write(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("logbuch.csv");
    QStringList lines = logbookLines(100000, state.range(0) != 0);
    // One name Windows-1252 cannot hold, halfway: the whole file becomes UTF-8.
    if (state.range(0) == 2)
        lines[50000].replace(QStringLiteral("Jörg Müller"), QStringLiteral("Дмитрий"));
    for (auto _ : state) {
        if (!TextFile::write(path, lines))
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

void BM_Read(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("logbuch.csv");
    const auto encoding = static_cast<TextFile::Encoding>(state.range(1));
    if (!TextFile::write(path, logbookLines(100000, state.range(0) != 0), encoding))
        state.SkipWithError("write failed");
    for (auto _ : state) {
        const TextFile::Content c = TextFile::read(path);
        benchmark::DoNotOptimize(c.lines.size());
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

} // namespace

// Argument 0: 0 = ASCII only, 1 = with umlauts, 2 = umlauts and one line
// Windows-1252 cannot hold (written as UTF-8 with BOM).
BENCHMARK(BM_Write)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
// Arguments: umlauts, encoding (0 Windows-1252, 1 UTF-8 with BOM).
BENCHMARK(BM_Read)->Args({0, 0})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
