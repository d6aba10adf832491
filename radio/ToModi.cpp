/*
 * Maps mode texts typed or imported for contacts to one-letter mode codes 'a' to 'm' and back, and
 * derives groups, Cabrillo names and award classes from them. The constructor copies the fixed
 * table kModi into arrModi; a row's position plus one is the mode number used by ModeCode2Index
 * and Index2ModeCode. Text lookup tries kModeTexte first, and the configurable names sModeAMTOR to
 * sModeSSTV then override its result. ModeHinzufuegen grows arrModiZus, the comma lists of extra
 * names per base mode that InMode consults, and rebuilds the name table arrModiZusTab. Trimming
 * and upper-casing come from oStrings(), and FT4/FT8 frequency tests come from oBaender().
 */
#include "ToModi.h"

#include "ToBaender.h"
#include "ToStrings.h"

#include <QtGlobal>

#include <cmath>
#include <initializer_list>

namespace {

// Default value of sModeRTTY and also one whole entry of the 'e' texts, so it matches only when
// typed exactly. Because it holds commas, GetModeCode2string and ModeHinzufuegen treat the default
// as a list rather than a name.
const char *const kRTTYStart = "RTTY, HELL, MFSK, FSK, WSJT, FSK441, MT63, RY";

// One fixed mode row that the constructor copies into arrModi, in table order, so that row i gets
// mode number i + 1.
struct FesterModus
{
    char16_t code;
    const char *name;
    enumModeGruppe gruppe;
    const char *cab;
    // Further names for the mode, copied in order into wNamen.
    std::initializer_list<const char *> namen;
    quint8 gruppe_;
};

// Codes run 'a' to 'm' without gaps. GetMaxModeCode relies on the last row holding the highest
// code.
const FesterModus kModi[13] = {
    {u'a', "CW", eModeGruppeCW, "CW", {"A1A", "A1"}, 1},
    {u'b', "SSB", eModeGruppePhone, "PH", {"USB", "J3E", "LSB"}, 2},
    {u'c', "AM", eModeGruppePhone, "PH", {"A3E", "A3"}, 2},
    {u'd', "FM", eModeGruppeFM, "FM", {"F3E", "F3"}, 3},
    {u'e', "RTTY", eModeGruppeDigi, "RY", {"MFSK", "FSK", "WSJT", "FSK441", "MT63", "RY", "OLIVIA", "JT65"}, 4},
    {u'f', "AMTOR", eModeGruppeDigi, "", {}, 4},
    {u'g', "PACTOR", eModeGruppeDigi, "", {"TOR"}, 0},
    {u'h', "FAX", eModeGruppeDigi, "", {"HELL"}, 0},
    {u'i', "ATV", eModeGruppeDigi, "", {}, 0},
    {u'j', "SSTV", eModeGruppePhone, "", {}, 0},
    {u'k', "sonstige", eModeGruppeSonst, "", {}, 5},
    {u'l', "PSK", eModeGruppeDigi, "RY", {"PSK31", "PSK-31"}, 0},
    {u'm', "PKT", eModeGruppeDigi, "RY", {"PACKET", "PR"}, 0},
};

// Seed of the additional-mode table when it holds nothing yet.
const char *const kModiZusTabStart[] = {"CW",  "SSB", "AM",   "FM",       "RTTY", "AMTOR", "PACTOR",
                                        "FAX", "ATV", "SSTV", "sonstige", "PSK",  "PACKET"};

// Mode texts and their codes, tried in this order.
struct ModusText
{
    char16_t code;
    std::initializer_list<const char *> texte;
};

// Rows are tried top to bottom and the first row with an exact match wins. "JT65" therefore gives
// 'l', since no earlier row lists it, and "AMTOR" also lands in 'l' until GetModeCode overrides
// it.
const ModusText kModeTexte[] = {
    {u'a', {"CW", "A1A", "A1"}},
    {u'b', {"SSB", "USB", "J3E", "LSB"}},
    {u'c', {"AM", "A3E", "A3"}},
    {u'd', {"FM", "F3E", "F3"}},
    {u'e', {"RTTY", kRTTYStart, "RY", "CLOVER", "G-TOR", "WINMOR", "ROS", "WSPR"}},
    {u'g', {"TOR"}},
    {u'k', {"SAT"}},
    {u'l', {"PSK",  "PSK31", "PSK-31", "PSK63", "PSK125", "BPSK31", "BPSK63", "BPSK125", "DSTAR", "DMR", "JT6M", "QPSK",
            "AGSM", "AMTOR", "APCO25", "C4FM",  "D4C",    "FSK31",  "JT4",    "JT65",    "JT9",   "MSK", "THROB"}},
    {u'm', {"PACKET", "PKT", "PR"}},
};

// Reduced table for GetModeCodeA98: modes 'e' to 'j' have only their one fixed name, and PSK and
// packet are absent. As a result, "PSK" yields ' '.
const ModusText kModeTexteA98[] = {
    {u'a', {"CW", "A1A", "A1"}},
    {u'b', {"SSB", "USB", "J3E", "LSB"}},
    {u'c', {"AM", "A3E", "A3"}},
    {u'd', {"FM", "F3E", "F3"}},
    {u'e', {"RTTY"}},
    {u'f', {"AMTOR"}},
    {u'g', {"PACTOR"}},
    {u'h', {"FAX"}},
    {u'i', {"ATV"}},
    {u'j', {"SSTV"}},
    {u'k', {"SAT"}},
};

// Exact and case-sensitive comparison, so "cw" matches nothing in the tables.
bool istEinerVon(const QString &t, std::initializer_list<const char *> liste)
{
    for (const char *s : liste) {
        if (t == QLatin1StringView(s))
            return true;
    }
    return false;
}

// Tests only a prefix: "PSK63" begins with "PSK".
bool beginntMitEinem(const QString &t, std::initializer_list<const char *> liste)
{
    for (const char *s : liste) {
        if (t.startsWith(QLatin1StringView(s)))
            return true;
    }
    return false;
}

// ' ' is the "no mode" code that callers test for.
QChar suche(const QString &t, const ModusText *tab, size_t anz)
{
    for (size_t i = 0; i < anz; ++i) {
        if (istEinerVon(t, tab[i].texte))
            return QChar(tab[i].code);
    }
    return QChar(u' ');
}

} // namespace

ToModi::ToModi()
    : sModeRTTY(QString::fromLatin1(kRTTYStart))
    , sModeAMTOR(QStringLiteral("AMTOR"))
    , sModePactor(QStringLiteral("PACTOR"))
    , sModeSSTV(QStringLiteral("SSTV"))
    , sModeATV(QStringLiteral("ATV"))
    , sModeFAX(QStringLiteral("FAX"))
{
    for (size_t i = 0; i < arrModi.size(); ++i) {
        const FesterModus &q = kModi[i];
        TRV3Mode &m = arrModi[i];
        m.code = QChar(q.code);
        m.Name = QString::fromLatin1(q.name);
        m.Gruppe = q.gruppe;
        m.CabName = QString::fromLatin1(q.cab);
        size_t k = 0;
        for (const char *n : q.namen)
            m.wNamen[k++] = QString::fromLatin1(n);
        m.Gruppe_ = q.gruppe_;
    }
}

ToModi::~ToModi() = default;

// --- codes ------------------------------------------------------------------------

int ToModi::ModeCode2Index(QChar mc) const
{
    // Linear search, returning the 1-based mode number, or 0 for an unknown code. modus,
    // SetModeGruppe and the other callers use that 0 as "not found".
    for (size_t i = 0; i < arrModi.size(); ++i) {
        if (arrModi[i].code == mc)
            return int(i) + 1;
    }
    return 0;
}

QChar ToModi::Index2ModeCode(int i) const
{
    // Mode number outside 1..arrModi.size() gives the blank code, mirroring the 0 returned by
    // ModeCode2Index.
    if (i < 1 || i > int(arrModi.size()))
        return QChar(u' ');
    return arrModi[size_t(i - 1)].code;
}

QChar ToModi::GetMaxModeCode() const
{
    return arrModi.back().code;
}

const TRV3Mode *ToModi::modus(QChar c) const
{
    const int i = ModeCode2Index(c);
    // Null for an unknown code. The per-code getters turn this into eModeGruppeNotDef or an empty
    // string.
    return i == 0 ? nullptr : &arrModi[size_t(i - 1)];
}

// --- mode text to code --------------------------------------------------------------

QChar ToModi::GetModeCode(const QString &Mode) const
{
    // Trimmed once here; all-blank input gives ' '.
    QString t = oStrings().trim(Mode);
    if (t.isEmpty())
        return QChar(u' ');
    // "2xSSB": two contacts in one mode
    if (Mode.startsWith(u"2x") || Mode.startsWith(u"2X")) {
        t.remove(0, 2);
        // A bare prefix names no mode, even when a configurable name is empty.
        if (t.isEmpty())
            return QChar(u' ');
    }
    // Example: "USB" gives 'b', "PSK31" gives 'l', and "FT8" gives ' ' because no row lists it.
    QChar code = suche(t, kModeTexte, std::size(kModeTexte));
    // The configurable names win over the fixed texts.
    if (t == sModeAMTOR)
        code = u'f';
    if (t == sModePactor)
        code = u'g';
    if (t == sModeFAX)
        code = u'h';
    if (t == sModeATV)
        code = u'i';
    if (t == sModeSSTV)
        code = u'j';
    return code;
}

QChar ToModi::GetModeCodeA98(const QString &mode) const
{
    // Unlike GetModeCode, this skips the "2x" prefix and the configurable names.
    return suche(oStrings().trim(mode), kModeTexteA98, std::size(kModeTexteA98));
}

enumDXAwMode ToModi::GetModeCodeAward(const QString &mode, bool DXCC_DLD) const
{
    enumDXAwMode e = eDXAWModeAndere;
    // Unknown codes have group eModeGruppeNotDef and fall to the default branch, giving "other".
    switch (GetModeGruppe(GetModeCode(mode))) {
    case eModeGruppeCW:
        e = eDXAWModeCW;
        break;
    case eModeGruppePhone:
        e = eDXAWModePhone;
        break;
    case eModeGruppeFM:
        // FM counts as phone only for the DXCC/DLD rules.
        e = DXCC_DLD ? eDXAWModePhone : eDXAWModeAndere;
        break;
    case eModeGruppeDigi:
        e = eDXawModeDigital;
        break;
    default:
        e = eDXAWModeAndere;
        break;
    }
    // The digital-text checks override the group result. Example: "FT8" has no code, so it is
    // first "other", then it becomes digital because it begins with "FT8". The prefix tests use
    // the untrimmed text.
    if (DXCC_DLD) {
        const QString t = oStrings().trim(mode);
        if (istEinerVon(t, {"HELL", "MFSK", "FSK", "WSJT", "FSK441", "MT63"})
            || beginntMitEinem(mode, {"FT4", "FT8", "PSK", "BPSK", "QPSK", "FSK", "MFSK"})
            || istEinerVon(t, {"THROB", "RTTYM", "OLIVIA", "CONTESTIA"}) || beginntMitEinem(mode, {"JT"})
            || t == u"ISCAT")
            e = eDXawModeDigital;
    }
    return e;
}

// --- per-code data ----------------------------------------------------------------------

enumModeGruppe ToModi::GetModeGruppe(QChar c) const
{
    const TRV3Mode *m = modus(c);
    return m ? m->Gruppe : eModeGruppeNotDef;
}

void ToModi::SetModeGruppe(QChar c, enumModeGruppe e)
{
    const int i = ModeCode2Index(c);
    // Unknown codes are ignored.
    if (i > 0)
        arrModi[size_t(i - 1)].Gruppe = e;
}

QString ToModi::GetModeCode2Cab(QChar c) const
{
    const TRV3Mode *m = modus(c);
    return m ? m->CabName : QString();
}

// The frequency argument is not used.
QString ToModi::GetModeCode2string(QChar mode, const QString & /*sfreq*/) const
{
    switch (mode.unicode()) {
    case u'a':
        return QStringLiteral("CW");
    case u'b':
        return QStringLiteral("SSB");
    case u'c':
        return QStringLiteral("AM");
    case u'd':
        return QStringLiteral("FM");
    case u'e':
        // A list of names is no name to show.
        return sModeRTTY.contains(u',') ? QStringLiteral("RTTY") : sModeRTTY;
    case u'f':
        return sModeAMTOR;
    case u'g':
        return sModePactor;
    case u'h':
        return sModeFAX;
    case u'i':
        return sModeATV;
    case u'j':
        return sModeSSTV;
    case u'k':
        return QStringLiteral("sonstige");
    case u'l':
        return QStringLiteral("PSK");
    case u'm':
        return QStringLiteral("PKT");
    default:
        return {};
    }
}

QString ToModi::SpecialFreq2Modestring(const QString &sfreq) const
{
    // Whole kHz, ties to even (the default rounding mode).
    const double khz = std::nearbyint(oStrings().StrToFloat(sfreq));
    // FT4 is tested first, so a frequency in both lists is reported as FT4.
    if (oBaender().TestFT4Freq(khz))
        return QStringLiteral("FT4");
    if (oBaender().TestFT8Freq(khz))
        return QStringLiteral("FT8");
    return {};
}

// --- award classes ------------------------------------------------------------------------

QChar ToModi::DXAwMode2Char(enumDXAwMode e) const
{
    // eDXAWModeKeiner and any other value map to '0'.
    switch (e) {
    case eDXAWModeCW:
        return QChar(u'2');
    case eDXAWModePhone:
        return QChar(u'1');
    case eDXAWModeAndere:
        return QChar(u'9');
    case eDXawModeDigital:
        return QChar(u'3');
    default:
        return QChar(u'0');
    }
}

enumDXAwMode ToModi::Char2DXAwMode(QChar c) const
{
    switch (c.unicode()) {
    case u'1':
        return eDXAWModePhone;
    case u'2':
        return eDXAWModeCW;
    case u'3':
        return eDXawModeDigital;
    case u'4':
    // Both '4' and '9' read as "other", but DXAwMode2Char writes "other" back as '9', so a '4'
    // does not survive a round trip.
    case u'9':
        return eDXAWModeAndere;
    default:
        return eDXAwModeKeiner;
    }
}

// --- mode membership ------------------------------------------------------------------------

QString ToModi::trimUpper(const QString &s) const
{
    return oStrings().AnsiUpperCase(oStrings().trim(s));
}

bool ToModi::InMode(const QString &m1In, const QString &m2In) const
{
    const QString m2 = trimUpper(m2In);
    // An empty (or all-blank) m2 is no restriction.
    if (m2.isEmpty())
        return true;
    QString m1 = trimUpper(m1In);
    const qsizetype slash = m1.indexOf(u'/');
    if (slash >= 0)
        m1 = oStrings().trim(m1.left(slash)); // "CW/QRP" and "CW / QRP" count as CW
    if (m1 == m2)
        return true;

    // The additional names of a base mode sit at its mode number - 1, where
    // ModeHinzufuegen puts them.
    const auto inZusatz = [&](int pos) { return oStrings().AnsiUpperCase(arrModiZus[size_t(pos)]).contains(m2); };
    const auto ist = [&](std::initializer_list<const char *> l) { return istEinerVon(m2, l); };

    // Only CW, SSB, AM and FM consult the extra names. Their synonyms apply in both directions,
    // while the other modes, such as RTTY, match only by equality.
    if (m1 == u"CW")
        return ist({"A1A", "A1"}) || inZusatz(0);
    if (m1 == u"SSB")
        return ist({"USB", "LSB", "J3E"}) || inZusatz(1);
    if (m1 == u"AM")
        return ist({"A3E", "A3"}) || inZusatz(2);
    if (m1 == u"FM")
        return ist({"F3E", "F3"}) || inZusatz(3);
    if (m1 == u"A1A")
        return ist({"CW", "A1"});
    if (m1 == u"A1")
        return ist({"A1A", "CW"});
    if (m1 == u"A3E")
        return ist({"AM", "A3"});
    if (m1 == u"A3")
        return ist({"A3E", "AM"});
    if (m1 == u"F3E")
        return ist({"FM", "F3"});
    if (m1 == u"F3")
        return ist({"F3E", "FM"});
    if (m1 == u"USB")
        return ist({"SSB", "LSB", "J3E"});
    if (m1 == u"LSB")
        return ist({"USB", "SSB", "J3E"});
    if (m1 == u"J3E")
        return ist({"USB", "SSB", "LSB"});
    return false;
}

void ToModi::ModeHinzufuegen(const QString &NeuerMode, const QString &Gruppe)
{
    if (NeuerMode.isEmpty())
        return;

    // Maps the group to its base-mode slot 0..9; unknown groups leave pos at -1. The new name then
    // only goes into arrModiZusTab.
    int pos = -1;
    if (Gruppe == u"CW")
        pos = 0;
    else if (Gruppe == u"SSB")
        pos = 1;
    else if (Gruppe == u"AM")
        pos = 2;
    else if (Gruppe == u"FM")
        pos = 3;
    else if ((Gruppe == u"RTTY" && sModeRTTY.contains(u',')) || Gruppe == sModeRTTY)
        pos = 4;
    else if (Gruppe == sModeAMTOR)
        pos = 5;
    else if (Gruppe == sModePactor)
        pos = 6;
    else if (Gruppe == sModeFAX)
        pos = 7;
    else if (Gruppe == sModeATV)
        pos = 8;
    else if (Gruppe == sModeSSTV)
        pos = 9;
    if (pos >= 0) {
        QString &liste = arrModiZus[size_t(pos)];
        // Substring test: "PSK" is not added to a list that already holds "PSK31".
        if (!liste.contains(NeuerMode)) {
            if (!liste.isEmpty())
                liste += u',';
            liste += NeuerMode;
        }
    }

    // Collects the used entries, which also drops any gaps, so that AddModiZusTab can refill the
    // table from the front.
    QStringList namen;
    for (const QString &s : arrModiZusTab) {
        if (!s.isEmpty())
            namen.append(s);
    }
    // An empty table is first filled with the thirteen standard names.
    if (namen.isEmpty()) {
        for (const char *s : kModiZusTabStart)
            namen.append(QString::fromLatin1(s));
    }
    namen.append(NeuerMode);
    ClearModiZusTab();
    // AddModiZusTab skips duplicates, and once the table is full it drops the rest, including
    // NeuerMode itself.
    for (const QString &s : std::as_const(namen))
        AddModiZusTab(s);
}

// --- lists ---------------------------------------------------------------------------------

QString ToModi::GetModiZus(int i) const
{
    // Out-of-range positions read as empty and are ignored on write (AddModiZus).
    if (i < 0 || i >= AnzModiZus())
        return {};
    return arrModiZus[size_t(i)];
}

void ToModi::ClearModiZus()
{
    arrModiZus.fill(QString());
}

void ToModi::AddModiZus(int i, const QString &s)
{
    // Overwrites the whole list of that slot, not appending to it.
    if (i >= 0 && i < AnzModiZus())
        arrModiZus[size_t(i)] = s;
}

QString ToModi::GetModiZusTab(int i) const
{
    if (i < 0 || i >= AnzModiZusTab())
        return {};
    return arrModiZusTab[size_t(i)];
}

void ToModi::ClearModiZusTab()
{
    arrModiZusTab.fill(QString());
}

void ToModi::AddModiZusTab(const QString &s)
{
    // Stops at the first equal or first empty entry. The duplicate check therefore only sees the
    // filled front part, which holds while the table has no gaps.
    for (QString &e : arrModiZusTab) {
        if (e == s)
            return;
        if (e.isEmpty()) {
            e = s;
            return;
        }
    }
}

QString ToModi::GetEinzelModi(int i) const
{
    return tsEinzelModi.value(i);
}

void ToModi::ClearEinzelModi()
{
    tsEinzelModi.clear();
}

void ToModi::AddEinzelModi(const QString &s)
{
    // Keeps insertion order and ignores duplicates, which are compared exactly.
    if (!tsEinzelModi.contains(s))
        tsEinzelModi.append(s);
}
