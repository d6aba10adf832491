#include "ToDates.h"
#include "ToStrings.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

// Logbook dates and times as the ADIF export meets them, one per QSO.
struct LogTimes
{
    QStringList dates;
    QStringList times;
};

const LogTimes &typicalLog()
{
    static const LogTimes log = [] {
        LogTimes out;
        out.dates.reserve(100000);
        out.times.reserve(100000);
        for (int i = 0; i < 100000; ++i) {
            out.dates << QStringLiteral("%1.%2.%3")
                             .arg(1 + i % 28, 2, 10, QChar('0'))
                             .arg(1 + i % 12, 2, 10, QChar('0'))
                             .arg(1990 + i % 35);
            out.times << QStringLiteral("%1:%2").arg(i % 24, 2, 10, QChar('0')).arg(i % 60, 2, 10, QChar('0'));
        }
        return out;
    }();
    return log;
}

// Logbook date and time to the ADIF forms, as the export does per QSO.
void BM_LogbookToAdif(benchmark::State &state)
{
    ToStrings strings;
    ToDates dates;
    const LogTimes &log = typicalLog();
    for (auto _ : state) {
        qsizetype total = 0;
        for (qsizetype i = 0; i < log.dates.size(); ++i) {
            const qint32 d = dates.DateStringToDate(log.dates.at(i), QStringLiteral("dd.mm.yyyy"));
            const qint32 t = dates.TimeStringToTime(log.times.at(i), QStringLiteral("hh:mm"));
            total += dates.DateToDateString(d, QStringLiteral("yyyymmdd")).size();
            total += dates.TimeToTimeString(t, QStringLiteral("hhmm")).size();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * log.dates.size());
}
BENCHMARK(BM_LogbookToAdif)->Unit(benchmark::kMillisecond);

// The date-range test of the export: reading the stored date only.
void BM_ReadLogbookDate(benchmark::State &state)
{
    ToStrings strings;
    ToDates dates;
    const LogTimes &log = typicalLog();
    for (auto _ : state) {
        qint64 sum = 0;
        for (const QString &s : log.dates)
            sum += dates.DateStringToDate(s, QStringLiteral("dd.mm.yyyy"));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * log.dates.size());
}
BENCHMARK(BM_ReadLogbookDate)->Unit(benchmark::kMillisecond);

// The UTC timer of QSO entry reads date and time once a second.
void BM_UtcDateAndTimeText(benchmark::State &state)
{
    ToStrings strings;
    ToDates dates;
    dates.setTimeZone(QTimeZone("Europe/Berlin"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(dates.TodayStringUTC(QStringLiteral("dd.mm.yyyy")));
        benchmark::DoNotOptimize(dates.CurrentTimeStringUTC(QStringLiteral("hh:mm")));
    }
}
BENCHMARK(BM_UtcDateAndTimeText);

} // namespace

BENCHMARK_MAIN();
