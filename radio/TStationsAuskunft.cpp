/*
 * Builds the info line for a looked-up entity (name, continent, CQ and ITU zones) and, through
 * Weg, the distance and bearing. Weg turns the own locator into coordinates with TLocator. When
 * the station's locator is blank or not valid, it uses the entity's coordinates instead and
 * reports this through ungefaehr.
 */
#include "TStationsAuskunft.h"

#include "TLocator.h"

#include <QLocale>

#include <cmath>

bool TStationsAuskunft::Weg(const TLaenderDatei::Treffer &land, QStringView eigenerLocator, QStringView stationsLocator,
                            double &km, double &grad, bool &ungefaehr)
{
    double b1 = 0, l1 = 0;
    if (!land.bGefunden || !TLocator::NachKoordinaten(eigenerLocator.trimmed(), b1, l1))
        return false;
    double b2 = 0, l2 = 0;
    // A blank or invalid station locator falls back to the entity's position.
    ungefaehr = !TLocator::NachKoordinaten(stationsLocator.trimmed(), b2, l2);
    if (ungefaehr) {
        b2 = land.dBreite;
        // The country file keeps longitude west-positive; TLocator expects east-positive.
        l2 = land.dLaengeOst();
    }
    km = TLocator::Entfernung(b1, l1, b2, l2);
    grad = TLocator::Richtung(b1, l1, b2, l2);
    return true;
}

QString TStationsAuskunft::Zeile(const TLaenderDatei::Treffer &land, QStringView eigenerLocator,
                                 QStringView stationsLocator)
{
    if (!land.bGefunden)
        return {};
    const QString trenner = QStringLiteral(" · ");
    QString s = land.sName + trenner + land.sKontinent + trenner + QStringLiteral("CQ ") + QString::number(land.nCQ)
        + trenner + QStringLiteral("ITU ") + QString::number(land.nITU);
    double km = 0, grad = 0;
    bool ungefaehr = false;
    if (Weg(land, eigenerLocator, stationsLocator, km, grad, ungefaehr)) {
        // Built once; German grouping prints 9156 km as "9.156".
        static const QLocale deutsch(QLocale::German, QLocale::Germany);
        // Whole km and degrees are the completed ones (cut, not rounded), so
        // 359.7° shows as 359°, never as 360°.
        const auto ganzeKm = static_cast<long long>(std::floor(km));
        const int ganzeGrad = int(std::floor(grad)) % 360;
        s += trenner + (ungefaehr ? QStringLiteral("≈ ") : QString()) + deutsch.toString(ganzeKm)
            + QStringLiteral(" km") + trenner + QString::number(ganzeGrad) + QStringLiteral("°");
    }
    return s;
}
