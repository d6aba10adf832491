/*
 * Turns a 16-byte pairing key into 26 Base32 characters plus a check character, and back again.
 * Neu draws the key from libsodium's generator. Anzeige packs the bytes five bits at a time,
 * appends the Luhn mod 32 check and groups the text by four. Lies drops blanks and dashes, checks
 * the characters, the length and the check character, then unpacks eight bits at a time. Meldung
 * maps each result of Lies to the text shown to the user.
 */
#include "TKopplungsSchluessel.h"

#include <QList>

#include <sodium.h>

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

// Maps a character of either case to its 5-bit value in kAlphabet; anything outside A–Z and 2–7
// gives -1, which Lies reports as UngueltigesZeichen.
int wert(QChar c)
{
    const char16_t u = c.toUpper().unicode();
    if (u >= u'A' && u <= u'Z')
        return u - u'A';
    if (u >= u'2' && u <= u'7')
        return 26 + (u - u'2');
    return -1;
}

// Luhn mod 32: names every single changed character and nearly every swap of two neighbours.
int pruefzeichen(const QList<int> &werte)
{
    // Doubling starts at the last value and alternates leftwards; a doubled value of 32 or more is
    // folded into the sum of its two base-32 digits, e.g. 2*20 = 40 gives 1 + 8 = 9. The return
    // value is what brings the total to a multiple of 32.
    int faktor = 2;
    int summe = 0;
    for (auto i = werte.size() - 1; i >= 0; --i) {
        int x = faktor * werte[i];
        faktor = faktor == 2 ? 1 : 2;
        x = x / 32 + x % 32;
        summe += x;
    }
    return (32 - summe % 32) % 32;
}
} // namespace

QByteArray TKopplungsSchluessel::Neu()
{
    if (sodium_init() < 0)
        return {};
    QByteArray k(kBytes, '\0');
    randombytes_buf(k.data(), size_t(k.size()));
    return k;
}

QString TKopplungsSchluessel::Anzeige(const QByteArray &schluessel)
{
    if (schluessel.size() != kBytes)
        return {};
    QList<int> werte;
    int puffer = 0;
    int bits = 0;
    for (char b : schluessel) {
        // At most 4 unread bits remain before each byte, so 4 + 8 = 12 bits hold everything still
        // needed, and the mask keeps the int from growing.
        puffer = ((puffer << 8) | static_cast<unsigned char>(b)) & 0xFFF;
        bits += 8;
        while (bits >= 5) {
            werte.append((puffer >> (bits - 5)) & 31);
            bits -= 5;
        }
    }
    werte.append((puffer << (5 - bits)) & 31); // 128 bits: the last character carries 3 of them
    // The check covers only the 26 key values; Lies recomputes it over the same 26.
    werte.append(pruefzeichen(werte));
    QString s;
    for (int i = 0; i < werte.size(); ++i) {
        if (i > 0 && i % 4 == 0)
            s.append(u'-');
        s.append(QLatin1Char(kAlphabet[werte[i]]));
    }
    return s;
}

TKopplungsSchluessel::Pruefung TKopplungsSchluessel::Lies(const QString &eingabe, QByteArray &schluessel)
{
    QList<int> werte;
    for (QChar c : eingabe) {
        if (c.isSpace() || c == u'-')
            continue;
        const int w = wert(c);
        if (w < 0)
            return Pruefung::UngueltigesZeichen;
        werte.append(w);
    }
    if (werte.isEmpty())
        return Pruefung::Leer;
    if (werte.size() != kZeichen + 1)
        return Pruefung::FalscheLaenge;
    // takeLast removes the check character, leaving the 26 key values for both the check and the
    // unpacking.
    const int pruef = werte.takeLast();
    // The two unused low bits of the last key character are zero in every shown key.
    if (pruefzeichen(werte) != pruef || (werte.last() & 3) != 0)
        return Pruefung::Tippfehler;
    QByteArray k;
    int puffer = 0;
    int bits = 0;
    for (int w : std::as_const(werte)) {
        // Unpacking mirrors Anzeige: 26 × 5 = 130 bits give 16 full bytes, and the 2 bits left
        // over are the zero padding checked above.
        puffer = ((puffer << 5) | w) & 0xFFF;
        bits += 5;
        if (bits >= 8) {
            k.append(char((puffer >> (bits - 8)) & 0xFF));
            bits -= 8;
        }
    }
    schluessel = k.left(kBytes);
    return Pruefung::Ok;
}

QString TKopplungsSchluessel::Meldung(Pruefung p)
{
    switch (p) {
    case Pruefung::Ok:
        return {};
    case Pruefung::Leer:
        return QStringLiteral("Bitte den PC-Schlüssel eintragen.");
    case Pruefung::UngueltigesZeichen:
        return QStringLiteral("Der PC-Schlüssel besteht nur aus den Buchstaben A bis Z und den Ziffern 2 bis 7.");
    case Pruefung::FalscheLaenge:
        return QStringLiteral("Der PC-Schlüssel hat 27 Zeichen (ohne Leerzeichen und Striche).");
    case Pruefung::Tippfehler:
        return QStringLiteral("Tippfehler im PC-Schlüssel: bitte mit der Anzeige am PC vergleichen.");
    }
    return {};
}
