#include "TADIFLeser.h"

#include "TextFile.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// A value followed by more blanks than this before the next tag counts as
// not followed by a tag.
constexpr qsizetype kMaxLuecke = 1024;

inline bool istZiffer(unsigned char c)
{
    return c >= '0' && c <= '9';
}

inline bool istLeer(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

struct Tag
{
    enum Art { KeinTag, Ok, OhneKlammer, Ungueltig };
    Art art = KeinTag;
    QByteArrayView name;
    qint64 laenge = -1; // -1: no length (EOR, EOH and the like)
    qsizetype ende = 0; // after '>'
};

// The tag starting at b[p] == '<'. Looks at no more than a few dozen bytes.
Tag liesTag(const char *b, qsizetype n, qsizetype p)
{
    Tag t;
    qsizetype q = p + 1;
    const qsizetype s = q;
    const qsizetype namenGrenze = std::min(n, s + TADIFLeser::kMaxName + 1);
    while (q < namenGrenze && TADIFLeser::IstNamenZeichen(uchar(b[q])))
        ++q;
    if (q == s)
        return t; // '<' as text
    t.name = QByteArrayView(b + s, q - s);
    const auto schluss = [&](qsizetype k) {
        // Another '<', a blank or the end where '>' belongs: the tag was never
        // closed; anything else is a broken tag.
        t.art = (k >= n || b[k] == '<' || istLeer(uchar(b[k]))) ? Tag::OhneKlammer : Tag::Ungueltig;
        return t;
    };
    if (q - s > TADIFLeser::kMaxName || q >= n)
        return schluss(q);
    if (b[q] == '>') {
        t.art = Tag::Ok;
        t.ende = q + 1;
        return t;
    }
    if (b[q] != ':')
        return schluss(q);
    ++q;
    const qsizetype d = q;
    qint64 laenge = 0;
    const qsizetype zifferGrenze = std::min(n, d + TADIFLeser::kMaxZiffern);
    while (q < zifferGrenze && istZiffer(uchar(b[q])))
        laenge = laenge * 10 + (b[q++] - '0');
    if (q == d || (q < n && istZiffer(uchar(b[q])))) {
        t.art = Tag::Ungueltig; // no length, or one with too many digits
        return t;
    }
    if (q < n && b[q] == ':') {
        ++q;
        const qsizetype typ = q;
        while (q < n && q - typ <= TADIFLeser::kMaxName && TADIFLeser::IstNamenZeichen(uchar(b[q])))
            ++q;
    }
    if (q >= n || b[q] != '>')
        return schluss(q);
    t.art = Tag::Ok;
    t.laenge = laenge;
    t.ende = q + 1;
    return t;
}

// Bytes of the UTF-8 sequence a lead byte starts (1 for a stray byte), and
// the UTF-16 units of its character.
inline int sequenz(unsigned char c, int &einheiten)
{
    einheiten = 1;
    if (c < 0xC0)
        return 1;
    if (c < 0xE0)
        return 2;
    if (c < 0xF0)
        return 3;
    einheiten = 2;
    return 4;
}

QString tagName(QByteArrayView name)
{
    return QString::fromLatin1(name.first(std::min(name.size(), TADIFLeser::kMaxName))).toUpper();
}

} // namespace

TADIFLeser::TADIFLeser(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
    qsizetype bom = 0;
    const TextFile::Encoding e = TextFile::detect(m_bytes, &bom);
    if (e == TextFile::Encoding::Utf16LeBom || e == TextFile::Encoding::Utf16BeBom) {
        // Tags and lengths are then in UTF-16 characters: read as UTF-8,
        // where the character reading of a length finds them.
        m_bytes = TextFile::decode(m_bytes).toUtf8();
        m_kodierung = Kodierung::Utf8;
    } else if (e == TextFile::Encoding::Utf8Bom) {
        m_start = bom;
        m_kodierung = Kodierung::Utf8;
    } else if (TextFile::utf8KeepsBytes(m_bytes)) {
        m_kodierung = Kodierung::Utf8;
    }
}

QString TADIFLeser::text(QByteArrayView wert) const
{
    QString t;
    haengeTextAn(t, wert);
    return t;
}

void TADIFLeser::haengeTextAn(QString &ziel, QByteArrayView wert) const
{
    static const std::array<char16_t, 256> ansi = [] {
        std::array<char16_t, 256> a{};
        QByteArray alle(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            alle[i] = char(i);
        const QString t = TextFile::fromWindows1252(alle);
        for (int i = 0; i < 256; ++i)
            a[size_t(i)] = t.at(i).unicode();
        return a;
    }();
    const qsizetype alt = ziel.size();
    const auto *b = reinterpret_cast<const unsigned char *>(wert.data());
    const qsizetype n = wert.size();
    if (alt == 0)
        ziel = QString(n, Qt::Uninitialized);
    else
        ziel.resize(alt + n); // UTF-8 never needs more units than bytes
    char16_t *z = reinterpret_cast<char16_t *>(ziel.data()) + alt;
    if (m_kodierung == Kodierung::Windows1252) {
        for (qsizetype i = 0; i < n; ++i)
            z[i] = ansi[b[i]];
        return;
    }
    qsizetype i = 0;
    for (; i < n && b[i] < 0x80; ++i)
        z[i] = b[i];
    if (i == n)
        return;
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const QChar *ende = utf8.appendToBuffer(reinterpret_cast<QChar *>(z + i), wert.sliced(i));
    ziel.resize(ende - ziel.constData());
}

bool TADIFLeser::nameIst(QByteArrayView name, QByteArrayView gross)
{
    if (name.size() != gross.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        if (c != gross[i])
            return false;
    }
    return true;
}

bool TADIFLeser::folgtTag(qsizetype pos) const
{
    const char *b = m_bytes.constData();
    const qsizetype n = m_bytes.size();
    const qsizetype grenze = std::min(n, pos + kMaxLuecke);
    while (pos < grenze && istLeer(uchar(b[pos])))
        ++pos;
    if (pos >= n)
        return true;
    return b[pos] == '<' && liesTag(b, n, pos).art == Tag::Ok;
}

// Where a value of this length ends. Only a UTF-8 value with bytes above
// 0x7F can be read in more than one way.
qsizetype TADIFLeser::wertEnde(qsizetype start, qsizetype laenge) const
{
    const auto *b = reinterpret_cast<const unsigned char *>(m_bytes.constData());
    const qsizetype n = m_bytes.size();
    const qsizetype bytesEnde = start + laenge; // the caller made sure it fits
    if (m_kodierung != Kodierung::Utf8)
        return bytesEnde;
    bool ascii = true;
    for (qsizetype i = start; i < bytesEnde; ++i) {
        if (b[i] >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return bytesEnde; // every reading counts the same bytes

    // Character readings: UTF-16 units and code points.
    // Code points never outnumber UTF-16 units, so the walk ends with the
    // code point reading, after at most 4 * laenge bytes.
    qsizetype einheitenEnde = -1; // stays -1 when it ends inside a surrogate pair
    qsizetype punkteEnde = -1;
    qsizetype einheiten = 0;
    qsizetype punkte = 0;
    for (qsizetype i = start; i < n && punkte < laenge;) {
        int e = 1;
        const int s = sequenz(b[i], e);
        if (i + s > n)
            break;
        i += s;
        const bool vorher = einheiten < laenge;
        einheiten += e;
        ++punkte;
        if (vorher && einheiten == laenge)
            einheitenEnde = i;
        if (punkte == laenge)
            punkteEnde = i;
    }
    const bool bytesGrenze = bytesEnde >= n || (b[bytesEnde] & 0xC0) != 0x80;
    const qsizetype kandidaten[] = {bytesGrenze ? bytesEnde : -1, einheitenEnde, punkteEnde};
    for (const qsizetype k : kandidaten) {
        if (k >= 0 && folgtTag(k))
            return k;
    }
    for (const qsizetype k : kandidaten) {
        if (k >= 0)
            return k;
    }
    return bytesEnde;
}

// Just after the next <EOR> (any case) from ab; the end when there is none.
qsizetype TADIFLeser::nachEOR(qsizetype ab) const
{
    const char *b = m_bytes.constData();
    const qsizetype n = m_bytes.size();
    while (ab < n) {
        const void *lt = std::memchr(b + ab, '<', size_t(n - ab));
        if (!lt)
            return n;
        const qsizetype p = static_cast<const char *>(lt) - b;
        if (n - p >= 5 && nameIst(QByteArrayView(b + p + 1, 3), "EOR") && b[p + 4] == '>')
            return p + 5;
        ab = p + 1;
    }
    return n;
}

// Just after the first <EOH> (any case) from ab; -1 when there is none.
qsizetype TADIFLeser::nachEOH(qsizetype ab) const
{
    const char *b = m_bytes.constData();
    const qsizetype n = m_bytes.size();
    while (ab < n) {
        const void *lt = std::memchr(b + ab, '<', size_t(n - ab));
        if (!lt)
            return -1;
        const qsizetype p = static_cast<const char *>(lt) - b;
        if (n - p >= 5 && nameIst(QByteArrayView(b + p + 1, 3), "EOH") && b[p + 4] == '>')
            return p + 5;
        ab = p + 1;
    }
    return -1;
}

void TADIFLeser::lies(const std::function<void(const Satz &)> &satz, const std::function<void(const Fehler &)> &fehler)
{
    beginne();
    while (!amEnde())
        liesSatz(satz, fehler);
}

void TADIFLeser::beginne()
{
    const char *b = m_bytes.constData();
    const qsizetype n = m_bytes.size();
    m_saetze = 0;
    m_adifGefunden = false;
    m_stand = 0;
    m_kopfVorbei = false;

    qsizetype pos = m_start;
    while (pos < n && istLeer(uchar(b[pos])))
        ++pos;
    if (pos < n && b[pos] != '<') {
        // Header text: anything up to <EOH>. Without one, there is no header.
        const qsizetype e = nachEOH(pos);
        if (e >= 0) {
            pos = e;
            m_kopfVorbei = true;
            m_adifGefunden = true;
        }
    }
    m_pos = pos;
}

int TADIFLeser::uebernimm(qsizetype ende)
{
    m_pos = ende;
    m_stand = ende;
    m_adifGefunden = true;
    return ++m_saetze;
}

void TADIFLeser::liesSatz(const std::function<void(const Satz &)> &satz,
                          const std::function<void(const Fehler &)> &fehler)
{
    const char *b = m_bytes.constData();
    const qsizetype n = m_bytes.size();
    qsizetype pos = m_pos;
    bool &kopfVorbei = m_kopfVorbei;

    Satz aktuell;
    QString grund; // empty while the record is readable
    bool inhalt = false;
    bool fertig = false;
    const auto beende = [&] {
        m_stand = pos;
        aktuell.nummer = ++m_saetze;
        m_adifGefunden = true;
        if (grund.isEmpty()) {
            satz(aktuell);
        } else {
            Fehler f;
            f.nummer = aktuell.nummer;
            f.grund = grund;
            fehler(f);
        }
        fertig = true;
    };
    const auto markiere = [&](const QString &g) {
        if (grund.isEmpty())
            grund = g;
        inhalt = true;
    };

    while (pos < n && !fertig) {
        const void *lt = std::memchr(b + pos, '<', size_t(n - pos));
        if (!lt) {
            pos = n;
            break;
        }
        const qsizetype p = static_cast<const char *>(lt) - b;
        const Tag t = liesTag(b, n, p);
        if (t.art == Tag::KeinTag) {
            pos = p + 1;
            continue;
        }
        if (t.art != Tag::Ok) {
            if (!kopfVorbei && m_saetze == 0) {
                // Broken header: the records start after its <EOH>.
                const qsizetype e = nachEOH(p + 1);
                if (e >= 0) {
                    aktuell.felder.clear();
                    grund.clear();
                    inhalt = false;
                    kopfVorbei = true;
                    m_adifGefunden = true;
                    pos = e;
                    continue;
                }
            }
            markiere(t.art == Tag::OhneKlammer ? QStringLiteral("Tag <%1 ohne schließendes \">\"").arg(tagName(t.name))
                                               : QStringLiteral("ungültiger Tag <%1").arg(tagName(t.name)));
            pos = nachEOR(p + 1);
            beende();
            continue;
        }
        if (t.laenge < 0) {
            pos = t.ende;
            if (nameIst(t.name, "EOR")) {
                if (inhalt || !aktuell.felder.isEmpty())
                    beende();
            } else if (nameIst(t.name, "EOH") && !kopfVorbei && m_saetze == 0) {
                aktuell.felder.clear(); // the header's fields
                grund.clear();
                inhalt = false;
                kopfVorbei = true;
                m_adifGefunden = true;
            }
            continue;
        }
        const qsizetype start = t.ende;
        if (t.laenge > n - start) {
            markiere(QStringLiteral("Feld %1: Länge %2 reicht über das Dateiende hinaus")
                         .arg(tagName(t.name))
                         .arg(t.laenge));
            pos = nachEOR(start);
            beende();
            continue;
        }
        if (t.laenge > kMaxFeldLaenge) {
            markiere(QStringLiteral("Feld %1 ist zu lang (%2 Bytes)").arg(tagName(t.name)).arg(t.laenge));
            pos = start + qsizetype(t.laenge);
            continue;
        }
        const qsizetype ende = wertEnde(start, qsizetype(t.laenge));
        const QByteArrayView wert(b + start, ende - start);
        if (std::memchr(wert.data(), 0, size_t(wert.size())))
            markiere(QStringLiteral("Feld %1 enthält ein NUL-Byte").arg(tagName(t.name)));
        else
            aktuell.felder.append({t.name, wert});
        inhalt = true;
        pos = ende;
    }
    if (!fertig && (inhalt || !aktuell.felder.isEmpty())) {
        markiere(QStringLiteral("letzter Datensatz ohne <EOR>"));
        beende();
    }
    m_pos = pos;
}
