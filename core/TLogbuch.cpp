#include "TLogbuch.h"

#include "ErrorReport.h"
#include "TextFile.h"
#include "ToSetups.h"
#include "ToStrings.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstring>

namespace {

const QString kLogbuch = QStringLiteral("logbuch.csv");

bool istZeilenende(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// The 14 values, missing ones empty.
std::array<QString, TLogbuch::kFelder> vierzehn(const QStringList &werte)
{
    std::array<QString, TLogbuch::kFelder> v;
    const qsizetype n = std::min<qsizetype>(werte.size(), TLogbuch::kFelder);
    for (qsizetype i = 0; i < n; ++i)
        v[size_t(i)] = werte.at(i);
    return v;
}

bool schreibe(const QString &pfad, const QStringList &zeilen, TextFile::Encoding encoding)
{
    QString fehler;
    if (TextFile::write(pfad, zeilen, encoding, &fehler))
        return true;
    ErrorReport::report(fehler); // names the file and the reason
    return false;
}

// A logbook that exists but cannot be read is never written over: the new
// file would hold only what little was read.
void meldeLesefehler(const TextFile::Content &c)
{
    ErrorReport::report(c.error + QStringLiteral("\nDas Logbuch wurde nicht verändert."));
}

} // namespace

TLogbuch::TLogbuch()
    : m_pfad(oSetups().DirDaten() + kLogbuch)
{
}

TLogbuch::TLogbuch(const QString &dirDaten)
    : m_pfad(ToSetups::MitTrenner(dirDaten) + kLogbuch)
{
}

QStringList TLogbuch::LadeLogbuchZeilen(bool &exists) const
{
    TextFile::Content c = TextFile::read(m_pfad);
    exists = c.exists && c.ok;
    if (!exists)
        return {};
    return std::move(c.lines);
}

QString TLogbuch::OhneSemikolon(const QString &s)
{
    QString r = s;
    r.replace(u';', u',');
    return r;
}

QString TLogbuch::Feldtext(const QString &s)
{
    QString r = OhneSemikolon(s);
    // Fast exit for the usual text: nothing the reader could take apart.
    bool heikel = false;
    for (QChar c : std::as_const(r)) {
        if (c == u'"' || istZeilenende(c) || c.isSurrogate()) {
            heikel = true;
            break;
        }
    }
    if (!heikel)
        return r;

    const qsizetype n = r.size();
    QChar *d = r.data();
    bool quotesTauschen = false;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = d[i];
        if (istZeilenende(c)) {
            d[i] = u' '; // would split the record over two lines
        } else if (c.isHighSurrogate()) {
            if (i + 1 < n && d[i + 1].isLowSurrogate())
                ++i;
            else
                d[i] = QChar::ReplacementCharacter; // cannot be stored in any encoding
        } else if (c.isLowSurrogate()) {
            d[i] = QChar::ReplacementCharacter;
        } else if (c == u'"' && i + 2 < n && d[i + 1] == u',' && d[i + 2] == u'"') {
            // '","' makes the reader take the whole line as quoted fields.
            quotesTauschen = true;
        }
    }
    // The reader strips one double quote at either end of the trimmed value;
    // a quote there could also meet a neighbouring field's quote as '";"',
    // which switches the reader to quoted fields for the whole line.
    const QStringView t = ToStrings::trimView(r);
    if (!t.isEmpty() && (t.front() == u'"' || t.back() == u'"'))
        quotesTauschen = true;
    // Such a text keeps its look with single quotes; a text whose double
    // quotes are harmless keeps them.
    if (quotesTauschen)
        r.replace(u'"', u'\'');
    return r;
}

QString TLogbuch::Lesewert(const QString &s)
{
    return ToStrings::trimView(Feldtext(s)).toString();
}

QString TLogbuch::QSOZeile(const QStringList &felder)
{
    const auto v = vierzehn(felder);
    QString z;
    qsizetype laenge = kFelder - 1;
    for (const QString &f : v)
        laenge += f.size();
    z.reserve(laenge);
    for (int i = 0; i < kFelder; ++i) {
        if (i > 0)
            z += u';';
        z += Feldtext(v[size_t(i)]);
    }
    return z;
}

QStringList TLogbuch::QSOFelder(QStringView zeile)
{
    QStringList r;
    r.reserve(kFelder);
    std::array<QStringView, kFelder> v;
    if (QSOFelderOhneQuotes(zeile, v)) {
        // The reader gives a null text for an empty value.
        for (const QStringView f : v)
            r.append(f.isEmpty() ? QString() : f.toString());
        return r;
    }
    const ToStrings &s = oStrings();
    for (int n = 1; n <= kFelder; ++n)
        r.append(s.FindeWertCSV(n, zeile, true));
    return r;
}

// Without a double quote the reader takes a line in the plain form: field n
// is the n-th ';'-separated piece, trimmed, and a missing piece is empty.
// One pass finds the separators and any quote (also one after the 14th
// field, which would change how the reader takes the whole line).
bool TLogbuch::QSOFelderOhneQuotes(QStringView zeile, std::array<QStringView, kFelder> &felder)
{
    std::array<qsizetype, kFelder + 1> grenzen; // start of each piece, then one past its end
    grenzen[0] = 0;
    int stuecke = 1;
    const char16_t *const z = zeile.utf16();
    const qsizetype n = zeile.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = z[i];
        if (c == u'"')
            return false;
        if (c == u';' && stuecke <= kFelder)
            grenzen[size_t(stuecke++)] = i + 1;
    }
    for (int f = 0; f < kFelder; ++f) {
        if (f >= stuecke) {
            felder[size_t(f)] = QStringView();
            continue;
        }
        const qsizetype start = grenzen[size_t(f)];
        const qsizetype ende = f + 1 < stuecke ? grenzen[size_t(f) + 1] - 1 : n;
        felder[size_t(f)] = ToStrings::trimView(zeile.sliced(start, ende - start));
    }
    return true;
}

namespace {

// A line without any double quote is read in the plain form: field n is the
// n-th ';'-separated piece, trimmed (a missing piece is empty). Compared in
// place, without building the field texts.
bool gleichOhneQuotes(QStringView z, const std::array<QString, TLogbuch::kFelder> &v)
{
    for (const QString &w : v) {
        const qsizetype p = z.indexOf(u';');
        const QStringView stueck = p < 0 ? z : z.first(p);
        if (ToStrings::trimView(stueck) != w)
            return false;
        z = p < 0 ? QStringView() : z.sliced(p + 1);
    }
    return true;
}

// Any other line: every value the reader gives is a piece of the line, so a
// line lacking one of the values cannot match; only the rest is taken apart.
bool gleichMitReader(QStringView z, const std::array<QString, TLogbuch::kFelder> &v)
{
    for (const QString &w : v) {
        if (!w.isEmpty() && !z.contains(w))
            return false;
    }
    const ToStrings &s = oStrings();
    for (int n = 0; n < TLogbuch::kFelder; ++n) {
        if (s.FindeWertCSV(n + 1, z, true) != v[size_t(n)])
            return false;
    }
    return true;
}

// In every form the reader takes field 1 from the start of the line: after
// leading blanks and at most one double quote the line must begin with a
// non-empty value of field 1. This looks at a few characters only, so the
// search passes over lines of other stations almost without touching them.
bool beginntMit(QStringView z, const QString &wert1)
{
    qsizetype p = 0;
    while (p < z.size() && z[p].unicode() <= u' ')
        ++p;
    if (p < z.size() && z[p] == u'"')
        ++p;
    return z.sliced(p).startsWith(wert1);
}

} // namespace

int TLogbuch::FindeQSOZeile(const QStringList &zeilen, const QStringList &werte)
{
    const auto v = vierzehn(werte);
    const QString &call = v[kCall];
    for (qsizetype i = zeilen.size() - 1; i >= 0; --i) {
        const QStringView z = zeilen.at(i);
        if (!call.isEmpty() && !beginntMit(z, call))
            continue;
        const bool gleich = z.contains(u'"') ? gleichMitReader(z, v) : gleichOhneQuotes(z, v);
        if (gleich)
            return int(i);
    }
    return -1;
}

int TLogbuch::HaengeQSOAn(const QString &zeile)
{
    TextFile::Content c = TextFile::read(m_pfad);
    if (!c.ok) {
        meldeLesefehler(c);
        return kSchreibfehler;
    }
    QString neu = zeile;
    for (QChar &ch : neu) {
        if (istZeilenende(ch))
            ch = u' ';
    }
    QStringList zeilen = c.exists ? std::move(c.lines) : QStringList();
    zeilen.append(neu);
    if (!schreibe(m_pfad, zeilen, c.exists ? c.encoding : TextFile::Encoding::Windows1252))
        return kSchreibfehler;
    return int(zeilen.size());
}

int TLogbuch::ErsetzeQSO(const QStringList &werte, const QString &neueZeile)
{
    TextFile::Content c = TextFile::read(m_pfad);
    if (!c.exists)
        return kNichtGefunden;
    if (!c.ok) {
        meldeLesefehler(c);
        return kSchreibfehler;
    }
    const int index = FindeQSOZeile(c.lines, werte);
    if (index < 0)
        return kNichtGefunden;
    QString neu = neueZeile;
    for (QChar &ch : neu) {
        if (istZeilenende(ch))
            ch = u' ';
    }
    c.lines[index] = neu;
    if (!schreibe(m_pfad, c.lines, c.encoding))
        return kSchreibfehler;
    return int(c.lines.size());
}

bool TLogbuch::LoescheQSOZeile(const QStringList &werte)
{
    TextFile::Content c = TextFile::read(m_pfad);
    if (!c.exists)
        return false;
    if (!c.ok) {
        meldeLesefehler(c);
        return false;
    }
    const int index = FindeQSOZeile(c.lines, werte);
    if (index < 0)
        return false;
    c.lines.removeAt(index);
    return schreibe(m_pfad, c.lines, c.encoding);
}

namespace {

qsizetype zaehle(const char *p, const char *e, char c)
{
    qsizetype n = 0;
    while (p < e && (p = static_cast<const char *>(memchr(p, c, size_t(e - p))))) {
        ++n;
        ++p;
    }
    return n;
}

// Lines of an 8-bit or UTF-8 file counted on its bytes, as the text reader
// splits them: a line ends at CR LF, CR or LF, and text after the last end
// is one more line. CR and LF bytes occur in no multi-byte character there.
qsizetype zeilenImText(const QByteArray &b, qsizetype start)
{
    const char *p = b.constData() + start;
    const char *e = b.constData() + b.size();
    if (p >= e)
        return 0;
    const qsizetype lf = zaehle(p, e, '\n');
    qsizetype cr = 0;
    qsizetype crlf = 0;
    for (const char *q = p; q < e && (q = static_cast<const char *>(memchr(q, '\r', size_t(e - q)))); ++q) {
        ++cr;
        if (q + 1 < e && q[1] == '\n')
            ++crlf;
    }
    const char letztes = e[-1];
    return lf + cr - crlf + (letztes != '\n' && letztes != '\r' ? 1 : 0);
}

} // namespace

int TLogbuch::ZaehleQSO(bool &exists) const
{
    // Counting needs no decoding: the bytes of a plain file tell the lines
    // (the logbook is counted after every saved QSO).
    if (QFileInfo(m_pfad).isFile()) {
        QFile f(m_pfad);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray b = f.readAll();
            const bool utf16 = b.startsWith("\xFF\xFE") || b.startsWith("\xFE\xFF");
            if (f.error() == QFileDevice::NoError && !utf16) {
                exists = true;
                return int(zeilenImText(b, b.startsWith("\xEF\xBB\xBF") ? 3 : 0));
            }
        }
    }
    const TextFile::Content c = TextFile::read(m_pfad);
    exists = c.exists && c.ok;
    return exists ? int(c.lines.size()) : 0;
}
