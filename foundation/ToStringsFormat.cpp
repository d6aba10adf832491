// ToStrings, the topic "numbers to text and format masks": fixed-width and
// fixed-point numbers, hex, the picture masks of FormPrim/FormAnsi and the
// Format/FloatToStrF family.

#include "ToStrings.h"
#include "ToStringsIntern.h"

#include <QtGlobal>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

using ToStringsIntern::isAsciiDigit;

namespace {

// These four characters each take one digit; '$' counts as a digit place too, so a currency sign
// uses up one position of the field.
constexpr bool isDigitPlace(char c)
{
    return c == '#' || c == '@' || c == '*' || c == '$';
}
constexpr bool isSeparator(char c)
{
    return c == ',' || c == '.';
}
// A mask's field is the first maximal run of these characters; formatiereMaske copies everything
// outside it unchanged.
constexpr bool isFormatChar(char c)
{
    return isDigitPlace(c) || isSeparator(c) || c == '+' || c == '-';
}

// Inserts group separators into the integer digits of a fixed-point text.
QString groupDigits(const QString &fixed, QChar decimal, QChar group)
{
    // start skips a leading minus so no separator lands right after it. Insertion runs right to
    // left, so earlier positions stay valid. Example: "-1234567.89" has dot 8, so a group mark
    // goes in at 5 and then at 2, giving "-1,234,567.89"; "123" gets none because pos 0 is not
    // above start.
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

// --- numbers to text -----------------------------------------------------------

QString ToStrings::Str(bool b, const QString &ja, const QString &nein) const
{
    return b ? ja : nein;
}

// A width of zero or less gives the plain decimal text. Otherwise the mask is width places of '@'
// (zero fill) or '#' (blank fill), and the exact integer is passed along. For example, 42 in width
// 5 gives "00042" or "   42", -42 with blank fill gives "  -42", and 123 in width 2 gives "**".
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
    // The mask is width places (11 when width is 0), then the low byte of Komma, then dec more
    // places. The mask's own character stays in the output as the decimal mark. decimals -1 means
    // 4 places whose trailing zeros are cut below, but only with blank fill.
    QByteArray mask(width == 0 ? 11 : width, place);
    const int dec = decimals == -1 ? 4 : decimals;
    if (dec > 0) {
        mask.append(char(Komma.unicode() & 0xFF));
        mask.append(QByteArray(dec, place));
    }
    QString text = QString::fromLatin1(formatiereMaske(mask, e, nullptr, false));
    // Width 0 asks for no padding, so the blanks of the 11-place field are trimmed. Example: 3.5
    // with decimals -1 gives "          3.5000", then "3.5000", and after the zero cut "3.5".
    if (width == 0)
        text = trim(text);
    const QChar komma = QChar(char16_t(Komma.unicode() & 0xFF));
    // Zeros are cut only back to the decimal mark, which then goes too, so "100.0000" becomes
    // "100". Text without the mark keeps its zeros.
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

// The hex digits are uppercase and padded with leading zeros to at least digits characters. A
// longer value is never cut.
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
    // The exponent is read back from the rounded 15-digit text, so rounding that carries into a
    // new power counts: 999999999999999.9 becomes "1.00000000000000e+15", exponent 15, and the
    // result is "1E15".
    const qsizetype ePos = sci.indexOf(u'e');
    const int exponent = sci.mid(ePos + 1).toInt();
    QString r;
    // Fixed notation is used below exponent 15 for magnitudes of at least 0.00001, with 14 -
    // exponent decimals so that 15 significant digits remain. For example, 123.456 has exponent 2,
    // gets 12 decimals and ends as "123.456"; 0.000001 gives "1E-6".
    if (exponent < 15 && std::fabs(Value) >= 0.00001) {
        r = QString::number(Value, 'f', qMax(0, 14 - exponent));
        // Zeros are cut only after a point, so a whole number such as "1000" keeps its zeros.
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
    // QString::number always writes '.', so the point is swapped for the configured decimal
    // character last.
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
    // In integer mode a '.' is appended so that it becomes the field's last separator: a decimal
    // point with no places after it. Every separator written in the mask then counts as grouping,
    // and the point is chopped off at the end. An empty mask, or one already 255 long, gets no
    // point and is handled as an ordinary mask.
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
    // One pass collects the fill (the last '*' or '@' wins), whether a '$' or a sign place occurs,
    // the position of the last separator (the decimal point) and the count of digit places.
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
    // Zero fill leaves no blank for a floating '$', so the currency sign is dropped.
    if (fill == '0')
        currency = false;
    int places = 0;
    if (dotPos >= 0) {
        for (qsizetype j = dotPos + 1; j <= fe; ++j)
            places += isDigitPlace(mask.at(j)) ? 1 : 0;
    }
    // S carries its '.' as a character of its own, so digits grows by one to match S's length when
    // there are decimals.
    if (places > 0)
        ++digits;

    const bool negative = intValue ? *intValue < 0 : R < 0;
    // reserve is the number of leading blanks S must have: one for a '$' and one for a '-' in
    // front of a negative number. A leading minus is written only with blank fill and no '+' or
    // '-' place; otherwise the sign shows only in a sign place.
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
        // NaN and infinity have no digits, so the field fills with stars.
        overflow = true;
    } else {
        S = QByteArray::number(std::fabs(R), 'f', places);
    }
    // S is padded on the left to digits characters; lead counts the blanks, which later become
    // fill, '$' or '-'.
    if (S.size() < digits)
        S.prepend(QByteArray(digits - S.size(), ' '));
    qsizetype lead = 0;
    while (lead < S.size() && S.at(lead) == ' ')
        ++lead;
    const qsizetype firstNonBlank = lead + 1; // 1-based, as K below

    // The value does not fit when S is longer than the digit places, or leaves too few blanks for
    // '$' and '-'. Then every digit place becomes '*', while sign places still show the sign.
    // Example: "###" with 1234 gives "***".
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
            // The '$' floats to the blank right before the first digit, and the '-' goes just
            // before it: "$####" with 12 gives "  $12".
            if (currency) {
                S[lead - 1] = '$';
                --lead;
            }
            if (needMinus && lead > 0)
                S[lead - 1] = '-';
        }
        // Mask and S are walked from the right together; once S is used up, the remaining digit
        // places take the fill.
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
                    // The '.' of S is skipped because the mask's own separator stands in its
                    // place.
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
    // The mask is cut to the 255 characters of a short string before formatting.
    return formatiereMaske(sMask.left(255), R, nullptr, false);
}

ShortString ToStrings::LongIntFormPrim(const ShortString &sMask, qint64 L) const
{
    // L goes in both as a double and as the exact integer; formatiereMaske takes digits and sign
    // from the integer.
    return formatiereMaske(sMask.left(255), double(L), &L, true);
}

QByteArray ToStrings::FormAnsi(const QByteArray &sMask, double R) const
{
    return formatiereMaske(sMask, R, nullptr, false);
}

QString ToStrings::FloatToStrF(double Value, TFloatFormat Fmt, int Precision, int Digits) const
{
    if (std::isnan(Value))
        return QStringLiteral("NAN");
    if (std::isinf(Value))
        return Value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Precision is the count of significant digits, clamped to 1..18. sci holds the value rounded
    // to that precision, and rounded is the same value read back, so every branch uses one
    // rounding.
    const int precision = qBound(1, Precision, 18);
    const QChar D = m_decimal;

    const QString sci = QString::number(Value, 'e', precision - 1);
    const qsizetype ePos = sci.indexOf(u'e');
    const int exponent = Value == 0 ? 0 : sci.mid(ePos + 1).toInt();
    const double rounded = sci.toDouble();

    // Writes the mantissa with 'E', then a sign ('-' for negative exponents, '+' only when plus is
    // set), then at least minExpDigits exponent digits, clamped to 0..4. Example: exponent 5 with
    // plus and 3 digits gives "E+005".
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
        // Fixed notation applies while the exponent is below the precision and the magnitude is at
        // least 0.00001. It uses precision - 1 - exponent decimals with trailing zeros cut;
        // otherwise the trimmed scientific form is used, with Digits as the minimum exponent
        // width.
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
        // Fixed and number fall back to scientific once the integer part has more digits than the
        // precision; otherwise Digits, clamped to 0..18, gives the decimals.
        if (exponent >= precision)
            return scientific(true, false, 0);
        QString r = QString::number(rounded, 'f', qBound(0, Digits, 18));
        r.replace(u'.', D);
        if (Fmt == TFloatFormat::ffNumber) {
            // The locale's group separator is used only when it is a single character; otherwise
            // ',' groups the digits.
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
        // A lone '%' at the end is an error; "%%" writes one '%'.
        if (++i >= n)
            throw fail();
        if (fmt.at(i) == u'%') {
            out += u'%';
            continue;
        }
        // A width or precision taken from an argument gets the same cap as a
        // written one: a huge value must not allocate gigabytes.
        constexpr int kMaxNumber = 100000;
        // readNumber reads decimal digits capped at kMaxNumber, or, with allowStar, a '*' that
        // takes the next argument clamped to ±kMaxNumber. It returns whether anything was read.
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
        // A number followed by ':' is an argument index, and later specifiers continue from it.
        // Without the ':', the position is reset so the digits are read again as the width.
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
        // The type letter is case-insensitive. Arguments left over at the end are ignored.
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
            // An argument of type int is taken as 32 bits, so -1 prints "FFFFFFFF". The precision
            // is the minimum number of hex digits.
            piece = hexText(arg.typeId() == QMetaType::Int ? quint64(quint32(v)) : quint64(v), qMax(prec, 0));
            break;
        }
        case u'e':
            // 'e' and 'g' use the precision as significant digits (15 by default) with three
            // exponent digits. 'f', 'n' and 'm' use it as decimals (2 by default) with 18
            // significant digits.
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
            // 's' fails for arguments that cannot become text, and a precision cuts the text.
            ok = arg.canConvert<QString>();
            piece = arg.toString();
            if (prec >= 0)
                piece.truncate(prec);
            break;
        default:
            throw fail();
        }
        // A conversion that did not succeed, such as text for %d, throws.
        if (!ok)
            throw fail();
        // The width pads with spaces, to the left or, with '-', to the right, and never cuts.
        if (piece.size() < width)
            piece = left ? piece.leftJustified(width) : piece.rightJustified(width);
        out += piece;
    }
    return out;
}

qsizetype ToStrings::FormatBuf(QChar *Buffer, qsizetype BufLen, const QString &fmt, const QVariantList &Args) const
{
    // Copies at most BufLen characters and writes no terminating zero; the count copied is
    // returned. Errors from Format propagate as exceptions.
    if (!Buffer || BufLen <= 0)
        return 0;
    const QString text = Format(fmt, Args);
    const qsizetype n = qMin(text.size(), BufLen);
    std::copy_n(text.constData(), n, Buffer);
    return n;
}
