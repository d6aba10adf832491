#pragma once

#include "TLogbuch.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <memory>
#include <vector>

// Which stations are in the logbook: an index in memory from the base call
// to the lines of its QSOs, for the worked-before hint while a call is
// typed. It keeps the file's bytes; date, time, band and mode are read from
// a call's lines when it is asked for.
//
// Calls are compared in upper case and without portable additions: of the
// parts between '/' the base call is the longest part holding both a letter
// and a digit (the first of equally long ones); without such a part, the
// longest part. "DL1ABC/P", "EA8/DL1ABC", "DL1ABC/MM" and "PA/DL1ABC/P" all
// count as "DL1ABC".
//
// The band comes from the frequency (comma or point) through the band
// table; a frequency outside every band has none. The index is built in the
// background (Starte) and stays right through every write of the program:
// it listens to the store it was made for, which signals each append,
// change and delete. A file
// changed by anything else (its size or time differs from what the index
// saw) is read again (Pruefe). Needs oStrings() and oBaender().
class TRufIndex : public QObject
{
    Q_OBJECT

public:
    static constexpr int kKeinBand = -1;

    // One QSO as the index keeps it.
    struct QSO
    {
        int zeile = -1; // 0-based line of the file
        int datum = 0; // yyyymmdd; 0 when the date is no "dd.mm.yyyy"
        int minuten = -1; // UTC as minutes of the day; -1 when no "hh:mm"
        int band = kKeinBand; // index in the band table
        QString mode; // upper case, trimmed
    };

    // What the logbook says about a call.
    struct Auskunft
    {
        int anzahl = 0; // QSOs with this base call
        QSO letztes; // the latest of them (date, time, line)
        bool dupe = false;
        QSO dupeQSO; // the latest on the same band and mode
    };

    // Indexes the store's file and follows the store's writes.
    explicit TRufIndex(TLogbuch &logbuch, QObject *parent = nullptr);
    ~TRufIndex() override;

    [[nodiscard]] QString Pfad() const { return m_pfad; }

    // The base call as the index compares it (upper case); empty when the
    // call has no characters besides '/' and blanks.
    [[nodiscard]] static QString Basisrufzeichen(QStringView call);
    // The band index for a frequency text in MHz; kKeinBand outside bands.
    [[nodiscard]] static int BandAusFrequenz(QStringView freq);
    // The same for the bytes of a Windows-1252 frequency text (ASCII bytes
    // are the same text in UTF-8).
    [[nodiscard]] static int BandAusFrequenz(QByteArrayView freq);
    // "dd.mm.yyyy" as yyyymmdd, 0 for anything else.
    [[nodiscard]] static int DatumAusText(QStringView datum);

    // Builds in the background when the index is not ready or the file
    // changed; returns at once. bereitChanged() tells when it is done.
    void Starte();
    // Builds now on this thread (tests, benchmarks).
    void BaueJetzt();
    // Compares the file with what the index saw; a difference starts a
    // rebuild in the background and makes the index not ready until done.
    // True when the index is ready and matches the file.
    bool Pruefe();
    [[nodiscard]] bool Bereit() const { return m_daten != nullptr && !m_veraltet; }

    // All QSOs with the base call of this call (any order); empty when not
    // ready.
    [[nodiscard]] QList<QSO> QSOs(QStringView call) const;
    // Base calls of the log containing the text (upper case, blanks around
    // it ignored), at most hoechstens, each once, in the order of the first
    // line that still holds them (the file's order; lines written since the
    // build come after); calls whose QSOs were all deleted are left out.
    // Empty when not ready. For the call suggestions (TRufVorschlaege).
    [[nodiscard]] QStringList RufeMitTeil(QStringView teil, int hoechstens) const;
    // Count, latest QSO and a dupe on the band and mode given (band
    // kKeinBand or an empty mode: no dupe). ausgenommen: the 14 values of a
    // stored QSO that does not count (the one being changed); one matching
    // QSO of its base call is left out.
    [[nodiscard]] Auskunft Frage(QStringView call, int band, QStringView mode,
                                 const QStringList &ausgenommen = {}) const;

    // Number of lines the index knows the file to have.
    [[nodiscard]] int Zeilen() const;
    // Bytes the index holds on the heap (approximately).
    [[nodiscard]] qint64 Speicher() const;

    struct Daten;

Q_SIGNALS:
    // Ready, not ready, or its contents changed: hints should ask again.
    void geaendert();

private:
    void geschrieben(const TLogbuch::Schreibvorgang &v);
    void uebernehme(std::unique_ptr<Daten> d, quint64 auftrag);

    QString m_pfad;
    std::unique_ptr<Daten> m_daten;
    bool m_veraltet = false; // the file changed; a rebuild is due
    bool m_baut = false; // a background build is running
    quint64 m_auftrag = 0; // number of the latest build started
    QThreadPool m_pool;
};
