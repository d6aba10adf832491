/*
 * Rotor service: builds THamlibRot devices through TGeraetDienst, turns the antenna on request and
 * keeps the last azimuth for the azimut property.
 */
#include "TRotor.h"

#include "THamlibRot.h"
#include "TRigFormat.h"

#include <cmath>

TRotor::TRotor(QObject *parent)
    : TGeraetDienst(
        QString::fromLatin1(TGeraetEinstellung::kGruppeRotor), QStringLiteral("Rotor"),
        [] { return std::make_unique<THamlibRot>(); }, parent)
{ }

TRotor::~TRotor()
{
    stoppe();
}

bool TRotor::drehe(double richtung, bool langerWeg)
{
    // NaN or infinite headings are refused here, so sendeDrehen only ever receives a folded value.
    if (!std::isfinite(richtung))
        return false;
    return sendeDrehen(TRigFormat::Richtung(richtung, langerWeg));
}

void TRotor::neuerWert(qint64, const QString &, double azimut)
{
    // Frequency and mode are ignored here; the signal fires only when the azimuth changes.
    if (azimut != m_azimut) {
        m_azimut = azimut;
        emit azimutGeaendert(m_azimut);
    }
}

QString TRotor::wertText() const
{
    return QStringLiteral("Rotor: %1°").arg(qRound(TRigFormat::Richtung(m_azimut, false)));
}

void TRotor::drehErgebnis(bool ok, const QString &fehler)
{
    emit gedreht(ok, fehler);
}
