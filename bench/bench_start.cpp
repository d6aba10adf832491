// Start-up of the real program (offscreen) with a realistic logbook in its
// data folder, until the first frame that shows its screens: the wall time
// from starting the process to that frame. Its floor is a bare Qt Quick
// Controls window (brisko_startboden: Material style, a tool bar and one
// text field) from process start to its first frame, started right before it;
// the program with an empty data folder is measured in the same round. Each
// program reports its frame on stdout and quits.
#include "BenchLogbuch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <sys/resource.h>

namespace {

using namespace BenchLogbuch;

struct Start
{
    bool ok = false;
    QString fehler;
    double wandMs = 0; // process start to the frame with the screens, seen from here
    double cpuMs = 0; // processor time of the whole run (user + system)
    double erstesMs = 0; // in the program: its main() to the first frame
    double inhaltMs = 0; // ... to the first frame with the screens
    double spitzeMb = 0; // its peak resident size
};

double kinderCpuMs()
{
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return (double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3)
        + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

Start starte(const QString &programm, const QString &daten, const QString &heim)
{
    Start s;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The user's own settings stay out of reach.
    env.insert(QStringLiteral("HOME"), heim);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), heim + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), heim + QStringLiteral("/etc"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(daten);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    const double cpuVorher = kinderCpuMs();
    const auto anfang = std::chrono::steady_clock::now();
    p.start(programm, {QStringLiteral("--first-frame-time")});
    QByteArray aus;
    while (!aus.contains('\n') && p.waitForReadyRead(60000))
        aus += p.readAllStandardOutput();
    s.wandMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang).count();
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
    }
    s.cpuMs = kinderCpuMs() - cpuVorher;
    static const QRegularExpression muster(
        QStringLiteral("first frame ([0-9.]+) ms, with the screens ([0-9.]+) ms, peak ([0-9]+) kB"));
    const QRegularExpressionMatch m = muster.match(QString::fromUtf8(aus));
    if (!m.hasMatch() || p.exitCode() != 0) {
        s.fehler = programm + QStringLiteral(": ") + QString::fromUtf8(aus + p.readAllStandardError()).trimmed();
        return s;
    }
    s.erstesMs = m.captured(1).toDouble();
    s.inhaltMs = m.captured(2).toDouble();
    s.spitzeMb = m.captured(3).toDouble() / 1024;
    s.ok = true;
    return s;
}

// One data folder per logbook, kept for all repetitions.
struct Ordner
{
    QTemporaryDir dir{ordnerVorlage()};
    QString daten;
    QString heim;

    explicit Ordner(const QByteArray &logbuch)
    {
        QDir root(dir.path());
        root.mkpath(QStringLiteral("daten"));
        root.mkpath(QStringLiteral("heim"));
        daten = root.filePath(QStringLiteral("daten"));
        heim = root.filePath(QStringLiteral("heim"));
        if (!logbuch.isEmpty()) {
            QFile f(daten + QStringLiteral("/logbuch.csv"));
            if (f.open(QIODevice::WriteOnly))
                f.write(logbuch);
        }
    }
};

Ordner &ordner(int anzahl, bool utf8)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<Ordner>> alle;
    auto &o = alle[{anzahl, utf8}];
    if (!o)
        o = std::make_unique<Ordner>(anzahl > 0 ? erzeuge(anzahl, utf8).bytes : QByteArray());
    return *o;
}

void BM_StartErstesBild(benchmark::State &state)
{
    const int anzahl = int(state.range(0));
    const QString brisko = QStringLiteral(BRISKO_EXE);
    Ordner &leer = ordner(0, false);
    Ordner &voll = ordner(anzahl, state.range(1) != 0);
    std::vector<double> zeiten, boeden, leerZeiten, cpu, cpuBoden, inhalt, spitze, spitzeLeer;
    for (auto _ : state) {
        const Start b = starte(QStringLiteral(BODEN_EXE), leer.daten, leer.heim);
        const Start l = starte(brisko, leer.daten, leer.heim);
        const Start s = starte(brisko, voll.daten, voll.heim);
        for (const Start *x : {&b, &l, &s}) {
            if (!x->ok) {
                state.SkipWithError(x->fehler.toLocal8Bit().constData());
                return;
            }
        }
        state.SetIterationTime(s.wandMs / 1e3);
        zeiten.push_back(s.wandMs);
        boeden.push_back(b.wandMs);
        leerZeiten.push_back(l.wandMs);
        cpu.push_back(s.cpuMs);
        cpuBoden.push_back(b.cpuMs);
        inhalt.push_back(s.inhaltMs);
        spitze.push_back(s.spitzeMb);
        spitzeLeer.push_back(l.spitzeMb);
    }
    const double mz = median(zeiten);
    const double mb = median(boeden);
    state.counters["floor_ms"] = mb;
    state.counters["ratio"] = mb > 0 ? mz / mb : 0;
    const double cb = median(cpuBoden);
    state.counters["cpu_ratio"] = cb > 0 ? median(cpu) / cb : 0;
    state.counters["median_ms"] = mz;
    // The processor time is the figure a busy machine does not stretch.
    state.counters["cpu_ms"] = median(cpu);
    state.counters["floor_cpu_ms"] = cb;
    state.counters["in_program_ms"] = median(inhalt);
    // The program with an empty data folder: what the window costs alone.
    state.counters["empty_folder_ms"] = median(leerZeiten);
    state.counters["us_per_qso"] = anzahl > 0 ? mz * 1e3 / anzahl : 0;
    // Memory the logbook costs: peak resident size above the start with an
    // empty folder; and the two peaks themselves.
    state.counters["peak_mb"] = std::max(0.0, median(spitze) - median(spitzeLeer));
    state.counters["peak_total_mb"] = median(spitze);
    state.counters["peak_empty_mb"] = median(spitzeLeer);
}
BENCHMARK(BM_StartErstesBild)->Apply(proAnzahl);

// Opening each screen of the menu the first time, in the program started
// with the logbook: from the menu click to the first frame that shows the
// screen (the program's --open-time). Screens not shown at start are made
// when they first open; each must stay under 100 ms.
void BM_BildschirmOeffnen(benchmark::State &state)
{
    const int anzahl = int(state.range(0));
    Ordner &voll = ordner(anzahl, state.range(1) != 0);
    std::map<QString, std::vector<double>> zeiten;
    std::vector<double> groesste;
    static const QRegularExpression muster(QStringLiteral("open ([0-9]+) ([0-9.]+) ms"));
    for (auto _ : state) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), voll.heim);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), voll.heim + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), voll.heim + QStringLiteral("/etc"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(voll.daten);
        p.start(QStringLiteral(BRISKO_EXE), {QStringLiteral("--first-frame-time"), QStringLiteral("--open-time")});
        if (!p.waitForFinished(120000) || p.exitCode() != 0) {
            p.kill();
            p.waitForFinished();
            state.SkipWithError("brisko --open-time failed");
            return;
        }
        const QString aus = QString::fromUtf8(p.readAllStandardOutput());
        double max = 0;
        int gefunden = 0;
        for (auto it = muster.globalMatch(aus); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const double ms = m.captured(2).toDouble();
            zeiten[m.captured(1)].push_back(ms);
            max = std::max(max, ms);
            ++gefunden;
        }
        if (gefunden == 0) {
            state.SkipWithError("brisko printed no opening times");
            return;
        }
        groesste.push_back(max);
        state.SetIterationTime(max / 1e3);
    }
    // By the menu's tags (2 list, 3 export, 5 own data, 6 information,
    // 7 import, 8 statistics, 9 backups).
    for (const auto &[tag, v] : zeiten)
        state.counters["open_" + tag.toStdString() + "_ms"] = median(v);
    state.counters["slowest_ms"] = median(groesste);
}
BENCHMARK(BM_BildschirmOeffnen)
    ->Args({100000, 0})
    ->ArgNames({"qsos", "utf8"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
