#pragma once

#include "TADIFLeser.h"
#include "TLogbuch.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// ADIF import into the logbook: reads an ADIF file (TADIFLeser), maps each
// record to the 14 fields of a QSO, leaves out QSOs the logbook already has
// (same call, date, UTC, band and mode, call and mode without regard to
// case; also a second copy within the file), and appends the new QSOs,
// sorted by date and time among themselves, after the existing lines in one
// write through TLogbuch::HaengeQSOsAn.
//
// Mapping: CALL; QSO_DATE (yyyymmdd) -> "dd.mm.yyyy"; TIME_ON (hhmm or
// hhmmss) -> "hh:mm"; MODE, but SSB for SSB with any submode and the SUBMODE
// for every other mode except CW, AM and FM; FREQ with ',' for '.', else
// the lower edge of BAND; RST_SENT, RST_RCVD, NAME, QTH, GRIDSQUARE,
// DARC_DOK; COMMENT, else NOTES; STATION_CALLSIGN, else OPERATOR;
// MY_GRIDSQUARE, else OWN_GRIDSQUARE. Values are trimmed and stored as the
// store stores them (TLogbuch::Lesewert). A record without CALL, or with a
// date or time that is not one, is refused with its number and reason.
//
// A band is one of ADIF's band table (edges included), so the dupe check and
// the lower edge of BAND follow ADIF, not the operator's IARU region.
// Needs oStrings() (the store's field reader).
class TADIFImport
{
public:
    struct Abgelehnt
    {
        int nummer = 0; // record number in the file, 1-based
        QString grund;
    };
    struct Ergebnis
    {
        // False when the file could not be read at all (missing, unreadable,
        // no ADIF in it) or the logbook exists but cannot be read; fehler
        // says why in German, and nothing is written.
        bool lesbar = false;
        QString fehler;
        int gefunden = 0; // records in the file, refused ones included
        int schonDa = 0; // left out as already in the logbook
        int fehlerhaft = 0; // refused (see abgelehnt)
        int ausBand = 0; // new QSOs without FREQ: lower band edge taken
        int neu = 0; // new QSOs
        // Their record lines (TLogbuch::QSOZeile) in the order they are
        // appended, CR LF after each, in Windows-1252 or (zeilenUtf8) UTF-8
        // without mark: the append writes them as they are into a logbook
        // of that encoding.
        QByteArray zeilen;
        bool zeilenUtf8 = false;
        QList<Abgelehnt> abgelehnt;
        bool geschrieben = false; // Importiere wrote them

        // The first hoechstens of those lines as texts (all: -1);
        // TLogbuch::QSOFelder gives their values.
        [[nodiscard]] QStringList Neue(qsizetype hoechstens = -1) const;
    };

    // Told now and then while a file is read: bytes of the ADIF file read so
    // far and its size (on the reading thread).
    using Fortschritt = std::function<void(qint64 gelesen, qint64 gesamt)>;

    explicit TADIFImport(TLogbuch &logbuch);

    // Reads the file and compares it with the logbook; writes nothing.
    [[nodiscard]] Ergebnis Pruefe(const QString &adifPfad, const Fortschritt &fortschritt = {}) const;
    [[nodiscard]] Ergebnis PruefeBytes(const QByteArray &adif, const Fortschritt &fortschritt = {}) const;
    // Pruefe, then appends the new QSOs in one write. False when the file
    // could not be read (e.fehler) or the logbook could not be read or
    // written (reported through ErrorReport, e.fehler says so too); the
    // logbook is then unchanged. With rueckgaengig, it holds what taking the
    // whole import back needs (TLogbuch::NimmAnhangZurueck) once QSOs were
    // written.
    bool Importiere(const QString &adifPfad, Ergebnis &e, const Fortschritt &fortschritt = {},
                    TLogbuch::Anhang *rueckgaengig = nullptr);

    // "1.234 QSOs gefunden, 12 schon im Logbuch, 3 fehlerhaft", and on a
    // further line what was (or, before the import, will be) taken over.
    [[nodiscard]] static QString Zusammenfassung(const Ergebnis &e);
    // "Datensatz 17: <reason>"
    [[nodiscard]] static QString AbgelehntText(const Abgelehnt &a);
    // The German refusal when the copy of the log made before an import
    // could not be written.
    [[nodiscard]] static QString OhneSicherung();

    // One record as the 14 values of a QSO; an empty list and grund when it
    // is refused. ausBand tells that the frequency came from BAND.
    [[nodiscard]] static QStringList Abbilden(const TADIFLeser &leser, const TADIFLeser::Satz &satz, QString &grund,
                                              bool &ausBand);
    // The lower edge of an ADIF band ("20m", any case) as the logbook writes a
    // frequency ("14,000"); empty for an unknown band.
    [[nodiscard]] static QString Bandanfang(const QString &band);

    // Maps every record through its decoded text, as the usual records are
    // mapped on their bytes otherwise (both give the same; for comparing).
    void SetzeNurText(bool ja) { m_nurText = ja; }

private:
    Ergebnis pruefe(const QByteArray &adif, const Fortschritt &fortschritt) const;

    TLogbuch &m_logbuch;
    bool m_nurText = false;
};
