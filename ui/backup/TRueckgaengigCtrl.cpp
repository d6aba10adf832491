/*
 * Holds at most one undo offer. Anbieten stores the text and the step and starts a single-shot
 * timer whose timeout calls schliessen, which drops the step; rueckgaengig runs the step once.
 * sichtbar is whether a step is stored, so angebotChanged follows every set or clear.
 */
#include "TRueckgaengigCtrl.h"

#include "QmlSingleton.h"
#include "ToMessages.h"

#include <utility>

using namespace Qt::StringLiterals;

TRueckgaengigCtrl::TRueckgaengigCtrl(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TRueckgaengigCtrl::schliessen);
}

TRueckgaengigCtrl::~TRueckgaengigCtrl() = default;

TRueckgaengigCtrl *TRueckgaengigCtrl::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton<TRueckgaengigCtrl>();
}

void TRueckgaengigCtrl::Anbieten(const QString &text, Schritt schritt)
{
    if (!schritt) {
        schliessen();
        return;
    }
    m_text = text;
    m_schritt = std::move(schritt);
    // A new offer replaces the old step and restarts the full dauer.
    m_timer.start(m_dauer);
    Q_EMIT angebotChanged();
}

void TRueckgaengigCtrl::setDauer(int ms)
{
    if (ms == m_dauer)
        return;
    m_dauer = ms;
    // An offer that is showing counts the new duration from now; a stopped timer stays stopped.
    if (m_timer.isActive())
        m_timer.start(m_dauer);
    Q_EMIT dauerChanged();
}

void TRueckgaengigCtrl::schliessen()
{
    m_timer.stop();
    if (!m_schritt)
        return;
    m_schritt = nullptr;
    Q_EMIT angebotChanged();
}

void TRueckgaengigCtrl::rueckgaengig()
{
    if (!m_schritt)
        return;
    // Taken first: a second press while the step runs (a dialog's event
    // loop) finds nothing to undo.
    Schritt schritt = std::exchange(m_schritt, nullptr);
    m_timer.stop();
    Q_EMIT angebotChanged();
    QString fehler;
    const bool ok = schritt(fehler);
    // An empty fehler shows no notice, but rueckgaengigGemacht(false) is still emitted.
    if (!ok && !fehler.isEmpty())
        oMessages().Hinweis(u"Rückgängig"_s, fehler);
    Q_EMIT rueckgaengigGemacht(ok);
}
