// The value picker with a history file written by other means: 100 000
// lines. Loading happens at every opening of QSO entry, the box fill at every
// opening of the box; both must stay far below what a user notices.
#include "TAppComboBox.h"
#include "TFileBaseObj.h"
#include "TextFile.h"
#include "ToStrings.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct Umgebung
{
    Umgebung()
    {
        QStringList zeilen;
        zeilen.reserve(100000);
        for (int i = 0; i < 100000; ++i)
            zeilen << QStringLiteral("DOK%1").arg(i);
        pfad = dir.path() + QStringLiteral("/QDOK.txt");
        (void)TextFile::write(pfad, zeilen);
    }
    ToStrings strings;
    TFileBaseObj files;
    QTemporaryDir dir;
    QString pfad;
};

Umgebung &umgebung()
{
    static Umgebung u;
    return u;
}

void BM_LoadFile100000(benchmark::State &state)
{
    Umgebung &u = umgebung();
    TAppComboBox c(350, QStringLiteral("T"), QStringLiteral("DOK"), false, true, 12, appComboSonst);
    for (auto _ : state) {
        c.LoadFile(u.pfad);
        benchmark::DoNotOptimize(c.TSAuswahl().size());
    }
}
BENCHMARK(BM_LoadFile100000)->Unit(benchmark::kMillisecond);

void BM_OeffneBox100000(benchmark::State &state)
{
    Umgebung &u = umgebung();
    TAppComboBox c(350, QStringLiteral("T"), QStringLiteral("DOK"), false, true, 12, appComboSonst);
    c.LoadFile(u.pfad);
    for (auto _ : state) {
        c.OeffneBox();
        c.SchliesseBox();
    }
}
BENCHMARK(BM_OeffneBox100000)->Unit(benchmark::kMicrosecond);

void BM_AddText100000(benchmark::State &state)
{
    Umgebung &u = umgebung();
    TAppComboBox c(350, QStringLiteral("T"), QStringLiteral("DOK"), false, true, 12, appComboSonst);
    for (auto _ : state) {
        state.PauseTiming();
        c.LoadFile(u.pfad);
        state.ResumeTiming();
        c.setText(QStringLiteral("neu"));
        c.AddText(); // compares with every stored value
    }
}
BENCHMARK(BM_AddText100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
