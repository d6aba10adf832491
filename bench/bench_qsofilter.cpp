// The search over the logbook list: one keystroke's filtering of the open
// list for several texts, typing a call key by key through the screen's
// controller (rows, selection, heading), the same with the list drawn, and
// a QSortFilterProxyModel over the same rows for comparison.
#include "BenchLogbuch.h"
#include "TLogbuch.h"
#include "TLogbuchListe.h"
#include "TQSOFilter.h"
#include "TQSOListe.h"
#include "TQSOListeMeldungen.h"
#include "TextFile.h"
#include "ToBaender.h"
#include "ToStrings.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickView>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <malloc.h>
#include <map>

Q_IMPORT_QML_PLUGIN(BriskoPlugin)

namespace {

struct Logbuch
{
    Logbuch(int anzahl, bool utf8)
        : dir(BenchLogbuch::ordnerVorlage())
    {
        const BenchLogbuch::Logbuch l = BenchLogbuch::erzeuge(anzahl, utf8);
        QFile f(lb.Pfad());
        if (f.open(QIODevice::WriteOnly))
            f.write(l.bytes);
    }
    QTemporaryDir dir;
    TLogbuch lb{dir.path()};
};

Logbuch &logbuch(int anzahl, bool utf8)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<Logbuch>> alle;
    auto &l = alle[{anzahl, utf8}];
    if (!l)
        l = std::make_unique<Logbuch>(anzahl, utf8);
    return *l;
}

// Heap in use, mapped blocks included (large buffers are mapped).
size_t heap()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

using Uhr = std::chrono::steady_clock;
double sek(Uhr::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// One keystroke's text each: a first letter (many rows found), part of a
// call, a band, a mode, a month in both forms, three terms at once, a
// letter outside ASCII (the fields are decoded for it), and no match.
const char *const kTexte[] = {"d", "dl1", "20m", "cw", "2024-05", "05.2024", "dl 20m cw", "ö", "xyz"};
constexpr int kAnzTexte = int(sizeof(kTexte) / sizeof(kTexte[0]));

void proText(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"qsos", "utf8", "text"});
    for (const int n : BenchLogbuch::anzahlen()) {
        for (int t = 0; t < kAnzTexte; ++t)
            b->Args({n, 0, t});
        if (n == 100000) {
            for (int t = 0; t < kAnzTexte; ++t)
                b->Args({n, 1, t});
        }
    }
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

// The open list filtered for one text, from no search (the rows found and
// the model's row signals, no view).
void BM_Suche(benchmark::State &state)
{
    Logbuch &l = logbuch(int(state.range(0)), state.range(1) != 0);
    const QString text = QString::fromUtf8(kTexte[state.range(2)]);
    state.SetLabel(kTexte[state.range(2)]);
    TLogbuchListe liste;
    liste.Lade(l.lb.Pfad());
    const qsizetype ohne = liste.Speicherbedarf();
    for (auto _ : state) {
        liste.setFilter(QString());
        const Uhr::time_point t = Uhr::now();
        liste.setFilter(text);
        state.SetIterationTime(sek(Uhr::now() - t));
    }
    state.counters["treffer"] = liste.rowCount();
    state.counters["zusatz_MB"] = double(liste.Speicherbedarf() - ohne) / 1e6;
}

// The first search after the list is loaded: it also works out what every
// later search compares (call, mode, date, frequency of each line).
void BM_SucheErste(benchmark::State &state)
{
    Logbuch &l = logbuch(int(state.range(0)), state.range(1) != 0);
    const QString text = QString::fromUtf8(kTexte[state.range(2)]);
    state.SetLabel(kTexte[state.range(2)]);
    TLogbuchListe liste;
    qsizetype ohne = 0;
    for (auto _ : state) {
        liste.Lade(l.lb.Pfad());
        ohne = liste.Speicherbedarf();
        const Uhr::time_point t = Uhr::now();
        liste.setFilter(text);
        state.SetIterationTime(sek(Uhr::now() - t));
        liste.setFilter(QString());
        liste.Leere();
    }
    liste.Lade(l.lb.Pfad());
    liste.setFilter(text);
    state.counters["treffer"] = liste.rowCount();
    state.counters["zusatz_MB"] = double(liste.Speicherbedarf() - ohne) / 1e6;
}

class StilleMeldungen : public TQSOListeMeldungen
{
public:
    void Hinweis(const QString &, const QString &) override { }
    void JaNeinFrage(const QString &, const QString &, bool, std::function<void(int)> antwort) override
    {
        antwort(kNein);
    }
};

// A call typed key by key and erased again through the screen's controller
// (rows, selection kept or moved, call label, heading): the time per
// keystroke.
const QString kGetippt = QStringLiteral("dl1abc");

void BM_Tippen(benchmark::State &state)
{
    Logbuch &l = logbuch(int(state.range(0)), state.range(1) != 0);
    StilleMeldungen meldungen;
    TLogbuch logbuch(l.dir.path());
    TQSOListe liste(logbuch, &meldungen);
    liste.FuelleQSOListe();
    int tasten = 0;
    for (auto _ : state) {
        const Uhr::time_point t = Uhr::now();
        for (qsizetype n = 1; n <= kGetippt.size(); ++n)
            liste.setFilter(kGetippt.first(n));
        for (qsizetype n = kGetippt.size() - 1; n >= 0; --n)
            liste.setFilter(kGetippt.first(n));
        state.SetIterationTime(sek(Uhr::now() - t) / double(2 * kGetippt.size()));
        tasten += int(2 * kGetippt.size());
    }
    state.counters["tasten"] = tasten;
}

// The same typing with the list body on screen at a phone's size (480 x
// 800, software renderer): each keystroke filters and the frame is drawn.
void BM_TippenGezeichnet(benchmark::State &state)
{
    Logbuch &l = logbuch(int(state.range(0)), false);
    StilleMeldungen meldungen;
    TLogbuch logbuch(l.dir.path());
    TQSOListe liste(logbuch, &meldungen);
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(480, 800);
    view.setSource(QUrl(QStringLiteral("qrc:/Brisko/qml/list/LogbuchInhalt.qml")));
    if (view.status() != QQuickView::Ready) {
        state.SkipWithError("LogbuchInhalt.qml did not load");
        return;
    }
    view.show();
    liste.FuelleQSOListe();
    (void)view.grabWindow();
    Uhr::duration zeichnen{};
    int tasten = 0;
    for (auto _ : state) {
        const Uhr::time_point t = Uhr::now();
        for (qsizetype n = 1; n <= kGetippt.size(); ++n) {
            liste.setFilter(kGetippt.first(n));
            benchmark::DoNotOptimize(view.grabWindow());
        }
        for (qsizetype n = kGetippt.size() - 1; n >= 0; --n) {
            liste.setFilter(kGetippt.first(n));
            benchmark::DoNotOptimize(view.grabWindow());
        }
        state.SetIterationTime(sek(Uhr::now() - t) / double(2 * kGetippt.size()));
        tasten += int(2 * kGetippt.size());
        // A frame alone, for comparison.
        const Uhr::time_point z = Uhr::now();
        benchmark::DoNotOptimize(view.grabWindow());
        zeichnen += Uhr::now() - z;
    }
    state.counters["nur_zeichnen_ms"] = 1000 * sek(zeichnen) / double(state.iterations());
    state.counters["tasten"] = tasten;
}

// For comparison: a QSortFilterProxyModel over the unfiltered list whose
// filterAcceptsRow asks the same search for the row's values (the row is
// read the way the view reads it). Time of one keystroke and the memory the
// proxy holds once it has filtered.
class Proxy : public QSortFilterProxyModel
{
public:
    void setText(const QString &t)
    {
        m_filter = TQSOFilter(t);
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &) const override
    {
        return m_filter.Passt(static_cast<const TLogbuchListe *>(sourceModel())->Werte(row));
    }

private:
    TQSOFilter m_filter;
};

void BM_ProxyVergleich(benchmark::State &state)
{
    Logbuch &l = logbuch(int(state.range(0)), false);
    const QString text = QString::fromUtf8(kTexte[state.range(2)]);
    state.SetLabel(kTexte[state.range(2)]);
    TLogbuchListe liste;
    liste.Lade(l.lb.Pfad());
    malloc_trim(0);
    const size_t vorher = heap();
    Proxy proxy;
    proxy.setSourceModel(&liste);
    for (auto _ : state) {
        proxy.setText(QString());
        benchmark::DoNotOptimize(proxy.rowCount());
        const Uhr::time_point t = Uhr::now();
        proxy.setText(text);
        benchmark::DoNotOptimize(proxy.rowCount());
        state.SetIterationTime(sek(Uhr::now() - t));
    }
    state.counters["treffer"] = proxy.rowCount();
    state.counters["zusatz_MB"] = double(heap() - vorher) / 1e6;
}

void proxyArgs(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"qsos", "utf8", "text"});
    const int n = BenchLogbuch::anzahlen().size() == 1 ? BenchLogbuch::anzahlen().front() : 100000;
    b->Args({n, 0, 0})->Args({n, 0, 1})->Args({n, 0, 2});
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

void tippenArgs(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"qsos", "utf8"});
    for (const int n : BenchLogbuch::anzahlen())
        b->Args({n, 0});
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

void gezeichnetArgs(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"qsos"});
    const int n = BenchLogbuch::anzahlen().size() == 1 ? BenchLogbuch::anzahlen().front() : 100000;
    b->Args({n});
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Suche)->Apply(proText);
BENCHMARK(BM_SucheErste)->Apply(proText);
BENCHMARK(BM_Tippen)->Apply(tippenArgs);
BENCHMARK(BM_TippenGezeichnet)->Apply(gezeichnetArgs);
BENCHMARK(BM_ProxyVergleich)->Apply(proxyArgs);

} // namespace

int main(int argc, char **argv)
{
    // Drawn without a display, in software, the same on every machine.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QGuiApplication app(argc, argv);
    ToStrings strings;
    ToBaender baender;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
