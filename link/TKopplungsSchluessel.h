#pragma once

#include <QByteArray>
#include <QString>

// The 128-bit pairing key of the PC link and its typed form: Base32 (RFC 4648
// alphabet), 26 key characters plus one Luhn mod 32 check character, shown in
// groups of four. Input is case-insensitive; blanks and dashes are ignored.
class TKopplungsSchluessel
{
public:
    static constexpr int kBytes = 16;
    static constexpr int kZeichen = 26; // key characters, without the check character

    enum class Pruefung { Ok, Leer, UngueltigesZeichen, FalscheLaenge, Tippfehler };

    // A fresh random key from the system's generator.
    [[nodiscard]] static QByteArray Neu();
    // "ABCD-EFGH-…-XYZ" (27 characters in groups of four); empty for a key of the wrong size.
    [[nodiscard]] static QString Anzeige(const QByteArray &schluessel);
    // Reads a typed key; schluessel is set only with Ok.
    [[nodiscard]] static Pruefung Lies(const QString &eingabe, QByteArray &schluessel);
    // The German text that tells the user what is wrong with a typed key (empty for Ok).
    [[nodiscard]] static QString Meldung(Pruefung p);
};
