#pragma once

#include <QByteArray>
#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <stdexcept>
#include <type_traits>

// Raised by StrToFloat for a non-empty text that is no number. Callers that
// read user input catch it (or use the overload with a bool &ok).
class EConvertError : public std::invalid_argument
{
public:
    explicit EConvertError(const QString &message);
    [[nodiscard]] QString text() const { return QString::fromUtf8(what()); }
};

// Legacy one-byte short string: at most 255 bytes, each byte is the code value
// of one character (Latin-1: low byte one way, widened the other way).
using ShortString = QByteArray;

// Legacy fixed key record: a length followed by 200 one-byte characters.
struct TKeyStr
{
    static constexpr int kMax = 200;
    qint32 laenge = 0;
    char zeichen[kMax] = {};
};

// The program's string library. One instance lives from start to end;
// reach it through oStrings(). Positions are 1-based (0 = not found), lengths
// and counts are UTF-16 code units. Only the UI thread calls it.
class ToStrings
{
    template <typename T>
    static constexpr bool Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>
                                    && !std::is_same_v<T, char> && !std::is_same_v<T, char16_t>;

public:
    ToStrings();
    ~ToStrings();
    ToStrings(const ToStrings &) = delete;
    ToStrings &operator=(const ToStrings &) = delete;

    // The locale whose decimal separator StrToFloat/FloatToStr use
    // (default: the system locale). Tests switch it.
    void setLocale(const QLocale &locale);
    [[nodiscard]] QLocale locale() const { return m_locale; }
    [[nodiscard]] QChar decimalSeparator() const { return m_decimal; }

    // --- trimming, case, length -------------------------------------------
    // Removes leading/trailing characters at or below the blank.
    [[nodiscard]] QString trim(const QString &s) const;
    [[nodiscard]] static QStringView trimView(QStringView s);
    [[nodiscard]] QString AnsiUpperCase(const QString &S) const;
    [[nodiscard]] QString AnsiLowerCase(const QString &S) const;
    [[nodiscard]] ShortString AnsiUpperCase(const ShortString &S) const;
    [[nodiscard]] int StrLen(const QString &s) const { return int(s.size()); }

    // --- substrings --------------------------------------------------------
    [[nodiscard]] int strPos1(const QString &s1, const QString &s) const;
    [[nodiscard]] QString strCopy1(const QString &s, int i1, int i2) const;
    void strDelete1(QString &s, int index, int count) const;
    [[nodiscard]] QString strAb(const QString &s, const QString &s1, bool inklusive) const;
    [[nodiscard]] QString strAb(const QString &s, int Zeichen) const;
    [[nodiscard]] QString strBis(const QString &s, const QString &s1, bool inklusive) const;
    [[nodiscard]] QString strBis(const QString &s, int Zeichen) const;
    [[nodiscard]] QString strErsetze(const QString &s, const QString &was, const QString &durch) const;
    [[nodiscard]] QString CharReplace(const QString &Source, QChar oldChar, QChar newChar) const;
    [[nodiscard]] QString Konvert2Filename(const QString &s) const;
    [[nodiscard]] QString EntferneStrichNull(const QString &s) const;

    // --- numbers to text ---------------------------------------------------
    // Integer overloads take any integer type (int, Int64, qsizetype, ...):
    // the text is the same for all of them.
    // width 0: plain decimal text; otherwise right-aligned in width places,
    // asterisks when it does not fit (a negative number needs room for '-').
    template <typename T>
        requires Integer<T>
    [[nodiscard]] QString Str(T i, int width) const { return strInt(qint64(i), width, false); }
    // Fixed point by picture: width 0 = 11 integer places then trimmed;
    // decimals -1 = 4 decimals with trailing zeros (and a bare Komma) removed.
    [[nodiscard]] QString Str(double e, int width, int decimals, QChar Komma) const;
    [[nodiscard]] QString Str(bool b, const QString &ja, const QString &nein) const;
    // Like Str with a width, zero-filled (a negative number loses its sign).
    template <typename T>
        requires Integer<T>
    [[nodiscard]] QString NullStr(T i, int width) const { return strInt(qint64(i), width, true); }
    // Like the real Str with zero fill; trailing zeros are kept.
    [[nodiscard]] QString NullStr(double e, int width, int decimals, QChar Komma) const;
    template <typename T>
        requires Integer<T>
    [[nodiscard]] QString IntToStr(T Value) const { return QString::number(qint64(Value)); }
    // Upper-case hex, at least Digits digits; negative 32-bit values give
    // 8 digits of two's complement, negative 64-bit values 16.
    template <typename T>
        requires Integer<T>
    [[nodiscard]] QString IntToHex(T Value, int Digits) const
    {
        return sizeof(T) <= 4 ? intToHex(quint64(quint32(Value)), Digits)
                              : intToHex(quint64(Value), Digits);
    }
    // General format, up to 15 significant digits, the locale's separator.
    [[nodiscard]] QString FloatToStr(double Value) const;

    // Picture formatting with a mask of "#@*$-+,." places (see ToStrings.cpp).
    [[nodiscard]] ShortString __Form(const ShortString &sMask, double R) const;
    [[nodiscard]] ShortString __LongIntForm(const ShortString &sMask, qint64 L) const;
    // The same for a mask longer than a short string.
    [[nodiscard]] QByteArray _Formansi(const QByteArray &sMask, double R) const;

    // --- text to numbers ---------------------------------------------------
    // Accepts either separator; the other one counts as thousands separator.
    // 0 for an empty text; throws EConvertError for malformed text.
    [[nodiscard]] double StrToFloat(const QString &S) const;
    // Same without throwing: ok false and 0 for malformed text.
    [[nodiscard]] double StrToFloat(const QString &S, bool &ok) const;
    // Lenient reader: comma or point, trailing separator allowed; any other
    // character gives r = 0 with result true.
    bool vals(const QString &s, double &r) const;
    [[nodiscard]] double Str2Double(const QString &s) const;
    [[nodiscard]] bool IstZahl(const QString &s, bool streng) const;

    // --- ADIF and separated lines -----------------------------------------
    // "<head:N[:typ]>V " with V the trimmed value and N its length.
    [[nodiscard]] QString StrADIF(const QString &head, const QString &wert, const QString &typ) const;
    // Field Spalte (1-based) of a ';' line, a quoted ';' line or a quoted ',' line.
    [[nodiscard]] QString FindeWertCSVPrim(int Spalte, QStringView s, bool &da, bool dotrim) const;
    [[nodiscard]] QString FindeWertCSV(int Spalte, QStringView s, bool dotrim) const;

    // --- registry stand-in -------------------------------------------------
    // User scope first, then system scope; true only for a non-empty value.
    bool LeseRegistryString(const QString &key, const QString &was, QString &ergebnis) const;
    // Writes into the user scope (system scope when that fails); an integer
    // when iwert > 0, else the text wert.
    bool SchreibeRegistryString(const QString &key, const QString &was, const QString &wert,
                                int iwert) const;

private:
    QString strInt(qint64 i, int width, bool zeroFill) const;
    static QString intToHex(quint64 v, int digits);
    QString strReal(double e, int width, int decimals, QChar Komma, bool zeroFill) const;
    static QByteArray formPrim(QByteArray mask, double R, const qint64 *intValue, bool intMode);

    QLocale m_locale;
    QChar m_decimal;

public:
    // Scratch list of the comma-text operations.
    QStringList TSCommaTemp;
};

ToStrings &oStrings();
