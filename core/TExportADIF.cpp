#include "TExportADIF.h"

#include "TExportLink.h"
#include "TExportNotices.h"

#include "TLogbuch.h"
#include "ToSetups.h"
#include "TextFile.h"
#include "TWebObj.h"
#include "ToDates.h"
#include "ToStrings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <array>
#include <bit>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

const QString kUeberschrift = QStringLiteral("Export");
const QString kKeinZeitraum = QStringLiteral("Kein Exportzeitraum angegeben");
const QString kKeinQSO = QStringLiteral("Kein QSO im angegebenen Zeitraum.");
const QString kKeinMailProgramm =
    QStringLiteral("Kein E-Mail-Programm gefunden. Der Text ist in der Zwischenablage.");
const QString kExportDatei = QStringLiteral("BRISKO_EXPORT.ADI");
const QString kAppLogbuch = QStringLiteral("applogbuch.adi");
const QString kProfilGruppe = QStringLiteral("AppTRV");

const QString kBildDatum = QStringLiteral("dd.mm.yyyy");
const QString kBildZeit = QStringLiteral("hh:mm");
const QString kBildADIFDatum = QStringLiteral("yyyymmdd");
const QString kBildADIFZeit = QStringLiteral("hhmm");

// Marks the end of each e-mail line inside the mail link.
const QString kMailZeilenende = QStringLiteral("%0A");

constexpr QLatin1StringView kTags[TExportADIF::AnzahlFelder] = {
    QLatin1StringView("CALL"), QLatin1StringView("QSO_DATE"), QLatin1StringView("TIME_ON"),
    QLatin1StringView("MODE"), QLatin1StringView("FREQ"), QLatin1StringView("RST_SENT"),
    QLatin1StringView("RST_RCVD"), QLatin1StringView("NAME"), QLatin1StringView("QTH"),
    QLatin1StringView("GRIDSQUARE"), QLatin1StringView("DARC_DOK"), QLatin1StringView("COMMENT"),
    QLatin1StringView("STATION_CALLSIGN"), QLatin1StringView("OWN_GRIDSQUARE"),
};

using Felder = std::array<QStringView, TExportADIF::AnzahlFelder>;

// The record writer works on the decoded text, and for a Windows-1252
// logbook straight on its bytes: there every character is one byte, so a
// value's length in UTF-16 units is its byte count, and the record's bytes
// are already those of the Windows-1252 output file.
template <typename View>
struct Form;

template <>
struct Form<QStringView>
{
    using Einheit = QChar;
    using Puffer = QString;
    static char16_t zeichen(QStringView s, qsizetype i) { return s[i].unicode(); }
    static QString alsText(QStringView s) { return s.toString(); }
    static QString ausText(const QString &t) { return t; }
    static QStringView trim(QStringView s) { return ToStrings::trimView(s); }
};

template <>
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
template <typename View>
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
template <typename Ch>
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
template <typename View>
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
template <typename View>
qint32 datumVon(View s)
{
    qint32 tag = ToDates::BadDate;
    if (datumAusZiffern(s, tag))
        return tag;
    return oDates().DateStringToDate(Form<View>::alsText(s), kBildDatum);
}

// QSO_DATE: "yyyymmdd", empty for a date that cannot be read. The view
// points into puffer, or into langsam when the picture writer made the text.
template <typename View, typename Ch>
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
template <typename View, typename Ch>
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
template <typename Ch>
struct Kopf
{
    Ch zeichen[20];
    int laenge;
};
template <typename Ch>
constexpr std::array<Kopf<Ch>, TExportADIF::AnzahlFelder> kKoepfe = [] {
    std::array<Kopf<Ch>, TExportADIF::AnzahlFelder> k{};
    for (int i = 0; i < TExportADIF::AnzahlFelder; ++i) {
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
template <typename Ch, typename View>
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
template <typename View>
void haengeADIFZeileAn(typename Form<View>::Puffer &ziel, const std::array<View, TExportADIF::AnzahlFelder> &felder,
                       bool mitZeilenende = false)
{
    using Ch = typename Form<View>::Einheit;
    Ch datumPuffer[8];
    Ch zeitPuffer[4];
    typename Form<View>::Puffer datumLangsam;
    typename Form<View>::Puffer zeitLangsam;
    std::array<View, TExportADIF::AnzahlFelder> werte = felder;
    werte[1] = adifDatum(felder[1], datumPuffer, datumLangsam);
    werte[2] = adifZeit(felder[2], zeitPuffer, zeitLangsam);

    constexpr qsizetype kRahmen = 28; // "<", ":", up to 20 digits, ">", " " and the separator
    const QLatin1StringView kEnde(mitZeilenende ? " <EOR> \r\n" : " <EOR> ");
    qsizetype bedarf = kEnde.size();
    for (int i = 0; i < TExportADIF::AnzahlFelder; ++i) {
        werte[size_t(i)] = Form<View>::trim(werte[size_t(i)]);
        bedarf += kTags[i].size() + werte[size_t(i)].size() + kRahmen;
    }
    const qsizetype alt = ziel.size();
    ziel.resize(alt + bedarf); // within the reserved room, or grown geometrically
    Ch *const anfang = ziel.data();
    Ch *p = anfang + alt;
    for (int i = 0; i < TExportADIF::AnzahlFelder; ++i) {
        if (i > 0)
            *p++ = Ch(u' ');
        p = schreibeFeld(p, i, werte[size_t(i)], i == TLogbuch::kFreq);
    }
    for (const char c : kEnde)
        *p++ = Ch(char16_t(c));
    ziel.truncate(p - anfang);
}

// The QSOs taken by the range options.
struct Bereich
{
    bool alle = true;
    qint32 von = 0;
    qint32 bis = 0;

    template <typename View>
    bool nimmt(View datum) const
    {
        if (alle)
            return true;
        const qint32 d = datumVon(datum);
        return d >= von && d <= bis;
    }
};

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
    {
    }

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

// One line of a Windows-1252 logbook taken apart in a single pass over its
// bytes: where it ends (the first CR or LF, as TextFile::nextLine finds it),
// the borders of its first 14 ';'-pieces, and whether it holds a double
// quote (then the field reader takes it).
struct Zeilenteile
{
    std::array<qsizetype, TExportADIF::AnzahlFelder + 1> grenzen; // start of each piece, then one past its ';'
    int stuecke = 1;
    bool quote = false;
    qsizetype ende = 0;  // end of the line, its break excluded
    qsizetype weiter = 0; // start of the next line
};

void zerlegeZeile(const char *p, qsizetype n, qsizetype pos, Zeilenteile &t)
{
    constexpr int kMax = TExportADIF::AnzahlFelder;
    t.grenzen[0] = pos;
    t.stuecke = 1;
    t.quote = false;
    qsizetype i = pos;
    for (;;) {
#if defined(__SSE2__)
        if (n - i >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
            unsigned brk = unsigned(_mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n')))));
            unsigned semi = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(';'))));
            unsigned quote = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('"'))));
            if (brk) {
                const unsigned davor = (1u << std::countr_zero(brk)) - 1;
                semi &= davor;
                quote &= davor;
            }
            t.quote |= quote != 0;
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
constexpr std::array<KopfBytes, TExportADIF::AnzahlFelder> kKopfBytes = [] {
    std::array<KopfBytes, TExportADIF::AnzahlFelder> k{};
    for (int i = 0; i < TExportADIF::AnzahlFelder; ++i) {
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
    // Days 1 to 28 are in every month.
    if (jahr < ToDates::MinYear || jahr > ToDates::MaxYear || monat < 1 || monat > 12 || tag < 1
        || (tag > 28 && !ToDates::ValidDate(tag, monat, jahr)))
        return false;
    std::memcpy(ziel, s + 6, 4);
    std::memcpy(ziel + 4, s + 3, 2);
    std::memcpy(ziel + 6, s, 2);
    return true;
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

// The export of a Windows-1252 logbook on its bytes: each record is written
// straight as the file's bytes, which are Windows-1252 as well (every
// character of such a logbook has its byte). One pass over a line finds its
// end and its fields; each value is copied right behind its tag. A line with
// a double quote goes through the field reader. False when a record could
// not be encoded (then the text path starts over).
bool exportiereBytes(QByteArrayView logbuch, const Bereich &bereich, Ausgabe &aus)
{
    constexpr int kMax = TExportADIF::AnzahlFelder;
    // Tags, lengths and separators of one record, with room for the
    // fixed-size copies behind the last value.
    constexpr qsizetype kRahmen = 1024;
    aus.neu();
    aus.haengeAn("<EOH>\r\n");
    Felder textFelder;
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
    for (qsizetype pos = 0; pos < n; pos = t.weiter) {
        zerlegeZeile(b, n, pos, t);
        const QByteArrayView zeile(b + pos, t.ende - pos);
        if (t.stuecke == 1 && TextFile::trimBlanks(zeile).isEmpty())
            continue; // a blank line is no QSO
        if (t.quote) {
            const QStringList werte = TLogbuch::QSOFelder(TextFile::fromWindows1252(zeile));
            for (int i = 0; i < kMax; ++i)
                textFelder[size_t(i)] = werte.at(i);
            if (!bereich.nimmt(textFelder[TLogbuch::kDatum]))
                continue;
            satz.resize(0);
            haengeADIFZeileAn<QStringView>(satz, textFelder, true);
            kodiert.resize(0);
            if (!TextFile::appendEncoded(satz, TextFile::Encoding::Windows1252, kodiert))
                return false;
            aus.haengeAn(kodiert);
            aus.recordFertig();
            continue;
        }
        // Field f of the line, trimmed; empty where the line has fewer.
        const auto feld = [&t, b](int f) {
            if (f >= t.stuecke)
                return QByteArrayView();
            const qsizetype start = t.grenzen[size_t(f)];
            const qsizetype ende = f + 1 < t.stuecke ? t.grenzen[size_t(f) + 1] - 1 : t.ende;
            return TextFile::trimBlanks(QByteArrayView(b + start, ende - start));
        };
        QByteArrayView datumFeld = feld(TLogbuch::kDatum);
        if (!bereich.nimmt(datumFeld))
            continue;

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
        const auto schreibe = [&p](int f, QByteArrayView v, const char *quellEnde) {
            p = schreibeKopf(p, f, v.size());
            kopiereWert(p, v, quellEnde);
            p += v.size();
            *p++ = ' ';
        };
        schreibe(TLogbuch::kCall, feld(TLogbuch::kCall), bEnde);
        schreibe(TLogbuch::kDatum, datumFeld, datumFeld.data() + datumFeld.size());
        schreibe(TLogbuch::kUTC, zeitFeld, zeitFeld.data() + zeitFeld.size());
        schreibe(TLogbuch::kMode, feld(TLogbuch::kMode), bEnde);
        const QByteArrayView freq = feld(TLogbuch::kFreq);
        schreibe(TLogbuch::kFreq, freq, bEnde);
        kommaZuPunkt(p - 1 - freq.size(), freq.size());
        for (int f = TLogbuch::kFreq + 1; f < kMax; ++f)
            schreibe(f, feld(f), bEnde);
        std::memcpy(p, " <EOR> \r\n", 9);
        aus.recordFertig(p + 9);
    }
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
                for (int i = 0; i < TExportADIF::AnzahlFelder; ++i)
                    felder[size_t(i)] = langsam.at(i);
            }
            if (!bereich.nimmt(felder[TLogbuch::kDatum]))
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

// Characters that would change the meaning of the mail link ("&" starts a new
// header, "#" cuts the link, "%" starts an escape) are escaped inside values;
// every other character is handed on as it is.
QString mailWert(const QString &wert)
{
    QString r;
    r.reserve(wert.size());
    for (const QChar c : wert) {
        if (c == u'%')
            r += QStringLiteral("%25");
        else if (c == u'&')
            r += QStringLiteral("%26");
        else if (c == u'#')
            r += QStringLiteral("%23");
        else
            r += c;
    }
    return r;
}

} // namespace

TExportADIF::TExportADIF(TExportNotices &notices, TExportLink &link, QObject *parent)
    : QObject(parent)
    , m_notices(notices)
    , m_link(link)
{
}

TExportADIF::~TExportADIF() = default;

void TExportADIF::setzeOptionen(bool letztesQSO, bool alle, bool bereich)
{
    if (letztesQSO == m_letztesQSO && alle == m_alle && bereich == m_bereich)
        return;
    m_letztesQSO = letztesQSO;
    m_alle = alle;
    m_bereich = bereich;
    Q_EMIT optionenChanged();
}

void TExportADIF::setCbExportLetztesQSO(bool an)
{
    if (an)
        setzeOptionen(true, false, false);
    else
        setzeOptionen(false, m_alle, m_bereich);
}

void TExportADIF::setCbExportAlle(bool an)
{
    if (an)
        setzeOptionen(false, true, false);
    else
        setzeOptionen(m_letztesQSO, false, m_bereich);
}

void TExportADIF::setCbExportBereich(bool an)
{
    if (an)
        setzeOptionen(false, false, true);
    else
        setzeOptionen(m_letztesQSO, m_alle, false);
}

QString TExportADIF::toolBtn2Text() const
{
    return m_letztesQSO ? QStringLiteral("EMail senden") : QStringLiteral("Exportdatei erstellen");
}

void TExportADIF::setSlastexportvon(const QString &text)
{
    if (text == m_von)
        return;
    m_von = text;
    Q_EMIT slastexportvonChanged();
}

void TExportADIF::setSlastexportbis(const QString &text)
{
    if (text == m_bis)
        return;
    m_bis = text;
    Q_EMIT slastexportbisChanged();
}

void TExportADIF::setMeinCallQuelle(std::function<QString()> quelle)
{
    m_meinCallQuelle = std::move(quelle);
}

void TExportADIF::setDesktopOrdner(const QString &ordner)
{
    m_desktopOrdner = ordner;
}

void TExportADIF::setHeimOrdner(const QString &ordner)
{
    m_heimOrdner = ordner;
}

QString TExportADIF::desktopOrdner() const
{
    if (!m_desktopOrdner.isEmpty())
        return m_desktopOrdner;
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString TExportADIF::heimOrdner() const
{
    if (!m_heimOrdner.isEmpty())
        return m_heimOrdner;
    return QDir::homePath();
}

QString TExportADIF::ADIFZeile(const QStringList &felder)
{
    Q_ASSERT(felder.size() == AnzahlFelder);
    Felder v;
    for (int i = 0; i < AnzahlFelder; ++i)
        v[size_t(i)] = i < felder.size() ? QStringView(felder.at(i)) : QStringView();
    QString zeile;
    haengeADIFZeileAn<QStringView>(zeile, v);
    return zeile;
}

namespace {

// The mail's lines: the five first fields always, the others when filled;
// each value passed through wert, each line ended by ende.
QString mailZeilen(const QStringList &felder, QString (*wert)(const QString &), const QString &ende)
{
    static const char *const pflicht[] = {"CALL : ", "DATUM : ", "UTC : ", "MODE : ", "FREQ : "};
    static const char *const wahl[] = {"RSTS : ", "RSTR : ", "NAME : ", "QTH : ", "LOCATOR : ",
                                       "DOK : ", "COMMENT : ", "MY CALL : ", "MY GRIDSQUARE : "};
    QString text;
    for (int i = 0; i < 5; ++i)
        text += QLatin1String(pflicht[i]) + wert(felder.value(i)) + ende;
    for (int i = 5; i < TExportADIF::AnzahlFelder; ++i) {
        const QString w = felder.value(i);
        if (!w.isEmpty())
            text += QLatin1String(wahl[i - 5]) + wert(w) + ende;
    }
    return text;
}

QString wieEr(const QString &wert)
{
    return wert;
}

} // namespace

QString TExportADIF::EMailText(const QStringList &felder)
{
    return mailZeilen(felder, mailWert, kMailZeilenende);
}

QString TExportADIF::MailKlartext(const QString &meinCall, const QStringList &felder)
{
    return QStringLiteral("QSO von ") + meinCall + QStringLiteral("\n\n")
        + mailZeilen(felder, wieEr, QStringLiteral("\n"));
}

QString TExportADIF::MailLink(const QString &meinCall, const QStringList &felder)
{
    return QStringLiteral("mailto:?Subject=QSO von ") + mailWert(meinCall)
        + QStringLiteral("&Body=") + EMailText(felder);
}

bool TExportADIF::ExportADIF(bool fuerPC)
{
    m_letzteDatei.clear();
    if (fuerPC) {
        m_link.InitTetheringManager(m_meinCallQuelle ? m_meinCallQuelle() : QString());
        m_link.InitTetheringProfile(kProfilGruppe);
    }

    const bool bereichGegeben = m_letztesQSO || m_alle || !m_von.isEmpty() || !m_bis.isEmpty();
    if (!bereichGegeben) {
        m_notices.Hinweis(kUeberschrift, kKeinZeitraum);
        return false;
    }
    if (m_letztesQSO)
        return exportLetztesQSO(fuerPC);
    return exportZeilen(fuerPC);
}

bool TExportADIF::exportLetztesQSO(bool fuerPC)
{
    QStringList zeilen;
    if (!ladeLogbuch(zeilen))
        return false;
    // Blank lines at the end (an editor's trailing newlines) are no QSO.
    qsizetype letzte = zeilen.size() - 1;
    while (letzte >= 0 && zeilen.at(letzte).trimmed().isEmpty())
        --letzte;
    if (letzte < 0) {
        // Nothing to send: say so instead of mailing or sending an empty record.
        m_notices.Hinweis(kUeberschrift, kKeinQSO);
        return false;
    }
    const QStringList felder = TLogbuch::QSOFelder(zeilen.at(letzte));
    if (fuerPC) {
        const QString pfad = oSetups().DirDaten() + kAppLogbuch;
        if (!schreibeDatei(pfad, TextFile::joinLines({QStringLiteral("<EOH>"), ADIFZeile(felder)})))
            return false;
        m_link.SendeAppLogbuch();
        return true;
    }
    const QString meinCall = m_meinCallQuelle ? m_meinCallQuelle() : QString();
    // Without a mail program the link would go nowhere, silently: the text
    // goes to the clipboard instead, and the user is told.
    if (oWeb().GetDefaultMailApplication().isEmpty()) {
        oWeb().ZwischenablageText(MailKlartext(meinCall, felder));
        m_notices.Hinweis(kUeberschrift, kKeinMailProgramm);
        return false;
    }
    oWeb().Go2Internet(MailLink(meinCall, felder));
    return true;
}

bool TExportADIF::exportZeilen(bool fuerPC)
{
    QByteArray logbuch;
    if (!logbuchBytesLesen(logbuch))
        return false;

    Bereich bereich;
    bereich.alle = m_alle;
    bool bisLesbar = true;
    if (!m_alle) {
        // An unreadable "Datum von" reads as the bad date below every date,
        // so it sets no lower bound.
        if (!m_von.isEmpty())
            bereich.von = oDates().DateStringToDate(m_von, kBildDatum);
        if (m_bis.isEmpty()) {
            bereich.bis = oDates().Today();
        } else {
            bereich.bis = oDates().DateStringToDate(m_bis, kBildDatum);
            bisLesbar = bereich.bis >= 0;
        }
    }

    QString pfad;
    bool aufDesktop = false;
    if (fuerPC) {
        pfad = oSetups().DirDaten() + kAppLogbuch;
    } else {
        QString ordner = desktopOrdner();
        aufDesktop = !ordner.isEmpty() && QFileInfo(ordner).isDir();
        if (!aufDesktop)
            ordner = heimOrdner();
        pfad = QDir(ordner).filePath(kExportDatei);
    }

    Ausgabe aus(pfad);
    if (bisLesbar) {
        const bool ansi = TextFile::detect(logbuch) == TextFile::Encoding::Windows1252;
        if (!ansi || !exportiereBytes(logbuch, bereich, aus))
            exportiereText(TextFile::decode(logbuch), bereich, aus);
    }
    if (aus.anzahl == 0) {
        aus.neu(); // nothing is written
        m_notices.Hinweis(kUeberschrift, kKeinQSO);
        return false;
    }
    QString fehler;
    if (!aus.abschliessen(fehler)) {
        meldeSchreibfehler(pfad, fehler);
        return false;
    }
    m_letzteDatei = pfad;

    if (fuerPC) {
        m_link.SendeAppLogbuch();
        return true;
    }
    if (aufDesktop)
        m_notices.Hinweis(kUeberschrift, QStringLiteral("Die Datei BRISKO_EXPORT.ADI wurde auf dem Desktop abgelegt."));
    else
        m_notices.Hinweis(kUeberschrift, QStringLiteral("Die Datei BRISKO_EXPORT.ADI wurde unter %1 abgelegt.")
                                             .arg(QDir::toNativeSeparators(pfad)));
    return true;
}

// A missing logbook is an empty one; a logbook that is there but cannot be
// read must not pass for an empty one.
bool TExportADIF::ladeLogbuch(QStringList &zeilen)
{
    const TLogbuch logbuch;
    bool vorhanden = false;
    zeilen = logbuch.LadeLogbuchZeilen(vorhanden);
    if (!vorhanden && QFileInfo::exists(logbuch.Pfad())) {
        meldeUnlesbar(logbuch.Pfad());
        return false;
    }
    return true;
}

bool TExportADIF::logbuchBytesLesen(QByteArray &bytes)
{
    const TLogbuch logbuch;
    bool vorhanden = false;
    bytes = logbuch.LadeLogbuchBytes(vorhanden);
    if (!vorhanden && QFileInfo::exists(logbuch.Pfad())) {
        meldeUnlesbar(logbuch.Pfad());
        return false;
    }
    return true;
}

void TExportADIF::meldeUnlesbar(const QString &pfad)
{
    m_notices.Hinweis(kUeberschrift, QStringLiteral("Das Logbuch %1 konnte nicht gelesen werden.")
                                         .arg(QDir::toNativeSeparators(pfad)));
}

bool TExportADIF::schreibeDatei(const QString &pfad, QStringView inhalt)
{
    TextFile::Encoding encoding = TextFile::Encoding::Windows1252;
    return schreibeBytes(pfad, TextFile::encode(inhalt, encoding));
}

bool TExportADIF::schreibeBytes(const QString &pfad, const QByteArray &bytes)
{
    QString fehler;
    if (!TextFile::writeBytes(pfad, bytes, &fehler)) {
        meldeSchreibfehler(pfad, fehler);
        return false;
    }
    m_letzteDatei = pfad;
    return true;
}

void TExportADIF::meldeSchreibfehler(const QString &pfad, const QString &fehler)
{
    QString text = QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(pfad));
    if (!fehler.isEmpty())
        text += QStringLiteral("\n") + fehler;
    m_notices.Hinweis(kUeberschrift, text);
}
