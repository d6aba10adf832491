/*
 * Benchmarks ToStrings on logbook-shaped input: FindeWertCSV over semicolon-separated lines, both
 * plain and with every field quoted, plus single calls of Str2Double, Str and StrADIF. The 100 000
 * sample lines are built once and reused by later calls. Each timed loop sums result sizes or
 * values and passes the total to DoNotOptimize so the work is not dropped.
 */
#include "ToStrings.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

// 100 000 logbook lines shaped like the program writes them.
QStringList typicalLog()
{
    // The lambda runs only on the first call; later calls return the same list.
    static const QStringList lines = [] {
        QStringList out;
        out.reserve(100000);
        for (int i = 0; i < 100000; ++i) {
            // Each line has 14 fields, and the twelfth is empty except on every seventh line. For
            // i = 7 the line starts "DL7ABC;08.03.2024;07:07;FT8".
            out << QStringLiteral("DL%1ABC;%2.03.2024;%3:%4;FT8;14,074;-1%5;-0%6;Hans-Jürgen;Berlin Mitte;"
                                  "JO62QM;D%7;%8;DL2XYZ;JO31")
                       .arg(i % 10)
                       .arg(1 + i % 28, 2, 10, QChar('0'))
                       .arg(i % 24, 2, 10, QChar('0'))
                       .arg(i % 60, 2, 10, QChar('0'))
                       .arg(i % 10)
                       .arg(i % 9)
                       .arg(i % 50, 2, 10, QChar('0'))
                       .arg(i % 7 == 0 ? QStringLiteral("QRP 5 W, Dipol") : QString());
        }
        return out;
    }();
    return lines;
}

void BM_FindeWertCSV_AllFields(benchmark::State &state)
{
    ToStrings s;
    const QStringList lines = typicalLog();
    for (auto _ : state) {
        qsizetype total = 0;
        for (const QString &line : lines) {
            // Fields are numbered from 1, so 1 to 14 reads every field of a line once.
            for (int n = 1; n <= 14; ++n)
                total += s.FindeWertCSV(n, line, true).size();
        }
        benchmark::DoNotOptimize(total);
    }
    // One item is one line, so the reported rate is lines per second, not fields.
    state.SetItemsProcessed(state.iterations() * lines.size());
    state.SetLabel("lines");
}
BENCHMARK(BM_FindeWertCSV_AllFields)->Unit(benchmark::kMillisecond);

void BM_FindeWertCSV_QuotedLines(benchmark::State &state)
{
    ToStrings s;
    QStringList lines;
    for (const QString &line : typicalLog().mid(0, 20000))
        lines << QLatin1Char('"') + QString(line).replace(QLatin1Char(';'), QStringLiteral("\";\"")) + QLatin1Char('"');
    for (auto _ : state) {
        qsizetype total = 0;
        for (const QString &line : lines) {
            for (int n = 1; n <= 14; ++n)
                total += s.FindeWertCSV(n, line, true).size();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * lines.size());
}
BENCHMARK(BM_FindeWertCSV_QuotedLines)->Unit(benchmark::kMillisecond);

void BM_Str2Double(benchmark::State &state)
{
    ToStrings s;
    const QStringList in = {QStringLiteral("14,074"), QStringLiteral("3.5"), QStringLiteral("144.300"),
                            QStringLiteral("7")};
    for (auto _ : state) {
        double sum = 0;
        for (const QString &t : in)
            sum += s.Str2Double(t);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * in.size());
}
BENCHMARK(BM_Str2Double);

void BM_StrReal(benchmark::State &state)
{
    ToStrings s;
    for (auto _ : state)
        benchmark::DoNotOptimize(s.Str(14.074, 10, 5, QChar('.')));
}
BENCHMARK(BM_StrReal);

void BM_StrADIF(benchmark::State &state)
{
    ToStrings s;
    const QString v = QStringLiteral(" Hans-Jürgen ");
    for (auto _ : state)
        benchmark::DoNotOptimize(s.StrADIF(QStringLiteral("NAME"), v, QString()));
}
BENCHMARK(BM_StrADIF);

} // namespace

BENCHMARK_MAIN();
