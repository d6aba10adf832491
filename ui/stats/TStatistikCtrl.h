#pragma once

#include "TLaenderDatei.h"
#include "TSingleton.h"
#include "TStatistik.h"
#include "TStatistikLaender.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class QJSEngine;
class QQmlEngine;
class TLogbuch;
class TStationsDaten;

// Rules of the statistics screen: the choice of period and own call, and
// every figure the screen shows, from TStatistik (counted off the screen
// thread, again after every write of the store). Bars and columns come as
// lists of {text, anzahl, anteil}, anteil being the share of the longest bar
// (0 … 1), so the view only scales. The entities need the country file: until
// setStationsDaten() has given loaded station data, laenderDa is false and
// the view shows laenderHinweis instead. The content form owns one instance;
// QML reaches it as the singleton TStatistikCtrl.
class TStatistikCtrl
    : public QObject
    , public TSingleton<TStatistikCtrl>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool bereit READ bereit NOTIFY zahlenChanged)
    Q_PROPERTY(bool lesbar READ lesbar NOTIFY zahlenChanged)
    Q_PROPERTY(int qsos READ qsos NOTIFY zahlenChanged)
    Q_PROPERTY(QString zusammenfassung READ zusammenfassung NOTIFY zahlenChanged)
    Q_PROPERTY(QVariantList baender READ baender NOTIFY zahlenChanged)
    Q_PROPERTY(QVariantList modi READ modi NOTIFY zahlenChanged)
    Q_PROPERTY(QVariantList monate READ monate NOTIFY zahlenChanged)
    Q_PROPERTY(QVariantList stunden READ stunden NOTIFY zahlenChanged)
    Q_PROPERTY(int ohneBand READ ohneBand NOTIFY zahlenChanged)
    Q_PROPERTY(int ohneDatum READ ohneDatum NOTIFY zahlenChanged)
    Q_PROPERTY(int ohneZeit READ ohneZeit NOTIFY zahlenChanged)
    Q_PROPERTY(int ohneLand READ ohneLand NOTIFY zahlenChanged)
    Q_PROPERTY(int laenderAnzahl READ laenderAnzahl NOTIFY zahlenChanged)
    Q_PROPERTY(TStatistikLaender *laender READ laender CONSTANT)
    Q_PROPERTY(bool laenderDa READ laenderDa NOTIFY laenderDaChanged)
    Q_PROPERTY(QString laenderHinweis READ laenderHinweis NOTIFY laenderDaChanged)
    // Period: 0 alle, 1 dieses Jahr, 2 letzte 12 Monate, 3 eigener Zeitraum.
    Q_PROPERTY(QStringList zeitraeume READ zeitraeume CONSTANT)
    Q_PROPERTY(int zeitraum READ zeitraum WRITE setZeitraum NOTIFY auswahlChanged)
    // The own period's days as typed ("d.m.yyyy"; empty: open).
    Q_PROPERTY(QString von READ von WRITE setVon NOTIFY auswahlChanged)
    Q_PROPERTY(QString bis READ bis WRITE setBis NOTIFY auswahlChanged)
    Q_PROPERTY(QString datumFehler READ datumFehler NOTIFY auswahlChanged)
    // "alle Calls", then every own call of the log; index 0: every own call.
    Q_PROPERTY(QStringList eigeneCalls READ eigeneCalls NOTIFY zahlenChanged)
    Q_PROPERTY(int eigenesCallIndex READ eigenesCallIndex WRITE setEigenesCallIndex NOTIFY auswahlChanged)

public:
    static constexpr const char kDienstName[] = "TStatistikCtrl";
    static const QString kAlleCalls; // "alle Calls"
    static const QString kOhneMode; // "ohne Mode"

    // uhr: today's date (UTC); the program's clock (ToDates) when empty.
    explicit TStatistikCtrl(TLogbuch &logbuch, TStatistik::Uhr uhr, QObject *parent);
    ~TStatistikCtrl() override;

    static TStatistikCtrl *create(QQmlEngine *, QJSEngine *);

    // The station data whose country file gives the entities; used as soon
    // as it is loaded (now, or when it tells bereitChanged). Null: none.
    void setStationsDaten(TStationsDaten *daten);
    // The entity look-up of a country file, as the figures use it.
    [[nodiscard]] static TStatistik::Nachschlagen Nachschlagen(std::shared_ptr<const TLaenderDatei> laender);

    // The screen opens: the first time, the log is read and counted, and
    // from then on again after every write of the store.
    void Oeffne();
    // Waits for the counting started (tests).
    void Warte();

    [[nodiscard]] bool bereit() const { return m_statistik && m_statistik->Bereit(); }
    [[nodiscard]] bool lesbar() const { return zahlen().lesbar; }
    [[nodiscard]] int qsos() const { return zahlen().qsos; }
    [[nodiscard]] QString zusammenfassung() const;
    [[nodiscard]] QVariantList baender() const { return m_baender; }
    [[nodiscard]] QVariantList modi() const { return m_modi; }
    [[nodiscard]] QVariantList monate() const { return m_monate; }
    [[nodiscard]] QVariantList stunden() const { return m_stunden; }
    [[nodiscard]] int ohneBand() const { return zahlen().jeBand.value(TStatistik::kOhneBand); }
    [[nodiscard]] int ohneDatum() const { return zahlen().ohneDatum; }
    [[nodiscard]] int ohneZeit() const { return zahlen().ohneZeit; }
    [[nodiscard]] int ohneLand() const { return zahlen().ohneLand; }
    [[nodiscard]] int laenderAnzahl() const { return int(zahlen().laender.size()); }
    [[nodiscard]] TStatistikLaender *laender() { return &m_laender; }
    [[nodiscard]] bool laenderDa() const { return bool(m_nachschlagen); }
    [[nodiscard]] QString laenderHinweis() const;

    [[nodiscard]] QStringList zeitraeume() const;
    [[nodiscard]] int zeitraum() const { return int(m_auswahl.zeitraum); }
    void setZeitraum(int z);
    [[nodiscard]] QString von() const { return m_von; }
    [[nodiscard]] QString bis() const { return m_bis; }
    void setVon(const QString &t);
    void setBis(const QString &t);
    [[nodiscard]] QString datumFehler() const { return m_datumFehler; }
    [[nodiscard]] QStringList eigeneCalls() const;
    [[nodiscard]] int eigenesCallIndex() const;
    void setEigenesCallIndex(int i);

    // A tap on an entity of the list (row of laender): the logbook list is
    // to show its QSOs (landGewaehlt with the search text).
    Q_INVOKABLE void zeigeLand(int row);
    // The logbook list's search term for an entity's QSOs.
    [[nodiscard]] static QString LandSuchbegriff(const QString &name);
    // call → the name of its entity as the figures name it ("" for none;
    // empty function while laenderDa is false), for the list's search.
    [[nodiscard]] std::function<QString(const QString &call)> LandNameVon() const;

Q_SIGNALS:
    void zahlenChanged();
    void auswahlChanged();
    void laenderDaChanged();
    void landGewaehlt(const QString &suche);

private:
    // The latest figures; empty until the screen has been opened.
    [[nodiscard]] const TStatistik::Ergebnis &zahlen() const;
    void neueStatistik();
    void uebernimm();
    void auswahlSetzen();
    [[nodiscard]] static bool datumAus(const QString &t, QDate &d);

    TLogbuch &m_logbuch;
    TStatistik::Uhr m_uhr;
    TStatistik::Nachschlagen m_nachschlagen;
    std::unique_ptr<TStatistik> m_statistik; // null until opened
    QPointer<TStationsDaten> m_stationsDaten;
    bool m_geoeffnet = false;
    TStatistik::Auswahl m_auswahl;
    QString m_von, m_bis, m_datumFehler;
    QVariantList m_baender, m_modi, m_monate, m_stunden;
    TStatistikLaender m_laender{this};
};
