#pragma once

#include <QColor>

// Colour arithmetic for legibility: WCAG relative luminance and contrast
// ratio, blending of translucent colours, and the darker shade of a colour
// that reaches a contrast. Used by the legibility checks of the screens and
// by whatever picks colours for a theme.
class TKontrast
{
public:
    // Contrast every enabled text needs against its background (WCAG AA).
    static constexpr double kMindestKontrast = 4.5;

    // Relative luminance 0 (black) … 1 (white) of the colour's RGB (alpha ignored).
    [[nodiscard]] static double Luminanz(const QColor &farbe);
    // Contrast ratio 1 … 21 of two colours, independent of their order.
    [[nodiscard]] static double Verhaeltnis(const QColor &a, const QColor &b);
    // The colour seen when vorne (with its alpha times deckkraft) lies over
    // the opaque colour hinten.
    [[nodiscard]] static QColor Mischen(const QColor &vorne, const QColor &hinten, double deckkraft = 1.0);
    // The lightest shade of farbe with the same hue and saturation (HSL) whose
    // contrast against gegen reaches mindestens; farbe itself when it already
    // does. Black-ward only: for light backgrounds.
    [[nodiscard]] static QColor DunklerBis(const QColor &farbe, const QColor &gegen,
                                           double mindestens = kMindestKontrast);
};
