#pragma once

#include "TLogbuch.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <array>
#include <functional>
#include <memory>

// The figures of the logbook an operator looks at: QSOs per band, per mode,
// per month and per hour of the day (UTC), the entities (countries) worked,
// per band and with their first QSO, for a period and an own call chosen.
//
// The logbook's bytes are read once into a compact table (the band from the
// frequency through the band table, the entity looked up once per distinct
// call); a new choice of period or own call counts that table again. Both
// happen on a worker thread; Ergebnis() holds the latest figures and
// geaendert() tells when new ones are there. Every write the store it was
// made for signals reads the file again. Needs oStrings() and
// oBaender().
//
// A QSO whose frequency is in no band counts as "ohne Band", one whose date
// cannot be read as "ohne Datum": in the period "alle" it counts everywhere
// but in the months; in any other period it cannot be placed and is left out
// of the figures, but still counted in ohneDatum.
class TStatistik : public QObject
{
    Q_OBJECT

public:
    static constexpr int kOhneBand = -1;
    static const QString kOhneBandText; // "ohne Band"
    static const QString kOhneDatumText; // "ohne Datum"

    enum Zeitraum { Alle, DiesesJahr, Letzte12Monate, EigenerZeitraum };

    struct Auswahl
    {
        Zeitraum zeitraum = Alle;
        QDate von, bis; // EigenerZeitraum, both included; invalid: open
        QString eigenesCall; // empty: every own call; compared in upper case
    };

    // An entity (DXCC) as the country look-up gives it; nummer <= 0: none.
    struct Land
    {
        int nummer = 0;
        QString name;
    };
    // call (upper case, trimmed) → entity. Runs on the worker thread.
    using Nachschlagen = std::function<Land(const QString &call)>;
    // Today's date (UTC); the system clock when empty.
    using Uhr = std::function<QDate()>;

    struct QSO
    {
        int zeile = -1; // 0-based line of the file
        int datum = 0; // yyyymmdd; 0 when unreadable
        int minuten = -1; // UTC minutes of the day; -1 when unreadable
        int band = kOhneBand;
        QString call;
        QString mode;
    };

    struct LandZahlen
    {
        int nummer = 0;
        QString name;
        int qsos = 0;
        QSO erstes; // the earliest by date and time (undated ones last)
        quint32 baender = 0; // bit i: worked on band i
    };

    struct Ergebnis
    {
        int qsos = 0; // QSOs in the choice
        QMap<int, int> jeBand; // band index (kOhneBand) → QSOs
        QMap<QString, int> jeMode; // upper case; "" for none given
        QMap<int, int> jeMonat; // yyyymm → QSOs (dated ones)
        std::array<int, 24> jeStunde{}; // UTC hour → QSOs
        int ohneDatum = 0; // QSOs of the own-call choice with no readable date
        int ohneZeit = 0; // QSOs in the choice with no readable time
        int ohneLand = 0; // QSOs in the choice whose call has no entity
        QList<LandZahlen> laender; // by name
        QMap<int, int> laenderJeBand; // band index → distinct entities
        QStringList eigeneCalls; // every own call of the log, sorted (the choice)
        int zeilen = 0; // lines of the file
        bool lesbar = true; // false: the file could not be read
    };

    // The table read from the bytes, shared between threads unchanged.
    struct Daten;

    // Counts the store's file and counts again after each of its writes.
    TStatistik(TLogbuch &logbuch, Nachschlagen nachschlagen, Uhr uhr = {}, QObject *parent = nullptr);
    ~TStatistik() override;

    // Reads the file and counts in the background; returns at once.
    void Starte();
    // A new choice: counted again in the background from the table read.
    void SetzeAuswahl(const Auswahl &auswahl);
    [[nodiscard]] Auswahl AktuelleAuswahl() const { return m_auswahl; }
    // The latest figures (empty until the first count is done).
    [[nodiscard]] const Ergebnis &Zahlen() const { return m_ergebnis; }
    [[nodiscard]] bool Bereit() const { return m_bereit; }
    // Waits for the worker thread (the result still comes as an event).
    void Warte();

    // The parts, for tests and benchmarks: reading bytes and counting.
    [[nodiscard]] static std::shared_ptr<const Daten> Lies(const QByteArray &bytes, const Nachschlagen &nachschlagen);
    [[nodiscard]] static Ergebnis Zaehle(const Daten &daten, const Auswahl &auswahl, QDate heute);
    // The first and last day a choice covers (invalid: open) for today.
    static void Grenzen(const Auswahl &auswahl, QDate heute, int &von, int &bis);

Q_SIGNALS:
    void geaendert();

private:
    void rechne(bool neuLesen);
    void uebernehme(std::shared_ptr<const Daten> daten, Ergebnis e, quint64 auftrag);
    [[nodiscard]] QDate heute() const;

    QString m_pfad;
    Nachschlagen m_nachschlagen;
    Uhr m_uhr;
    Auswahl m_auswahl;
    std::shared_ptr<const Daten> m_daten;
    Ergebnis m_ergebnis;
    bool m_bereit = false;
    bool m_lesenFaellig = false; // a read of the file is started, not yet taken
    quint64 m_auftrag = 0;
    QThreadPool m_pool;
};
