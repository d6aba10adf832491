#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// ADIF as the program writes it: the record line of a QSO's 14 logbook
// values, and the export file made from a whole logbook's bytes.
//
// A record is "<TAG:N>V " per field (N the trimmed value's length in UTF-16
// units), QSO_DATE and TIME_ON rewritten from "dd.mm.yyyy" / "hh:mm" (empty
// when unreadable), FREQ with a point, then "<EOR> ". The file is "<EOH>"
// and one record per QSO, each line ended by CR LF; it is Windows-1252
// unless a record it takes does not fit, then all of it is UTF-8 with BOM.
// Needs oDates() for dates and times the logbook did not write itself.
class TADIFSchreiber
{
public:
    static constexpr int kFelder = 14;

    // The QSOs a file takes: all, or those whose date (a day number of
    // ToDates) lies from von to bis.
    struct Bereich
    {
        bool alle = true;
        qint32 von = 0;
        qint32 bis = 0;
    };

    struct Ergebnis
    {
        qsizetype records = 0; // 0: no QSO taken, nothing written
        bool ok = true; // false: the file could not be written (fehler says why)
        QString fehler;
    };

    // One record line, without a line end.
    [[nodiscard]] static QString Zeile(const QStringList &felder);

    // Writes the export file of a logbook file's bytes (mark included)
    // atomically, as it is made: it never stands whole in memory, and the
    // old file stays when nothing is taken or a write fails.
    [[nodiscard]] static Ergebnis SchreibeDatei(const QString &pfad, const QByteArray &logbuch, const Bereich &bereich);
};
