#pragma once

// Shared by the benchmarks: a generator of realistic logbooks, the floors
// (the cost of only moving the bytes) and the figures every benchmark
// reports next to its time.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace BenchLogbuch {

// A logbook of realistic QSOs: calls of many countries (some portable),
// dates rising over ten years, bands with modes and matching reports,
// frequencies typed with comma or point, names and QTHs with umlauts, and
// many empty fields. Deterministic for a count and seed. With utf8 a few
// names Windows-1252 cannot hold make the file UTF-8 with BOM.
struct Logbuch
{
    QStringList zeilen; // record lines, oldest first
    QByteArray bytes; // the file as the program writes it
};
Logbuch erzeuge(int anzahl, bool utf8 = false, quint32 seed = 1);

// Template for the benchmarks' temporary folders: in BRISKO_BENCH_DIR when
// set, else in the system's temporary folder.
QString ordnerVorlage();

// QSO counts to run: BRISKO_BENCH_QSOS (comma-separated), by default
// 10 000, 100 000 and 1 000 000. The smoke run sets it to 10000.
std::vector<int> anzahlen();
// Arguments qsos and utf8 for a benchmark run through laufe(): a
// Windows-1252 logbook at every count, a UTF-8 one at 100 000 QSOs.
void proAnzahl(benchmark::internal::Benchmark *b);

// The floors: reading a file's bytes, and reading them plus writing the
// same bytes back atomically (QSaveFile, unbuffered, commit with sync).
void liesDatei(const QString &pfad);
void liesUndSchreibeDatei(const QString &pfad);
// Writing bytes of this size atomically.
void schreibeDatei(const QString &pfad, const QByteArray &bytes);

double sekunden(const std::function<void()> &f);
double median(std::vector<double> v);

// Runs the benchmark loop with the floor measured right before each
// operation (so a busy machine slows both alike), reports the operation's
// time as the iteration time, and sets the counters: floor_ms and ratio
// (medians of this run), cpu_ratio (the same for the processor time of
// this thread), us_per_qso, and peak_mb, the memory the
// operation needs above what the process held before (peak resident size
// of one extra run; nachher runs after it to undo a change).
void laufe(benchmark::State &state, int qsos, const std::function<void()> &operation,
           const std::function<void()> &boden, const std::function<void()> &nachher = {});

// Peak resident memory of one call above the resident size before it, MB.
double spitzeMB(const std::function<void()> &f);

} // namespace BenchLogbuch
