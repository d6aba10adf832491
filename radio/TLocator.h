#pragma once

#include <QString>
#include <QStringView>

// Maidenhead locators (2, 4, 6 or 8 characters: field A-R, square 0-9,
// subsquare A-X, extended square 0-9; case does not matter) and the
// great-circle maths between two points on a sphere of the mean earth radius.
// Coordinates in degrees, latitude north-positive, longitude east-positive.
class TLocator
{
public:
    static constexpr double kErdradiusKm = 6371.0;

    [[nodiscard]] static bool Gueltig(QStringView locator);
    // The centre of the locator's square; false (and nothing set) when the
    // locator is not valid.
    static bool NachKoordinaten(QStringView locator, double &breite, double &laenge);
    // The locator of a point with 2, 4, 6 or 8 characters (subsquare in lower
    // case); empty for another length or a point off the globe.
    [[nodiscard]] static QString AusKoordinaten(double breite, double laenge, int stellen = 6);

    // Great-circle distance in km.
    [[nodiscard]] static double Entfernung(double breite1, double laenge1, double breite2, double laenge2);
    // Initial bearing from point 1 to point 2 in degrees, 0 <= result < 360
    // (0 = north, 90 = east); 0 for the same point.
    [[nodiscard]] static double Richtung(double breite1, double laenge1, double breite2, double laenge2);
};
