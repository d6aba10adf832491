#include "TADIFSchreiber.h"
#include "TProzessor.h"

#include "TLogbuch.h"
#include "TextFile.h"
#include "ToDates.h"
#include "ToStrings.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace {

const QString kBildDatum = QStringLiteral("dd.mm.yyyy");
const QString kBildZeit = QStringLiteral("hh:mm");
const QString kBildADIFDatum = QStringLiteral("yyyymmdd");
const QString kBildADIFZeit = QStringLiteral("hhmm");

constexpr QLatin1StringView kTags[TLogbuch::kFelder] = {
    QLatin1StringView("CALL"),
    QLatin1StringView("QSO_DATE"),
    QLatin1StringView("TIME_ON"),
    QLatin1StringView("MODE"),
    QLatin1StringView("FREQ"),
    QLatin1StringView("RST_SENT"),
    QLatin1StringView("RST_RCVD"),
    QLatin1StringView("NAME"),
    QLatin1StringView("QTH"),
    QLatin1StringView("GRIDSQUARE"),
    QLatin1StringView("DARC_DOK"),
    QLatin1StringView("COMMENT"),
    QLatin1StringView("STATION_CALLSIGN"),
    QLatin1StringView("OWN_GRIDSQUARE"),
};

using Felder = std::array<QStringView, TLogbuch::kFelder>;

// The record writer works on the decoded text, and for a Windows-1252
// logbook straight on its bytes: there every character is one byte, so a
// value's length in UTF-16 units is its byte count, and the record's bytes
// are already those of the Windows-1252 output file.
template<typename View>
struct Form;

template<>
struct Form<QStringView>
{
    using Einheit = QChar;
    using Puffer = QString;
    static char16_t zeichen(QStringView s, qsizetype i) { return s[i].unicode(); }
    static QString alsText(QStringView s) { return s.toString(); }
    static QString ausText(const QString &t) { return t; }
    static QStringView trim(QStringView s) { return ToStrings::trimView(s); }
};

template<>
struct Form<QByteArrayView>
{
    using Einheit = char;
    using Puffer = QByteArray;
    // Only digits, separators and blanks are asked for, all of them ASCII.
    static char16_t zeichen(QByteArrayView s, qsizetype i) { return static_cast<unsigned char>(s[i]); }
    static QString alsText(QByteArrayView s) { return TextFile::fromWindows1252(s); }
    static QByteArray ausText(const QString &t)
    {
        QByteArray b;
        (void)TextFile::toWindows1252(t, &b); // digits of a date or time
        return b;
    }
    static QByteArrayView trim(QByteArrayView s) { return TextFile::trimBlanks(s); }
};

// The number of the given places of s, all of which must be digits; -1 otherwise.
template<typename View>
int zahlAus(View s, std::initializer_list<int> stellen)
{
    int v = 0;
    for (const int i : stellen) {
        const char16_t u = Form<View>::zeichen(s, i);
        if (u < u'0' || u > u'9')
            return -1;
        v = v * 10 + int(u - u'0');
    }
    return v;
}

// The rightmost places of a non-negative value, '0' in front, as the picture
// formatter fills a lower-case run.
template<typename Ch>
void setzeZiffern(Ch *ziel, int laenge, int wert)
{
    for (int i = laenge - 1; i >= 0; --i) {
        ziel[i] = Ch(u'0' + wert % 10);
        wert /= 10;
    }
}

// The logbook writes dates as "dd.mm.yyyy" and times as "hh:mm"; such texts
// of digits only are read here directly, which gives the very numbers the
// picture reader gives for them. Any other text goes through the picture
// reader itself.
template<typename View>
bool datumAusZiffern(View s, qint32 &tag)
{
    if (s.size() != 10 || Form<View>::zeichen(s, 2) != u'.' || Form<View>::zeichen(s, 5) != u'.')
        return false;
    const int d = zahlAus(s, {0, 1});
    const int m = zahlAus(s, {3, 4});
    const int y = zahlAus(s, {6, 7, 8, 9});
    if (d < 0 || m < 0 || y < 0)
        return false;
    tag = ToDates::DMYtoDate(d, m, y);
    return true;
}

// Day number of a stored date as the picture reader gives it.
template<typename View>
qint32 datumVon(View s)
{
    qint32 tag = ToDates::BadDate;
    if (datumAusZiffern(s, tag))
        return tag;
    return oDates().DateStringToDate(Form<View>::alsText(s), kBildDatum);
}

// QSO_DATE: "yyyymmdd", empty for a date that cannot be read. The view
// points into puffer, or into langsam when the picture writer made the text.
template<typename View, typename Ch>
View adifDatum(View datum, Ch (&puffer)[8], typename Form<View>::Puffer &langsam)
{
    qint32 tag = ToDates::BadDate;
    if (!datumAusZiffern(datum, tag)) {
        tag = oDates().DateStringToDate(Form<View>::alsText(datum), kBildDatum);
        if (tag < 0)
            return {};
        langsam = Form<View>::ausText(oDates().DateToDateString(tag, kBildADIFDatum));
        return langsam;
    }
    if (tag < 0)
        return {};
    int d = 0, m = 0, y = 0;
    ToDates::DateToDMY(tag, d, m, y);
    setzeZiffern(puffer, 4, y);
    setzeZiffern(puffer + 4, 2, m);
    setzeZiffern(puffer + 6, 2, d);
    return View(puffer, 8);
}

// TIME_ON: "hhmm", empty for a time that cannot be read (views as above).
template<typename View, typename Ch>
View adifZeit(View utc, Ch (&puffer)[4], typename Form<View>::Puffer &langsam)
{
    const bool ausZiffern = utc.size() == 5 && Form<View>::zeichen(utc, 2) == u':';
    const int h = ausZiffern ? zahlAus(utc, {0, 1}) : -1;
    const int m = ausZiffern ? zahlAus(utc, {3, 4}) : -1;
    qint32 sekunden = ToDates::BadTime;
    if (h >= 0 && m >= 0) {
        // Minute 60 carries into the next hour, as the picture reader allows.
        if (h <= 23 && m <= 60)
            sekunden = ToDates::HMStoTime(h, m, 0);
    } else {
        sekunden = oDates().TimeStringToTime(Form<View>::alsText(utc), kBildZeit);
        if (sekunden < 0)
            return {};
        langsam = Form<View>::ausText(oDates().TimeToTimeString(sekunden, kBildADIFZeit));
        return langsam;
    }
    if (sekunden < 0)
        return {};
    int hh = 0, mm = 0, ss = 0;
    ToDates::TimeToHMS(sekunden, hh, mm, ss);
    setzeZiffern(puffer, 2, hh);
    setzeZiffern(puffer + 2, 2, mm);
    return View(puffer, 4);
}

// "<TAG:" of each field, in both unit widths, for one copy each.
template<typename Ch>
struct Kopf
{
    Ch zeichen[20];
    int laenge;
};
template<typename Ch>
constexpr std::array<Kopf<Ch>, TLogbuch::kFelder> kKoepfe = [] {
    std::array<Kopf<Ch>, TLogbuch::kFelder> k{};
    for (int i = 0; i < TLogbuch::kFelder; ++i) {
        int n = 0;
        k[size_t(i)].zeichen[n++] = Ch(u'<');
        for (const char c : kTags[i])
            k[size_t(i)].zeichen[n++] = Ch(char16_t(c));
        k[size_t(i)].zeichen[n++] = Ch(u':');
        k[size_t(i)].laenge = n;
    }
    return k;
}();

// Writes "<TAG:N>V " with V the trimmed value and N its length in UTF-16
// units (what ToStrings::StrADIF gives); returns the position after it.
template<typename Ch, typename View>
Ch *schreibeFeld(Ch *p, int feld, View v, bool kommaZuPunkt)
{
    using Einheit = std::conditional_t<std::is_same_v<Ch, QChar>, char16_t, char>;
    const Kopf<Einheit> &kopf = kKoepfe<Einheit>[size_t(feld)];
    // A fixed-size copy (no call); the record's room covers the whole head.
    static_assert(sizeof kopf.zeichen == 20 * sizeof(Ch));
    std::memcpy(p, kopf.zeichen, sizeof kopf.zeichen);
    p += kopf.laenge;
    qsizetype rest = v.size();
    if (rest < 10) {
        *p++ = Ch(char16_t(u'0' + rest));
    } else if (rest < 100) {
        *p++ = Ch(char16_t(u'0' + rest / 10));
        *p++ = Ch(char16_t(u'0' + rest % 10));
    } else {
        Ch zahl[24];
        int n = 0;
        do {
            zahl[23 - n++] = Ch(char16_t(u'0' + rest % 10));
            rest /= 10;
        } while (rest > 0);
        for (int i = 24 - n; i < 24; ++i)
            *p++ = zahl[i];
    }
    *p++ = Ch(u'>');
    if (kommaZuPunkt) {
        for (qsizetype i = 0; i < v.size(); ++i)
            *p++ = Form<View>::zeichen(v, i) == u',' ? Ch(u'.') : Ch(v.data()[i]);
    } else {
        // Values are short: copied in place rather than through a call.
        const Ch *q = reinterpret_cast<const Ch *>(v.data());
        for (qsizetype i = 0; i < v.size(); ++i)
            p[i] = q[i];
        p += v.size();
    }
    *p++ = Ch(u' ');
    return p;
}

// One record line appended to ziel: the 14 fields in order, a blank between
// them, then " <EOR> " (and CR LF when asked for). The line is written
// straight into ziel's buffer.
template<typename View>
void haengeADIFZeileAn(typename Form<View>::Puffer &ziel, const std::array<View, TLogbuch::kFelder> &felder,
                       bool mitZeilenende = false)
{
    using Ch = typename Form<View>::Einheit;
    Ch datumPuffer[8];
    Ch zeitPuffer[4];
    typename Form<View>::Puffer datumLangsam;
    typename Form<View>::Puffer zeitLangsam;
    std::array<View, TLogbuch::kFelder> werte = felder;
    werte[1] = adifDatum(felder[1], datumPuffer, datumLangsam);
    werte[2] = adifZeit(felder[2], zeitPuffer, zeitLangsam);

    constexpr qsizetype kRahmen = 28; // "<", ":", up to 20 digits, ">", " " and the separator
    const QLatin1StringView kEnde(mitZeilenende ? " <EOR> \r\n" : " <EOR> ");
    qsizetype bedarf = kEnde.size();
    for (int i = 0; i < TLogbuch::kFelder; ++i) {
        werte[size_t(i)] = Form<View>::trim(werte[size_t(i)]);
        bedarf += kTags[i].size() + werte[size_t(i)].size() + kRahmen;
    }
    const qsizetype alt = ziel.size();
    ziel.resize(alt + bedarf); // within the reserved room, or grown geometrically
    Ch *const anfang = ziel.data();
    Ch *p = anfang + alt;
    for (int i = 0; i < TLogbuch::kFelder; ++i) {
        if (i > 0)
            *p++ = Ch(u' ');
        p = schreibeFeld(p, i, werte[size_t(i)], i == TLogbuch::kFreq);
    }
    for (const char c : kEnde)
        *p++ = Ch(char16_t(c));
    ziel.truncate(p - anfang);
}

using Bereich = TADIFSchreiber::Bereich;

template<typename View>
bool imBereich(const Bereich &bereich, View datum)
{
    if (bereich.alle)
        return true;
    const qint32 d = datumVon(datum);
    return d >= bereich.von && d <= bereich.bis;
}

// The export file, written as it is made: records are collected in a
// small buffer that goes to the file whenever it is full, so the file never
// stands whole in memory. The file is opened with the first full buffer or
// at the end, and replaces the old one only when everything was written.
// The buffer keeps its full size; records are written straight into it
// behind the bytes already there (m_laenge), with no resize per record.
class Ausgabe
{
public:
    explicit Ausgabe(const QString &pfad)
        : m_writer(pfad)
        , m_puffer(kStueck + 64 * 1024, Qt::Uninitialized)
    { }

    qsizetype anzahl = 0;

    // Room for at least bedarf bytes behind what is written; the record
    // written there counts once recordFertig gets its end.
    char *platz(qsizetype bedarf)
    {
        if (m_puffer.size() - m_laenge < bedarf)
            m_puffer.resize(m_laenge + bedarf);
        return m_puffer.data() + m_laenge;
    }
    void haengeAn(QByteArrayView bytes)
    {
        char *p = platz(bytes.size());
        if (!bytes.isEmpty())
            std::memcpy(p, bytes.data(), size_t(bytes.size()));
        m_laenge += bytes.size();
    }
    void recordFertig(const char *ende)
    {
        m_laenge = ende - m_puffer.constData();
        recordFertig();
    }
    void recordFertig()
    {
        ++anzahl;
        if (m_laenge >= kStueck)
            schreiben();
    }
    // Starts over with nothing written (the old file stays).
    void neu()
    {
        m_writer.cancel();
        m_offen = false;
        m_fehlerfrei = true;
        m_laenge = 0;
        anzahl = 0;
    }
    bool abschliessen(QString &fehler)
    {
        schreiben();
        if (!m_fehlerfrei) {
            m_writer.cancel();
            fehler = m_fehler;
            return false;
        }
        return m_writer.commit(&fehler);
    }

private:
    static constexpr qsizetype kStueck = 256 * 1024;

    void schreiben()
    {
        if (!m_offen) {
            m_offen = true;
            m_fehlerfrei = m_writer.open(&m_fehler);
        }
        if (m_fehlerfrei && !m_writer.write(QByteArrayView(m_puffer).first(m_laenge)))
            m_fehlerfrei = m_writer.commit(&m_fehler); // fails and says why
        m_laenge = 0;
    }

    TextFile::Writer m_writer;
    QByteArray m_puffer;
    qsizetype m_laenge = 0;
    QString m_fehler;
    bool m_offen = false;
    bool m_fehlerfrei = true;
};

// One line of a Windows-1252 or UTF-8 logbook taken apart in a single pass
// over its bytes: where it ends (the first CR or LF, as TextFile::nextLine
// finds it), the borders of its first 14 ';'-pieces, whether it holds a
// double quote (then the field reader takes it) and a byte above 0x7F.
struct Zeilenteile
{
    std::array<qsizetype, TLogbuch::kFelder + 1> grenzen; // start of each piece, then one past its ';'
    int stuecke = 1;
    bool quote = false;
    bool hoch = false;
    qsizetype ende = 0; // end of the line, its break excluded
    qsizetype weiter = 0; // start of the next line
};

void zerlegeZeile(const char *p, qsizetype n, qsizetype pos, Zeilenteile &t)
{
    constexpr int kMax = TLogbuch::kFelder;
    t.grenzen[0] = pos;
    t.stuecke = 1;
    t.quote = false;
    t.hoch = false;
    qsizetype i = pos;
    for (;;) {
#if defined(__SSE2__)
        if (n - i >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
            unsigned brk = unsigned(_mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n')))));
            unsigned semi = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(';'))));
            unsigned quote = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('"'))));
            unsigned hoch = unsigned(_mm_movemask_epi8(v));
            if (brk) {
                const unsigned davor = (1u << std::countr_zero(brk)) - 1;
                semi &= davor;
                quote &= davor;
                hoch &= davor;
            }
            t.quote |= quote != 0;
            t.hoch |= hoch != 0;
            for (; semi && t.stuecke <= kMax; semi &= semi - 1)
                t.grenzen[size_t(t.stuecke++)] = i + std::countr_zero(semi) + 1;
            if (brk) {
                i += std::countr_zero(brk);
                break;
            }
            i += 16;
            continue;
        }
#endif
        if (i >= n || p[i] == '\r' || p[i] == '\n')
            break;
        t.hoch |= (static_cast<unsigned char>(p[i]) & 0x80) != 0;
        if (p[i] == '"')
            t.quote = true;
        else if (p[i] == ';' && t.stuecke <= kMax)
            t.grenzen[size_t(t.stuecke++)] = i + 1;
        ++i;
    }
    t.ende = i;
    if (i < n && p[i] == '\r' && i + 1 < n && p[i + 1] == '\n')
        ++i;
    t.weiter = i + 1;
}

// "<TAG:" of each field as bytes, the blank that separates it from the
// field before in front (not for the first), padded for one fixed-size copy.
struct KopfBytes
{
    char zeichen[32];
    int laenge;
};
constexpr std::array<KopfBytes, TLogbuch::kFelder> kKopfBytes = [] {
    std::array<KopfBytes, TLogbuch::kFelder> k{};
    for (int i = 0; i < TLogbuch::kFelder; ++i) {
        int n = 0;
        if (i > 0)
            k[size_t(i)].zeichen[n++] = ' ';
        k[size_t(i)].zeichen[n++] = '<';
        for (const char c : kTags[i])
            k[size_t(i)].zeichen[n++] = c;
        k[size_t(i)].zeichen[n++] = ':';
        k[size_t(i)].laenge = n;
    }
    return k;
}();

// Writes "[ ]<TAG:N>" with N the value's length; p has room for 64 bytes.
inline char *schreibeKopf(char *p, int feld, qsizetype laenge)
{
    const KopfBytes &kopf = kKopfBytes[size_t(feld)];
    std::memcpy(p, kopf.zeichen, sizeof kopf.zeichen);
    p += kopf.laenge;
    if (laenge < 10) {
        *p++ = char('0' + laenge);
    } else if (laenge < 100) {
        *p++ = char('0' + laenge / 10);
        *p++ = char('0' + laenge % 10);
    } else {
        char zahl[24];
        int n = 0;
        do {
            zahl[23 - n++] = char('0' + laenge % 10);
            laenge /= 10;
        } while (laenge > 0);
        std::memcpy(p, zahl + 24 - n, size_t(n));
        p += n;
    }
    *p++ = '>';
    return p;
}

// Copies a value behind its head; a value of up to 32 bytes is copied with
// one fixed-size move when its source has the bytes behind it (the output
// has room for them).
inline void kopiereWert(char *p, QByteArrayView v, const char *quellEnde)
{
    if (v.isEmpty())
        return;
    if (v.size() <= 32 && quellEnde - v.data() >= 32)
        std::memcpy(p, v.data(), 32);
    else
        std::memcpy(p, v.data(), size_t(v.size()));
}

// FREQ with a point for a decimal comma, on the copied bytes.
inline void kommaZuPunkt(char *p, qsizetype laenge)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    // The output has room for 16 bytes behind any value.
    for (; i < laenge; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        const __m128i komma = _mm_cmpeq_epi8(v, _mm_set1_epi8(','));
        if (_mm_movemask_epi8(komma)) {
            const __m128i neu = _mm_or_si128(_mm_andnot_si128(komma, v), _mm_and_si128(komma, _mm_set1_epi8('.')));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(p + i), neu);
        }
    }
#else
    for (; i < laenge; ++i) {
        if (p[i] == ',')
            p[i] = '.';
    }
#endif
}

// The two digits at s[i] as a number, -1 when they are not both digits.
inline int zweiZiffern(const char *s)
{
    const unsigned a = unsigned(static_cast<unsigned char>(s[0])) - '0';
    const unsigned b = unsigned(static_cast<unsigned char>(s[1])) - '0';
    return a <= 9 && b <= 9 ? int(a * 10 + b) : -1;
}

// QSO_DATE of "dd.mm.yyyy" at s whose digits gave tag, monat and jahr: the
// digits as yyyymmdd in ziel, false for a day that does not exist.
inline bool datumGeprueft(const char *s, int tag, int monat, int jahr, char *ziel)
{
    // Days 1 to 28 are in every month.
    if (jahr < ToDates::MinYear || jahr > ToDates::MaxYear || monat < 1 || monat > 12 || tag < 1
        || (tag > 28 && !ToDates::ValidDate(tag, monat, jahr)))
        return false;
    std::memcpy(ziel, s + 6, 4);
    std::memcpy(ziel + 4, s + 3, 2);
    std::memcpy(ziel + 6, s, 2);
    return true;
}

// QSO_DATE of a date stored as "dd.mm.yyyy" with a valid date of a
// four-digit year the day numbers can hold: the same digits rearranged,
// which is what the day-number round trip gives for it. False for any
// other text (two-digit years and all the rest go the general way).
inline bool adifDatumDirekt(QByteArrayView d, char *ziel)
{
    if (d.size() != 10 || d[2] != '.' || d[5] != '.')
        return false;
    const char *s = d.data();
    const int tag = zweiZiffern(s);
    const int monat = zweiZiffern(s + 3);
    const int jh = zweiZiffern(s + 6);
    const int jz = zweiZiffern(s + 8);
    if (tag < 0 || monat < 0 || jh < 0 || jz < 0)
        return false;
    const int jahr = jh * 100 + jz;
    return datumGeprueft(s, tag, monat, jahr, ziel);
}

// TIME_ON of a time stored as "hh:mm" within the day: the digits without
// the colon. False for any other text (minute 60 included).
inline bool adifZeitDirekt(QByteArrayView z, char *ziel)
{
    if (z.size() != 5 || z[2] != ':')
        return false;
    const int h = zweiZiffern(z.data());
    const int m = zweiZiffern(z.data() + 3);
    if (h < 0 || m < 0 || h > 23 || m > 59)
        return false;
    std::memcpy(ziel, z.data(), 2);
    std::memcpy(ziel + 2, z.data() + 3, 2);
    return true;
}

// Length in UTF-16 units of well-formed UTF-8: every byte that starts a
// character, and one more for each four-byte one. hoch: any byte above 0x7F.
// A value of up to 16 bytes with 16 bytes readable from its start (quellEnde)
// is looked at in one step.
inline qsizetype utf16Einheiten(QByteArrayView v, const char *quellEnde, bool &hoch)
{
    hoch = false;
    if (v.isEmpty())
        return 0;
#if defined(__SSE2__)
    if (v.size() <= 16 && quellEnde - v.data() >= 16) {
        const unsigned innen = (1u << v.size()) - 1;
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(v.data()));
        const unsigned oben = unsigned(_mm_movemask_epi8(x)) & innen;
        hoch = oben != 0;
        if (!hoch)
            return v.size();
        // continuation bytes 10xxxxxx; leads of four bytes 11110xxx and above
        const unsigned folge = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(x, _mm_set1_epi8(char(0xC0))),
                                                                         _mm_set1_epi8(char(0x80)))))
            & innen;
        const unsigned vier =
            unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(x, _mm_set1_epi8(char(0xF0))), x))) & innen;
        return v.size() - std::popcount(folge) + std::popcount(vier);
    }
#endif
    qsizetype n = 0;
    unsigned oben = 0;
    for (const char c : v) {
        const auto u = static_cast<unsigned char>(c);
        oben |= u;
        n += qsizetype((u & 0xC0) != 0x80) + qsizetype(u >= 0xF0);
    }
    hoch = oben >= 0x80;
    return n;
}

// Whether a UTF-8 value holds, besides ASCII, only characters from U+00A0
// to U+00FF: Windows-1252 has them as bytes of the same number.
inline bool nurLatin1(QByteArrayView v)
{
    const auto *u = reinterpret_cast<const unsigned char *>(v.data());
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (u[i] < 0x80)
            continue;
        if (i + 1 >= v.size()
            || !((u[i] == 0xC2 && u[i + 1] >= 0xA0 && u[i + 1] <= 0xBF) || (u[i] == 0xC3 && (u[i + 1] & 0xC0) == 0x80)))
            return false;
        ++i;
    }
    return true;
}

// Writes a value for which nurLatin1 holds as Windows-1252 bytes; returns the
// position after it.
inline char *alsLatin1(char *p, QByteArrayView v)
{
    const auto *u = reinterpret_cast<const unsigned char *>(v.data());
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (u[i] < 0x80) {
            *p++ = char(u[i]);
        } else {
            *p++ = char(((u[i] & 0x03) << 6) | (u[i + 1] & 0x3F));
            ++i;
        }
    }
    return p;
}

// The logbook's bytes as the logbook's text: a UTF-8 piece decoded as the
// whole file is (TextFile::decode), a Windows-1252 piece byte by byte.
QString alsText(QByteArrayView bytes, bool utf8)
{
    if (!utf8)
        return TextFile::fromWindows1252(bytes);
    QStringDecoder dec(QStringConverter::Utf8,
                       QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return dec.decode(bytes);
}

#if defined(__SSE2__)
// A piece of the logbook's bytes classified at once: the positions (from
// the piece's start) of its separators, line breaks, double quotes, other
// bytes up to 0x20 (blanks a value may have to lose) and, for a UTF-8
// logbook, bytes above 0x7F, each list ended by kKeine entries. Looking at
// 64 bytes per step and writing the positions of a step without a branch
// per separator keeps the processor from guessing wrong where the count per
// step varies.
constexpr quint32 kKeine = 0xFFFFFFFFu;
constexpr qsizetype kTeil = 16 * 1024; // a multiple of 64; stays in the first-level cache

struct Marken
{
    // Room for every byte of a piece, the positions written ahead and the ends.
    static constexpr qsizetype kPlatz = kTeil + 64 + 32;
    std::unique_ptr<quint32[]> semi = std::make_unique_for_overwrite<quint32[]>(kPlatz);
    std::unique_ptr<quint32[]> bruch = std::make_unique_for_overwrite<quint32[]>(kPlatz);
    std::unique_ptr<quint32[]> quote = std::make_unique_for_overwrite<quint32[]>(kPlatz);
    std::unique_ptr<quint32[]> leer = std::make_unique_for_overwrite<quint32[]>(kPlatz);
    std::unique_ptr<quint32[]> hoch = std::make_unique_for_overwrite<quint32[]>(kPlatz);
};

// The positions of the set bits of m behind o, the first fest of them
// without a branch (what is written past the count is overwritten later).
template<int fest>
[[gnu::always_inline]] inline quint32 *flach(quint32 *o, quint32 basis, quint64 m)
{
    const int anzahl = std::popcount(m);
    quint32 *q = o;
#pragma GCC unroll 16
    for (int i = 0; i < fest; ++i) {
        q[i] = basis + quint32(std::countr_zero(m));
        m &= m - 1;
    }
    if (anzahl > fest) {
        q += fest;
        for (; m; m &= m - 1)
            *q++ = basis + quint32(std::countr_zero(m));
    }
    return o + anzahl;
}

struct MarkenEnden
{
    quint32 *semi;
    quint32 *bruch;
    quint32 *quote;
    quint32 *leer;
    quint32 *hoch;
};

[[gnu::always_inline]] inline void nimmMasken(MarkenEnden &e, quint32 basis, quint64 ms, quint64 mb, quint64 mq,
                                              quint64 ml, quint64 mh)
{
    e.semi = flach<16>(e.semi, basis, ms);
    e.bruch = flach<4>(e.bruch, basis, mb);
    ml &= ~mb;
    if (mq)
        e.quote = flach<0>(e.quote, basis, mq);
    if (ml)
        e.leer = flach<0>(e.leer, basis, ml);
    if (mh)
        e.hoch = flach<0>(e.hoch, basis, mh);
}

// Block [p, p + 64) of a piece; a last block shorter than that is read from
// a copy padded with bytes that match none of the bytes looked for.
[[gnu::always_inline]] inline const char *block(const char *p, qsizetype rest, char (&kopie)[64])
{
    if (rest >= 64)
        return p;
    std::memset(kopie, 'x', sizeof kopie);
    std::memcpy(kopie, p, size_t(rest));
    return kopie;
}

void markiereSse2(const char *p, qsizetype n, bool mitHoch, MarkenEnden &e)
{
    const auto maske = [](const __m128i(&v)[4], char c) {
        const __m128i w = _mm_set1_epi8(c);
        quint64 m = 0;
        for (int k = 0; k < 4; ++k)
            m |= quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v[k], w)))) << (16 * k);
        return m;
    };
    char kopie[64];
    for (qsizetype i = 0; i < n; i += 64) {
        const char *q = block(p + i, n - i, kopie);
        __m128i v[4];
        quint64 mh = 0;
        quint64 ml = 0;
        for (int k = 0; k < 4; ++k) {
            v[k] = _mm_loadu_si128(reinterpret_cast<const __m128i *>(q + 16 * k));
            mh |= quint64(unsigned(_mm_movemask_epi8(v[k]))) << (16 * k);
            const __m128i klein = _mm_cmpeq_epi8(_mm_min_epu8(v[k], _mm_set1_epi8(' ')), v[k]);
            ml |= quint64(unsigned(_mm_movemask_epi8(klein))) << (16 * k);
        }
        nimmMasken(e, quint32(i), maske(v, ';'), maske(v, '\r') | maske(v, '\n'), maske(v, '"'), ml, mitHoch ? mh : 0);
    }
}

__attribute__((target("avx2"))) inline quint64 maskeAvx2(__m256i a, __m256i b, char c)
{
    const __m256i w = _mm256_set1_epi8(c);
    return quint64(quint32(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, w))))
        | (quint64(quint32(_mm256_movemask_epi8(_mm256_cmpeq_epi8(b, w)))) << 32);
}

__attribute__((target("avx2"))) inline quint64 maskeKleinAvx2(__m256i a, __m256i b)
{
    const __m256i w = _mm256_set1_epi8(' ');
    return quint64(quint32(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_min_epu8(a, w), a))))
        | (quint64(quint32(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_min_epu8(b, w), b)))) << 32);
}

__attribute__((target("avx2,bmi,bmi2,popcnt"))) void markiereAvx2(const char *p, qsizetype n, bool mitHoch,
                                                                  MarkenEnden &e)
{
    char kopie[64];
    for (qsizetype i = 0; i < n; i += 64) {
        const char *q = block(p + i, n - i, kopie);
        _mm_prefetch(p + i + 2048, _MM_HINT_T0); // the logbook's bytes come from memory
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(q));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(q + 32));
        const quint64 mh =
            mitHoch ? quint64(quint32(_mm256_movemask_epi8(a))) | (quint64(quint32(_mm256_movemask_epi8(b))) << 32) : 0;
        nimmMasken(e, quint32(i), maskeAvx2(a, b, ';'), maskeAvx2(a, b, '\r') | maskeAvx2(a, b, '\n'),
                   maskeAvx2(a, b, '"'), maskeKleinAvx2(a, b), mh);
    }
}

// Classifies the piece [p, p + n); amEnde: it is the logbook's end, which
// ends its last line when no break does.
template<bool avx2>
[[gnu::always_inline]] inline void markiere(const char *p, qsizetype n, bool mitHoch, bool amEnde, Marken &m)
{
    MarkenEnden e{m.semi.get(), m.bruch.get(), m.quote.get(), m.leer.get(), m.hoch.get()};
    if constexpr (avx2)
        markiereAvx2(p, n, mitHoch, e);
    else
        markiereSse2(p, n, mitHoch, e);
    if (amEnde && (n == 0 || (p[n - 1] != '\r' && p[n - 1] != '\n')))
        *e.bruch++ = quint32(n);
    for (quint32 *ende : {e.semi, e.bruch, e.quote, e.leer, e.hoch})
        std::fill_n(ende, 16, kKeine);
}

// What the record of a line writes in front of a value of up to 31 units:
// "<CALL:N>" for the first, "  <TAG:N>" (the blank behind the value before
// and the separating one) for the others; padded for one fixed-size copy.
constexpr qsizetype kKurz = 32;
struct KopfTafel
{
    char zeichen[TLogbuch::kFelder][kKurz][32];
    quint8 laenge[TLogbuch::kFelder][kKurz];
};
constexpr KopfTafel kKopfTafel = [] {
    KopfTafel k{};
    for (int f = 0; f < TLogbuch::kFelder; ++f) {
        for (int z = 0; z < kKurz; ++z) {
            char *q = k.zeichen[f][z];
            int n = 0;
            if (f > 0) {
                q[n++] = ' ';
                q[n++] = ' ';
            }
            q[n++] = '<';
            for (const char c : kTags[f])
                q[n++] = c;
            q[n++] = ':';
            if (z >= 10)
                q[n++] = char('0' + z / 10);
            q[n++] = char('0' + z % 10);
            q[n++] = '>';
            k.laenge[f][z] = quint8(n);
        }
    }
    return k;
}();

// 32 bytes in one move where the processor has 32-byte registers (in the
// code compiled for them), else in two.
[[gnu::always_inline]] inline void kopiere32(char *ziel, const char *quelle)
{
    typedef char Block __attribute__((vector_size(32), aligned(1)));
    Block v;
    std::memcpy(&v, quelle, sizeof v);
    std::memcpy(ziel, &v, sizeof v);
}

// The value from a (laenge bytes, einheiten UTF-16 units) behind what
// kKopfTafel gives; below 32 of both, with 32 bytes readable from a and
// room for them behind p, in two fixed-size copies.
[[gnu::always_inline]] inline char *schreibeSchnell(char *p, int feld, const char *a, qsizetype laenge,
                                                    qsizetype einheiten)
{
    if (size_t(laenge) < size_t(kKurz) && size_t(einheiten) < size_t(kKurz)) [[likely]] {
        kopiere32(p, kKopfTafel.zeichen[feld][einheiten]);
        p += kKopfTafel.laenge[feld][einheiten];
        kopiere32(p, a);
        return p + laenge;
    }
    if (feld > 0)
        *p++ = ' ';
    p = schreibeKopf(p, feld, einheiten);
    if (laenge > 0)
        std::memcpy(p, a, size_t(laenge));
    return p + laenge;
}

// QSO_DATE of a date stored as "dd.mm.yyyy" (16 bytes readable from d) as
// adifDatumDirekt gives it, in one 16-byte compare; false for any other text.
[[gnu::always_inline]] inline bool datumSchnell(QByteArrayView d, char *ziel)
{
    if (d.size() != 10)
        return false;
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d.data()));
    const __m128i bild = _mm_setr_epi8('0', '0', '.', '0', '0', '.', '0', '0', '0', '0', 0, 0, 0, 0, 0, 0);
    const __m128i x = _mm_sub_epi8(v, bild);
    // digits give 0 to 9, the points 0
    const unsigned ziffern =
        unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(x, _mm_set1_epi8(9)), _mm_set1_epi8(9))));
    const unsigned punkte = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_setzero_si128())));
    if ((ziffern & 0x3FF) != 0x3FF || (punkte & 0x24) != 0x24)
        return false;
    const char *s = d.data();
    const int tag = (s[0] - '0') * 10 + (s[1] - '0');
    const int monat = (s[3] - '0') * 10 + (s[4] - '0');
    const int jahr = (s[6] - '0') * 1000 + (s[7] - '0') * 100 + (s[8] - '0') * 10 + (s[9] - '0');
    return datumGeprueft(s, tag, monat, jahr, ziel);
}

// The length of the well-formed UTF-8 sequence at u (its bytes up to the
// first below 0x80 readable), 0 when there is none: what
// TextFile::utf8KeepsBytes accepts, byte for byte.
[[gnu::always_inline]] inline int utf8Laenge(const unsigned char *u)
{
    const unsigned c = u[0];
    const auto folge = [](unsigned x) { return (x & 0xC0) == 0x80; };
    if (c >= 0xC2 && c <= 0xDF)
        return folge(u[1]) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        const unsigned unten = c == 0xE0 ? 0xA0 : 0x80;
        const unsigned oben = c == 0xED ? 0x9F : 0xBF;
        return u[1] >= unten && u[1] <= oben && folge(u[2]) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        const unsigned unten = c == 0xF0 ? 0x90 : 0x80;
        const unsigned oben = c == 0xF4 ? 0x8F : 0xBF;
        return u[1] >= unten && u[1] <= oben && folge(u[2]) && folge(u[3]) ? 4 : 0;
    }
    return 0;
}

// TIME_ON of a time stored as "hh:mm" as adifZeitDirekt gives it (16 bytes
// readable from z), its digits checked in one 16-byte compare.
[[gnu::always_inline]] inline bool zeitSchnell(QByteArrayView z, char *ziel)
{
    if (z.size() != 5)
        return false;
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(z.data()));
    const __m128i x = _mm_sub_epi8(v, _mm_setr_epi8('0', '0', ':', '0', '0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    const unsigned ziffern =
        unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(x, _mm_set1_epi8(9)), _mm_set1_epi8(9))));
    const unsigned doppelpunkt = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_setzero_si128())));
    if ((ziffern & 0x1F) != 0x1F || (doppelpunkt & 0x4) == 0)
        return false;
    const char *s = z.data();
    if ((s[0] - '0') * 10 + (s[1] - '0') > 23 || s[3] > '5')
        return false;
    std::memcpy(ziel, s, 2);
    std::memcpy(ziel + 2, s + 3, 2);
    return true;
}

// v in puffer (32 bytes readable) when it is shorter than that, so the
// caller may read 32 bytes at its start; a longer v as it is.
inline QByteArrayView inPuffer(QByteArrayView v, char (&puffer)[32])
{
    if (v.size() >= 32)
        return v;
    if (!v.isEmpty()) // an empty view may have no data, which memcpy must not get
        std::memcpy(puffer, v.data(), size_t(v.size()));
    return QByteArrayView(puffer, v.size());
}

// QSO_DATE and TIME_ON of texts the direct forms do not take, through the
// picture reader and writer; the result in puffer (32 bytes readable) when
// it is shorter than that.
[[gnu::noinline]] QByteArrayView datumLangsam(QByteArrayView roh, char (&puffer)[32], QByteArray &langsam)
{
    char ziffern[8];
    return inPuffer(TextFile::trimBlanks(adifDatum(roh, ziffern, langsam)), puffer);
}

[[gnu::noinline]] QByteArrayView zeitLangsam(QByteArrayView roh, char (&puffer)[32], QByteArray &langsam)
{
    char ziffern[4];
    return inPuffer(TextFile::trimBlanks(adifZeit(roh, ziffern, langsam)), puffer);
}

// The field from a to z, trimmed when pruefen; a moves behind z's separator.
template<bool pruefen>
[[gnu::always_inline]] inline QByteArrayView feldBis(const char *&a, const char *z)
{
    const char *w = a;
    a = z + 1;
    if constexpr (pruefen) {
        if (w < z && (static_cast<unsigned char>(*w) <= ' ' || static_cast<unsigned char>(z[-1]) <= ' '))
            return TextFile::trimBlanks(QByteArrayView(w, z - w));
    }
    return QByteArrayView(w, z - w);
}

// The record of a line of 14 fields without a double quote (field f from
// grenzen[f] + 1 to grenzen[f + 1], grenzen[0] one before the line's
// start), whose values are ASCII or (hochZeile) well-formed UTF-8 with mehr[f] UTF-16 units
// beyond their bytes, and with 32 bytes readable behind it; pruefen: a value
// may start or end with a blank. Everything the line needs is passed by
// value or lives here, so the writes through p make no reloads.
template<bool hochZeile, bool pruefen>
[[gnu::always_inline]] inline char *
schreibeZeileSchnell(char *p, const char *cb, const quint32 (&grenzen)[TLogbuch::kFelder + 1],
                     const std::array<qsizetype, TLogbuch::kFelder> &mehr, QByteArray &datumText, QByteArray &zeitText)
{
    const auto einheiten = [&mehr](int f, QByteArrayView v) __attribute__((always_inline))
    {
        if constexpr (hochZeile)
            return v.size() + mehr[size_t(f)];
        else
            return v.size();
    };
    const char *a = cb + quint32(grenzen[0] + 1);
    const auto feld = [&](int f) __attribute__((always_inline))
    {
        return feldBis<pruefen>(a, cb + grenzen[f + 1]);
    };
    const auto wert = [&](int f) __attribute__((always_inline))
    {
        const QByteArrayView v = feld(f);
        p = schreibeSchnell(p, f, v.data(), v.size(), einheiten(f, v));
    };
    wert(TLogbuch::kCall);
    char datum[32];
    QByteArrayView d = feld(TLogbuch::kDatum);
    d = datumSchnell(d, datum) ? QByteArrayView(datum, 8) : datumLangsam(d, datum, datumText);
    p = schreibeSchnell(p, TLogbuch::kDatum, d.data(), d.size(), d.size());
    char zeit[32];
    QByteArrayView z = feld(TLogbuch::kUTC);
    z = zeitSchnell(z, zeit) ? QByteArrayView(zeit, 4) : zeitLangsam(z, zeit, zeitText);
    p = schreibeSchnell(p, TLogbuch::kUTC, z.data(), z.size(), z.size());
    wert(TLogbuch::kMode);
    const QByteArrayView freq = feld(TLogbuch::kFreq);
    if (freq.size() < kKurz) {
        // The comma replaced on the way: reading the bytes just written
        // back would wait for the writes to finish.
        char punkt[32];
        for (int k = 0; k < 32; k += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(freq.data() + k));
            const __m128i komma = _mm_cmpeq_epi8(v, _mm_set1_epi8(','));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(punkt + k),
                             _mm_or_si128(_mm_andnot_si128(komma, v), _mm_and_si128(komma, _mm_set1_epi8('.'))));
        }
        p = schreibeSchnell(p, TLogbuch::kFreq, punkt, freq.size(), freq.size());
    } else {
        p = schreibeSchnell(p, TLogbuch::kFreq, freq.data(), freq.size(), freq.size());
        kommaZuPunkt(p - freq.size(), freq.size());
    }
#pragma GCC unroll 9
    for (int f = TLogbuch::kFreq + 1; f < TLogbuch::kFelder; ++f)
        wert(f);
    std::memcpy(p, "  <EOR> \r\n", 10);
    return p + 10;
}
#endif

#if defined(__SSE2__)
// What the fast loop over the pieces needs of exportiereBytes.
struct SchnellLauf
{
    const char *b;
    qsizetype n;
    bool utf8;
    bool utf8Ziel;
    const Bereich &bereich;
    Ausgabe &aus;
    QByteArray &langsamDatum;
    QByteArray &langsamZeit;
    // The record of the line at pos by itself (exportiereBytes' einzeln).
    bool (*einzeln)(const void *kontext, qsizetype pos, qsizetype &weiter);
    const void *kontext;
};

// The logbook piece by piece: each piece classified, then its usual lines
// written from those positions, the others through einzeln. Compiled once
// for the processor's wider registers and once for the baseline.
template<bool avx2>
[[gnu::always_inline]] inline bool laufeSchnell(const SchnellLauf &l)
{
    constexpr int kMax = TLogbuch::kFelder;
    constexpr qsizetype kRahmen = 1024;
    const char *const b = l.b;
    const qsizetype n = l.n;
    const bool utf8 = l.utf8;
    const bool utf8Ziel = l.utf8Ziel;
    const Bereich &bereich = l.bereich;
    Ausgabe &aus = l.aus;
    QByteArray &langsamDatum = l.langsamDatum;
    QByteArray &langsamZeit = l.langsamZeit;
    // Bytes above 0x7F are plain bytes of a Windows-1252 logbook; those of a
    // UTF-8 logbook bound for a UTF-8 file are counted here.
    const bool hochSchnell = utf8 && utf8Ziel;
    Marken marken;
    std::array<qsizetype, kMax> mehr{}; // UTF-16 units of a value beyond its bytes (not above 0)
    qsizetype c0 = 0;
    while (c0 < n) {
        const qsizetype c1 = std::min(c0 + kTeil, n);
        markiere<avx2>(b + c0, c1 - c0, utf8, c1 == n, marken);
        const char *const cb = b + c0;
        const quint32 *const semi = marken.semi.get();
        const quint32 *const bruch = marken.bruch.get();
        const quint32 *const quote = marken.quote.get();
        const quint32 *const leer = marken.leer.get();
        const quint32 *const hoch = marken.hoch.get();
        const qsizetype rest = n - c0; // bytes readable from cb
        size_t js = 0, kb = 0, kq = 0, kl = 0, kh = 0;
        quint32 s = 0; // the line's start
        for (;;) {
            const quint32 e = bruch[kb];
            if (e == kKeine)
                break; // the line goes on in the next piece
            ++kb;
            quint32 weiter = e + 1;
            if (e + 1 < rest && cb[e] == '\r' && cb[e + 1] == '\n') {
                ++weiter;
                kb += bruch[kb] == e + 1;
            }
            const quint32 *const sp = semi + js;
            // 14 fields, and 32 bytes readable behind the line for the copies
            bool schnell = sp[12] < e && sp[13] > e && e + 32 <= rest;
            if (sp[12] < e && sp[13] > e)
                js += 13;
            else
                while (semi[js] < e)
                    ++js;
            if (quote[kq] < e) {
                schnell = false;
                while (quote[kq] < e)
                    ++kq;
            }
            const bool pruefen = leer[kl] < e; // a value may start or end with a blank
            while (leer[kl] < e)
                ++kl;
            if (hochSchnell)
                mehr.fill(0); // every line of a UTF-8 logbook counts its units
            if (hoch[kh] < e) {
                if (schnell && hochSchnell) {
                    // Each sequence checked at its first byte; its other
                    // bytes are passed over.
                    const auto *u = reinterpret_cast<const unsigned char *>(cb);
                    int f = 0;
                    quint32 frei = 0; // behind the last sequence checked
                    for (; schnell && hoch[kh] < e; ++kh) {
                        const quint32 h = hoch[kh];
                        if (h < frei)
                            continue;
                        while (f < kMax - 1 && h >= sp[f])
                            ++f;
                        const int laenge = utf8Laenge(u + h);
                        frei = h + quint32(laenge);
                        // UTF-16 units: one per sequence, two for four bytes
                        mehr[size_t(f)] -= laenge == 4 ? 2 : laenge - 1;
                        schnell = laenge > 0 && f != TLogbuch::kDatum && f != TLogbuch::kUTC && f != TLogbuch::kFreq;
                    }
                } else {
                    schnell = false;
                }
                while (hoch[kh] < e)
                    ++kh;
            }
            if (!schnell) {
                qsizetype naechste = 0;
                if (!l.einzeln(l.kontext, c0 + s, naechste))
                    return false;
                Q_ASSERT(naechste == c0 + weiter);
                s = weiter;
                continue;
            }
            quint32 grenzen[kMax + 1];
            grenzen[0] = s - 1; // wraps at a piece's start; the field's start wraps back
            std::memcpy(grenzen + 1, sp, sizeof(quint32) * (kMax - 1));
            grenzen[kMax] = e;
            if (!bereich.alle
                && !imBereich(bereich,
                              TextFile::trimBlanks(
                                  QByteArrayView(cb + sp[TLogbuch::kDatum - 1] + 1, cb + sp[TLogbuch::kDatum])))) {
                s = weiter;
                continue;
            }
            char *p = aus.platz(qsizetype(e - s) + kRahmen);
            if (hochSchnell)
                p = pruefen ? schreibeZeileSchnell<true, true>(p, cb, grenzen, mehr, langsamDatum, langsamZeit)
                            : schreibeZeileSchnell<true, false>(p, cb, grenzen, mehr, langsamDatum, langsamZeit);
            else
                p = pruefen ? schreibeZeileSchnell<false, true>(p, cb, grenzen, mehr, langsamDatum, langsamZeit)
                            : schreibeZeileSchnell<false, false>(p, cb, grenzen, mehr, langsamDatum, langsamZeit);
            aus.recordFertig(p);
            s = weiter;
        }
        if (s == 0 && c1 < n) {
            // No break in a whole piece: this line is longer than a piece.
            qsizetype naechste = 0;
            if (!l.einzeln(l.kontext, c0, naechste))
                return false;
            c0 = naechste;
        } else {
            c0 += s;
        }
    }
    return true;
}

__attribute__((target("avx2,bmi,bmi2,popcnt"))) bool laufeSchnellAvx2(const SchnellLauf &l)
{
    return laufeSchnell<true>(l);
}

bool laufeSchnellSse2(const SchnellLauf &l)
{
    return laufeSchnell<false>(l);
}
#endif

// The export of a Windows-1252 or UTF-8 logbook on its bytes. A record of
// ASCII bytes is the same in either file; so is each value of a UTF-8
// logbook bound for a UTF-8 file, whose length is counted in UTF-16 units
// on its bytes. Such records are written straight: the logbook is
// classified piece by piece (kTeil bytes, 64 at a time), and each line of
// 14 fields without a double quote is written from those positions, each
// value copied right behind its tag. Every other line (fewer or more fields,
// a double quote, bytes above 0x7F of a UTF-8 logbook bound for a
// Windows-1252 file or not well-formed, in a date, time or frequency, a line
// longer than a piece) goes through einzeln: one pass over the line finds
// its end and its fields; a UTF-8 value of characters up to U+00FF bound for
// a Windows-1252 file is written byte by byte; any other line is decoded
// and goes through the field reader and the record writer on its text.
// utf8: the logbook's body after its mark; ziel: the file's encoding
// (Windows-1252 or UTF-8 with BOM). False when a record does not fit a
// Windows-1252 file (the caller starts over in UTF-8).
bool exportiereBytes(QByteArrayView logbuch, bool utf8, TextFile::Encoding ziel, const Bereich &bereich, Ausgabe &aus)
{
    constexpr int kMax = TLogbuch::kFelder;
    // Tags, lengths and separators of one record, with room for the
    // fixed-size copies behind the last value.
    constexpr qsizetype kRahmen = 1024;
    const bool utf8Ziel = ziel == TextFile::Encoding::Utf8Bom;
    aus.neu();
    if (utf8Ziel)
        aus.haengeAn("\xEF\xBB\xBF");
    aus.haengeAn("<EOH>\r\n");
    Felder textFelder;
    QString text;
    QStringList langsam;
    QString satz;
    QByteArray kodiert;
    const char *const b = logbuch.data();
    const char *const bEnde = b + logbuch.size();
    const qsizetype n = logbuch.size();
    Zeilenteile t;
    char datum[8];
    char zeit[4];
    QByteArray langsamDatum; // the picture writer's text, when it made one
    QByteArray langsamZeit;
    std::array<qsizetype, kMax> einheiten; // UTF-16 length of each value
    std::array<bool, kMax> latin1; // written byte by byte as Windows-1252

    // The record of the line at pos, by itself; weiter: the next line's
    // start. False when the record does not fit a Windows-1252 file.
    const auto einzeln = [&](qsizetype pos, qsizetype &weiter) {
        zerlegeZeile(b, n, pos, t);
        weiter = t.weiter;
        const QByteArrayView zeile(b + pos, t.ende - pos);
        if (t.stuecke == 1 && TextFile::trimBlanks(zeile).isEmpty())
            return true; // a blank line is no QSO
        // Field f of the line, trimmed; empty where the line has fewer.
        const auto feld = [&t, b](int f) {
            if (f >= t.stuecke)
                return QByteArrayView();
            const qsizetype start = t.grenzen[size_t(f)];
            const qsizetype ende = f + 1 < t.stuecke ? t.grenzen[size_t(f) + 1] - 1 : t.ende;
            return TextFile::trimBlanks(QByteArrayView(b + start, ende - start));
        };
        bool alsTextZeile = t.quote;
        const bool mitEinheiten = utf8 && t.hoch;
        if (mitEinheiten && !alsTextZeile) {
            for (int f = 0; f < kMax && !alsTextZeile; ++f) {
                const QByteArrayView v = feld(f);
                bool hoch = false;
                einheiten[size_t(f)] = utf16Einheiten(v, bEnde, hoch);
                latin1[size_t(f)] = hoch && !utf8Ziel;
                if (hoch) {
                    alsTextZeile = f == TLogbuch::kDatum || f == TLogbuch::kUTC || f == TLogbuch::kFreq
                        || (utf8Ziel ? !TextFile::utf8KeepsBytes(v) : !nurLatin1(v));
                }
            }
        }
        if (alsTextZeile) {
            // Decoded with the break behind it, as inside the whole text: a
            // sequence cut off at the line's end meets the break there too.
            const qsizetype bis = std::min(t.ende + 1, n);
            text = alsText(QByteArrayView(b + pos, bis - pos), utf8);
            if (bis > t.ende)
                text.chop(1); // the break, one unit
            if (!TLogbuch::QSOFelderOhneQuotes(QStringView(text), textFelder)) {
                langsam = TLogbuch::QSOFelder(text);
                for (int i = 0; i < kMax; ++i)
                    textFelder[size_t(i)] = langsam.at(i);
            }
            if (!imBereich(bereich, textFelder[TLogbuch::kDatum]))
                return true;
            satz.resize(0);
            haengeADIFZeileAn<QStringView>(satz, textFelder, true);
            kodiert.resize(0);
            if (!TextFile::appendEncoded(satz, ziel, kodiert))
                return false;
            aus.haengeAn(kodiert);
            aus.recordFertig();
            return true;
        }
        QByteArrayView datumFeld = feld(TLogbuch::kDatum);
        if (!imBereich(bereich, datumFeld))
            return true;

        char *p = aus.platz(zeile.size() + kRahmen);
        if (adifDatumDirekt(datumFeld, datum))
            datumFeld = QByteArrayView(datum, 8);
        else
            datumFeld = TextFile::trimBlanks(adifDatum(datumFeld, datum, langsamDatum));
        QByteArrayView zeitFeld = feld(TLogbuch::kUTC);
        if (adifZeitDirekt(zeitFeld, zeit))
            zeitFeld = QByteArrayView(zeit, 4);
        else
            zeitFeld = TextFile::trimBlanks(adifZeit(zeitFeld, zeit, langsamZeit));
        // Values from the logbook may be read 32 bytes at a time, the
        // converted date and time only as far as they go.
        const auto schreibe = [&p](int f, QByteArrayView v, qsizetype laenge, const char *quellEnde) {
            p = schreibeKopf(p, f, laenge);
            kopiereWert(p, v, quellEnde);
            p += v.size();
            *p++ = ' ';
        };
        const auto schreibeWert = [&](int f, QByteArrayView v) {
            if (!mitEinheiten) {
                schreibe(f, v, v.size(), bEnde);
            } else if (!latin1[size_t(f)]) {
                schreibe(f, v, einheiten[size_t(f)], bEnde);
            } else {
                p = schreibeKopf(p, f, einheiten[size_t(f)]);
                p = alsLatin1(p, v);
                *p++ = ' ';
            }
        };
        schreibeWert(TLogbuch::kCall, feld(TLogbuch::kCall));
        schreibe(TLogbuch::kDatum, datumFeld, datumFeld.size(), datumFeld.data() + datumFeld.size());
        schreibe(TLogbuch::kUTC, zeitFeld, zeitFeld.size(), zeitFeld.data() + zeitFeld.size());
        schreibeWert(TLogbuch::kMode, feld(TLogbuch::kMode));
        const QByteArrayView freq = feld(TLogbuch::kFreq);
        schreibe(TLogbuch::kFreq, freq, freq.size(), bEnde);
        kommaZuPunkt(p - 1 - freq.size(), freq.size());
        for (int f = TLogbuch::kFreq + 1; f < kMax; ++f)
            schreibeWert(f, feld(f));
        std::memcpy(p, " <EOR> \r\n", 9);
        aus.recordFertig(p + 9);
        return true;
    };

#if defined(__SSE2__)
    SchnellLauf lauf{b,
                     n,
                     utf8,
                     utf8Ziel,
                     bereich,
                     aus,
                     langsamDatum,
                     langsamZeit,
                     [](const void *k, qsizetype pos, qsizetype &weiter) {
                         return (*static_cast<const decltype(einzeln) *>(k))(pos, weiter);
                     },
                     &einzeln};
    if (!(TProzessor::HatAvx2Bmi() ? laufeSchnellAvx2(lauf) : laufeSchnellSse2(lauf)))
        return false;
#else
    for (qsizetype pos = 0; pos < n;) {
        if (!einzeln(pos, pos))
            return false;
    }
#endif
    return true;
}

// Any other logbook on its decoded text: each record is built in one small
// text and encoded at once. The file is Windows-1252 unless a record does
// not fit: then all of it is UTF-8 with BOM, as TextFile writes such a text,
// and the export starts over in UTF-8.
void exportiereText(QStringView logbuch, const Bereich &bereich, Ausgabe &aus)
{
    for (const TextFile::Encoding encoding : {TextFile::Encoding::Windows1252, TextFile::Encoding::Utf8Bom}) {
        aus.neu();
        if (encoding == TextFile::Encoding::Utf8Bom)
            aus.haengeAn("\xEF\xBB\xBF");
        aus.haengeAn("<EOH>\r\n");
        Felder felder;
        QStringList langsam;
        QString satz;
        QByteArray kodiert;
        qsizetype pos = 0;
        QStringView zeile;
        bool passt = true;
        while (passt && TextFile::nextLine(logbuch, pos, zeile)) {
            if (ToStrings::trimView(zeile).isEmpty())
                continue; // a blank line is no QSO
            if (!TLogbuch::QSOFelderOhneQuotes(zeile, felder)) {
                langsam = TLogbuch::QSOFelder(zeile);
                for (int i = 0; i < TLogbuch::kFelder; ++i)
                    felder[size_t(i)] = langsam.at(i);
            }
            if (!imBereich(bereich, felder[TLogbuch::kDatum]))
                continue;
            satz.resize(0); // keeps its room
            haengeADIFZeileAn<QStringView>(satz, felder, true);
            kodiert.resize(0); // keeps its room
            passt = TextFile::appendEncoded(satz, encoding, kodiert);
            if (passt) {
                aus.haengeAn(kodiert);
                aus.recordFertig();
            }
        }
        if (passt)
            return;
    }
}

} // namespace

QString TADIFSchreiber::Zeile(const QStringList &felder)
{
    Felder v;
    for (int i = 0; i < kFelder; ++i)
        v[size_t(i)] = i < felder.size() ? QStringView(felder.at(i)) : QStringView();
    QString zeile;
    haengeADIFZeileAn<QStringView>(zeile, v);
    return zeile;
}

TADIFSchreiber::Ergebnis TADIFSchreiber::SchreibeDatei(const QString &pfad, const QByteArray &logbuch,
                                                       const Bereich &bereich)
{
    Ausgabe aus(pfad);
    qsizetype marke = 0;
    const TextFile::Encoding quelle = TextFile::detect(logbuch, &marke);
    const QByteArrayView inhalt = QByteArrayView(logbuch).sliced(marke);
    bool fertig = false;
    if (quelle == TextFile::Encoding::Windows1252) {
        fertig = exportiereBytes(inhalt, false, TextFile::Encoding::Windows1252, bereich, aus);
    } else if (quelle == TextFile::Encoding::Utf8Bom) {
        fertig = exportiereBytes(inhalt, true, TextFile::Encoding::Windows1252, bereich, aus)
            || exportiereBytes(inhalt, true, TextFile::Encoding::Utf8Bom, bereich, aus);
    }
    if (!fertig)
        exportiereText(TextFile::decode(logbuch), bereich, aus);
    Ergebnis e;
    e.records = aus.anzahl;
    if (e.records == 0) {
        aus.neu(); // nothing is written
        return e;
    }
    e.ok = aus.abschliessen(e.fehler);
    return e;
}
