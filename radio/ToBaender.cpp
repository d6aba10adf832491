/*
 * Holds a fixed band table, its row count checked at compile time. It converts among band code,
 * band value in metres, names (plain, ADIF, Cabrillo, frequency name), frequency limits and
 * nominal frequency. The constructor copies kBaender into arrBaender and the FT8/FT4 lists into
 * their arrays. It also prints each band value once with bandwertText, because band values are
 * compared as these printed texts, not as doubles. SetBandgrenzenIARU picks which region's limits
 * dFreqMin/dFreqMax hold, for Freq2Band and the frequency-to-code calls. FreqGrenzen turns a typed
 * number that may be a band value, kHz or MHz into MHz.
 */
#include "ToBaender.h"

#include "ToStrings.h"

#include <QtGlobal>

#include <cmath>
#include <iterator>

namespace {

// The fixed table. Limits per IARU region: lower 1, 2, 3 then upper 1, 2, 3.
struct FesterBand
{
    // Per row: code, name, ADIF name, band value and two alternative values (-1 for none),
    // frequency name, nominal frequency in MHz, limits, Cabrillo band and frequency names. alt
    // holds up to 20 typed spellings; unused slots stay null.
    char16_t code;
    const char *name, *nameADIF;
    double wert, wertAlt1, wertAlt2;
    const char *freqName;
    double freqWert;
    double min1, min2, min3, max1, max2, max3;
    const char *nameCAB, *freqCAB;
    std::array<const char *, 20> alt;
};

// clang-format off
const FesterBand kBaender[] = {
    {u't', "0.6cm", "6mm", 0.006, -1, -1, "47 GHz", 47088,
     47087.9999, 47000, 47000, 47200, 47200, 47200, "47G", "47G",
     {"0,6", "0.6", "0.6 CM", "0,6 CM", "0.6CM", "0,6CM", "0.6 C", "0,6 C", "0.6C", "0,6C", "6MM", "6 MM"}},
    {u's', "1.2cm", "1.25cm", 0.012, 1.2, -1, "24 GHz", 24000,
     23999.9999, 23999.9999, 23999.9999, 24250, 24250, 24250, "24G", "24G",
     {"1,2", "1.2", "1.2 CM", "1,2 CM", "1.2CM", "1,2CM", "1.2 C", "1,2 C", "1.2C", "1,2C",
      "1,25", "1.25", "1.25 CM", "1,25 CM", "1.25CM", "1,25CM", "1.25 C", "1,25 C", "1.25C", "1,25C"}},
    {u'q', "3 cm", "3cm", 0.03, 3, -1, "10 GHz", 10000,
     9999.9999, 9999.9999, 9999.9999, 10500, 10500, 10500, "10G", "10G",
     {"3", "3 CM", "3CM", "3 C", "3C"}},
    {u'p', "6 cm", "6cm", 0.06, -1, -1, "5,7 GHz", 5650,
     5649.9999, 5649.9999, 5649.9999, 5850, 5850, 5850, "5.7G", "5.7G",
     {"6 CM", "6CM", "6 C", "6C"}},
    {u'o', "9 cm", "9cm", 0.09, 9, -1, "3,4 GHz", 3400,
     3399.9999, 3299.9999, 3299.9999, 3475, 3500, 3500, "3.4G", "3.4G",
     {"9", "9 CM", "9CM", "9 C", "9C"}},
    {u'n', "13 cm", "13cm", 0.13, 0.12, 13, "2,3 GHz", 2400,
     2319.9999, 2299.9999, 2299.9999, 2450, 2450, 2450, "2.3G", "2.3G",
     {"13", "13 CM", "13CM", "13 C", "13C"}},
    {u'm', "23 cm", "23cm", 0.23, 23, -1, "1,3 GHz", 1240,
     1239.9999, 1239.9999, 1239.9999, 1300, 1300, 1300, "1.2G", "1.2G",
     {"23", "23 CM", "23CM", "23 C", "23C"}},
    {u'x', "33 cm", "33cm", 0.33, 33, -1, "920 MHz", 902,
     901.9999, 901.9999, 901.9999, 928, 928, 928, "902", "902",
     {"902", "902MHZ"}},
    // The nominal 430 and the name "435 MHz" differ; both are used as they are.
    {u'l', "70 cm", "70cm", 0.7, -1, -1, "435 MHz", 430,
     429.9999, 419.9999, 429.9999, 440, 450, 440, "432", "432",
     {"70 CM", "70CM", "70 C", "70C", "435MHZ", "435M"}},
    {u'y', "1.25 m", "1.25m", 1.25, -1, -1, "222 MHz", 222,
     221.9999, 221.9999, 221.9999, 225, 225, 225, "222", "222",
     {"222 M", "222M", "222MHZ"}},
    {u'k', "2 m", "2m", 2, -1, -1, "145 MHz", 144,
     143.9999, 143.9999, 143.9999, 146, 148, 148, "2M", "144",
     {"2", "2 M", "2M", "145MHZ", "145M", "144M", "144MHZ"}},
    {u'u', "4 m", "4m", 4, -1, -1, "70 MHz", 70.01,
     69.7999, 69.7999, 69.7999, 71, 71, 71, "4M", "70",
     {"4", "4 M", "4M", "70M"}},
    {u'j', "6 m", "6m", 6, -1, -1, "50 MHz", 50,
     49.9999, 49.9999, 49.9999, 54, 54, 54, "6M", "50",
     {"6", "6 M", "6M", "50M"}},
    {u'i', "10 m", "10m", 10, -1, -1, "28 MHz", 28,
     27.9999, 27.9999, 27.9999, 29.7, 29.7, 29.7, "10M", "28000",
     {"10", "10 M", "10M", "28M"}},
    {u'h', "12 m", "12m", 12, -1, -1, "25 MHz", 24.89,
     24.889, 24.889, 24.889, 25, 25, 25, "12M", "25000",
     {"12", "12 M", "12M", "25M"}},
    {u'g', "15 m", "15m", 15, -1, -1, "21 MHz", 21,
     20.9999, 20.9999, 20.9999, 21.45, 21.45, 21.45, "15M", "21000",
     {"15", "15 M", "15M", "21M"}},
    {u'f', "17 m", "17m", 17, -1, -1, "18 MHz", 18.1,
     18.0679, 18.0679, 18.0679, 18.1681, 18.1681, 18.1681, "17M", "18000",
     {"17", "17 M", "17M", "18M"}},
    {u'e', "20 m", "20m", 20, -1, -1, "14 MHz", 14,
     13.9999, 13.9999, 13.9999, 14.35, 14.35, 14.35, "20M", "14000",
     {"20", "20 M", "20M", "14M"}},
    {u'd', "30 m", "30m", 30, -1, -1, "10 MHz", 10.1,
     10.099, 10.099, 10.099, 10.2, 10.2, 10.2, "30M", "10000",
     {"30", "30 M", "30M"}},
    {u'c', "40 m", "40m", 40, -1, -1, "7 MHz", 7,
     6.9999, 6.9999, 6.9999, 7.2, 7.3, 7.2, "40M", "7000",
     {"40", "40 M", "40M", "7M"}},
    {u'v', "60 m", "60m", 60, -1, -1, "5 MHz", 5.352,
     5.35149, 5.35149, 5.35149, 5.3665, 5.3665, 5.3665, "60M", "5000",
     {"60", "60 M", "60M"}},
    {u'b', "80 m", "80m", 80, -1, -1, "3,5 MHz", 3.5,
     3.4999, 3.4999, 3.4999, 3.9, 4, 3.9, "80M", "3500",
     {"80", "80 M", "80M"}},
    {u'a', "160 m", "160m", 160, -1, -1, "1,8 MHz", 1.815,
     1.809, 1.7999, 1.7999, 2, 2, 2, "160M", "1800",
     {"160", "160 M", "160M"}},
    {u'w', "630 m", "630m", 630, -1, -1, "", 0.472,
     0.472, 0.472, 0.472, 0.479, 0.479, 0.479, "630M", "630M",
     {"630", "630 M", "630M"}},
    // The alternative value of this band is 21289, not 2189 (2189 is a name).
    {u'r', "2190m", "2190m", 2190, 21289, -1, "", 0.137,
     0.1356999, 0.1356999, 0.1356999, 0.1378, 0.1378, 0.1378, "2190M", "2190M",
     {"2189", "2189 M", "2189M", "2190", "2190 M", "2190M"}},
};
// arrBaender is filled by index from this table, so the two sizes must agree.
static_assert(std::size(kBaender) == kAnzBaender, "kAnzBaender must be the number of rows of kBaender");

// In MHz; the FT helpers multiply by 1000 and compare in kHz.
const double kFT8[20] = {1.84,   3.573,  5.357,  7.071,  7.074,  10.133, 10.136,
                         14.071, 14.074, 18.1,   21.074, 21.076, 24.915, 28.074,
                         50.31,  50.313, 50.323, 70.154, 144.174, 432.174};
const double kFT4[10] = {3.575, 7.047, 10.14, 14.08, 18.104, 21.14, 24.919, 28.18, 50.318, 144.17};
// clang-format on

// Typed numbers that are kHz: (lower, upper], lower excluded.
struct KHzBereich
{
    double unten, oben;
};
// Example: 7074 lies in (6999.9, 7300] and 14074 in (10500, 23999], so FreqGrenzen reads them as
// kHz and returns 7.074 and 14.074.
const KHzBereich kKHzBereiche[] = {
    {1808.9, 1999}, {3499.9, 3900}, {5351, 5366},   {6999.9, 7300}, {10099, 10200},
    {10500, 23999}, {24250, 47000}, {49999, 54000}, {69799, 69999}, {143999, 146000},
};

double naechsteFreq(double KHz, const double *liste, int anz)
{
    // The 100000 kHz start means an entry farther away than that never wins, and the input comes
    // back unchanged. Example: 14075 against 14071 and 14074 gives 14074.
    double best = 100000;
    double ergebnis = KHz;
    for (int i = 0; i < anz; ++i) {
        const double f = liste[i] * 1000;
        const double abstand = std::fabs(KHz - f);
        if (abstand < best) { // on a tie the earlier entry stays
            best = abstand;
            ergebnis = f;
        }
    }
    return ergebnis;
}

bool inListe(double KHz, const double *liste, int anz)
{
    for (int i = 0; i < anz; ++i) {
        // An exact double comparison: the input must equal the listed MHz value times 1000 bit for
        // bit.
        if (KHz == liste[i] * 1000)
            return true;
    }
    return false;
}

} // namespace

ToBaender::ToBaender()
{
    for (int i = 0; i < kAnzBaender; ++i) {
        const FesterBand &q = kBaender[i];
        TTrv5Band &b = arrBaender[size_t(i)];
        b.cCode = QChar(q.code);
        b.sName = QString::fromLatin1(q.name);
        b.sNameADIF = QString::fromLatin1(q.nameADIF);
        b.dWert = q.wert;
        b.dWertAlt1 = q.wertAlt1;
        b.dWertAlt2 = q.wertAlt2;
        b.sFreqName = QString::fromLatin1(q.freqName);
        b.dFreqWert = q.freqWert;
        b.dFreqMin1 = q.min1;
        b.dFreqMin2 = q.min2;
        b.dFreqMin3 = q.min3;
        b.dFreqMax1 = q.max1;
        b.dFreqMax2 = q.max2;
        b.dFreqMax3 = q.max3;
        // The working limits start as region 1 until SetBandgrenzenIARU picks another region.
        b.dFreqMin = q.min1;
        b.dFreqMax = q.max1;
        b.sNameCAB = QString::fromLatin1(q.nameCAB);
        b.sFreqCAB = QString::fromLatin1(q.freqCAB);
        // Null slots become empty strings, which nameAltIndex skips.
        for (size_t k = 0; k < b.sNameAlt.size(); ++k)
            b.sNameAlt[k] = q.alt[k] ? QString::fromLatin1(q.alt[k]) : QString();
    }
    for (int n = 0; n < kAnzFT8; ++n)
        FT8Freqs[size_t(n)] = kFT8[n];
    for (int n = 0; n < kAnzFT4; ++n)
        FT4Freqs[size_t(n)] = kFT4[n];
    // The band values never change: print them once for the comparisons.
    for (size_t i = 0; i < arrBaender.size(); ++i) {
        // Alternatives of -1 are printed too; band2Index ignores them by checking the value first.
        m_texte[i] = {bandwertText(arrBaender[i].dWert), bandwertText(arrBaender[i].dWertAlt1),
                      bandwertText(arrBaender[i].dWertAlt2)};
    }
    // The texts FreqGrenzen compares against, besides the band values.
    m_text10 = bandwertText(10);
    m_text18 = bandwertText(18);
    m_text1_8 = bandwertText(1.8);
    m_text24_8 = bandwertText(24.8);
    m_text24 = bandwertText(24);
}

ToBaender::~ToBaender() = default;

// --- decimal comparison --------------------------------------------------------

QByteArray ToBaender::bandwertText(double d)
{
    // Two values count as equal when FormPrim prints them alike with this mask.
    return oStrings().FormPrim(QByteArrayLiteral("@@@@@,@@@@@"), d);
}

bool ToBaender::GleicherBandwert(double a, double b)
{
    return bandwertText(a) == bandwertText(b);
}

// --- codes and indices ---------------------------------------------------------

int ToBaender::BandC2Index(QChar c) const
{
    for (int i = 0; i < kAnzBaender; ++i) {
        if (arrBaender[size_t(i)].cCode == c)
            return i;
    }
    return -1;
}

QChar ToBaender::Index2BandCode(int i) const
{
    // Out of range gives ' ', the same marker Freq2Code uses for no band.
    if (i < 0 || i > MaxIndex())
        return QChar(u' ');
    return arrBaender[size_t(i)].cCode;
}

QString ToBaender::Index2Bandname(int i, enumBandname e) const
{
    if (i < 0 || i > MaxIndex())
        return {};
    const TTrv5Band &b = arrBaender[size_t(i)];
    if (e == eBandnameADIF)
        return b.sNameADIF;
    QString s = b.sName;
    // Only the first blank and the first 'm' go: "70 cm" becomes "70c", "2 m" becomes "2", "2190m"
    // becomes "2190".
    if (e == eBandnameMin) {
        const qsizetype blank = s.indexOf(u' ');
        if (blank >= 0)
            s.remove(blank, 1);
        const qsizetype m = s.indexOf(u'm');
        if (m >= 0)
            s.remove(m, 1);
    }
    return s;
}

QString ToBaender::BandCode2Freqname(QChar c) const
{
    const int i = BandC2Index(c);
    return i < 0 ? QString() : arrBaender[size_t(i)].sFreqName;
}

QString ToBaender::Code2BandName(QChar c, bool adif) const
{
    // '0' stands for all bands here and in Code2CabName.
    if (c == u'0')
        return QStringLiteral("all");
    const int i = BandC2Index(c);
    if (i < 0)
        return QStringLiteral("???");
    return adif ? arrBaender[size_t(i)].sNameADIF : arrBaender[size_t(i)].sName;
}

QString ToBaender::Code2CabName(QChar c, bool Freq) const
{
    if (c == u'0')
        return QStringLiteral("ALL");
    const int i = BandC2Index(c);
    if (i < 0)
        return QStringLiteral("-");
    return Freq ? arrBaender[size_t(i)].sFreqCAB : arrBaender[size_t(i)].sNameCAB;
}

double ToBaender::Code2Freq(QChar c, QChar modecode) const
{
    // Usual calling frequencies where the band's nominal one is not used.
    if (c == u'b' && modecode == u'a')
        return 3.52;
    if (c == u'b' && modecode == u'b')
        return 3.61;
    if (c == u'e' && modecode == u'b')
        return 14.126;
    const int i = BandC2Index(c);
    return i < 0 ? 0 : arrBaender[size_t(i)].dFreqWert;
}

// --- frequency to band ---------------------------------------------------------

double ToBaender::Freq2Band(double f) const
{
    if (f == 0)
        return 0;
    for (const TTrv5Band &b : arrBaender) {
        // The lower limit counts here but not in freqIndexOhneMin. Most lower limits sit just
        // below the band edge (13.9999 for 20 m), so both accept 14.0.
        if (b.dFreqMin <= f && f <= b.dFreqMax)
            return b.dWert;
    }
    return 0;
}

int ToBaender::freqIndexOhneMin(double r) const
{
    for (int i = 0; i < kAnzBaender; ++i) {
        const TTrv5Band &b = arrBaender[size_t(i)];
        // Example: 14.0 satisfies 13.9999 < 14 ≤ 14.35 and gives the 20 m row.
        if (b.dFreqMin < r && r <= b.dFreqMax)
            return i;
    }
    return -1;
}

QChar ToBaender::Freq2Code(double r) const
{
    const int i = freqIndexOhneMin(r);
    return i < 0 ? QChar(u' ') : arrBaender[size_t(i)].cCode;
}

QChar ToBaender::FreqS2Code(const QString &s) const
{
    return Freq2Code(oStrings().Str2Double(s));
}

QString ToBaender::Freq2BandName(double d, enumBandname Mode) const
{
    const int i = freqIndexOhneMin(d);
    if (i < 0) {
        switch (Mode) {
        case eBandname5Zeichen:
            // The blank placeholders match the widths of the padded names below.
            return QStringLiteral("     ");
        case eBandName4Zeichen:
            return QStringLiteral("    ");
        case eBandnameMitFrageZeichen:
            return QStringLiteral("???");
        default:
            return {};
        }
    }
    const TTrv5Band &b = arrBaender[size_t(i)];
    if (Mode == eBandnameADIF)
        return b.sNameADIF;
    QString s = oStrings().trim(b.sName);
    switch (Mode) {
    case eBandName4Zeichen: {
        const qsizetype blank = s.indexOf(u' ');
        if (blank >= 0)
            s.remove(blank, 1);
        // "70 cm" gives "70cm", "2 m" gives "  2m", and "1.25 m" is cut to "1.25".
        return s.left(4).rightJustified(4, u' ');
    }
    case eBandname5Zeichen:
        // Cut and padded to five: "2 m" gives "  2 m", "160 m" stays as it is.
        return s.left(5).rightJustified(5, u' ');
    case eBandnameOhneLZ:
        s.remove(u' ');
        return s;
    default:
        return s;
    }
}

QString ToBaender::Freq2BandName(const QString &s, enumBandname Mode) const
{
    return Freq2BandName(oStrings().Str2Double(s), Mode);
}

// --- band value or name to frequency ---------------------------------------------

int ToBaender::band2Index(double B) const
{
    // 0 means no band and matches no row.
    if (B == 0)
        return -1;
    return band2Index(bandwertText(B));
}

int ToBaender::band2Index(const QByteArray &t) const
{
    for (int i = 0; i < kAnzBaender; ++i) {
        const TTrv5Band &b = arrBaender[size_t(i)];
        const BandTexte &bt = m_texte[size_t(i)];
        if (bt.wert == t)
            return i;
        // Alternatives match only when positive. Example: 1.2 finds the 1.2cm row through its
        // first alternative, and 0.12 finds 13 cm.
        if (b.dWertAlt1 > 0 && bt.alt1 == t)
            return i;
        if (b.dWertAlt2 > 0 && bt.alt2 == t)
            return i;
    }
    return -1;
}

double ToBaender::Band2Freq(double B, int /*mode*/) const
{
    const int i = band2Index(B);
    return i < 0 ? 0 : arrBaender[size_t(i)].dFreqWert;
}

QChar ToBaender::Band2Code(double b) const
{
    const QByteArray t = bandwertText(b);
    for (size_t i = 0; i < arrBaender.size(); ++i) {
        // Only the primary band value matches here, unlike band2Index.
        if (m_texte[i].wert == t)
            return arrBaender[i].cCode;
    }
    return QChar(u' ');
}

QString ToBaender::Band2Name(double B, bool adif) const
{
    const QByteArray t = bandwertText(B);
    for (size_t i = 0; i < arrBaender.size(); ++i) {
        if (m_texte[i].wert == t)
            return adif ? arrBaender[i].sNameADIF : arrBaender[i].sName;
    }
    return {};
}

int ToBaender::nameAltIndex(const QString &band) const
{
    // Matching ignores surrounding blanks and case: " 70cm" becomes "70CM", one of the 70 cm
    // spellings.
    const QString s = oStrings().AnsiUpperCase(oStrings().trim(band));
    if (s.isEmpty())
        return -1;
    for (int i = 0; i < kAnzBaender; ++i) {
        for (const QString &alt : arrBaender[size_t(i)].sNameAlt) {
            if (!alt.isEmpty() && alt == s)
                return i;
        }
    }
    return -1;
}

double ToBaender::BandName2Freq(const QString &band, int /*mode*/) const
{
    const int i = nameAltIndex(band);
    return i < 0 ? 0 : arrBaender[size_t(i)].dFreqWert;
}

QString ToBaender::BandName2FreqS(const QString &band, int mode) const
{
    if (band.isEmpty())
        return {};
    const double f = BandName2Freq(band, mode);
    if (f == 0)
        return {};
    QString s = oStrings().FloatToStr(f);
    // The result uses a decimal comma.
    s.replace(u'.', u',');
    return s;
}

QChar ToBaender::BandName2Code(const QString &s) const
{
    const int i = nameAltIndex(s);
    return i < 0 ? QChar(u' ') : arrBaender[size_t(i)].cCode;
}

QString ToBaender::FreqName2BandName(const QString &s) const
{
    // The two lowest bands have no frequency name; an empty text names none.
    if (s.isEmpty())
        return {};
    // The ADIF name is returned, not the plain band name.
    for (const TTrv5Band &b : arrBaender) {
        if (b.sFreqName == s)
            return b.sNameADIF;
    }
    return {};
}

double ToBaender::FreqName2Freq(const QString &s) const
{
    if (s.isEmpty())
        return 0;
    for (const TTrv5Band &b : arrBaender) {
        if (b.sFreqName == s)
            return b.dFreqWert;
    }
    return 0;
}

// --- frequency normaliser ---------------------------------------------------------

double ToBaender::FreqGrenzen(double f, bool zehn, int /*Mode*/) const
{
    if (f == 0)
        return 0;
    // f is printed once and compared as text with the values it may name.
    const QByteArray t = bandwertText(f);
    // With zehn, a typed 10 means 30 m (10.1 MHz) instead of the 10 m band's 28.
    if (zehn && t == m_text10)
        return 10.1; // 30 m rather than 10 m
    // Band values come first: typed 20 gives 14, 2 gives 144 and 3 gives 10000.
    if (const int i = band2Index(t); i >= 0)
        return arrBaender[size_t(i)].dFreqWert;
    // 18, 1.8, 24 and 24.8 are not band values but are taken as MHz shorthand for a band's nominal
    // frequency.
    if (t == m_text18)
        return 18.1;
    if (t == m_text1_8)
        return 1.815;
    if (t == m_text24_8 || t == m_text24)
        return 24.89;
    for (const KHzBereich &k : kKHzBereiche) {
        if (k.unten < f && f <= k.oben)
            return f / 1000;
    }
    // Above 320000 the number is taken as kHz: 432100 gives 432.1. Anything else is returned as
    // MHz unchanged.
    if (f > 320000)
        return f / 1000;
    return f;
}

QString ToBaender::FreqGrenzenStr(const QString &fs, bool zehn, int Mode) const
{
    double r = 0;
    // Text that does not parse as a number is returned unchanged.
    if (!oStrings().vals(fs, r))
        return fs;
    return oStrings().trim(oStrings().Str(FreqGrenzen(r, zehn, Mode), 10, 5, QChar(u'.')));
}

void ToBaender::SetBandgrenzenIARU(int region)
{
    // Regions 0 and 1 both select the region 1 limits; other values leave the limits as they are.
    if (region < 0 || region > 3)
        return;
    for (TTrv5Band &b : arrBaender) {
        switch (region) {
        case 0:
        case 1:
            b.dFreqMin = b.dFreqMin1;
            b.dFreqMax = b.dFreqMax1;
            break;
        case 2:
            b.dFreqMin = b.dFreqMin2;
            b.dFreqMax = b.dFreqMax2;
            break;
        case 3:
            b.dFreqMin = b.dFreqMin3;
            b.dFreqMax = b.dFreqMax3;
            break;
        }
    }
}

// --- FT8 / FT4 --------------------------------------------------------------------

bool ToBaender::TestFT8Freq(double KHz) const
{
    return inListe(KHz, FT8Freqs.data(), kAnzFT8);
}

bool ToBaender::TestFT4Freq(double KHz) const
{
    return inListe(KHz, FT4Freqs.data(), kAnzFT4);
}

double ToBaender::RoundFT8Freq(double KHz) const
{
    return naechsteFreq(KHz, FT8Freqs.data(), kAnzFT8);
}

double ToBaender::RoundFT4Freq(double KHz) const
{
    return naechsteFreq(KHz, FT4Freqs.data(), kAnzFT4);
}

// --- misc ---------------------------------------------------------------------------

bool ToBaender::Mitband(QChar /*c*/) const
{
    return true; // every band is worked
}

void ToBaender::getListeFreqnamen(QStringList &ts) const
{
    ts.clear();
    // The table runs from the highest band down, so walking it backwards lists the names from 6 m
    // up to the highest. Frequencies below 50 MHz are left out.
    for (int i = kAnzBaender - 1; i >= 0; --i) {
        const TTrv5Band &b = arrBaender[size_t(i)];
        if (b.dFreqWert >= 50)
            ts.append(b.sFreqName);
    }
}
