#include "TRufIndex.h"

#include "TextFile.h"
#include "ToBaender.h"
#include "ToStrings.h"

#include <QByteArrayMatcher>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool istBuchstabe(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool istZiffer(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

char gross(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// The base call's range within a call: of the parts between '/' the longest
// one holding a letter and a digit (the first of equally long ones), else the
// longest part. Works on bytes and on UTF-16 alike.
template<class C>
std::pair<qsizetype, qsizetype> basisTeil(const C *p, qsizetype n)
{
    qsizetype besterAnfang = 0, besteLaenge = -1;
    qsizetype ersatzAnfang = 0, ersatzLaenge = 0;
    qsizetype anfang = 0;
    bool buchstabe = false, ziffer = false;
    for (qsizetype i = 0; i <= n; ++i) {
        if (i == n || p[i] == C('/')) {
            const qsizetype laenge = i - anfang;
            if (buchstabe && ziffer && laenge > besteLaenge) {
                besterAnfang = anfang;
                besteLaenge = laenge;
            }
            if (laenge > ersatzLaenge) {
                ersatzAnfang = anfang;
                ersatzLaenge = laenge;
            }
            anfang = i + 1;
            buchstabe = ziffer = false;
            continue;
        }
        const char16_t c = char16_t(std::make_unsigned_t<C>(p[i]));
        buchstabe = buchstabe || istBuchstabe(c);
        ziffer = ziffer || istZiffer(c);
    }
    if (besteLaenge > 0)
        return {besterAnfang, besteLaenge};
    return {ersatzAnfang, ersatzLaenge};
}

// "d.m.yyyy" with one or two digits for day and month: yyyymmdd, else 0.
template<class C>
int datumAus(const C *p, qsizetype n)
{
    int teil[3] = {0, 0, 0};
    int stellen[3] = {0, 0, 0};
    int k = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = char16_t(std::make_unsigned_t<C>(p[i]));
        if (c == u'.') {
            if (++k > 2)
                return 0;
        } else if (istZiffer(c) && stellen[k] < 4) {
            teil[k] = teil[k] * 10 + (c - u'0');
            ++stellen[k];
        } else {
            return 0;
        }
    }
    if (k != 2 || stellen[0] < 1 || stellen[0] > 2 || stellen[1] < 1 || stellen[1] > 2 || stellen[2] != 4)
        return 0;
    if (teil[0] < 1 || teil[0] > 31 || teil[1] < 1 || teil[1] > 12)
        return 0;
    return teil[2] * 10000 + teil[1] * 100 + teil[0];
}

// "h:mm" or "hh:mm": minutes of the day, else -1.
template<class C>
int minutenAus(const C *p, qsizetype n)
{
    int h = 0, m = 0, sh = 0, sm = 0;
    bool doppelpunkt = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = char16_t(std::make_unsigned_t<C>(p[i]));
        if (c == u':' && !doppelpunkt) {
            doppelpunkt = true;
        } else if (istZiffer(c)) {
            if (doppelpunkt) {
                m = m * 10 + (c - u'0');
                ++sm;
            } else {
                h = h * 10 + (c - u'0');
                ++sh;
            }
        } else {
            return -1;
        }
    }
    if (!doppelpunkt || sh < 1 || sh > 2 || sm != 2 || h > 23 || m > 59)
        return -1;
    return h * 60 + m;
}

// The band table's index for a frequency in MHz, as ToBaender::Freq2Band
// finds it (the first band whose limits include it; -1 outside every band).
// The limits are taken once and searched by halving; should two bands ever
// overlap, Freq2Band itself decides.
class Bandsuche
{
public:
    Bandsuche()
        : m_b(oBaender())
    {
        for (int i = m_b.MinIndex(); i <= m_b.MaxIndex(); ++i) {
            const TTrv5Band &x = m_b.arrBaender[size_t(i)];
            m_grenzen.push_back({x.dFreqMin, x.dFreqMax, i});
        }
        std::sort(m_grenzen.begin(), m_grenzen.end(), [](const Grenze &a, const Grenze &b) { return a.von < b.von; });
        for (size_t i = 0; i + 1 < m_grenzen.size(); ++i)
            m_getrennt = m_getrennt && m_grenzen[i].bis < m_grenzen[i + 1].von;
    }

    int band(double f) const
    {
        if (f == 0)
            return TRufIndex::kKeinBand;
        if (!m_getrennt)
            return ueberTabelle(f);
        auto it = std::upper_bound(m_grenzen.begin(), m_grenzen.end(), f,
                                   [](double w, const Grenze &g) { return w < g.von; });
        if (it == m_grenzen.begin())
            return TRufIndex::kKeinBand;
        --it;
        return f <= it->bis ? it->index : TRufIndex::kKeinBand;
    }

    static constexpr int kUnsicher = -2;

    // band() for a value that may lie a few units of its last place off the
    // exact one: kUnsicher when a limit is that near, so the exact value
    // must decide.
    int bandUngefaehr(double f) const
    {
        if (!m_getrennt)
            return kUnsicher;
        const double d = 1e-9 * std::max(1.0, f);
        if (f <= d)
            return kUnsicher;
        auto it = std::upper_bound(m_grenzen.begin(), m_grenzen.end(), f,
                                   [](double w, const Grenze &g) { return w < g.von; });
        if (it != m_grenzen.end() && it->von - f <= d)
            return kUnsicher;
        if (it == m_grenzen.begin())
            return TRufIndex::kKeinBand;
        --it;
        if (f - it->von <= d || std::abs(f - it->bis) <= d)
            return kUnsicher;
        return f <= it->bis ? it->index : TRufIndex::kKeinBand;
    }

private:
    struct Grenze
    {
        double von, bis;
        int index;
    };

    int ueberTabelle(double f) const
    {
        const double wert = m_b.Freq2Band(f);
        for (int i = m_b.MinIndex(); i <= m_b.MaxIndex() && wert != 0; ++i) {
            if (m_b.arrBaender[size_t(i)].dWert == wert)
                return i;
        }
        return TRufIndex::kKeinBand;
    }

    const ToBaender &m_b;
    std::vector<Grenze> m_grenzen;
    bool m_getrennt = true;
};

// The usual frequency text, digits with one comma or point, read without a
// string copy and with the same arithmetic as ToStrings::Str2Double (integer
// part plus the fraction divided by ten per digit); anything else goes
// through Str2Double itself.
template<class C>
int bandAus(const Bandsuche &suche, const C *p, qsizetype n)
{
    // Whole numbers of up to 15 digits are exact in a double, so the digits
    // are summed as integers (the same values Str2Double's sums give).
    quint64 ganzZahl = 0, bruchZahl = 0;
    qsizetype trenner = -1, bruchStellen = 0;
    bool einfach = n > 0 && n <= 15;
    for (qsizetype i = 0; einfach && i < n; ++i) {
        const unsigned z = unsigned(std::make_unsigned_t<C>(p[i])) - unsigned('0');
        if (z <= 9) {
            if (trenner < 0) {
                ganzZahl = ganzZahl * 10 + z;
            } else {
                bruchZahl = bruchZahl * 10 + z;
                ++bruchStellen;
            }
        } else if ((p[i] == C(',') || p[i] == C('.')) && trenner < 0 && i > 0) {
            trenner = i;
        } else {
            einfach = false;
        }
    }
    const double ganz = double(ganzZahl);
    double bruch = double(bruchZahl);
    if (einfach) {
        // One multiplication instead of the chain of divisions, unless the
        // value is that close to a band's limit that the last bits count.
        static constexpr double kZehntel[] = {1e0,  1e-1, 1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                              1e-8, 1e-9, 1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15};
        const int ungefaehr = suche.bandUngefaehr(ganz + bruch * kZehntel[bruchStellen]);
        if (ungefaehr != Bandsuche::kUnsicher)
            return ungefaehr;
        for (qsizetype k = 0; k < bruchStellen && bruch != 0; ++k)
            bruch /= 10.0;
        return suche.band(ganz + bruch);
    }
    QString s(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        s[i] = QChar(char16_t(std::make_unsigned_t<C>(p[i])));
    return suche.band(oStrings().Str2Double(s));
}

// Fields 1 to 5 (call to frequency) of a line without a double quote, as
// the field reader gives them: the n-th ';'-separated piece, trimmed, empty
// when missing. False for a line with a double quote (the reader's quoted
// form), which goes through TLogbuch::QSOFelder.
[[maybe_unused]] bool ersteFelder(QByteArrayView z, std::array<QByteArrayView, TLogbuch::kFelder> &f)
{
    if (std::memchr(z.data(), '"', size_t(z.size())))
        return false;
    qsizetype anfang = 0;
    for (int n = 0; n <= TLogbuch::kFreq; ++n) {
        if (anfang > z.size()) {
            f[size_t(n)] = QByteArrayView();
            continue;
        }
        const auto *trenner = static_cast<const char *>(std::memchr(z.data() + anfang, ';', size_t(z.size() - anfang)));
        const qsizetype ende = trenner ? trenner - z.data() : z.size();
        f[size_t(n)] = TextFile::trimBlanks(z.sliced(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return true;
}

// Eight bytes a step (the last word filled with zeros), so the build can
// take a short call's hash from the two words it already holds.
quint64 mische(quint64 h, quint64 w)
{
    h = (h ^ w) * 0xff51afd7ed558ccdULL;
    return h ^ (h >> 32);
}

quint64 streuAnfang(qsizetype laenge)
{
    return quint64(laenge) * 0x9e3779b97f4a7c15ULL;
}

quint32 streuEnde(quint64 h)
{
    return quint32(h ^ (h >> 29));
}

quint32 streuwert(QByteArrayView k)
{
    quint64 h = streuAnfang(k.size());
    for (qsizetype i = 0; i < k.size(); i += 8) {
        quint64 w = 0;
        std::memcpy(&w, k.data() + i, size_t(std::min<qsizetype>(8, k.size() - i)));
        h = mische(h, w);
    }
    return streuEnde(h);
}

struct Stempel
{
    bool existiert = false;
    qint64 groesse = -1;
    qint64 zeit = 0;
    bool operator==(const Stempel &) const = default;
};

Stempel stempel(const QString &pfad)
{
    const QFileInfo fi(pfad);
    Stempel s;
    s.existiert = fi.isFile();
    if (s.existiert) {
        s.groesse = fi.size();
        s.zeit = fi.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch();
    }
    return s;
}

constexpr int kKeinMode = 0xFFFF;

} // namespace

// The index itself: calls in one byte block, an open hash table over them
// (each slot keeps the call's hash, so a probe touches only the table), and
// per call a chain of 20-byte entries; line → entry for the writes.
struct TRufIndex::Daten
{
    struct Ruf
    {
        quint32 anfang;
        quint32 laenge;
        qint32 kopf; // first entry, -1 none
    };
    // A slot keeps the call's first bytes, so that a probe for a short call
    // (up to 7 bytes, nearly every call) is decided in the slot alone.
    struct Platz
    {
        quint64 kurz; // see kurzVon
        quint32 streu;
        qint32 ruf; // -1 empty
    };
    struct Eintrag
    {
        qint32 zeile;
        qint32 datum;
        qint32 naechster; // next entry of the same call, or of the free list
        qint32 ruf; // -1 while free
        quint16 mode;
        qint16 minuten;
        qint8 band;
    };

    QByteArray schluessel;
    std::vector<Ruf> rufe;
    std::vector<Platz> tafel; // power of two
    std::vector<Eintrag> eintraege;
    qint32 frei = -1;
    std::vector<qint32> zeilen; // line → entry, -1 for a line without call
    std::vector<QByteArray> modi;
    std::vector<quint64> modusKurz; // kurzVon of each mode, for a quick compare
    Stempel stand;
    bool lesbar = true;
    Bandsuche baender;

    void vorbereiten(qsizetype erwarteteZeilen)
    {
        qsizetype n = 64;
        while (n < erwarteteZeilen)
            n *= 2;
        tafel.assign(size_t(n), Platz{0, 0, -1});
        rufe.reserve(size_t(erwarteteZeilen));
        eintraege.reserve(size_t(erwarteteZeilen));
        zeilen.reserve(size_t(erwarteteZeilen));
        schluessel.reserve(erwarteteZeilen * 7);
    }

    QByteArrayView text(const Ruf &r) const { return QByteArrayView(schluessel.constData() + r.anfang, r.laenge); }

    [[nodiscard]] size_t platzVon(quint32 s) const { return s & (tafel.size() - 1); }

    // No test for an empty table: with one GCC drops the prefetch, and a
    // prefetch never faults.
    void vormerken(quint32 s) const { __builtin_prefetch(tafel.data() + platzVon(s)); }

    // The first eight bytes of a call (zeros behind it); for a call of up
    // to 7 bytes its length in the last byte, which makes equal values equal
    // calls; for longer calls 0xFF there, so the text decides.
    static constexpr quint64 kLang = 0xFFULL << 56;
    static quint64 kurzAus(quint64 ersteAcht, qsizetype laenge)
    {
        if (laenge >= 8)
            return (ersteAcht & ~kLang) | kLang;
        return ersteAcht | (quint64(laenge) << 56);
    }
    static quint64 kurzVon(QByteArrayView k)
    {
        quint64 w = 0;
        std::memcpy(&w, k.data(), size_t(std::min<qsizetype>(k.size(), 8)));
        return kurzAus(w, k.size());
    }

    bool gleich(const Platz &p, QByteArrayView k, quint64 kurz, quint32 s) const
    {
        if (p.kurz != kurz || p.streu != s)
            return false;
        return (kurz & kLang) != kLang || text(rufe[size_t(p.ruf)]) == k;
    }

    qint32 finde(QByteArrayView k, quint32 s) const
    {
        if (tafel.empty())
            return -1;
        const quint64 kurz = kurzVon(k);
        const size_t maske = tafel.size() - 1;
        for (size_t i = s & maske;; i = (i + 1) & maske) {
            const Platz &p = tafel[i];
            if (p.ruf < 0)
                return -1;
            if (gleich(p, k, kurz, s))
                return p.ruf;
        }
    }

    qint32 rufFuer(QByteArrayView k, quint32 s) { return rufFuer(k, kurzVon(k), s); }

    qint32 rufFuer(QByteArrayView k, quint64 kurz, quint32 s)
    {
        if (tafel.empty())
            vorbereiten(0);
        const size_t maske = tafel.size() - 1;
        size_t i = s & maske;
        for (;; i = (i + 1) & maske) {
            const Platz &p = tafel[i];
            if (p.ruf < 0)
                break;
            if (gleich(p, k, kurz, s))
                return p.ruf;
        }
        const qint32 neu = qint32(rufe.size());
        rufe.push_back({quint32(schluessel.size()), quint32(k.size()), -1});
        schluessel.append(k.data(), k.size());
        tafel[i] = {kurz, s, neu};
        if (rufe.size() * 4 > tafel.size() * 3) // at most three quarters full
            wachse();
        return neu;
    }

    void wachse()
    {
        std::vector<Platz> neu(tafel.size() * 2, Platz{0, 0, -1});
        const size_t maske = neu.size() - 1;
        for (const Platz &p : tafel) {
            if (p.ruf < 0)
                continue;
            size_t i = p.streu & maske;
            while (neu[i].ruf >= 0)
                i = (i + 1) & maske;
            neu[i] = p;
        }
        tafel.swap(neu);
    }

    // The mode of a short value (kurzVon); kKeinMode when new.
    int modeNrKurz(quint64 k) const
    {
        for (size_t i = 0; i < modusKurz.size(); ++i) {
            if (modusKurz[i] == k)
                return int(i);
        }
        return kKeinMode;
    }

    int modeNr(QByteArrayView m) const
    {
        if (m.isEmpty())
            return kKeinMode;
        const quint64 k = kurzVon(m);
        if ((k & kLang) != kLang)
            return modeNrKurz(k);
        for (size_t i = 0; i < modi.size(); ++i) {
            if (modusKurz[i] == k && modi[i] == m)
                return int(i);
        }
        return kKeinMode;
    }

    int modeFuer(QByteArrayView m)
    {
        const int nr = modeNr(m);
        if (nr != kKeinMode || m.isEmpty() || modi.size() >= kKeinMode)
            return nr;
        modi.emplace_back(m.toByteArray());
        modusKurz.push_back(kurzVon(m));
        return int(modi.size() - 1);
    }

    void fuegeEin(int zeile, QByteArrayView ruf, int datum, int minuten, int band, int mode)
    {
        fuegeEin(zeile, ruf, streuwert(ruf), datum, minuten, band, mode);
    }

    void fuegeEin(int zeile, QByteArrayView ruf, quint32 streu, int datum, int minuten, int band, int mode)
    {
        if (zeile == int(zeilen.size()))
            zeilen.push_back(-1);
        else if (zeile > int(zeilen.size()))
            zeilen.resize(size_t(zeile) + 1, -1);
        if (ruf.isEmpty())
            return;
        fuegeEinFuer(zeile, rufFuer(ruf, streu), datum, minuten, band, mode);
    }

    // A new entry of call r for line zeile, which the line map already has.
    void fuegeEinFuer(int zeile, qint32 r, int datum, int minuten, int band, int mode)
    {
        qint32 e;
        if (frei >= 0) {
            e = frei;
            frei = eintraege[size_t(e)].naechster;
        } else {
            e = qint32(eintraege.size());
            eintraege.emplace_back();
        }
        Eintrag &x = eintraege[size_t(e)];
        x.zeile = zeile;
        x.datum = datum;
        x.minuten = qint16(minuten);
        x.band = qint8(band);
        x.mode = quint16(mode);
        x.ruf = r;
        x.naechster = rufe[size_t(r)].kopf;
        rufe[size_t(r)].kopf = e;
        zeilen[size_t(zeile)] = e;
    }

    // The line keeps its place but loses its entry.
    void entferne(int zeile)
    {
        if (zeile < 0 || zeile >= int(zeilen.size()))
            return;
        const qint32 e = zeilen[size_t(zeile)];
        zeilen[size_t(zeile)] = -1;
        if (e < 0)
            return;
        Eintrag &x = eintraege[size_t(e)];
        qint32 *verweis = &rufe[size_t(x.ruf)].kopf;
        while (*verweis != e)
            verweis = &eintraege[size_t(*verweis)].naechster;
        *verweis = x.naechster;
        x.ruf = -1;
        x.naechster = frei;
        frei = e;
    }

    // An empty line goes in before line zeile; later lines move down.
    void fuegeZeileEin(int zeile)
    {
        zeilen.insert(zeilen.begin() + zeile, -1);
        for (Eintrag &x : eintraege) {
            if (x.ruf >= 0 && x.zeile >= zeile)
                ++x.zeile;
        }
    }

    void loescheZeile(int zeile)
    {
        entferne(zeile);
        zeilen.erase(zeilen.begin() + zeile);
        for (Eintrag &x : eintraege) {
            if (x.ruf >= 0 && x.zeile > zeile)
                --x.zeile;
        }
    }

    // While building, parsed lines wait in small batches whose table slots
    // are fetched ahead, so the inserts do not wait for memory one by one.
    struct Vorgemerkt
    {
        qint32 zeile;
        qint32 datum;
        quint32 streu;
        qint16 minuten;
        qint8 band;
        quint8 laenge;
        quint16 mode;
        quint64 kurz;
        qint32 r; // the call's number, once looked up
        char ruf[36];
    };
    static constexpr size_t kStapel = 32;
    std::array<Vorgemerkt, kStapel> stapel;
    size_t imStapel = 0;

    void merkeVor(const Vorgemerkt &v)
    {
        vormerken(v.streu);
        stapel[imStapel++] = v;
        if (imStapel == kStapel)
            leereStapel();
    }

    // In two rounds: the calls are looked up (their slots were fetched
    // when the lines went in) and the records of known calls fetched; then
    // the entries are chained.
    void leereStapel()
    {
        for (size_t i = 0; i < imStapel; ++i) {
            Vorgemerkt &v = stapel[i];
            if (v.zeile == int(zeilen.size()))
                zeilen.push_back(-1);
            else if (v.zeile > int(zeilen.size()))
                zeilen.resize(size_t(v.zeile) + 1, -1);
            v.r = rufFuer(QByteArrayView(v.ruf, v.laenge), v.kurz, v.streu);
            __builtin_prefetch(&rufe[size_t(v.r)]);
        }
        for (size_t i = 0; i < imStapel; ++i) {
            const Vorgemerkt &v = stapel[i];
            fuegeEinFuer(v.zeile, v.r, v.datum, v.minuten, v.band, v.mode);
        }
        imStapel = 0;
    }

    // A line as bytes of a Windows-1252 or UTF-8 file, split into fields.
    void nimmAuf(int zeile, const std::array<QByteArrayView, TLogbuch::kFelder> &f, bool utf8)
    {
        const QByteArrayView call = f[TLogbuch::kCall];
        const QByteArrayView mode = f[TLogbuch::kMode];
        char callGross[64];
        char modeGross[64];
        quint8 oben = 0; // any byte of 0x80 or more: not ASCII
        if (call.size() <= 64 && mode.size() <= 64) {
            for (qsizetype i = 0; i < call.size(); ++i) {
                oben |= quint8(call[i]);
                callGross[i] = gross(call[i]);
            }
            for (qsizetype i = 0; i < mode.size(); ++i) {
                oben |= quint8(mode[i]);
                modeGross[i] = gross(mode[i]);
            }
        }
        if (oben >= 0x80 || call.size() > 64 || mode.size() > 64) {
            // Rare: decoded and taken as text.
            QStringList felder;
            for (const QByteArrayView b : f)
                felder.append(utf8 ? QString::fromUtf8(b) : TextFile::fromWindows1252(b));
            nimmAuf(zeile, felder);
            return;
        }
        const auto [a, l] = basisTeil(callGross, call.size());
        const QByteArrayView d = f[TLogbuch::kDatum];
        const QByteArrayView u = f[TLogbuch::kUTC];
        const QByteArrayView q = f[TLogbuch::kFreq];
        // Blanks around a '/' belong to no part, as in Basisrufzeichen.
        const QByteArrayView ruf = TextFile::trimBlanks(QByteArrayView(callGross + a, l));
        const int datum = datumAus(d.data(), d.size());
        const int minuten = minutenAus(u.data(), u.size());
        const int band = bandAus(baender, q.data(), q.size());
        const int modeNr = modeFuer(QByteArrayView(modeGross, mode.size()));
        if (ruf.isEmpty() || ruf.size() > qsizetype(sizeof(Vorgemerkt::ruf))) {
            leereStapel();
            fuegeEin(zeile, ruf, datum, minuten, band, modeNr);
            return;
        }
        Vorgemerkt v;
        v.zeile = zeile;
        v.datum = datum;
        v.streu = streuwert(ruf);
        v.minuten = qint16(minuten);
        v.band = qint8(band);
        v.laenge = quint8(ruf.size());
        v.mode = quint16(modeNr);
        v.kurz = kurzVon(ruf);
        std::memcpy(v.ruf, ruf.data(), size_t(ruf.size()));
        merkeVor(v);
    }

#if defined(__SSE2__)
    // The lines of a piece of a Windows-1252 or UTF-8 file, from p to ende
    // (whole lines; at least 64 readable bytes follow ende). One pass finds
    // a line's break, its first five separators and any double quote; the usual line (ASCII call of up to 16 bytes
    // without
    // '/', short mode) is taken apart right there. Anything else goes the
    // general way, with the same result.
    void nimmTeil(const char *p, const char *const ende, int &zeile, bool utf8)
    {
        const __m128i semi = _mm_set1_epi8(';');
        const __m128i cr = _mm_set1_epi8('\r');
        const __m128i lf = _mm_set1_epi8('\n');
        const __m128i quote = _mm_set1_epi8('"');
        const auto maske = [](const __m128i(&v)[4], __m128i c) {
            quint64 m = 0;
            for (int k = 0; k < 4; ++k)
                m |= quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v[k], c)))) << (16 * k);
            return m;
        };
        while (p < ende) {
            const char *sep[TLogbuch::kFreq + 1];
            int n = 0;
            quint64 hatQuote = 0;
            const char *zende = ende;
            // The line's first 64 bytes at once: its first five separators
            // are taken without a branch per separator (where the count
            // per step varies, a processor guesses wrong).
            __m128i v[4];
            for (int k = 0; k < 4; ++k)
                v[k] = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * k));
            const qsizetype rest = ende - p;
            const quint64 gueltig = rest >= 64 ? ~quint64(0) : (quint64(1) << rest) - 1;
            quint64 ms = maske(v, semi) & gueltig;
            const quint64 mb = (maske(v, cr) | maske(v, lf)) & gueltig;
            quint64 mq = maske(v, quote) & gueltig;
            if (mb) {
                const quint64 davor = (mb & (0 - mb)) - 1;
                ms &= davor;
                mq &= davor;
                zende = p + std::countr_zero(mb);
            }
            hatQuote = mq;
            for (int k = 0; k <= TLogbuch::kFreq; ++k) {
                sep[k] = p + std::countr_zero(ms);
                n += ms != 0;
                ms &= ms - 1;
            }
            if (!mb && rest > 64) {
                // A line longer than 64 bytes: its break further on, and
                // its separators there when fewer than five came first.
                const bool mehrSeps = n <= TLogbuch::kFreq;
                for (const char *q = p + 64;; q += 16) {
                    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i *>(q));
                    unsigned b =
                        unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(w, cr), _mm_cmpeq_epi8(w, lf))));
                    unsigned s16 = mehrSeps ? unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(w, semi))) : 0u;
                    unsigned q16 = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(w, quote)));
                    const qsizetype r = ende - q;
                    if (r < 16) {
                        const unsigned g = (1u << r) - 1;
                        b &= g;
                        s16 &= g;
                        q16 &= g;
                    }
                    if (b) {
                        const unsigned davor = (b & (0u - b)) - 1;
                        s16 &= davor;
                        q16 &= davor;
                    }
                    hatQuote |= q16;
                    for (; s16 && n <= TLogbuch::kFreq; s16 &= s16 - 1)
                        sep[n++] = q + std::countr_zero(s16);
                    if (b) {
                        zende = q + std::countr_zero(b);
                        break;
                    }
                    if (r <= 16)
                        break;
                }
            }
            const char *weiter = zende;
            if (weiter < ende)
                weiter += (*weiter == '\r' && weiter + 1 < ende && weiter[1] == '\n') ? 2 : 1;
            const QByteArrayView z(p, zende - p);
            if (hatQuote) {
                nimmAuf(zeile, TLogbuch::QSOFelder(utf8 ? QString::fromUtf8(z) : TextFile::fromWindows1252(z)));
            } else {
                std::array<QByteArrayView, TLogbuch::kFelder> f;
                for (int i = 0; i <= TLogbuch::kFreq; ++i) {
                    if (i > n) {
                        f[size_t(i)] = QByteArrayView(zende, 0); // missing: empty
                        continue;
                    }
                    const char *a = i == 0 ? p : sep[i - 1] + 1;
                    const char *e = i < n ? sep[i] : zende;
                    f[size_t(i)] = TextFile::trimBlanks(QByteArrayView(a, e - a));
                }
                if (!nimmAufKurz(zeile, f))
                    nimmAuf(zeile, f, utf8);
            }
            ++zeile;
            p = weiter;
        }
    }

    // The usual line of nimmTeil; false when it is none (nothing done).
    bool nimmAufKurz(int zeile, const std::array<QByteArrayView, TLogbuch::kFelder> &f)
    {
        const QByteArrayView call = f[TLogbuch::kCall];
        const QByteArrayView mode = f[TLogbuch::kMode];
        if (call.size() > 16 || mode.size() > 8 || call.isEmpty())
            return false;
        const __m128i iota = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
        const auto gross16 = [&iota](const char *q, qsizetype laenge, unsigned &sonder) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(q));
            const __m128i drin = _mm_cmpgt_epi8(_mm_set1_epi8(char(laenge)), iota);
            sonder = unsigned(
                _mm_movemask_epi8(_mm_and_si128(drin, _mm_or_si128(v, _mm_cmpeq_epi8(v, _mm_set1_epi8('/'))))));
            const __m128i klein =
                _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('a' - 1)), _mm_cmplt_epi8(v, _mm_set1_epi8('z' + 1)));
            return _mm_and_si128(_mm_sub_epi8(v, _mm_and_si128(klein, _mm_set1_epi8(0x20))), drin);
        };
        unsigned sonderRuf = 0, sonderMode = 0;
        const __m128i ruf = gross16(call.data(), call.size(), sonderRuf);
        const __m128i m = gross16(mode.data(), mode.size(), sonderMode);
        if (sonderRuf || sonderMode)
            return false; // bytes above 0x7F, or a '/' in the call
        const quint64 w0 = quint64(_mm_cvtsi128_si64(ruf));
        const quint64 w1 = quint64(_mm_cvtsi128_si64(_mm_unpackhi_epi64(ruf, ruf)));
        quint64 h = mische(streuAnfang(call.size()), w0);
        if (call.size() > 8)
            h = mische(h, w1);

        int modeNummer = kKeinMode;
        if (!mode.isEmpty()) {
            const quint64 mk = quint64(_mm_cvtsi128_si64(m));
            if (mode.size() < 8)
                modeNummer = modeNrKurz(kurzAus(mk, mode.size()));
            if (modeNummer == kKeinMode) {
                char mb[8];
                std::memcpy(mb, &mk, 8);
                modeNummer = modeFuer(QByteArrayView(mb, mode.size()));
            }
        }

        Vorgemerkt v;
        v.zeile = zeile;
        v.datum = datumSchnell(f[TLogbuch::kDatum]);
        v.minuten = qint16(minutenSchnell(f[TLogbuch::kUTC]));
        v.band = qint8(bandAus(baender, f[TLogbuch::kFreq].data(), f[TLogbuch::kFreq].size()));
        v.streu = streuEnde(h);
        v.laenge = quint8(call.size());
        v.mode = quint16(modeNummer);
        v.kurz = kurzAus(w0, call.size());
        _mm_storeu_si128(reinterpret_cast<__m128i *>(v.ruf), ruf);
        merkeVor(v);
        return true;
    }
#endif

    static unsigned ziffer(char c)
    {
        return unsigned(quint8(c)) - unsigned('0');
    }

    // datumAus for the usual "dd.mm.yyyy" without a loop.
    static int datumSchnell(QByteArrayView d)
    {
        if (d.size() != 10 || d[2] != '.' || d[5] != '.')
            return datumAus(d.data(), d.size());
        const unsigned t0 = ziffer(d[0]), t1 = ziffer(d[1]), m0 = ziffer(d[3]), m1 = ziffer(d[4]);
        const unsigned j0 = ziffer(d[6]), j1 = ziffer(d[7]), j2 = ziffer(d[8]), j3 = ziffer(d[9]);
        if (std::max({t0, t1, m0, m1, j0, j1, j2, j3}) > 9)
            return 0;
        const int tag = int(t0 * 10 + t1), monat = int(m0 * 10 + m1);
        if (tag < 1 || tag > 31 || monat < 1 || monat > 12)
            return 0;
        return int(j0 * 1000 + j1 * 100 + j2 * 10 + j3) * 10000 + monat * 100 + tag;
    }

    // minutenAus for the usual "hh:mm" without a loop.
    static int minutenSchnell(QByteArrayView u)
    {
        if (u.size() != 5 || u[2] != ':')
            return minutenAus(u.data(), u.size());
        const unsigned h0 = ziffer(u[0]), h1 = ziffer(u[1]), m0 = ziffer(u[3]), m1 = ziffer(u[4]);
        if (std::max({h0, h1, m0, m1}) > 9)
            return -1;
        const int h = int(h0 * 10 + h1), m = int(m0 * 10 + m1);
        return h > 23 || m > 59 ? -1 : h * 60 + m;
    }

    // A line as its 14 texts.
    void nimmAuf(int zeile, const QStringList &f)
    {
        leereStapel(); // lines go in in their order
        const auto feld = [&f](int i) { return i < f.size() ? QStringView(f.at(i)) : QStringView(); };
        const QByteArray ruf = Basisrufzeichen(feld(TLogbuch::kCall)).toUtf8();
        const QByteArray mode = ToStrings::trimView(feld(TLogbuch::kMode)).toString().toUpper().toUtf8();
        fuegeEin(zeile, ruf, DatumAusText(feld(TLogbuch::kDatum)),
                 minutenAus(feld(TLogbuch::kUTC).utf16(), feld(TLogbuch::kUTC).size()),
                 bandAus(baender, ToStrings::trimView(feld(TLogbuch::kFreq)).utf16(),
                         ToStrings::trimView(feld(TLogbuch::kFreq)).size()),
                 modeFuer(mode));
    }

    static TRufIndex::QSO alsQSO(const Eintrag &x, const std::vector<QByteArray> &modi)
    {
        TRufIndex::QSO q;
        q.zeile = x.zeile;
        q.datum = x.datum;
        q.minuten = x.minuten;
        q.band = x.band;
        if (x.mode != kKeinMode)
            q.mode = QString::fromUtf8(modi[x.mode]);
        return q;
    }

    static std::unique_ptr<Daten> baue(const QString &pfad);
};

// A Windows-1252 or UTF-8 file is read in pieces that stay in the cache and
// taken apart on its bytes; a UTF-16 file, and lines with a double quote,
// go through the texts.
std::unique_ptr<TRufIndex::Daten> TRufIndex::Daten::baue(const QString &pfad)
{
    auto d = std::make_unique<Daten>();
    d->stand = stempel(pfad);
    if (!d->stand.existiert)
        return d;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        if (!datei.exists())
            d->stand = Stempel();
        else
            d->lesbar = false;
        return d;
    }
    d->vorbereiten(d->stand.groesse / 64 + 16);

    // kRand bytes behind what is read may be loaded, never used.
    constexpr qsizetype kRand = 64;
    QByteArray puffer(256 * 1024 + kRand, Qt::Uninitialized);
    qsizetype fuellung = 0;
    qsizetype anfang = 0; // after the mark
    bool erstes = true;
    bool utf8 = false;
    int zeile = 0;
#if !defined(__SSE2__)
    std::array<QByteArrayView, TLogbuch::kFelder> felder;
#endif
    for (bool ende = false; !ende;) {
        if (fuellung == puffer.size() - kRand)
            puffer.resize(puffer.size() * 2); // a line longer than the piece
        const qint64 n = datei.read(puffer.data() + fuellung, puffer.size() - kRand - fuellung);
        if (n < 0) {
            d->lesbar = false;
            return d;
        }
        ende = n == 0;
        fuellung += n;
        if (erstes && (fuellung >= 3 || ende)) {
            erstes = false;
            const TextFile::Encoding enc = TextFile::detect(puffer.first(std::min<qsizetype>(fuellung, 3)), &anfang);
            if (enc == TextFile::Encoding::Utf16LeBom || enc == TextFile::Encoding::Utf16BeBom) {
                datei.close();
                TextFile::Content c = TextFile::read(pfad);
                if (!c.ok) {
                    d->lesbar = false;
                    return d;
                }
                for (const QString &z : std::as_const(c.lines))
                    d->nimmAuf(zeile++, TLogbuch::QSOFelder(z));
                d->zeilen.resize(size_t(zeile), -1);
                return d;
            }
            utf8 = enc == TextFile::Encoding::Utf8Bom;
        }
        if (erstes)
            continue;
        // Whole lines only: up to the last break, a CR at the very end
        // waits for a LF that may follow.
        qsizetype schnitt = fuellung;
        if (!ende) {
            schnitt = anfang;
            for (qsizetype i = fuellung - 1; i >= anfang; --i) {
                const char c = puffer.at(i);
                if (c == '\n' || (c == '\r' && i + 1 < fuellung)) {
                    schnitt = i + 1;
                    break;
                }
            }
        }
#if defined(__SSE2__)
        d->nimmTeil(puffer.constData() + anfang, puffer.constData() + schnitt, zeile, utf8);
#else
        const QByteArrayView teil = QByteArrayView(puffer).sliced(anfang, schnitt - anfang);
        qsizetype pos = 0;
        QByteArrayView z;
        while (TextFile::nextLine(teil, pos, z)) {
            if (ersteFelder(z, felder))
                d->nimmAuf(zeile, felder, utf8);
            else
                d->nimmAuf(zeile, TLogbuch::QSOFelder(utf8 ? QString::fromUtf8(z) : TextFile::fromWindows1252(z)));
            ++zeile;
        }
#endif
        std::memmove(puffer.data(), puffer.constData() + schnitt, size_t(fuellung - schnitt));
        fuellung -= schnitt;
        anfang = 0;
    }
    d->leereStapel();
    d->zeilen.resize(size_t(zeile), -1);
    return d;
}

TRufIndex::TRufIndex(TLogbuch &logbuch, QObject *parent)
    : QObject(parent)
    , m_pfad(logbuch.Pfad())
{
    m_pool.setMaxThreadCount(1);
    using V = TLogbuch::Schreibvorgang;
    // Direct: geschrieben() itself tells a write on another thread apart.
    constexpr auto direkt = Qt::DirectConnection;
    connect(
        &logbuch, &TLogbuch::QSOAngehaengt, this,
        [this](int zeile, const QString &neu, int anzahl) {
            geschrieben({V::Angehaengt, zeile, neu, anzahl});
        },
        direkt);
    connect(
        &logbuch, &TLogbuch::QSOsAngehaengt, this,
        [this](int erste, const QStringList &neu, int anzahl) {
            const int vorher = anzahl - int(neu.size());
            for (int i = 0; i < int(neu.size()); ++i)
                geschrieben({V::Angehaengt, erste + i, neu.at(i), vorher + i + 1});
        },
        direkt);
    connect(
        &logbuch, &TLogbuch::QSOGeaendert, this,
        [this](int zeile, const QString &neu, int anzahl) {
            geschrieben({V::Ersetzt, zeile, neu, anzahl});
        },
        direkt);
    connect(
        &logbuch, &TLogbuch::QSOGeloescht, this,
        [this](int zeile, int anzahl) {
            geschrieben({V::Geloescht, zeile, QString(), anzahl});
        },
        direkt);
    connect(
        &logbuch, &TLogbuch::QSOEingefuegt, this,
        [this](int zeile, const QString &neu, int anzahl) {
            geschrieben({V::Eingefuegt, zeile, neu, anzahl});
        },
        direkt);
    // A restored backup: nothing of what the index holds may be trusted, so
    // it is read again (here at once when this thread wrote, else queued).
    connect(&logbuch, &TLogbuch::LogbuchErsetzt, this, [this] {
        if (m_daten && !m_baut) {
            m_veraltet = true;
            Q_EMIT geaendert();
        }
        Pruefe();
    });
    // An import taken back: the file is read again.
    connect(
        &logbuch, &TLogbuch::QSOsEntfernt, this,
        [this] {
            if (m_daten && !m_baut)
                m_veraltet = true;
            Pruefe();
        },
        Qt::QueuedConnection);
}

TRufIndex::~TRufIndex()
{
    // A build still running posts its result to this object; it is dropped
    // with the object's pending events.
    m_pool.waitForDone();
}

QString TRufIndex::Basisrufzeichen(QStringView call)
{
    const QStringView c = ToStrings::trimView(call);
    const auto [a, l] = basisTeil(c.utf16(), c.size());
    return ToStrings::trimView(c.sliced(a, l)).toString().toUpper();
}

int TRufIndex::BandAusFrequenz(QStringView freq)
{
    const QStringView f = ToStrings::trimView(freq);
    return f.isEmpty() ? kKeinBand : bandAus(Bandsuche(), f.utf16(), f.size());
}

int TRufIndex::BandAusFrequenz(QByteArrayView freq)
{
    const QByteArrayView f = TextFile::trimBlanks(freq);
    for (const char c : f) {
        if (quint8(c) >= 0x80) // decoded: the text decides
            return BandAusFrequenz(TextFile::fromWindows1252(f));
    }
    return f.isEmpty() ? kKeinBand : bandAus(Bandsuche(), f.data(), f.size());
}

int TRufIndex::DatumAusText(QStringView datum)
{
    const QStringView d = ToStrings::trimView(datum);
    return datumAus(d.utf16(), d.size());
}

void TRufIndex::Starte()
{
    if (m_baut || (m_daten && !m_veraltet))
        return;
    m_baut = true;
    const quint64 nr = ++m_auftrag;
    const QString pfad = m_pfad;
    m_pool.start([this, pfad, nr] {
        std::shared_ptr<Daten> d(Daten::baue(pfad));
        QMetaObject::invokeMethod(
            this, [this, d, nr] { uebernehme(std::make_unique<Daten>(std::move(*d)), nr); }, Qt::QueuedConnection);
    });
}

void TRufIndex::BaueJetzt()
{
    m_pool.waitForDone(); // a result still on its way is dropped by its number
    m_baut = false;
    ++m_auftrag;
    m_daten = Daten::baue(m_pfad);
    m_veraltet = false;
    Q_EMIT geaendert();
}

void TRufIndex::uebernehme(std::unique_ptr<Daten> d, quint64 auftrag)
{
    if (auftrag != m_auftrag)
        return; // BaueJetzt came in between
    m_baut = false;
    m_daten = std::move(d);
    m_veraltet = false;
    // Written while it was being read: once more.
    if (!(stempel(m_pfad) == m_daten->stand)) {
        m_veraltet = true;
        Starte();
    }
    Q_EMIT geaendert();
}

bool TRufIndex::Pruefe()
{
    if (m_baut)
        return false;
    if (!m_daten) {
        Starte();
        return false;
    }
    if (!m_veraltet && !(stempel(m_pfad) == m_daten->stand)) {
        m_veraltet = true;
        Q_EMIT geaendert();
    }
    if (m_veraltet) {
        Starte();
        return false;
    }
    return m_daten->lesbar;
}

void TRufIndex::geschrieben(const TLogbuch::Schreibvorgang &v)
{
    if (QThread::currentThread() != thread()) {
        // Another thread wrote: the file is read again.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_daten && !m_baut)
                    m_veraltet = true;
                Pruefe();
            },
            Qt::QueuedConnection);
        return;
    }
    // While a build runs its result is checked against the file when done.
    if (!m_daten || m_baut || m_veraltet)
        return;
    Daten &d = *m_daten;
    const int vorher = int(d.zeilen.size());
    // The write must fit what the index knows; otherwise the file had
    // changed before and is read again.
    bool passt = d.lesbar;
    switch (v.art) {
    case TLogbuch::Schreibvorgang::Angehaengt:
        passt = passt && v.zeile == vorher && v.anzahl == vorher + 1;
        break;
    case TLogbuch::Schreibvorgang::Ersetzt:
        passt = passt && v.zeile >= 0 && v.zeile < vorher && v.anzahl == vorher;
        break;
    case TLogbuch::Schreibvorgang::Geloescht:
        passt = passt && v.zeile >= 0 && v.zeile < vorher && v.anzahl == vorher - 1;
        break;
    case TLogbuch::Schreibvorgang::Eingefuegt:
        passt = passt && v.zeile >= 0 && v.zeile <= vorher && v.anzahl == vorher + 1;
        break;
    }
    if (!passt) {
        m_veraltet = true;
        Starte();
        Q_EMIT geaendert();
        return;
    }
    switch (v.art) {
    case TLogbuch::Schreibvorgang::Angehaengt:
        d.nimmAuf(v.zeile, TLogbuch::QSOFelder(v.neueZeile));
        break;
    case TLogbuch::Schreibvorgang::Ersetzt:
        d.entferne(v.zeile);
        d.nimmAuf(v.zeile, TLogbuch::QSOFelder(v.neueZeile));
        break;
    case TLogbuch::Schreibvorgang::Geloescht:
        d.loescheZeile(v.zeile);
        break;
    case TLogbuch::Schreibvorgang::Eingefuegt:
        d.fuegeZeileEin(v.zeile);
        d.nimmAuf(v.zeile, TLogbuch::QSOFelder(v.neueZeile));
        break;
    }
    d.stand = stempel(m_pfad);
    Q_EMIT geaendert();
}

QList<TRufIndex::QSO> TRufIndex::QSOs(QStringView call) const
{
    QList<QSO> r;
    if (!Bereit() || !m_daten->lesbar)
        return r;
    const QByteArray k = Basisrufzeichen(call).toUtf8();
    const qint32 ruf = m_daten->finde(k, streuwert(k));
    if (ruf < 0)
        return r;
    for (qint32 e = m_daten->rufe[size_t(ruf)].kopf; e >= 0; e = m_daten->eintraege[size_t(e)].naechster)
        r.append(Daten::alsQSO(m_daten->eintraege[size_t(e)], m_daten->modi));
    return r;
}

QStringList TRufIndex::RufeMitTeil(QStringView teil, int hoechstens) const
{
    QStringList out;
    const QByteArray k = teil.trimmed().toString().toUpper().toUtf8();
    if (!Bereit() || !m_daten->lesbar || k.isEmpty() || hoechstens <= 0)
        return out;
    // The calls lie one after the other in one block, in the order of the
    // list: a hit is mapped to its call by halving over the starts, and
    // a hit across two calls is no hit.
    const Daten &d = *m_daten;
    const QByteArrayMatcher matcher(k);
    qsizetype pos = 0;
    while (out.size() < hoechstens) {
        const qsizetype treffer = matcher.indexIn(d.schluessel, pos);
        if (treffer < 0)
            break;
        const auto it = std::upper_bound(d.rufe.begin(), d.rufe.end(), quint64(treffer),
                                         [](quint64 p, const Daten::Ruf &r) { return p < r.anfang; });
        const Daten::Ruf &r = *(it - 1);
        if (quint64(treffer) + quint64(k.size()) > quint64(r.anfang) + r.laenge) {
            pos = treffer + 1;
            continue;
        }
        if (r.kopf >= 0)
            out << QString::fromUtf8(d.text(r));
        pos = qsizetype(r.anfang + r.laenge);
    }
    return out;
}

namespace {

bool spaeter(const TRufIndex::Daten::Eintrag &a, const TRufIndex::Daten::Eintrag &b)
{
    if (a.datum != b.datum)
        return a.datum > b.datum;
    if (a.minuten != b.minuten)
        return a.minuten > b.minuten;
    return a.zeile > b.zeile;
}

} // namespace

TRufIndex::Auskunft TRufIndex::Frage(QStringView call, int band, QStringView mode, const QStringList &ausgenommen) const
{
    Auskunft a;
    if (!Bereit() || !m_daten->lesbar)
        return a;
    const Daten &d = *m_daten;
    const QByteArray k = Basisrufzeichen(call).toUtf8();
    if (k.isEmpty())
        return a;
    const qint32 ruf = d.finde(k, streuwert(k));
    if (ruf < 0)
        return a;
    const QByteArray m = ToStrings::trimView(mode).toString().toUpper().toUtf8();
    const int modeIndex = d.modeNr(m);

    // The QSO being changed: the last entry with its values (the line a
    // change finds is the last of identical ones).
    qint32 ohne = -1;
    if (!ausgenommen.isEmpty()) {
        Daten probe;
        probe.nimmAuf(0, ausgenommen);
        if (!probe.eintraege.empty() && probe.text(probe.rufe[0]) == QByteArrayView(k)) {
            const Daten::Eintrag &p = probe.eintraege[0];
            const QByteArrayView pm = p.mode == kKeinMode ? QByteArrayView() : QByteArrayView(probe.modi[p.mode]);
            for (qint32 e = d.rufe[size_t(ruf)].kopf; e >= 0; e = d.eintraege[size_t(e)].naechster) {
                const Daten::Eintrag &x = d.eintraege[size_t(e)];
                const QByteArrayView xm = x.mode == kKeinMode ? QByteArrayView() : QByteArrayView(d.modi[x.mode]);
                if (x.datum == p.datum && x.minuten == p.minuten && x.band == p.band && xm == pm
                    && (ohne < 0 || x.zeile > d.eintraege[size_t(ohne)].zeile))
                    ohne = e;
            }
        }
    }

    const Daten::Eintrag *letztes = nullptr;
    const Daten::Eintrag *dupe = nullptr;
    for (qint32 e = d.rufe[size_t(ruf)].kopf; e >= 0; e = d.eintraege[size_t(e)].naechster) {
        if (e == ohne)
            continue;
        const Daten::Eintrag &x = d.eintraege[size_t(e)];
        ++a.anzahl;
        if (!letztes || spaeter(x, *letztes))
            letztes = &x;
        if (band != kKeinBand && modeIndex != kKeinMode && x.band == band && x.mode == modeIndex
            && (!dupe || spaeter(x, *dupe)))
            dupe = &x;
    }
    if (letztes)
        a.letztes = Daten::alsQSO(*letztes, d.modi);
    if (dupe) {
        a.dupe = true;
        a.dupeQSO = Daten::alsQSO(*dupe, d.modi);
    }
    return a;
}

int TRufIndex::Zeilen() const
{
    return m_daten ? int(m_daten->zeilen.size()) : 0;
}

qint64 TRufIndex::Speicher() const
{
    if (!m_daten)
        return 0;
    const Daten &d = *m_daten;
    qint64 n = sizeof(Daten) + d.schluessel.capacity();
    n += qint64(d.rufe.capacity() * sizeof(Daten::Ruf));
    n += qint64(d.tafel.capacity() * sizeof(Daten::Platz));
    n += qint64(d.modusKurz.capacity() * sizeof(quint64));
    n += qint64(d.eintraege.capacity() * sizeof(Daten::Eintrag));
    n += qint64(d.zeilen.capacity() * sizeof(qint32));
    for (const QByteArray &m : d.modi)
        n += m.capacity() + qint64(sizeof(QByteArray));
    return n;
}
