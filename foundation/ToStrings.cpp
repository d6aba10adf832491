#include "ToStrings.h"

#include "RegistryStore.h"

#include <QtGlobal>

#include <cmath>

namespace {

ToStrings *s_instance = nullptr;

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

} // namespace

EConvertError::EConvertError(const QString &message)
    : std::invalid_argument(message.toStdString())
{
}

ToStrings::ToStrings()
{
    setLocale(QLocale::system());
    s_instance = this;
}

ToStrings::~ToStrings()
{
    if (s_instance == this)
        s_instance = nullptr;
}

ToStrings &oStrings()
{
    if (!s_instance)
        qFatal("oStrings(): no ToStrings instance exists (create it first at start-up)");
    return *s_instance;
}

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
    // Built directly (not through the 255-byte __LongIntForm) so that any
    // width gives exactly width characters.
    const QByteArray mask(width, zeroFill ? '@' : '#');
    return QString::fromLatin1(formPrim(mask, double(i), &i, true));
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
    QString text = QString::fromLatin1(formPrim(mask, e, nullptr, false));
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

QString ToStrings::intToHex(quint64 v, int digits)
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

QByteArray ToStrings::formPrim(QByteArray mask, double R, const qint64 *intValue, bool intMode)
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

ShortString ToStrings::__Form(const ShortString &sMask, double R) const
{
    return formPrim(sMask.left(255), R, nullptr, false);
}

ShortString ToStrings::__LongIntForm(const ShortString &sMask, qint64 L) const
{
    return formPrim(sMask.left(255), double(L), &L, true);
}

QByteArray ToStrings::_Formansi(const QByteArray &sMask, double R) const
{
    return formPrim(sMask, R, nullptr, false);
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
    qsizetype b = s.indexOf(u',');
    if (b < 0)
        b = s.indexOf(u'.');
    QString t = s.toString();
    if (const qsizetype comma = t.indexOf(u','); comma >= 0)
        t[comma] = u'.';
    if (b >= 0 && b == t.size() - 1) {
        t.chop(1); // "14," and "14." are 14
        b = -1;
    }
    if (b < 0) {
        bool ok = false;
        const double v = t.toDouble(&ok);
        r = ok ? v : 0;
        return ok;
    }
    // Integer part and fraction digits separately; ".5" reports false but
    // still delivers 0.5 (callers use the value regardless).
    const QStringView ip = QStringView(t).first(b);
    const QStringView fp = QStringView(t).sliced(b + 1);
    bool ok = !ip.isEmpty();
    for (QChar c : ip) {
        if (!isAsciiDigit(c)) {
            r = 0;
            return false;
        }
    }
    const double iv = ip.isEmpty() ? 0.0 : ip.toDouble();
    bool fok = false;
    double fv = fp.toDouble(&fok);
    if (!fok) {
        r = 0;
        return false;
    }
    for (qsizetype k = 0; k < fp.size() && fv != 0; ++k)
        fv /= 10.0;
    r = iv + fv;
    return ok;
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
        if (s.contains(u"\";"))
            form = Form::QuotedSemicolon;
        else if (s.contains(u"\","))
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

// --- registry stand-in -------------------------------------------------------------

bool ToStrings::LeseRegistryString(const QString &key, const QString &was, QString &ergebnis) const
{
    bool found = false;
    QString v;
    if (RegistryStore::readString(RegistryStore::Scope::User, key, was, v)) {
        ergebnis = v;
        found = !v.isEmpty();
    }
    if (!found && RegistryStore::readString(RegistryStore::Scope::System, key, was, v)) {
        ergebnis = v;
        found = !v.isEmpty();
    }
    return found;
}

bool ToStrings::SchreibeRegistryString(const QString &key, const QString &was, const QString &wert,
                                       int iwert) const
{
    const QVariant value = iwert > 0 ? QVariant(iwert) : QVariant(wert);
    return RegistryStore::writeValue(RegistryStore::Scope::User, key, was, value)
           || RegistryStore::writeValue(RegistryStore::Scope::System, key, was, value);
}
