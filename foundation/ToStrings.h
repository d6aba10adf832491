#pragma once

#include "TSingleton.h"

#include <QByteArray>
#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariantList>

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

// One-byte short string: at most 255 bytes, each byte is the code value
// of one character (Latin-1: low byte one way, widened the other way).
using ShortString = QByteArray;

// Fixed key record: a length followed by 200 one-byte characters.
struct TKeyStr
{
    static constexpr int kMax = 200;
    qint32 laenge = 0;
    char zeichen[kMax] = {};
};

// The program's string library (topic files: ToStrings{,Format,Csv,Short}.cpp). One instance
// lives from start to end; reach it through oStrings(). Positions are 1-based (0 = not found),
// lengths and counts are UTF-16 code units. Only the UI thread calls it.
class ToStrings : public TSingleton<ToStrings>
{
    template<typename T>
    static constexpr bool Integer =
        std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> && !std::is_same_v<T, char16_t>;

public:
    static constexpr const char kDienstName[] = "ToStrings";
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
    // CR and LF: a value holding one would split a line of a text file.
    [[nodiscard]] static constexpr bool IstZeilenumbruch(QChar c)
    {
        return c.unicode() == u'\r' || c.unicode() == u'\n';
    }
    // Every CR and LF replaced by a blank, so the value fits on one line.
    [[nodiscard]] static QString Einzeilig(QString s);
    [[nodiscard]] QString EntferneStrichNull(const QString &s) const;

    // --- numbers to text ---------------------------------------------------
    // Integer overloads take any integer type (int, Int64, qsizetype, ...):
    // the text is the same for all of them.
    // width 0: plain decimal text; otherwise right-aligned in width places,
    // asterisks when it does not fit (a negative number needs room for '-').
    template<typename T>
    requires Integer<T>
    [[nodiscard]] QString Str(T i, int width) const { return strInt(qint64(i), width, false); }
    // Fixed point by picture: width 0 = 11 integer places then trimmed;
    // decimals -1 = 4 decimals with trailing zeros (and a bare Komma) removed.
    [[nodiscard]] QString Str(double e, int width, int decimals, QChar Komma) const;
    [[nodiscard]] QString Str(bool b, const QString &ja, const QString &nein) const;
    // Like Str with a width, zero-filled (a negative number loses its sign).
    template<typename T>
    requires Integer<T>
    [[nodiscard]] QString NullStr(T i, int width) const { return strInt(qint64(i), width, true); }
    // Like the real Str with zero fill; trailing zeros are kept.
    [[nodiscard]] QString NullStr(double e, int width, int decimals, QChar Komma) const;
    template<typename T>
    requires Integer<T>
    [[nodiscard]] QString IntToStr(T Value) const { return QString::number(qint64(Value)); }
    // Upper-case hex, at least Digits digits; negative 32-bit values give
    // 8 digits of two's complement, negative 64-bit values 16.
    template<typename T>
    requires Integer<T>
    [[nodiscard]] QString IntToHex(T Value, int Digits) const
    {
        return sizeof(T) <= 4 ? hexText(quint64(quint32(Value)), Digits) : hexText(quint64(Value), Digits);
    }
    // General format, up to 15 significant digits, the locale's separator.
    [[nodiscard]] QString FloatToStr(double Value) const;

    // Picture formatting with a mask of "#@*$-+,." places (see ToStringsFormat.cpp).
    [[nodiscard]] ShortString FormPrim(const ShortString &sMask, double R) const;
    [[nodiscard]] ShortString LongIntFormPrim(const ShortString &sMask, qint64 L) const;
    // The same for a mask longer than a short string.
    [[nodiscard]] QByteArray FormAnsi(const QByteArray &sMask, double R) const;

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
    // Field Spalte (1-based) of a separated line. The form is chosen once per
    // line: quote-semicolon-quote anywhere = quoted ';' form, else
    // quote-comma-quote = quoted ',' form, else plain ';'. The value is always
    // trimmed and loses one leading and one trailing quote; without dotrim a
    // value of 3+ characters that began with a blank keeps one blank in front.
    // da: the field exists. A missing column gives the empty text.
    [[nodiscard]] QString FindeWertCSVPrim(int Spalte, QStringView s, bool &da, bool dotrim) const;
    [[nodiscard]] QString FindeWertCSV(int Spalte, QStringView s, bool dotrim) const;

    // --- operations owned by other classes, reachable here by name -------------
    // The settings store (RegistryStore): user scope first, then system
    // scope; true only for a non-empty value.
    bool LeseRegistryString(const QString &key, const QString &was, QString &ergebnis) const;
    // Writes into the user scope (system scope when that fails); an integer
    // when iwert > 0, else the text wert.
    bool SchreibeRegistryString(const QString &key, const QString &was, const QString &wert, int iwert) const;
    // The lines of a text file (TextFile: a BOM decides the encoding, else
    // Windows-1252), read without locking the file against others; false for
    // a missing or unreadable file.
    bool LoadIntoStringsReadOnly(const QString &fileName, QStringList &lines) const;

    // --- further operations ---------------------------------------------------
    // Copies Source into Dest as a NUL-terminated text; at most DestSize - 1
    // characters are copied so the buffer is never overrun. Returns Dest.
    QChar *StrPCopy(QChar *Dest, qsizetype DestSize, const QString &Source) const;
    [[nodiscard]] QString FastUpperCase(const QString &s) const; // a-z only
    [[nodiscard]] QString FastLowerCase(const QString &s) const; // A-Z only
    [[nodiscard]] QChar UpCase(QChar c) const;
    // 0 for an empty text or one holding a comma; throws EConvertError for
    // other malformed text (the overload with ok never throws).
    [[nodiscard]] int StrToInt(const QString &s) const;
    [[nodiscard]] int StrToInt(const QString &s, bool &ok) const;

    enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };
    // Precision = significant digits (max 18), Digits = exponent digits
    // (ffGeneral/ffExponent) or decimals (ffFixed/ffNumber/ffCurrency).
    [[nodiscard]] QString FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits) const;
    // Formats like Format: %[index:][-][width][.prec]type with d u x e f g n m s
    // and %%; writes at most BufLen characters, returns the number written.
    // Width and precision may be "*" (the next argument); every width and
    // precision is capped at 100000, a negative "*" width left-justifies and
    // a negative "*" precision counts as none.
    qsizetype FormatBuf(QChar *Buffer, qsizetype BufLen, const QString &Format, const QVariantList &Args) const;
    [[nodiscard]] QString Format(const QString &Format, const QVariantList &Args) const;

    [[nodiscard]] ShortString CharStr(char Ch, int Len) const;
    [[nodiscard]] ShortString TrimSpacesPrim(const ShortString &s) const; // blanks and tabs
    [[nodiscard]] ShortString TrimLastSpacesPrim(const ShortString &s) const; // trailing only
    [[nodiscard]] ShortString TrimSpacesmit0(const ShortString &s) const;
    [[nodiscard]] ShortString StUpcase(const ShortString &s) const;
    [[nodiscard]] ShortString StLocase(const ShortString &s) const;
    [[nodiscard]] QString PadCh(const QString &S, QChar Ch, int Len) const;
    [[nodiscard]] QString Pad(const QString &S, int Len) const;
    [[nodiscard]] QString LeftPadCh(const QString &S, QChar Ch, int Len) const;
    [[nodiscard]] QString LeftPad(const QString &S, int Len) const;
    [[nodiscard]] ShortString CenterCh(const ShortString &S, char Ch, int Width) const;
    [[nodiscard]] ShortString Center(const ShortString &S, int Width) const;
    // Successor of a fixed-width counter: 0-9, then A-Z, then a-z, carrying
    // to the left; blanks are first replaced by Leerz. Other characters are
    // passed over by the carry.
    [[nodiscard]] QString IncStr(const QString &s, QChar Leerz) const;

    [[nodiscard]] QString char2str(QChar c) const;
    [[nodiscard]] QString char2str(char c) const;
    [[nodiscard]] QChar str2char(const QString &s) const;
    [[nodiscard]] char str2ansichar(const QString &s) const;
    [[nodiscard]] QString Chr(int code) const;
    [[nodiscard]] char Char2Ansichar(QChar c) const;
    [[nodiscard]] QChar Ansichar2Char(char c) const;
    [[nodiscard]] QString Ansichar2Char(const ShortString &s) const;

    [[nodiscard]] QString PadCut(const QString &s, int Laenge, bool isam) const;
    [[nodiscard]] ShortString PadCut(const ShortString &s, int Laenge, bool isam) const;
    [[nodiscard]] TKeyStr PadCut(const TKeyStr &s, int Laenge, bool isam) const;
    [[nodiscard]] QString PadCutUpcase(const QString &s, int Laenge, bool isam) const;
    // Repairs seven letters of DOS text decoded with the wrong code page.
    [[nodiscard]] QString Konv2MW(const QString &s) const;
    // As vals, blanks allowed, any other character false; value times one
    // million, cut to a whole number when the text has a separator.
    bool vals1000000e(const QString &s, double &r) const;
    [[nodiscard]] double Str2Double1000000(const QString &s) const;
    [[nodiscard]] QString Double2Str(double d) const; // 7 decimals, comma
    // Fixed byte fields of a record: NUL reads as blank; writing pads with
    // blanks and cuts at anz bytes.
    [[nodiscard]] QString dbStr(const char *buf, int anz) const;
    void dbStrmove(QString &ziel, const char *buf, int anz) const;
    void putdbStr(char *buf, int anz, const QString &s) const;
    [[nodiscard]] QString DoStrichNull(const QString &s) const;
    [[nodiscard]] int StrLen(const ShortString &s) const { return int(qMin<qsizetype>(s.size(), 255)); }
    [[nodiscard]] int StrLen(const TKeyStr &k) const { return qBound(0, int(k.laenge), TKeyStr::kMax); }
    void SetLenAnsi(QByteArray &s, int len) const;
    void SetLenShort(ShortString &s, int len) const;
    [[nodiscard]] QString str2link(const QString &s, bool isam) const;
    [[nodiscard]] QString int2link(qint64 i, bool isam) const;
    [[nodiscard]] TKeyStr link2KeyStr(const QString &s, bool isam) const;
    // Plain ';' line: no quotes, no trimming.
    [[nodiscard]] QString FindeWertCSVFast(int Spalte, QStringView s) const;
    // Comma text (quoted items, blanks separate too) through TSCommaTemp.
    [[nodiscard]] QString FindeWertComma(int Spalte, const QString &s);
    void SetzeWertComma(int Spalte, QString &s, const QString &wert);
    // A whole comma text as a list, and a list as comma text (items with
    // blanks, quotes or commas are quoted, quotes doubled).
    [[nodiscard]] static QStringList CommaTextListe(const QString &s);
    [[nodiscard]] static QString CommaText(const QStringList &items);
    void Semikolon2Komma(QStringList &sl) const;
    void Komma2Semikolon(QStringList &sl) const;
    // Field Spalte (1-100) of a ';' line replaced; the line is rebuilt from
    // its trimmed fields, each followed by ';'.
    [[nodiscard]] QString SetzeWertCSV(int Spalte, const QString &s, const QString &wert) const;
    [[nodiscard]] int GetIntCSV(int Spalte, const QString &s) const;
    [[nodiscard]] double GetFloatCSV(int Spalte, const QString &s) const;
    [[nodiscard]] QString GetStringPreis(double d) const;
    void strinsert1(const QString &Source, QString &S, int Index) const;
    void strDelete1(ShortString &s, int index, int count) const;
    void strDelete1(TKeyStr &s, int index, int count) const;
    void strDeleteIf(QString &s, const QString &s1, int pos) const;
    [[nodiscard]] QString strZwischen(const QString &s, const QString &s1, const QString &s2, bool inklusive) const;
    [[nodiscard]] QString strZwischen(const QString &s, int i1, const QString &s2) const;
    [[nodiscard]] TKeyStr Str2KeyStr(const QString &s) const;
    [[nodiscard]] TKeyStr Str2KeyStr(const ShortString &s) const;
    [[nodiscard]] QString KeyStr2Str(const TKeyStr &k) const;
    [[nodiscard]] int strCmp(const QString &a, const QString &b) const;
    [[nodiscard]] int strCmp(const ShortString &a, const ShortString &b) const;
    [[nodiscard]] bool strEqual(const QString &a, const QString &b) const;
    // Value of "<feld:" (any case) up to the next '<', trimmed; empty when absent.
    [[nodiscard]] QString FindeWertADIF(const QString &feld, const QString &s) const;
    [[nodiscard]] ShortString Str2ShortString(const QString &s, int max = 255) const;
    [[nodiscard]] QString Str(const ShortString &s) const;
    [[nodiscard]] ShortString Short(const QString &s) const;
    [[nodiscard]] bool Empty(const QString &s) const;
    [[nodiscard]] QString QuotedStr(const QString &s) const;

    // A string literal is text (UTF-8), not a short string: these settle the
    // choice between the QString and ShortString overloads.
    [[nodiscard]] QString AnsiUpperCase(const char *S) const { return AnsiUpperCase(QString::fromUtf8(S)); }
    [[nodiscard]] int StrLen(const char *s) const { return StrLen(QString::fromUtf8(s)); }
    [[nodiscard]] QString PadCut(const char *s, int Laenge, bool isam) const
    {
        return PadCut(QString::fromUtf8(s), Laenge, isam);
    }
    [[nodiscard]] TKeyStr Str2KeyStr(const char *s) const { return Str2KeyStr(QString::fromUtf8(s)); }
    [[nodiscard]] int strCmp(const char *a, const char *b) const
    {
        return strCmp(QString::fromUtf8(a), QString::fromUtf8(b));
    }

private:
    QString strInt(qint64 i, int width, bool zeroFill) const;
    static QString hexText(quint64 v, int digits);
    QString strReal(double e, int width, int decimals, QChar Komma, bool zeroFill) const;
    static QByteArray formatiereMaske(QByteArray mask, double R, const qint64 *intValue, bool intMode);

    QLocale m_locale;
    QChar m_decimal;
    // Scratch list of the comma-text operations.
    QStringList TSCommaTemp;
};

inline ToStrings &oStrings()
{
    return ToStrings::dienst();
}
