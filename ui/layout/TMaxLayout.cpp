#include "TMaxLayout.h"

TMaxLayout::TMaxLayout(const QString &name, QObject *parent)
    : QObject(parent)
{
    setObjectName(name);
    m_gleitTimer.setSingleShot(true);
    m_gleitTimer.setInterval(kGleitDauer);
    connect(&m_gleitTimer, &QTimer::timeout, this, [this] {
        const auto fertig = std::move(m_gleitFertig);
        m_gleitFertig = nullptr;
        m_sichtbar = false;
        setGleitetAus(false);
        Q_EMIT sichtbarChanged();
        if (fertig)
            fertig();
    });
}

void TMaxLayout::setSichtbar(bool v)
{
    // A direct open or close wins over a slide-out still running, so a screen
    // opened again at once is not hidden by the end of its old slide-out.
    m_gleitTimer.stop();
    m_gleitFertig = nullptr;
    setGleitetAus(false);
    if (v == m_sichtbar)
        return;
    m_sichtbar = v;
    Q_EMIT sichtbarChanged();
}

void TMaxLayout::starteGleitenAus(std::function<void()> fertig)
{
    m_gleitFertig = std::move(fertig);
    setGleitetAus(true);
    m_gleitTimer.start();
}

void TMaxLayout::setGleitetAus(bool g)
{
    if (g == m_gleitetAus)
        return;
    m_gleitetAus = g;
    Q_EMIT gleitetAusChanged();
}

void TMaxLayout::setWarten(bool an, const QString &text)
{
    if (an == m_warten && text == m_warteText)
        return;
    m_warten = an;
    m_warteText = an ? text : QString();
    Q_EMIT wartenChanged();
}
