// ToStrings: trimming, case, substrings, text to numbers and the further
// operations on whole texts. The other topics live in ToStringsFormat.cpp
// (numbers to text, format masks), ToStringsCsv.cpp (separated fields) and
// ToStringsShort.cpp (short strings and fixed records).

#include "ToStrings.h"

#include "RegistryStore.h"
#include "TextFile.h"
#include "ToStringsIntern.h"

#include <QtGlobal>

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include <cmath>

namespace {

// Simple (one-to-one) case mapping per code point: the length never changes,
// so positions stay valid (a German sharp s stays as it is).
QString mapCase(const QString &s, bool upper)
{
    // Works on a copy and maps each code point in place, so the result always has the same length
    // as the input and positions found in one form stay valid in the other.
    QString r = s;
    const qsizetype n = r.size();
    QChar *d = r.data();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i].unicode();
        // Only a well-formed high/low pair is decoded as one code point. A lone surrogate falls
        // through to the single-unit branch, where its mapping is itself a surrogate and is
        // therefore not written.
        if (QChar::isHighSurrogate(c) && i + 1 < n && d[i + 1].isLowSurrogate()) {
            const char32_t u = QChar::surrogateToUcs4(c, d[i + 1].unicode());
            const char32_t m = upper ? QChar::toUpper(u) : QChar::toLower(u);
            // The mapping is written back only when it also needs two units. A mapping into the
            // one-unit range would shorten the text, so in that case the pair is kept as it was.
            if (QChar::requiresSurrogates(m)) {
                d[i] = QChar(QChar::highSurrogate(m));
                d[i + 1] = QChar(QChar::lowSurrogate(m));
            }
            // Skips the low surrogate that was handled together with the high one.
            ++i;
            continue;
        }
        const char32_t m = upper ? QChar::toUpper(char32_t(c)) : QChar::toLower(char32_t(c));
        // A mapping that would need two units, or that lands on a surrogate, is dropped, so the
        // length is kept.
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
    // std::from_chars takes no leading blanks or '+'. Both the error code and the end pointer are
    // checked, so "12x" fails because it is not consumed to the end.
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    return ec == std::errc() && end == t.data() + t.size();
}

} // namespace

using ToStringsIntern::isAsciiDigit;

EConvertError::EConvertError(const QString &message)
    : std::invalid_argument(message.toStdString())
{ }

ToStrings::ToStrings()
{
    // Runs setLocale so that m_decimal is set before any conversion uses it.
    setLocale(QLocale::system());
}

ToStrings::~ToStrings() = default;

void ToStrings::setLocale(const QLocale &locale)
{
    m_locale = locale;
    const QString dp = locale.decimalPoint();
    // A decimal point longer than one character falls back to '.'.
    m_decimal = dp.size() == 1 ? dp.at(0) : QChar(u'.');
}

// --- trimming and case -------------------------------------------------------

QStringView ToStrings::trimView(QStringView s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    // Every character at or below the space code (NUL, tab, newline and other controls) counts as
    // blank at both ends. The result is a view into s, so it must not outlive s.
    while (b < e && s[b].unicode() <= u' ')
        ++b;
    while (e > b && s[e - 1].unicode() <= u' ')
        --e;
    return s.sliced(b, e - b);
}

QString ToStrings::trim(const QString &s) const
{
    const QStringView v = trimView(s);
    // An unchanged size means nothing was trimmed.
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

// --- substrings --------------------------------------------------------------

int ToStrings::strPos1(const QString &s1, const QString &s) const
{
    if (s1.isEmpty())
        return 0;
    // The result is 1-based: indexOf gives -1 when not found, so "not found" becomes 0. An empty
    // needle is also reported as 0.
    return int(s.indexOf(s1, 0, Qt::CaseSensitive) + 1);
}

QString ToStrings::strCopy1(const QString &s, int i1, int i2) const
{
    // A start below 1 is clamped to 1. i2 is a count, not an end position, and mid cuts it at the
    // end of the text.
    if (i1 < 1)
        i1 = 1;
    if (i2 <= 0 || i1 > s.size())
        return {};
    return s.mid(i1 - 1, i2);
}

void ToStrings::strDelete1(QString &s, int index, int count) const
{
    // A start outside the text or a count of zero or less leaves s unchanged; a count past the end
    // is cut by remove.
    if (index < 1 || index > s.size() || count <= 0)
        return;
    s.remove(index - 1, count);
}

QString ToStrings::strAb(const QString &s, const QString &s1, bool inklusive) const
{
    const int p = strPos1(s1, s);
    if (p == 0)
        return s;
    // Without s1 the whole text is returned. Example: strAb("a=b", "=", false) finds p = 2 and
    // gives mid(2) = "b"; with inklusive it gives "=b".
    return s.mid(inklusive ? p - 1 : p - 1 + s1.size());
}

QString ToStrings::strAb(const QString &s, int Zeichen) const
{
    // Zeichen is 1-based; mid gives empty text when Zeichen is past the end.
    if (Zeichen <= 1)
        return s;
    return s.mid(Zeichen - 1);
}

QString ToStrings::strBis(const QString &s, const QString &s1, bool inklusive) const
{
    const int p = strPos1(s1, s);
    // Unlike strAb, a missing delimiter gives empty text. Example: strBis("a=b", "=", true) gives
    // "a=".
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

// --- text to numbers -----------------------------------------------------------

double ToStrings::StrToFloat(const QString &S, bool &ok) const
{
    ok = false;
    const QChar D = m_decimal;
    // The "other" separator is '.' when the decimal point is ',' and ',' when it is '.'. For any
    // other decimal character there is none, and the text goes on unchanged.
    const QChar other = D == u',' ? QChar(u'.') : (D == u'.' ? QChar(u',') : QChar());
    QString t = S;
    if (!other.isNull()) {
        const qsizetype pd = t.indexOf(D);
        const qsizetype po = t.indexOf(other);
        // Only the first "other" separator is looked at. With D = ',': "1.234,5" loses the '.' and
        // becomes "1234,5", while "1.5" becomes "1,5".
        if (po >= 0) {
            if (pd < 0)
                t[po] = D; // the other separator is meant as decimal point
            else
                t.remove(po, 1); // one thousands separator
        }
    }
    const QStringView v = trimView(t);
    // Blank text counts as a valid zero.
    if (v.isEmpty()) {
        ok = true;
        return 0;
    }
    QString c = v.toString();
    if (D != u'.') {
        // A '.' still present here (for example a second thousands separator) rejects the text
        // with ok false.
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
    // A value that overflows to infinity is rejected as well.
    if (!conv || !std::isfinite(d))
        return 0;
    ok = true;
    return d;
}

double ToStrings::StrToFloat(const QString &S) const
{
    bool ok = false;
    const double d = StrToFloat(S, ok);
    // Throwing form. Blank text still gives 0 without an exception, since the inner call reports
    // it as valid.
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
    // b is the first ',' or, when there is none, the first '.'. Only that first comma is turned
    // into '.', so "1,2,3" leaves "2,3" as the fraction, and that fraction fails below.
    size_t b = t.find(',');
    if (b == std::string::npos)
        b = t.find('.');
    if (const size_t comma = t.find(','); comma != std::string::npos)
        t[comma] = '.';
    // A trailing separator is dropped, and the text is then read as a whole number.
    if (b != std::string::npos && b + 1 == t.size()) {
        t.pop_back(); // "14," and "14." are 14
        b = std::string::npos;
    }
    // No separator: the whole text must parse, so empty text gives false with r = 0.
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
    // The integer part must hold no point. For example, "1.2,3" splits at the comma into "1.2" and
    // is rejected. An empty integer part is allowed.
    if (ip.find('.') != std::string_view::npos || (!ip.empty() && !decimalToDouble(ip, iv))) {
        r = 0;
        return false;
    }
    double fv = 0;
    // The fraction digits are read as an integer and then shifted one place per digit. Example:
    // "3,25" gives 25, then 0.25, so r = 3.25. The shift stops early when the fraction is 0, as in
    // "3,00".
    if (!decimalToDouble(fp, fv)) {
        r = 0;
        return false;
    }
    for (size_t k = 0; k < fp.size() && fv != 0; ++k)
        fv /= 10.0;
    r = iv + fv;
    // Only an empty integer part reports false here.
    return !ip.empty();
}

double ToStrings::Str2Double(const QString &s) const
{
    double r = 0;
    // The success flag is ignored; the result is whatever vals delivered, 0 on failure.
    vals(s, r);
    return r;
}

bool ToStrings::IstZahl(const QString &s, bool streng) const
{
    // Strict mode allows ASCII digits only. Otherwise space, '$', ',' and '.' are also accepted,
    // so even " , " counts as a number.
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

// --- further operations --------------------------------------------------------------

QChar *ToStrings::StrPCopy(QChar *Dest, qsizetype DestSize, const QString &Source) const
{
    // Dest must hold DestSize QChars. At most DestSize - 1 characters are copied, and the copy is
    // always terminated with a zero.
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
        // Only ASCII letters change; umlauts stay as they are, unlike in AnsiUpperCase.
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
    // One sign is allowed, then '$' or "0x" selects hex. Example: "-$FF" gives -255.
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
        // Decimal digits are limited to ASCII. Hex letters are accepted in either case, and only
        // in base 16.
        const int d = c.isDigit() && c.unicode() < 128                   ? c.unicode() - u'0'
            : (base == 16 && c.toLower() >= u'a' && c.toLower() <= u'f') ? c.toLower().unicode() - u'a' + 10
                                                                         : -1;
        // Checked before each multiply: once v exceeds 2^32 the loop stops, so v never overflows
        // 64 bits. The exact range is tested after the loop.
        if (d < 0 || d >= base || v > (quint64(1) << 32)) {
            ok = false;
            return 0;
        }
        v = v * base + quint64(d);
        any = true;
    }
    // Decimal text must fit a signed 32-bit value; hex text may give its bit pattern.
    const quint64 limit = base == 16 ? 0xFFFFFFFFull : (neg ? 0x80000000ull : 0x7FFFFFFFull);
    // A sign or prefix with no digits after it fails.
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

QString ToStrings::PadCh(const QString &S, QChar Ch, int Len) const
{
    // When Len is not above the current size, S is returned unchanged; it is never cut.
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

QString ToStrings::IncStr(const QString &s, QChar Leerz) const
{
    QString r = s;
    // Spaces become Leerz first. Each position then counts 0-9, A-Z, a-z. Example: "A9" becomes
    // "AA", and "0z" becomes "10".
    r.replace(u' ', Leerz);
    for (qsizetype i = r.size() - 1; i >= 0; --i) {
        const char16_t c = r.at(i).unicode();
        if (c == u'9') {
            // '9' is followed by 'A', and 'Z' by 'a', without a carry.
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
        // Characters outside the counting ranges are skipped, and the carry passes over them.
        // Example: "1-z" becomes "2-0".
        if ((c >= u'0' && c < u'9') || (c >= u'A' && c < u'Z') || (c >= u'a' && c < u'z')) {
            r[i] = QChar(char16_t(c + 1));
            return r;
        }
    }
    // Reached when no position could take the increment, for example when every counted position
    // was 'z' and is now '0'.
    return r; // wrapped around
}

QString ToStrings::char2str(QChar c) const
{
    return c.isNull() ? QString() : QString(c);
}

QChar ToStrings::str2char(const QString &s) const
{
    return s.isEmpty() ? QChar() : s.at(0);
}

QString ToStrings::Chr(int code) const
{
    // Only the low 16 bits of code are used. Code 0 gives empty text, as char2str does for NUL.
    const char16_t c = char16_t(code & 0xFFFF);
    return c == 0 ? QString() : QString(QChar(c));
}

QString ToStrings::PadCut(const QString &s, int Laenge, bool isam) const
{
    if (!isam)
        return s;
    // Only in Isam mode is the text forced to exactly Laenge characters, either cut or padded with
    // spaces. A negative length gives empty text.
    Laenge = qMax(0, Laenge);
    return s.size() >= Laenge ? s.left(Laenge) : Pad(s, Laenge);
}

QString ToStrings::PadCutUpcase(const QString &s, int Laenge, bool isam) const
{
    // Upper-casing uses the full per-code-point mapping and, like the padding, applies only in
    // Isam mode.
    return isam ? PadCut(AnsiUpperCase(s), Laenge, true) : s;
}

QString ToStrings::Konv2MW(const QString &s) const
{
    QString r = s;
    for (QChar &c : r) {
        // Each listed character is replaced one for one, so the length never changes.
        switch (c.unicode()) {
        case 0x00E1:
            c = QChar(0x00DF);
            break; // á -> ß
        case 0x00FB:
            c = u'Y';
            break; // û -> Y
        case 0x0161:
            c = QChar(0x00DC);
            break; // š -> Ü
        case 0x017D:
            c = QChar(0x00C4);
            break; // Ž -> Ä
        case 0x201D:
            c = QChar(0x00F6);
            break; // right double quote -> ö
        case 0x201E:
            c = QChar(0x00E4);
            break; // low double quote -> ä
        case 0x2122:
            c = QChar(0x00D6);
            break; // trade mark -> Ö
        default:
            break;
        }
    }
    return r;
}

bool ToStrings::vals1000000e(const QString &s, double &r) const
{
    r = 0;
    QString t;
    // Spaces anywhere are dropped, so "1 000,5" becomes "1000,5". Any other character outside
    // digits, ',' and '.' rejects the text with r = 0.
    for (QChar c : trimView(s)) {
        if (c == u' ')
            continue;
        if (!(isAsciiDigit(c) || c == u',' || c == u'.'))
            return false;
        t += c;
    }
    double v = 0;
    // The flag from vals is the result in every branch below; only the value is worked out again.
    const bool ok = vals(t, v);
    qsizetype sep = t.indexOf(u',');
    if (sep < 0)
        sep = t.indexOf(u'.');
    if (sep < 0) {
        // No separator: the plain number is scaled by a million.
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
    // Digits on both sides mean there is exactly one separator, so the shift is done on the text,
    // with the fraction cut or padded to six digits. Example: "14,074" gives 14 * 1000000 + 74000.
    if (digitsOnly) {
        // Exact decimal shift: 14.074 gives 14074000, not 14073999.
        const QString micro = fp.left(6).toString().leftJustified(6, u'0');
        r = (ip.isEmpty() ? 0.0 : ip.toDouble()) * 1000000.0 + micro.toDouble();
    } else {
        // Otherwise, when there is more than one separator, the scaled value from vals is
        // truncated toward zero.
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

QString ToStrings::DoStrichNull(const QString &s) const
{
    return CharReplace(s, u'0', QChar(0x00D8));
}

QString ToStrings::str2link(const QString &s, bool isam) const
{
    // "sonstige" always gives an empty link, even in Isam mode. Outside Isam mode, blank text
    // gives "0" and a number is written again without spaces or leading zeros (" 007" becomes
    // "7"). Any other text is returned as it is.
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

QString ToStrings::GetStringPreis(double d) const
{
    QLocale loc = m_locale;
    // Group separators are forced on whatever the locale's options say, and there are always two
    // decimals.
    loc.setNumberOptions(loc.numberOptions() & ~QLocale::OmitGroupSeparator);
    return loc.toString(d, 'f', 2);
}

void ToStrings::strinsert1(const QString &Source, QString &S, int Index) const
{
    // Index is 1-based and clamped to the text, so an index out of range inserts at the front or
    // at the end.
    S.insert(qBound<qsizetype>(0, qsizetype(Index) - 1, S.size()), Source);
}

void ToStrings::strDeleteIf(QString &s, const QString &s1, int pos) const
{
    // Deletes only when the first occurrence of s1 starts at pos, and even then removes a single
    // character.
    if (pos >= 1 && strPos1(s1, s) == pos)
        strDelete1(s, pos, 1);
}

QString ToStrings::strZwischen(const QString &s, const QString &s1, const QString &s2, bool inklusive) const
{
    // The text is cut after s1 first, then up to s2, so s2 is searched only after s1. A missing s1
    // searches the whole text; a missing s2 gives empty text.
    return strBis(strAb(s, s1, inklusive), s2, inklusive);
}

QString ToStrings::strZwischen(const QString &s, int i1, const QString &s2) const
{
    return strBis(strAb(s, i1), s2, false);
}

int ToStrings::strCmp(const QString &a, const QString &b) const
{
    const int c = a.compare(b, Qt::CaseSensitive);
    // The compare result is normalised to -1, 0 or 1.
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool ToStrings::strEqual(const QString &a, const QString &b) const
{
    // Case-insensitive equality; the size check answers most unequal pairs before comparing.
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

bool ToStrings::Empty(const QString &s) const
{
    for (QChar c : s) {
        // Only spaces and NUL count as blank, so empty text is blank and a tab is not.
        if (c != u' ' && c.unicode() != 0)
            return false;
    }
    return true;
}

QString ToStrings::QuotedStr(const QString &s) const
{
    // Wraps the text in single quotes and doubles any quote inside it, so it's becomes 'it''s'.
    return u'\'' + QString(s).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// --- operations owned by other classes ---------------------------------------------

bool ToStrings::LeseRegistryString(const QString &key, const QString &was, QString &ergebnis) const
{
    return RegistryStore::readUserThenSystem(key, was, ergebnis);
}

bool ToStrings::SchreibeRegistryString(const QString &key, const QString &was, const QString &wert, int iwert) const
{
    // A positive iwert is stored as an integer instead of the text wert.
    return RegistryStore::writeUserElseSystem(key, was, iwert > 0 ? QVariant(iwert) : QVariant(wert));
}

bool ToStrings::LoadIntoStringsReadOnly(const QString &fileName, QStringList &lines) const
{
    return TextFile::readLines(fileName, lines);
}
