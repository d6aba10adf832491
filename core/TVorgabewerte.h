#pragma once

#include <QString>
#include <QStringList>

// The values entered last ("Vorgabewerte") that pre-fill each new QSO, and
// the files behind them in the data directory:
//   "slast.txt"       lines 1-6: frequency, mode, reports sent/received,
//                     date, UTC (lines 7/8, operator callsign and locator,
//                     are still accepted when reading)
//   "eigdaten.txt"    line 1 operator callsign, line 2 operator locator
//   "exportdaten.txt" line 1 last export mail address (read only)
// The content form owns one instance; its pickers copy their text into the
// fields on every change, so a write always stores what was last shown.
class TVorgabewerte
{
public:
    // Data directory from oSetups().
    TVorgabewerte();
    // Works in the given data directory (a "/" is appended when missing).
    explicit TVorgabewerte(const QString &dirDaten);

    QString slastFreq;
    QString slastMode;
    QString slastRSTs;
    QString slastRSTr;
    QString slastdatum; // "dd.mm.yyyy"
    QString slastutc; // "hh:mm"
    QString slastMeinCall;
    QString slastMeinLoc;
    QString slastexportemail;
    QString slastexportvon; // current export range, never stored
    QString slastexportbis;

    // Fills the fields from the three files; a field whose line is missing
    // (or whose file is missing) keeps its value. "eigdaten.txt" wins over
    // lines 7/8 of "slast.txt". Never writes.
    void Lade();

    // Writes "slast.txt" anew with six lines. A failed write gives false and
    // keeps the old file; its text goes to *fehler when given, else to
    // ErrorReport.
    bool SchreibeSlast(QString *fehler = nullptr);
    // Writes "eigdaten.txt" anew with the operator callsign and locator.
    bool SchreibeEigdaten();

    [[nodiscard]] QString Pfad(const QString &dateiname) const { return m_dir + dateiname; }
    [[nodiscard]] QString DirDaten() const { return m_dir; }

private:
    bool schreibe(const QString &dateiname, const QStringList &zeilen, QString *fehler = nullptr);

    QString m_dir;
};
