// Start-up of the real program (offscreen) with a realistic logbook in its
// data folder, until the first frame that shows its screens: the wall time
// from starting the process to that frame. Its floor is the same start with
// an empty data folder, measured right before it. The program reports the
// frame through its --first-frame-time option and quits.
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

Start starte(const QString &daten, const QString &heim)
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
    p.start(QStringLiteral(BRISKO_EXE), {QStringLiteral("--first-frame-time")});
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
        s.fehler = QStringLiteral("brisko: ") + QString::fromUtf8(aus + p.readAllStandardError()).trimmed();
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
    Ordner &leer = ordner(0, false);
    Ordner &voll = ordner(anzahl, state.range(1) != 0);
    std::vector<double> zeiten, boeden, cpu, cpuBoden, inhalt, spitze, spitzeLeer;
    for (auto _ : state) {
        const Start b = starte(leer.daten, leer.heim);
        const Start s = starte(voll.daten, voll.heim);
        if (!b.ok || !s.ok) {
            state.SkipWithError((b.ok ? s.fehler : b.fehler).toLocal8Bit().constData());
            return;
        }
        state.SetIterationTime(s.wandMs / 1e3);
        zeiten.push_back(s.wandMs);
        boeden.push_back(b.wandMs);
        cpu.push_back(s.cpuMs);
        cpuBoden.push_back(b.cpuMs);
        inhalt.push_back(s.inhaltMs);
        spitze.push_back(s.spitzeMb);
        spitzeLeer.push_back(b.spitzeMb);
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
    state.counters["us_per_qso"] = anzahl > 0 ? mz * 1e3 / anzahl : 0;
    // Memory the logbook costs: peak resident size above the start with an
    // empty folder.
    state.counters["peak_mb"] = std::max(0.0, median(spitze) - median(spitzeLeer));
}
BENCHMARK(BM_StartErstesBild)->Apply(proAnzahl);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
