#pragma once

// A device access that wraps a real one and records the thread of every
// call; it can hold the open call until the test releases it.

#include "TGeraetZugang.h"

#include <QList>
#include <QMutex>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <memory>

struct GeraetProtokoll
{
    QMutex sperre;
    QList<QThread *> threads;
    bool oeffnenHalten = false;
    std::atomic<bool> imOeffnen{false};
    QSemaphore freigabe;

    void merke()
    {
        QMutexLocker l(&sperre);
        threads.append(QThread::currentThread());
    }
    QList<QThread *> aufrufe()
    {
        QMutexLocker l(&sperre);
        return threads;
    }
};

class GeraetAufzeichner : public TGeraetZugang
{
public:
    GeraetAufzeichner(std::unique_ptr<TGeraetZugang> echt, std::shared_ptr<GeraetProtokoll> p)
        : m_echt(std::move(echt))
        , m_p(std::move(p))
    {
        m_p->merke();
    }
    ~GeraetAufzeichner() override { m_p->merke(); }
    bool oeffnen(const TGeraetEinstellung &e, QString &fehler) override
    {
        m_p->merke();
        if (m_p->oeffnenHalten) {
            m_p->imOeffnen = true;
            // Bounded, so a wrong thread shows as a failed check, not a hang.
            m_p->freigabe.tryAcquire(1, 10000);
            m_p->imOeffnen = false;
        }
        return m_echt->oeffnen(e, fehler);
    }
    void schliessen() override
    {
        m_p->merke();
        m_echt->schliessen();
    }
    bool abfragen(TGeraetWert &w) override
    {
        m_p->merke();
        return m_echt->abfragen(w);
    }
    bool drehen(double az, QString &fehler) override
    {
        m_p->merke();
        return m_echt->drehen(az, fehler);
    }

private:
    std::unique_ptr<TGeraetZugang> m_echt;
    std::shared_ptr<GeraetProtokoll> m_p;
};
