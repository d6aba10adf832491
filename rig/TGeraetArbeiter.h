#pragma once

#include "TGeraetZugang.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

// Lives on a device's worker thread and makes every call into the device
// there: opens it, polls it at the set interval, reopens it quietly after it
// was lost, and reports through queued signals.
class TGeraetArbeiter : public QObject
{
    Q_OBJECT
public:
    using ZugangFabrik = std::function<std::unique_ptr<TGeraetZugang>()>;

    // The access is made on the worker thread, at beginne().
    TGeraetArbeiter(ZugangFabrik fabrik, const TGeraetEinstellung &einstellung);
    ~TGeraetArbeiter() override;

    // Starts polling (first poll at once); called on the worker thread.
    void beginne();
    // Turns a rotator to the azimuth (opening it first when needed).
    void drehe(double azimut);

signals:
    // A reading; the device answers.
    void gelesen(qint64 hz, const QString &mode, double azimut);
    // The device stopped answering (once per loss).
    void verloren();
    // Opening failed before the device ever answered with these settings:
    // a German text naming the port or address (emitted when it changes).
    void fehler(const QString &text);
    void gedreht(bool ok, const QString &fehler);

private:
    void abfrage();
    bool verbinde();

    ZugangFabrik m_fabrik;
    std::unique_ptr<TGeraetZugang> m_zugang;
    TGeraetEinstellung m_einstellung;
    QTimer *m_timer = nullptr;
    bool m_offen = false;
    bool m_jeVerbunden = false;
    bool m_verlorenGemeldet = false;
    QString m_letzterFehler;
};
