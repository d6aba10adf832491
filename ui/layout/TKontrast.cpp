/*
 * Computes relative luminance and contrast ratio from linearised sRGB channels. It also blends a
 * translucent colour over an opaque one into an opaque result. Finally, it searches for a darker
 * shade that reaches a contrast by stepping HSL lightness down.
 */
#include "TKontrast.h"

#include <algorithm>
#include <cmath>

namespace {

// sRGB channel (0…1) to linear light.
double linear(double c)
{
    // Below 0.04045 the curve is linear; e.g. 0.5 gives (0.555 / 1.055)^2.4, about 0.214.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double TKontrast::Luminanz(const QColor &farbe)
{
    const QColor c = farbe.toRgb();
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double TKontrast::Verhaeltnis(const QColor &a, const QColor &b)
{
    const double la = Luminanz(a);
    const double lb = Luminanz(b);
    // The 0.05 offset keeps the ratio finite for black: white against black gives 1.05 / 0.05 =
    // 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TKontrast::Mischen(const QColor &vorne, const QColor &hinten, double deckkraft)
{
    const QColor v = vorne.toRgb();
    const QColor h = hinten.toRgb();
    // a is the effective coverage of vorne; the result is always opaque.
    const double a = std::clamp(v.alphaF() * deckkraft, 0.0, 1.0);
    return QColor::fromRgbF(float(v.redF() * a + h.redF() * (1 - a)), float(v.greenF() * a + h.greenF() * (1 - a)),
                            float(v.blueF() * a + h.blueF() * (1 - a)));
}

QColor TKontrast::DunklerBis(const QColor &farbe, const QColor &gegen, double mindestens)
{
    const QColor start = farbe.toHsl();
    if (Verhaeltnis(farbe, gegen) >= mindestens)
        return farbe.toRgb();
    // Lightness in steps of 1/255 downwards: the first shade that reaches the
    // contrast is the nearest one. Black is the limit.
    for (int l = start.lightness() - 1; l >= 0; --l) {
        // Hue and saturation stay those of the start colour; e.g. lightness 200 tries 199, 198 and
        // so on, and stops at the first shade that reaches mindestens.
        const QColor c = QColor::fromHsl(start.hslHue(), start.hslSaturation(), l).toRgb();
        if (Verhaeltnis(c, gegen) >= mindestens)
            return c;
    }
    return QColor(Qt::black);
}
