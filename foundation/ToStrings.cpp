#include "ToStrings.h"

#include "RegistryStore.h"
#include "TextFile.h"

#include <QtGlobal>

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include <cmath>

namespace {

constexpr bool isDigitPlace(char c)
{
    return c == '#' || c == '@' || c == '*' || c == '$';
}
constexpr bool isSeparator(char c)
{
    return c == ',' || c == '.';
}
constexpr bool isFormatChar(char c)
{
    return isDigitPlace(c) || isSeparator(c) || c == '+' || c == '-';
}

constexpr bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Simple (one-to-one) case mapping per code point: the length never changes,
// so positions stay valid (a German sharp s stays as it is).
QString mapCase(const QString &s, bool upper)
{
    QString r = s;
    const qsizetype n = r.size();
    QChar *d = r.data();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && d[i + 1].isLowSurrogate()) {
            const char32_t u = QChar::surrogateToUcs4(c, d[i + 1].unicode());
            const char32_t m = upper ? QChar::toUpper(u) : QChar::toLower(u);
            if (QChar::requiresSurrogates(m)) {
                d[i] = QChar(QChar::highSurrogate(m));
                d[i + 1] = QChar(QChar::lowSurrogate(m));
            }
            ++i;
            continue;
        }
        const char32_t m = upper ? QChar::toUpper(char32_t(c)) : QChar::toLower(char32_t(c));
        if (m <= 0xFFFF && !QChar::isSurrogate(m))
            d[i] = QChar(char16_t(m));
    }
    return r;
}

// Locale-independent conversion of plain ASCII digits and points; the whole
// text must be used.
bool decimalToDouble(std::string_view t, double &out)
{
    if (t.empty())
        return false;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    return ec == std::errc() && end == t.data() + t.size();
}

} // namespace

EConvertError::EConvertError(const QString &message)
    : std::invalid_argument(message.toStdString())
{
}

ToStrings::ToStrings()
{
    setLocale(QLocale::system());
}

ToStrings::~ToStrings() = default;

void ToStrings::setLocale(const QLocale &locale)
{
    m_locale = locale;
    const QString dp = locale.decimalPoint();
    m_decimal = dp.size() == 1 ? dp.at(0) : QChar(u'.');
}

// --- trimming and case -------------------------------------------------------

QStringView ToStrings::trimView(QStringView s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s[b].unicode() <= u' ')
        ++b;
    while (e > b && s[e - 1].unicode() <= u' ')
        --e;
    return s.sliced(b, e - b);
}

QString ToStrings::trim(const QString &s) const
{
    const QStringView v = trimView(s);
    if (v.size() == s.size())
        return s; // shares the data, no copy
    return v.toString();
}

QString ToStrings::AnsiUpperCase(const QString &S) const
{
    return mapCase(S, true);
}

QString ToStrings::AnsiLowerCase(const QString &S) const
{
    return mapCase(S, false);
}

ShortString ToStrings::AnsiUpperCase(const ShortString &S) const
{
    ShortString r = S.left(255);
    for (char &b : r) {
        const char32_t u = QChar::toUpper(char32_t(uchar(b)));
        if (u <= 0xFF) // a capital outside one byte keeps the small letter
            b = char(u);
    }
    return r;
}

// --- substrings --------------------------------------------------------------

int ToStrings::strPos1(const QString &s1, const QString &s) const
{
    if (s1.isEmpty())
        return 0;
    return int(s.indexOf(s1, 0, Qt::CaseSensitive) + 1);
}

QString ToStrings::strCopy1(const QString &s, int i1, int i2) const
{
    if (i1 < 1)
        i1 = 1;
    if (i2 <= 0 || i1 > s.size())
        return {};
    return s.mid(i1 - 1, i2);
}

void ToStrings::strDelete1(QString &s, int index, int count) const
{
    if (index < 1 || index > s.size() || count <= 0)
        return;
    s.remove(index - 1, count);
}

QString ToStrings::strAb(const QString &s, const QString &s1, bool inklusive) const
{
    const int p = strPos1(s1, s);
    if (p == 0)
        return s;
    return s.mid(inklusive ? p - 1 : p - 1 + s1.size());
}

QString ToStrings::strAb(const QString &s, int Zeichen) const
{
    if (Zeichen <= 1)
        return s;
    return s.mid(Zeichen - 1);
}

QString ToStrings::strBis(const QString &s, const QString &s1, bool inklusive) const
{
    const int p = strPos1(s1, s);
    if (p == 0)
        return {};
    return s.left(inklusive ? p - 1 + s1.size() : p - 1);
}

QString ToStrings::strBis(const QString &s, int Zeichen) const
{
    if (Zeichen <= 0)
        return {};
    return s.left(Zeichen);
}

QString ToStrings::strErsetze(const QString &s, const QString &was, const QString &durch) const
{
    if (was.isEmpty())
        return s; // nothing to look for (QString would insert between characters)
    QString r = s;
    return r.replace(was, durch, Qt::CaseSensitive);
}

QString ToStrings::CharReplace(const QString &Source, QChar oldChar, QChar newChar) const
{
    QString r = Source;
    return r.replace(oldChar, newChar, Qt::CaseSensitive);
}

QString ToStrings::Konvert2Filename(const QString &s) const
{
    QString r = s;
    for (QChar &c : r) {
        if (c == u'/' || c == u'\\' || c == u':')
            c = u'_';
    }
    return r;
}

QString ToStrings::Einzeilig(QString s)
{
    for (QChar &c : s) {
        if (IstZeilenumbruch(c))
            c = u' ';
    }
    return s;
}

QString ToStrings::EntferneStrichNull(const QString &s) const
{
    return CharReplace(s, QChar(0x00D8), u'0');
}

// --- numbers to text -----------------------------------------------------------

QString ToStrings::Str(bool b, const QString &ja, const QString &nein) const
{
    return b ? ja : nein;
}

QString ToStrings::strInt(qint64 i, int width, bool zeroFill) const
{
    if (width <= 0)
        return QString::number(i);
    // Built directly (not through the 255-byte LongIntFormPrim) so that any
    // width gives exactly width characters.
    const QByteArray mask(width, zeroFill ? '@' : '#');
    return QString::fromLatin1(formatiereMaske(mask, double(i), &i, true));
}

QString ToStrings::strReal(double e, int width, int decimals, QChar Komma, bool zeroFill) const
{
    const char place = zeroFill ? '@' : '#';
    if (width < 0)
        width = 0;
    QByteArray mask(width == 0 ? 11 : width, place);
    const int dec = decimals == -1 ? 4 : decimals;
    if (dec > 0) {
        mask.append(char(Komma.unicode() & 0xFF));
        mask.append(QByteArray(dec, place));
    }
    QString text = QString::fromLatin1(formatiereMaske(mask, e, nullptr, false));
    if (width == 0)
        text = trim(text);
    const QChar komma = QChar(char16_t(Komma.unicode() & 0xFF));
    if (!zeroFill && decimals == -1 && text.contains(komma)) {
        qsizetype end = text.size();
        while (end > 0 && text.at(end - 1) == u'0')
            --end;
        if (end > 0 && text.at(end - 1) == komma)
            --end;
        text.truncate(end);
    }
    return text;
}

QString ToStrings::Str(double e, int width, int decimals, QChar Komma) const
{
    return strReal(e, width, decimals, Komma, false);
}

QString ToStrings::NullStr(double e, int width, int decimals, QChar Komma) const
{
    return strReal(e, width, decimals, Komma, true);
}

QString ToStrings::hexText(quint64 v, int digits)
{
    QString r = QString::number(v, 16).toUpper();
    if (digits > r.size())
        r.prepend(QString(digits - r.size(), u'0'));
    return r;
}

QString ToStrings::FloatToStr(double Value) const
{
    if (std::isnan(Value))
        return QStringLiteral("NAN");
    if (std::isinf(Value))
        return Value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (Value == 0)
        return QStringLiteral("0");

    // 15 significant digits; the exponent after rounding decides the form.
    const QString sci = QString::number(Value, 'e', 14);
    const qsizetype ePos = sci.indexOf(u'e');
    const int exponent = sci.mid(ePos + 1).toInt();
    QString r;
    if (exponent < 15 && std::fabs(Value) >= 0.00001) {
        r = QString::number(Value, 'f', qMax(0, 14 - exponent));
        if (r.contains(u'.')) {
            while (r.endsWith(u'0'))
                r.chop(1);
            if (r.endsWith(u'.'))
                r.chop(1);
        }
    } else {
        QString mant = sci.left(ePos);
        while (mant.endsWith(u'0'))
            mant.chop(1);
        if (mant.endsWith(u'.'))
            mant.chop(1);
        r = mant + u'E' + QString::number(exponent);
    }
    if (m_decimal != u'.')
        r.replace(u'.', m_decimal);
    return r;
}

// --- picture formatting ----------------------------------------------------------
//
// The field of a mask is the first run of "#@*$-+,." characters; everything
// else is copied. '#' digit place (blank fill), '*' asterisk fill, '@' zero
// fill, '$' currency sign, '+'/'-' sign places, ',' and '.' separators (the
// last one is the decimal point, earlier ones group digits and vanish into
// the fill). A value that does not fit turns every digit place into '*'.

QByteArray ToStrings::formatiereMaske(QByteArray mask, double R, const qint64 *intValue, bool intMode)
{
    if (intMode) {
        if (!mask.isEmpty() && mask.size() < 255)
            mask.append('.');
        else
            intMode = false;
    }
    const qsizetype n = mask.size();
    qsizetype fs = 0;
    while (fs < n && !isFormatChar(mask.at(fs)))
        ++fs;
    if (fs >= n)
        return mask;
    qsizetype fe = fs;
    while (fe + 1 < n && isFormatChar(mask.at(fe + 1)))
        ++fe;

    char fill = ' ';
    bool currency = false;
    bool needMinus = true;
    qsizetype dotPos = -1;
    int digits = 0;
    for (qsizetype j = fs; j <= fe; ++j) {
        const char c = mask.at(j);
        if (c == '*')
            fill = '*';
        else if (c == '@')
            fill = '0';
        else if (c == '$')
            currency = true;
        else if (c == '+' || c == '-')
            needMinus = false;
        if (isSeparator(c))
            dotPos = j;
        if (isDigitPlace(c))
            ++digits;
    }
    if (fill == '0')
        currency = false;
    int places = 0;
    if (dotPos >= 0) {
        for (qsizetype j = dotPos + 1; j <= fe; ++j)
            places += isDigitPlace(mask.at(j)) ? 1 : 0;
    }
    if (places > 0)
        ++digits;

    const bool negative = intValue ? *intValue < 0 : R < 0;
    int reserve = currency ? 1 : 0;
    if (negative && needMinus && fill == ' ')
        ++reserve;
    else
        needMinus = false;

    QByteArray S;
    bool overflow = false;
    if (intValue) {
        // Exact digits for 64-bit values (a double would round them).
        const quint64 a = negative ? quint64(0) - quint64(*intValue) : quint64(*intValue);
        S = QByteArray::number(a);
        if (places > 0) {
            S.append('.');
            S.append(QByteArray(places, '0'));
        }
    } else if (!std::isfinite(R)) {
        overflow = true;
    } else {
        S = QByteArray::number(std::fabs(R), 'f', places);
    }
    if (S.size() < digits)
        S.prepend(QByteArray(digits - S.size(), ' '));
    qsizetype lead = 0;
    while (lead < S.size() && S.at(lead) == ' ')
        ++lead;
    const qsizetype firstNonBlank = lead + 1; // 1-based, as K below

    if (overflow || S.size() > digits || lead < reserve) {
        for (qsizetype j = fs; j <= fe; ++j) {
            const char c = mask.at(j);
            if (isDigitPlace(c))
                mask[j] = '*';
            else if (c == '+')
                mask[j] = negative ? '-' : '+';
            else if (c == '-')
                mask[j] = negative ? '-' : ' ';
        }
    } else {
        if (lead > 0) {
            for (qsizetype k = 0; k < lead; ++k)
                S[k] = fill;
            if (currency) {
                S[lead - 1] = '$';
                --lead;
            }
            if (needMinus && lead > 0)
                S[lead - 1] = '-';
        }
        qsizetype K = S.size(); // 1-based position in S, 0 = used up
        for (qsizetype j = fe; j >= fs; --j) {
            char c = mask.at(j);
            // A grouping separator in the leading fill becomes a digit place.
            if (isSeparator(c) && j < dotPos && K < firstNonBlank)
                c = '#';
            if (isDigitPlace(c)) {
                if (K > 0) {
                    mask[j] = S.at(K - 1);
                    --K;
                    if (K > 0 && S.at(K - 1) == '.')
                        --K;
                } else {
                    mask[j] = fill;
                }
            } else if (c == '+') {
                mask[j] = negative ? '-' : '+';
            } else if (c == '-') {
                mask[j] = negative ? '-' : ' ';
            }
        }
    }
    if (intMode)
        mask.chop(1);
    return mask;
}

ShortString ToStrings::FormPrim(const ShortString &sMask, double R) const
{
    return formatiereMaske(sMask.left(255), R, nullptr, false);
}

ShortString ToStrings::LongIntFormPrim(const ShortString &sMask, qint64 L) const
{
    return formatiereMaske(sMask.left(255), double(L), &L, true);
}

QByteArray ToStrings::FormAnsi(const QByteArray &sMask, double R) const
{
    return formatiereMaske(sMask, R, nullptr, false);
}

// --- text to numbers -----------------------------------------------------------

double ToStrings::StrToFloat(const QString &S, bool &ok) const
{
    ok = false;
    const QChar D = m_decimal;
    const QChar other = D == u',' ? QChar(u'.') : (D == u'.' ? QChar(u',') : QChar());
    QString t = S;
    if (!other.isNull()) {
        const qsizetype pd = t.indexOf(D);
        const qsizetype po = t.indexOf(other);
        if (po >= 0) {
            if (pd < 0)
                t[po] = D; // the other separator is meant as decimal point
            else
                t.remove(po, 1); // one thousands separator
        }
    }
    const QStringView v = trimView(t);
    if (v.isEmpty()) {
        ok = true;
        return 0;
    }
    QString c = v.toString();
    if (D != u'.') {
        if (c.contains(u'.'))
            return 0;
        c.replace(D, u'.');
    }
    // No grouping, no hex, no "inf"/"nan": a plain decimal number.
    for (QChar ch : std::as_const(c)) {
        const char16_t u = ch.unicode();
        if (!(isAsciiDigit(ch) || u == u'.' || u == u'+' || u == u'-' || u == u'e' || u == u'E'))
            return 0;
    }
    bool conv = false;
    const double d = c.toDouble(&conv);
    if (!conv || !std::isfinite(d))
        return 0;
    ok = true;
    return d;
}

double ToStrings::StrToFloat(const QString &S) const
{
    bool ok = false;
    const double d = StrToFloat(S, ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(S));
    return d;
}

bool ToStrings::vals(const QString &sIn, double &r) const
{
    r = 0;
    const QStringView s = trimView(sIn);
    for (QChar c : s) {
        if (!(isAsciiDigit(c) || c == u',' || c == u'.'))
            return true; // signs, units, letters: read as 0
    }
    // Only ASCII from here on: work on a byte copy (no heap for short texts).
    std::string t(size_t(s.size()), '\0');
    for (qsizetype i = 0; i < s.size(); ++i)
        t[size_t(i)] = char(s[i].unicode());
    size_t b = t.find(',');
    if (b == std::string::npos)
        b = t.find('.');
    if (const size_t comma = t.find(','); comma != std::string::npos)
        t[comma] = '.';
    if (b != std::string::npos && b + 1 == t.size()) {
        t.pop_back(); // "14," and "14." are 14
        b = std::string::npos;
    }
    if (b == std::string::npos) {
        double v = 0;
        const bool ok = decimalToDouble(t, v);
        r = ok ? v : 0;
        return ok;
    }
    // Integer part and fraction digits separately; ".5" reports false but
    // still delivers 0.5 (callers use the value regardless).
    const std::string_view ip = std::string_view(t).substr(0, b);
    const std::string_view fp = std::string_view(t).substr(b + 1);
    double iv = 0;
    if (ip.find('.') != std::string_view::npos || (!ip.empty() && !decimalToDouble(ip, iv))) {
        r = 0;
        return false;
    }
    double fv = 0;
    if (!decimalToDouble(fp, fv)) {
        r = 0;
        return false;
    }
    for (size_t k = 0; k < fp.size() && fv != 0; ++k)
        fv /= 10.0;
    r = iv + fv;
    return !ip.empty();
}

double ToStrings::Str2Double(const QString &s) const
{
    double r = 0;
    vals(s, r);
    return r;
}

bool ToStrings::IstZahl(const QString &s, bool streng) const
{
    if (s.isEmpty())
        return false;
    for (QChar c : s) {
        if (isAsciiDigit(c))
            continue;
        if (!streng && (c == u' ' || c == u'$' || c == u',' || c == u'.'))
            continue;
        return false;
    }
    return true;
}

// --- ADIF and separated lines ------------------------------------------------------

QString ToStrings::StrADIF(const QString &head, const QString &wert, const QString &typ) const
{
    const QStringView v = trimView(wert);
    QString r;
    r.reserve(head.size() + typ.size() + v.size() + 16);
    r += u'<';
    r += head;
    r += u':';
    r += QString::number(v.size());
    if (!typ.isEmpty()) {
        r += u':';
        r += typ;
    }
    r += u'>';
    r += v;
    r += u' ';
    return r;
}

QString ToStrings::FindeWertCSVPrim(int Spalte, QStringView s, bool &da, bool dotrim) const
{
    da = false;
    if (s.isEmpty() || Spalte < 1)
        return {};

    enum class Form { Plain, QuotedSemicolon, QuotedComma };
    Form form = Form::Plain;
    if (s.contains(u'"')) { // most lines have no quote at all
        // Three characters decide: a lone quote next to a separator (a name
        // ending in a quote) leaves the line in the plain form.
        if (s.contains(u"\";\""))
            form = Form::QuotedSemicolon;
        else if (s.contains(u"\",\""))
            form = Form::QuotedComma;
    }

    // Trims, strips one pair of quotes and keeps one leading blank on request.
    auto take = [&](QStringView raw) -> QString {
        QStringView t = trimView(raw);
        const bool keepBlank = !dotrim && t.size() >= 3 && raw.startsWith(u' ');
        if (t.startsWith(u'"'))
            t = t.sliced(1);
        if (t.endsWith(u'"'))
            t.chop(1);
        da = true;
        if (t.isEmpty())
            return {};
        if (!keepBlank)
            return t.toString();
        QString r;
        r.reserve(t.size() + 1);
        r += u' ';
        r += t;
        return r;
    };

    if (form == Form::Plain) {
        // Hot path (every logbook line): one pass up to the wanted field.
        const QChar *p = s.data();
        const QChar *const end = p + s.size();
        for (int i = 1; i < Spalte; ++i) {
            while (p != end && *p != u';')
                ++p;
            if (p == end)
                return {};
            ++p;
        }
        const QChar *fieldEnd = p;
        while (fieldEnd != end && *fieldEnd != u';')
            ++fieldEnd;
        return take(QStringView(p, fieldEnd));
    }

    QStringView copy = s;
    for (int i = 1; i <= Spalte; ++i) {
        const bool last = i == Spalte;
        switch (form) {
        case Form::Plain: {
            const qsizetype p = copy.indexOf(u';');
            if (p < 0)
                return last ? take(copy) : QString();
            if (last)
                return take(copy.first(p));
            copy = copy.sliced(p + 1);
            break;
        }
        case Form::QuotedSemicolon: {
            const qsizetype q = copy.indexOf(u"\";"); // position of the closing quote
            const qsizetype semi = copy.indexOf(u';');
            if (semi < 0)
                return last ? take(copy) : QString();
            if (last) {
                if (copy.startsWith(u';')) {
                    da = true; // an existing empty field
                    return {};
                }
                if (copy.startsWith(u'"'))
                    return q < 0 ? take(QStringView()) : take(copy.first(q + 1));
                return take(copy.first(semi));
            }
            // Unquoted fields may follow the last quoted one: they are read
            // like plain fields instead of being lost.
            if (copy.startsWith(u'"') && q >= 0)
                copy = copy.sliced(q + 2);
            else
                copy = copy.sliced(semi + 1);
            break;
        }
        case Form::QuotedComma: {
            const qsizetype q = copy.indexOf(u"\",");
            if (q < 0)
                return last ? take(copy) : QString();
            if (last)
                return take(copy.first(q + 1));
            copy = copy.sliced(q + 2);
            break;
        }
        }
    }
    return {};
}

QString ToStrings::FindeWertCSV(int Spalte, QStringView s, bool dotrim) const
{
    bool da = false;
    return FindeWertCSVPrim(Spalte, s, da, dotrim);
}

// --- further operations --------------------------------------------------------------

namespace {

// One byte per character: the low byte of the code unit.
QByteArray lowBytes(QStringView s, qsizetype max)
{
    const qsizetype n = qMin(s.size(), max);
    QByteArray r(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        r[i] = char(s[i].unicode() & 0xFF);
    return r;
}

char latin1Case(char b, bool upper)
{
    const char32_t c = uchar(b);
    const char32_t m = upper ? QChar::toUpper(c) : QChar::toLower(c);
    return m <= 0xFF ? char(m) : b;
}

void parseCommaText(const QString &text, QStringList &out)
{
    out.clear();
    const QChar *p = text.constData();
    const QChar *end = p + text.size();
    auto blank = [&](const QChar *q) { return q < end && q->unicode() >= 1 && q->unicode() <= u' '; };
    auto atEnd = [&](const QChar *q) { return q >= end || q->unicode() == 0; }; // NUL ends the text
    while (blank(p))
        ++p;
    while (!atEnd(p)) {
        QString item;
        if (*p == u'"') {
            ++p;
            while (!atEnd(p)) {
                if (*p == u'"') {
                    if (p + 1 < end && p[1] == u'"') {
                        item += u'"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += *p++;
            }
        } else {
            const QChar *start = p;
            while (!atEnd(p) && p->unicode() > u' ' && *p != u',')
                ++p;
            item = QString(start, p - start);
        }
        out << item;
        while (blank(p))
            ++p;
        if (!atEnd(p) && *p == u',') {
            if (atEnd(p + 1))
                out << QString();
            do
                ++p;
            while (blank(p));
        }
    }
}

QString joinCommaText(const QStringList &items)
{
    if (items.size() == 1 && items.first().isEmpty())
        return QStringLiteral("\"\"");
    QStringList parts;
    parts.reserve(items.size());
    for (const QString &s : items) {
        bool quote = false;
        for (QChar c : s) {
            if (c.unicode() <= u' ' || c == u'"' || c == u',') {
                quote = true;
                break;
            }
        }
        if (quote)
            parts << u'"' + QString(s).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
        else
            parts << s;
    }
    return parts.join(u',');
}

// Inserts group separators into the integer digits of a fixed-point text.
QString groupDigits(const QString &fixed, QChar decimal, QChar group)
{
    qsizetype start = fixed.startsWith(u'-') ? 1 : 0;
    qsizetype dot = fixed.indexOf(decimal);
    if (dot < 0)
        dot = fixed.size();
    QString r = fixed;
    for (qsizetype pos = dot - 3; pos > start; pos -= 3)
        r.insert(pos, group);
    return r;
}

} // namespace

QChar *ToStrings::StrPCopy(QChar *Dest, qsizetype DestSize, const QString &Source) const
{
    if (!Dest || DestSize <= 0)
        return Dest;
    const qsizetype n = qMin(Source.size(), DestSize - 1);
    std::copy_n(Source.constData(), n, Dest);
    Dest[n] = QChar(0);
    return Dest;
}

QString ToStrings::FastUpperCase(const QString &s) const
{
    QString r = s;
    for (QChar &c : r) {
        if (c >= u'a' && c <= u'z')
            c = QChar(char16_t(c.unicode() - 32));
    }
    return r;
}

QString ToStrings::FastLowerCase(const QString &s) const
{
    QString r = s;
    for (QChar &c : r) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(char16_t(c.unicode() + 32));
    }
    return r;
}

QChar ToStrings::UpCase(QChar c) const
{
    return (c >= u'a' && c <= u'z') ? QChar(char16_t(c.unicode() - 32)) : c;
}

int ToStrings::StrToInt(const QString &s, bool &ok) const
{
    ok = true;
    if (s.isEmpty() || s.contains(u','))
        return 0;
    QStringView t = trimView(s);
    bool neg = false;
    if (!t.isEmpty() && (t.front() == u'-' || t.front() == u'+')) {
        neg = t.front() == u'-';
        t = t.sliced(1);
    }
    int base = 10;
    if (t.startsWith(u'$')) {
        base = 16;
        t = t.sliced(1);
    } else if (t.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        t = t.sliced(2);
    }
    quint64 v = 0;
    bool any = false;
    for (QChar c : t) {
        const int d = c.isDigit() && c.unicode() < 128 ? c.unicode() - u'0'
                      : (base == 16 && c.toLower() >= u'a' && c.toLower() <= u'f')
                          ? c.toLower().unicode() - u'a' + 10
                          : -1;
        if (d < 0 || d >= base || v > (quint64(1) << 32)) {
            ok = false;
            return 0;
        }
        v = v * base + quint64(d);
        any = true;
    }
    // Decimal text must fit a signed 32-bit value; hex text may give its bit pattern.
    const quint64 limit = base == 16 ? 0xFFFFFFFFull : (neg ? 0x80000000ull : 0x7FFFFFFFull);
    if (!any || v > limit) {
        ok = false;
        return 0;
    }
    const qint64 sv = base == 16 ? qint64(qint32(quint32(v))) : qint64(v);
    return int(neg ? -sv : sv);
}

int ToStrings::StrToInt(const QString &s) const
{
    bool ok = false;
    const int v = StrToInt(s, ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' ist kein gültiger ganzzahliger Wert").arg(s));
    return v;
}

QString ToStrings::FloatToStrF(double Value, TFloatFormat Fmt, int Precision, int Digits) const
{
    if (std::isnan(Value))
        return QStringLiteral("NAN");
    if (std::isinf(Value))
        return Value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    const int precision = qBound(1, Precision, 18);
    const QChar D = m_decimal;

    const QString sci = QString::number(Value, 'e', precision - 1);
    const qsizetype ePos = sci.indexOf(u'e');
    const int exponent = Value == 0 ? 0 : sci.mid(ePos + 1).toInt();
    const double rounded = sci.toDouble();

    auto scientific = [&](bool trimZeros, bool plus, int minExpDigits) {
        QString mant = sci.left(ePos);
        if (trimZeros && mant.contains(u'.')) {
            while (mant.endsWith(u'0'))
                mant.chop(1);
            if (mant.endsWith(u'.'))
                mant.chop(1);
        }
        QString ex = QString::number(std::abs(exponent)).rightJustified(qBound(0, minExpDigits, 4), u'0');
        const QString sign = exponent < 0 ? QStringLiteral("-") : (plus ? QStringLiteral("+") : QString());
        QString r = mant + u'E' + sign + ex;
        return r.replace(u'.', D);
    };

    switch (Fmt) {
    case TFloatFormat::ffGeneral: {
        if (Value == 0)
            return QStringLiteral("0");
        if (exponent < precision && std::fabs(rounded) >= 0.00001) {
            QString r = QString::number(rounded, 'f', qMax(0, precision - 1 - exponent));
            if (r.contains(u'.')) {
                while (r.endsWith(u'0'))
                    r.chop(1);
                if (r.endsWith(u'.'))
                    r.chop(1);
            }
            return r.replace(u'.', D);
        }
        return scientific(true, false, Digits);
    }
    case TFloatFormat::ffExponent:
        return scientific(false, true, Digits);
    case TFloatFormat::ffFixed:
    case TFloatFormat::ffNumber: {
        if (exponent >= precision)
            return scientific(true, false, 0);
        QString r = QString::number(rounded, 'f', qBound(0, Digits, 18));
        r.replace(u'.', D);
        if (Fmt == TFloatFormat::ffNumber) {
            const QString g = m_locale.groupSeparator();
            r = groupDigits(r, D, g.size() == 1 ? g.at(0) : QChar(u','));
        }
        return r;
    }
    case TFloatFormat::ffCurrency:
        return m_locale.toCurrencyString(rounded, m_locale.currencySymbol(), qBound(0, Digits, 18));
    }
    return {};
}

QString ToStrings::Format(const QString &fmt, const QVariantList &Args) const
{
    auto fail = [&]() -> EConvertError {
        return EConvertError(QStringLiteral("Format '%1' ungültig oder unvereinbar mit Argument").arg(fmt));
    };
    QString out;
    qsizetype argIndex = 0;
    const qsizetype n = fmt.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = fmt.at(i);
        if (c != u'%') {
            out += c;
            continue;
        }
        if (++i >= n)
            throw fail();
        if (fmt.at(i) == u'%') {
            out += u'%';
            continue;
        }
        // A width or precision taken from an argument gets the same cap as a
        // written one: a huge value must not allocate gigabytes.
        constexpr int kMaxNumber = 100000;
        auto readNumber = [&](int &value, bool allowStar) -> bool {
            if (allowStar && i < n && fmt.at(i) == u'*') {
                if (argIndex >= Args.size())
                    throw fail();
                bool ok = false;
                const qint64 v = Args.at(argIndex++).toLongLong(&ok);
                if (!ok)
                    throw fail();
                value = int(qBound(qint64(-kMaxNumber), v, qint64(kMaxNumber)));
                ++i;
                return true;
            }
            bool any = false;
            value = 0;
            while (i < n && isAsciiDigit(fmt.at(i))) {
                value = qMin(value * 10 + (fmt.at(i).unicode() - u'0'), kMaxNumber);
                ++i;
                any = true;
            }
            return any;
        };
        int number = 0;
        const qsizetype save = i;
        if (readNumber(number, false) && i < n && fmt.at(i) == u':') {
            argIndex = number;
            ++i;
        } else {
            i = save;
        }
        bool left = false;
        if (i < n && fmt.at(i) == u'-') {
            left = true;
            ++i;
        }
        int width = 0;
        readNumber(width, true);
        if (width < 0) {
            // A negative width from an argument means left-justified, as in C.
            left = true;
            width = -width;
        }
        int prec = -1;
        if (i < n && fmt.at(i) == u'.') {
            ++i;
            if (!readNumber(prec, true))
                prec = 0;
            else if (prec < 0)
                prec = -1; // a negative precision from an argument counts as none
        }
        if (i >= n || argIndex >= Args.size())
            throw fail();
        const QChar type = fmt.at(i).toLower();
        const QVariant &arg = Args.at(argIndex++);
        bool ok = true;
        QString piece;
        switch (type.unicode()) {
        case u'd':
        case u'u': {
            const qint64 v = arg.toLongLong(&ok);
            // The magnitude in unsigned arithmetic: -v overflows for the minimum.
            const quint64 betrag = v < 0 ? 0 - quint64(v) : quint64(v);
            QString digits = QString::number(betrag);
            if (prec > digits.size())
                digits = digits.rightJustified(prec, u'0');
            piece = (v < 0 ? QStringLiteral("-") : QString()) + digits;
            break;
        }
        case u'x': {
            const qint64 v = arg.toLongLong(&ok);
            piece = hexText(arg.typeId() == QMetaType::Int ? quint64(quint32(v)) : quint64(v), qMax(prec, 0));
            break;
        }
        case u'e':
            piece = FloatToStrF(arg.toDouble(&ok), TFloatFormat::ffExponent, prec < 0 ? 15 : prec, 3);
            break;
        case u'f':
            piece = FloatToStrF(arg.toDouble(&ok), TFloatFormat::ffFixed, 18, prec < 0 ? 2 : prec);
            break;
        case u'g':
            piece = FloatToStrF(arg.toDouble(&ok), TFloatFormat::ffGeneral, prec < 0 ? 15 : prec, 3);
            break;
        case u'n':
            piece = FloatToStrF(arg.toDouble(&ok), TFloatFormat::ffNumber, 18, prec < 0 ? 2 : prec);
            break;
        case u'm':
            piece = FloatToStrF(arg.toDouble(&ok), TFloatFormat::ffCurrency, 18, prec < 0 ? 2 : prec);
            break;
        case u's':
            ok = arg.canConvert<QString>();
            piece = arg.toString();
            if (prec >= 0)
                piece.truncate(prec);
            break;
        default:
            throw fail();
        }
        if (!ok)
            throw fail();
        if (piece.size() < width)
            piece = left ? piece.leftJustified(width) : piece.rightJustified(width);
        out += piece;
    }
    return out;
}

qsizetype ToStrings::FormatBuf(QChar *Buffer, qsizetype BufLen, const QString &fmt,
                               const QVariantList &Args) const
{
    if (!Buffer || BufLen <= 0)
        return 0;
    const QString text = Format(fmt, Args);
    const qsizetype n = qMin(text.size(), BufLen);
    std::copy_n(text.constData(), n, Buffer);
    return n;
}

ShortString ToStrings::CharStr(char Ch, int Len) const
{
    return ShortString(qBound(0, Len, 255), Ch);
}

ShortString ToStrings::TrimSpacesPrim(const ShortString &s) const
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && (s.at(b) == ' ' || s.at(b) == '\t'))
        ++b;
    while (e > b && (s.at(e - 1) == ' ' || s.at(e - 1) == '\t'))
        --e;
    return s.mid(b, e - b).left(255);
}

ShortString ToStrings::TrimLastSpacesPrim(const ShortString &s) const
{
    qsizetype e = s.size();
    while (e > 0 && (s.at(e - 1) == ' ' || s.at(e - 1) == '\t'))
        --e;
    return s.left(qMin<qsizetype>(e, 255));
}

ShortString ToStrings::TrimSpacesmit0(const ShortString &s) const
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (e > 0 && s.at(e - 1) == ' ')
        --e;
    while (b < e && (s.at(b) == ' ' || s.at(b) == '\0'))
        ++b;
    return s.mid(b, e - b).left(255);
}

ShortString ToStrings::StUpcase(const ShortString &s) const
{
    ShortString r = s.left(255);
    for (char &b : r)
        b = latin1Case(b, true);
    return r;
}

ShortString ToStrings::StLocase(const ShortString &s) const
{
    ShortString r = s.left(255);
    for (char &b : r)
        b = latin1Case(b, false);
    return r;
}

QString ToStrings::PadCh(const QString &S, QChar Ch, int Len) const
{
    return S.size() >= Len ? S : S + QString(Len - S.size(), Ch);
}

QString ToStrings::Pad(const QString &S, int Len) const
{
    return PadCh(S, u' ', Len);
}

QString ToStrings::LeftPadCh(const QString &S, QChar Ch, int Len) const
{
    return S.size() >= Len ? S : QString(Len - S.size(), Ch) + S;
}

QString ToStrings::LeftPad(const QString &S, int Len) const
{
    return LeftPadCh(S, u' ', Len);
}

ShortString ToStrings::CenterCh(const ShortString &S, char Ch, int Width) const
{
    const ShortString s = S.left(255);
    Width = qMin(Width, 255);
    if (s.size() >= Width)
        return s;
    const qsizetype total = Width - s.size();
    const qsizetype left = total / 2;
    return ShortString(left, Ch) + s + ShortString(total - left, Ch);
}

ShortString ToStrings::Center(const ShortString &S, int Width) const
{
    return CenterCh(S, ' ', Width);
}

QString ToStrings::IncStr(const QString &s, QChar Leerz) const
{
    QString r = s;
    r.replace(u' ', Leerz);
    for (qsizetype i = r.size() - 1; i >= 0; --i) {
        const char16_t c = r.at(i).unicode();
        if (c == u'9') {
            r[i] = u'A';
            return r;
        }
        if (c == u'Z') {
            r[i] = u'a';
            return r;
        }
        if (c == u'z') {
            r[i] = u'0'; // carry on to the left
            continue;
        }
        if ((c >= u'0' && c < u'9') || (c >= u'A' && c < u'Z') || (c >= u'a' && c < u'z')) {
            r[i] = QChar(char16_t(c + 1));
            return r;
        }
    }
    return r; // wrapped around
}

QString ToStrings::char2str(QChar c) const
{
    return c.isNull() ? QString() : QString(c);
}

QString ToStrings::char2str(char c) const
{
    return c == 0 ? QString() : QString(QChar(char16_t(uchar(c))));
}

QChar ToStrings::str2char(const QString &s) const
{
    return s.isEmpty() ? QChar() : s.at(0);
}

char ToStrings::str2ansichar(const QString &s) const
{
    return s.isEmpty() ? '\0' : char(s.at(0).unicode() & 0xFF);
}

QString ToStrings::Chr(int code) const
{
    const char16_t c = char16_t(code & 0xFFFF);
    return c == 0 ? QString() : QString(QChar(c));
}

char ToStrings::Char2Ansichar(QChar c) const
{
    return char(c.unicode() & 0xFF);
}

QChar ToStrings::Ansichar2Char(char c) const
{
    return QChar(char16_t(uchar(c)));
}

QString ToStrings::Ansichar2Char(const ShortString &s) const
{
    return QString::fromLatin1(s);
}

QString ToStrings::PadCut(const QString &s, int Laenge, bool isam) const
{
    if (!isam)
        return s;
    Laenge = qMax(0, Laenge);
    return s.size() >= Laenge ? s.left(Laenge) : Pad(s, Laenge);
}

ShortString ToStrings::PadCut(const ShortString &s, int Laenge, bool isam) const
{
    if (!isam)
        return s;
    Laenge = qBound(0, Laenge, 255);
    ShortString r = s.left(Laenge);
    if (r.size() < Laenge)
        r.append(ShortString(Laenge - r.size(), ' '));
    return r;
}

TKeyStr ToStrings::PadCut(const TKeyStr &s, int Laenge, bool isam) const
{
    if (!isam)
        return s;
    Laenge = qBound(0, Laenge, TKeyStr::kMax);
    TKeyStr r = s;
    for (int i = StrLen(s); i < Laenge; ++i)
        r.zeichen[i] = ' ';
    r.laenge = Laenge;
    return r;
}

QString ToStrings::PadCutUpcase(const QString &s, int Laenge, bool isam) const
{
    return isam ? PadCut(AnsiUpperCase(s), Laenge, true) : s;
}

QString ToStrings::Konv2MW(const QString &s) const
{
    QString r = s;
    for (QChar &c : r) {
        switch (c.unicode()) {
        case 0x00E1: c = QChar(0x00DF); break; // á -> ß
        case 0x00FB: c = u'Y'; break;           // û -> Y
        case 0x0161: c = QChar(0x00DC); break; // š -> Ü
        case 0x017D: c = QChar(0x00C4); break; // Ž -> Ä
        case 0x201D: c = QChar(0x00F6); break; // right double quote -> ö
        case 0x201E: c = QChar(0x00E4); break; // low double quote -> ä
        case 0x2122: c = QChar(0x00D6); break; // trade mark -> Ö
        default: break;
        }
    }
    return r;
}

bool ToStrings::vals1000000e(const QString &s, double &r) const
{
    r = 0;
    QString t;
    for (QChar c : trimView(s)) {
        if (c == u' ')
            continue;
        if (!(isAsciiDigit(c) || c == u',' || c == u'.'))
            return false;
        t += c;
    }
    double v = 0;
    const bool ok = vals(t, v);
    qsizetype sep = t.indexOf(u',');
    if (sep < 0)
        sep = t.indexOf(u'.');
    if (sep < 0) {
        r = v * 1000000.0;
        return ok;
    }
    const QStringView ip = QStringView(t).first(sep);
    const QStringView fp = QStringView(t).sliced(sep + 1);
    bool digitsOnly = true;
    for (QChar c : ip)
        digitsOnly = digitsOnly && isAsciiDigit(c);
    for (QChar c : fp)
        digitsOnly = digitsOnly && isAsciiDigit(c);
    if (digitsOnly) {
        // Exact decimal shift: 14.074 gives 14074000, not 14073999.
        const QString micro = fp.left(6).toString().leftJustified(6, u'0');
        r = (ip.isEmpty() ? 0.0 : ip.toDouble()) * 1000000.0 + micro.toDouble();
    } else {
        r = std::trunc(v * 1000000.0);
    }
    return ok;
}

double ToStrings::Str2Double1000000(const QString &s) const
{
    double r = 0;
    vals1000000e(s, r);
    return r;
}

QString ToStrings::Double2Str(double d) const
{
    return Str(d, 0, 7, u',');
}

QString ToStrings::dbStr(const char *buf, int anz) const
{
    if (!buf || anz <= 0)
        return {};
    QString r(anz, Qt::Uninitialized);
    for (int i = 0; i < anz; ++i)
        r[i] = buf[i] == '\0' ? QChar(u' ') : QChar(char16_t(uchar(buf[i])));
    return r;
}

void ToStrings::dbStrmove(QString &ziel, const char *buf, int anz) const
{
    ziel = dbStr(buf, anz);
}

void ToStrings::putdbStr(char *buf, int anz, const QString &s) const
{
    if (!buf)
        return;
    for (int i = 0; i < anz; ++i)
        buf[i] = i < s.size() ? char(s.at(i).unicode() & 0xFF) : ' ';
}

QString ToStrings::DoStrichNull(const QString &s) const
{
    return CharReplace(s, u'0', QChar(0x00D8));
}

void ToStrings::SetLenAnsi(QByteArray &s, int len) const
{
    const qsizetype old = s.size();
    s.resize(qMax(0, len));
    if (s.size() > old)
        std::fill(s.begin() + old, s.end(), '\0');
}

void ToStrings::SetLenShort(ShortString &s, int len) const
{
    SetLenAnsi(s, qBound(0, len, 255));
}

QString ToStrings::str2link(const QString &s, bool isam) const
{
    if (s == QLatin1String("sonstige"))
        return {};
    if (isam)
        return s;
    const QStringView t = trimView(s);
    if (t.isEmpty())
        return QStringLiteral("0");
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    return ok ? QString::number(v) : s;
}

QString ToStrings::int2link(qint64 i, bool isam) const
{
    return str2link(QString::number(i), isam);
}

TKeyStr ToStrings::link2KeyStr(const QString &s, bool isam) const
{
    return Str2KeyStr(str2link(s, isam));
}

QString ToStrings::FindeWertCSVFast(int Spalte, QStringView s) const
{
    if (Spalte < 1)
        return {};
    QStringView copy = s;
    for (int i = 1; i < Spalte; ++i) {
        const qsizetype p = copy.indexOf(u';');
        if (p < 0)
            return {};
        copy = copy.sliced(p + 1);
    }
    const qsizetype p = copy.indexOf(u';');
    return (p < 0 ? copy : copy.first(p)).toString();
}

QString ToStrings::FindeWertComma(int Spalte, const QString &s)
{
    parseCommaText(s, TSCommaTemp);
    return (Spalte >= 1 && Spalte <= TSCommaTemp.size()) ? TSCommaTemp.at(Spalte - 1) : QString();
}

QStringList ToStrings::CommaTextListe(const QString &s)
{
    QStringList l;
    parseCommaText(s, l);
    return l;
}

QString ToStrings::CommaText(const QStringList &items)
{
    return joinCommaText(items);
}

void ToStrings::SetzeWertComma(int Spalte, QString &s, const QString &wert)
{
    parseCommaText(s, TSCommaTemp);
    if (Spalte < 1 || Spalte > TSCommaTemp.size())
        return;
    TSCommaTemp[Spalte - 1] = wert;
    s = joinCommaText(TSCommaTemp);
}

void ToStrings::Semikolon2Komma(QStringList &sl) const
{
    for (QString &line : sl)
        line = u'"' + QString(line).replace(u';', QStringLiteral("\",\"")) + u'"';
}

void ToStrings::Komma2Semikolon(QStringList &sl) const
{
    for (QString &line : sl) {
        QString t = line;
        if (t.startsWith(u'"'))
            t.remove(0, 1);
        if (t.endsWith(u'"'))
            t.chop(1);
        line = t.replace(QStringLiteral("\",\""), QStringLiteral(";"));
    }
}

QString ToStrings::SetzeWertCSV(int Spalte, const QString &s, const QString &wert) const
{
    if (Spalte < 1 || Spalte > 100)
        return s;
    QStringList fields;
    bool da = true;
    for (int i = 1; da; ++i) {
        const QString v = FindeWertCSVPrim(i, s, da, true);
        if (da)
            fields << v;
    }
    while (fields.size() < Spalte)
        fields << QString();
    fields[Spalte - 1] = wert;
    QString r;
    for (const QString &f : std::as_const(fields)) {
        r += f;
        r += u';';
    }
    return r;
}

int ToStrings::GetIntCSV(int Spalte, const QString &s) const
{
    QString v = FindeWertCSV(Spalte, s, true);
    if (const qsizetype p = v.indexOf(u'.'); p >= 0)
        v.remove(p, 1);
    if (v.isEmpty() || v.contains(u','))
        return 0;
    bool ok = false;
    const int r = v.toInt(&ok);
    return ok ? r : 0;
}

double ToStrings::GetFloatCSV(int Spalte, const QString &s) const
{
    QString v = FindeWertCSV(Spalte, s, true);
    v.replace(u'.', u',');
    if (const qsizetype b = v.indexOf(u' '); b >= 0)
        v.truncate(b);
    bool ok = false;
    const double r = StrToFloat(v, ok);
    return ok ? r : 0;
}

QString ToStrings::GetStringPreis(double d) const
{
    QLocale loc = m_locale;
    loc.setNumberOptions(loc.numberOptions() & ~QLocale::OmitGroupSeparator);
    return loc.toString(d, 'f', 2);
}

void ToStrings::strinsert1(const QString &Source, QString &S, int Index) const
{
    S.insert(qBound<qsizetype>(0, qsizetype(Index) - 1, S.size()), Source);
}

void ToStrings::strDelete1(ShortString &s, int index, int count) const
{
    if (index < 1 || index > s.size() || count <= 0)
        return;
    s.remove(index - 1, count);
}

void ToStrings::strDelete1(TKeyStr &s, int index, int count) const
{
    const int len = StrLen(s);
    if (index < 1 || index > len || count <= 0)
        return;
    count = qMin(count, len - index + 1);
    std::copy(s.zeichen + index - 1 + count, s.zeichen + len, s.zeichen + index - 1);
    std::fill(s.zeichen + len - count, s.zeichen + len, '\0');
    s.laenge = len - count;
}

void ToStrings::strDeleteIf(QString &s, const QString &s1, int pos) const
{
    if (pos >= 1 && strPos1(s1, s) == pos)
        strDelete1(s, pos, 1);
}

QString ToStrings::strZwischen(const QString &s, const QString &s1, const QString &s2, bool inklusive) const
{
    return strBis(strAb(s, s1, inklusive), s2, inklusive);
}

QString ToStrings::strZwischen(const QString &s, int i1, const QString &s2) const
{
    return strBis(strAb(s, i1), s2, false);
}

TKeyStr ToStrings::Str2KeyStr(const QString &s) const
{
    TKeyStr k;
    const QByteArray b = lowBytes(s, TKeyStr::kMax);
    std::copy(b.cbegin(), b.cend(), k.zeichen);
    k.laenge = qint32(b.size());
    return k;
}

TKeyStr ToStrings::Str2KeyStr(const ShortString &s) const
{
    TKeyStr k;
    const qsizetype n = qMin<qsizetype>(s.size(), TKeyStr::kMax);
    std::copy_n(s.constData(), n, k.zeichen);
    k.laenge = qint32(n);
    return k;
}

QString ToStrings::KeyStr2Str(const TKeyStr &k) const
{
    return QString::fromLatin1(k.zeichen, StrLen(k));
}

int ToStrings::strCmp(const QString &a, const QString &b) const
{
    const int c = a.compare(b, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int ToStrings::strCmp(const ShortString &a, const ShortString &b) const
{
    const int c = a.compare(b, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool ToStrings::strEqual(const QString &a, const QString &b) const
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

QString ToStrings::FindeWertADIF(const QString &feld, const QString &s) const
{
    const QString tag = u'<' + feld + u':';
    const qsizetype p = s.indexOf(tag, 0, Qt::CaseInsensitive);
    if (p < 0)
        return {};
    const qsizetype gt = s.indexOf(u'>', p + tag.size());
    if (gt < 0)
        return {};
    const qsizetype lt = s.indexOf(u'<', gt + 1);
    const QStringView v = QStringView(s).sliced(gt + 1, (lt < 0 ? s.size() : lt) - gt - 1);
    return trimView(v).toString();
}

ShortString ToStrings::Str2ShortString(const QString &s, int max) const
{
    return lowBytes(s, qBound(0, max, 255));
}

QString ToStrings::Str(const ShortString &s) const
{
    return QString::fromLatin1(s);
}

ShortString ToStrings::Short(const QString &s) const
{
    return Str2ShortString(s, 255);
}

bool ToStrings::Empty(const QString &s) const
{
    for (QChar c : s) {
        if (c != u' ' && c.unicode() != 0)
            return false;
    }
    return true;
}

QString ToStrings::QuotedStr(const QString &s) const
{
    return u'\'' + QString(s).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// --- operations owned by other classes ---------------------------------------------

bool ToStrings::LeseRegistryString(const QString &key, const QString &was, QString &ergebnis) const
{
    return RegistryStore::readUserThenSystem(key, was, ergebnis);
}

bool ToStrings::SchreibeRegistryString(const QString &key, const QString &was, const QString &wert,
                                       int iwert) const
{
    return RegistryStore::writeUserElseSystem(key, was, iwert > 0 ? QVariant(iwert) : QVariant(wert));
}

bool ToStrings::LoadIntoStringsReadOnly(const QString &fileName, QStringList &lines) const
{
    return TextFile::readLines(fileName, lines);
}
