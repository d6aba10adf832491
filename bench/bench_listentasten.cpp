// A key pressed in the logbook list until the next frame is drawn: the key
// event delivered to the list (which moves the selection through
// TQSOListe::Taste, the view following it), then the frame rendered
// (offscreen, software renderer, QQuickWindow::grabWindow). 100 000 QSOs,
// the list body at a phone's (480 x 800) and a desktop's (1280 x 800) size.
//
// Counters: taste_ms (mean per key), max_ms (the slowest key of the run),
// nur_zeichnen_ms (a frame with nothing changed, the floor), zeilen.
#include "BenchLogbuch.h"
#include "TLogbuch.h"
#include "TQSOListe.h"
#include "TQSOListeMeldungen.h"
#include "TextFile.h"
#include "ToStrings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

Q_IMPORT_QML_PLUGIN(BriskoPlugin)

namespace {

using Uhr = std::chrono::steady_clock;
double ms(Uhr::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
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

void taste(QQuickView &view, int key)
{
    QKeyEvent druck(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &druck);
    QKeyEvent los(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &los);
}

// range(0): the key (Down, Page Down, or End, which alternates with Home);
// range(1), range(2): width and height of the list body.
void BM_TasteBisBild(benchmark::State &state)
{
    const int key = int(state.range(0));
    static QTemporaryDir dir(BenchLogbuch::ordnerVorlage());
    static const bool geschrieben = TextFile::write(TLogbuch(dir.path()).Pfad(), BenchLogbuch::erzeuge(100000).zeilen);
    if (!geschrieben) {
        state.SkipWithError("logbook not written");
        return;
    }
    StilleMeldungen meldungen;
    TLogbuch logbuch(dir.path());
    TQSOListe liste(logbuch, &meldungen);
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(int(state.range(1)), int(state.range(2)));
    view.setSource(QUrl(QStringLiteral("qrc:/Brisko/qml/list/LogbuchInhalt.qml")));
    if (view.status() != QQuickView::Ready) {
        state.SkipWithError("LogbuchInhalt.qml did not load");
        return;
    }
    view.show();
    liste.LadeQSOListe();
    QCoreApplication::processEvents();
    auto *lv = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("ListViewLogbuch"));
    if (!lv || !lv->hasActiveFocus()) {
        state.SkipWithError("the list has no keyboard focus");
        return;
    }
    (void)view.grabWindow();
    Uhr::duration zeichnen{};
    double hoechst = 0;
    int gedrueckt = 0;
    for (auto _ : state) {
        // Back to the top, not measured, when Down or Page Down reached the end.
        if (key != Qt::Key_End && liste.ausgewaehlt() >= liste.model()->rowCount() - 1) {
            taste(view, Qt::Key_Home);
            (void)view.grabWindow();
        }
        Uhr::time_point t = Uhr::now();
        benchmark::DoNotOptimize(view.grabWindow());
        zeichnen += Uhr::now() - t;
        const int k = key == Qt::Key_End && gedrueckt % 2 ? Qt::Key_Home : key;
        t = Uhr::now();
        taste(view, k);
        benchmark::DoNotOptimize(view.grabWindow());
        const double d = ms(Uhr::now() - t);
        state.SetIterationTime(d / 1000);
        hoechst = std::max(hoechst, d);
        ++gedrueckt;
    }
    if (liste.ausgewaehlt() < 0) {
        state.SkipWithError("the keys selected nothing");
        return;
    }
    const double n = double(state.iterations());
    state.counters["nur_zeichnen_ms"] = ms(zeichnen) / n;
    state.counters["max_ms"] = hoechst;
    state.counters["zeilen"] = liste.model()->rowCount();
}

void tasten(benchmark::internal::Benchmark *b)
{
    for (const int key : {int(Qt::Key_Down), int(Qt::Key_PageDown), int(Qt::Key_End)}) {
        b->Args({key, 480, 800});
        b->Args({key, 1280, 800});
    }
}

BENCHMARK(BM_TasteBisBild)->Apply(tasten)->UseManualTime()->Unit(benchmark::kMillisecond);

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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
