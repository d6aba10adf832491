#include "TVorgabewerte.h"

#include "ErrorReport.h"
#include "TextFile.h"
#include "ToSetups.h"
#include "ToStrings.h"

namespace {

const QString kSlast = QStringLiteral("slast.txt");
const QString kEigdaten = QStringLiteral("eigdaten.txt");
const QString kExportdaten = QStringLiteral("exportdaten.txt");

// Line n (1-based) into ziel, only when the file has it.
void zeile(const QStringList &zeilen, int n, QString &ziel)
{
    if (zeilen.size() >= n)
        ziel = zeilen.at(n - 1);
}

} // namespace

TVorgabewerte::TVorgabewerte()
    : m_dir(oSetups().DirDaten())
{ }

TVorgabewerte::TVorgabewerte(const QString &dirDaten)
    : m_dir(ToSetups::MitTrenner(dirDaten))
{ }

void TVorgabewerte::Lade()
{
    const TextFile::Content slast = TextFile::read(Pfad(kSlast));
    if (slast.exists) {
        const QStringList &z = slast.lines;
        zeile(z, 1, slastFreq);
        zeile(z, 2, slastMode);
        zeile(z, 3, slastRSTs);
        zeile(z, 4, slastRSTr);
        zeile(z, 5, slastdatum);
        zeile(z, 6, slastutc);
        zeile(z, 7, slastMeinCall);
        zeile(z, 8, slastMeinLoc);
    }
    const TextFile::Content eigen = TextFile::read(Pfad(kEigdaten));
    if (eigen.exists) {
        zeile(eigen.lines, 1, slastMeinCall);
        zeile(eigen.lines, 2, slastMeinLoc);
    }
    const TextFile::Content export_ = TextFile::read(Pfad(kExportdaten));
    if (export_.exists)
        zeile(export_.lines, 1, slastexportemail);
}

bool TVorgabewerte::SchreibeSlast(QString *fehler)
{
    return schreibe(kSlast, {slastFreq, slastMode, slastRSTs, slastRSTr, slastdatum, slastutc}, fehler);
}

bool TVorgabewerte::SchreibeEigdaten()
{
    return schreibe(kEigdaten, {slastMeinCall, slastMeinLoc});
}

bool TVorgabewerte::schreibe(const QString &dateiname, const QStringList &zeilen, QString *fehlerText)
{
    QStringList z;
    z.reserve(zeilen.size());
    for (const QString &s : zeilen)
        z.append(ToStrings::Einzeilig(s)); // a line break would shift every later line
    const QString pfad = Pfad(dateiname);
    QString fehler;
    // Written anew: the program's own 8-bit form (TextFile switches to UTF-8
    // with BOM by itself for a text that form cannot hold).
    if (TextFile::write(pfad, z, TextFile::Encoding::Windows1252, &fehler))
        return true;
    if (fehlerText)
        *fehlerText = fehler;
    else
        ErrorReport::report(fehler); // names the file and the reason
    return false;
}
