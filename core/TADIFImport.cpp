#include "TADIFImport.h"

#include "TLogbuch.h"
#include "TextFile.h"
#include "ToStrings.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

enum Slot {
    sCall,
    sDatum,
    sZeit,
    sMode,
    sSubmode,
    sFreq,
    sBand,
    sRSTs,
    sRSTr,
    sName,
    sQTH,
    sLoc,
    sDOK,
    sComment,
    sNotes,
    sStationCall,
    sOperator,
    sMyGrid,
    sOwnGrid,
    kSlots
};

constexpr QByteArrayView kNamen[kSlots] = {
    "CALL",     "QSO_DATE",         "TIME_ON",  "MODE",          "SUBMODE",        "FREQ",     "BAND",
    "RST_SENT", "RST_RCVD",         "NAME",     "QTH",           "GRIDSQUARE",     "DARC_DOK", "COMMENT",
    "NOTES",    "STATION_CALLSIGN", "OPERATOR", "MY_GRIDSQUARE", "OWN_GRIDSQUARE",
};

// Whether n bytes (3 to 16) are equal, in two overlapping loads each side.
inline bool gleicheBytes(const char *a, const char *b, qsizetype n)
{
    const auto gleich = [&](auto typ) {
        using T = decltype(typ);
        T a0, a1, b0, b1;
        std::memcpy(&a0, a, sizeof(T));
        std::memcpy(&b0, b, sizeof(T));
        std::memcpy(&a1, a + n - qsizetype(sizeof(T)), sizeof(T));
        std::memcpy(&b1, b + n - qsizetype(sizeof(T)), sizeof(T));
        return ((a0 ^ b0) | (a1 ^ b1)) == 0;
    };
    if (n >= 8)
        return gleich(quint64());
    if (n >= 4)
        return gleich(quint32());
    return gleich(quint16());
}

constexpr qsizetype kLaengsterName = 16;

constexpr size_t namensPlatz(qsizetype n, char erst, char letzt)
{
    return (size_t(n) * 37 + uchar(erst) * 5 + uchar(letzt)) & 255;
}

// Up to two slots for each place of a name's length and first and last letter.
constexpr auto kNamensTabelle = [] {
    std::array<std::array<qint8, 2>, 256> t{};
    for (auto &e : t)
        e = {-1, -1};
    for (int i = 0; i < kSlots; ++i) {
        auto &e = t[namensPlatz(kNamen[i].size(), kNamen[i].front(), kNamen[i].back())];
        e[e[0] < 0 ? 0 : 1] = qint8(i);
    }
    return t;
}();

inline int slotGross(const char *z, qsizetype n)
{
    for (const qint8 i : kNamensTabelle[namensPlatz(n, z[0], z[n - 1])]) {
        if (i >= 0 && kNamen[i].size() == n && gleicheBytes(kNamen[i].data(), z, n))
            return int(i);
    }
    return -1;
}

// The slot of a tag name (called for every field), looked up by its length
// and first and last letter; a name in upper case is compared at once, any
// other upper-cased first.
inline int slot(QByteArrayView name)
{
    const qsizetype n = name.size();
    if (n < 3 || n > kLaengsterName)
        return -1;
    const int s = slotGross(name.data(), n);
    if (s >= 0)
        return s;
    char gross[kLaengsterName];
    bool klein = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = name[i];
        klein = klein || (c >= 'a' && c <= 'z');
        gross[i] = (c >= 'a' && c <= 'z') ? char(c - 0x20) : c;
    }
    return klein ? slotGross(gross, n) : -1;
}

bool nurZiffern(QStringView s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

int zahl(QStringView s)
{
    int r = 0;
    for (QChar c : s)
        r = r * 10 + (c.unicode() - u'0');
    return r;
}

// The bands of ADIF with their edges in MHz; the lower edge is written as a
// frequency for a QSO that gives only its BAND.
struct AdifBand
{
    const char *name;
    const char *anfang; // as the logbook writes a frequency
    double von;
    double bis;
};
constexpr AdifBand kBaender[] = {
    {"2190m", "0,1357", 0.1357, 0.1378},
    {"630m", "0,472", 0.472, 0.479},
    {"560m", "0,501", 0.501, 0.504},
    {"160m", "1,800", 1.8, 2.0},
    {"80m", "3,500", 3.5, 4.0},
    {"60m", "5,060", 5.06, 5.45},
    {"40m", "7,000", 7.0, 7.3},
    {"30m", "10,100", 10.1, 10.15},
    {"20m", "14,000", 14.0, 14.35},
    {"17m", "18,068", 18.068, 18.168},
    {"15m", "21,000", 21.0, 21.45},
    {"12m", "24,890", 24.89, 24.99},
    {"10m", "28,000", 28.0, 29.7},
    {"8m", "40,000", 40.0, 45.0},
    {"6m", "50,000", 50.0, 54.0},
    {"5m", "54,000001", 54.000001, 69.9},
    {"4m", "70,000", 70.0, 71.0},
    {"2m", "144,000", 144.0, 148.0},
    {"1.25m", "222,000", 222.0, 225.0},
    {"70cm", "420,000", 420.0, 450.0},
    {"33cm", "902,000", 902.0, 928.0},
    {"23cm", "1240,000", 1240.0, 1300.0},
    {"13cm", "2300,000", 2300.0, 2450.0},
    {"9cm", "3300,000", 3300.0, 3500.0},
    {"6cm", "5650,000", 5650.0, 5925.0},
    {"3cm", "10000,000", 10000.0, 10500.0},
    {"1.25cm", "24000,000", 24000.0, 24250.0},
    {"6mm", "47000,000", 47000.0, 47200.0},
    {"4mm", "75500,000", 75500.0, 81000.0},
    {"2.5mm", "119980,000", 119980.0, 123000.0},
    {"2mm", "134000,000", 134000.0, 149000.0},
    {"1mm", "241000,000", 241000.0, 250000.0},
    {"submm", "300000,000", 300000.0, 7500000.0},
};

// Index of the band holding the frequency (MHz, comma or point), both edges
// included; -1 when none or no number. Plain "14,074" forms are read as an
// integer over a power of ten: both are exact doubles, so the one rounded
// division gives what from_chars gives.
int bandIndex(const char *text, qsizetype n)
{
    char zahlText[32];
    if (n <= 0 || n >= qsizetype(sizeof zahlText))
        return -1;
    double f = 0;
    qint64 mantisse = 0;
    int ziffern = 0;
    int nachKomma = -1;
    bool einfach = true;
    for (qsizetype i = 0; i < n && einfach; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            mantisse = mantisse * 10 + (c - '0');
            ++ziffern;
            if (nachKomma >= 0)
                ++nachKomma;
        } else if ((c == ',' || c == '.') && nachKomma < 0 && i > 0) {
            nachKomma = 0;
        } else {
            einfach = false;
        }
    }
    if (einfach && ziffern <= 15 && nachKomma != 0) {
        static constexpr double kZehner[] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        f = double(mantisse) / kZehner[nachKomma < 0 ? 0 : nachKomma];
    } else {
        for (qsizetype i = 0; i < n; ++i) {
            const char c = text[i];
            if (static_cast<unsigned char>(c) >= 0x80)
                return -1;
            zahlText[i] = c == ',' ? '.' : c;
        }
        const auto [ende, fehler] = std::from_chars(zahlText, zahlText + n, f);
        if (fehler != std::errc() || ende != zahlText + n)
            return -1;
    }
    // The bands in rising order: the last one starting at or below f.
    const auto nach = std::upper_bound(std::begin(kBaender), std::end(kBaender), f,
                                       [](double x, const AdifBand &band) { return x < band.von; });
    if (nach == std::begin(kBaender))
        return -1;
    const int i = int(nach - std::begin(kBaender)) - 1;
    return f <= kBaender[i].bis ? i : -1;
}

int bandIndex(QStringView freq)
{
    char zahlText[32];
    if (freq.isEmpty() || freq.size() >= qsizetype(sizeof zahlText))
        return -1;
    for (qsizetype i = 0; i < freq.size(); ++i) {
        const char16_t c = freq[i].unicode();
        if (c >= 0x80)
            return -1;
        zahlText[i] = char(c);
    }
    return bandIndex(zahlText, freq.size());
}

void haengeGrossAn(std::u16string &ziel, QStringView s)
{
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            ziel += char16_t(u - 0x20);
        else
            ziel += u < 0x80 ? u : c.toUpper().unicode();
    }
}

// What makes two QSOs the same: call, date, UTC, band (the frequency's text
// outside every band) and mode; call and mode without regard to case.
void dupeSchluessel(std::u16string &k, QStringView call, QStringView datum, QStringView utc, QStringView freq,
                    QStringView mode)
{
    k.clear();
    haengeGrossAn(k, call);
    k += u'\x1f';
    k.append(datum.utf16(), size_t(datum.size()));
    k += u'\x1f';
    k.append(utc.utf16(), size_t(utc.size()));
    k += u'\x1f';
    const int band = bandIndex(freq);
    if (band >= 0) {
        k += u'#';
        k += char16_t(u'A' + band);
    } else {
        for (const QChar c : freq)
            k += c == u'.' ? u',' : c.unicode();
    }
    k += u'\x1f';
    haengeGrossAn(k, mode);
}

// The key as bytes: a key of ASCII characters as those, any other as a mark
// byte and its UTF-16 units, so equal keys give equal bytes however they
// were made.
void schluesselBytes(const std::u16string &k, std::string &b)
{
    const bool ascii = std::all_of(k.begin(), k.end(), [](char16_t c) { return c < 0x80; });
    b.clear();
    if (ascii) {
        for (const char16_t c : k)
            b += char(c);
        return;
    }
    b += '\x01';
    b.append(reinterpret_cast<const char *>(k.data()), k.size() * sizeof(char16_t));
}

inline bool nurAscii(QByteArrayView v)
{
    const char *p = v.data();
    qsizetype n = v.size();
    quint64 oder = 0;
    for (; n >= 8; p += 8, n -= 8) {
        quint64 x;
        std::memcpy(&x, p, 8);
        oder |= x;
    }
    for (; n > 0; ++p, --n)
        oder |= uchar(*p);
    return !(oder & 0x8080808080808080ull);
}

inline void haengeGrossAn(std::string &ziel, QByteArrayView s)
{
    for (const char c : s)
        ziel += (c >= 'a' && c <= 'z') ? char(c - 0x20) : c;
}

// The same key as dupeSchluessel + schluesselBytes, straight from the bytes
// of fields known to be ASCII.
void dupeSchluesselBytes(std::string &b, QByteArrayView call, QByteArrayView datum, QByteArrayView utc,
                         QByteArrayView freq, QByteArrayView mode)
{
    // Room for the band's two characters too, where the frequency is shorter.
    b.resize(size_t(call.size() + datum.size() + utc.size() + std::max<qsizetype>(freq.size(), 2) + mode.size() + 4));
    char *z = b.data();
    const auto gross = [&](QByteArrayView v) {
        for (const char c : v)
            *z++ = (c >= 'a' && c <= 'z') ? char(c - 0x20) : c;
    };
    const auto kopie = [&](QByteArrayView v) {
        std::memcpy(z, v.data(), size_t(v.size()));
        z += v.size();
    };
    gross(call);
    *z++ = '\x1f';
    kopie(datum);
    *z++ = '\x1f';
    kopie(utc);
    *z++ = '\x1f';
    const int band = bandIndex(freq.data(), freq.size());
    if (band >= 0) {
        *z++ = '#';
        *z++ = char('A' + band);
    } else {
        for (const char c : freq)
            *z++ = c == '.' ? ',' : c;
    }
    *z++ = '\x1f';
    gross(mode);
    b.resize(size_t(z - b.data()));
}

// The same where the fields may not be ASCII; false (b undefined) for any
// that is not.
bool dupeSchluesselAscii(std::string &b, QByteArrayView call, QByteArrayView datum, QByteArrayView utc,
                         QByteArrayView freq, QByteArrayView mode)
{
    if (!nurAscii(call) || !nurAscii(datum) || !nurAscii(utc) || !nurAscii(freq) || !nurAscii(mode))
        return false;
    dupeSchluesselBytes(b, call, datum, utc, freq, mode);
    return true;
}

// A hash of a short key, eight bytes at a time (no seed: the keys come from
// the user's own files, and a bad spread only costs time).
inline size_t streuwert(std::string_view k)
{
    quint64 h = 0x9E3779B97F4A7C15ull ^ k.size();
    size_t i = 0;
    for (; i + 8 <= k.size(); i += 8) {
        quint64 x;
        std::memcpy(&x, k.data() + i, 8);
        h = (h ^ x) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    quint64 rest = 0;
    std::memcpy(&rest, k.data() + i, k.size() - i);
    h = (h ^ rest) * 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 29;
    return size_t(h);
}

// The dupe keys met so far: all keys in one block, an open-addressing table
// of their indices, compared by hash first. No allocation per key, which a
// set of strings would make for every QSO of a large file.
class Schluessel
{
public:
    explicit Schluessel(qsizetype erwartet)
    {
        m_tabelle.assign(std::bit_ceil(size_t(std::max<qsizetype>(erwartet * 2, 64))), Platz{0, -1});
        m_eintraege.reserve(size_t(erwartet));
        m_text.reserve(size_t(erwartet) * 32);
    }
    // True when the key was there already; otherwise it is added.
    bool vorhandenSonstDazu(std::string_view k) { return vorhandenSonstDazu(merke(k), k.size(), streuwert(k)); }
    // Keeps a key's bytes for a later vorhandenSonstDazu; where they start.
    size_t merke(std::string_view k)
    {
        const size_t anfang = m_text.size();
        m_text.append(k);
        return anfang;
    }
    // The same for a key kept at anfang, with its streuwert h.
    bool vorhandenSonstDazu(size_t anfang, size_t laenge, size_t h)
    {
        const size_t maske = m_tabelle.size() - 1;
        for (size_t i = h & maske;; i = (i + 1) & maske) {
            const Platz p = m_tabelle[i];
            if (p.eintrag < 0) {
                m_tabelle[i] = {quint32(h), qint32(m_eintraege.size())};
                m_eintraege.push_back({anfang, laenge});
                if (m_eintraege.size() * 2 > m_tabelle.size())
                    wachse();
                return false;
            }
            if (p.hash != quint32(h))
                continue;
            const Eintrag &x = m_eintraege[size_t(p.eintrag)];
            const std::string_view text(m_text);
            if (text.substr(x.anfang, x.laenge) == text.substr(anfang, laenge))
                return true;
        }
    }

    // Asks for the table's place of a key with streuwert h to be brought
    // into the cache (a table of a large file is far bigger than the cache).
    void vormerken(size_t h) const
    {
#if defined(__GNUC__)
        __builtin_prefetch(&m_tabelle[h & (m_tabelle.size() - 1)]);
#else
        Q_UNUSED(h);
#endif
    }

private:
    // The table holds part of each hash, so a probe rarely looks further.
    struct Platz
    {
        quint32 hash;
        qint32 eintrag;
    };
    struct Eintrag
    {
        size_t anfang;
        size_t laenge;
    };
    void wachse()
    {
        m_tabelle.assign(m_tabelle.size() * 2, Platz{0, -1});
        const size_t maske = m_tabelle.size() - 1;
        const std::string_view text(m_text);
        for (size_t e = 0; e < m_eintraege.size(); ++e) {
            const size_t h = streuwert(text.substr(m_eintraege[e].anfang, m_eintraege[e].laenge));
            size_t i = h & maske;
            while (m_tabelle[i].eintrag >= 0)
                i = (i + 1) & maske;
            m_tabelle[i] = {quint32(h), qint32(e)};
        }
    }
    std::vector<Platz> m_tabelle;
    std::vector<Eintrag> m_eintraege;
    std::string m_text; // the keys' bytes
};

// yyyymmddhhmm of a stored date and time, for sorting; 0 parts when empty.
qint64 zeitpunkt(QStringView datum, QStringView utc)
{
    qint64 d = 0;
    if (datum.size() == 10)
        d = qint64(zahl(datum.sliced(6, 4))) * 10000 + zahl(datum.sliced(3, 2)) * 100 + zahl(datum.sliced(0, 2));
    qint64 t = 0;
    if (utc.size() == 5)
        t = zahl(utc.sliced(0, 2)) * 100 + zahl(utc.sliced(3, 2));
    return d * 10000 + t;
}

// Appends Windows-1252 bytes as UTF-8: each byte's character on its own.
void haengeAnsiAlsUtf8An(QByteArray &ziel, QByteArrayView ansi)
{
    struct Folge
    {
        std::array<char, 3> b{};
        int n = 0;
    };
    static const std::array<Folge, 256> utf8 = [] {
        std::array<Folge, 256> t;
        for (int i = 0; i < 256; ++i) {
            const char c = char(i);
            const QByteArray u = TextFile::fromWindows1252(QByteArrayView(&c, 1)).toUtf8();
            Q_ASSERT(u.size() <= 3); // characters of the BMP
            t[size_t(i)].n = int(u.size());
            std::copy(u.cbegin(), u.cend(), t[size_t(i)].b.begin());
        }
        return t;
    }();
    const qsizetype alt = ziel.size();
    ziel.resize(alt + 3 * ansi.size());
    char *z = ziel.data() + alt;
    for (const char c : ansi) {
        const Folge &f = utf8[uchar(c)];
        z[0] = f.b[0];
        z[1] = f.b[1];
        z[2] = f.b[2];
        z += f.n;
    }
    ziel.resize(z - ziel.constData());
}

// UTF-8 bytes as text, a mark at the start kept as a character.
QString utf8Text(QByteArrayView z)
{
    QStringDecoder d(QStringConverter::Utf8,
                     QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return d.decode(z);
}

QString anzahlText(int n)
{
    return QLocale(QLocale::German, QLocale::Germany).toString(n);
}

QString qsos(int n)
{
    return anzahlText(n) + (n == 1 ? QStringLiteral(" QSO") : QStringLiteral(" QSOs"));
}

// A trimmed value the store writes as it is, but for ';' -> ',': no double
// quote, no line break, no surrogate (TLogbuch::Feldtext changes nothing else).
bool einfach(QStringView w)
{
    for (const QChar c : w) {
        const char16_t u = c.unicode();
        if (u == u'"' || u == u'\r' || u == u'\n' || (u >= 0xD800 && u <= 0xDFFF))
            return false;
    }
    return true;
}

// The record's values decoded into one buffer, and the record line built
// from them: the buffers keep their memory from record to record.
struct Arbeit
{
    QString werte;
    std::array<qsizetype, kSlots> von{};
    std::array<qsizetype, kSlots> laenge{};
    std::u16string zeile;
    std::array<size_t, TLogbuch::kFelder + 1> feld{}; // start of each field in zeile, then its end + 1
    int felder = 0;
    bool ausBand = false;

    void lade(const TADIFLeser &leser, const TADIFLeser::Satz &satz)
    {
        werte.resize(0);
        von.fill(-1);
        for (const TADIFLeser::Feld &f : satz.felder) {
            const int s = slot(f.name);
            if (s < 0)
                continue;
            von[size_t(s)] = werte.size();
            leser.haengeTextAn(werte, f.wert);
            laenge[size_t(s)] = werte.size() - von[size_t(s)];
        }
    }
    // The trimmed value of a slot as the reader gives it (empty when absent).
    QStringView roh(Slot s) const
    {
        return von[s] < 0 ? QStringView() : ToStrings::trimView(QStringView(werte).sliced(von[s], laenge[s]));
    }
    // The value as the store reads it back (TLogbuch::Lesewert).
    QString lesewert(Slot s) const { return TLogbuch::Lesewert(roh(s).toString()); }
    bool leer(Slot s) const
    {
        const QStringView w = roh(s);
        return w.isEmpty() || (!einfach(w) && lesewert(s).isEmpty());
    }
    Slot einerVon(Slot erst, Slot sonst) const { return leer(erst) ? sonst : erst; }

    // Appends a field to zeile as TLogbuch::QSOZeile writes the Lesewert of
    // the value (with '.' as ',' for a frequency).
    void feldAn(QStringView w, bool punktAlsKomma = false)
    {
        if (felder > 0)
            zeile += u';';
        feld[size_t(felder++)] = zeile.size();
        w = ToStrings::trimView(w);
        if (einfach(w)) {
            for (const QChar c : w) {
                const char16_t u = c.unicode();
                zeile += (u == u';' || (punktAlsKomma && u == u'.')) ? u',' : u;
            }
            return;
        }
        QString t = TLogbuch::Lesewert(w.toString());
        if (punktAlsKomma)
            t.replace(u'.', u',');
        const QString f = TLogbuch::Feldtext(t);
        zeile.append(reinterpret_cast<const char16_t *>(f.utf16()), size_t(f.size()));
    }
    QStringView feldText(int i) const
    {
        return QStringView(zeile.data() + feld[size_t(i)], qsizetype(feld[size_t(i) + 1] - 1 - feld[size_t(i)]));
    }

    // The record line of the record's QSO; false and grund when it is refused.
    bool baue(QString &grund)
    {
        grund.clear();
        ausBand = false;
        zeile.clear();
        felder = 0;
        if (leer(sCall)) {
            grund = QStringLiteral("kein Rufzeichen (CALL)");
            return false;
        }
        feldAn(roh(sCall));

        const QStringView datum = roh(sDatum);
        if (leer(sDatum)) {
            feldAn(QStringView());
        } else {
            const bool form = datum.size() == 8 && nurZiffern(datum);
            if (!form
                || !QDate::isValid(zahl(datum.sliced(0, 4)), zahl(datum.sliced(4, 2)), zahl(datum.sliced(6, 2)))) {
                grund = QStringLiteral("ungültiges Datum QSO_DATE \"%1\"").arg(lesewert(sDatum).left(40));
                return false;
            }
            const char16_t d[10] = {datum[6].unicode(), datum[7].unicode(), u'.',
                                    datum[4].unicode(), datum[5].unicode(), u'.',
                                    datum[0].unicode(), datum[1].unicode(), datum[2].unicode(),
                                    datum[3].unicode()};
            feldAn(QStringView(d, 10));
        }
        const QStringView zeit = roh(sZeit);
        if (leer(sZeit)) {
            feldAn(QStringView());
        } else {
            const bool form = (zeit.size() == 4 || zeit.size() == 6) && nurZiffern(zeit);
            if (!form || zahl(zeit.sliced(0, 2)) > 23 || zahl(zeit.sliced(2, 2)) > 59
                || (zeit.size() == 6 && zahl(zeit.sliced(4, 2)) > 59)) {
                grund = QStringLiteral("ungültige Uhrzeit TIME_ON \"%1\"").arg(lesewert(sZeit).left(40));
                return false;
            }
            const char16_t t[5] = {zeit[0].unicode(), zeit[1].unicode(), u':', zeit[2].unicode(), zeit[3].unicode()};
            feldAn(QStringView(t, 5));
        }

        // SSB stays SSB (USB, LSB); CW, AM and FM keep their mode; any other
        // mode is named by its submode: FT4, PSK31.
        const QStringView mode = roh(sMode);
        const bool analog = mode.compare(u"SSB", Qt::CaseInsensitive) == 0
            || mode.compare(u"CW", Qt::CaseInsensitive) == 0 || mode.compare(u"AM", Qt::CaseInsensitive) == 0
            || mode.compare(u"FM", Qt::CaseInsensitive) == 0;
        if (analog || leer(sSubmode))
            feldAn(roh(leer(sMode) ? sSubmode : sMode));
        else
            feldAn(roh(sSubmode));

        if (leer(sFreq)) {
            const QString band = TADIFImport::Bandanfang(lesewert(sBand));
            ausBand = !band.isEmpty();
            feldAn(band);
        } else {
            feldAn(roh(sFreq), true);
        }
        feldAn(roh(sRSTs));
        feldAn(roh(sRSTr));
        feldAn(roh(sName));
        feldAn(roh(sQTH));
        feldAn(roh(sLoc));
        feldAn(roh(sDOK));
        feldAn(roh(einerVon(sComment, sNotes)));
        feldAn(roh(einerVon(sStationCall, sOperator)));
        feldAn(roh(einerVon(sMyGrid, sOwnGrid)));
        feld[TLogbuch::kFelder] = zeile.size() + 1;
        return true;
    }
};

// Case-insensitive comparison of ASCII bytes.
bool gleichOhneFall(QByteArrayView a, QByteArrayView b)
{
    const auto klein = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c + 0x20) : c; };
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (klein(a[i]) != klein(b[i]))
            return false;
    }
    return true;
}

// A short value copied in two overlapping moves (memcpy for longer ones).
inline void kopiere(char *z, QByteArrayView v)
{
    const char *q = v.data();
    const qsizetype n = v.size();
    const auto zwei = [&](auto typ) {
        using T = decltype(typ);
        T a, b;
        std::memcpy(&a, q, sizeof(T));
        std::memcpy(&b, q + n - qsizetype(sizeof(T)), sizeof(T));
        std::memcpy(z, &a, sizeof(T));
        std::memcpy(z + n - qsizetype(sizeof(T)), &b, sizeof(T));
    };
    if (n > 16)
        std::memcpy(z, q, size_t(n));
    else if (n >= 8)
        zwei(quint64());
    else if (n >= 4)
        zwei(quint32());
    else if (n >= 2)
        zwei(quint16());
    else if (n == 1)
        *z = *q;
}

// The lines made on the bytes, one after the other: written through a
// pointer, the room doubled when it runs out (room not written to costs no
// memory).
class Block
{
public:
    // Room for bedarf bytes at the end.
    char *platz(qsizetype bedarf)
    {
        if (m_daten.size() - m_groesse < bedarf)
            m_daten.resize(std::max(m_daten.size() * 2, m_groesse + bedarf));
        return m_daten.data() + m_groesse;
    }
    void reserviere(qsizetype n) { m_daten.resize(std::max(m_daten.size(), n)); }
    void setze(QByteArray daten)
    {
        m_groesse = daten.size();
        m_daten = std::move(daten);
    }
    [[nodiscard]] qsizetype size() const { return m_groesse; }
    void setzeGroesse(qsizetype n) { m_groesse = n; }
    [[nodiscard]] const char *constData() const { return m_daten.constData(); }
    QByteArray nimm()
    {
        m_daten.resize(m_groesse);
        m_groesse = 0;
        return std::move(m_daten);
    }

private:
    QByteArray m_daten;
    qsizetype m_groesse = 0;
};

// The same mapping as Arbeit on the file's bytes, for the usual record: no
// value with a double quote or a line break, bytes above 0x7F only in values
// that are copied as they are (and well-formed in a UTF-8 file). The line is
// built in the file's encoding; any other record, and every refused one,
// goes through Arbeit.
struct Bytearbeit
{
    std::array<QByteArrayView, kSlots> w{};
    std::array<qsizetype, TLogbuch::kFelder + 1> feld{}; // as in Arbeit, from the line's start
    qsizetype start = 0;
    qint64 zeitpunkt = 0;
    bool utf8 = false;
    // A UTF-8 file bound for a Windows-1252 logbook: values of characters
    // U+00A0 to U+00FF are written as their Windows-1252 bytes (the same
    // numbers), so the lines are made in that encoding.
    bool alsAnsi = false;
    std::string umgesetzt; // those values of the record
    quint32 semikolon = 0; // slots whose value may hold a ';'
    quint32 hoch = 0; // slots whose value may hold bytes above 0x7F
    bool ausBand = false;

    // The Windows-1252 bytes of a UTF-8 value of characters up to U+007F and
    // from U+00A0 to U+00FF; false for any other.
    static bool latin1Oben(QByteArrayView v, std::string &ziel)
    {
        for (qsizetype i = 0; i < v.size(); ++i) {
            const uchar c = uchar(v[i]);
            if (c < 0x80) {
                ziel += char(c);
                continue;
            }
            if ((c != 0xC2 && c != 0xC3) || i + 1 >= v.size())
                return false;
            const uchar f = uchar(v[++i]);
            if ((f & 0xC0) != 0x80 || (c == 0xC2 && f < 0xA0))
                return false;
            ziel += char(((c & 0x03) << 6) | (f & 0x3F));
        }
        return true;
    }

    static constexpr bool hochErlaubt(int s)
    {
        return s != sDatum && s != sZeit && s != sMode && s != sSubmode && s != sFreq && s != sBand;
    }

    // The kinds of bytes in a value: 1 a double quote or a line break, 2
    // above 0x7F, 4 NUL (which only TADIFLeser refuses), 8 ';'.
    static uchar art(QByteArrayView v)
    {
        static constexpr auto kArt = [] {
            std::array<uchar, 256> t{};
            t['"'] = t['\r'] = t['\n'] = 1;
            t[0] = 4;
            t[';'] = 8;
            for (int c = 0x80; c < 256; ++c)
                t[size_t(c)] = 2;
            return t;
        }();
        uchar a = 0;
        for (const char c : v)
            a |= kArt[uchar(c)];
        return a;
    }
    // The same where the bytes after v up to v.data() + lesbar may be read.
    static uchar art(QByteArrayView v, qsizetype lesbar)
    {
#if defined(__SSE2__)
        if (v.size() <= 16 && lesbar >= 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(v.data()));
            const auto gleich = [&](char c) {
                return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_set1_epi8(c))));
            };
            const unsigned innen = v.size() == 16 ? 0xFFFFu : (1u << v.size()) - 1;
            return uchar(((gleich('"') | gleich('\r') | gleich('\n')) & innen ? 1 : 0)
                         | (unsigned(_mm_movemask_epi8(x)) & innen ? 2 : 0) | (gleich(0) & innen ? 4 : 0)
                         | (gleich(';') & innen ? 8 : 0));
        }
#endif
        Q_UNUSED(lesbar);
        return art(v);
    }

    // Ready for a record's values; platz: room for all their bytes.
    void beginne(size_t platz)
    {
        w.fill(QByteArrayView());
        semikolon = 0;
        hoch = 0;
        if (alsAnsi) {
            umgesetzt.clear();
            umgesetzt.reserve(platz);
        }
    }

    // Takes the trimmed value v of slot s, of kind a (art() of v or of the
    // value around it); false when the record needs the text way.
    inline bool nimm(int s, QByteArrayView v, uchar a)
    {
        if (!(a & 7)) {
            const quint32 bit = 1u << s;
            semikolon = (semikolon & ~bit) | ((a & 8) ? bit : 0u);
            w[size_t(s)] = v;
            return true;
        }
        if (a & 5)
            return false;
        semikolon = (semikolon & ~(1u << s)) | ((a & 8) ? 1u << s : 0u);
        if (a & 2)
            hoch |= 1u << s;
        if ((a & 2) && (!hochErlaubt(s) || (utf8 && !alsAnsi && !TextFile::utf8KeepsBytes(v))))
            return false;
        if ((a & 2) && alsAnsi) {
            const size_t anfang = umgesetzt.size();
            // The views into it must stay where they are.
            if (umgesetzt.capacity() - anfang < size_t(v.size()) || !latin1Oben(v, umgesetzt))
                return false;
            w[size_t(s)] = QByteArrayView(umgesetzt.data() + anfang, qsizetype(umgesetzt.size() - anfang));
            return true;
        }
        w[size_t(s)] = v;
        return true;
    }

    bool lade(const TADIFLeser::Satz &satz)
    {
        size_t alle = 0;
        for (const TADIFLeser::Feld &f : satz.felder)
            alle += size_t(f.wert.size());
        beginne(alle);
        for (const TADIFLeser::Feld &f : satz.felder) {
            const int s = slot(f.name);
            if (s < 0)
                continue;
            const QByteArrayView v = TextFile::trimBlanks(f.wert);
            if (!nimm(s, v, art(v)))
                return false;
        }
        return true;
    }

    // Appends a field at z (';' between fields), with ',' for ';' (and for
    // '.' in a frequency): the loop only for a value that holds one.
    [[gnu::always_inline]] inline void feldAn(char *&z, const char *anfang, int &n, QByteArrayView v, bool mitErsatz,
                                              bool punktAlsKomma = false)
    {
        if (n > 0)
            *z++ = ';';
        feld[size_t(n++)] = z - anfang;
        kopiere(z, v);
        if (mitErsatz || punktAlsKomma) {
            for (qsizetype i = 0; i < v.size(); ++i) {
                if (z[i] == ';' || (punktAlsKomma && z[i] == '.'))
                    z[i] = ',';
            }
        }
        z += v.size();
    }
    [[gnu::always_inline]] inline void feldAn(char *&z, const char *anfang, int &n, int s, bool punktAlsKomma = false)
    {
        feldAn(z, anfang, n, w[size_t(s)], (semikolon >> s) & 1, punktAlsKomma);
    }
    QByteArrayView feldText(const Block &b, int i) const
    {
        return QByteArrayView(b.constData() + start + feld[size_t(i)], feld[size_t(i) + 1] - 1 - feld[size_t(i)]);
    }

    // QDate::isValid for a year of four digits, without the call.
    static bool gueltig(int jahr, int monat, int tag)
    {
        static constexpr int kTage[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        if (jahr == 0 || monat < 1 || monat > 12 || tag < 1 || tag > kTage[monat])
            return false;
        return monat != 2 || tag < 29 || (jahr % 4 == 0 && (jahr % 100 != 0 || jahr % 400 == 0));
    }
    // SSB, CW, AM or FM in any case.
    static bool analog(QByteArrayView m)
    {
        const auto gross = [](char c) { return (c >= 'a' && c <= 'z') ? char(c - 0x20) : c; };
        if (m.size() == 3)
            return gross(m[0]) == 'S' && gross(m[1]) == 'S' && gross(m[2]) == 'B';
        if (m.size() != 2)
            return false;
        const char a = gross(m[0]);
        const char b = gross(m[1]);
        return (a == 'C' && b == 'W') || ((a == 'A' || a == 'F') && b == 'M');
    }
    static bool ziffern(QByteArrayView v)
    {
        return std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
    }
    static int zahl(QByteArrayView v)
    {
        int r = 0;
        for (const char c : v)
            r = r * 10 + (c - '0');
        return r;
    }

    // Appends the record line and CR LF to b; false, and b as it was, when
    // the record needs the text way.
    bool baue(Block &b)
    {
        ausBand = false;
        if (w[sCall].isEmpty())
            return false;
        qsizetype bedarf = 64; // separators, CR LF, a band's lower edge
        for (const QByteArrayView v : w)
            bedarf += v.size();
        start = b.size();
        char *const anfang = b.platz(bedarf);
        char *z = anfang;
        int n = 0;
        feldAn(z, anfang, n, sCall);
        qint64 tag = 0;
        const QByteArrayView datum = w[sDatum];
        if (datum.isEmpty()) {
            feldAn(z, anfang, n, QByteArrayView(), false);
        } else {
            if (datum.size() != 8 || !ziffern(datum)
                || !gueltig(zahl(datum.sliced(0, 4)), zahl(datum.sliced(4, 2)), zahl(datum.sliced(6, 2))))
                return false;
            const char d[10] = {datum[6], datum[7], '.',      datum[4], datum[5],
                                '.',      datum[0], datum[1], datum[2], datum[3]};
            feldAn(z, anfang, n, QByteArrayView(d, 10), false);
            tag = zahl(datum);
        }
        qint64 minute = 0;
        const QByteArrayView zeit = w[sZeit];
        if (zeit.isEmpty()) {
            feldAn(z, anfang, n, QByteArrayView(), false);
        } else {
            if ((zeit.size() != 4 && zeit.size() != 6) || !ziffern(zeit) || zahl(zeit.sliced(0, 2)) > 23
                || zahl(zeit.sliced(2, 2)) > 59 || (zeit.size() == 6 && zahl(zeit.sliced(4, 2)) > 59))
                return false;
            const char t[5] = {zeit[0], zeit[1], ':', zeit[2], zeit[3]};
            feldAn(z, anfang, n, QByteArrayView(t, 5), false);
            minute = zahl(zeit.sliced(0, 4));
        }
        zeitpunkt = tag * 10000 + minute;

        const QByteArrayView mode = w[sMode];
        if (analog(mode) || w[sSubmode].isEmpty())
            feldAn(z, anfang, n, mode.isEmpty() ? sSubmode : sMode);
        else
            feldAn(z, anfang, n, sSubmode);

        if (w[sFreq].isEmpty()) {
            QByteArrayView bandAnfang;
            for (const AdifBand &band : kBaender) {
                if (gleichOhneFall(w[sBand], band.name)) {
                    bandAnfang = band.anfang;
                    break;
                }
            }
            ausBand = !bandAnfang.isEmpty();
            feldAn(z, anfang, n, bandAnfang, false);
        } else {
            feldAn(z, anfang, n, sFreq, true);
        }
        feldAn(z, anfang, n, sRSTs);
        feldAn(z, anfang, n, sRSTr);
        feldAn(z, anfang, n, sName);
        feldAn(z, anfang, n, sQTH);
        feldAn(z, anfang, n, sLoc);
        feldAn(z, anfang, n, sDOK);
        feldAn(z, anfang, n, w[sComment].isEmpty() ? sNotes : sComment);
        feldAn(z, anfang, n, w[sStationCall].isEmpty() ? sOperator : sStationCall);
        feldAn(z, anfang, n, w[sMyGrid].isEmpty() ? sOwnGrid : sMyGrid);
        feld[TLogbuch::kFelder] = z - anfang + 1;
        *z++ = '\r';
        *z++ = '\n';
        b.setzeGroesse(start + (z - anfang));
        return true;
    }
};

// The layout of the last record liesSchnell read whole: every byte of it but
// the lengths' digits and the values. Most files repeat one writer's order of
// tags for every record, so the next record is mostly checked against it with
// a few wide compares instead of being parsed tag by tag. Where bytes differ
// it is read by liesSchnell, which learns its layout in turn.
class Muster
{
public:
    // A run of bytes copied from the file: the gap before a tag up to its
    // ':', the part after a length up to '>', or the gap before <EOR> with it.
    struct Stueck
    {
        const char *p = nullptr;
        qsizetype n = 0;
        alignas(16) std::array<char, 32> kopf{}; // the first 32 bytes (zero after the end)
        unsigned maske = 0; // the bits of the first min(n, 16) bytes
        unsigned maske2 = 0; // those of the next up to 16
    };
    struct Feld
    {
        Stueck davor; // from the end of the value before (or the record's start) through ':'
        Stueck nachZahl; // after the length's digits through '>'
        int slot = -1;
        bool kurz = false; // davor up to 32 bytes, nachZahl only '>'
    };

    [[nodiscard]] bool gelernt() const { return m_gelernt; }

    // Recording while liesSchnell reads a record from anfang.
    void beginne(qsizetype anfang)
    {
        m_gelernt = false;
        m_felder.clear();
        m_stand = anfang;
    }
    // A field whose tag's length starts at ziffern, its value at wert, and
    // whose value ends at ende.
    void feld(const char *b, qsizetype ziffern, qsizetype nachZiffern, qsizetype wert, qsizetype ende, int slot)
    {
        Feld f{stueck(b + m_stand, ziffern - m_stand), stueck(b + nachZiffern, wert - nachZiffern), slot};
        f.kurz = f.davor.n <= 32 && f.nachZahl.n == 1;
        m_felder.push_back(f);
        m_stand = ende;
    }
    // The record ended at ende, after its <EOR>.
    void ende(const char *b, qsizetype ende)
    {
        m_schluss = stueck(b + m_stand, ende - m_stand);
        m_gelernt = !m_felder.empty();
    }

    // A record from pos read by the layout, as liesSchnell reads it: the
    // position after its <EOR>, or -1 when a byte differs or liesSchnell
    // would not take it (then nothing of it counts).
    qsizetype lies(const TADIFLeser &leser, qsizetype pos, Bytearbeit &ba) const;

private:
    static Stueck stueck(const char *p, qsizetype n)
    {
        Stueck s;
        s.p = p;
        s.n = n;
        std::memcpy(s.kopf.data(), p, size_t(std::min<qsizetype>(n, 32)));
        s.maske = n >= 16 ? 0xFFFFu : (1u << n) - 1;
        s.maske2 = n >= 32 ? 0xFFFFu : n <= 16 ? 0u : (1u << (n - 16)) - 1;
        return s;
    }
    // Whether the bytes at z (e: the end of the file) start with s.
    static bool gleich(const char *z, const char *e, const Stueck &s)
    {
        if (e - z < s.n)
            return false;
#if defined(__SSE2__)
        if (e - z >= 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(z));
            const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s.kopf.data()));
            if ((unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y))) & s.maske) != s.maske)
                return false;
            return s.n <= 16 || std::memcmp(z + 16, s.p + 16, size_t(s.n - 16)) == 0;
        }
#endif
        return std::memcmp(z, s.p, size_t(s.n)) == 0;
    }

    std::vector<Feld> m_felder;
    Stueck m_schluss;
    qsizetype m_stand = 0;
    bool m_gelernt = false;
};

// A value of laenge bytes (or, in a UTF-8 file, the reader's choice of
// bytes, UTF-16 units or code points) from start, as liesSchnell takes it:
// where it ends, or -1 when the record is left to the reader (past the end,
// over the limit, a NUL byte) or to the text way (ba does not take it).
inline qsizetype nimmWert(const TADIFLeser &leser, qsizetype start, qint64 laenge, int sl, Bytearbeit &ba)
{
    const char *const b = leser.bytes().constData();
    const qsizetype n = leser.bytes().size();
    if (laenge > n - start || laenge > TADIFLeser::kMaxFeldLaenge)
        return -1;
    QByteArrayView wert(b + start, qsizetype(laenge));
    uchar a = Bytearbeit::art(wert, n - start);
    if ((a & 2) && leser.kodierung() == TADIFLeser::Kodierung::Utf8) {
        wert = QByteArrayView(b + start, leser.wertEnde(start, qsizetype(laenge)) - start);
        a = Bytearbeit::art(wert);
    }
    if (a & 4)
        return -1;
    if (sl >= 0) {
        // Mostly a value without blanks around it and without odd bytes.
        QByteArrayView v = wert;
        if (!v.isEmpty() && (uchar(v.front()) <= ' ' || uchar(v.back()) <= ' '))
            v = TextFile::trimBlanks(v);
        if (!(a & 7)) {
            const quint32 bit = 1u << sl;
            ba.semikolon = (ba.semikolon & ~bit) | ((a & 8) ? bit : 0u);
            ba.w[size_t(sl)] = v;
        } else if (!ba.nimm(sl, v, a)) {
            return -1;
        }
    }
    return start + wert.size();
}

// Sorts keys given in rising order of their bits below abBit by their bits
// from abBit up, keeping that order among equal ones: 11 bits at a time from
// the lowest, each pass stable, a pass left out where all keys agree.
void sortiereAb(std::vector<quint64> &a, int abBit)
{
    if (a.size() < 4096) {
        std::sort(a.begin(), a.end()); // the same order, as the lower bits rise already
        return;
    }
    constexpr int kBits = 11;
    constexpr quint64 kMaske = (quint64(1) << kBits) - 1;
    std::vector<quint64> b(a.size());
    for (int schiebe = abBit; schiebe < 64; schiebe += kBits) {
        std::array<size_t, size_t(1) << kBits> zahl{};
        for (const quint64 x : a)
            ++zahl[(x >> schiebe) & kMaske];
        if (std::find(zahl.begin(), zahl.end(), a.size()) != zahl.end())
            continue;
        size_t summe = 0;
        for (size_t &z : zahl)
            summe += std::exchange(z, summe);
        for (const quint64 x : a)
            b[zahl[(x >> schiebe) & kMaske]++] = x;
        a.swap(b);
    }
}

// One record of the usual form, read in one pass from pos, where the reader
// stands between records with no header left to find (TADIFLeser::
// kopfVorbei): tags with a length, tags without one and text between them,
// up to <EOR>, exactly as TADIFLeser::liesSatz takes them; the known values
// go to ba as they are met. The position after the record's <EOR>; 0 when
// only text follows up to the end; -1 when the record is left to the reader
// (a tag it refuses, a length past the end or over its limit, a NUL byte)
// or to the text way (ba does not take a value). With lerne, a record read
// whole leaves its layout there.
qsizetype liesSchnell(const TADIFLeser &leser, qsizetype pos, Bytearbeit &ba, Muster *lerne)
{
    // The reader's limits for a name and a length (TADIFLeser.cpp).
    constexpr qsizetype kMaxName = TADIFLeser::kMaxName;
    constexpr qsizetype kMaxZiffern = TADIFLeser::kMaxZiffern;
    constexpr size_t kPlatz = 64 * 1024; // converted values of a record
    const char *const b = leser.bytes().constData();
    const qsizetype n = leser.bytes().size();
    const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    ba.beginne(kPlatz);
    if (lerne)
        lerne->beginne(pos);
    bool inhalt = false;
    for (;;) {
        // The next tag mostly follows within a few blanks.
        const char *lt = nullptr;
#if defined(__SSE2__)
        if (n - pos >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + pos));
            const unsigned m = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('<'))));
            if (m)
                lt = b + pos + std::countr_zero(m);
        }
#endif
        if (!lt && pos < n)
            lt = static_cast<const char *>(std::memchr(b + pos, '<', size_t(n - pos)));
        if (!lt)
            return inhalt ? -1 : 0;
        const qsizetype s = lt - b + 1;
        qsizetype q = s;
        int sl = -1;
#if defined(__SSE2__)
        // A known name in upper case ends at the first ':' or '>' after it;
        // being known, it is all name bytes, as the byte walk would find.
        if (n - s >= 17) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + s + 1));
            const unsigned m = unsigned(_mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(':')), _mm_cmpeq_epi8(v, _mm_set1_epi8('>')))));
            if (m) {
                const qsizetype laenge = std::countr_zero(m) + 1;
                if (laenge >= 3) {
                    sl = slotGross(b + s, laenge);
                    if (sl >= 0)
                        q = s + laenge;
                }
            }
        }
#endif
        if (sl < 0) {
            const qsizetype namenGrenze = std::min(n, s + kMaxName + 1);
            while (q < namenGrenze && TADIFLeser::IstNamenZeichen(uchar(b[q])))
                ++q;
        }
        if (q == s) {
            pos = s; // '<' as text
            continue;
        }
        if (q - s > kMaxName || q >= n)
            return -1;
        const QByteArrayView name(b + s, q - s);
        if (b[q] == '>') {
            // <EOR> ends a record with content; <EOH> and other tags without
            // a length are passed over.
            pos = q + 1;
            if (inhalt && name.size() == 3 && TADIFLeser::nameIst(name, "EOR")) {
                if (lerne)
                    lerne->ende(b, pos);
                return pos;
            }
            continue;
        }
        if (b[q] != ':')
            return -1;
        const qsizetype d = ++q;
        qint64 laenge = 0;
        const qsizetype zifferGrenze = std::min(n, d + kMaxZiffern);
        while (q < zifferGrenze && ziffer(b[q]))
            laenge = laenge * 10 + (b[q++] - '0');
        if (q == d || (q < n && ziffer(b[q])))
            return -1;
        const qsizetype nachZiffern = q;
        if (q < n && b[q] == ':') {
            const qsizetype typ = ++q;
            while (q < n && q - typ <= kMaxName && TADIFLeser::IstNamenZeichen(uchar(b[q])))
                ++q;
        }
        if (q >= n || b[q] != '>')
            return -1;
        const qsizetype start = q + 1;
        if (sl < 0)
            sl = slot(name);
        const qsizetype wertEnde = nimmWert(leser, start, laenge, sl, ba);
        if (wertEnde < 0)
            return -1;
        if (lerne)
            lerne->feld(b, d, nachZiffern, start, wertEnde, sl);
        inhalt = true;
        pos = wertEnde;
    }
}

qsizetype Muster::lies(const TADIFLeser &leser, qsizetype pos, Bytearbeit &ba) const
{
    constexpr qsizetype kMaxZiffern = TADIFLeser::kMaxZiffern;
    constexpr size_t kPlatz = 64 * 1024;
    const char *const b = leser.bytes().constData();
    const qsizetype n = leser.bytes().size();
    const char *const e = b + n;
    ba.beginne(kPlatz);
    // Room for a short gap and tag (32), the length's digits, '>' and a
    // value's 16-byte step: no check of the end within.
    constexpr qsizetype kKurzPlatz = 32 + kMaxZiffern + 1 + 16;
    for (const Feld &f : m_felder) {
        qsizetype q = pos + f.davor.n;
        const qsizetype zifferGrenze = std::min(n, q + kMaxZiffern);
        bool weit = false; // kKurzPlatz bytes readable from pos
#if defined(__SSE2__)
        if (f.kurz && n - pos >= kKurzPlatz) {
            weit = true;
            const auto lade = [](const char *z) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(z)); };
            const unsigned m0 = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(lade(b + pos), lade(f.davor.kopf.data()))));
            const unsigned m1 =
                unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(lade(b + pos + 16), lade(f.davor.kopf.data() + 16))));
            if ((m0 & f.davor.maske) != f.davor.maske || (m1 & f.davor.maske2) != f.davor.maske2)
                return -1;
        } else
#endif
            if (!gleich(b + pos, e, f.davor)) {
            return -1;
        }
        // At least one digit, and no digit after the last one taken.
        unsigned ziffer = q < n ? unsigned(uchar(b[q])) - '0' : 10u;
        if (ziffer > 9)
            return -1;
        qint64 laenge = ziffer;
        while (++q < zifferGrenze && (ziffer = unsigned(uchar(b[q])) - '0') <= 9)
            laenge = laenge * 10 + ziffer;
        if (q == zifferGrenze && q < n && unsigned(uchar(b[q])) - '0' <= 9)
            return -1;
        if (f.nachZahl.n == 1 ? (q >= n || b[q] != f.nachZahl.p[0]) : !gleich(b + q, e, f.nachZahl))
            return -1;
        const qsizetype start = q + f.nachZahl.n;
#if defined(__SSE2__)
        // Mostly a short value of plain ASCII bytes: one 16-byte step finds
        // none of '"', CR, LF, NUL, ';' and bytes above 0x7F in it, so every
        // reading of its length ends at the same byte.
        if (laenge <= 16 && (weit || n - start >= 16)) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + start));
            const auto gleichC = [&](char c) { return _mm_cmpeq_epi8(x, _mm_set1_epi8(c)); };
            const __m128i besonders = _mm_or_si128(
                _mm_or_si128(_mm_or_si128(gleichC('"'), gleichC('\r')), _mm_or_si128(gleichC('\n'), gleichC(0))),
                _mm_or_si128(gleichC(';'), x));
            if (!(unsigned(_mm_movemask_epi8(besonders)) & ((1u << laenge) - 1))) {
                if (f.slot >= 0) {
                    QByteArrayView v(b + start, qsizetype(laenge));
                    if (laenge > 0 && (uchar(v.front()) <= ' ' || uchar(v.back()) <= ' '))
                        v = TextFile::trimBlanks(v);
                    ba.semikolon &= ~(1u << f.slot);
                    ba.w[size_t(f.slot)] = v;
                }
                pos = start + qsizetype(laenge);
                continue;
            }
        }
#endif
        pos = nimmWert(leser, start, laenge, f.slot, ba);
        if (pos < 0)
            return -1;
    }
    if (!gleich(b + pos, e, m_schluss))
        return -1;
    return pos + m_schluss.n;
}

} // namespace

TADIFImport::TADIFImport(TLogbuch &logbuch)
    : m_logbuch(logbuch)
{ }

QString TADIFImport::Bandanfang(const QString &band)
{
    const QString name = band.trimmed();
    for (const AdifBand &b : kBaender) {
        if (name.compare(QLatin1String(b.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(b.anfang);
    }
    return {};
}

QStringList TADIFImport::Abbilden(const TADIFLeser &leser, const TADIFLeser::Satz &satz, QString &grund, bool &ausBand)
{
    Arbeit a;
    a.lade(leser, satz);
    const bool ok = a.baue(grund);
    ausBand = a.ausBand;
    return ok ? TLogbuch::QSOFelder(QStringView(a.zeile.data(), qsizetype(a.zeile.size()))) : QStringList();
}

TADIFImport::Ergebnis TADIFImport::Pruefe(const QString &adifPfad, const Fortschritt &fortschritt) const
{
    Ergebnis e;
    const QFileInfo info(adifPfad);
    if (info.isDir()) {
        e.fehler = QStringLiteral("%1 ist ein Ordner, keine ADIF-Datei.").arg(adifPfad);
        return e;
    }
    const TextFile::Bytes b = TextFile::readBytes(adifPfad);
    if (!b.exists) {
        e.fehler = QStringLiteral("Die Datei %1 gibt es nicht.").arg(adifPfad);
        return e;
    }
    if (!b.ok) {
        e.fehler = b.error;
        return e;
    }
    e = PruefeBytes(b.bytes, fortschritt);
    if (!e.lesbar && e.fehler.isEmpty())
        e.fehler = QStringLiteral("Die Datei %1 enthält keine ADIF-Daten.").arg(adifPfad);
    return e;
}

TADIFImport::Ergebnis TADIFImport::PruefeBytes(const QByteArray &adif, const Fortschritt &fortschritt) const
{
    return pruefe(adif, fortschritt);
}

TADIFImport::Ergebnis TADIFImport::pruefe(const QByteArray &adif, const Fortschritt &fortschritt) const
{
    Ergebnis e;
    bool logbuchOk = true;
    TADIFLeser leser(adif);

    struct Neu
    {
        qint64 zeitpunkt;
        qsizetype von; // the line's bytes in block; below 0: textZeilen[-1 - von]
        qsizetype laenge;
        bool ausBand;
        bool weg; // a dupe after all
    };
    QStringList textZeilen; // the lines made from the decoded text
    const auto textZeile = [&](const Neu &n) -> const QString & { return textZeilen.at(-1 - n.von); };
    // Every line made so far, dupes included: those are found once the
    // whole file is read, in file order, with the table's places asked for
    // ahead (one cache miss per QSO otherwise).
    std::vector<Neu> neue;
    neue.reserve(size_t(adif.size() / 200));
    struct Offen
    {
        size_t streuwert;
        size_t anfang; // kept in schluessel
        size_t laenge;
    };
    std::vector<Offen> offen; // the dupe key of each of neue
    offen.reserve(size_t(adif.size() / 200));
    // Room for a record every 200 bytes to start with.
    Schluessel schluessel(adif.size() / 200);
    std::u16string k;
    std::string kb;
    const auto schonGesehen = [&] {
        schluesselBytes(k, kb);
        return schluessel.vorhandenSonstDazu(kb);
    };
    const auto spaeterPruefen = [&](const std::string &key) {
        offen.push_back({streuwert(key), schluessel.merke(key), key.size()});
    };
    bool logbuchGelesen = false;
    const auto ladeLogbuch = [&] {
        // Only once the file holds a QSO: a file without one needs no logbook.
        logbuchGelesen = true;
        bool exists = false;
        const QByteArray bytes = m_logbuch.LadeLogbuchBytes(exists);
        if (!exists && QFileInfo::exists(m_logbuch.Pfad())) {
            logbuchOk = false;
            return;
        }
        std::array<QStringView, TLogbuch::kFelder> v;
        QStringList gelesen;
        const auto nimm = [&](QStringView z) {
            if (!TLogbuch::QSOFelderOhneQuotes(z, v)) {
                gelesen = TLogbuch::QSOFelder(z);
                for (int i = 0; i < TLogbuch::kFelder; ++i)
                    v[size_t(i)] = gelesen.at(i);
            }
            dupeSchluessel(k, v[TLogbuch::kCall], v[TLogbuch::kDatum], v[TLogbuch::kUTC], v[TLogbuch::kFreq],
                           v[TLogbuch::kMode]);
            schonGesehen();
        };
        qsizetype marke = 0;
        const TextFile::Encoding kodierung = TextFile::detect(bytes, &marke);
        if (kodierung == TextFile::Encoding::Utf16LeBom || kodierung == TextFile::Encoding::Utf16BeBom) {
            const QString text = TextFile::decode(bytes);
            qsizetype pos = 0;
            QStringView z;
            while (TextFile::nextLine(text, pos, z))
                nimm(z);
            return;
        }
        // The lines as the logbook's text gives them, without a string for
        // each: a line of ASCII bytes is widened into one reused text, any
        // other line decoded on its own.
        const QByteArrayView inhalt = QByteArrayView(bytes).sliced(marke);
        QString breit;
        QString text;
        qsizetype pos = 0;
        QByteArrayView z;
        std::array<QByteArrayView, TLogbuch::kFelder> b;
        while (TextFile::nextLine(inhalt, pos, z)) {
            const bool ascii = nurAscii(z);
            // A line without a quote is split on its bytes, as on its text
            // (';' and '"' are single bytes in both encodings).
            if ((ascii || kodierung == TextFile::Encoding::Windows1252) && TLogbuch::QSOFelderOhneQuotes(z, b)
                && dupeSchluesselAscii(kb, b[TLogbuch::kCall], b[TLogbuch::kDatum], b[TLogbuch::kUTC],
                                       b[TLogbuch::kFreq], b[TLogbuch::kMode])) {
                schluessel.vorhandenSonstDazu(kb);
            } else if (ascii) {
                breit.resize(z.size());
                char16_t *p = reinterpret_cast<char16_t *>(breit.data());
                for (qsizetype i = 0; i < z.size(); ++i)
                    p[i] = char16_t(static_cast<unsigned char>(z[i]));
                nimm(breit);
            } else if (kodierung == TextFile::Encoding::Utf8Bom) {
                // With the break behind it, as the whole text is decoded: a
                // sequence cut off at the line's end meets the break there too.
                const qsizetype anfang = z.data() - inhalt.data();
                const qsizetype bis = std::min(anfang + z.size() + 1, inhalt.size());
                QStringDecoder dec(QStringConverter::Utf8,
                                   QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
                text = dec.decode(inhalt.sliced(anfang, bis - anfang));
                if (bis > anfang + z.size())
                    text.chop(1);
                nimm(text);
            } else {
                text = TextFile::fromWindows1252(z);
                nimm(text);
            }
        }
    };

    Arbeit a;
    Bytearbeit ba;
    ba.utf8 = leser.kodierung() == TADIFLeser::Kodierung::Utf8;
    if (ba.utf8 && !m_nurText) {
        // Into a new or Windows-1252 logbook the lines are made as its bytes.
        QFile f(m_logbuch.Pfad());
        ba.alsAnsi = !f.open(QIODevice::ReadOnly) || TextFile::detect(f.read(3)) == TextFile::Encoding::Windows1252;
    }
    // The text of bytes of a line made on the bytes.
    const auto blockText = [&](QByteArrayView v) { return ba.alsAnsi ? TextFile::fromWindows1252(v) : leser.text(v); };
    Muster muster;
    Muster lernen;
    Block block; // the lines made on the bytes, one after the other, CR LF after each
    if (!m_nurText)
        block.reserviere(adif.size() / 2);
    QString grund;
    // Told every 1024 records: cheap even for a file of small records.
    int bisMeldung = 0;
    const auto melde = [&] {
        if (fortschritt && ++bisMeldung >= 1024) {
            bisMeldung = 0;
            fortschritt(leser.stand(), leser.groesse());
        }
    };
    // A line just made on the bytes at the end of block: kept unless the
    // logbook or the file had its QSO already.
    const auto nimmBytezeile = [&] {
        if (!logbuchGelesen)
            ladeLogbuch();
        const QByteArrayView call = ba.feldText(block, TLogbuch::kCall);
        const QByteArrayView datum = ba.feldText(block, TLogbuch::kDatum);
        const QByteArrayView utc = ba.feldText(block, TLogbuch::kUTC);
        const QByteArrayView freq = ba.feldText(block, TLogbuch::kFreq);
        const QByteArrayView mode = ba.feldText(block, TLogbuch::kMode);
        // Only the call may hold bytes above 0x7F: the record's other key
        // fields are refused by the byte way when they do.
        if (!(ba.hoch & (1u << sCall))) {
            dupeSchluesselBytes(kb, call, datum, utc, freq, mode);
        } else if (!dupeSchluesselAscii(kb, call, datum, utc, freq, mode)) {
            dupeSchluessel(k, blockText(call), blockText(datum), blockText(utc), blockText(freq), blockText(mode));
            schluesselBytes(k, kb);
        }
        spaeterPruefen(kb);
        neue.push_back({ba.zeitpunkt, ba.start, qsizetype(block.size()) - ba.start, ba.ausBand, false});
    };
    const std::function<void(const TADIFLeser::Satz &)> satzGelesen = [&](const TADIFLeser::Satz &satz) {
        melde();
        if (!m_nurText && ba.lade(satz) && ba.baue(block)) {
            nimmBytezeile();
            return;
        }
        a.lade(leser, satz);
        if (!a.baue(grund)) {
            e.abgelehnt.append({satz.nummer, grund});
            return;
        }
        if (!logbuchGelesen)
            ladeLogbuch();
        dupeSchluessel(k, a.feldText(TLogbuch::kCall), a.feldText(TLogbuch::kDatum), a.feldText(TLogbuch::kUTC),
                       a.feldText(TLogbuch::kFreq), a.feldText(TLogbuch::kMode));
        schluesselBytes(k, kb);
        spaeterPruefen(kb);
        textZeilen.append(QString::fromUtf16(a.zeile.data(), qsizetype(a.zeile.size())));
        neue.push_back({zeitpunkt(a.feldText(TLogbuch::kDatum), a.feldText(TLogbuch::kUTC)), -textZeilen.size(), 0,
                        a.ausBand, false});
        if (ba.alsAnsi && !TextFile::fitsWindows1252(textZeilen.last())) {
            // The new lines will all be UTF-8: those made so far become so
            // once, and every later one is made so on the bytes, which then
            // takes any character.
            QByteArray u;
            u.reserve(block.size() + block.size() / 8 + 64);
            for (Neu &x : neue) {
                if (x.von < 0)
                    continue;
                const qsizetype von = u.size();
                haengeAnsiAlsUtf8An(u, QByteArrayView(block.constData() + x.von, x.laenge));
                x.von = von;
                x.laenge = u.size() - von;
            }
            block.setze(std::move(u));
            ba.alsAnsi = false;
        }
    };
    const std::function<void(const TADIFLeser::Fehler &)> fehlerGelesen = [&](const TADIFLeser::Fehler &f) {
        melde();
        e.abgelehnt.append({f.nummer, f.grund});
    };
    leser.beginne();
    while (!leser.amEnde()) {
        // The usual record in one pass; anything else through the reader
        // from the same place.
        if (!m_nurText && leser.kopfVorbei()) {
            qsizetype ende = muster.gelernt() ? muster.lies(leser, leser.position(), ba) : -1;
            if (ende < 0) {
                // A record that fails here keeps the layout of the one before.
                ende = liesSchnell(leser, leser.position(), ba, &lernen);
                if (lernen.gelernt())
                    std::swap(muster, lernen);
            }
            if (ende == 0)
                break; // only text up to the end
            if (ende > 0 && ba.baue(block)) {
                leser.uebernimm(ende);
                melde();
                nimmBytezeile();
                continue;
            }
        }
        leser.liesSatz(satzGelesen, fehlerGelesen);
    }
    if (fortschritt)
        fortschritt(leser.groesse(), leser.groesse());

    // The dupes, in file order after the logbook's QSOs.
    constexpr size_t kVoraus = 8;
    for (size_t i = 0; i < offen.size(); ++i) {
        if (i + kVoraus < offen.size())
            schluessel.vormerken(offen[i + kVoraus].streuwert);
        const Offen &o = offen[i];
        if (schluessel.vorhandenSonstDazu(o.anfang, o.laenge, o.streuwert)) {
            neue[i].weg = true;
            ++e.schonDa;
        } else if (neue[i].ausBand) {
            ++e.ausBand;
        }
    }
    const bool ohneDupes = e.schonDa == 0;
    if (!ohneDupes)
        std::erase_if(neue, [](const Neu &n) { return n.weg; });

    // The order of the new lines: by date and time, in file order within
    // the same minute. Sorted as one integer each (the minute, then the
    // place in the file) where both fit in 64 bits.
    const auto frueher = [](const Neu &x, const Neu &y) { return x.zeitpunkt < y.zeitpunkt; };
    std::vector<quint32> reihe;
    const bool inDateiReihe = std::is_sorted(neue.begin(), neue.end(), frueher);
    if (!inDateiReihe) {
        constexpr int kPlatzBits = 24;
        reihe.resize(neue.size());
        const bool gepackt = neue.size() < (size_t(1) << kPlatzBits)
            && std::all_of(neue.begin(), neue.end(),
                           [](const Neu &n) { return quint64(n.zeitpunkt) < (quint64(1) << 40); });
        if (gepackt) {
            std::vector<quint64> schluessel(neue.size());
            for (size_t i = 0; i < neue.size(); ++i)
                schluessel[i] = (quint64(neue[i].zeitpunkt) << kPlatzBits) | i;
            sortiereAb(schluessel, kPlatzBits);
            for (size_t i = 0; i < neue.size(); ++i)
                reihe[i] = quint32(schluessel[i] & ((quint64(1) << kPlatzBits) - 1));
        } else {
            for (size_t i = 0; i < neue.size(); ++i)
                reihe[i] = quint32(i);
            std::stable_sort(reihe.begin(), reihe.end(),
                             [&](quint32 x, quint32 y) { return neue[x].zeitpunkt < neue[y].zeitpunkt; });
        }
    }
    // The lines in the block's encoding, or all in UTF-8 when a line made
    // through its text does not fit Windows-1252.
    e.neu = int(neue.size());
    const bool blockUtf8 = ba.utf8 && !ba.alsAnsi;
    e.zeilenUtf8 = blockUtf8;
    const auto alsText = [&](const Neu &n) {
        if (n.von < 0)
            return textZeile(n);
        const QByteArrayView z(block.constData() + n.von, n.laenge - 2);
        return blockUtf8 ? utf8Text(z) : TextFile::fromWindows1252(z);
    };
    bool ok = true;
    if (!e.zeilenUtf8) {
        for (const Neu &n : neue)
            ok = ok && (n.von >= 0 || TextFile::fitsWindows1252(textZeile(n)));
        e.zeilenUtf8 = !ok;
    }
    const bool inBlockKodierung = ok;
    if (inBlockKodierung && inDateiReihe && ohneDupes
        && std::all_of(neue.begin(), neue.end(), [](const Neu &n) { return n.von >= 0; })) {
        // Every line on the bytes, in file order: the block is the result.
        e.zeilen = block.nimm();
    } else {
        e.zeilen.reserve(block.size() + qsizetype(neue.size()) * 2);
        const TextFile::Encoding kodierung =
            e.zeilenUtf8 ? TextFile::Encoding::Utf8Bom : TextFile::Encoding::Windows1252;
        for (size_t i = 0; i < neue.size(); ++i) {
            const Neu &n = neue[inDateiReihe ? i : reihe[i]];
#if defined(__GNUC__)
            // The lines ahead, from anywhere in the block when sorted.
            if (i + kVoraus < neue.size()) {
                const Neu &spaeter = neue[inDateiReihe ? i + kVoraus : reihe[i + kVoraus]];
                if (spaeter.von >= 0)
                    __builtin_prefetch(block.constData() + spaeter.von);
            }
#endif
            if (n.von >= 0 && inBlockKodierung) {
                // Within the room reserved: no check of the append per line.
                const qsizetype alt = e.zeilen.size();
                e.zeilen.resize(alt + n.laenge);
                std::memcpy(e.zeilen.data() + alt, block.constData() + n.von, size_t(n.laenge));
                continue;
            }
            if (n.von >= 0 && !blockUtf8) {
                // A Windows-1252 line into UTF-8, byte by byte.
                haengeAnsiAlsUtf8An(e.zeilen, QByteArrayView(block.constData() + n.von, n.laenge));
                continue;
            }
            const bool passt = TextFile::appendEncoded(alsText(n), kodierung, e.zeilen);
            Q_ASSERT(passt); // checked above, and UTF-8 holds every text
            Q_UNUSED(passt);
            e.zeilen.append("\r\n", 2);
        }
    }
    block = Block();
    e.gefunden = leser.saetze();
    e.fehlerhaft = int(e.abgelehnt.size());
    e.lesbar = leser.adifGefunden();
    if (!logbuchOk) {
        // Without its lines no dupe can be found, and nothing may be written over it.
        e.lesbar = false;
        e.zeilen.clear();
        e.neu = 0;
        e.fehler = QStringLiteral("Das Logbuch %1 kann nicht gelesen werden. Das Logbuch wurde nicht verändert.")
                       .arg(m_logbuch.Pfad());
    }
    return e;
}

bool TADIFImport::Importiere(const QString &adifPfad, Ergebnis &e, const Fortschritt &fortschritt,
                             TLogbuch::Anhang *rueckgaengig)
{
    if (rueckgaengig)
        *rueckgaengig = {};
    e = Pruefe(adifPfad, fortschritt);
    if (!e.lesbar)
        return false;
    if (e.neu == 0)
        return true;
    // Read once more by the append: the file may hold QSOs only now (the
    // data folder's lock keeps other Brisko programs out).
    const int n = rueckgaengig ? m_logbuch.HaengeQSOsAn(e.zeilen, e.zeilenUtf8, *rueckgaengig)
                               : m_logbuch.HaengeQSOsAn(e.zeilen, e.zeilenUtf8);
    if (n < 0) {
        e.fehler = QStringLiteral("Das Logbuch %1 konnte nicht geschrieben werden. Das Logbuch wurde nicht verändert.")
                       .arg(m_logbuch.Pfad());
        return false;
    }
    e.geschrieben = true;
    return true;
}

QString TADIFImport::Zusammenfassung(const Ergebnis &e)
{
    QString t = QStringLiteral("%1 gefunden, %2 schon im Logbuch, %3 fehlerhaft")
                    .arg(qsos(e.gefunden), anzahlText(e.schonDa), anzahlText(e.fehlerhaft));
    const int neu = e.neu;
    if (e.geschrieben || neu == 0)
        t += QStringLiteral("\n%1 ins Logbuch übernommen.").arg(qsos(e.geschrieben ? neu : 0));
    else
        t += QStringLiteral("\n%1 neu.").arg(qsos(neu));
    if (e.ausBand > 0)
        t += QStringLiteral("\n%1 ohne Frequenz: die untere Bandgrenze aus BAND eingetragen.").arg(qsos(e.ausBand));
    return t;
}

QStringList TADIFImport::Ergebnis::Neue(qsizetype hoechstens) const
{
    QStringList r;
    qsizetype pos = 0;
    QByteArrayView z;
    const QByteArrayView alle(zeilen);
    while ((hoechstens < 0 || r.size() < hoechstens) && TextFile::nextLine(alle, pos, z))
        r.append(zeilenUtf8 ? utf8Text(z) : TextFile::fromWindows1252(z));
    return r;
}

QString TADIFImport::AbgelehntText(const Abgelehnt &a)
{
    return QStringLiteral("Datensatz %1: %2").arg(anzahlText(a.nummer), a.grund);
}

QString TADIFImport::OhneSicherung()
{
    return QStringLiteral("Das Logbuch konnte vor dem Import nicht gesichert werden. Es wurde nichts importiert.");
}
