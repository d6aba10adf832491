#include "TQSOFilter.h"

#include "ToBaender.h"
#include "ToStrings.h"

#include <QRegularExpression>

#include <algorithm>
#include <string_view>

namespace {

char16_t zeichen(QByteArrayView f, qsizetype i)
{
    return char16_t(uchar(f[i]));
}

char16_t zeichen(QStringView f, qsizetype i)
{
    return f[i].unicode();
}

bool nurAscii(QStringView s)
{
    for (QChar c : s) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

bool nurAscii(QByteArrayView b)
{
    for (char c : b) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

char kleinAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

// hay contains nadel (lower-case ASCII, not empty), ASCII letters without
// regard to case. Other bytes compare as they are: in Windows-1252 and
// UTF-8 no byte of a non-ASCII character equals an ASCII byte.
bool enthaeltAscii(QByteArrayView hay, QByteArrayView nadel)
{
    const qsizetype n = nadel.size();
    const char erstes = nadel[0];
    for (qsizetype i = 0; i + n <= hay.size(); ++i) {
        if (kleinAscii(hay[i]) != erstes)
            continue;
        qsizetype k = 1;
        while (k < n && kleinAscii(hay[i + k]) == nadel[k])
            ++k;
        if (k == n)
            return true;
    }
    return false;
}

bool gleichAscii(QByteArrayView a, QByteArrayView klein)
{
    if (a.size() != klein.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (kleinAscii(a[i]) != klein[i])
            return false;
    }
    return true;
}

// The numbers of a date "d.m.yyyy" (one or two digits for day and month,
// four for the year); all zero when the field is no such date.
template<typename Feld>
void leseDatum(const Feld &f, int &tag, int &monat, int &jahr)
{
    tag = monat = jahr = 0;
    int teile[3] = {0, 0, 0};
    int stellen[3] = {0, 0, 0};
    int t = 0;
    for (qsizetype i = 0; i < f.size(); ++i) {
        const char16_t c = zeichen(f, i);
        if (c == u'.') {
            if (++t > 2)
                return;
        } else if (c >= u'0' && c <= u'9') {
            teile[t] = teile[t] * 10 + (c - u'0');
            if (++stellen[t] > 4)
                return;
        } else {
            return;
        }
    }
    if (t != 2 || stellen[0] < 1 || stellen[0] > 2 || stellen[1] < 1 || stellen[1] > 2 || stellen[2] != 4)
        return;
    tag = teile[0];
    monat = teile[1];
    jahr = teile[2];
}

QString ausBytes(QByteArrayView b, TextFile::Encoding encoding)
{
    return encoding == TextFile::Encoding::Utf8Bom ? QString::fromUtf8(b) : TextFile::fromWindows1252(b);
}

// The frequency as ToStrings::Str2Double reads it. The usual field (digits
// with at most one comma or point between them) is read here on its bytes
// the same way: integer part, plus the fraction digits divided by ten once
// per digit. Anything else goes to Str2Double.
double frequenz(QByteArrayView f, TextFile::Encoding encoding)
{
    const QByteArrayView t = TextFile::trimBlanks(f);
    double ganz = 0, bruch = 0;
    qsizetype trenner = -1;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            double &teil = trenner < 0 ? ganz : bruch;
            teil = teil * 10 + (c - '0');
        } else if ((c == ',' || c == '.') && trenner < 0) {
            trenner = i;
        } else {
            return oStrings().Str2Double(ausBytes(f, encoding));
        }
    }
    const qsizetype ganzStellen = trenner < 0 ? t.size() : trenner;
    const qsizetype stellen = trenner < 0 ? 0 : t.size() - trenner - 1;
    // Whole numbers of up to 15 digits are exact in a double.
    if (ganzStellen == 0 || ganzStellen > 15 || stellen > 15)
        return oStrings().Str2Double(ausBytes(f, encoding));
    for (qsizetype k = 0; k < stellen && bruch != 0; ++k)
        bruch /= 10.0;
    return ganz + bruch;
}

// Up to seven bytes in lower case and their number in the top byte; 0 for
// a longer text.
quint64 kurzKlein(QByteArrayView b)
{
    if (b.size() > 7)
        return 0;
    quint64 w = 0;
    for (qsizetype i = 0; i < b.size(); ++i)
        w |= quint64(uchar(kleinAscii(b[i]))) << (8 * i);
    return w | (quint64(b.size()) << 56);
}

double frequenz(QStringView f)
{
    return oStrings().Str2Double(f.toString());
}

} // namespace

TQSOFilter::TQSOFilter(const QString &text, LandVon landVon)
    : m_text(text)
    , m_landVon(std::move(landVon))
{
    // The date forms: the expression and which of its numbers give year,
    // month and day (0: not given).
    struct Form
    {
        QRegularExpression muster;
        int jahr, monat, tag;
    };
    static const Form kFormen[] = {
        {QRegularExpression(QStringLiteral("^([0-9]{4})$")), 1, 0, 0},
        {QRegularExpression(QStringLiteral("^([0-9]{4})-([0-9]{1,2})$")), 1, 2, 0},
        {QRegularExpression(QStringLiteral("^([0-9]{1,2})\\.([0-9]{4})$")), 2, 1, 0},
        {QRegularExpression(QStringLiteral("^([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})$")), 1, 2, 3},
        {QRegularExpression(QStringLiteral("^([0-9]{1,2})\\.([0-9]{1,2})\\.([0-9]{4})$")), 3, 2, 1},
    };

    // Land:"…" terms first: their names hold blanks. An open quote runs to the end.
    static const QRegularExpression kLand(QStringLiteral("(?:^|\\s)land:(?:\"([^\"]*)(?:\"|$)|(\\S*))"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString rest = text;
    for (QRegularExpressionMatch m = kLand.match(rest); m.hasMatch(); m = kLand.match(rest)) {
        Begriff b;
        b.text = m.captured(0).trimmed();
        b.land = (m.hasCaptured(1) ? m.captured(1) : m.captured(2)).trimmed();
        rest.replace(m.capturedStart(0), m.capturedLength(0), u' ');
        if (!b.land.isEmpty())
            m_begriffe.push_back(std::move(b));
    }

    const QStringList teile = rest.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString &t : teile) {
        Begriff b;
        b.text = t;
        // Compared without case as Qt does, by folded characters: a term
        // that folds to ASCII (also the Kelvin sign, the long s) is compared
        // on the bytes.
        const QString gefaltet = t.toCaseFolded();
        if (nurAscii(gefaltet)) {
            b.ascii = gefaltet.toLatin1();
            b.modeKurz = kurzKlein(b.ascii);
        }

        for (const Form &f : kFormen) {
            const QRegularExpressionMatch m = f.muster.match(t);
            if (!m.hasMatch())
                continue;
            const int monat = f.monat ? m.captured(f.monat).toInt() : 0;
            const int tag = f.tag ? m.captured(f.tag).toInt() : 0;
            // A month or day given must exist ("2024-13" names no month).
            if ((!f.monat || (monat >= 1 && monat <= 12)) && (!f.tag || (tag >= 1 && tag <= 31))) {
                b.jahr = m.captured(f.jahr).toInt();
                b.monat = monat;
                b.tag = tag;
            }
            break;
        }

        // Only the band table's short names ("20m", "70cm"): a bare number
        // would also stand for a part of a call.
        const TarrTrv5Band &baender = oBaender().arrBaender;
        for (size_t i = 0; i < baender.size(); ++i) {
            if (t.compare(baender[i].sNameADIF, Qt::CaseInsensitive) == 0) {
                b.band = int(i);
                break;
            }
        }
        if (b.band >= 0 && m_grenzen.empty()) {
            for (const TTrv5Band &band : baender)
                m_grenzen.push_back({band.dFreqMin, band.dFreqMax});
        }
        m_begriffe.push_back(std::move(b));
    }
}

template<typename Feld, typename Decoder, typename Frequenz>
bool TQSOFilter::passtAlle(const Feld &call, const Feld &datum, const Feld &mode, const Feld &freq,
                           const Decoder &decode, const Frequenz &frequenzVon) const
{
    constexpr bool bytes = std::is_same_v<Feld, QByteArrayView>;
    (void)decode; // only bytes need decoding
    // Worked out once per QSO, only when a term asks.
    bool datumGelesen = false;
    int tag = 0, monat = 0, jahr = 0;
    bool freqGelesen = false;
    double f = 0;

    for (const Begriff &b : m_begriffe) {
        if (!b.land.isEmpty()) {
            if (landPasst(b, call, decode))
                continue;
            return false;
        }
        if constexpr (bytes) {
            if (!b.ascii.isEmpty()) {
                if (enthaeltAscii(call, b.ascii) || gleichAscii(mode, b.ascii))
                    continue;
            } else {
                // A field of ASCII bytes folds to ASCII: it cannot hold
                // the term.
                if ((!nurAscii(call) && decode(call).contains(b.text, Qt::CaseInsensitive))
                    || (!nurAscii(mode) && decode(mode).compare(b.text, Qt::CaseInsensitive) == 0))
                    continue;
            }
        } else {
            if (call.contains(b.text, Qt::CaseInsensitive) || mode.compare(b.text, Qt::CaseInsensitive) == 0)
                continue;
        }
        if (b.jahr != 0) {
            if (!datumGelesen) {
                leseDatum(datum, tag, monat, jahr);
                datumGelesen = true;
            }
            if (jahr == b.jahr && (b.monat == 0 || monat == b.monat) && (b.tag == 0 || tag == b.tag))
                continue;
        }
        if (b.band >= 0) {
            if (!freqGelesen) {
                f = frequenzVon(freq);
                freqGelesen = true;
            }
            if (ImBand(f, b.band))
                continue;
        }
        return false;
    }
    return true;
}

template<typename Feld, typename Decoder>
bool TQSOFilter::landPasst(const Begriff &b, const Feld &call, const Decoder &decode) const
{
    if (!m_landVon)
        return false;
    QString c;
    if constexpr (std::is_same_v<Feld, QByteArrayView>)
        c = decode(TextFile::trimBlanks(call));
    else
        c = call.trimmed().toString();
    return !c.isEmpty() && m_landVon(c).compare(b.land, Qt::CaseInsensitive) == 0;
}

// Whether ToBaender::Freq2Code gives band i for f, on the limits taken
// when the search was made: f lies in band i and in no band before it.
bool TQSOFilter::ImBand(double f, int i) const
{
    const auto drin = [f](const Grenzen &g) { return g.min < f && f <= g.max; };
    if (!drin(m_grenzen[size_t(i)]))
        return false;
    return std::none_of(m_grenzen.begin(), m_grenzen.begin() + i, drin);
}

bool TQSOFilter::Passt(const std::array<QByteArrayView, TLogbuch::kFelder> &felder, TextFile::Encoding encoding) const
{
    return passtAlle(
        felder[TLogbuch::kCall], felder[TLogbuch::kDatum], felder[TLogbuch::kMode], felder[TLogbuch::kFreq],
        [encoding](QByteArrayView b) { return ausBytes(b, encoding); },
        [encoding](QByteArrayView b) { return frequenz(b, encoding); });
}

bool TQSOFilter::Passt(const std::array<QStringView, TLogbuch::kFelder> &felder) const
{
    return passtAlle(
        felder[TLogbuch::kCall], felder[TLogbuch::kDatum], felder[TLogbuch::kMode], felder[TLogbuch::kFreq],
        [](QStringView s) { return s.toString(); }, [](QStringView s) { return frequenz(s); });
}

bool TQSOFilter::Passt(const QStringList &werte) const
{
    std::array<QStringView, TLogbuch::kFelder> v;
    for (int n = 0; n < TLogbuch::kFelder; ++n)
        v[size_t(n)] = n < werte.size() ? QStringView(werte.at(n)) : QStringView();
    return Passt(v);
}

void TQSOFilter::NimmAuf(Spalten &s, const std::array<QByteArrayView, TLogbuch::kFelder> &felder, bool ohneQuotes)
{
    const QByteArrayView call = felder[TLogbuch::kCall];
    const QByteArrayView mode = felder[TLogbuch::kMode];
    const bool langsam = !ohneQuotes || !nurAscii(call) || !nurAscii(mode) || mode.size() > 7;
    s.langsam.push_back(langsam);
    if (langsam) {
        s.callAnfang.push_back(s.callAnfang.back());
        s.mode.push_back(0);
        s.datum.push_back({0, 0});
        s.frequenz.push_back({0, 0});
        return;
    }
    const qsizetype alt = s.calls.size();
    s.calls.resize(alt + call.size());
    char *z = s.calls.data() + alt;
    for (qsizetype i = 0; i < call.size(); ++i)
        z[i] = kleinAscii(call[i]);
    s.callAnfang.push_back(quint32(s.calls.size()));
    s.mode.push_back(kurzKlein(mode));
    const auto feld = [&s](QByteArrayView f) {
        return Spalten::Feld{quint32(f.isEmpty() ? 0 : f.data() - s.inhalt.data()), quint32(f.size())};
    };
    s.datum.push_back(feld(felder[TLogbuch::kDatum]));
    s.frequenz.push_back(feld(felder[TLogbuch::kFreq]));
}

void TQSOFilter::Vorbereiten(Spalten &s) const
{
    const auto feld = [&s](Spalten::Feld f) { return s.inhalt.sliced(f.anfang, f.laenge); };
    const size_t n = s.langsam.size();
    const bool datum = std::any_of(m_begriffe.begin(), m_begriffe.end(), [](const Begriff &b) { return b.jahr != 0; });
    if (datum && s.datumWert.size() != n) {
        s.datumWert.resize(n);
        for (size_t i = 0; i < n; ++i) {
            int tag = 0, monat = 0, jahr = 0;
            if (!s.langsam[i])
                leseDatum(feld(s.datum[i]), tag, monat, jahr);
            s.datumWert[i] = jahr * 10000 + monat * 100 + tag;
        }
    }
    const bool band = std::any_of(m_begriffe.begin(), m_begriffe.end(), [](const Begriff &b) { return b.band >= 0; });
    if (band && s.frequenzWert.size() != n) {
        s.frequenzWert.resize(n);
        for (size_t i = 0; i < n; ++i)
            s.frequenzWert[i] = s.langsam[i] ? 0 : frequenz(feld(s.frequenz[i]), s.encoding);
    }
}

bool TQSOFilter::Passt(const Spalten &s, qsizetype i) const
{
    const std::string_view call(s.calls.constData() + s.callAnfang[size_t(i)],
                                s.callAnfang[size_t(i) + 1] - s.callAnfang[size_t(i)]);
    for (const Begriff &b : m_begriffe) {
        if (!b.land.isEmpty()) {
            // The columns keep the call folded to lower case.
            const QString c = QString::fromLatin1(call.data(), qsizetype(call.size())).toUpper();
            if (m_landVon && !c.isEmpty() && m_landVon(c).compare(b.land, Qt::CaseInsensitive) == 0)
                continue;
            return false;
        }
        // Call and mode are ASCII here: a term that does not fold to ASCII
        // cannot be in them.
        if (!b.ascii.isEmpty()
            && ((b.modeKurz != 0 && s.mode[size_t(i)] == b.modeKurz)
                || call.find(std::string_view(b.ascii.constData(), size_t(b.ascii.size()))) != std::string_view::npos))
            continue;
        if (b.jahr != 0) {
            const int d = s.datumWert[size_t(i)];
            if (d / 10000 == b.jahr && (b.monat == 0 || d / 100 % 100 == b.monat) && (b.tag == 0 || d % 100 == b.tag))
                continue;
        }
        if (b.band >= 0 && ImBand(s.frequenzWert[size_t(i)], b.band))
            continue;
        return false;
    }
    return true;
}

bool TQSOFilter::hatLand() const
{
    return std::any_of(m_begriffe.begin(), m_begriffe.end(), [](const Begriff &b) { return !b.land.isEmpty(); });
}
