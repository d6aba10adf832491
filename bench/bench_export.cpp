// Export of a large logbook: all QSOs of a 100 000-line "logbuch.csv" to
// "BRISKO_EXPORT.ADI", the whole path from reading to the atomic write.

#include "TExportADIF.h"
#include "TExportLink.h"
#include "TExportNotices.h"

#include "ShellOpener.h"
#include "TFileBaseObj.h"
#include "TLogbuch.h"
#include "TWebObj.h"
#include "ToDates.h"
#include "ToSetups.h"
#include "ToStrings.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

class StilleNotices : public TExportNotices
{
public:
    void Hinweis(const QString &, const QString &hinweis) override { letzte = hinweis; }
    QString letzte;
};

class StillerShell : public ShellOpener
{
public:
    bool open(const QString &) override { return true; }
};

class StillerLink : public TExportLink
{
public:
    void InitTetheringManager() override {}
    void InitTetheringProfile(const QString &) override {}
    void SendeAppLogbuch() override {}
};

QByteArray logbuch(int anzahl)
{
    QStringEncoder enc("windows-1252");
    QByteArray b;
    b.reserve(anzahl * 110);
    for (int i = 0; i < anzahl; ++i) {
        const int tag = 1 + i % 28;
        const int monat = 1 + (i / 28) % 12;
        const int jahr = 2000 + (i / 336) % 24;
        const QString z = QStringLiteral("DL%1ABC;%2.%3.%4;%5:%6;SSB;14,%7;59;57;Jürgen;München;JO31AB;C%8;"
                                         "Grüße und tnx fer QSO;DK9XYZ;JO31AB")
                              .arg(i % 10)
                              .arg(tag, 2, 10, QLatin1Char('0'))
                              .arg(monat, 2, 10, QLatin1Char('0'))
                              .arg(jahr)
                              .arg(i % 24, 2, 10, QLatin1Char('0'))
                              .arg(i % 60, 2, 10, QLatin1Char('0'))
                              .arg(i % 350)
                              .arg(i % 99);
        b += enc.encode(z);
        b += "\r\n";
    }
    return b;
}

struct Umgebung
{
    QTemporaryDir tmp;
    QString daten;
    QString desktop;
    std::unique_ptr<ToStrings> strings;
    std::unique_ptr<ToDates> dates;
    StillerShell shell;
    ShellOpener::Scope shellScope{&shell};
    std::unique_ptr<TFileBaseObj> fileBase;
    std::unique_ptr<TWebObj> web;
    std::unique_ptr<ToSetups> setups;

    Umgebung()
    {
        QDir root(tmp.path());
        root.mkpath(QStringLiteral("daten"));
        root.mkpath(QStringLiteral("desktop"));
        daten = root.filePath(QStringLiteral("daten"));
        desktop = root.filePath(QStringLiteral("desktop"));
        strings = std::make_unique<ToStrings>();
        dates = std::make_unique<ToDates>();
        fileBase = std::make_unique<TFileBaseObj>();
        web = std::make_unique<TWebObj>();
        setups = std::make_unique<ToSetups>(daten);
    }
};

void BM_ExportAlle(benchmark::State &state)
{
    Umgebung u;
    const int anzahl = int(state.range(0));
    QFile f(u.daten + QStringLiteral("/logbuch.csv"));
    if (!f.open(QIODevice::WriteOnly) || f.write(logbuch(anzahl)) < 0) {
        state.SkipWithError("logbook not written");
        return;
    }
    f.close();

    StilleNotices notices;
    StillerLink link;
    TExportADIF exporter(notices, link);
    exporter.setDesktopOrdner(u.desktop);
    exporter.setCbExportAlle(true);
    for (auto _ : state) {
        if (!exporter.ExportADIF(false)) {
            state.SkipWithError(notices.letzte.toLocal8Bit().constData());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * anzahl);
    state.SetBytesProcessed(state.iterations() * QFileInfo(exporter.letzteExportDatei()).size());
}
BENCHMARK(BM_ExportAlle)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ADIFZeile(benchmark::State &state)
{
    Umgebung u;
    const QString zeile = QStringLiteral("DL1ABC;05.03.2021;07:09;SSB;14,074;59;57;Jürgen;München;JN58TD;C12;"
                                         "Grüße an alle;DK9XYZ;JO31AB");
    for (auto _ : state)
        benchmark::DoNotOptimize(TExportADIF::ADIFZeile(TLogbuch::QSOFelder(zeile)));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ADIFZeile);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
