/*
 * Converts between Maidenhead locators and degree coordinates, and computes the great-circle
 * distance and initial bearing between two points. NachKoordinaten walks the locator one pair at a
 * time, adding each pair's step to a running south-west corner, then moves to the centre of the
 * last square. Gueltig is that same conversion with its result thrown away. AusKoordinaten walks
 * the same steps the other way: at each level it takes the step index and subtracts what it used.
 * Entfernung and Richtung work in radians on a sphere of kErdradiusKm.
 */
#include "TLocator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kGrad = std::numbers::pi / 180.0;

// Upper-cases the character and returns its step index counted from erstes, so 'c' with 'A' gives
// 2. Returns -1 when the index is outside [0, anzahl), for example 'S' for a field, which has 18
// steps.
int wert(QChar c, char erstes, int anzahl)
{
    const char16_t u = QChar::toUpper(c.unicode());
    const int v = int(u) - erstes;
    return v >= 0 && v < anzahl ? v : -1;
}

} // namespace

bool TLocator::Gueltig(QStringView locator)
{
    double b = 0, l = 0;
    return NachKoordinaten(locator, b, l);
}

bool TLocator::NachKoordinaten(QStringView loc, double &breite, double &laenge)
{
    const qsizetype n = loc.size();
    // Only whole pairs are accepted, so every loc[i + 1] below lies inside the view.
    if (n != 2 && n != 4 && n != 6 && n != 8)
        return false;
    // Per pair: first character, number of steps, size of a step in degrees
    // of longitude (latitude steps are half of it).
    struct Stufe
    {
        char erstes;
        int anzahl;
        double schritt;
    };
    // Worked: 18 fields of 20°, 10 squares of 2°, 24 subsquares of 2/24°, 10 extended squares of
    // 2/240°, each in longitude.
    static constexpr Stufe stufen[] = {{'A', 18, 20.0}, {'0', 10, 2.0}, {'A', 24, 2.0 / 24}, {'0', 10, 2.0 / 240}};
    double lon = -180.0, lat = -90.0;
    double schritt = 0;
    // Trace for "JO31": J=9 and O=14 give lon -180+180=0 and lat -90+140=50. Then 3 and 1 give lon
    // 6 and lat 51, and schritt becomes 2.
    for (qsizetype i = 0; i < n; i += 2) {
        const Stufe &s = stufen[i / 2];
        const int x = wert(loc[i], s.erstes, s.anzahl);
        const int y = wert(loc[i + 1], s.erstes, s.anzahl);
        if (x < 0 || y < 0)
            return false;
        lon += x * s.schritt;
        lat += y * s.schritt / 2;
        schritt = s.schritt;
    }
    // Half the last step (a quarter for latitude, whose step is half) moves the corner to the
    // centre: "JO31" gives 7°E 51.5°N.
    laenge = lon + schritt / 2;
    breite = lat + schritt / 4;
    return true;
}

QString TLocator::AusKoordinaten(double breite, double laenge, int stellen)
{
    if ((stellen != 2 && stellen != 4 && stellen != 6 && stellen != 8) || !std::isfinite(breite)
        || !std::isfinite(laenge) || breite < -90 || breite > 90 || laenge < -180 || laenge > 180)
        return {};
    // The north pole and the antimeridian's east side belong to the last square.
    double lon = std::min(laenge + 180.0, 360.0 - 1e-9);
    double lat = std::min(breite + 90.0, 180.0 - 1e-9);
    QString out;
    const double schritte[] = {20.0, 2.0, 2.0 / 24, 2.0 / 240};
    // The subsquare letters come out in lower case, unlike the field letters.
    const char erste[] = {'A', '0', 'a', '0'};
    const int anzahl[] = {18, 10, 24, 10};
    // Trace for 7°E 51.5°N with 4 characters: lon 187 and lat 141.5 give 9='J' and 14='O', leaving
    // 7 and 1.5. These give 3 and 1, so the result is "JO31".
    for (int i = 0; i < stellen / 2; ++i) {
        // Clamped: rounding of the remainders must not step out of the pair's range.
        const int x = std::clamp(int(std::floor(lon / schritte[i])), 0, anzahl[i] - 1);
        const int y = std::clamp(int(std::floor(lat / (schritte[i] / 2))), 0, anzahl[i] - 1);
        out += QChar(erste[i] + x);
        out += QChar(erste[i] + y);
        lon -= x * schritte[i];
        lat -= y * schritte[i] / 2;
    }
    return out;
}

double TLocator::Entfernung(double breite1, double laenge1, double breite2, double laenge2)
{
    // Haversine: stays exact for short distances.
    const double p1 = breite1 * kGrad, p2 = breite2 * kGrad;
    const double dp = p2 - p1, dl = (laenge2 - laenge1) * kGrad;
    const double h =
        std::sin(dp / 2) * std::sin(dp / 2) + std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
    // The min keeps asin inside its domain when rounding lifts h just above 1, for example for
    // antipodal points.
    return 2 * kErdradiusKm * std::asin(std::min(1.0, std::sqrt(h)));
}

double TLocator::Richtung(double breite1, double laenge1, double breite2, double laenge2)
{
    const double p1 = breite1 * kGrad, p2 = breite2 * kGrad;
    const double dl = (laenge2 - laenge1) * kGrad;
    const double y = std::sin(dl) * std::cos(p2);
    const double x = std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl);
    // When both components vanish the bearing is undefined (the same point, for example), so 0 is
    // returned as the header promises.
    if (std::abs(x) < 1e-15 && std::abs(y) < 1e-15)
        return 0;
    double r = std::atan2(y, x) / kGrad;
    if (r < 0)
        r += 360.0;
    // A tiny negative angle plus 360 can round to exactly 360; it is folded back to 0 to keep the
    // result below 360.
    return r >= 360.0 ? 0.0 : r;
}
