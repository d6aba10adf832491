// ADIF import of a large file into an empty logbook: reading and mapping
// every record, the dupe check and the one atomic write of "logbuch.csv".
// The floor is reading the ADIF file's bytes plus writing the resulting
// logbook's bytes atomically.

#include "BenchLogbuch.h"

#include "TADIFImport.h"
#include "TExportADIF.h"
#include "TLogbuch.h"
#include "TextFile.h"
#include "ToDates.h"
#include "ToStrings.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>

namespace {

// The ADIF file the program's export makes of a generated logbook (UTF-8
// with BOM when a name does not fit Windows-1252), generated once per size.
const QByteArray &adifDatei(int anzahl, bool utf8)
{
    static std::map<std::pair<int, bool>, QByteArray> dateien;
    QByteArray &bytes = dateien[{anzahl, utf8}];
    if (bytes.isEmpty()) {
        const BenchLogbuch::Logbuch log = BenchLogbuch::erzeuge(anzahl, utf8);
        QString text = QStringLiteral("<EOH>\r\n");
        for (const QString &z : log.zeilen) {
            text += TExportADIF::ADIFZeile(TLogbuch::QSOFelder(z));
            text += QStringLiteral("\r\n");
        }
        TextFile::Encoding enc = TextFile::Encoding::Windows1252;
        bytes = TextFile::encode(text, enc);
    }
    return bytes;
}

// Arguments: QSOs, and 1 for a file with names Windows-1252 cannot hold.
void BM_ImportInsLeereLogbuch(benchmark::State &state)
{
    ToStrings strings;
    ToDates dates; // the export's date pictures
    QTemporaryDir tmp(BenchLogbuch::ordnerVorlage());
    const int anzahl = int(state.range(0));
    const QString adifPfad = tmp.filePath(QStringLiteral("import.adi"));
    {
        QFile f(adifPfad);
        const QByteArray &bytes = adifDatei(anzahl, state.range(1) != 0);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
            state.SkipWithError("ADIF file not written");
            return;
        }
    }
    TLogbuch logbuch(tmp.path());
    TADIFImport import(logbuch);
    TADIFImport::Ergebnis e;
    if (!import.Importiere(adifPfad, e) || e.neu + e.schonDa != anzahl) {
        state.SkipWithError("import failed");
        return;
    }
    QByteArray logbuchBytes;
    {
        QFile f(logbuch.Pfad());
        if (f.open(QIODevice::ReadOnly))
            logbuchBytes = f.readAll();
    }
    QFile::remove(logbuch.Pfad());
    const QString bodenPfad = tmp.filePath(QStringLiteral("boden.csv"));
    BenchLogbuch::laufe(
        state, anzahl, [&] { import.Importiere(adifPfad, e); },
        [&] {
            BenchLogbuch::liesDatei(adifPfad);
            BenchLogbuch::schreibeDatei(bodenPfad, logbuchBytes);
        },
        [&] { QFile::remove(logbuch.Pfad()); });
    state.counters["adif_mb"] = double(adifDatei(anzahl, state.range(1) != 0).size()) / (1024 * 1024);
}
BENCHMARK(BM_ImportInsLeereLogbuch)->Apply(BenchLogbuch::proAnzahl);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
