#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <functional>

class TLogbuch;

// Automatic backups of the logbook: copies of "logbuch.csv" in the folder
// "Sicherungen" of the data directory, named
// "logbuch-YYYY-MM-DD-HHMMSS.csv" after the moment (UTC) they were made.
// A copy is written atomically and only when it differs from the newest
// backup. Kept are the newest kNeueste copies and the newest copy of each
// of the last kTage days; other backups are removed, any other file in the
// folder is left alone. A failed backup (full disk) is reported once and
// never stops the write it came before.
class TSicherungen : public QObject
{
    Q_OBJECT

public:
    using Uhr = std::function<QDateTime()>;
    static constexpr int kNeueste = 10;
    static constexpr int kTage = 30;
    static const QString kOrdnerName; // "Sicherungen"

    enum Ergebnis { Angelegt, Gleich, KeinLogbuch, Fehler };

    struct Sicherung
    {
        QString name;
        QString pfad;
        QDateTime zeit; // UTC, from the name
        qint64 groesse = 0;
        int qsos = 0;
    };

    // uhr: the current time (the system clock when empty).
    explicit TSicherungen(const QString &dirDaten, Uhr uhr = {}, QObject *parent = nullptr);
    ~TSicherungen() override;

    [[nodiscard]] QString Ordner() const { return m_ordner; }

    // Makes a backup now, then removes the backups no longer kept. A failure
    // is reported (ErrorReport) only the first time in a row, and not at
    // all with melden false (the caller shows it); fehler gets its text in
    // any case.
    Ergebnis Sichere(QString *fehler = nullptr, bool melden = true);
    // The same off the calling thread (at program start); the result comes
    // as fertig() on this object's thread.
    void SichereImHintergrund();
    // Before the first write of a day: a backup unless one was made (or
    // found identical) on this day already.
    void SichereVorDemSchreiben();
    // Hooks SichereVorDemSchreiben into every write of this directory's
    // logbook (TLogbuch::SetzeVorDemSchreiben); the destructor unhooks.
    void Anmelden();

    // The backups, newest first.
    [[nodiscard]] QList<Sicherung> Liste() const;
    // Removes the backups not kept; returns their names.
    QStringList Aufraeumen();
    // Puts a backup in place of the logbook (atomically), after the current
    // logbook was itself backed up. False with a German text when the name
    // is no backup, it cannot be read, the current log cannot be backed up
    // or the write fails; then the logbook is unchanged.
    // The caller shows fehler; anzahl gets the number of lines restored.
    bool StelleWiederHer(const QString &name, QString &fehler, int *anzahl = nullptr);

    // The store a restore writes through, so that its listeners learn of
    // it (LogbuchErsetzt); without one a store of its own is used.
    void SetzeLogbuch(TLogbuch *logbuch) { m_store = logbuch; }

    // What a backup holds: its number of QSOs, the earliest and latest QSO
    // date (dd.mm.yyyy; empty when no line has a valid one) and its first
    // lines (at most zeilen) as their 14 values.
    struct Inhalt
    {
        bool ok = false;
        QString fehler;
        int qsos = 0;
        QString erstesDatum;
        QString letztesDatum;
        QList<QStringList> zeilen;
    };
    [[nodiscard]] Inhalt Vorschau(const QString &name, int zeilen) const;

    // Whether a file name is a backup's; zeit gets its moment.
    static bool IstSicherungsname(const QString &name, QDateTime *zeit = nullptr);

    // Waits for a backup running in the background.
    void Warte();

Q_SIGNALS:
    void fertig(int ergebnis);

private:
    Ergebnis sichere(QString &fehler);
    void melde(Ergebnis e, const QString &fehler);
    QStringList aufraeumen();
    [[nodiscard]] QDateTime jetzt() const;

    QString m_dirDaten;
    QString m_logbuch;
    TLogbuch *m_store = nullptr;
    QString m_ordner;
    Uhr m_uhr;
    mutable QMutex m_mutex; // one backup at a time
    QDate m_tag; // day of the last backup made or found identical
    bool m_gemeldet = false;
    bool m_angemeldet = false;
    QThreadPool m_pool;
};
