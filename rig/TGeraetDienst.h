#pragma once

#include "TGeraetEinstellung.h"
#include "TGeraetZugang.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <functional>
#include <memory>

class TGeraetArbeiter;

// Owner side of one Hamlib device: runs a TGeraetArbeiter on a thread of its
// own and keeps the last state for the screen. Nothing here calls the device,
// so the owner's thread never waits for it (except in the destructor, which
// lets a running call finish).
class TGeraetDienst : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool aktiv READ aktiv NOTIFY zustandGeaendert)
    Q_PROPERTY(bool erreichbar READ erreichbar NOTIFY zustandGeaendert)
    Q_PROPERTY(QString zustandText READ zustandText NOTIFY zustandGeaendert)
    Q_PROPERTY(QString fehler READ fehler NOTIFY fehlerGeaendert)
public:
    using ZugangFabrik = std::function<std::unique_ptr<TGeraetZugang>()>;

    ~TGeraetDienst() override;

    // Replaces how a device access is made (tests); applies at the next start.
    void setZugangFabrik(ZugangFabrik fabrik);

    // (Re)starts with the settings; model 0 stops.
    void starte(const TGeraetEinstellung &einstellung);
    // Reads the service's group of BRISKO.conf and starts with it.
    void starteAusEinstellungen();
    // Stops polling without waiting for a call in progress.
    void stoppe();

    [[nodiscard]] const TGeraetEinstellung &einstellung() const { return m_einstellung; }
    [[nodiscard]] const QString &gruppe() const { return m_gruppe; }
    // A device is set and being polled.
    [[nodiscard]] bool aktiv() const { return m_laeuft; }
    [[nodiscard]] bool erreichbar() const { return m_erreichbar; }
    // One short German line: the values, "<Gerät> wird verbunden …" until
    // the first answer or failure, "<Gerät> nicht erreichbar", or empty
    // while switched off.
    [[nodiscard]] QString zustandText() const;
    // German error of a setting that never reached the device; else empty.
    [[nodiscard]] const QString &fehler() const { return m_fehler; }

signals:
    void zustandGeaendert();
    void fehlerGeaendert(const QString &fehler);

protected:
    TGeraetDienst(const QString &gruppe, const QString &geraetName, ZugangFabrik standard, QObject *parent);

    // A reading arrived (owner thread).
    virtual void neuerWert(qint64 hz, const QString &mode, double azimut) = 0;
    // The state line while the device answers.
    [[nodiscard]] virtual QString wertText() const = 0;
    // Result of a turn (rotator).
    virtual void drehErgebnis(bool ok, const QString &fehler);
    // Queues a turn to the worker; false when no device is running.
    bool sendeDrehen(double azimut);

private:
    void setzeFehler(const QString &text);

    QString m_gruppe;
    QString m_geraetName;
    ZugangFabrik m_fabrik;
    TGeraetEinstellung m_einstellung;
    QPointer<QThread> m_thread;
    QPointer<TGeraetArbeiter> m_arbeiter;
    QList<QPointer<QThread>> m_alteThreads;
    quint64 m_generation = 0;
    bool m_laeuft = false;
    bool m_erreichbar = false;
    // The worker has answered or failed since the start.
    bool m_beantwortet = false;
    QString m_fehler;
};
