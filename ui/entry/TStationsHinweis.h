#pragma once

#include "TGearbeiteteLaender.h"
#include "TLaenderDatei.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QThreadPool>

#include <memory>

class TLogbuch;
class TStationsDaten;

// What the entry shows about the station whose call is typed: the country
// line (entity, continent, zones, distance and bearing), "Neues Land!" /
// "Neues Band für …" from the log's countries, the call suggestions and the
// DOK of the DOK list. The countries of the log are gathered on a worker
// thread once the station data are loaded, then follow every write of the
// store (an append adds its QSO, any other write gathers them again); a file
// changed by anything else is gathered again at Pruefe().
class TStationsHinweis : public QObject
{
    Q_OBJECT

public:
    // daten may be null (no station data: every answer is empty).
    TStationsHinweis(TLogbuch &logbuch, TStationsDaten *daten, QObject *parent = nullptr);
    ~TStationsHinweis() override;

    // Uses other station data (tests); the log's countries are gathered again.
    void SetzeDaten(TStationsDaten *daten);
    [[nodiscard]] TStationsDaten *Daten() const { return m_daten; }

    // Starts gathering the log's countries when the data are loaded and the
    // file is not what was gathered; returns at once.
    void Pruefe();
    // Gathers now on this thread (tests).
    void SammleJetzt();
    // The log's countries are known (the new-country hint can be given).
    [[nodiscard]] bool LaenderBereit() const { return m_gearbeitet != nullptr; }

    struct Auskunft
    {
        TLaenderDatei::Treffer land;
        QString zeile; // "Japan · AS · CQ 25 · ITU 45 · ≈ 9.156 km · 37°"
        QString landHinweis; // "Neues Land!", "Neues Band für Japan" or empty
        bool neuesLand = false;
        double peilung = -1; // degrees, short path; < 0 when unknown
    };
    // band: index in the band table (TRufIndex::kKeinBand: no band hint).
    [[nodiscard]] Auskunft Frage(QStringView call, QStringView eigenerLocator, QStringView stationsLocator,
                                 int band) const;
    // The entity's name of a call; empty when unknown or without data.
    [[nodiscard]] QString Land(QStringView call) const;
    // Up to six calls containing the text, logRufe first.
    [[nodiscard]] QStringList Vorschlaege(QStringView text, const QStringList &logRufe) const;
    // The DOK list's DOK of a call; empty when none.
    [[nodiscard]] QString DOK(QStringView call) const;
    // The notice that the data package is missing, once per program run.
    [[nodiscard]] QString HinweisEinmal();

Q_SIGNALS:
    // Data loaded or the log's countries changed: hints should ask again.
    void geaendert();

private:
    struct Stempel
    {
        qint64 groesse = -1;
        QDateTime zeit;
        bool operator==(const Stempel &o) const { return groesse == o.groesse && zeit == o.zeit; }
    };
    [[nodiscard]] Stempel stempel() const;
    void datenBereit();
    void angehaengt(const QStringList &zeilen);
    void veraltet();
    void uebernehme(std::shared_ptr<TGearbeiteteLaender> g, Stempel s, quint64 auftrag);

    TLogbuch &m_log;
    TStationsDaten *m_daten = nullptr;
    std::shared_ptr<const TLaenderDatei> m_laender; // kept while countries are gathered with it
    std::shared_ptr<TGearbeiteteLaender> m_gearbeitet;
    Stempel m_stand;
    bool m_sammelt = false;
    bool m_veraltet = true;
    quint64 m_auftrag = 0;
    QThreadPool m_pool;
};
