/*
 * Reads the logbook's bytes into a compact table of lines (Lies) and counts that table for a
 * chosen period and own call (Zaehle). Lies decodes UTF-16 files whole; other files are split as
 * bytes, and each field's distinct values are numbered through Tafel and Zahlen, which sit on
 * Karte, an open hash table, so each distinct text is decoded and worked out once. rechne runs a
 * read-and-count or a count-only job on a one-thread pool and posts its result to uebernehme on
 * the object's thread. m_auftrag makes only the newest job's result count, and m_lesenFaellig
 * makes a new choice read the file again while a read is still pending.
 */
#include "TStatistik.h"

#include "TRufIndex.h"
#include "TextFile.h"
#include "ToBaender.h"
#include "ToStrings.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

const QString TStatistik::kOhneBandText = QStringLiteral("ohne Band");
const QString TStatistik::kOhneDatumText = QStringLiteral("ohne Datum");

namespace {

// "h:mm" or "hh:mm": minutes of the day, else -1.
int minutenAus(QStringView t)
{
    t = ToStrings::trimView(t);
    const qsizetype dp = t.indexOf(u':');
    // The colon must sit at index 1 or 2 with exactly two characters after it: "7:05" gives dp 1
    // and size 4, so h 7, m 5 and the result 425; "12:5" fails here.
    if (dp < 1 || dp > 2 || t.size() - dp != 3)
        return -1;
    int h = 0, m = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (i == dp)
            continue;
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        (i < dp ? h : m) = (i < dp ? h : m) * 10 + (c - u'0');
    }
    // Any digits pass the loop, so the ranges are checked here: "24:00" and "9:60" give -1.
    return h <= 23 && m <= 59 ? h * 60 + m : -1;
}

// ASCII letters only; bytes from 0x80 up stay as they are, so UTF-8 sequences are not altered.
char gross(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// Trims, then upper-cases by Unicode rules; used for the decoded texts.
QString gross(QStringView t)
{
    return ToStrings::trimView(t).toString().toUpper();
}

QByteArrayView getrimmt(QByteArrayView b)
{
    return TextFile::trimBlanks(b);
}

// Distinct byte strings and a number for each: the strings in one byte
// block, an open table whose slots keep the hash (a probe reads only the
// table), no allocation per string. Searched with a view of the line.
class Karte
{
public:
    // Keeps the slot count a power of two, at least 64 and at least twice n: n 100 goes 64, 128,
    // 256. The table then stays at most half full.
    void reserve(size_t n)
    {
        size_t plaetze = 64;
        while (plaetze < n * 2)
            plaetze *= 2;
        if (plaetze > m_plaetze.size())
            neuVerteilen(plaetze);
        m_eintraege.reserve(n);
    }

    // The number of k, or nullptr; remembers where k goes (fuegeEin).
    const int *finde(std::string_view k)
    {
        // The table is made on the first search.
        if (m_plaetze.empty())
            neuVerteilen(64);
        // The hash, and below the empty slot, are kept for fuegeEin, which must follow a finde of
        // the same key that gave nullptr, with no other finde between.
        m_streu = streu(k);
        const size_t maske = m_plaetze.size() - 1;
        // Linear probing; it ends at an empty slot because fuegeEin never lets the table be more
        // than half full.
        for (size_t i = m_streu & maske;; i = (i + 1) & maske) {
            const Platz p = m_plaetze[i];
            if (p.eintrag < 0) {
                m_frei = i;
                return nullptr;
            }
            const Eintrag &e = m_eintraege[size_t(p.eintrag)];
            // The stored hash is compared first, so the bytes are read only on a hash match.
            if (p.streu == m_streu && std::string_view(m_bytes.data() + e.anfang, e.laenge) == k)
                return &e.wert;
        }
    }

    // Fetches the slot where the search for k starts into the cache, so a
    // later finde(k) need not wait for memory.
    void vormerken(std::string_view k) const
    {
        // A cache hint only; it changes no state and is skipped before the table exists.
        if (!m_plaetze.empty())
            __builtin_prefetch(&m_plaetze[streu(k) & (m_plaetze.size() - 1)]);
    }

    // k, for which finde just gave nullptr, gets wert.
    void fuegeEin(std::string_view k, int wert)
    {
        // Uses the slot and hash the preceding finde left.
        m_plaetze[m_frei] = {m_streu, qint32(m_eintraege.size())};
        m_eintraege.push_back({quint32(m_bytes.size()), quint32(k.size()), wert});
        m_bytes.append(k);
        // Growing moves slots, so m_frei is stale after this; the next finde sets it again.
        if (m_eintraege.size() * 2 > m_plaetze.size())
            neuVerteilen(m_plaetze.size() * 2);
    }

private:
    // The hash is kept in the slot so a probe can skip non-matching entries without reading them.
    struct Platz
    {
        quint32 streu;
        qint32 eintrag; // -1: empty
    };
    // An offset into m_bytes, not a pointer, because appending to m_bytes can move its storage.
    struct Eintrag
    {
        quint32 anfang;
        quint32 laenge;
        int wert;
    };

    // Eight bytes at a time, each word mixed by a multiplication.
    static quint32 streu(std::string_view k)
    {
        // The length enters the start value because the tail is zero-padded below: without it "a"
        // and "a\0" would hash alike.
        quint64 h = 0x9E3779B97F4A7C15ULL ^ k.size();
        size_t i = 0;
        for (; i + 8 <= k.size(); i += 8) {
            quint64 w;
            std::memcpy(&w, k.data() + i, 8);
            h = (h ^ w) * 0xFF51AFD7ED558CCDULL;
            h ^= h >> 32;
        }
        if (i < k.size()) {
            quint64 w = 0;
            std::memcpy(&w, k.data() + i, k.size() - i);
            h = (h ^ w) * 0xFF51AFD7ED558CCDULL;
            h ^= h >> 32;
        }
        // A last mixing step; the upper 32 bits are returned because they are the best mixed.
        h *= 0xC4CEB9FE1A85EC53ULL;
        return quint32(h >> 32);
    }

    // Reinserts by the stored hash, without rehashing bytes; entries and bytes stay, so every
    // number stays valid.
    void neuVerteilen(size_t plaetze)
    {
        std::vector<Platz> neu(plaetze, Platz{0, -1});
        const size_t maske = plaetze - 1;
        for (const Platz &p : m_plaetze) {
            if (p.eintrag < 0)
                continue;
            size_t i = p.streu & maske;
            while (neu[i].eintrag >= 0)
                i = (i + 1) & maske;
            neu[i] = p;
        }
        m_plaetze.swap(neu);
    }

    // Must be a power of two, since slots are chosen by masking with size - 1.
    std::vector<Platz> m_plaetze; // a power of two
    std::vector<Eintrag> m_eintraege;
    std::string m_bytes;
    quint32 m_streu = 0;
    size_t m_frei = 0;
};

// No copy: the view is valid only while b's bytes are.
std::string_view sicht(QByteArrayView b)
{
    return {b.data(), size_t(b.size())};
}

// Values of one field, each distinct text once: looked up by the bytes as
// they stand in the file (the same bytes as the line before need no look-up
// at all), then by the text they mean (upper case, trimmed, as UTF-8).
struct Tafel
{
    // roh maps raw bytes of non-ASCII values to numbers; text maps the upper-case UTF-8 text; a
    // number is an index in werte.
    Karte roh;
    Karte text;
    QStringList werte;
    // The previous line's raw bytes and their number, for a repeat with no look-up; letzterWert -1
    // means none yet.
    std::string letztes;
    // Reused buffer for the upper-cased ASCII key.
    std::string puffer;
    int letzterWert = -1;

    // alsText is called only for a text not seen yet.
    int nimmNormal(std::string_view utf8, const std::function<QString()> &alsText)
    {
        if (const int *w = text.finde(utf8))
            return *w;
        const int i = int(werte.size());
        werte.append(alsText());
        text.fuegeEin(utf8, i);
        return i;
    }

    // The look-up of nimm(b) for a line still to come starts on its way.
    void vormerken(QByteArrayView b) const
    {
        // Values over 32 bytes get no prefetch. oben collects the bits of every byte, so it is
        // below 0x80 only for pure ASCII, which nimm looks up in text under the same upper-cased
        // key; others go to roh.
        b = getrimmt(b);
        char gr[32];
        if (b.size() > qsizetype(sizeof gr))
            return;
        quint8 oben = 0;
        for (qsizetype i = 0; i < b.size(); ++i) {
            oben |= quint8(b[i]);
            gr[i] = gross(b[i]);
        }
        if (oben < 0x80)
            text.vormerken(std::string_view(gr, size_t(b.size())));
        else
            roh.vormerken(sicht(b));
    }

    // Callers pass text already trimmed and upper-cased (gross); its UTF-8 is the key of text.
    int nimm(const QString &t)
    {
        const QByteArray u = t.toUtf8();
        return nimmNormal(sicht(u), [&t] { return t; });
    }

    int nimm(QByteArrayView b, bool utf8)
    {
        b = getrimmt(b);
        const std::string_view k = sicht(b);
        // The same bytes as the line before give the same number without hashing.
        if (letzterWert >= 0 && k == letztes)
            return letzterWert;
        bool ascii = true;
        for (const char c : k)
            ascii = ascii && quint8(c) < 0x80;
        int w;
        // For ASCII, upper-casing bytes matches toUpper, so "dl1abc" and "DL1ABC" get one number.
        if (ascii) {
            // Upper case on the bytes: one look-up by the text meant.
            puffer.assign(k);
            for (char &c : puffer)
                c = gross(c);
            w = nimmNormal(puffer, [this] { return QString::fromLatin1(puffer.data(), qsizetype(puffer.size())); });
        } else {
            // Non-ASCII bytes are mapped raw first; a new value is decoded and numbered by its
            // upper-case text, so two spellings in different bytes can share one number.
            if (const int *gefunden = roh.finde(k)) {
                w = *gefunden;
            } else {
                // Decoded as UTF-8 only when the file had a UTF-8 BOM, else as Windows-1252.
                w = nimm(gross(utf8 ? QString::fromUtf8(b) : TextFile::fromWindows1252(b)));
                roh.fuegeEin(k, w);
            }
        }
        letztes.assign(k);
        letzterWert = w;
        return w;
    }
};

// A number from a field's bytes, worked out once per distinct text.
struct Zahlen
{
    // Raw bytes to the computed number; no text table, since only the number is kept.
    Karte roh;
    std::string letztes;
    // INT_MIN marks an empty cache because -1 and 0 are real results.
    int letzterWert = INT_MIN;

    template<class F>
    int nimm(QByteArrayView b, bool utf8, F rechne)
    {
        b = getrimmt(b);
        const std::string_view k = sicht(b);
        if (letzterWert != INT_MIN && k == letztes)
            return letzterWert;
        int w;
        if (const int *gefunden = roh.finde(k)) {
            w = *gefunden;
        } else {
            // rechne gets the trimmed, decoded text, once per distinct byte string.
            w = rechne(utf8 ? QString::fromUtf8(b) : TextFile::fromWindows1252(b));
            roh.fuegeEin(k, w);
        }
        letztes.assign(k);
        letzterWert = w;
        return w;
    }
};

int datumAus(const QString &t)
{
    return TRufIndex::DatumAusText(t);
}

int bandAus(const QString &t)
{
    return TRufIndex::BandAusFrequenz(t);
}

// year * 10000 + month * 100 + day, so comparing these integers compares the dates.
int tagZahl(QDate d)
{
    return d.year() * 10000 + d.month() * 100 + d.day();
}

} // namespace

struct TStatistik::Daten
{
    struct Zeile
    {
        qint32 nr; // line of the file
        qint32 datum; // yyyymmdd or 0
        qint32 mode; // index in modi
        qint32 eigenes; // index in eigene
        qint32 ruf; // index in rufe
        qint16 minuten; // or -1
        qint8 band; // or kOhneBand
    };
    // Only non-blank lines; their nr keeps the file line.
    std::vector<Zeile> zeilen;
    QStringList modi, eigene, rufe;
    // One entry per distinct call number, filled in the order calls are first met.
    std::vector<qint32> rufLand; // per call: index in laender, -1 none
    QList<Land> laender;
    // Every line, blank ones included.
    int zeilenDerDatei = 0;
    bool lesbar = true;
};

namespace {

// The look-up state of one Lies call; it writes into d.
struct Leser
{
    TStatistik::Daten &d;
    const TStatistik::Nachschlagen &nachschlagen;
    Tafel modi, eigene, rufe;
    Zahlen datum, minuten, band;
    QHash<int, int> landIndex; // entity number → index in laender

    // rufe numbers calls 0, 1, 2 in order of first use, so a new call's number equals
    // rufLand.size() and a known one is smaller and returns here: the look-up runs once per
    // distinct call.
    void ruf(int r, const QString &call)
    {
        if (size_t(r) < d.rufLand.size())
            return;
        Q_ASSERT(size_t(r) == d.rufLand.size());
        qint32 l = -1;
        // No look-up function or an empty call gives no entity.
        const TStatistik::Land land = nachschlagen && !call.isEmpty() ? nachschlagen(call) : TStatistik::Land{};
        // nummer <= 0 means none; otherwise laender holds each entity once, in the order first
        // met.
        if (land.nummer > 0) {
            const auto it = landIndex.constFind(land.nummer);
            if (it != landIndex.cend()) {
                l = *it;
            } else {
                l = qint32(d.laender.size());
                d.laender.append(land);
                landIndex.insert(land.nummer, l);
            }
        }
        d.rufLand.push_back(l);
    }

    void zeile(int nr, const std::array<QByteArrayView, TLogbuch::kFelder> &f, bool utf8)
    {
        // A line blank in every field is skipped, though Lies still counts it.
        bool leer = true;
        for (const QByteArrayView b : f)
            leer = leer && getrimmt(b).isEmpty();
        if (leer)
            return;
        TStatistik::Daten::Zeile z;
        z.nr = nr;
        z.datum = datum.nimm(f[TLogbuch::kDatum], utf8, datumAus);
        z.minuten = qint16(minuten.nimm(f[TLogbuch::kUTC], utf8, minutenAus));
        z.band = qint8(band.nimm(f[TLogbuch::kFreq], utf8, bandAus));
        z.mode = modi.nimm(f[TLogbuch::kMode], utf8);
        z.eigenes = eigene.nimm(f[TLogbuch::kMeinCall], utf8);
        z.ruf = rufe.nimm(f[TLogbuch::kCall], utf8);
        // The call text passed is the upper-case one stored in werte.
        ruf(z.ruf, rufe.werte.at(z.ruf));
        d.zeilen.push_back(z);
    }

    // A line read as its texts (a UTF-16 file, a line with double quotes).
    void zeile(int nr, const QStringList &f)
    {
        const auto feld = [&f](int i) { return i < f.size() ? f.at(i) : QString(); };
        bool leer = true;
        for (const QString &s : f)
            leer = leer && ToStrings::trimView(s).isEmpty();
        if (leer)
            return;
        TStatistik::Daten::Zeile z;
        z.nr = nr;
        z.datum = datumAus(feld(TLogbuch::kDatum));
        z.minuten = qint16(minutenAus(feld(TLogbuch::kUTC)));
        z.band = qint8(bandAus(feld(TLogbuch::kFreq)));
        z.mode = modi.nimm(gross(feld(TLogbuch::kMode)));
        z.eigenes = eigene.nimm(gross(feld(TLogbuch::kMeinCall)));
        z.ruf = rufe.nimm(gross(feld(TLogbuch::kCall)));
        ruf(z.ruf, rufe.werte.at(z.ruf));
        d.zeilen.push_back(z);
    }
};

} // namespace

std::shared_ptr<const TStatistik::Daten> TStatistik::Lies(const QByteArray &bytes, const Nachschlagen &nachschlagen)
{
    auto d = std::make_shared<Daten>();
    // Daten is shared only after it is fully built.
    Leser l{*d, nachschlagen, {}, {}, {}, {}, {}, {}, {}};
    qsizetype bom = 0;
    // bom gets the BOM length, skipped below.
    const TextFile::Encoding enc = TextFile::detect(bytes, &bom);
    int nr = 0;
    if (enc == TextFile::Encoding::Utf16LeBom || enc == TextFile::Encoding::Utf16BeBom) {
        const QString text = TextFile::decode(bytes);
        qsizetype pos = 0;
        QStringView z;
        while (TextFile::nextLine(text, pos, z))
            l.zeile(nr++, TLogbuch::QSOFelder(z));
    } else {
        // Any encoding other than the UTF-16 ones is read as bytes, as UTF-8 only with a UTF-8
        // BOM.
        const bool utf8 = enc == TextFile::Encoding::Utf8Bom;
        const QByteArrayView alles = QByteArrayView(bytes).sliced(bom);
        // A guess of one line per 64 bytes, plus 16.
        d->zeilen.reserve(size_t(alles.size() / 64 + 16));
        l.rufe.text.reserve(size_t(alles.size() / 64 + 16));
        // Each line is split one line ahead, and the slot of its call
        // fetched, while the line before is counted: nearly every call is
        // new to the table, whose slot would otherwise be waited for.
        std::array<QByteArrayView, TLogbuch::kFelder> f[2];
        QByteArrayView z[2];
        bool ohneQuotes[2] = {false, false};
        qsizetype pos = 0;
        // Fills slot i; only lines split without quotes have their call's slot fetched.
        const auto naechste = [&](int i) {
            if (!TextFile::nextLine(alles, pos, z[i]))
                return false;
            ohneQuotes[i] = TLogbuch::QSOFelderOhneQuotes(z[i], f[i]);
            if (ohneQuotes[i])
                l.rufe.vormerken(f[i][TLogbuch::kCall]);
            return true;
        };
        int jetzt = 0;
        for (bool da = naechste(jetzt); da;) {
            const bool weiter = naechste(jetzt ^ 1);
            if (ohneQuotes[jetzt])
                l.zeile(nr, f[jetzt], utf8);
            else
                l.zeile(nr,
                        TLogbuch::QSOFelder(utf8 ? QString::fromUtf8(z[jetzt]) : TextFile::fromWindows1252(z[jetzt])));
            // Every line advances nr, so a QSO's zeile is its file line.
            ++nr;
            jetzt ^= 1;
            da = weiter;
        }
    }
    d->zeilenDerDatei = nr;
    // The texts are copied out once every line is numbered.
    d->modi = l.modi.werte;
    d->eigene = l.eigene.werte;
    d->rufe = l.rufe.werte;
    return d;
}

void TStatistik::Grenzen(const Auswahl &auswahl, QDate heute, int &von, int &bis)
{
    // Open by default: 0 up to INT_MAX.
    von = 0;
    bis = INT_MAX;
    switch (auswahl.zeitraum) {
    case Alle:
        break;
    case DiesesJahr:
        von = heute.year() * 10000 + 101;
        bis = heute.year() * 10000 + 1231;
        break;
    case Letzte12Monate: {
        // Twelve whole months up to and including this one.
        const QDate erster = QDate(heute.year(), heute.month(), 1).addMonths(-11);
        von = tagZahl(erster);
        // Day 31 is only an upper bound, so shorter months need no care.
        bis = heute.year() * 10000 + heute.month() * 100 + 31;
        break;
    }
    case EigenerZeitraum:
        // An invalid date leaves that side open.
        if (auswahl.von.isValid())
            von = tagZahl(auswahl.von);
        if (auswahl.bis.isValid())
            bis = tagZahl(auswahl.bis);
        break;
    }
}

TStatistik::Ergebnis TStatistik::Zaehle(const Daten &d, const Auswahl &auswahl, QDate heute)
{
    Ergebnis e;
    e.zeilen = d.zeilenDerDatei;
    e.lesbar = d.lesbar;
    // Every non-empty own call of the log, whatever the choice.
    for (const QString &c : d.eigene) {
        if (!c.isEmpty())
            e.eigeneCalls.append(c);
    }
    e.eigeneCalls.sort();

    int von = 0, bis = INT_MAX;
    Grenzen(auswahl, heute, von, bis);
    // Undated QSOs can be placed only in the period Alle.
    const bool undatierteZaehlen = auswahl.zeitraum == Alle;
    int eigenes = -1; // -1: every own call
    if (!auswahl.eigenesCall.trimmed().isEmpty()) {
        // Upper-cased to match the table; the index is what Zeile.eigenes holds.
        eigenes = int(d.eigene.indexOf(gross(auswahl.eigenesCall)));
        if (eigenes < 0)
            return e; // a call not in the log: no QSO
    }

    // Shifted by one so kOhneBand, -1, lands in slot 0.
    std::array<int, kAnzBaender + 1> baender{};
    std::vector<int> modi(size_t(d.modi.size()), 0);
    QHash<int, int> monate;
    struct L
    {
        int qsos = 0;
        const Daten::Zeile *erstes = nullptr;
        quint32 baender = 0;
    };
    std::vector<L> laender(size_t(d.laender.size()));
    // Unreadable date or time sorts after any readable one; the file line breaks ties.
    const auto frueher = [](const Daten::Zeile &a, const Daten::Zeile &b) {
        const auto schluessel = [](const Daten::Zeile &z) {
            return std::tuple(z.datum == 0 ? INT_MAX : z.datum, z.minuten < 0 ? INT_MAX : int(z.minuten), z.nr);
        };
        return schluessel(a) < schluessel(b);
    };

    // Lines of one month usually follow each other, so the counter is kept and the hash searched
    // only when the month changes.
    int letzterMonat = -1;
    int *monatZahl = nullptr;
    for (const Daten::Zeile &z : d.zeilen) {
        if (eigenes >= 0 && z.eigenes != eigenes)
            continue;
        // Counted after the own-call filter but before the period check.
        if (z.datum == 0) {
            ++e.ohneDatum;
            if (!undatierteZaehlen)
                continue;
        } else if (z.datum < von || z.datum > bis) {
            continue;
        }
        ++e.qsos;
        ++baender[size_t(z.band + 1)];
        ++modi[size_t(z.mode)];
        if (z.datum != 0) {
            const int monat = z.datum / 100;
            if (monat != letzterMonat) {
                monatZahl = &monate[monat];
                letzterMonat = monat;
            }
            ++*monatZahl;
        }
        // minutenAus gives at most 1439, so the hour is 0 to 23.
        if (z.minuten >= 0)
            ++e.jeStunde[size_t(z.minuten / 60)];
        else
            ++e.ohneZeit;
        const qint32 land = d.rufLand[size_t(z.ruf)];
        // Only the entity part is skipped; the QSO is already counted above.
        if (land < 0) {
            ++e.ohneLand;
            continue;
        }
        L &l = laender[size_t(land)];
        ++l.qsos;
        if (z.band >= 0)
            l.baender |= quint32(1) << z.band;
        // A pointer into d.zeilen, valid as long as d.
        if (!l.erstes || frueher(z, *l.erstes))
            l.erstes = &z;
    }

    for (int b = -1; b < kAnzBaender; ++b) {
        if (baender[size_t(b + 1)])
            e.jeBand.insert(b, baender[size_t(b + 1)]);
    }
    for (size_t m = 0; m < modi.size(); ++m) {
        if (modi[m])
            e.jeMode.insert(d.modi.at(qsizetype(m)), modi[m]);
    }
    // QHash has no order; QMap sorts the months by yyyymm.
    for (auto it = monate.cbegin(); it != monate.cend(); ++it)
        e.jeMonat.insert(it.key(), it.value());
    for (size_t i = 0; i < laender.size(); ++i) {
        const L &l = laender[i];
        if (!l.qsos)
            continue;
        LandZahlen z;
        z.nummer = d.laender.at(qsizetype(i)).nummer;
        z.name = d.laender.at(qsizetype(i)).name;
        z.qsos = l.qsos;
        z.baender = l.baender;
        // l.qsos > 0, so erstes was set.
        z.erstes.zeile = l.erstes->nr;
        z.erstes.datum = l.erstes->datum;
        z.erstes.minuten = l.erstes->minuten;
        z.erstes.band = l.erstes->band;
        z.erstes.call = d.rufe.at(l.erstes->ruf);
        z.erstes.mode = d.modi.at(l.erstes->mode);
        e.laender.append(z);
        // Each entity counts once per band it was worked on.
        for (int b = 0; b < kAnzBaender; ++b) {
            if (l.baender & (quint32(1) << b))
                ++e.laenderJeBand[b];
        }
    }
    // By name in the locale's order, then by number for equal names.
    std::sort(e.laender.begin(), e.laender.end(), [](const LandZahlen &a, const LandZahlen &b) {
        const int c = QString::localeAwareCompare(a.name, b.name);
        return c != 0 ? c < 0 : a.nummer < b.nummer;
    });
    return e;
}

TStatistik::TStatistik(TLogbuch &logbuch, Nachschlagen nachschlagen, Uhr uhr, QObject *parent)
    : QObject(parent)
    , m_pfad(logbuch.Pfad())
    , m_nachschlagen(std::move(nachschlagen))
    , m_uhr(std::move(uhr))
{
    // One thread, so jobs run one after another in the order started.
    m_pool.setMaxThreadCount(1);
    // Told on the writing thread; the reading starts from this object's.
    const auto neu = [this] { rechne(true); };
    constexpr auto spaeter = Qt::QueuedConnection;
    connect(&logbuch, &TLogbuch::QSOAngehaengt, this, neu, spaeter);
    connect(&logbuch, &TLogbuch::QSOsAngehaengt, this, neu, spaeter);
    connect(&logbuch, &TLogbuch::QSOGeaendert, this, neu, spaeter);
    connect(&logbuch, &TLogbuch::QSOGeloescht, this, neu, spaeter);
    connect(&logbuch, &TLogbuch::QSOEingefuegt, this, neu, spaeter);
    connect(&logbuch, &TLogbuch::LogbuchErsetzt, this, neu, spaeter);
    connect(&logbuch, &TLogbuch::QSOsEntfernt, this, neu, spaeter);
}

TStatistik::~TStatistik()
{
    // A count still running posts its result to this object; it is dropped
    // with the object's pending events.
    m_pool.waitForDone();
}

QDate TStatistik::heute() const
{
    // An injected clock lets tests fix the day.
    return m_uhr ? m_uhr() : QDateTime::currentDateTimeUtc().date();
}

void TStatistik::Starte()
{
    rechne(true);
}

void TStatistik::SetzeAuswahl(const Auswahl &auswahl)
{
    m_auswahl = auswahl;
    // While a read of a changed file is on its way, the table is old.
    rechne(m_daten == nullptr || m_lesenFaellig);
}

void TStatistik::Warte()
{
    m_pool.waitForDone();
}

void TStatistik::rechne(bool neuLesen)
{
    // Each job gets a new number; uebernehme takes only the newest.
    const quint64 auftrag = ++m_auftrag;
    // Stays set until a result is taken, so a count started meanwhile also reads.
    m_lesenFaellig = m_lesenFaellig || neuLesen;
    // A null table makes the job read the file.
    std::shared_ptr<const Daten> daten = neuLesen ? nullptr : m_daten;
    // Path, look-up, choice and day are copied, so the job reads no member; this is used only to
    // post the result.
    m_pool.start([this, auftrag, daten, pfad = m_pfad, nachschlagen = m_nachschlagen, auswahl = m_auswahl,
                  tag = heute()]() mutable {
        if (!daten) {
            const TextFile::Bytes b = TextFile::readBytes(pfad);
            // A file that exists but cannot be read gives an empty table marked unreadable; a
            // missing one reads as no bytes.
            if (b.exists && !b.ok) {
                auto leer = std::make_shared<Daten>();
                leer->lesbar = false;
                daten = leer;
            } else {
                daten = Lies(b.exists ? b.bytes : QByteArray(), nachschlagen);
            }
        }
        Ergebnis e = Zaehle(*daten, auswahl, tag);
        // Queued, so uebernehme runs on this object's thread.
        QMetaObject::invokeMethod(
            this, [this, daten, e = std::move(e), auftrag]() mutable { uebernehme(daten, std::move(e), auftrag); },
            Qt::QueuedConnection);
    });
}

void TStatistik::uebernehme(std::shared_ptr<const Daten> daten, Ergebnis e, quint64 auftrag)
{
    // Only the latest count is shown; an older one still running is dropped.
    if (auftrag != m_auftrag)
        return;
    // The table is kept for later counts that need no read.
    m_daten = std::move(daten);
    m_lesenFaellig = false;
    m_ergebnis = std::move(e);
    m_bereit = true;
    Q_EMIT geaendert();
}
