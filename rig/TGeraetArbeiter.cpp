/*
 * Worker for one device. beginne creates the access and the poll timer on the worker thread. Each
 * tick calls abfrage, which opens the device through verbinde when needed and then reads it. The
 * flags m_jeVerbunden and m_verlorenGemeldet decide how a failure is reported: as fehler if the
 * device never answered, or as verloren once per loss.
 */
#include "TGeraetArbeiter.h"

#include <QThread>

TGeraetArbeiter::TGeraetArbeiter(ZugangFabrik fabrik, const TGeraetEinstellung &einstellung)
    : m_fabrik(std::move(fabrik))
    , m_einstellung(einstellung)
{ }

TGeraetArbeiter::~TGeraetArbeiter()
{
    if (m_zugang && m_offen)
        m_zugang->schliessen();
}

void TGeraetArbeiter::beginne()
{
    m_zugang = m_fabrik();
    m_timer = new QTimer(this);
    m_timer->setInterval(m_einstellung.abfrageMs);
    connect(m_timer, &QTimer::timeout, this, &TGeraetArbeiter::abfrage);
    m_timer->start();
    // Polls once right away instead of waiting a full interval for the first value.
    abfrage();
}

bool TGeraetArbeiter::verbinde()
{
    if (!m_zugang)
        return false;
    if (m_offen)
        return true;
    QString text;
    if (m_zugang->oeffnen(m_einstellung, text)) {
        m_offen = true;
        return true;
    }
    if (!m_jeVerbunden) {
        // Never answered with these settings: most likely a wrong setting.
        if (text != m_letzterFehler) {
            m_letzterFehler = text;
            emit fehler(text);
        }
    } else if (!m_verlorenGemeldet) {
        m_verlorenGemeldet = true;
        emit verloren();
    }
    return false;
}

void TGeraetArbeiter::abfrage()
{
    // After stoppe has requested an interruption, the poll is skipped, so no new device call
    // starts once the owner has let go.
    if (QThread::currentThread()->isInterruptionRequested() || !verbinde())
        return;
    TGeraetWert wert;
    if (m_zugang->abfragen(wert)) {
        m_jeVerbunden = true;
        m_verlorenGemeldet = false;
        m_letzterFehler.clear();
        emit gelesen(wert.hz, wert.mode, wert.azimut);
        return;
    }
    // Lost: close now and reopen quietly at the next poll.
    m_zugang->schliessen();
    m_offen = false;
    if (!m_verlorenGemeldet) {
        m_verlorenGemeldet = true;
        emit verloren();
    }
}

void TGeraetArbeiter::drehe(double azimut)
{
    QString text;
    if (!verbinde()) {
        // Falls back to a fixed text when no opening error is stored, for example after a loss,
        // when a successful read had cleared m_letzterFehler.
        emit gedreht(false, m_letzterFehler.isEmpty() ? QStringLiteral("Rotor nicht erreichbar.") : m_letzterFehler);
        return;
    }
    const bool ok = m_zugang->drehen(azimut, text);
    emit gedreht(ok, text);
}
