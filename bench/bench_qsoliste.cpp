// Opening the logbook list: the model filled from "logbuch.csv" and the rows
// of its first page read, against the plain read of the file's bytes in the
// same run, and the memory the open list holds against the file's size.
//
//   bench_qsoliste --schreibe <ordner> [anzahl]
// writes a realistic logbook.csv into <ordner> instead (for trying the list).
#include "BenchLogbuch.h"
#include "TLogbuch.h"
#include "TLogbuchListe.h"
#include "TQSOListe.h"
#include "TQSOListeMeldungen.h"
#include "TextFile.h"
#include "ToStrings.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <malloc.h>
#include <map>

Q_IMPORT_QML_PLUGIN(BriskoPlugin)

namespace {

struct Logbuch
{
    explicit Logbuch(int anzahl)
    {
        (void)TextFile::write(lb.Pfad(), BenchLogbuch::erzeuge(anzahl).zeilen);
        groesse = QFile(lb.Pfad()).size();
    }
    QTemporaryDir dir;
    TLogbuch lb{dir.path()};
    qint64 groesse = 0;
};

Logbuch &logbuch(int anzahl)
{
    static std::map<int, std::unique_ptr<Logbuch>> alle;
    auto &l = alle[anzahl];
    if (!l)
        l = std::make_unique<Logbuch>(anzahl);
    return *l;
}

QByteArray leseBytes(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Heap in use, mapped blocks included (large buffers are mapped).
size_t heap()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

using Uhr = std::chrono::steady_clock;
double ms(Uhr::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// The rows a first page of the list shows (at most 25 on a tall screen),
// each read the way a row asks for them.
void ersteSeite(const TLogbuchListe &liste)
{
    for (int row = 0; row < std::min(25, liste.rowCount()); ++row)
        benchmark::DoNotOptimize(liste.data(liste.index(row), TLogbuchListe::RolleFelder));
}

// The floor: reading the file's bytes.
void BM_LeseBytes(benchmark::State &state)
{
    Logbuch &l = logbuch(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(leseBytes(l.lb.Pfad()));
    state.counters["datei_MB"] = double(l.groesse) / 1e6;
}

// The list filled and its first page read; every iteration also reads the
// bytes alone (not timed by the benchmark) so the ratio comes from one run.
void BM_FuelleQSOListe(benchmark::State &state)
{
    Logbuch &l = logbuch(int(state.range(0)));
    TLogbuchListe liste;
    Uhr::duration lesen{}, fuellen{};
    for (auto _ : state) {
        state.PauseTiming();
        const Uhr::time_point t0 = Uhr::now();
        benchmark::DoNotOptimize(leseBytes(l.lb.Pfad()));
        lesen += Uhr::now() - t0;
        state.ResumeTiming();
        const Uhr::time_point t1 = Uhr::now();
        liste.Lade(l.lb.Pfad());
        ersteSeite(liste);
        fuellen += Uhr::now() - t1;
    }
    const double n = double(state.iterations());
    state.counters["lesen_ms"] = ms(lesen) / n;
    state.counters["fuellen_ms"] = ms(fuellen) / n;
    state.counters["x_lesen"] = ms(fuellen) / ms(lesen);
    state.counters["zeilen"] = liste.rowCount();
}

// Memory of the open list: the heap grown by a fresh list holding the
// logbook after its first page was read, against the file's size.
void BM_SpeicherQSOListe(benchmark::State &state)
{
    Logbuch &l = logbuch(int(state.range(0)));
    size_t zuwachs = 0;
    qsizetype eigen = 0;
    for (auto _ : state) {
        const size_t vorher = heap();
        auto liste = std::make_unique<TLogbuchListe>();
        liste->Lade(l.lb.Pfad());
        ersteSeite(*liste);
        zuwachs = heap() - vorher;
        eigen = liste->Speicherbedarf();
    }
    state.counters["datei_MB"] = double(l.groesse) / 1e6;
    state.counters["heap_MB"] = double(zuwachs) / 1e6;
    state.counters["x_datei"] = double(zuwachs) / double(l.groesse);
    state.counters["liste_MB"] = double(eigen) / 1e6;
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

// The logbook list body at a phone's size (480 x 800, software renderer): the
// list loaded and the frame drawn that shows its first page. Also the
// drawing of a frame alone and the read of the bytes, from the same run.
// range(1) = 0: loaded again over a full list (the rows on screen stay);
// 1: loaded into an empty list, as at the first opening (rows built anew).
void BM_ErsteSeiteGezeichnet(benchmark::State &state)
{
    const bool leer = state.range(1) != 0;
    Logbuch &l = logbuch(int(state.range(0)));
    StilleMeldungen meldungen;
    TLogbuch logbuch(l.dir.path());
    TQSOListe liste(logbuch, &meldungen);
    Uhr::duration lesen{}, zeichnen{}, gesamt{};
    {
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
        liste.LadeQSOListe();
        (void)view.grabWindow();
        for (auto _ : state) {
            state.PauseTiming();
            Uhr::time_point t = Uhr::now();
            benchmark::DoNotOptimize(leseBytes(l.lb.Pfad()));
            lesen += Uhr::now() - t;
            t = Uhr::now();
            benchmark::DoNotOptimize(view.grabWindow());
            zeichnen += Uhr::now() - t;
            if (leer) {
                liste.model()->Leere();
                (void)view.grabWindow();
            }
            state.ResumeTiming();
            t = Uhr::now();
            liste.LadeQSOListe();
            benchmark::DoNotOptimize(view.grabWindow());
            gesamt += Uhr::now() - t;
        }
    }
    const double n = double(state.iterations());
    state.counters["lesen_ms"] = ms(lesen) / n;
    state.counters["nur_zeichnen_ms"] = ms(zeichnen) / n;
    state.counters["laden_zeichnen_ms"] = ms(gesamt) / n;
    state.counters["x_lesen"] = ms(gesamt) / ms(lesen);
}

BENCHMARK(BM_LeseBytes)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FuelleQSOListe)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpeicherQSOListe)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ErsteSeiteGezeichnet)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond);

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
    if (argc >= 3 && std::strcmp(argv[1], "--schreibe") == 0) {
        const int anzahl = argc >= 4 ? std::atoi(argv[3]) : 100000;
        QString fehler;
        if (!TextFile::write(TLogbuch(QString::fromLocal8Bit(argv[2])).Pfad(), BenchLogbuch::erzeuge(anzahl).zeilen,
                             TextFile::Encoding::Windows1252, &fehler)) {
            fprintf(stderr, "%s\n", qPrintable(fehler));
            return 1;
        }
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
