#pragma once

#include "TSingleton.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <array>

// Name styles of the band lookups.
enum enumBandname {
    eBandnameADIF,
    eBandname5Zeichen,
    eBandName4Zeichen,
    eBandnameOhneLZ,
    eBandnameMitFrageZeichen,
    eBandnameNormal,
    eBandnameMin
};

// One amateur-radio band. Frequencies in MHz.
struct TTrv5Band
{
    QChar cCode; // one lower-case letter, unique
    QString sName; // display name, "20 m"
    QString sNameADIF; // "20m"
    double dWert = 0; // wavelength in metres the band is named by
    double dWertAlt1 = -1; // further values naming the band, -1 = none
    double dWertAlt2 = -1;
    QString sFreqName; // "14 MHz"; empty for the two lowest bands
    double dFreqWert = 0; // nominal frequency
    double dFreqMin = 0; // working limits, copied from one IARU region
    double dFreqMax = 0;
    double dFreqMin1 = 0, dFreqMin2 = 0, dFreqMin3 = 0; // lower limits, regions 1-3
    double dFreqMax1 = 0, dFreqMax2 = 0, dFreqMax3 = 0; // upper limits, regions 1-3
    QString sNameCAB;
    QString sFreqCAB;
    std::array<QString, 20> sNameAlt; // upper case; empty after the last name
};

// Rows of the band table; the table in ToBaender.cpp is checked against it.
inline constexpr int kAnzBaender = 25;

using TarrTrv5Band = std::array<TTrv5Band, kAnzBaender>;

class ToStrings;

// The band table shared by the radio functions: kAnzBaender bands from 47 GHz
// down to 2190 m (index 0 = highest), lookups in every direction, a normaliser for
// typed frequencies and the FT8/FT4 frequency lists. One instance lives from
// start to end; reach it through oBaender(). Needs a ToStrings instance.
class ToBaender : public TSingleton<ToBaender, ToStrings>
{
public:
    static constexpr const char kDienstName[] = "ToBaender";
    ToBaender();
    ~ToBaender();
    ToBaender(const ToBaender &) = delete;
    ToBaender &operator=(const ToBaender &) = delete;

    TarrTrv5Band arrBaender;
    // FT8Freqs[n - 1] is FT8 frequency n (MHz), n = 1..20.
    std::array<double, 20> FT8Freqs{};
    // FT4Freqs[n - 1] is FT4 frequency n; only 1..10 are set and listed.
    std::array<double, 20> FT4Freqs{};
    static constexpr int kAnzFT8 = 20;
    static constexpr int kAnzFT4 = 10;

    [[nodiscard]] int MinIndex() const { return 0; }
    [[nodiscard]] int MaxIndex() const { return kAnzBaender - 1; }

    [[nodiscard]] int BandC2Index(QChar c) const;
    [[nodiscard]] int BandCode2Index(QChar c) const { return BandC2Index(c); }
    [[nodiscard]] QChar Index2BandCode(int i) const;
    [[nodiscard]] QString Index2Bandname(int i, enumBandname e) const;
    [[nodiscard]] QString BandCode2Freqname(QChar c) const;
    // Code '0' stands for all bands.
    [[nodiscard]] QString Code2BandName(QChar c, bool adif) const;
    [[nodiscard]] QString Code2CabName(QChar c, bool Freq) const;
    [[nodiscard]] double Code2Freq(QChar c, QChar modecode) const;

    // Lower limit included.
    [[nodiscard]] double Freq2Band(double f) const;
    // Lower limit excluded.
    [[nodiscard]] QChar Freq2Code(double r) const;
    [[nodiscard]] QChar FreqS2Code(const QString &s) const;
    [[nodiscard]] QString Freq2BandName(double d, enumBandname Mode) const;
    [[nodiscard]] QString Freq2BandName(const QString &s, enumBandname Mode) const;

    [[nodiscard]] double Band2Freq(double B, int mode) const;
    [[nodiscard]] QChar Band2Code(double b) const;
    [[nodiscard]] QString Band2Name(double B, bool adif) const;
    [[nodiscard]] double BandName2Freq(const QString &band, int mode) const;
    [[nodiscard]] QString BandName2FreqS(const QString &band, int mode) const;
    [[nodiscard]] QChar BandName2Code(const QString &s) const;
    [[nodiscard]] QString FreqName2BandName(const QString &s) const;
    [[nodiscard]] double FreqName2Freq(const QString &s) const;

    // A typed number (band value, kHz or MHz) turned into MHz. zehn: a 10
    // means the 30 m band (10.1 MHz) instead of 10 m.
    [[nodiscard]] double FreqGrenzen(double f, bool zehn, int Mode) const;
    [[nodiscard]] QString FreqGrenzenStr(const QString &fs, bool zehn, int Mode) const;
    // Region 0 or 1, 2, 3; anything else leaves the limits alone.
    void SetBandgrenzenIARU(int region);

    [[nodiscard]] bool TestFT8Freq(double KHz) const;
    [[nodiscard]] bool TestFT4Freq(double KHz) const;
    [[nodiscard]] double RoundFT8Freq(double KHz) const;
    [[nodiscard]] double RoundFT4Freq(double KHz) const;

    [[nodiscard]] bool Mitband(QChar c) const;
    // The frequency names from "50 MHz" up to "47 GHz".
    void getListeFreqnamen(QStringList &ts) const;

    // Two band values are equal when they print alike with five integer and
    // five decimal places (zero fill): rounding to 1e-5 and the sign do not
    // count, and all values of 100000 or more are equal.
    [[nodiscard]] static bool GleicherBandwert(double a, double b);

private:
    [[nodiscard]] static QByteArray bandwertText(double d);
    [[nodiscard]] int nameAltIndex(const QString &band) const;
    [[nodiscard]] int freqIndexOhneMin(double r) const;
    [[nodiscard]] int band2Index(double B) const;
    [[nodiscard]] int band2Index(const QByteArray &bandwert) const;

    // Printed band values of the fixed table, made once.
    struct BandTexte
    {
        QByteArray wert, alt1, alt2;
    };
    std::array<BandTexte, kAnzBaender> m_texte;
    // Values the normaliser recognises besides the band values.
    QByteArray m_text10, m_text18, m_text1_8, m_text24_8, m_text24;
};

inline ToBaender &oBaender()
{
    return ToBaender::dienst();
}
