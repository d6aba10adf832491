/*
 * Parses a country file in CSV or DAT form into a list of countries and a table of prefix and
 * exact-call entries, then resolves a typed call to its country, zones, position and UTC offset.
 * LeseText splits the records, builds one Land per record and passes each alias token to
 * leseAlias. leseAlias stores an Eintrag that carries the record's values with any per-alias
 * overrides. Two open-addressing hash tables (Tafel) map exact calls and prefixes to indexes in
 * m_eintraege. Suche tries the exact table first, then the longest matching prefix of the relevant
 * part of a slashed call, and UebernimmNummern copies entity numbers from a CSV-loaded instance
 * onto this one by matching main prefixes.
 */
#include "TLaenderDatei.h"

#include "TDatenDatei.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

bool istZiffer(char c)
{
    return c >= '0' && c <= '9';
}

bool istBuchstabe(char c)
{
    return c >= 'A' && c <= 'Z';
}

QByteArrayView trimmed(QByteArrayView v)
{
    qsizetype a = 0, e = v.size();
    // Every byte at or below the blank is stripped from both ends, including tab and the CR of
    // CRLF text.
    while (a < e && static_cast<unsigned char>(v[a]) <= ' ')
        ++a;
    while (e > a && static_cast<unsigned char>(v[e - 1]) <= ' ')
        --e;
    return v.sliced(a, e - a);
}

bool zahl(QByteArrayView v, int &out)
{
    bool ok = false;
    // toInt fails on an empty or non-numeric field, so a blank zone field rejects the whole
    // record.
    out = trimmed(v).toByteArray().toInt(&ok);
    return ok;
}

bool kommazahl(QByteArrayView v, double &out)
{
    bool ok = false;
    out = trimmed(v).toByteArray().toDouble(&ok);
    // A NaN or infinity parsed from the text counts as a failure.
    return ok && std::isfinite(out);
}

bool kontinent(QByteArrayView v)
{
    static const char *const k[] = {"AF", "AN", "AS", "EU", "NA", "OC", "SA"};
    const QByteArrayView t = trimmed(v);
    // Only the seven listed two-letter codes pass. The comparison is made after trimming and is
    // case-sensitive.
    return std::any_of(std::begin(k), std::end(k), [&](const char *x) { return t == QByteArrayView(x); });
}

// Additions after a call that name no place: portable, mobile, QRP, lighthouse,
// licence classes awaiting their call (US "/AE", "/AG"), event tags. A part of
// one letter after the call is always taken as such an addition.
bool istZusatz(QByteArrayView p)
{
    static const char *const z[] = {"QRP", "QRPP", "LH", "LGT", "YOTA", "FF", "AE", "AG", "SOTA", "POTA"};
    // A single uppercase letter such as "P" counts as an addition, while a single digit does not.
    if (p.size() == 1)
        return istBuchstabe(p[0]);
    return std::any_of(std::begin(z), std::end(z), [&](const char *x) { return p == QByteArrayView(x); });
}

// The version call "VERyyyymmdd" as yyyymmdd, 0 for any other call.
int versionsruf(QByteArrayView call)
{
    // Exactly "VER" followed by eight digits is accepted, and the eight digits are returned as a
    // number. "VER123" has the wrong length and gives 0.
    if (call.size() != 11 || !call.startsWith("VER"))
        return 0;
    for (qsizetype i = 3; i < 11; ++i)
        if (!istZiffer(call[i]))
            return 0;
    return call.sliced(3).toByteArray().toInt();
}

// Index of the part that is the base call: the longest holding a letter and
// a digit (first of equal ones), else the longest.
template<typename Teile, typename Laenge, typename Gemischt>
int basisIndex(const Teile &teile, Laenge laenge, Gemischt gemischt)
{
    // best starts at -1 so the first mixed part always wins, and the strict > keeps the earlier of
    // two equal lengths. For example, parts {F, DL1ABC, P} give 1.
    int best = -1, bestLaenge = -1;
    for (int i = 0; i < int(teile.size()); ++i)
        if (gemischt(teile[i]) && laenge(teile[i]) > bestLaenge) {
            best = i;
            bestLaenge = laenge(teile[i]);
        }
    if (best >= 0)
        return best;
    // This loop is reached only when no part is mixed. bestLaenge is still -1 here, so the longest
    // part wins, and an empty list gives -1.
    for (int i = 0; i < int(teile.size()); ++i)
        if (laenge(teile[i]) > bestLaenge) {
            best = i;
            bestLaenge = laenge(teile[i]);
        }
    return best;
}

} // namespace

int TLaenderDatei::VersionAusText(QByteArrayView text)
{
    qsizetype pos = 0;
    // Scans the raw text for an exact entry "=VER" in either format, without parsing any records.
    while ((pos = text.indexOf(QByteArrayView("=VER"), pos)) >= 0) {
        // The slice starts at the "V". Near the end of the text it is cut short, and versionsruf
        // then rejects it for its length.
        const int v = versionsruf(text.sliced(pos + 1, std::min<qsizetype>(11, text.size() - pos - 1)));
        // pos + 12 is the character after the eight digits. A further digit or letter there means
        // a longer token, so the scan moves past this match and keeps looking.
        if (v > 0 && (pos + 12 >= text.size() || (!istZiffer(text[pos + 12]) && !istBuchstabe(text[pos + 12]))))
            return v;
        pos += 4;
    }
    return 0;
}

bool TLaenderDatei::LeseDatei(const QString &pfad, QString *fehler)
{
    // Only the extension decides the format: a path ending in ".csv", in any case, is read as CSV,
    // and everything else as DAT.
    const Format format = pfad.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ? Format::CSV : Format::DAT;
    return TDatenDatei::Lies(pfad, fehler, QStringLiteral("Länder"),
                             [&](const QByteArray &text) { return LeseText(text, format); });
}

void TLaenderDatei::neuesLand(Land land, const QByteArray &praefix)
{
    // A leading "*" marks a WAE-only entity. It is stripped from the stored prefix and kept as
    // bWAE, and UebernimmNummern puts it back when matching.
    land.bWAE = praefix.startsWith('*');
    land.sPrefix = QString::fromLatin1(land.bWAE ? praefix.mid(1) : praefix);
    m_laender.push_back(std::move(land));
}

bool TLaenderDatei::LeseText(QByteArrayView text, Format format)
{
    // Every table is reset first, so a text with no valid record leaves the instance empty rather
    // than holding the previous data.
    m_laender.clear();
    m_eintraege.clear();
    m_maxPrefix = 0;
    m_version = 0;
    m_fehlerzeilen = 0;
    // About one prefix or call per 11 bytes in both forms (a third of them
    // prefixes): sized once instead of growing.
    m_eintraege.reserve(size_t(text.size() / 11));
    // Exact calls and prefixes get separate size estimates. leere rounds each one up to a power of
    // two at least twice the estimate.
    m_exakt.leere(int(text.size() / 14));
    m_prefixe.leere(int(text.size() / 30));

    // Each record ends with ';'. CSV: ten comma fields, the last the list of
    // prefixes and calls separated by blanks. DAT: eight colon fields, then
    // the list separated by commas (and line breaks).
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype ende = text.indexOf(';', pos);
        if (ende < 0)
            ende = text.size();
        // A DAT record spans several lines; only the ";" ends it, so line breaks stay inside satz.
        const QByteArrayView satz = trimmed(text.sliced(pos, ende - pos));
        pos = ende + 1;
        if (satz.isEmpty())
            continue;

        const char trenner = format == Format::CSV ? ',' : ':';
        // CSV has nine head fields before the alias list, which is its tenth field. DAT has eight,
        // the eighth being the main prefix, and the list follows the eighth colon.
        const int kopfFelder = format == Format::CSV ? 9 : 8;
        std::vector<QByteArrayView> felder;
        qsizetype a = 0;
        // Only the head fields are split off, so separators inside the alias list stay untouched.
        // Fewer separators than head fields make the record malformed.
        for (int i = 0; i < kopfFelder; ++i) {
            const qsizetype t = satz.indexOf(trenner, a);
            if (t < 0)
                break;
            felder.push_back(trimmed(satz.sliced(a, t - a)));
            a = t + 1;
        }
        if (int(felder.size()) != kopfFelder) {
            ++m_fehlerzeilen;
            continue;
        }
        const QByteArrayView liste = satz.sliced(a);

        Land land;
        QByteArray praefix;
        bool ok = true;
        if (format == Format::CSV) {
            praefix = felder[0].toByteArray();
            land.sName = QString::fromLatin1(felder[1]);
            // Every numeric and continent field must parse. Otherwise the whole record, aliases
            // included, is counted as faulty and skipped.
            ok = zahl(felder[2], land.nDXCC) && kontinent(felder[3]) && zahl(felder[4], land.nCQ)
                && zahl(felder[5], land.nITU) && kommazahl(felder[6], land.dBreite)
                && kommazahl(felder[7], land.dLaengeWest) && kommazahl(felder[8], land.dUTC);
            // The stored continent was checked by kontinent on an already trimmed field, so it
            // always has two characters, which leseAlias reads with at(0) and at(1).
            land.sKontinent = QString::fromLatin1(felder[3]);
        } else {
            land.sName = QString::fromLatin1(felder[0]);
            ok = zahl(felder[1], land.nCQ) && zahl(felder[2], land.nITU) && kontinent(felder[3])
                && kommazahl(felder[4], land.dBreite) && kommazahl(felder[5], land.dLaengeWest)
                && kommazahl(felder[6], land.dUTC);
            land.sKontinent = QString::fromLatin1(felder[3]);
            praefix = felder[7].toByteArray();
        }
        if (!ok || praefix.isEmpty() || land.sName.isEmpty()) {
            ++m_fehlerzeilen;
            continue;
        }
        neuesLand(std::move(land), praefix);
        // Every alias entry of this record points at this index of the new country.
        const int index = int(m_laender.size()) - 1;

        // CSV lists are separated by blanks and DAT lists by commas. CR and LF also end a token in
        // both formats.
        const char aliasTrenner = format == Format::CSV ? ' ' : ',';
        qsizetype b = 0;
        while (b < liste.size()) {
            qsizetype t = b;
            while (t < liste.size() && liste[t] != aliasTrenner && liste[t] != '\n' && liste[t] != '\r')
                ++t;
            const QByteArrayView token = trimmed(liste.sliced(b, t - b));
            // A bad alias is counted as a faulty line, but the rest of the list is still read.
            if (!token.isEmpty() && !leseAlias(token, index))
                ++m_fehlerzeilen;
            b = t + 1;
        }
    }
    // Returns true when at least one record survived, even if others were counted as faulty.
    return !m_laender.empty();
}

// One prefix or "=call" with its overrides: (cq) [itu] <lat/lon> {cont} ~utc~.
bool TLaenderDatei::leseAlias(QByteArrayView token, int land)
{
    // A name with "=" goes to the exact-call table, and any other name is a prefix.
    const bool exakt = token.startsWith('=');
    if (exakt)
        token = token.sliced(1);
    qsizetype n = 0;
    // The name runs up to the first override opener. For example, "=DL0ABC(14)[28]" gives the name
    // DL0ABC with n = 6.
    while (n < token.size() && !QByteArrayView("([<{~").contains(token[n]))
        ++n;
    char puffer[64];
    // An empty name or one longer than 64 characters is rejected before it is copied into the
    // fixed buffer.
    if (n == 0 || n > qsizetype(sizeof puffer))
        return false;
    for (qsizetype i = 0; i < n; ++i) {
        char c = token[i];
        // Names are uppercased so they match the uppercased calls that Suche looks up.
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        // Only A-Z, 0-9 and "/" are allowed, the same set that Suche accepts from a typed call.
        if (!istZiffer(c) && !istBuchstabe(c) && c != '/')
            return false;
        puffer[i] = c;
    }
    const QByteArrayView name(puffer, n);

    if (exakt) {
        // An exact version call names no station. It only raises m_version, keeping the highest
        // value seen, and creates no entry.
        if (const int v = versionsruf(name)) {
            m_version = std::max(m_version, v);
            return true;
        }
    }

    // The entry starts from the country's own values, and the bracketed overrides below then
    // replace them one by one.
    const Land &l = m_laender[land];
    Eintrag e;
    e.nLand = land;
    e.nCQ = qint16(l.nCQ);
    e.nITU = qint16(l.nITU);
    e.kont[0] = char(l.sKontinent.at(0).toLatin1());
    e.kont[1] = char(l.sKontinent.at(1).toLatin1());
    e.dBreite = (l.dBreite);
    e.dLaengeWest = (l.dLaengeWest);
    e.dUTC = (l.dUTC);

    qsizetype p = n;
    // Each override runs from its opener to the matching closer. For example, "(14)[28]" sets CQ
    // 14 and then ITU 28. A missing closer rejects the whole token.
    while (p < token.size()) {
        const char auf = token[p];
        const char zu = auf == '(' ? ')' : auf == '[' ? ']' : auf == '<' ? '>' : auf == '{' ? '}' : '~';
        const qsizetype q = token.indexOf(zu, p + 1);
        if (q < 0)
            return false;
        const QByteArrayView inhalt = token.sliced(p + 1, q - p - 1);
        int i = 0;
        double d = 0;
        switch (auf) {
        case '(':
            if (!zahl(inhalt, i))
                return false;
            e.nCQ = qint16(i);
            break;
        case '[':
            if (!zahl(inhalt, i))
                return false;
            e.nITU = qint16(i);
            break;
        case '{':
            if (!kontinent(inhalt))
                return false;
            e.kont[0] = inhalt[0];
            e.kont[1] = inhalt[1];
            break;
        case '<': {
            // Both halves of "<lat/lon>" must be finite numbers, for example "<52.5/-13.4>".
            const qsizetype s = inhalt.indexOf('/');
            double lon = 0;
            if (s < 0 || !kommazahl(inhalt.first(s), d) || !kommazahl(inhalt.sliced(s + 1), lon))
                return false;
            e.dBreite = (d);
            e.dLaengeWest = (lon);
            break;
        }
        default:
            if (!kommazahl(inhalt, d))
                return false;
            e.dUTC = (d);
            break;
        }
        p = q + 1;
    }

    // The first entry of a prefix or call wins, as a reader going through
    // the file in order would find it.
    if ((exakt ? m_exakt : m_prefixe).fuegeEin(name, int(m_eintraege.size()))) {
        // The entry is stored only when the name was new. Its index is the size before the push,
        // which is the value fuegeEin just recorded.
        m_eintraege.push_back(e);
        if (!exakt)
            m_maxPrefix = std::max(m_maxPrefix, int(name.size()));
    }
    // A duplicate name still returns true and is not counted as faulty.
    return true;
}

int TLaenderDatei::UebernimmNummern(const TLaenderDatei &csv)
{
    // Keys are the main prefix with "*" restored for WAE entities, so a WAE entity and an entity
    // with the same bare prefix stay apart. When a key repeats in the CSV, QHash::insert keeps the
    // last number.
    QHash<QString, int> nummern;
    for (const Land &l : csv.m_laender)
        nummern.insert((l.bWAE ? QStringLiteral("*") : QString()) + l.sPrefix, l.nDXCC);
    int n = 0;
    for (Land &l : m_laender) {
        const int nr = nummern.value((l.bWAE ? QStringLiteral("*") : QString()) + l.sPrefix, 0);
        // A country with no match, or whose match has a number of 0 or below, keeps its own nDXCC.
        // The return value counts only updated countries.
        if (nr > 0) {
            l.nDXCC = nr;
            ++n;
        }
    }
    return n;
}

void TLaenderDatei::Tafel::leere(int erwartet)
{
    schluessel.clear();
    // Reserves about eight key bytes per expected key; longer keys simply grow the buffer.
    schluessel.reserve(qsizetype(erwartet) * 8);
    size_t n = 64;
    // The slot count is a power of two, at least 64 and at least twice the estimate, so masking
    // can replace modulo. For example, an estimate of 100 gives 256.
    while (n < size_t(erwartet) * 2)
        n *= 2;
    // The probe loops stop at a slot whose eintrag is negative and treat it as free.
    plaetze.assign(n, Platz{});
    anzahl = 0;
}

quint32 TLaenderDatei::Tafel::streuwert(QByteArrayView key)
{
    // These are the standard 32-bit FNV-1a offset basis and prime.
    quint32 h = 2166136261u; // FNV-1a
    for (char c : key) {
        h ^= quint8(c);
        h *= 16777619u;
    }
    return h;
}

bool TLaenderDatei::Tafel::fuegeEin(QByteArrayView key, int eintrag)
{
    // The table grows before the insert whenever one more key would push the load above one half.
    // For example, with 64 slots the 33rd key doubles the table to 128. This always leaves a free
    // slot, so every probe loop ends.
    if (size_t(anzahl + 1) * 2 > plaetze.size()) {
        // Keep the load at most one half.
        std::vector<Platz> alt(plaetze.size() * 2);
        // After the swap, alt holds the old slots and plaetze the doubled, empty vector.
        alt.swap(plaetze);
        const size_t maske = plaetze.size() - 1;
        for (const Platz &p : alt) {
            if (p.eintrag < 0)
                continue;
            // Stored hashes are reused, so growing never rehashes key bytes, and the keys keep
            // their offsets in schluessel.
            size_t i = p.streu & maske;
            while (plaetze[i].eintrag >= 0)
                i = (i + 1) & maske;
            plaetze[i] = p;
        }
    }
    const quint32 h = streuwert(key);
    const size_t maske = plaetze.size() - 1;
    size_t i = h & maske;
    // Linear probing walks from the home slot to a free slot. A slot with an equal hash and equal
    // bytes means the key is already present, and the first entry stays.
    for (; plaetze[i].eintrag >= 0; i = (i + 1) & maske) {
        const Platz &p = plaetze[i];
        if (p.streu == h && QByteArrayView(schluessel.constData() + p.anfang, p.laenge) == key)
            return false;
    }
    // Key bytes are appended to the shared buffer and referenced by offset and length, so each
    // slot holds only four small numbers.
    plaetze[i] = Platz{h, quint32(schluessel.size()), qint32(key.size()), eintrag};
    schluessel.append(key.data(), key.size());
    ++anzahl;
    return true;
}

int TLaenderDatei::Tafel::suche(QByteArrayView key) const
{
    // A table that leere never sized has no slots and finds nothing.
    if (plaetze.empty())
        return -1;
    const quint32 h = streuwert(key);
    const size_t maske = plaetze.size() - 1;
    for (size_t i = h & maske; plaetze[i].eintrag >= 0; i = (i + 1) & maske) {
        const Platz &p = plaetze[i];
        if (p.streu == h && QByteArrayView(schluessel.constData() + p.anfang, p.laenge) == key)
            return p.eintrag;
    }
    return -1;
}

int TLaenderDatei::suchePrefix(QByteArrayView call) const
{
    // The longest prefix is tried first, from min(call length, longest stored prefix) down to one
    // character. For example, DL1ABC with m_maxPrefix 4 tries DL1A, DL1, DL and then D.
    for (qsizetype n = std::min<qsizetype>(call.size(), m_maxPrefix); n > 0; --n)
        if (const int i = m_prefixe.suche(call.first(n)); i >= 0)
            return i;
    return -1;
}

TLaenderDatei::Treffer TLaenderDatei::treffer(int eintrag) const
{
    Treffer t;
    // A negative index, the not-found result of both tables, yields a default Treffer without the
    // values set below.
    if (eintrag < 0)
        return t;
    const Eintrag &e = m_eintraege[eintrag];
    const Land &l = m_laender[e.nLand];
    t.bGefunden = true;
    t.nLand = e.nLand;
    t.sName = l.sName;
    t.nDXCC = l.nDXCC;
    // Zones, continent, position and UTC come from the entry, so per-alias overrides show through.
    // The name, entity number and WAE flag come from the country.
    t.nCQ = e.nCQ;
    t.nITU = e.nITU;
    t.sKontinent = QString::fromLatin1(e.kont, 2);
    t.dBreite = e.dBreite;
    t.dLaengeWest = e.dLaengeWest;
    t.dUTC = e.dUTC;
    t.bWAE = l.bWAE;
    return t;
}

TLaenderDatei::Treffer TLaenderDatei::Suche(QStringView call) const
{
    char puffer[64];
    qsizetype n = 0;
    // Copies the trimmed call into a stack buffer in uppercase. Any other character, or more than
    // 64 characters, ends the lookup with an empty result.
    for (QChar ch : call.trimmed()) {
        const char16_t u = ch.unicode();
        char c;
        if (u >= 'a' && u <= 'z')
            c = char(u - 'a' + 'A');
        else if ((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '/')
            c = char(u);
        else
            return {};
        if (n == qsizetype(sizeof puffer))
            return {};
        puffer[n++] = c;
    }
    const QByteArrayView ruf(puffer, n);
    if (ruf.isEmpty())
        return {};

    // A full exact-call match wins before any slash parsing, so a listed "=K1ABC/P" is found
    // whole.
    if (const int i = m_exakt.suche(ruf); i >= 0)
        return treffer(i);

    QByteArrayView teile[8];
    int anzahl = 0;
    qsizetype a = 0;
    // Splits the call at "/", skipping empty parts, so "DL1ABC//P" gives two parts. More than
    // eight parts end the lookup empty.
    while (a <= ruf.size()) {
        qsizetype e = ruf.indexOf('/', a);
        if (e < 0)
            e = ruf.size();
        if (e > a) {
            if (anzahl == int(std::size(teile)))
                return {};
            teile[anzahl++] = ruf.sliced(a, e - a);
        }
        a = e + 1;
    }
    if (anzahl == 0)
        return {};
    // A call without usable slashes goes straight to prefix matching.
    if (anzahl == 1)
        return treffer(suchePrefix(teile[0]));

    const std::vector<QByteArrayView> liste(teile, teile + anzahl);
    // basis is the part taken as the station's own call, and the other parts are read around it.
    const int basis = basisIndex(
        liste, [](QByteArrayView p) { return int(p.size()); },
        [](QByteArrayView p) {
            return std::any_of(p.begin(), p.end(), istZiffer) && std::any_of(p.begin(), p.end(), istBuchstabe);
        });

    QByteArrayView praefixTeil;
    char ziffer = 0;
    for (int i = 0; i < anzahl; ++i) {
        if (i == basis)
            continue;
        const QByteArrayView p = teile[i];
        // Maritime and aeronautical mobile place no country, so only bMobil is set on the result.
        if (p == QByteArrayView("MM") || p == QByteArrayView("AM")) {
            Treffer t;
            t.bMobil = true;
            return t;
        }
        // Before the call a part always names the place ("F/DL1ABC"); after
        // it, a digit names the call area and additions name none.
        if (i > basis && p.size() == 1 && istZiffer(p[0]))
            ziffer = p[0];
        else if ((i < basis || !istZusatz(p)) && praefixTeil.isEmpty())
            praefixTeil = p;
    }

    // "F/DL1ABC" is looked up as F, and "W1ABC/KH6" as KH6. If that part matches no prefix, the
    // lookup falls back to the base call below.
    if (!praefixTeil.isEmpty())
        if (const int i = suchePrefix(praefixTeil); i >= 0)
            return treffer(i);

    const QByteArrayView b = teile[basis];
    if (ziffer) {
        // A bare digit moves the call to that call area of its own country.
        QByteArray verschoben = b.toByteArray();
        // Replaces the last digit of the base call, so DL1ABC/3 is looked up as DL3ABC. A base
        // with no digit gets the digit appended.
        qsizetype z = verschoben.size() - 1;
        while (z >= 0 && !istZiffer(verschoben[z]))
            --z;
        if (z >= 0)
            verschoben[z] = ziffer;
        else
            verschoben.append(ziffer);
        // The moved call is only prefix-matched and is not checked against exact calls.
        return treffer(suchePrefix(verschoben));
    }
    // Calls with only additions, such as "/P", arrive here, and the bare base call may still be an
    // exact entry before prefix matching.
    if (const int i = m_exakt.suche(b); i >= 0)
        return treffer(i);
    return treffer(suchePrefix(b));
}

QString TLaenderDatei::Basisruf(QStringView call)
{
    // Unlike Suche, this accepts any characters and tests digits and letters with Unicode rules.
    // For example, "EA8/DL1ABC/P" gives DL1ABC, and an empty or all-slash call gives empty.
    const QList<QStringView> teile = call.trimmed().split(u'/', Qt::SkipEmptyParts);
    if (teile.isEmpty())
        return {};
    const int i = basisIndex(
        teile, [](QStringView p) { return int(p.size()); },
        [](QStringView p) {
            return std::any_of(p.begin(), p.end(), [](QChar c) { return c.isDigit(); })
                && std::any_of(p.begin(), p.end(), [](QChar c) { return c.isLetter(); });
        });
    return teile[i].trimmed().toString().toUpper();
}

QString TLaenderDatei::Landname(int dxcc) const
{
    QString ersatz;
    for (const Land &l : m_laender) {
        if (l.nDXCC != dxcc)
            continue;
        // A non-WAE country with this number is returned at once. Otherwise the first WAE-only one
        // with it is returned, or empty if there is none.
        if (!l.bWAE)
            return l.sName;
        if (ersatz.isEmpty())
            ersatz = l.sName;
    }
    return ersatz;
}

int TLaenderDatei::Landkennung(const Treffer &t)
{
    if (!t.bGefunden)
        return 0;
    // A country without an entity number gets -(index+1), so index 0 gives -1. This never collides
    // with 0 (not found) or with a positive entity number.
    return t.nDXCC > 0 ? t.nDXCC : -(t.nLand + 1);
}
