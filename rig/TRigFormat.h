#pragma once

#include <QString>

// Pure conversions between Hamlib's values and the entry's texts.
class TRigFormat
{
public:
    // The logbook mode for a Hamlib mode name ("USB" -> "SSB", "PKTUSB",
    // "PKTLSB" and packet FM ("PKTFM", "FM-D") -> datenmode); empty when the mode has no counterpart (the entry's mode
    // then stays as it is).
    [[nodiscard]] static QString ModeAusHamlib(const QString &hamlibMode, const QString &datenmode);

    // Hz as the frequency picker's MHz text: decimal comma, at least three
    // decimals, further trailing zeros dropped ("7,074", "14,0745",
    // "144,300"). Empty for a negative frequency.
    [[nodiscard]] static QString FrequenzText(qint64 hz);

    // An azimuth folded into [0, 360); the long path is the opposite heading.
    [[nodiscard]] static double Richtung(double azimut, bool langerWeg);
};
