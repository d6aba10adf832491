/*
 * Radio service built on TGeraetDienst. Readings from the worker arrive in neuerWert, which keeps
 * the raw Hamlib mode and emits the frequency and logbook-mode signals only when a value changes.
 * wertText builds the state line from the same mode mapping.
 */
#include "TFunkgeraet.h"

#include "THamlibRig.h"
#include "TRigFormat.h"

TFunkgeraet::TFunkgeraet(QObject *parent)
    : TGeraetDienst(
        QString::fromLatin1(TGeraetEinstellung::kGruppeFunkgeraet), QStringLiteral("Funkgerät"),
        [] { return std::make_unique<THamlibRig>(); }, parent)
{ }

TFunkgeraet::~TFunkgeraet()
{
    stoppe();
}

QString TFunkgeraet::frequenzText() const
{
    return m_hz < 0 ? QString() : TRigFormat::FrequenzText(m_hz);
}

void TFunkgeraet::neuerWert(qint64 hz, const QString &mode, double)
{
    m_hamlibMode = mode;
    if (hz != m_hz) {
        m_hz = hz;
        emit frequenzGeaendert(m_hz, frequenzText());
    }
    // When ModeAusHamlib returns empty, m_mode and the signal stay as they were, so the last
    // mapped logbook mode keeps showing.
    const QString logMode = TRigFormat::ModeAusHamlib(mode, einstellung().datenmode);
    if (!logMode.isEmpty() && logMode != m_mode) {
        m_mode = logMode;
        emit modeGeaendert(m_mode);
    }
}

QString TFunkgeraet::wertText() const
{
    QString text = QStringLiteral("Funkgerät: %1 MHz").arg(frequenzText());
    const QString logMode = TRigFormat::ModeAusHamlib(m_hamlibMode, einstellung().datenmode);
    if (!logMode.isEmpty())
        text += u' ' + logMode;
    return text;
}
