/*
 * Implements two QSO-entry rules. rapport swaps a default report for the default of the mode's
 * family: 59 for speech, -01 for the weak-signal modes, 599 for every other mode. Mode59 applies
 * it to the whole text, or in contest to the first word only. ModeAusFreq gets the band code from
 * ToBaender, looks the frequency up in a fixed band-plan table and asks ToModi for the mode text
 * of the chosen mode code.
 */
#include "TLogeingamFkt.h"

#include "ToBaender.h"
#include "ToModi.h"
#include "ToStrings.h"

#include <QtGlobal>

#include <initializer_list>

namespace {

// The comparison is exact and case-sensitive against the literals, so only upper-case mode texts
// match.
bool istEinerVon(const QString &t, std::initializer_list<const char *> liste)
{
    for (const char *s : liste) {
        if (t == QLatin1StringView(s))
            return true;
    }
    return false;
}

bool istSprache(const QString &m)
{
    return istEinerVon(m, {"SSB", "USB", "LSB", "FM", "AM", "DV", "C4FM"});
}

bool istSchwachsignal(const QString &m)
{
    return istEinerVon(m, {"JT65", "FT8", "FT4"});
}

// The three checks run in order on the already updated r. "599" with "FM" becomes "59"; "-1" with
// "CW" becomes "599"; "59" with "FT8" becomes "-01". A report outside the default set, such as
// "57", passes unchanged.
QString rapport(QString r, const QString &m)
{
    const bool sprache = istSprache(m);
    const bool schwach = istSchwachsignal(m);
    if (istEinerVon(r, {"599", "-01", "-1"}) && sprache)
        r = QStringLiteral("59");
    if (istEinerVon(r, {"59", "-01", "-1"}) && !sprache && !schwach)
        r = QStringLiteral("599");
    if (istEinerVon(r, {"599", "59"}) && schwach)
        r = QStringLiteral("-01");
    return r;
}

// Band plan segments in MHz, lower limit excluded, upper included.
struct Segment
{
    double unten, oben;
};

struct Bandplan
{
    char16_t bandCode;
    Segment digital;
    std::initializer_list<Segment> sprache; // tried in this order
};

// Rows are keyed by ToBaender's band code. A frequency in the digital segment gets mode code 'e',
// one in a speech segment 'b', any other frequency of the band 'a'. The 30 m row has no speech
// segment.
const Bandplan kBandplan[] = {
    {u'a', {1.8379, 1.84}, {{1.84, 2}}},
    {u'b', {3.5799, 3.6}, {{3.6, 3.8}}},
    {u'c', {7.0349, 7.045}, {{7.045, 7.2}}},
    {u'd', {10.1399, 10.15}, {}},
    {u'e', {14.069, 14.112}, {{14.112, 14.35}}},
    {u'f', {18.1009, 18.11}, {{18.11, 18.168}}},
    {u'g', {21.079, 21.12}, {{21.149, 21.45}}},
    {u'h', {24.919, 24.929}, {{24.929, 24.99}}},
    {u'i', {29.199, 29.3}, {{28.2249, 29.3}, {29.509, 29.7}, {28.189, 28.225}}},
};

bool drin(const Segment &s, double f)
{
    return s.unten < f && f <= s.oben;
}

} // namespace

TLogeingamFkt::TLogeingamFkt()
{ }

TLogeingamFkt::~TLogeingamFkt() = default;

void TLogeingamFkt::Mode59(QString &ersttext, const QString &mode, bool contest) const
{
    if (!contest) {
        ersttext = rapport(ersttext, mode);
        return;
    }
    // "599 012": only the report before the first blank is adjusted; leading
    // blanks, the separator and the serial number stay as typed.
    qsizetype anfang = 0;
    // Example in contest: "  599 012" with "SSB" gives anfang 2 and ende 5. The report "599"
    // becomes "59", so the text becomes "  59 012".
    while (anfang < ersttext.size() && ersttext.at(anfang) == u' ')
        ++anfang;
    qsizetype ende = ersttext.indexOf(u' ', anfang);
    if (ende < 0)
        ende = ersttext.size();
    const QString alt = ersttext.mid(anfang, ende - anfang);
    const QString neu = rapport(alt, mode);
    // The text is only rewritten when the report changed.
    if (neu != alt)
        ersttext.replace(anfang, ende - anfang, neu);
}

QString TLogeingamFkt::ModeAusFreq(const QString &Freq) const
{
    // A frequency outside every band gives ' ', which matches no row, so the result is empty.
    const QChar band = oBaender().FreqS2Code(Freq);
    const double f = oStrings().Str2Double(Freq);
    for (const Bandplan &b : kBandplan) {
        if (band != QChar(b.bandCode))
            continue;
        QChar modeCode(u'a'); // CW outside the other segments
        // Example on 20 m: 14.074 lies in (14.069, 14.112] and gets 'e'; 14.2 gets 'b'; 14.03
        // stays 'a'.
        if (drin(b.digital, f)) {
            modeCode = u'e';
        } else {
            for (const Segment &s : b.sprache) {
                if (drin(s, f)) {
                    modeCode = u'b';
                    break;
                }
            }
        }
        return oModi().GetModeCode2string(modeCode, Freq);
    }
    return {};
}
