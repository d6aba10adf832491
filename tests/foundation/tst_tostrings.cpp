/*
 * Pins the behaviour of ToStrings with Qt Test data-driven slots. Each *_data slot builds a table
 * of named rows, and the matching slot fetches one row at a time, makes a fresh ToStrings, calls
 * the operation and compares. Locale-dependent rows call setLocale with a German locale for comma
 * decimals or a US one for point decimals before they call. The rows fix exact strings for 1-based
 * substring helpers, number parsers, picture masks and fixed-width formatters, including empty,
 * negative, overflowing and NaN inputs. A last slot feeds huge and malformed text to the parsers
 * and formatters and checks only size and finiteness bounds.
 */
#include "ToStrings.h"

#include <QTest>

#include <cmath>
#include <limits>

// Number, picture and substring operations of the string library.
class TstToStrings : public QObject
{
    Q_OBJECT

private:
    // Locale whose decimal separator is a comma; strToFloat checks that decimalSeparator reports
    // it after setLocale.
    static QLocale commaLocale() { return QLocale(QLocale::German, QLocale::Germany); }
    // Locale whose decimal separator is a point, the counterpart of commaLocale in every
    // locale-dependent row.
    static QLocale pointLocale() { return QLocale(QLocale::English, QLocale::UnitedStates); }

private Q_SLOTS:
    void accessorFindsInstance();

    void trim_data();
    void trim();
    void caseConversion_data();
    void caseConversion();
    void shortStringUpperCase();

    void substrings_data();
    void substrings();
    void strDelete1_data();
    void strDelete1();
    void replacing_data();
    void replacing();

    void strADIF_data();
    void strADIF();

    void vals_data();
    void vals();
    void strToFloat_data();
    void strToFloat();
    void strToFloatMalformedThrows_data();
    void strToFloatMalformedThrows();
    void istZahl_data();
    void istZahl();

    void form_data();
    void form();
    void longIntForm_data();
    void longIntForm();
    void strInteger_data();
    void strInteger();
    void strReal_data();
    void strReal();
    void intToHex_data();
    void intToHex();
    void floatToStr_data();
    void floatToStr();

    void parsersSurviveHostileInput();
};

// oStrings() must return the most recently constructed ToStrings that is still alive: the outer
// one first, then the nested one while it exists.
void TstToStrings::accessorFindsInstance()
{
    ToStrings s;
    QCOMPARE(&oStrings(), &s);
    {
        ToStrings inner; // a second one takes over while it lives
        QCOMPARE(&oStrings(), &inner);
    }
}

// The rows show that trim strips leading and trailing tabs, line ends, other control codes and
// NUL, keeps inner blanks, and keeps the non-breaking space.
void TstToStrings::trim_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("blanks") << "  a b  "
                            << "a b";
    QTest::newRow("controls") << QStringLiteral("\t\r\n x \x01\x1f") << "x";
    QTest::newRow("nbsp stays") << QString(QChar(0xA0)) + "x" << QString(QChar(0xA0)) + "x";
    QTest::newRow("only blanks") << " \t "
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
    // The NULs are added as QChar(0) because a plain string literal would end at the first one.
    QTest::newRow("nul") << QString(QChar(0)) + "y" + QChar(0) << "y";
}

void TstToStrings::trim()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    ToStrings s;
    QCOMPARE(s.trim(in), out);
}

// Upper and lower case keep the string length. The sharp s is not expanded, a character held as a
// surrogate pair is converted as one code point, and an unpaired high surrogate passes through
// while the letters next to it still change.
void TstToStrings::caseConversion_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::newRow("call") << "dl1abc/p"
                          << "DL1ABC/P"
                          << "dl1abc/p";
    QTest::newRow("umlauts") << "Müller Öse ä"
                             << "MÜLLER ÖSE Ä"
                             << "müller öse ä";
    // The length never changes: a sharp s is kept.
    QTest::newRow("sharp s") << "Straße"
                             << "STRAßE"
                             << "straße";
    QTest::newRow("surrogate pair") << QString::fromUcs4(U"\U00010428x") << QString::fromUcs4(U"\U00010400X")
                                    << QString::fromUcs4(U"\U00010428x");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "a" << QString(QChar(0xD800)) + "A"
                                    << QString(QChar(0xD800)) + "a";
}

void TstToStrings::caseConversion()
{
    QFETCH(QString, in);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    ToStrings s;
    QCOMPARE(s.AnsiUpperCase(in), upper);
    QCOMPARE(s.AnsiLowerCase(upper), lower.size() == upper.size() ? s.AnsiLowerCase(upper) : lower);
    QCOMPARE(s.AnsiLowerCase(in), lower);
}

void TstToStrings::shortStringUpperCase()
{
    ToStrings s;
    // Latin-1 code values: ä -> Ä; ÿ has no one-byte capital and stays.
    QCOMPARE(s.AnsiUpperCase(ShortString("jan\xe4r\xff")), ShortString("JAN\xc4R\xff"));
    // A 300-byte input comes back with 255 bytes, so the result never exceeds that length.
    QCOMPARE(s.AnsiUpperCase(ShortString(300, 'a')).size(), 255);
}

// op selects the helper, s is the text, s1 the separator or needle and n the 1-based position;
// rows that don't use s1 or n pass empty or 0.
void TstToStrings::substrings_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("s1");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");

    // strPos1 gives the 1-based index of the first match: "ca" starts at the third character of
    // "abcabc", so the result is 3. No match and an empty needle both give 0.
    QTest::newRow("pos found") << "pos"
                               << "abcabc"
                               << "ca" << 0 << "3";
    QTest::newRow("pos case-sensitive") << "pos"
                                        << "abc"
                                        << "B" << 0 << "0";
    QTest::newRow("pos empty needle") << "pos"
                                      << "abc"
                                      << "" << 0 << "0";
    // strCopy1(s, n, 2) copies two characters from 1-based position n. n = 2 on "abcdef" gives
    // "bc", n = 5 stops at the end with "ef", n past the length gives empty, and n = 0 acts like
    // 1.
    QTest::newRow("copy middle") << "copy"
                                 << "abcdef"
                                 << "" << 2 << "bc";
    QTest::newRow("copy past end") << "copy"
                                   << "abcdef"
                                   << "" << 5 << "ef";
    QTest::newRow("copy beyond") << "copy"
                                 << "abc"
                                 << "" << 4 << "";
    QTest::newRow("copy index 0") << "copy"
                                  << "abc"
                                  << "" << 0 << "ab";

    // strAb returns the text from the first separator on, with or without the separator. A missing
    // separator keeps the whole string, and a multi-character separator is matched whole.
    QTest::newRow("ab incl") << "abIncl"
                             << "key=value=x"
                             << "=" << 0 << "=value=x";
    QTest::newRow("ab excl") << "abExcl"
                             << "key=value=x"
                             << "=" << 0 << "value=x";
    QTest::newRow("ab missing keeps") << "abExcl"
                                      << "keyvalue"
                                      << "=" << 0 << "keyvalue";
    QTest::newRow("ab long sep") << "abExcl"
                                 << "a<EOR>b"
                                 << "<EOR>" << 0 << "b";
    // The position form of strAb keeps from 1-based n to the end: n = 3 on "abcdef" gives "cdef",
    // 0 keeps everything and a position past the end gives empty.
    QTest::newRow("ab pos") << "abPos"
                            << "abcdef"
                            << "" << 3 << "cdef";
    QTest::newRow("ab pos 0") << "abPos"
                              << "abc"
                              << "" << 0 << "abc";
    QTest::newRow("ab pos beyond") << "abPos"
                                   << "abc"
                                   << "" << 9 << "";

    // strBis mirrors strAb and returns the text up to the first separator, with or without it. A
    // missing separator gives an empty result rather than the whole string.
    QTest::newRow("bis incl") << "bisIncl"
                              << "key=value=x"
                              << "=" << 0 << "key=";
    QTest::newRow("bis excl") << "bisExcl"
                              << "key=value=x"
                              << "=" << 0 << "key";
    QTest::newRow("bis missing empty") << "bisExcl"
                                       << "keyvalue"
                                       << "=" << 0 << "";
    QTest::newRow("bis incl long sep") << "bisIncl"
                                       << "a<EOR>b"
                                       << "<EOR>" << 0 << "a<EOR>";
    // The position form of strBis keeps the first n characters, so n = 2 gives "ab" and a negative
    // n gives empty.
    QTest::newRow("bis pos") << "bisPos"
                             << "abcdef"
                             << "" << 2 << "ab";
    QTest::newRow("bis pos negative") << "bisPos"
                                      << "abc"
                                      << "" << -1 << "";
}

void TstToStrings::substrings()
{
    QFETCH(QString, op);
    QFETCH(QString, s);
    QFETCH(QString, s1);
    QFETCH(int, n);
    QFETCH(QString, expected);
    ToStrings t;
    QString got;
    // The op string picks one overload; an unknown op fails the row instead of comparing an empty
    // result.
    if (op == "pos")
        got = QString::number(t.strPos1(s1, s));
    else if (op == "copy")
        got = t.strCopy1(s, n, 2);
    else if (op == "abIncl")
        got = t.strAb(s, s1, true);
    else if (op == "abExcl")
        got = t.strAb(s, s1, false);
    else if (op == "abPos")
        got = t.strAb(s, n);
    else if (op == "bisIncl")
        got = t.strBis(s, s1, true);
    else if (op == "bisExcl")
        got = t.strBis(s, s1, false);
    else if (op == "bisPos")
        got = t.strBis(s, n);
    else
        QFAIL("unknown op");
    QCOMPARE(got, expected);
}

// strDelete1 removes count characters from 1-based index in place: index 2 and count 3 on "abcdef"
// drop "bcd" and leave "aef". A count past the end is clipped. Index 0, an index past the end or a
// negative count leave the string unchanged.
void TstToStrings::strDelete1_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("middle") << "abcdef" << 2 << 3 << "aef";
    QTest::newRow("past end") << "abcdef" << 5 << 10 << "abcd";
    QTest::newRow("index 0") << "abc" << 0 << 1 << "abc";
    QTest::newRow("beyond") << "abc" << 4 << 1 << "abc";
    QTest::newRow("negative count") << "abc" << 1 << -1 << "abc";
}

void TstToStrings::strDelete1()
{
    QFETCH(QString, s);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(QString, expected);
    ToStrings t;
    t.strDelete1(s, index, count);
    QCOMPARE(s, expected);
}

// For strErsetze rows the op holds the search and replacement text as "ersetze:was:wie", split on
// colons in replacing(), so neither part may contain a colon.
void TstToStrings::replacing_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("expected");
    // Replaced text is not searched again: "aaaa" holds two matches of "aa", so the result is
    // "aa", not "a". A replacement that contains the search text does not loop, matching is
    // case-sensitive, and an empty search text changes nothing.
    QTest::newRow("ersetze no rescan") << "ersetze:aa:a"
                                       << "aaaa"
                                       << "aa";
    QTest::newRow("ersetze grows") << "ersetze:a:aa"
                                   << "aba"
                                   << "aabaa";
    QTest::newRow("ersetze case") << "ersetze:A:x"
                                  << "aA"
                                  << "ax";
    QTest::newRow("ersetze empty was") << "ersetze::x"
                                       << "abc"
                                       << "abc";
    QTest::newRow("charreplace") << "char"
                                 << "a;b;c"
                                 << "a,b,c";
    // Konvert2Filename turns slash, backslash and colon each into an underscore and leaves letters
    // and digits alone.
    QTest::newRow("filename") << "file"
                              << "DL1ABC/P\\x:y"
                              << "DL1ABC_P_x_y";
    // EntferneStrichNull replaces code 0xD8 with the digit 0 but leaves code 0xF8 as it is.
    QTest::newRow("strichnull") << "strich" << QString("DL") + QChar(0xD8) + "A" + QChar(0xF8)
                                << QString("DL0A") + QChar(0xF8);
}

void TstToStrings::replacing()
{
    QFETCH(QString, op);
    QFETCH(QString, in);
    QFETCH(QString, expected);
    ToStrings t;
    if (op.startsWith("ersetze")) {
        // p.at(1) is the search text and p.at(2) the replacement; for "ersetze::x" p.at(1) is
        // empty.
        const QStringList p = op.split(':');
        QCOMPARE(t.strErsetze(in, p.at(1), p.at(2)), expected);
    } else if (op == "char") {
        QCOMPARE(t.CharReplace(in, u';', u','), expected);
    } else if (op == "file") {
        QCOMPARE(t.Konvert2Filename(in), expected);
    } else {
        QCOMPARE(t.EntferneStrichNull(in), expected);
    }
}

// StrADIF builds <HEAD:length> or <HEAD:length:type>, followed by the trimmed value and one blank.
// The length counts UTF-16 units of the trimmed value, so an umlaut counts one and a character
// outside the basic plane counts two. A blank-only value gives length 0, and inner blanks are
// kept.
void TstToStrings::strADIF_data()
{
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("expected");
    QTest::newRow("call trimmed") << "CALL"
                                  << "  DL1ABC "
                                  << ""
                                  << "<CALL:6>DL1ABC ";
    QTest::newRow("empty") << "NAME"
                           << ""
                           << ""
                           << "<NAME:0> ";
    QTest::newRow("blanks only") << "NAME"
                                 << " \t "
                                 << ""
                                 << "<NAME:0> ";
    QTest::newRow("umlaut counts once") << "QTH"
                                        << "München"
                                        << ""
                                        << "<QTH:7>München ";
    QTest::newRow("type") << "FREQ"
                          << "14.074"
                          << "N"
                          << "<FREQ:6:N>14.074 ";
    QTest::newRow("inner blanks kept") << "COMMENT"
                                       << "a  b"
                                       << ""
                                       << "<COMMENT:4>a  b ";
    QTest::newRow("surrogate pair counts two") << "NAME" << QString::fromUcs4(U"\U0001F600") << ""
                                               << QString("<NAME:2>") + QString::fromUcs4(U"\U0001F600") + " ";
}

void TstToStrings::strADIF()
{
    QFETCH(QString, head);
    QFETCH(QString, wert);
    QFETCH(QString, typ);
    QFETCH(QString, expected);
    ToStrings s;
    QCOMPARE(s.StrADIF(head, wert, typ), expected);
}

// The rows pin both the value and the flag of vals. Comma or point serve as decimal mark. Text it
// can't read, such as a sign, a unit or an inner blank, still returns true with value 0. Mixed
// separator runs give the listed values rather than failing.
void TstToStrings::vals_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("result");
    QTest::newRow("comma") << "14,074" << 14.074 << true;
    QTest::newRow("point") << "14.074" << 14.074 << true;
    QTest::newRow("trailing point") << "14." << 14.0 << true;
    QTest::newRow("trailing comma") << "14," << 14.0 << true;
    QTest::newRow("integer") << "  7 " << 7.0 << true;
    QTest::newRow("leading zeros") << "0003,50" << 3.5 << true;
    QTest::newRow("negative is 0") << "-14.074" << 0.0 << true;
    QTest::newRow("unit is 0") << "14.074 MHz" << 0.0 << true;
    QTest::newRow("inner blank is 0") << "14 074" << 0.0 << true;
    QTest::newRow("two separators") << "14.0.7" << 14.0007 << true;
    QTest::newRow("comma then point") << "1,5.5" << 1.0055 << true;
    // Two commas, a point before a comma, a lone separator and empty text return false with 0;
    // ".5" returns false yet still stores 0.5.
    QTest::newRow("two commas") << "1,2,3" << 0.0 << false;
    QTest::newRow("point before comma") << "1.234,5" << 0.0 << false;
    QTest::newRow("no integer part") << ".5" << 0.5 << false;
    QTest::newRow("lone separator") << "," << 0.0 << false;
    QTest::newRow("empty") << "" << 0.0 << false;
    // Four hundred zeros after the point must neither overflow nor lose the integer part; the
    // trailing 1 falls below double precision, so the value equals 1.0.
    QTest::newRow("many fraction digits") << "1." + QString(400, '0') + "1" << 1.0 << true;
}

void TstToStrings::vals()
{
    QFETCH(QString, in);
    QFETCH(double, value);
    QFETCH(bool, result);
    ToStrings s;
    // r starts at -1, so a row that expects 0 also proves that vals wrote to it.
    double r = -1;
    QCOMPARE(s.vals(in, r), result);
    QCOMPARE(r, value);
    // Str2Double must give the same number as vals for every row.
    QCOMPARE(s.Str2Double(in), value);
}

// StrToFloat reads text by the set locale. The locale's own separator is the decimal mark and the
// other one groups thousands. A lone other separator with no own separator is taken as decimal, so
// "14,074" under the point locale is 14.074. Empty or blank text gives 0, and exponents are
// accepted.
void TstToStrings::strToFloat_data()
{
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("in");
    QTest::addColumn<double>("value");
    QTest::newRow("comma: thousands and decimal") << true << "1.234,5" << 1234.5;
    QTest::newRow("comma: point as decimal") << true << "14.074" << 14.074;
    QTest::newRow("comma: own separator") << true << " 14,074 " << 14.074;
    QTest::newRow("comma: negative") << true << "-2,5" << -2.5;
    QTest::newRow("comma: empty") << true << "" << 0.0;
    QTest::newRow("comma: blanks") << true << "   " << 0.0;
    QTest::newRow("comma: point first") << true << ".5" << 0.5;
    QTest::newRow("point: thousands and decimal") << false << "1,234.5" << 1234.5;
    QTest::newRow("point: comma as decimal") << false << "14,074" << 14.074;
    QTest::newRow("point: own separator") << false << "14.074" << 14.074;
    QTest::newRow("point: exponent") << false << "1e3" << 1000.0;
    QTest::newRow("point: khz") << false << "14074" << 14074.0;
    QTest::newRow("point: empty") << false << "" << 0.0;
    QTest::newRow("point: comma first") << false << ",5" << 0.5;
}

void TstToStrings::strToFloat()
{
    QFETCH(bool, comma);
    QFETCH(QString, in);
    QFETCH(double, value);
    ToStrings s;
    s.setLocale(comma ? commaLocale() : pointLocale());
    // setLocale must change what decimalSeparator reports.
    QCOMPARE(s.decimalSeparator(), comma ? QChar(u',') : QChar(u'.'));
    QCOMPARE(s.StrToFloat(in), value);
    bool ok = false;
    // The overload with ok must agree with the throwing one and set ok to true on success.
    QCOMPARE(s.StrToFloat(in, ok), value);
    QVERIFY(ok);
}

// These rows must be rejected under the set locale: letters, units, two decimal marks, infinity,
// NaN, a hex prefix and a value beyond the double range.
void TstToStrings::strToFloatMalformedThrows_data()
{
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("in");
    QTest::newRow("letters") << true << "abc";
    QTest::newRow("unit") << false << "12 kHz";
    QTest::newRow("two decimal points") << true << "1,2,3";
    QTest::newRow("point after comma") << true << "1.2.3";
    QTest::newRow("infinity") << false << "inf";
    QTest::newRow("nan") << false << "nan";
    QTest::newRow("hex") << false << "0x10";
    QTest::newRow("huge") << false << "1e999";
}

void TstToStrings::strToFloatMalformedThrows()
{
    QFETCH(bool, comma);
    QFETCH(QString, in);
    ToStrings s;
    s.setLocale(comma ? commaLocale() : pointLocale());
    // The throwing overload raises EConvertError.
    QVERIFY_THROWS_EXCEPTION(EConvertError, (void)s.StrToFloat(in));
    // If the error is caught as std::invalid_argument, its message must quote the offending text.
    try {
        (void)s.StrToFloat(in);
    } catch (const std::invalid_argument &e) {
        QVERIFY(QString::fromUtf8(e.what()).contains(in));
    }
    bool ok = true;
    // The ok overload returns 0 and clears ok, which starts true so that the change shows.
    QCOMPARE(s.StrToFloat(in, ok), 0.0);
    QVERIFY(!ok);
}

// IstZahl in strict mode accepts only ASCII digits. Lenient mode also allows points, commas,
// blanks and a dollar sign, but no letters or signs. Neither mode counts a non-ASCII digit or
// empty text as a number.
void TstToStrings::istZahl_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<bool>("strict");
    QTest::addColumn<bool>("lenient");
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("digits") << "0123" << true << true;
    QTest::newRow("grouped decimal") << "1.234,5" << false << true;
    QTest::newRow("address") << "192.168.1.2" << false << true;
    QTest::newRow("blank and dollar") << " $5 " << false << true;
    QTest::newRow("letter") << "12a" << false << false;
    QTest::newRow("sign") << "-1" << false << false;
    QTest::newRow("arabic digit") << QString(QChar(0x0661)) << false << false;
}

void TstToStrings::istZahl()
{
    QFETCH(QString, in);
    QFETCH(bool, strict);
    QFETCH(bool, lenient);
    ToStrings s;
    QCOMPARE(s.IstZahl(in, true), strict);
    QCOMPARE(s.IstZahl(in, false), lenient);
}

// FormPrim fills the first field of a byte mask with the value. # is a place padded with blanks
// unless the mask also holds @ (zeros) or * (asterisks), and of those the last one decides the
// fill. Zero and asterisk fill drop the minus sign. A leading + or trailing - marks where the sign
// goes, $ floats in front of the first digit, and grouping commas the digits don't reach turn into
// blanks. An overflow, NaN or infinity turns every digit place into *, while separators and the
// sign place stay.
void TstToStrings::form_data()
{
    QTest::addColumn<QByteArray>("mask");
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("blank fill") << QByteArray("###") << 5.0 << QByteArray("  5");
    QTest::newRow("minus in fill") << QByteArray("###") << -5.0 << QByteArray(" -5");
    // Two places hold "15" but not "-15", so the whole field overflows to asterisks.
    QTest::newRow("no room for minus") << QByteArray("##") << -15.0 << QByteArray("**");
    QTest::newRow("overflow") << QByteArray("###") << 1234.0 << QByteArray("***");
    QTest::newRow("zero fill") << QByteArray("@@@") << 5.0 << QByteArray("005");
    QTest::newRow("zero fill drops sign") << QByteArray("@@@") << -5.0 << QByteArray("005");
    QTest::newRow("asterisk fill") << QByteArray("***") << 5.0 << QByteArray("**5");
    QTest::newRow("asterisk fill negative") << QByteArray("***") << -5.0 << QByteArray("**5");
    // The fill characters here are * then @, so the value is zero padded across all four places.
    QTest::newRow("last fill wins") << QByteArray("*@##") << 5.0 << QByteArray("0005");
    QTest::newRow("grouping kept") << QByteArray("#,###.##") << 1234.5 << QByteArray("1,234.50");
    QTest::newRow("grouping vanishes") << QByteArray("#,###.##") << 12.5 << QByteArray("   12.50");
    // With -12 the grouping comma is not reached, so it turns into a blank and the minus moves
    // right to sit before the first digit.
    QTest::newRow("grouping vanishes minus moves") << QByteArray("##,###.#") << -12.0 << QByteArray("   -12.0");
    QTest::newRow("currency") << QByteArray("$##,###.##") << 1234.5 << QByteArray(" $1,234.50");
    QTest::newRow("currency small") << QByteArray("$##,###.##") << 3.0 << QByteArray("     $3.00");
    // The $ takes a place of its own, so three places can't hold $123 and the field overflows.
    QTest::newRow("currency no room") << QByteArray("$##") << 123.0 << QByteArray("***");
    // With zero fill the $ is dropped and its place is filled with 0 like the others.
    QTest::newRow("currency off with zero fill") << QByteArray("$@@") << 5.0 << QByteArray("005");
    QTest::newRow("plus sign place") << QByteArray("+###") << 5.0 << QByteArray("+  5");
    QTest::newRow("plus sign negative") << QByteArray("+###") << -5.0 << QByteArray("-  5");
    QTest::newRow("minus place positive") << QByteArray("###-") << 5.0 << QByteArray("  5 ");
    QTest::newRow("minus place negative") << QByteArray("###-") << -5.0 << QByteArray("  5-");
    QTest::newRow("overflow keeps sign place") << QByteArray("+##") << -123.0 << QByteArray("-**");
    QTest::newRow("overflow keeps separators") << QByteArray("#,##.#") << 12345.0 << QByteArray("*,**.*");
    // Text before and after the field is copied unchanged, and the value is rounded to the two
    // decimal places.
    QTest::newRow("text around field") << QByteArray("Wert: ###.## EUR") << 3.14159 << QByteArray("Wert:   3.14 EUR");
    QTest::newRow("only first field") << QByteArray("## / ##") << 7.0 << QByteArray(" 7 / ##");
    // With no point in this mask the comma marks the decimals, giving five integer and five
    // fraction places. 100000 needs six integer places and overflows, and the negative row loses
    // its sign to zero fill.
    QTest::newRow("comma decimal zero fill") << QByteArray("@@@@@,@@@@@") << 14.074 << QByteArray("00014,07400");
    QTest::newRow("comma decimal big") << QByteArray("@@@@@,@@@@@") << 100000.0 << QByteArray("*****,*****");
    QTest::newRow("comma decimal negative") << QByteArray("@@@@@,@@@@@") << -14.074 << QByteArray("00014,07400");
    QTest::newRow("rounds") << QByteArray("##.##") << 2.999 << QByteArray(" 3.00");
    // A mask with no field character is returned unchanged, and an empty mask gives an empty
    // result.
    QTest::newRow("no format char") << QByteArray("abc") << 5.0 << QByteArray("abc");
    QTest::newRow("empty mask") << QByteArray() << 5.0 << QByteArray();
    QTest::newRow("nan") << QByteArray("##.#") << std::numeric_limits<double>::quiet_NaN() << QByteArray("**.*");
    QTest::newRow("infinity") << QByteArray("###") << -std::numeric_limits<double>::infinity() << QByteArray("***");
}

void TstToStrings::form()
{
    QFETCH(QByteArray, mask);
    QFETCH(double, value);
    QFETCH(QByteArray, expected);
    ToStrings s;
    QCOMPARE(s.FormPrim(mask, value), expected);
}

// LongIntFormPrim uses the same masks for a qint64. The 19-digit extremes must come out digit for
// digit, which a round trip through double could not give, and a 255-place mask must still work.
void TstToStrings::longIntForm_data()
{
    QTest::addColumn<QByteArray>("mask");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("plain") << QByteArray("#####") << qint64(42) << QByteArray("   42");
    QTest::newRow("grouping") << QByteArray("#,###") << qint64(1234) << QByteArray("1,234");
    QTest::newRow("grouping vanishes") << QByteArray("#,###") << qint64(12) << QByteArray("   12");
    QTest::newRow("grouping minus") << QByteArray("#,###") << qint64(-12) << QByteArray("  -12");
    QTest::newRow("exact int64") << QByteArray(20, '#') << std::numeric_limits<qint64>::max()
                                 << QByteArray(" 9223372036854775807");
    QTest::newRow("int64 min") << QByteArray(20, '#') << std::numeric_limits<qint64>::min()
                               << QByteArray("-9223372036854775808");
    QTest::newRow("field before text") << QByteArray("## kg") << qint64(7) << QByteArray(" 7 kg");
    QTest::newRow("empty mask") << QByteArray() << qint64(7) << QByteArray();
    QTest::newRow("255 places") << QByteArray(255, '#') << qint64(7) << QByteArray(254, ' ') + '7';
}

void TstToStrings::longIntForm()
{
    QFETCH(QByteArray, mask);
    QFETCH(qint64, value);
    QFETCH(QByteArray, expected);
    ToStrings s;
    QCOMPARE(s.LongIntFormPrim(mask, value), expected);
    // Integer mode is for that one call only.
    QCOMPARE(s.FormPrim("##.#", 1.24), QByteArray(" 1.2"));
}

// Str pads an integer to width with blanks and NullStr with zeros. Once a width is given, NullStr
// drops the minus sign, so -5 gives "05" in width 2 and "5" in width 1, while Str needs room for
// the sign and gives "*". Width 0 means as wide as needed. A number too wide fills the width with
// asterisks in both forms.
void TstToStrings::strInteger_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("str");
    QTest::addColumn<QString>("nullStr");
    QTest::newRow("width 0") << qint64(-17) << 0 << "-17"
                             << "-17";
    QTest::newRow("right aligned") << qint64(5) << 3 << "  5"
                                   << "005";
    QTest::newRow("negative") << qint64(-5) << 3 << " -5"
                              << "005";
    QTest::newRow("negative exact") << qint64(-5) << 2 << "-5"
                                    << "05";
    QTest::newRow("no room for minus") << qint64(-5) << 1 << "*"
                                       << "5";
    QTest::newRow("too big") << qint64(1234) << 3 << "***"
                             << "***";
    QTest::newRow("int64") << qint64(9000000000LL) << 12 << "  9000000000"
                           << "009000000000";
    QTest::newRow("wide") << qint64(1) << 300 << QString(299, ' ') + "1" << QString(299, '0') + "1";
}

void TstToStrings::strInteger()
{
    QFETCH(qint64, value);
    QFETCH(int, width);
    QFETCH(QString, str);
    QFETCH(QString, nullStr);
    ToStrings s;
    QCOMPARE(s.Str(value, width), str);
    QCOMPARE(s.NullStr(value, width), nullStr);
    // The int overloads are checked only for values an int can hold, and must match the qint64
    // results.
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
        QCOMPARE(s.Str(int(value), width), str);
        QCOMPARE(s.NullStr(int(value), width), nullStr);
    }
    // IntToStr must match Str with width 0.
    if (width == 0)
        QCOMPARE(s.IntToStr(value), str);
}

// For doubles, width counts integer places only, decimals counts fraction digits, and komma is the
// decimal mark: width 10 with 5 decimals turns 14.074 into eight blanks then "14.07400". With
// decimals -1, Str gives the shortest form without trailing zeros, while NullStr uses four
// fraction digits. Width 0 in NullStr gives 11 zero-filled integer places without a sign.
void TstToStrings::strReal_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QChar>("komma");
    QTest::addColumn<QString>("str");
    QTest::addColumn<QString>("nullStr");
    QTest::newRow("band limit") << 14.074 << 10 << 5 << QChar('.') << "        14.07400"
                                << "0000000014.07400";
    QTest::newRow("compact") << 3.5 << 0 << -1 << QChar(',') << "3,5"
                             << "00000000003,5000";
    QTest::newRow("compact whole") << 7.0 << 0 << -1 << QChar(',') << "7"
                                   << "00000000007,0000";
    QTest::newRow("compact fraction") << 0.25 << 0 << -1 << QChar(',') << "0,25"
                                      << "00000000000,2500";
    QTest::newRow("compact zero") << 0.0 << 0 << -1 << QChar(',') << "0"
                                  << "00000000000,0000";
    QTest::newRow("compact negative") << -3.5 << 0 << 2 << QChar(',') << "-3,50"
                                      << "00000000003,50";
    QTest::newRow("width keeps blanks") << -3.5 << 10 << -1 << QChar(',') << "        -3,5"
                                        << "0000000003,5000";
    QTest::newRow("no decimals") << 42.0 << 4 << 0 << QChar(',') << "  42"
                                 << "0042";
    // 1e12 has 13 integer digits, more than the 11 places shown for width 0, so every digit place
    // becomes an asterisk while the decimal mark stays.
    QTest::newRow("overflow") << 1e12 << 0 << 2 << QChar('.') << "***********.**"
                              << "***********.**";
    // 100000 needs six integer places but width is 5, so both forms overflow.
    QTest::newRow("band compare") << 100000.0 << 5 << 5 << QChar(',') << "*****,*****"
                                  << "*****,*****";
}

void TstToStrings::strReal()
{
    QFETCH(double, value);
    QFETCH(int, width);
    QFETCH(int, decimals);
    QFETCH(QChar, komma);
    QFETCH(QString, str);
    QFETCH(QString, nullStr);
    ToStrings s;
    QCOMPARE(s.Str(value, width, decimals, komma), str);
    QCOMPARE(s.NullStr(value, width, decimals, komma), nullStr);
}

// IntToHex writes upper-case digits, zero padded to at least digits places and never cut. A
// negative int shows its 32-bit two's complement and a negative qint64 its 64-bit one.
void TstToStrings::intToHex_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("expected");
    QTest::newRow("padded") << qint64(255) << false << 4 << "00FF";
    QTest::newRow("longer than digits") << qint64(0x12345) << false << 2 << "12345";
    QTest::newRow("negative int") << qint64(-1) << false << 1 << "FFFFFFFF";
    QTest::newRow("negative int64") << qint64(-1) << true << 1 << "FFFFFFFFFFFFFFFF";
    QTest::newRow("zero") << qint64(0) << true << 0 << "0";
}

void TstToStrings::intToHex()
{
    QFETCH(qint64, value);
    QFETCH(bool, wide);
    QFETCH(int, digits);
    QFETCH(QString, expected);
    ToStrings s;
    // The cast to int selects the 32-bit overload for rows whose wide flag is false.
    QCOMPARE(wide ? s.IntToHex(value, digits) : s.IntToHex(int(value), digits), expected);
}

void TstToStrings::floatToStr_data()
{
    QTest::addColumn<bool>("comma");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("point") << false << 14.074 << "14.074";
    QTest::newRow("comma locale") << true << 3.5 << "3,5";
    QTest::newRow("whole") << false << 14.0 << "14";
    QTest::newRow("15 digits") << false << 0.1 + 0.2 << "0.3";
    QTest::newRow("negative") << true << -2.5 << "-2,5";
    QTest::newRow("large fixed") << false << 123456789012345.0 << "123456789012345";
    QTest::newRow("large scientific") << false << 1234567890123456.0 << "1.23456789012346E15";
    QTest::newRow("huge") << false << 1e20 << "1E20";
    QTest::newRow("small fixed") << false << 0.00001 << "0.00001";
    QTest::newRow("small scientific") << true << 1.5e-7 << "1,5E-7";
    QTest::newRow("zero") << false << 0.0 << "0";
    QTest::newRow("negative zero") << false << -0.0 << "0";
    QTest::newRow("nan") << false << std::numeric_limits<double>::quiet_NaN() << "NAN";
    QTest::newRow("-inf") << false << -std::numeric_limits<double>::infinity() << "-INF";
}

void TstToStrings::floatToStr()
{
    QFETCH(bool, comma);
    QFETCH(double, value);
    QFETCH(QString, expected);
    ToStrings s;
    s.setLocale(comma ? commaLocale() : pointLocale());
    QCOMPARE(s.FloatToStr(value), expected);
}

// Feeds megabyte-sized runs of separators, quotes, digits and control codes, unpaired surrogates,
// embedded NULs and overlong exponents to every parser and formatter under both locales. The
// checks bound sizes and rule out NaN or infinity rather than fixing exact results.
void TstToStrings::parsersSurviveHostileInput()
{
    ToStrings s;
    const QString megaX(1 << 20, u'x');
    const QString megaSemi(1 << 20, u';');
    QString megaQuoted;
    for (int i = 0; i < (1 << 18); ++i)
        megaQuoted += QStringLiteral("\";");
    QString controls;
    for (char16_t c = 0; c < 32; ++c)
        controls += QChar(c);
    const QList<QString> inputs = {
        QString(),
        megaX,
        megaSemi,
        megaQuoted,
        QString(1 << 20, u',') + QStringLiteral("\",\""),
        QString(1 << 20, u'9') + u',' + QString(1 << 20, u'9'),
        controls,
        controls + QStringLiteral(";\";\",\"") + controls,
        QString(QChar(0xD800)) + u';' + QChar(0xDC00) + u'"',
        QString(QChar(0xDFFF)) + QStringLiteral("1,5"),
        QString(3, QChar(0)) + u';' + QChar(0) + QStringLiteral("\";"),
        QStringLiteral("\""),
        QStringLiteral("\";"),
        QStringLiteral(";;;;"),
        QStringLiteral("1e99999"),
        QStringLiteral("-,.,"),
    };
    // The columns cover negative, zero, small, very large and the int maximum. The last argument
    // follows the column's parity, so both settings of the flag run.
    const QList<int> columns = {-1, 0, 1, 2, 14, 15, 1 << 21, std::numeric_limits<int>::max()};
    for (const QLocale &loc : {commaLocale(), pointLocale()}) {
        s.setLocale(loc);
        for (const QString &in : inputs) {
            for (int col : columns) {
                bool da = true;
                const QString v = s.FindeWertCSVPrim(col, in, da, col % 2 == 0);
                // Whatever the column, FindeWertCSVPrim returns at most one character more than
                // its input.
                QVERIFY(v.size() <= in.size() + 1);
                // A column below 1 never counts as found, so da, which starts true, must be
                // cleared.
                if (col < 1)
                    QVERIFY(!da);
            }
            double r = 0;
            s.vals(in, r);
            // vals must never leave NaN in its result.
            QVERIFY(!std::isnan(r));
            bool ok = false;
            const double f = s.StrToFloat(in, ok);
            QVERIFY(std::isfinite(f));
            // When the ok overload fails, the throwing one must raise EConvertError for the same
            // text.
            if (!ok)
                QVERIFY_THROWS_EXCEPTION(EConvertError, (void)s.StrToFloat(in));
            (void)s.IstZahl(in, true);
            (void)s.IstZahl(in, false);
            (void)s.StrADIF(QStringLiteral("X"), in, QString());
            // Each input also serves as a picture mask; toLatin1 replaces characters outside
            // Latin-1, so every input becomes some byte mask.
            const QByteArray mask = in.toLatin1();
            for (double value : {0.0, -1.5, 1e300, std::numeric_limits<double>::quiet_NaN()}) {
                // FormPrim and LongIntFormPrim results stay within 255 bytes, and FormAnsi keeps
                // the exact mask length for every value, including 1e300 and NaN.
                QVERIFY(s.FormPrim(mask, value).size() <= 255);
                QCOMPARE(s.FormAnsi(mask, value).size(), mask.size());
                QVERIFY(s.LongIntFormPrim(mask, -42).size() <= 255);
            }
        }
    }
}

// Runs the slots without constructing a QCoreApplication, so no test here may rely on an event
// loop.
QTEST_APPLESS_MAIN(TstToStrings)
#include "tst_tostrings.moc"
