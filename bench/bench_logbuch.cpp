// Store operations on realistic logbooks of 10 000 to 1 000 000 QSOs. Every
// operation reads (and where it changes something rewrites) the whole file,
// as in the program; each is measured against its floor in the same run:
// reading the bytes (count, load) or reading them and writing them back
// atomically (append, change, delete).
#include "BenchLogbuch.h"

#include "TLogbuch.h"
#include "ToStrings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

using namespace BenchLogbuch;

// One generated logbook per size and encoding, kept for all benchmarks.
struct Vorlage
{
    QByteArray bytes;
    QStringList erste; // values of the first QSO
    QStringList nahEnde; // values of a QSO ten lines before the end
    QString neueZeile; // a record to append
};

const Vorlage &vorlage(int anzahl, bool utf8)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<Vorlage>> cache;
    auto &v = cache[{anzahl, utf8}];
    if (!v) {
        Logbuch l = erzeuge(anzahl, utf8);
        v = std::make_unique<Vorlage>();
        v->bytes = std::move(l.bytes);
        v->erste = TLogbuch::QSOFelder(l.zeilen.first());
        v->nahEnde = TLogbuch::QSOFelder(l.zeilen.at(std::max<qsizetype>(0, l.zeilen.size() - 10)));
        v->neueZeile = l.zeilen.at(l.zeilen.size() / 2);
    }
    return *v;
}

struct Umgebung
{
    ToStrings strings;
    QTemporaryDir dir{ordnerVorlage()};
    TLogbuch lb{dir.path()};
    const Vorlage &v;

    explicit Umgebung(const benchmark::State &state)
        : v(vorlage(int(state.range(0)), state.range(1) != 0))
    {
        herstellen();
    }
    void herstellen() const
    {
        QFile f(lb.Pfad());
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(v.bytes);
    }
    int qsos(const benchmark::State &state) const { return int(state.range(0)); }
};

void BM_ZaehleQSO(benchmark::State &state)
{
    Umgebung u(state);
    laufe(
        state, u.qsos(state),
        [&] {
            bool exists = false;
            benchmark::DoNotOptimize(u.lb.ZaehleQSO(exists));
        },
        [&] { liesDatei(u.lb.Pfad()); });
}
BENCHMARK(BM_ZaehleQSO)->Apply(proAnzahl);

// Loading for the list (its own targets belong to the list's benchmark).
void BM_LadeLogbuchZeilen(benchmark::State &state)
{
    Umgebung u(state);
    laufe(
        state, u.qsos(state),
        [&] {
            bool exists = false;
            benchmark::DoNotOptimize(u.lb.LadeLogbuchZeilen(exists));
        },
        [&] { liesDatei(u.lb.Pfad()); });
}
BENCHMARK(BM_LadeLogbuchZeilen)->Apply(proAnzahl);

void BM_HaengeQSOAn(benchmark::State &state)
{
    Umgebung u(state);
    laufe(
        state, u.qsos(state), [&] { benchmark::DoNotOptimize(u.lb.HaengeQSOAn(u.v.neueZeile)); },
        [&] { liesUndSchreibeDatei(u.lb.Pfad()); });
}
BENCHMARK(BM_HaengeQSOAn)->Apply(proAnzahl);

// Changes one QSO back and forth.
void ersetze(benchmark::State &state, const QStringList Vorlage::*welche)
{
    Umgebung u(state);
    const QStringList a = u.v.*welche;
    QStringList b = a;
    b[TLogbuch::kBemerkung] = QStringLiteral("geändert");
    const QString zeileA = TLogbuch::QSOZeile(a);
    const QString zeileB = TLogbuch::QSOZeile(b);
    bool zurueck = false;
    laufe(
        state, u.qsos(state),
        [&] {
            benchmark::DoNotOptimize(zurueck ? u.lb.ErsetzeQSO(b, zeileA) : u.lb.ErsetzeQSO(a, zeileB));
            zurueck = !zurueck;
        },
        [&] { liesUndSchreibeDatei(u.lb.Pfad()); });
}

// Near the end: the usual change of a QSO just saved.
void BM_ErsetzeQSO_nahEnde(benchmark::State &state)
{
    ersetze(state, &Vorlage::nahEnde);
}
BENCHMARK(BM_ErsetzeQSO_nahEnde)->Apply(proAnzahl);

// Worst case: the QSO sits in the first line, the search starts at the last.
void BM_ErsetzeQSO_ersteZeile(benchmark::State &state)
{
    ersetze(state, &Vorlage::erste);
}
BENCHMARK(BM_ErsetzeQSO_ersteZeile)->Apply(proAnzahl);

void BM_LoescheQSOZeile_ersteZeile(benchmark::State &state)
{
    Umgebung u(state);
    laufe(
        state, u.qsos(state), [&] { benchmark::DoNotOptimize(u.lb.LoescheQSOZeile(u.v.erste)); },
        [&] { liesUndSchreibeDatei(u.lb.Pfad()); }, [&] { u.herstellen(); });
}
BENCHMARK(BM_LoescheQSOZeile_ersteZeile)->Apply(proAnzahl);

} // namespace

BENCHMARK_MAIN();
