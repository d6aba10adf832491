#pragma once

#include "TLaenderDatei.h"

#include <QString>
#include <QStringView>

// The line shown next to the worked-before hint while a call is typed:
// "Japan · AS · CQ 25 · ITU 45 · ≈ 9.156 km · 37°". Distance (completed km,
// German digit grouping) and bearing (completed degrees) run from the own
// locator to the station's locator, or, without a valid one, to the entity's
// coordinates, marked "≈". Without a valid own locator they are left out.
class TStationsAuskunft
{
public:
    // Empty when the look-up found no entity.
    [[nodiscard]] static QString Zeile(const TLaenderDatei::Treffer &land, QStringView eigenerLocator,
                                       QStringView stationsLocator = {});

    // Distance (km) and bearing (degrees) as the line shows them; false when
    // the own locator is not valid or there is no entity. ungefaehr: the
    // entity's coordinates stood in for the station's locator.
    static bool Weg(const TLaenderDatei::Treffer &land, QStringView eigenerLocator, QStringView stationsLocator,
                    double &km, double &grad, bool &ungefaehr);
};
