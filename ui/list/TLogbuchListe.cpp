/*
 * Loads a semicolon-separated logbook file into a list model that shows the newest line first.
 * Loading keeps the raw bytes, or the decoded text for UTF-16, plus a table of line starts, so a
 * row is decoded only when a view asks for it. A small cache keyed by line number holds the parsed
 * fields. A filter builds per-line column data once per content, then yields the matching lines in
 * descending order, and the row count follows the matches. Every change of content or filter goes
 * through Umstellen, which updates rows in place and inserts or removes only the difference.
 */
#include "TLogbuchListe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <functional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Start of every line, as the text reader splits them (a line ends at CR LF,
// CR or LF; text after the last break is one more line), then the end. CR
// and LF are single units in every encoding the logbook may have. A line
// starts after every LF and after every CR that no LF follows.
template<typename Ch>
void zeilenanfaenge(const Ch *p, qsizetype n, std::vector<qsizetype> &start)
{
    // Written through a plain pointer so that the scan stays in registers.
    start.resize(size_t(n / 48 + 16));
    // The first table size of n / 48 + 16 slots covers lines of 48 units or longer without
    // growing; e.g. 4800 bytes reserve 116 slots.
    qsizetype *w = start.data();
    qsizetype *wEnde = w + start.size();
    // Grows the table to twice its size plus the request when fewer than mehr slots remain. It
    // then re-points w and wEnde, because resize may move the data.
    auto platz = [&](qsizetype mehr) {
        if (wEnde - w >= mehr)
            return;
        const size_t belegt = size_t(w - start.data());
        start.resize(start.size() * 2 + size_t(mehr));
        w = start.data() + belegt;
        wEnde = start.data() + start.size();
    };
    *w++ = 0;
    // i is shared by the block scan and the plain loop after it, so the loop handles the tail of
    // fewer than 64 bytes as well as all UTF-16 text.
    qsizetype i = 0;
    if constexpr (sizeof(Ch) == 1) {
#if defined(__SSE2__)
        // 64 bytes at a time: a line is some 80 bytes long, so most blocks
        // hold one break or none.
        const __m128i cr = _mm_set1_epi8('\r');
        const __m128i lf = _mm_set1_epi8('\n');
        auto masken = [&](const Ch *q, quint64 &lfs, quint64 &crs) {
            lfs = 0;
            crs = 0;
            for (int k = 0; k < 4; ++k) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(q + 16 * k));
                // Each 16-byte compare yields 16 mask bits, shifted into place so that bit k marks
                // a break at q + k.
                lfs |= quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf)))) << (16 * k);
                crs |= quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, cr)))) << (16 * k);
            }
        };
        for (; i + 64 <= n; i += 64) {
            quint64 lfs, crs;
            masken(p + i, lfs, crs);
            if ((lfs | crs) == 0)
                continue;
            // A CR starts a line only when no LF follows it. Shifting the LF mask right by one
            // puts "LF next" under each CR, and bit 63 looks at the first byte of the next block.
            // E.g. with CR at offset 63 and LF at 64, the CR is masked out and the next block
            // finds the LF; a CR in the last byte of the data still counts.
            const quint64 lfDanach = (lfs >> 1) | (i + 64 < n && p[i + 64] == Ch('\n') ? quint64(1) << 63 : 0);
            quint64 maske = lfs | (crs & ~lfDanach);
            // One block can give at most 64 line starts.
            platz(64);
            // Each set bit gives a start just after its break; clearing the lowest bit moves on to
            // the next one.
            while (maske) {
                *w++ = i + __builtin_ctzll(maske) + 1;
                maske &= maske - 1;
            }
        }
#endif
    }
    for (; i < n; ++i) {
        // Same rule for the tail: a CR at the very end of the data also ends a line.
        if (p[i] == Ch('\n') || (p[i] == Ch('\r') && (i + 1 >= n || p[i + 1] != Ch('\n')))) {
            platz(1);
            *w++ = i + 1;
        }
    }
    // A break at the very end starts no further line; no data, no line.
    if (w[-1] == n)
        --w;
    // The final entry is n itself, so line k spans start[k] to start[k + 1]. E.g. "a\nb" gives 0,
    // 2, 3, while "a\n" gives 0, 2 and empty data gives 0 alone.
    platz(1);
    *w++ = n;
    start.resize(size_t(w - start.data()));
}

// End of the line that starts at s when the next one starts at e (or e is
// the end of the data): its break is cut off. A line holds no CR or LF.
template<typename Ch>
qsizetype zeilenende(const Ch *p, qsizetype s, qsizetype e)
{
    // LF comes off first and CR after it, so a CR LF pair, a lone LF and a lone CR are all
    // removed.
    if (e > s && p[e - 1] == Ch('\n'))
        --e;
    if (e > s && p[e - 1] == Ch('\r'))
        --e;
    return e;
}

QString anzeige(const QString &wert)
{
    if (wert.size() <= TLogbuchListe::kAnzeigeLaenge)
        return wert;
    qsizetype n = TLogbuchListe::kAnzeigeLaenge;
    // A cut between the halves of a surrogate pair would leave half a character, so one unit less
    // is kept before the ellipsis.
    if (wert.at(n - 1).isHighSurrogate())
        --n;
    return wert.first(n) + QChar(0x2026);
}

} // namespace

TLogbuchListe::TLogbuchListe(QObject *parent)
    : QAbstractListModel(parent)
{ }

TLogbuchListe::Ladeergebnis TLogbuchListe::Lade(const QString &pfad, QString *fehler)
{
    const QFileInfo info(pfad);
    // A missing file or an empty path returns Fehlt without touching fehler or the loaded content.
    if (pfad.isEmpty() || !info.exists())
        return Ladeergebnis::Fehlt;
    const QString name = QDir::toNativeSeparators(pfad);
    if (info.isDir()) {
        if (fehler)
            *fehler = QStringLiteral("„%1“ ist ein Ordner, keine Datei.").arg(name);
        return Ladeergebnis::Lesefehler;
    }
    QFile f(pfad);
    QByteArray bytes;
    if (f.open(QIODevice::ReadOnly))
        bytes = f.readAll();
    // This test covers both the open and the read: a file that opens but fails while reading also
    // gives Lesefehler, and the old content stays loaded.
    if (!f.isOpen() || f.error() != QFileDevice::NoError) {
        if (fehler)
            *fehler = QStringLiteral("Das Logbuch „%1“ konnte nicht gelesen werden: %2").arg(name, f.errorString());
        return Ladeergebnis::Lesefehler;
    }

    Inhalt neu;
    qsizetype bom = 0;
    neu.encoding = TextFile::detect(bytes, &bom);
    // UTF-16 is decoded in full, and the line table then counts UTF-16 units. Other encodings keep
    // their bytes and count from after the mark, so offsets never include it.
    if (neu.encoding == TextFile::Encoding::Utf16LeBom || neu.encoding == TextFile::Encoding::Utf16BeBom) {
        neu.text = TextFile::decode(bytes);
        zeilenanfaenge(reinterpret_cast<const char16_t *>(neu.text.utf16()), neu.text.size(), neu.start);
    } else {
        // The mark stays in front of the bytes; moving them would cost a copy.
        neu.bytes = std::move(bytes);
        neu.bom = bom;
        zeilenanfaenge(neu.bytes.constData() + bom, neu.bytes.size() - bom, neu.start);
    }
    Uebernimm(std::move(neu));
    return Ladeergebnis::Geladen;
}

// The new content replaces the old one row by row: rows beyond the shorter
// of the two are removed or inserted, the others change their data. A view
// keeps the items it shows instead of building them anew at every load.
void TLogbuchListe::Uebernimm(Inhalt &&neu)
{
    // The old total is taken before the swap, for the count check below.
    const int gesamtAlt = gesamt();
    m_inhalt = std::move(neu);
    // Column data, cached rows and matches all belong to the old content, so they are dropped
    // before Treffer refilters the new content with the current filter.
    m_spalten.reset();
    LeereZwischenspeicher();
    m_treffer = Treffer();
    const int anzahl = gefiltert() ? int(m_treffer.size()) : int(Zeilen());
    // Umstellen signals a count only when the row count changes, so a changed gesamt() with an
    // equal row count is signalled here; e.g. a filter still matching 5 rows in a longer file.
    const bool mehr = anzahl == m_anzahl && gesamt() != gesamtAlt;
    Umstellen(anzahl);
    if (mehr)
        Q_EMIT countChanged();
}

void TLogbuchListe::Umstellen(int anzahl)
{
    const int alt = m_anzahl;
    // First the rows both have take the new data (rows beyond the new
    // content read empty until they go), then the count follows.
    if (alt > 0)
        Q_EMIT dataChanged(index(0), index(alt - 1));
    // Rows are removed or inserted at the end only; e.g. going from 10 to 7 removes rows 7 to 9,
    // and going to 12 inserts rows 10 and 11.
    if (anzahl < alt) {
        beginRemoveRows(QModelIndex(), anzahl, alt - 1);
        m_anzahl = anzahl;
        endRemoveRows();
    } else if (anzahl > alt) {
        beginInsertRows(QModelIndex(), alt, anzahl - 1);
        m_anzahl = anzahl;
        endInsertRows();
    }
    if (anzahl != alt)
        Q_EMIT countChanged();
}

void TLogbuchListe::Leere()
{
    Uebernimm(Inhalt());
}

bool TLogbuchListe::setFilter(const QString &text)
{
    // Returns false only for identical text; any other text returns true, even when it filters the
    // same way.
    if (text == m_filter.text())
        return false;
    const bool vorher = gefiltert();
    TQSOFilter neu(text, m_landVon);
    if (neu.leer() && !vorher) {
        // Still no term (blanks only): the rows stay as they are.
        m_filter = std::move(neu);
        return true;
    }
    m_filter = std::move(neu);
    m_treffer = Treffer();
    Umstellen(gefiltert() ? int(m_treffer.size()) : int(Zeilen()));
    return true;
}

void TLogbuchListe::setLandVon(TQSOFilter::LandVon landVon)
{
    m_landVon = std::move(landVon);
    // Only a filter that uses the country needs new matches; otherwise the source is just stored
    // for later filters.
    if (!m_filter.hatLand())
        return;
    m_filter = TQSOFilter(m_filter.text(), m_landVon);
    m_treffer = Treffer();
    Umstellen(int(m_treffer.size()));
}

std::vector<qint32> TLogbuchListe::Treffer() const
{
    std::vector<qint32> t;
    // Without a filter there are no matches, and rows map straight to lines.
    if (!gefiltert())
        return t;
    const Inhalt &c = m_inhalt;
    if (c.encoding == TextFile::Encoding::Utf16LeBom || c.encoding == TextFile::Encoding::Utf16BeBom) {
        const char16_t *p = reinterpret_cast<const char16_t *>(c.text.utf16());
        // Lines are scanned from last to first, so matches come out in descending line order, the
        // row order that RowZuTag's binary search relies on.
        for (qsizetype line = Zeilen() - 1; line >= 0; --line) {
            const qsizetype s = c.start[size_t(line)];
            const QStringView zeile(p + s, zeilenende(p, s, c.start[size_t(line) + 1]) - s);
            std::array<QStringView, TLogbuch::kFelder> felder;
            // The quote-free split is tried first; when it fails, the full parser of QSOFelder
            // reads the line.
            const bool passt = TLogbuch::QSOFelderOhneQuotes(zeile, felder)
                ? m_filter.Passt(felder)
                : m_filter.Passt(TLogbuch::QSOFelder(zeile));
            if (passt)
                t.push_back(qint32(line));
        }
        t.shrink_to_fit();
        return t;
    }

    // p skips the byte order mark, so the offsets in start apply to it directly.
    const char *p = c.bytes.constData() + c.bom;
    // The search reads call, date, mode and frequency: the first five
    // pieces of the line, trimmed (a missing piece is empty). A double quote
    // anywhere in a line makes the field reader take the whole line apart
    // its own way.
    constexpr int kGelesen = TLogbuch::kFreq + 1;
    std::array<QByteArrayView, TLogbuch::kFelder> felder;
    const auto teile = [&](qsizetype line) {
        const qsizetype s = c.start[size_t(line)];
        const qsizetype e = zeilenende(p, s, c.start[size_t(line) + 1]);
        // A line with a double quote is left to the full field parser; the false return tells the
        // caller to fall back.
        if (std::memchr(p + s, '"', size_t(e - s)))
            return false;
        qsizetype a = s;
        int f = 0;
        // Only the first kGelesen pieces are cut at semicolons and trimmed; e.g. "a; b;c" gives a,
        // b and c, and the remaining pieces are empty.
        while (f < kGelesen) {
            const char *semi = static_cast<const char *>(std::memchr(p + a, ';', size_t(e - a)));
            const qsizetype ende = semi ? semi - p : e;
            felder[size_t(f++)] = TextFile::trimBlanks(QByteArrayView(p + a, ende - a));
            if (!semi)
                break;
            a = ende + 1;
        }
        for (; f < kGelesen; ++f)
            felder[size_t(f)] = QByteArrayView();
        return true;
    };
    // Worked out once per content, at the first search: every later
    // keystroke compares the columns.
    if (!m_spalten) {
        auto s = std::make_unique<TQSOFilter::Spalten>();
        // The columns view into the content bytes, so they are valid only while m_inhalt is
        // unchanged; Uebernimm drops them at every load.
        s->inhalt = QByteArrayView(p, c.bytes.size() - c.bom);
        s->encoding = c.encoding;
        s->callAnfang.reserve(size_t(Zeilen()) + 1);
        s->calls.reserve(Zeilen() * 8);
        s->mode.reserve(size_t(Zeilen()));
        s->datum.reserve(size_t(Zeilen()));
        s->frequenz.reserve(size_t(Zeilen()));
        s->langsam.reserve(size_t(Zeilen()));
        for (qsizetype line = 0; line < Zeilen(); ++line) {
            const bool ohneQuotes = teile(line);
            // A line with quotes is still recorded with ohneQuotes false, so that the scan below
            // can mark it for the slow path.
            TQSOFilter::NimmAuf(*s, felder, ohneQuotes);
        }
        m_spalten = std::move(s);
    }
    // The filter prepares its terms against the columns before the scan.
    m_filter.Vorbereiten(*m_spalten);
    const TQSOFilter::Spalten &spalten = *m_spalten;
    for (qsizetype line = Zeilen() - 1; line >= 0; --line) {
        bool passt;
        // Lines marked langsam are read again: quote-free ones through the cut pieces, the others
        // through the full parser on the decoded line.
        if (!spalten.langsam[size_t(line)])
            passt = m_filter.Passt(spalten, line);
        else if (teile(line))
            passt = m_filter.Passt(felder, c.encoding);
        else
            passt = m_filter.Passt(TLogbuch::QSOFelder(Zeile(line)));
        if (passt)
            t.push_back(qint32(line));
    }
    t.shrink_to_fit();
    return t;
}

qsizetype TLogbuchListe::Linie(int row) const
{
    if (row < 0)
        return -1;
    if (gefiltert())
        return size_t(row) < m_treffer.size() ? m_treffer[size_t(row)] : -1;
    const qsizetype line = Zeilen() - 1 - row;
    return line >= 0 ? line : -1;
}

int TLogbuchListe::RowZuTag(int tag) const
{
    if (tag < 0 || tag >= Zeilen())
        return -1;
    if (!gefiltert())
        return int(Zeilen() - 1 - tag);
    // The lines stand newest first.
    const auto it = std::lower_bound(m_treffer.begin(), m_treffer.end(), qint32(tag), std::greater<qint32>());
    if (it == m_treffer.end() || *it != tag)
        return -1;
    return int(it - m_treffer.begin());
}

int TLogbuchListe::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_anzahl;
}

QString TLogbuchListe::Zeile(qsizetype line) const
{
    const Inhalt &c = m_inhalt;
    const qsizetype s = c.start[size_t(line)];
    const qsizetype e = c.start[size_t(line) + 1];
    switch (c.encoding) {
    case TextFile::Encoding::Utf16LeBom:
    case TextFile::Encoding::Utf16BeBom: {
        const char16_t *p = reinterpret_cast<const char16_t *>(c.text.utf16());
        // For UTF-16 the line is a slice of the decoded text; byte encodings decode only the
        // requested line.
        return c.text.sliced(s, zeilenende(p, s, e) - s);
    }
    case TextFile::Encoding::Utf8Bom: {
        const char *p = c.bytes.constData() + c.bom;
        // A stateless decoder keeps one line's invalid bytes from affecting the next call.
        QStringDecoder dec(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        return dec.decode(QByteArrayView(p + s, zeilenende(p, s, e) - s));
    }
    case TextFile::Encoding::Windows1252:
        break;
    }
    const char *p = c.bytes.constData() + c.bom;
    return TextFile::fromWindows1252(QByteArrayView(p + s, zeilenende(p, s, e) - s));
}

const TLogbuchListe::Felder &TLogbuchListe::Geparst(int row) const
{
    const qsizetype line = Linie(row);
    if (line < 0) {
        // Rows without a line all answer with one shared empty set of fields.
        static const Felder leer;
        return leer;
    }
    // The slot is the line modulo kZwischen, so two lines kZwischen apart evict each other; a slot
    // is parsed again only when it holds another line.
    Zwischenspeicher &z = m_zwischen[size_t(line % kZwischen)];
    if (z.line != line) {
        const QString zeile = Zeile(line);
        const QStringList werte = TLogbuch::QSOFelder(zeile);
        for (int n = 0; n < TLogbuch::kFelder; ++n)
            z.felder[size_t(n)] = werte.at(n);
        z.line = line;
    }
    return z.felder;
}

void TLogbuchListe::LeereZwischenspeicher()
{
    for (Zwischenspeicher &z : m_zwischen) {
        z.line = -1;
        z.felder = {};
    }
}

QVariant TLogbuchListe::data(const QModelIndex &index, int role) const
{
    // Only valid indexes of this flat model are answered; anything else gives an empty variant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    if (role == RolleTag)
        return Tag(row);
    // Each text role gives the field at the same offset from RolleText1, shortened for display.
    if (role >= RolleText1 && role <= RolleText14)
        return anzeige(Geparst(row)[size_t(role - RolleText1)]);
    if (role == RolleLand) {
        // Without a country list, the country is empty.
        if (!m_laender)
            return QString();
        const TLaenderDatei::Treffer t = m_laender->Suche(Geparst(row)[size_t(TLogbuch::kCall)]);
        return t.bGefunden ? t.sName : QString();
    }
    if (role == RolleSatz)
        return Satz(data(index, RolleQSO).value<TQSO>(), data(index, RolleLand).toString());
    if (role == RolleFelder || role == RolleQSO) {
        const Felder &f = Geparst(row);
        QStringList l;
        l.reserve(TLogbuch::kFelder);
        for (const QString &w : f)
            l.append(anzeige(w));
        // The record of RolleQSO is built from the shortened display values, while QSO(row) uses
        // the full fields.
        if (role == RolleQSO)
            return QVariant::fromValue(TQSO::AusWerten(l));
        return l;
    }
    if (role == Qt::DisplayRole)
        return anzeige(Geparst(row)[TLogbuch::kCall]);
    return {};
}

QHash<int, QByteArray> TLogbuchListe::roleNames() const
{
    QHash<int, QByteArray> r;
    // The text roles are named text1, text2, … in field order.
    for (int n = 0; n < TLogbuch::kFelder; ++n)
        r.insert(RolleText1 + n, "text" + QByteArray::number(n + 1));
    r.insert(RolleFelder, "felder");
    r.insert(RolleTag, "tag");
    r.insert(RolleLand, "land");
    r.insert(RolleQSO, "qso");
    r.insert(RolleSatz, "satz");
    return r;
}

QString TLogbuchListe::Satz(const TQSO &q, const QString &land)
{
    QStringList teile;
    // Empty or blank parts are left out, so no separators double up; e.g. a call, a date and
    // "14.074" alone give "call, date, 14.074 MHz".
    auto mit = [&teile](const QString &wert, const QString &vor = {}, const QString &nach = {}) {
        const QString w = wert.trimmed();
        if (!w.isEmpty())
            teile.append(vor + w + nach);
    };
    mit(q.Call);
    mit(q.Datum);
    mit(q.UTC, {}, QStringLiteral(" UTC"));
    mit(q.Freq, {}, QStringLiteral(" MHz"));
    mit(q.Mode);
    mit(q.RSTs);
    mit(q.RSTr, QStringLiteral("empfangen "));
    mit(q.Name);
    mit(q.QTH);
    mit(land);
    return teile.join(QStringLiteral(", "));
}

void TLogbuchListe::SetzeLaender(std::shared_ptr<const TLaenderDatei> laender)
{
    m_laender = std::move(laender);
    // Only the roles that depend on the country list are reported as changed.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {RolleLand, RolleSatz});
}

QStringList TLogbuchListe::Werte(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const Felder &f = Geparst(row);
    return QStringList(f.begin(), f.end());
}

TQSO TLogbuchListe::QSO(int row) const
{
    return TQSO::AusWerten(Werte(row));
}

int TLogbuchListe::Tag(int row) const
{
    // A negative row reaches Linie, which answers -1 for it.
    if (row >= rowCount())
        return -1;
    return int(Linie(row));
}

QString TLogbuchListe::Feld(int row, int n) const
{
    // n counts fields from 1.
    if (row < 0 || row >= rowCount() || n < 1 || n > TLogbuch::kFelder)
        return {};
    return Geparst(row)[size_t(n - 1)];
}

qsizetype TLogbuchListe::Speicherbedarf() const
{
    const Inhalt &c = m_inhalt;
    // Adds up the capacities of content, line table, cache, matches and column data, and counts
    // the cached strings by their capacity as well.
    qsizetype n = c.bytes.capacity() + c.text.capacity() * qsizetype(sizeof(QChar))
        + qsizetype(c.start.capacity() * sizeof(qsizetype)) + qsizetype(sizeof(m_zwischen))
        + qsizetype(m_treffer.capacity() * sizeof(qint32));
    if (m_spalten) {
        const TQSOFilter::Spalten &s = *m_spalten;
        n += s.calls.capacity() + qsizetype(s.callAnfang.capacity() * sizeof(quint32))
            + qsizetype(s.mode.capacity() * sizeof(quint64))
            + qsizetype((s.datum.capacity() + s.frequenz.capacity()) * sizeof(TQSOFilter::Spalten::Feld))
            + qsizetype(s.langsam.capacity()) + qsizetype(s.datumWert.capacity() * sizeof(qint32))
            + qsizetype(s.frequenzWert.capacity() * sizeof(double));
    }
    for (const Zwischenspeicher &z : m_zwischen) {
        for (const QString &w : z.felder)
            n += w.capacity() * qsizetype(sizeof(QChar));
    }
    return n;
}
