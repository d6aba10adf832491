#include "TRufIndex.h"
#include "TProzessor.h"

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
#include <optional>

#if defined(__SSE2__)
#include <immintrin.h>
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
// overlap, Freq2Band itself decides. The limits can change (another IARU
// region), so aktuell() keeps one search per thread and makes it again
// when they differ from the ones it was made of.
class Bandsuche
{
public:
    Bandsuche()
    {
        const ToBaender &b = oBaender();
        for (int i = b.MinIndex(); i <= b.MaxIndex(); ++i) {
            const TTrv5Band &x = b.arrBaender[size_t(i)];
            m_grenzen.push_back({x.dFreqMin, x.dFreqMax, i});
            m_roh[size_t(2 * i)] = x.dFreqMin;
            m_roh[size_t(2 * i + 1)] = x.dFreqMax;
        }
        std::sort(m_grenzen.begin(), m_grenzen.end(), [](const Grenze &a, const Grenze &b) { return a.von < b.von; });
        for (size_t i = 0; i + 1 < m_grenzen.size(); ++i)
            m_getrennt = m_getrennt && m_grenzen[i].bis < m_grenzen[i + 1].von;
    }

    static const Bandsuche &aktuell()
    {
        thread_local std::optional<Bandsuche> suche;
        if (!suche || !suche->passt(oBaender()))
            suche.emplace();
        return *suche;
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

    bool passt(const ToBaender &b) const
    {
        for (int i = b.MinIndex(); i <= b.MaxIndex(); ++i) {
            const TTrv5Band &x = b.arrBaender[size_t(i)];
            if (x.dFreqMin != m_roh[size_t(2 * i)] || x.dFreqMax != m_roh[size_t(2 * i + 1)])
                return false;
        }
        return true;
    }

    static int ueberTabelle(double f)
    {
        const ToBaender &b = oBaender();
        const double wert = b.Freq2Band(f);
        for (int i = b.MinIndex(); i <= b.MaxIndex() && wert != 0; ++i) {
            if (b.arrBaender[size_t(i)].dWert == wert)
                return i;
        }
        return TRufIndex::kKeinBand;
    }

    std::vector<Grenze> m_grenzen;
    std::array<double, 2 * kAnzBaender> m_roh{};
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

// Never 0, which marks a line without a call.
quint32 streuEnde(quint64 h)
{
    const quint32 s = quint32(h ^ (h >> 29));
    return s + quint32(s == 0);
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

// Leaves new elements of a vector uninitialised: the build writes every
// place it makes, so zeroing them first would be wasted.
template<class T>
struct OhneNullen : std::allocator<T>
{
    template<class U>
    struct rebind
    {
        using other = OhneNullen<U>;
    };
    OhneNullen() = default;
    template<class U>
    OhneNullen(const OhneNullen<U> &) noexcept
    { }
    template<class U, class... A>
    void construct(U *p, A &&...a)
    {
        if constexpr (sizeof...(A) == 0)
            ::new (static_cast<void *>(p)) U;
        else
            ::new (static_cast<void *>(p)) U(std::forward<A>(a)...);
    }
};
template<class T>
using Zeilenwerte = std::vector<T, OhneNullen<T>>;

// Where CR, LF and '"' are in 64-byte blocks: bit i of a mask is byte i of
// its block.
struct Masken
{
    quint64 cr, lf, quote;
};

#if defined(__SSE2__)
void maskenSse2(const char *p, qsizetype bloecke, Masken *m)
{
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i quote = _mm_set1_epi8('"');
    for (qsizetype j = 0; j < bloecke; ++j, p += 64) {
        Masken x{0, 0, 0};
#pragma GCC unroll 4
        for (int k = 0; k < 4; ++k) {
            const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * k));
            x.cr |= quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(w, cr)))) << (16 * k);
            x.lf |= quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(w, lf)))) << (16 * k);
            x.quote |= quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(w, quote)))) << (16 * k);
        }
        m[j] = x;
    }
}

__attribute__((target("avx2"))) void maskenAvx2(const char *p, qsizetype bloecke, Masken *m)
{
    const __m256i cr = _mm256_set1_epi8('\r');
    const __m256i lf = _mm256_set1_epi8('\n');
    const __m256i quote = _mm256_set1_epi8('"');
    for (qsizetype j = 0; j < bloecke; ++j, p += 64) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 32));
        const unsigned cr0 = unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, cr)));
        const unsigned cr1 = unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(b, cr)));
        const unsigned lf0 = unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, lf)));
        const unsigned lf1 = unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(b, lf)));
        const unsigned q0 = unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, quote)));
        const unsigned q1 = unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(b, quote)));
        m[j] = {cr0 | (quint64(cr1) << 32), lf0 | (quint64(lf1) << 32), q0 | (quint64(q1) << 32)};
    }
}

// The masks of the blocks from p on (64 readable bytes each).
void masken(const char *p, qsizetype bloecke, Masken *m)
{
    if (TProzessor::HatAvx2())
        maskenAvx2(p, bloecke, m);
    else
        maskenSse2(p, bloecke, m);
}
#endif

// The 5 leading values of a line as the look-up needs them.
struct Werte
{
    QByteArray ruf; // base call, upper case (UTF-8)
    int datum = 0;
    int minuten = -1;
    int band = TRufIndex::kKeinBand;
    QByteArray mode; // upper case, trimmed (UTF-8)
};

QString alsText(QByteArrayView b, bool utf8)
{
    return utf8 ? QString::fromUtf8(b) : TextFile::fromWindows1252(b);
}

bool istAscii(QByteArrayView b)
{
    quint8 oben = 0;
    for (const char c : b)
        oben |= quint8(c);
    return oben < 0x80;
}

// The values of a line's 14 texts (what the field reader gives).
Werte werteAusTexten(const QStringList &f)
{
    const auto feld = [&f](int i) { return i < f.size() ? QStringView(f.at(i)) : QStringView(); };
    Werte w;
    w.ruf = TRufIndex::Basisrufzeichen(feld(TLogbuch::kCall)).toUtf8();
    w.datum = TRufIndex::DatumAusText(feld(TLogbuch::kDatum));
    w.minuten = minutenAus(feld(TLogbuch::kUTC).utf16(), feld(TLogbuch::kUTC).size());
    const QStringView freq = ToStrings::trimView(feld(TLogbuch::kFreq));
    w.band = bandAus(Bandsuche::aktuell(), freq.utf16(), freq.size());
    w.mode = ToStrings::trimView(feld(TLogbuch::kMode)).toString().toUpper().toUtf8();
    return w;
}

// An ASCII call field (trimmed) as its base call, upper case.
QByteArray rufAusAscii(QByteArrayView call)
{
    char gross64[64];
    QByteArray lang;
    char *g = gross64;
    if (call.size() > qsizetype(sizeof gross64)) {
        lang.resize(call.size());
        g = lang.data();
    }
    for (qsizetype i = 0; i < call.size(); ++i)
        g[i] = gross(call[i]);
    const auto [a, l] = basisTeil(g, call.size());
    // Blanks around a '/' belong to no part, as in Basisrufzeichen.
    return TextFile::trimBlanks(QByteArrayView(g + a, l)).toByteArray();
}

// The base call of a line's bytes: the same as Basisrufzeichen of the
// first value the field reader gives.
QByteArray rufAusZeile(QByteArrayView z, bool utf8)
{
    // An empty view may have no data at all, which memchr must not get.
    if (z.isEmpty())
        return {};
    if (std::memchr(z.data(), '"', size_t(z.size())))
        return TRufIndex::Basisrufzeichen(TLogbuch::QSOFelder(alsText(z, utf8)).value(TLogbuch::kCall)).toUtf8();
    const auto *semi = static_cast<const char *>(std::memchr(z.data(), ';', size_t(z.size())));
    const QByteArrayView call = TextFile::trimBlanks(z.first(semi ? semi - z.data() : z.size()));
    if (!istAscii(call))
        return TRufIndex::Basisrufzeichen(alsText(call, utf8)).toUtf8();
    return rufAusAscii(call);
}

// All five values of a line's bytes, on the bytes where they are ASCII.
Werte werteAusZeile(QByteArrayView z, bool utf8)
{
    std::array<QByteArrayView, TLogbuch::kFelder> f;
    if (!TLogbuch::QSOFelderOhneQuotes(z, f))
        return werteAusTexten(TLogbuch::QSOFelder(alsText(z, utf8)));
    for (int i = 0; i <= TLogbuch::kFreq; ++i) {
        if (!istAscii(f[size_t(i)]))
            return werteAusTexten(TLogbuch::QSOFelder(alsText(z, utf8)));
    }
    Werte w;
    w.ruf = rufAusAscii(f[TLogbuch::kCall]);
    const QByteArrayView d = f[TLogbuch::kDatum];
    const QByteArrayView u = f[TLogbuch::kUTC];
    const QByteArrayView q = f[TLogbuch::kFreq];
    w.datum = datumAus(d.data(), d.size());
    w.minuten = minutenAus(u.data(), u.size());
    w.band = bandAus(Bandsuche::aktuell(), q.data(), q.size());
    const QByteArrayView m = f[TLogbuch::kMode];
    w.mode.resize(m.size());
    for (qsizetype i = 0; i < m.size(); ++i)
        w.mode[i] = gross(m[i]);
    return w;
}

} // namespace

// The index itself, per line: where its bytes are, the hash of its base
// call and where that call's text is in a block of all lines' calls (for
// the suggestions). A look-up compares the hashes of all lines (a few
// bytes per line, 16 at a time) and reads the matching lines again from
// their bytes; nothing in the build depends on other lines, so it is one
// sequential pass. The file's bytes are kept; a line written since is
// kept in a second block (UTF-8).
struct TRufIndex::Daten
{
    // Marks a line held in neu instead of bytes.
    static constexpr quint32 kNeu = 0x80000000u;
    // Room behind the bytes, so a line's start can be loaded 64 bytes at once.
    static constexpr qsizetype kRand = 64;
    // rufPos of a line without a call.
    static constexpr quint32 kOhneRuf = 0xFFFFFFFFu;
    // Ends each call in rufe, and fills the call of a line deleted or
    // changed, so a search finds it no more.
    static constexpr char kTrenner = '\n';
    // Room behind the calls' block, so a short call is copied in one move.
    static constexpr size_t kKurz = 32;

    QByteArray bytes; // the file, mark included; kRand bytes of room behind
    qsizetype fuellung = 0; // bytes read
    bool utf8 = false;
    QByteArray neu; // lines written since the build, UTF-8, each ended by LF
    Zeilenwerte<quint32> lage; // line → start in bytes (or kNeu | start in neu)
    Zeilenwerte<quint32> streu; // line → streuwert of its base call; 0 none
    Zeilenwerte<quint32> rufPos; // line → start of its call in rufe
    std::unique_ptr<char[]> rufe; // the lines' base calls in the file's order
    size_t rufeEnde = 0;
    size_t rufeGroesse = 0;
    size_t imBau = 0; // lines taken by the build; the vectors are longer meanwhile
    Stempel stand;
    bool lesbar = true;
    std::vector<Masken> maskenPuffer; // of one piece, while building
    std::vector<qint32> endenPuffer; // the breaks of one piece, while building

    void vorbereiten(qsizetype erwarteteZeilen)
    {
        lage.resize(size_t(erwarteteZeilen));
        streu.resize(size_t(erwarteteZeilen));
        rufPos.resize(size_t(erwarteteZeilen));
        rufeGroesse = size_t(erwarteteZeilen) * 8 + kKurz;
        rufe = std::make_unique_for_overwrite<char[]>(rufeGroesse);
    }

    void baueFertig()
    {
        lage.resize(imBau);
        streu.resize(imBau);
        rufPos.resize(imBau);
    }

    // A call goes at the end of rufe; k has kKurz readable bytes when
    // lesbar32. kOhneRuf when the block is full.
    quint32 haengeRufAn(const char *k, qsizetype laenge, bool lesbar32)
    {
        const size_t n = size_t(std::max<qsizetype>(laenge, 0));
        const size_t ende = rufeEnde;
        if (ende + n + 1 >= kOhneRuf)
            return kOhneRuf;
        if (ende + n + 1 + kKurz > rufeGroesse) {
            const size_t groesser = std::max(rufeGroesse * 2, ende + n + 1 + kKurz);
            auto neuerBlock = std::make_unique_for_overwrite<char[]>(groesser);
            if (ende > 0)
                std::memcpy(neuerBlock.get(), rufe.get(), ende);
            rufe = std::move(neuerBlock);
            rufeGroesse = groesser;
        }
        if (lesbar32 && n < kKurz)
            std::memcpy(rufe.get() + ende, k, kKurz);
        else
            std::memcpy(rufe.get() + ende, k, n);
        rufe[ende + n] = kTrenner;
        rufeEnde = ende + n + 1;
        return quint32(ende);
    }

    // The bytes of a line, without its break.
    QByteArrayView zeile(int z, bool &zeileUtf8) const
    {
        const quint32 l = lage[size_t(z)];
        if (l & kNeu) {
            const qsizetype a = qsizetype(l & ~kNeu);
            const auto *lf = static_cast<const char *>(std::memchr(neu.constData() + a, '\n', size_t(neu.size() - a)));
            zeileUtf8 = true;
            return QByteArrayView(neu.constData() + a, lf - neu.constData() - a);
        }
        zeileUtf8 = utf8;
        qsizetype p = qsizetype(l);
        QByteArrayView z8;
        if (!TextFile::nextLine(QByteArrayView(bytes.constData(), fuellung), p, z8))
            return QByteArrayView(bytes.constData() + l, 0);
        return z8;
    }

    // The lines whose call has this hash (candidates: the text decides).
    std::vector<int> zeilenMit(quint32 s) const
    {
        std::vector<int> r;
        const quint32 *w = streu.data();
        const qsizetype n = qsizetype(streu.size());
        qsizetype i = 0;
#if defined(__SSE2__)
        const __m128i gesucht = _mm_set1_epi32(int(s));
        for (; i + 16 <= n; i += 16) {
            const auto gleich = [&](int k) {
                return _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(w + i + 4 * k)), gesucht);
            };
            const __m128i a = gleich(0), b = gleich(1), c = gleich(2), d = gleich(3);
            if (!_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d))))
                continue;
            for (qsizetype k = i; k < i + 16; ++k) {
                if (w[k] == s)
                    r.push_back(int(k));
            }
        }
#endif
        for (; i < n; ++i) {
            if (w[i] == s)
                r.push_back(int(i));
        }
        return r;
    }

    // The line's call leaves the block of calls.
    void vergiss(int z)
    {
        const quint32 p = rufPos[size_t(z)];
        if (p == kOhneRuf)
            return;
        for (size_t i = p; i < rufeEnde && rufe[i] != kTrenner; ++i)
            rufe[i] = kTrenner;
        rufPos[size_t(z)] = kOhneRuf;
        streu[size_t(z)] = 0;
    }

    // A line written by the program becomes line z (which has its place).
    // False when a block is full (a rebuild is due).
    bool setze(int z, const QString &text)
    {
        const QByteArray b = text.toUtf8();
        if (neu.size() + b.size() + 1 >= qsizetype(kNeu))
            return false;
        lage[size_t(z)] = kNeu | quint32(neu.size());
        neu.append(b);
        neu.append('\n');
        const QByteArray k = rufAusZeile(b, true);
        streu[size_t(z)] = 0;
        rufPos[size_t(z)] = kOhneRuf;
        if (k.isEmpty())
            return true;
        const quint32 p = haengeRufAn(k.constData(), k.size(), false);
        if (p == kOhneRuf)
            return false;
        streu[size_t(z)] = streuwert(k);
        rufPos[size_t(z)] = p;
        return true;
    }

    bool haengeAn(int z, const QString &text)
    {
        lage.push_back(0);
        streu.push_back(0);
        rufPos.push_back(kOhneRuf);
        return setze(z, text);
    }

    bool ersetze(int z, const QString &text)
    {
        vergiss(z);
        return setze(z, text);
    }

    void loesche(int z)
    {
        vergiss(z);
        lage.erase(lage.begin() + z);
        streu.erase(streu.begin() + z);
        rufPos.erase(rufPos.begin() + z);
    }

    bool fuegeEin(int z, const QString &text)
    {
        lage.insert(lage.begin() + z, 0);
        streu.insert(streu.begin() + z, 0);
        rufPos.insert(rufPos.begin() + z, kOhneRuf);
        return setze(z, text);
    }

    // The call of the line being built; k has kKurz readable bytes when
    // lesbar32.
    [[gnu::always_inline]] void nimmRuf(const char *k, qsizetype n, quint32 s, bool lesbar32)
    {
        const quint32 p = n == 0 ? kOhneRuf : haengeRufAn(k, n, lesbar32);
        streu[imBau] = p == kOhneRuf ? 0 : s;
        rufPos[imBau] = p;
        ++imBau;
    }

    // A line found by the build: [a, e) of bytes, hatQuote when it holds a
    // double quote.
    [[gnu::always_inline]] void nimmZeile(qsizetype a, qsizetype e, bool hatQuote)
    {
        if (imBau == lage.size()) {
            lage.resize(lage.size() * 2 + 64);
            streu.resize(lage.size());
            rufPos.resize(lage.size());
        }
        lage[imBau] = quint32(a);
#if defined(__SSE2__)
        if (!hatQuote && nimmSchnell(a, e))
            return;
#endif
        nimmAllgemein(a, e);
    }

    [[gnu::noinline]] void nimmAllgemein(qsizetype a, qsizetype e)
    {
        const QByteArray k = rufAusZeile(QByteArrayView(bytes.constData() + a, e - a), utf8);
        nimmRuf(k.constData(), k.size(), k.isEmpty() ? 0 : streuwert(k), false);
    }

#if defined(__SSE2__)
    // The usual first value: up to 15 ASCII bytes, no blank, ended by ';'
    // or the line's end, read in one 16-byte step; false (nothing done) for
    // anything else.
    [[gnu::always_inline]] bool nimmSchnell(qsizetype a, qsizetype e)
    {
        const char *p = bytes.constData() + a;
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const unsigned semi = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(';'))));
        const qsizetype laenge = std::min<qsizetype>(std::countr_zero(semi | 0x10000u), e - a);
        if (laenge >= 16)
            return false;
        const __m128i iota = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
        const __m128i drin = _mm_cmpgt_epi8(_mm_set1_epi8(char(laenge)), iota);
        // Signed: bytes of 0x80 and above are below 0x21 too.
        if (_mm_movemask_epi8(_mm_and_si128(drin, _mm_cmplt_epi8(v, _mm_set1_epi8(0x21)))))
            return false;
        const __m128i klein =
            _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('a' - 1)), _mm_cmplt_epi8(v, _mm_set1_epi8('z' + 1)));
        const __m128i ruf = _mm_and_si128(_mm_sub_epi8(v, _mm_and_si128(klein, _mm_set1_epi8(0x20))), drin);
        if (const unsigned strich =
                unsigned(_mm_movemask_epi8(_mm_and_si128(drin, _mm_cmpeq_epi8(v, _mm_set1_epi8('/'))))))
            return nimmMitStrich(ruf, strich, laenge);
        if (laenge == 0) {
            nimmRuf(nullptr, 0, 0, false);
            return true;
        }
        // The hash of streuwert, from the two words the call is held in.
        quint64 h = mische(streuAnfang(laenge), quint64(_mm_cvtsi128_si64(ruf)));
        if (laenge > 8)
            h = mische(h, quint64(_mm_cvtsi128_si64(_mm_unpackhi_epi64(ruf, ruf))));
        // Stored straight from the register: the block has kKurz bytes of room.
        const size_t ende = rufeEnde;
        if (ende + size_t(laenge) + 1 + kKurz > rufeGroesse || ende + size_t(laenge) + 1 >= kOhneRuf) {
            alignas(16) char g[16];
            _mm_store_si128(reinterpret_cast<__m128i *>(g), ruf);
            nimmRuf(g, laenge, streuEnde(h), false);
            return true;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i *>(rufe.get() + ende), ruf);
        rufe[ende + size_t(laenge)] = kTrenner;
        rufeEnde = ende + size_t(laenge) + 1;
        streu[imBau] = streuEnde(h);
        rufPos[imBau] = quint32(ende);
        ++imBau;
        return true;
    }

    // A call with '/' (upper case in ruf, no blanks, strich the
    // places of '/'): its base part, as basisTeil finds it.
    [[gnu::noinline]] bool nimmMitStrich(__m128i ruf, unsigned strich, qsizetype laenge)
    {
        alignas(16) char g[16];
        _mm_store_si128(reinterpret_cast<__m128i *>(g), ruf);
        const unsigned buchstaben = unsigned(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpgt_epi8(ruf, _mm_set1_epi8('A' - 1)), _mm_cmplt_epi8(ruf, _mm_set1_epi8('Z' + 1)))));
        const unsigned ziffern = unsigned(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpgt_epi8(ruf, _mm_set1_epi8('0' - 1)), _mm_cmplt_epi8(ruf, _mm_set1_epi8('9' + 1)))));
        qsizetype besterAnfang = 0, besteLaenge = -1, ersatzAnfang = 0, ersatzLaenge = 0;
        unsigned enden = strich | (1u << laenge);
        for (qsizetype anfang = 0;; enden &= enden - 1) {
            const qsizetype ende = std::countr_zero(enden);
            const unsigned teil = ((1u << ende) - 1) & ~((1u << anfang) - 1);
            const qsizetype l = ende - anfang;
            if ((buchstaben & teil) && (ziffern & teil) && l > besteLaenge) {
                besterAnfang = anfang;
                besteLaenge = l;
            }
            if (l > ersatzLaenge) {
                ersatzAnfang = anfang;
                ersatzLaenge = l;
            }
            if (ende == laenge)
                break;
            anfang = ende + 1;
        }
        const qsizetype a = besteLaenge > 0 ? besterAnfang : ersatzAnfang;
        const qsizetype l = besteLaenge > 0 ? besteLaenge : ersatzLaenge;
        const QByteArrayView k(g + a, l);
        nimmRuf(k.data(), l, l == 0 ? 0 : streuwert(k), false);
        return true;
    }
#endif

#if defined(__SSE2__)
    // The blocks of scanne from b on when they hold a double quote: each
    // line learns whether it has one. Returns where the next block starts.
    qsizetype mitQuotes(qsizetype b, qsizetype bis, const Masken *m, qsizetype bloecke, qsizetype &anfang,
                        qsizetype &letzteQuote, quint64 &crVorher)
    {
        const char *const p = bytes.constData();
        for (const Masken *mEnde = m + bloecke; m < mEnde; ++m, b += 64) {
            quint64 mcr = m->cr, mlf = m->lf, mq = m->quote;
            if (bis - b < 64) {
                const quint64 gueltig = (quint64(1) << (bis - b)) - 1;
                mcr &= gueltig;
                mlf &= gueltig;
                mq &= gueltig;
            }
            // One bit per break: each LF, and each CR not followed by one.
            const quint64 lfDanach = (mlf >> 1) | (b + 64 < bis && p[b + 64] == '\n' ? quint64(1) << 63 : 0);
            // LFs after a CR: the line ends one byte earlier.
            const quint64 crlf = mlf & ((mcr << 1) | crVorher);
            crVorher = mcr >> 63;
            for (quint64 mb = mlf | (mcr & ~lfDanach); mb; mb &= mb - 1) {
                const int i = std::countr_zero(mb);
                const qsizetype q = b + i;
                const quint64 davor = mq & ((quint64(1) << i) - 1);
                if (davor)
                    letzteQuote = b + 63 - std::countl_zero(davor);
                nimmZeile(anfang, q - qsizetype((crlf >> i) & 1), letzteQuote >= anfang);
                anfang = q + 1;
            }
            if (mq)
                letzteQuote = b + 63 - std::countl_zero(mq);
        }
        return b;
    }
#endif

    // The lines of bytes[anfang, bis): one pass of 64-byte steps finds the
    // breaks and double quotes. A CR at bis - 1 waits for a LF that may
    // follow unless ende. anfang moves past the lines taken; suche is where
    // the next pass starts looking; letzteQuote the last quote seen.
    void scanne(qsizetype &anfang, qsizetype &suche, qsizetype &letzteQuote, qsizetype bis, bool ende)
    {
        const char *const p = bytes.constData();
#if defined(__SSE2__)
        // A CR at the end waits for the next piece, which may begin with a LF.
        if (!ende && bis > suche && p[bis - 1] == '\r')
            --bis;
        // Masks for 16 KiB at a time, whose lines are then taken while
        // their bytes are still in the first-level cache.
        constexpr qsizetype kBloecke = 256;
        if (maskenPuffer.size() < size_t(kBloecke)) {
            maskenPuffer.resize(size_t(kBloecke));
            endenPuffer.resize(size_t(kBloecke) * 64 + 4);
        }
        quint64 crVorher = 0; // a CR in the last byte of the block before
        for (qsizetype b = suche; b < bis;) {
            const qsizetype bloecke = std::min(kBloecke, (bis - b + 63) / 64);
            masken(p + b, bloecke, maskenPuffer.data());
            const Masken *const m0 = maskenPuffer.data();
            quint64 quotes = 0;
            for (qsizetype j = 0; j < bloecke; ++j)
                quotes |= m0[j].quote;
            if (quotes) {
                b = mitQuotes(b, bis, m0, bloecke, anfang, letzteQuote, crVorher);
                continue;
            }
            // No quote here: the breaks are written down first, four a
            // block without a branch per break, then the lines taken in a
            // loop whose count is known.
            qint32 *const enden = endenPuffer.data();
            qsizetype anzahl = 0;
            const qsizetype b0 = b;
            for (const Masken *m = m0, *mEnde = m0 + bloecke; m < mEnde; ++m, b += 64) {
                quint64 mcr = m->cr, mlf = m->lf;
                if (bis - b < 64) {
                    const quint64 gueltig = (quint64(1) << (bis - b)) - 1;
                    mcr &= gueltig;
                    mlf &= gueltig;
                }
                // The next block's first byte: from its mask when it has one.
                const bool lfFolgt = m + 1 < mEnde ? (m[1].lf & 1) != 0 : (b + 64 < bis && p[b + 64] == '\n');
                const quint64 lfDanach = (mlf >> 1) | (quint64(lfFolgt) << 63);
                crVorher = mcr >> 63;
                quint64 mb = mlf | (mcr & ~lfDanach);
                const qint32 o = qint32(b - b0);
                for (int k = 0; k < 4; ++k) {
                    enden[anzahl] = o + std::countr_zero(mb);
                    anzahl += mb != 0;
                    mb &= mb - 1;
                }
                for (; mb; mb &= mb - 1)
                    enden[anzahl++] = o + std::countr_zero(mb);
            }
            const bool quoteDavor = letzteQuote >= anfang;
            for (qsizetype k = 0; k < anzahl; ++k) {
                const qsizetype q = b0 + enden[k];
                const qsizetype zende = q > anfang && p[q] == '\n' && p[q - 1] == '\r' ? q - 1 : q;
                nimmZeile(anfang, zende, k == 0 && quoteDavor);
                anfang = q + 1;
            }
        }
        suche = bis;
#else
        for (qsizetype q = suche; q < bis; ++q) {
            if (p[q] == '"')
                letzteQuote = q;
            if ((p[q] != '\r' && p[q] != '\n') || q < anfang)
                continue;
            if (p[q] == '\r' && q + 1 == bis && !ende) {
                suche = q;
                return;
            }
            nimmZeile(anfang, q, letzteQuote >= anfang);
            anfang = q + 1 + ((p[q] == '\r' && q + 1 < bis && p[q + 1] == '\n') ? 1 : 0);
        }
        suche = bis;
#endif
        if (ende && anfang < bis) {
            nimmZeile(anfang, bis, letzteQuote >= anfang);
            anfang = bis;
        }
    }

    static std::unique_ptr<Daten> baue(const QString &pfad);
};

// A Windows-1252 or UTF-8 file is read into one buffer whose pieces are
// taken apart while they are still in the cache; a UTF-16 file is read as
// text and kept as UTF-8.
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
    if (d->stand.groesse >= qint64(kNeu) - kRand) {
        d->lesbar = false; // positions are 31 bits
        return d;
    }
    d->vorbereiten(d->stand.groesse / 64 + 16);

    constexpr qsizetype kStueck = 256 * 1024;
    // Room for the read that finds the end, so a file of the size seen is
    // read into this one buffer.
    d->bytes = QByteArray(qsizetype(d->stand.groesse) + 4096 + kRand, Qt::Uninitialized);
    qsizetype anfang = 0, suche = 0, letzteQuote = -1;
    bool erstes = true;
    for (bool ende = false; !ende;) {
        if (d->fuellung == d->bytes.size() - kRand) {
            // Grown since its size was taken.
            if (d->bytes.size() >= qsizetype(kNeu) / 2) {
                d->lesbar = false;
                return d;
            }
            d->bytes.resize(d->bytes.size() * 2);
        }
        const qint64 n =
            datei.read(d->bytes.data() + d->fuellung, std::min(kStueck, d->bytes.size() - kRand - d->fuellung));
        if (n < 0) {
            d->lesbar = false;
            return d;
        }
        ende = n == 0;
        d->fuellung += n;
        if (erstes && (d->fuellung >= 3 || ende)) {
            erstes = false;
            const TextFile::Encoding enc =
                TextFile::detect(d->bytes.first(std::min<qsizetype>(d->fuellung, 3)), &anfang);
            if (enc == TextFile::Encoding::Utf16LeBom || enc == TextFile::Encoding::Utf16BeBom) {
                datei.close();
                TextFile::Content c = TextFile::read(pfad);
                if (!c.ok) {
                    d->lesbar = false;
                    return d;
                }
                QByteArray b = c.lines.join(u'\n').toUtf8();
                if (!c.lines.isEmpty())
                    b.append('\n');
                d->fuellung = b.size();
                b.resize(b.size() + kRand);
                d->bytes = std::move(b);
                d->utf8 = true;
                anfang = suche = 0;
                d->scanne(anfang, suche, letzteQuote, d->fuellung, true);
                d->baueFertig();
                return d;
            }
            d->utf8 = enc == TextFile::Encoding::Utf8Bom;
            suche = anfang;
        }
        if (!erstes)
            d->scanne(anfang, suche, letzteQuote, d->fuellung, ende);
    }
    d->baueFertig();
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
    return f.isEmpty() ? kKeinBand : bandAus(Bandsuche::aktuell(), f.utf16(), f.size());
}

int TRufIndex::BandAusFrequenz(QByteArrayView freq)
{
    const QByteArrayView f = TextFile::trimBlanks(freq);
    for (const char c : f) {
        if (quint8(c) >= 0x80) // decoded: the text decides
            return BandAusFrequenz(TextFile::fromWindows1252(f));
    }
    return f.isEmpty() ? kKeinBand : bandAus(Bandsuche::aktuell(), f.data(), f.size());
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
    const int vorher = int(d.lage.size());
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
    if (passt) {
        switch (v.art) {
        case TLogbuch::Schreibvorgang::Angehaengt:
            passt = d.haengeAn(v.zeile, v.neueZeile);
            break;
        case TLogbuch::Schreibvorgang::Ersetzt:
            passt = d.ersetze(v.zeile, v.neueZeile);
            break;
        case TLogbuch::Schreibvorgang::Geloescht:
            d.loesche(v.zeile);
            break;
        case TLogbuch::Schreibvorgang::Eingefuegt:
            passt = d.fuegeEin(v.zeile, v.neueZeile);
            break;
        }
    }
    if (!passt) {
        m_veraltet = true;
        Starte();
        Q_EMIT geaendert();
        return;
    }
    d.stand = stempel(m_pfad);
    Q_EMIT geaendert();
}

namespace {

struct Gefunden
{
    int zeile;
    Werte w;
};

bool spaeter(const Gefunden &a, const Gefunden &b)
{
    if (a.w.datum != b.w.datum)
        return a.w.datum > b.w.datum;
    if (a.w.minuten != b.w.minuten)
        return a.w.minuten > b.w.minuten;
    return a.zeile > b.zeile;
}

TRufIndex::QSO alsQSO(const Gefunden &g)
{
    TRufIndex::QSO q;
    q.zeile = g.zeile;
    q.datum = g.w.datum;
    q.minuten = g.w.minuten;
    q.band = g.w.band;
    q.mode = QString::fromUtf8(g.w.mode);
    return q;
}

// The lines of a base call, read again from their bytes.
std::vector<Gefunden> zeilenVon(const TRufIndex::Daten &d, const QByteArray &k)
{
    std::vector<Gefunden> r;
    if (k.isEmpty())
        return r;
    for (const int z : d.zeilenMit(streuwert(k))) {
        bool utf8 = false;
        const QByteArrayView b = d.zeile(z, utf8);
        Werte w = werteAusZeile(b, utf8);
        if (w.ruf == k)
            r.push_back({z, std::move(w)});
    }
    return r;
}

} // namespace

QList<TRufIndex::QSO> TRufIndex::QSOs(QStringView call) const
{
    QList<QSO> r;
    if (!Bereit() || !m_daten->lesbar)
        return r;
    for (const Gefunden &g : zeilenVon(*m_daten, Basisrufzeichen(call).toUtf8()))
        r.append(alsQSO(g));
    return r;
}

QStringList TRufIndex::RufeMitTeil(QStringView teil, int hoechstens) const
{
    QStringList out;
    const QByteArray k = teil.trimmed().toString().toUpper().toUtf8();
    if (!Bereit() || !m_daten->lesbar || k.isEmpty() || hoechstens <= 0)
        return out;
    // The lines' calls lie one after the other in one block, each ended by
    // a break, in the file's order (later writes at the end): a hit lies
    // within one call, which is taken once.
    const Daten &d = *m_daten;
    if (k.contains(Daten::kTrenner))
        return out;
    const QByteArrayMatcher matcher(k);
    const char *const block = d.rufe.get();
    const qsizetype ende = qsizetype(d.rufeEnde);
    qsizetype pos = 0;
    while (out.size() < hoechstens) {
        const qsizetype treffer = matcher.indexIn(block, ende, pos);
        if (treffer < 0)
            break;
        qsizetype a = treffer;
        while (a > 0 && block[a - 1] != Daten::kTrenner)
            --a;
        const auto *t =
            static_cast<const char *>(std::memchr(block + treffer, Daten::kTrenner, size_t(ende - treffer)));
        const qsizetype e = t ? t - block : ende;
        const QString ruf = QString::fromUtf8(block + a, e - a);
        if (!out.contains(ruf))
            out << ruf;
        pos = e + 1;
    }
    return out;
}

TRufIndex::Auskunft TRufIndex::Frage(QStringView call, int band, QStringView mode, const QStringList &ausgenommen) const
{
    Auskunft a;
    if (!Bereit() || !m_daten->lesbar)
        return a;
    const QByteArray k = Basisrufzeichen(call).toUtf8();
    if (k.isEmpty())
        return a;
    const std::vector<Gefunden> qsos = zeilenVon(*m_daten, k);
    if (qsos.empty())
        return a;
    const QByteArray m = ToStrings::trimView(mode).toString().toUpper().toUtf8();

    // The QSO being changed: the last line with its values (the line a
    // change finds is the last of identical ones).
    int ohne = -1;
    if (!ausgenommen.isEmpty()) {
        const Werte p = werteAusTexten(ausgenommen);
        if (p.ruf == k) {
            for (const Gefunden &g : qsos) {
                if (g.w.datum == p.datum && g.w.minuten == p.minuten && g.w.band == p.band && g.w.mode == p.mode
                    && g.zeile > ohne)
                    ohne = g.zeile;
            }
        }
    }

    const Gefunden *letztes = nullptr;
    const Gefunden *dupe = nullptr;
    for (const Gefunden &g : qsos) {
        if (g.zeile == ohne)
            continue;
        ++a.anzahl;
        if (!letztes || spaeter(g, *letztes))
            letztes = &g;
        if (band != kKeinBand && !m.isEmpty() && g.w.band == band && g.w.mode == m && (!dupe || spaeter(g, *dupe)))
            dupe = &g;
    }
    if (letztes)
        a.letztes = alsQSO(*letztes);
    if (dupe) {
        a.dupe = true;
        a.dupeQSO = alsQSO(*dupe);
    }
    return a;
}

int TRufIndex::Zeilen() const
{
    return m_daten ? int(m_daten->lage.size()) : 0;
}

qint64 TRufIndex::Speicher() const
{
    if (!m_daten)
        return 0;
    const Daten &d = *m_daten;
    qint64 n = sizeof(Daten) + d.bytes.capacity() + d.neu.capacity();
    n += qint64(d.rufeGroesse);
    n += qint64((d.lage.capacity() + d.streu.capacity() + d.rufPos.capacity()) * sizeof(quint32));
    n += qint64(d.maskenPuffer.capacity() * sizeof(Masken) + d.endenPuffer.capacity() * sizeof(qint32));
    return n;
}
