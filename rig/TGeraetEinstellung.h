#pragma once

#include <QString>

// Connection settings of one Hamlib device (a radio or a rotator), kept in
// BRISKO.conf as the group [Funkgeraet] or [Rotor]:
//     Modell=2              Hamlib model number; 0 = off
//     Anschluss=127.0.0.1:4532   serial device, or host:port for model 2
//     Baud=9600             serial speed; 0 = the model's default
//     Abfrage=1000          poll interval in ms
//     Datenmode=FT8         mode logged for Hamlib's data modes (PKTUSB, ...)
struct TGeraetEinstellung
{
    static constexpr const char *kGruppeFunkgeraet = "Funkgeraet";
    static constexpr const char *kGruppeRotor = "Rotor";
    static constexpr int kAbfrageStandard = 1000;
    static constexpr int kAbfrageMinimum = 100;

    int modell = 0;
    QString anschluss;
    int baud = 0;
    int abfrageMs = kAbfrageStandard;
    QString datenmode = QStringLiteral("FT8");

    [[nodiscard]] bool aktiv() const { return modell != 0; }

    // The registry key of a group: "Software\Quorvin\BRISKO\<gruppe>".
    [[nodiscard]] static QString registryKey(const QString &gruppe);

    // Reads the group (user scope, then system scope); missing or unreadable
    // values keep their defaults, an interval below the minimum is raised.
    [[nodiscard]] static TGeraetEinstellung lese(const QString &gruppe);
    // Writes all keys into the user scope; false when a value was not written.
    bool schreibe(const QString &gruppe) const;

    bool operator==(const TGeraetEinstellung &) const = default;
};
