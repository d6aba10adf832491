/*
 * Data-driven Qt tests for more of the ToStrings operations. Each _data slot builds named rows of
 * inputs and expected results, and the slot of the same name is run once per row, reads it with
 * QFETCH, calls a fresh ToStrings and checks with QCOMPARE. textOps sends its rows through a map
 * from an operation name to a lambda, so one table covers many small string functions. Tests whose
 * output depends on decimal or grouping separators set a German or US English locale on the object
 * before calling. The file test writes raw bytes into a temporary directory and checks the loaded
 * lines and the failure path.
 */
#include "TestSupport.h"
#include "ToStrings.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <limits>

// The library's further operations: comma text, counters, padding, the
// one-byte forms, number formatting and file loading.
class TstToStringsExtra : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textOps_data();
    void textOps();
    void commaText_data();
    void commaText();
    void semikolonKommaRoundTrip();
    void setzeWertCSV_data();
    void setzeWertCSV();
    void csvNumbers_data();
    void csvNumbers();
    void findeWertADIF_data();
    void findeWertADIF();
    void vals1000000e_data();
    void vals1000000e();
    void strToInt_data();
    void strToInt();
    void floatToStrF_data();
    void floatToStrF();
    void format_data();
    void format();
    void buffers();
    void shortStrings();
    void keyStr();
    void charConversions();
    void comparisons();
    void loadIntoStringsReadOnly_data();
    void loadIntoStringsReadOnly();
};

// The op column picks a lambda in textOps' map, so a new row needs an existing key or a new map
// entry. Rows pin edge cases such as text already longer than the pad width, which comes back
// unchanged.
void TstToStringsExtra::textOps_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("expected");
    // The case rows expect only ASCII letters to change: "abc äöz" gives "ABC äöZ", and the
    // lowering row leaves Ä and Ö upper case.
    QTest::newRow("fast upper") << "fastUpper"
                                << "abc äöz"
                                << "ABC äöZ";
    QTest::newRow("fast lower") << "fastLower"
                                << "ABC ÄÖZ"
                                << "abc ÄÖz";
    QTest::newRow("pad") << "pad5"
                         << "ab"
                         << "ab   ";
    QTest::newRow("pad longer unchanged") << "pad5"
                                          << "abcdefg"
                                          << "abcdefg";
    QTest::newRow("padch") << "padch5"
                           << "ab"
                           << "ab***";
    QTest::newRow("left pad") << "leftpad5"
                              << "ab"
                              << "   ab";
    QTest::newRow("left padch") << "leftpadch5"
                                << "7"
                                << "00007";
    // IncStr counts in the digits 0-9, then A-Z, then a-z, carrying into the character to the
    // left. For example, "0z": z wraps to 0 and carries, so 0 becomes 1, giving "10". "zz" wraps
    // to "00" and gains no extra character.
    QTest::newRow("inc digit") << "inc"
                               << "0008"
                               << "0009";
    QTest::newRow("inc 9 to A") << "inc"
                                << "0009"
                                << "000A";
    QTest::newRow("inc Z to a") << "inc"
                                << "00Z"
                                << "00a";
    QTest::newRow("inc carry") << "inc"
                               << "0z"
                               << "10";
    QTest::newRow("inc carry twice") << "inc"
                                     << "9zz"
                                     << "A00";
    QTest::newRow("inc wraps") << "inc"
                               << "zz"
                               << "00";
    // Blanks become the fill character given to IncStr ('0' here), so "  9" gives "00A". A
    // character outside the counting set, such as '-', is stepped over by the carry: "A-z" gives
    // "B-0".
    QTest::newRow("inc blanks filled") << "inc"
                                       << "  9"
                                       << "00A";
    QTest::newRow("inc passes other chars") << "inc"
                                            << "A-z"
                                            << "B-0";
    QTest::newRow("inc empty") << "inc"
                               << ""
                               << "";
    // DoStrichNull is expected to replace each '0' with U+00D8 and leave the other characters as
    // they are.
    QTest::newRow("strich null") << "doStrich"
                                 << "DL0A0" << QString("DL") + QChar(0xD8) + "A" + QChar(0xD8);
    // The input is built from explicit UTF-8 byte sequences, so its code points are fixed whatever
    // the encoding of this source file.
    QTest::newRow("konv2mw") << "konv2mw"
                             << QString::fromUtf8("Stra\xc3\xa1"
                                                  "e \xc5\xa1"
                                                  "ber \xc5\xbd"
                                                  "rger m\xe2\x80\x9dglich K\xe2\x80\x9e"
                                                  "se \xe2\x84\xa2l \xc3\xbb")
                             << "Straße Über Ärger möglich Käse Öl Y";
    // Without the isam flag, str2link trims numeric text and drops leading zeros (" 007 " gives
    // "7"). Empty text gives "0", other text is returned unchanged and "sonstige" gives an empty
    // string. With the flag, "007" is kept as written.
    QTest::newRow("str2link number") << "str2link"
                                     << " 007 "
                                     << "7";
    QTest::newRow("str2link empty") << "str2link"
                                    << ""
                                    << "0";
    QTest::newRow("str2link text") << "str2link"
                                   << "Berlin"
                                   << "Berlin";
    QTest::newRow("str2link sonstige") << "str2link"
                                       << "sonstige"
                                       << "";
    QTest::newRow("str2link isam keeps") << "str2linkIsam"
                                         << "007"
                                         << "007";
    QTest::newRow("str2link isam sonstige") << "str2linkIsam"
                                            << "sonstige"
                                            << "";
    // QuotedStr wraps the text in single quotes and doubles each inner quote: "it's" gives
    // "'it''s'". Empty text gives just the two quotes.
    QTest::newRow("quoted") << "quoted"
                            << "it's"
                            << "'it''s'";
    QTest::newRow("quoted empty") << "quoted"
                                  << ""
                                  << "''";
    // On a default-constructed object, Double2Str writes a comma and exactly seven decimals, so
    // 3.5 gives "3,5000000".
    QTest::newRow("double2str") << "double2str"
                                << "3.5"
                                << "3,5000000";
    QTest::newRow("double2str negative") << "double2str"
                                         << "-0.125"
                                         << "-0,1250000";
    // With the flag set, PadCut cuts or pads to exactly 4 characters. With the flag cleared, the
    // short text is not padded. PadCutUpcase also upper-cases non-ASCII letters such as ä.
    QTest::newRow("padcut cut") << "padcut4"
                                << "abcdef"
                                << "abcd";
    QTest::newRow("padcut pad") << "padcut4"
                                << "ab"
                                << "ab  ";
    QTest::newRow("padcut not isam") << "padcutNoIsam"
                                     << "ab"
                                     << "ab";
    QTest::newRow("padcut upcase") << "padcutUp4"
                                   << "dl1ä"
                                   << "DL1Ä";
    // The two-delimiter overload returns the text between "<a>" and "</a>", without the
    // delimiters. The position overload starts at 1-based position 3 and stops before ";", so
    // "abc=def;" gives "c=def".
    QTest::newRow("zwischen excl") << "zwischen"
                                   << "<a>wert</a>"
                                   << "wert";
    QTest::newRow("zwischen pos") << "zwischenPos"
                                  << "abc=def;"
                                  << "c=def";
    // strinsert1 inserts before a 1-based position: position 3 in "abcd" gives "abXYcd". A
    // position past the end appends.
    QTest::newRow("insert") << "insert3"
                            << "abcd"
                            << "abXYcd";
    QTest::newRow("insert beyond end") << "insert9"
                                       << "ab"
                                       << "abXY";
    // The rows expect ';' to be removed only when it stands at the given 1-based position. ";a;b"
    // has no ';' at position 2, so it stays unchanged.
    QTest::newRow("delete if at pos 2") << "deleteIf2"
                                        << "a;b"
                                        << "ab";
    QTest::newRow("delete if not at pos 1") << "deleteIf1"
                                            << "a;b"
                                            << "a;b";
    QTest::newRow("delete if at pos 1") << "deleteIf1"
                                        << ";ab"
                                        << "ab";
    QTest::newRow("delete if first one not at pos 2") << "deleteIf2"
                                                      << ";a;b"
                                                      << ";a;b";
}

// Each row gets a fresh ToStrings. The lambdas capture it by reference, and the map is built on
// every run, so no state carries over between rows.
void TstToStringsExtra::textOps()
{
    QFETCH(QString, op);
    QFETCH(QString, in);
    QFETCH(QString, expected);
    ToStrings s;
    const QMap<QString, std::function<QString(const QString &)>> ops = {
        {"fastUpper", [&](const QString &t) { return s.FastUpperCase(t); }},
        {"fastLower", [&](const QString &t) { return s.FastLowerCase(t); }},
        {"pad5", [&](const QString &t) { return s.Pad(t, 5); }},
        {"padch5", [&](const QString &t) { return s.PadCh(t, u'*', 5); }},
        {"leftpad5", [&](const QString &t) { return s.LeftPad(t, 5); }},
        {"leftpadch5", [&](const QString &t) { return s.LeftPadCh(t, u'0', 5); }},
        {"inc", [&](const QString &t) { return s.IncStr(t, u'0'); }},
        {"doStrich", [&](const QString &t) { return s.DoStrichNull(t); }},
        {"konv2mw", [&](const QString &t) { return s.Konv2MW(t); }},
        {"str2link", [&](const QString &t) { return s.str2link(t, false); }},
        {"str2linkIsam", [&](const QString &t) { return s.str2link(t, true); }},
        {"quoted", [&](const QString &t) { return s.QuotedStr(t); }},
        {"double2str", [&](const QString &t) { return s.Double2Str(t.toDouble()); }},
        {"padcut4", [&](const QString &t) { return s.PadCut(t, 4, true); }},
        {"padcutNoIsam", [&](const QString &t) { return s.PadCut(t, 4, false); }},
        {"padcutUp4", [&](const QString &t) { return s.PadCutUpcase(t, 4, true); }},
        {"zwischen", [&](const QString &t) { return s.strZwischen(t, "<a>", "</a>", false); }},
        {"zwischenPos", [&](const QString &t) { return s.strZwischen(t, 3, ";"); }},
        {"insert3",
         [&](const QString &t) {
             // The in-place operations need a mutable string, while the lambda parameter is a
             // const reference, so each lambda works on a copy and returns it.
             QString r = t;
             s.strinsert1("XY", r, 3);
             return r;
         }},
        {"insert9",
         [&](const QString &t) {
             QString r = t;
             s.strinsert1("XY", r, 9);
             return r;
         }},
        {"deleteIf2",
         [&](const QString &t) {
             QString r = t;
             s.strDeleteIf(r, ";", 2);
             return r;
         }},
        {"deleteIf1",
         [&](const QString &t) {
             QString r = t;
             s.strDeleteIf(r, ";", 1);
             return r;
         }},
    };
    // Without this check, an unknown op would make ops.value() return an empty std::function, and
    // calling it would throw std::bad_function_call instead of naming the bad row.
    QVERIFY2(ops.contains(op), qPrintable(op));
    QCOMPARE(ops.value(op)(in), expected);
}

// FindeWertComma takes a 1-based column. A comma or a blank outside quotes ends a field, and a
// doubled quote inside quotes reads as one quote. afterSet shows that SetzeWertComma writes the
// new value in quotes. Column 0, a missing column or empty text reads "" and leaves the text
// unchanged.
void TstToStringsExtra::commaText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("afterSet"); // text after setting the column to "neu wert"
    QTest::newRow("plain") << "a,b,c" << 2 << "b"
                           << "a,\"neu wert\",c";
    QTest::newRow("quoted with comma") << "\"x,y\",z" << 1 << "x,y"
                                       << "\"neu wert\",z";
    QTest::newRow("doubled quote") << "\"say \"\"hi\"\"\",z" << 1 << "say \"hi\""
                                   << "\"neu wert\",z";
    QTest::newRow("blank separates") << "a b,c" << 2 << "b"
                                     << "a,\"neu wert\",c";
    // A trailing comma opens an empty second field, so column 2 exists and can be set, unlike
    // column 3 of "a,b".
    QTest::newRow("trailing comma is a field") << "a," << 2 << ""
                                               << "a,\"neu wert\"";
    QTest::newRow("missing field unchanged") << "a,b" << 3 << ""
                                             << "a,b";
    QTest::newRow("column 0 unchanged") << "a,b" << 0 << ""
                                        << "a,b";
    QTest::newRow("empty text") << "" << 1 << ""
                                << "";
    // An unclosed quote is read to the end of the text, so the whole field can still be replaced.
    QTest::newRow("unclosed quote") << "\"abc" << 1 << "abc"
                                    << "\"neu wert\"";
}

// The read, the write and the read-back together check that SetzeWertComma's quoting lets
// FindeWertComma read back a value containing a blank, which would otherwise split the field.
void TstToStringsExtra::commaText()
{
    QFETCH(QString, text);
    QFETCH(int, column);
    QFETCH(QString, value);
    QFETCH(QString, afterSet);
    ToStrings s;
    QCOMPARE(s.FindeWertComma(column, text), value);
    QString t = text;
    s.SetzeWertComma(column, t, "neu wert");
    QCOMPARE(t, afterSet);
    // The read-back is skipped when the text is unchanged, because then the column was out of
    // range and reads "".
    if (afterSet != text)
        QCOMPARE(s.FindeWertComma(column, t), QString("neu wert"));
}

// Semikolon2Komma turns each semicolon line into quoted comma fields, writing empty fields as "".
// Komma2Semikolon has to reverse this exactly, including the empty third line, for the whole-list
// comparison to pass.
void TstToStringsExtra::semikolonKommaRoundTrip()
{
    ToStrings s;
    const QStringList orig = {"DL1ABC;01.02.2024;;SSB", "a", ""};
    QStringList sl = orig;
    s.Semikolon2Komma(sl);
    QCOMPARE(sl.at(0), QString("\"DL1ABC\",\"01.02.2024\",\"\",\"SSB\""));
    QCOMPARE(sl.at(1), QString("\"a\""));
    // The field reader reads the converted line in its quoted-comma form.
    QCOMPARE(s.FindeWertCSV(2, sl.at(0), true), QString("01.02.2024"));
    QCOMPARE(s.FindeWertCSV(4, sl.at(0), true), QString("SSB"));
    s.Komma2Semikolon(sl);
    QCOMPARE(sl, orig);
}

// SetzeWertCSV returns the rebuilt line rather than changing it in place. Every field ends with
// ';', fields are trimmed and unquoted, and missing columns are filled with empty fields. Columns
// 0 and 101 return the line unchanged.
void TstToStringsExtra::setzeWertCSV_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("expected");
    QTest::newRow("middle") << "a;b;c" << 2 << "a;X;c;";
    // Worked case: fields a, b and c, then an empty fourth field, then X as the fifth, each closed
    // by ';', giving "a;b;c;;X;".
    QTest::newRow("beyond end") << "a;b;c" << 5 << "a;b;c;;X;";
    QTest::newRow("trims fields") << " a ; b ;c" << 1 << "X;b;c;";
    QTest::newRow("empty fields kept") << "a;;c" << 3 << "a;;X;";
    QTest::newRow("quoted line rebuilt plain") << "\"a\";\"b\";\"c\"" << 1 << "X;b;c;";
    QTest::newRow("quoted empty field kept") << "\"a\";;\"c\"" << 1 << "X;;c;";
    // An empty line counts as having no fields, so column 2 produces one empty field followed by
    // X.
    QTest::newRow("empty line") << "" << 2 << ";X;";
    QTest::newRow("column 0 unchanged") << "a;b" << 0 << "a;b";
    QTest::newRow("column 101 unchanged") << "a;b" << 101 << "a;b";
}

void TstToStringsExtra::setzeWertCSV()
{
    QFETCH(QString, line);
    QFETCH(int, column);
    QFETCH(QString, expected);
    ToStrings s;
    QCOMPARE(s.SetzeWertCSV(column, line, "X"), expected);
}

// The field is placed in column 2 of "x;field;y". Reading an integer and reading a float follow
// different rules, and each row pins both results under one locale. For example, "1.234" reads as
// 1234 and as 1.234, and "14,074 MHz" stops at the blank.
void TstToStringsExtra::csvNumbers_data()
{
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("asInt");
    QTest::addColumn<double>("asFloat");
    QTest::newRow("integer") << true << "42" << 42 << 42.0;
    QTest::newRow("thousands point") << true << "1.234" << 1234 << 1.234;
    QTest::newRow("comma decimal") << true << "3,5" << 0 << 3.5;
    QTest::newRow("point decimal, point locale") << false << "3.5" << 35 << 3.5;
    QTest::newRow("unit after blank") << true << "14,074 MHz" << 0 << 14.074;
    QTest::newRow("negative") << true << "-7" << -7 << -7.0;
    QTest::newRow("text") << false << "abc" << 0 << 0.0;
    QTest::newRow("empty") << false << "" << 0 << 0.0;
}

void TstToStringsExtra::csvNumbers()
{
    QFETCH(bool, comma);
    QFETCH(QString, field);
    QFETCH(int, asInt);
    QFETCH(double, asFloat);
    ToStrings s;
    // The separators depend on the locale, so the row decides between German and US English before
    // the reads.
    s.setLocale(comma ? QLocale(QLocale::German, QLocale::Germany) : QLocale(QLocale::English, QLocale::UnitedStates));
    const QString line = "x;" + field + ";y";
    QCOMPARE(s.GetIntCSV(2, line), asInt);
    QCOMPARE(s.GetFloatCSV(2, line), asFloat);
}

// The expected values show that the tag name matches case-insensitively and only directly after
// '<', so MY_CALL does not match CALL. The declared length and any type after a second colon are
// ignored. The value runs from '>' to the next '<' or the end of the line, and is trimmed.
void TstToStringsExtra::findeWertADIF_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    // The shared record gives each field a different position, including the last field before
    // <EOR>.
    const QString rec = "<CALL:6>DL1ABC <QSO_DATE:8>20240201 <NAME:5>Hans  <EOR>";
    QTest::newRow("first") << "CALL" << rec << "DL1ABC";
    QTest::newRow("any case") << "qso_date" << rec << "20240201";
    QTest::newRow("trimmed before eor") << "NAME" << rec << "Hans";
    QTest::newRow("absent") << "QTH" << rec << "";
    QTest::newRow("length ignored") << "CALL"
                                    << "<CALL:2>DL1ABC <X:1>1"
                                    << "DL1ABC";
    QTest::newRow("type in tag") << "FREQ"
                                 << "<FREQ:6:N>14.074"
                                 << "14.074";
    QTest::newRow("to end of line") << "CALL"
                                    << "<call:6>DL1ABC   "
                                    << "DL1ABC";
    QTest::newRow("no closing bracket") << "CALL"
                                        << "<CALL:6"
                                        << "";
    QTest::newRow("not a prefix match") << "CALL"
                                        << "<MY_CALL:6>DL2XYZ"
                                        << "";
    QTest::newRow("umlaut") << "QTH"
                            << "<QTH:7>München <EOR>"
                            << "München";

    // Hostile shapes; finding crashes in the other operations is left to fuzzing.
    QString controls;
    // controls holds every code point from 0 to 31, to surround a tag with non-printing
    // characters.
    for (char16_t c = 0; c < 32; ++c)
        controls += QChar(c);
    QTest::newRow("empty line") << "CALL" << QString() << QString();
    // 1 << 20 is 1048576 '<' characters with no '>', so no tag ever closes and the result is
    // empty.
    QTest::newRow("a million brackets") << "CALL" << QString(1 << 20, u'<') << QString();
    QTest::newRow("empty field name, a million brackets") << QString() << QString(1 << 20, u'<') << QString();
    QTest::newRow("empty field name") << QString() << "<:5>wert<EOR>"
                                      << "wert";
    // The first '>' closes the tag and the remaining (1 << 20) - 1 = 1048575 characters form the
    // value.
    QTest::newRow("value of a million closing brackets")
        << "CALL" << QStringLiteral("<CALL:") + QString(1 << 20, u'>') << QString((1 << 20) - 1, u'>');
    QTest::newRow("control characters around")
        << "CALL" << controls + QStringLiteral("<call:") + controls + u'>' + controls << QString();
    // A lone high surrogate before the tag is skipped, and the lone low surrogate after it is
    // returned as the value unchanged.
    QTest::newRow("lone surrogates") << "CALL" << QString(QChar(0xD800)) + QStringLiteral("<CALL:1>") + QChar(0xDC00)
                                     << QString(QChar(0xDC00));
    // NUL characters before the tag are skipped, and the NUL at the start of the value is dropped,
    // leaving "x".
    QTest::newRow("NUL characters") << "CALL" << QString(2, QChar(0)) + QStringLiteral("<CALL:1>") + QChar(0) + u'x'
                                    << "x";
}

void TstToStringsExtra::findeWertADIF()
{
    QFETCH(QString, feld);
    QFETCH(QString, line);
    QFETCH(QString, expected);
    ToStrings s;
    QCOMPARE(s.FindeWertADIF(feld, line), expected);
}

// vals1000000e reads a decimal with comma or point and returns the value times 1000000. "14,074"
// gives 14074000 exactly, and fraction digits past the sixth are cut, so "0,0000019" gives 1.
// Blanks anywhere are ignored. A letter, a sign or empty text fails with 0.
void TstToStringsExtra::vals1000000e_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("result");
    QTest::newRow("comma") << "14,074" << 14074000.0 << true;
    QTest::newRow("no binary rounding") << "14.074" << 14074000.0 << true;
    QTest::newRow("fraction cut") << "0,0000019" << 1.0 << true;
    QTest::newRow("whole") << "7" << 7000000.0 << true;
    QTest::newRow("blanks allowed") << " 1 4,5 " << 14500000.0 << true;
    QTest::newRow("letter") << "14 MHz" << 0.0 << false;
    QTest::newRow("sign") << "-1" << 0.0 << false;
    QTest::newRow("empty") << "" << 0.0 << false;
}

void TstToStringsExtra::vals1000000e()
{
    QFETCH(QString, in);
    QFETCH(double, value);
    QFETCH(bool, result);
    ToStrings s;
    // Starting from -1 shows that the out parameter is written, and set to 0, on failure too.
    double r = -1;
    QCOMPARE(s.vals1000000e(in, r), result);
    QCOMPARE(r, value);
    // Str2Double1000000 must give the same value as the out parameter, without reporting success.
    QCOMPARE(s.Str2Double1000000(in), value);
}

// Empty text and "1,5" both give 0 with ok true. A '$' prefix or "0x" reads hex ("$1F" is 31). The
// int bounds are accepted, and one past the maximum fails.
void TstToStringsExtra::strToInt_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("ok");
    QTest::newRow("plain") << "123" << 123 << true;
    QTest::newRow("blanks and sign") << " -45 " << -45 << true;
    QTest::newRow("empty") << "" << 0 << true;
    QTest::newRow("comma") << "1,5" << 0 << true;
    QTest::newRow("hex dollar") << "$1F" << 31 << true;
    QTest::newRow("hex 0x") << "0xff" << 255 << true;
    QTest::newRow("max") << "2147483647" << std::numeric_limits<int>::max() << true;
    QTest::newRow("min") << "-2147483648" << std::numeric_limits<int>::min() << true;
    QTest::newRow("overflow") << "2147483648" << 0 << false;
    QTest::newRow("point") << "1.5" << 0 << false;
    QTest::newRow("letters") << "12a" << 0 << false;
    QTest::newRow("sign only") << "-" << 0 << false;
    QTest::newRow("blank only") << " " << 0 << false;
}

void TstToStringsExtra::strToInt()
{
    QFETCH(QString, in);
    QFETCH(int, value);
    QFETCH(bool, ok);
    ToStrings s;
    // got starts as the opposite of the expected flag, so the row passes only if StrToInt writes
    // it.
    bool got = !ok;
    QCOMPARE(s.StrToInt(in, got), value);
    QCOMPARE(got, ok);
    // The overload without the flag returns the same value on success and throws EConvertError
    // where the flag would be false.
    if (ok)
        QCOMPARE(s.StrToInt(in), value);
    else
        QVERIFY_THROWS_EXCEPTION(EConvertError, (void)s.StrToInt(in));
}

// Rows run under a German locale. ffFixed rounds to `precision` significant digits and then pads
// to `digits` decimals: 1.23456 with 3 and 4 gives "1,2300". When 123456 needs more than 3 digits
// before the comma, the result falls back to exponent form "1,23E5". ffNumber adds '.' grouping.
// The general form's digits argument sets the minimum number of exponent digits.
void TstToStringsExtra::floatToStrF_data()
{
    using F = ToStrings::TFloatFormat;
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("expected");
    QTest::newRow("general") << 3.5 << int(F::ffGeneral) << 15 << 0 << "3,5";
    QTest::newRow("general precision") << 3.14159 << int(F::ffGeneral) << 3 << 0 << "3,14";
    QTest::newRow("general exponent digits") << 1.5e-7 << int(F::ffGeneral) << 15 << 2 << "1,5E-07";
    QTest::newRow("exponent") << 1234.5 << int(F::ffExponent) << 4 << 2 << "1,235E+03";
    QTest::newRow("fixed") << 2.5 << int(F::ffFixed) << 15 << 2 << "2,50";
    QTest::newRow("fixed rounds to precision") << 1.23456 << int(F::ffFixed) << 3 << 4 << "1,2300";
    QTest::newRow("fixed too big") << 123456.0 << int(F::ffFixed) << 3 << 2 << "1,23E5";
    QTest::newRow("number") << 1234567.891 << int(F::ffNumber) << 15 << 2 << "1.234.567,89";
    QTest::newRow("number negative") << -1234.5 << int(F::ffNumber) << 15 << 1 << "-1.234,5";
    QTest::newRow("number small") << 999.0 << int(F::ffNumber) << 15 << 0 << "999";
}

void TstToStringsExtra::floatToStrF()
{
    QFETCH(double, value);
    QFETCH(int, format);
    QFETCH(int, precision);
    QFETCH(int, digits);
    QFETCH(QString, expected);
    ToStrings s;
    s.setLocale(QLocale(QLocale::German, QLocale::Germany));
    // The format column holds the enum as an int, and the test casts it back for the call.
    QCOMPARE(s.FloatToStrF(value, ToStrings::TFloatFormat(format), precision, digits), expected);
}

// Format takes printf-like specifiers with values from a QVariantList. %x is upper case, %.Nd pads
// with zeros, and %n groups with two decimals. An index such as "%1:s" moves the argument
// position: in "%1:s %0:s %s", the plain %s takes index 1 after %0:s, giving "b a b".
void TstToStringsExtra::format_data()
{
    QTest::addColumn<QString>("fmt");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QString>("expected");
    QTest::newRow("text and int") << "%s hat %d QSOs" << QVariantList{"DL1ABC", 42} << "DL1ABC hat 42 QSOs";
    QTest::newRow("width") << "[%5d|%-5s]" << QVariantList{7, "ab"} << "[    7|ab   ]";
    QTest::newRow("precision int") << "%.3d" << QVariantList{7} << "007";
    QTest::newRow("fixed") << "%.2f" << QVariantList{14.074} << "14.07";
    QTest::newRow("number") << "%n" << QVariantList{1234.5} << "1,234.50";
    QTest::newRow("hex") << "%x/%.4x" << QVariantList{255, 10} << "FF/000A";
    QTest::newRow("index") << "%1:s %0:s %s" << QVariantList{"a", "b"} << "b a b";
    QTest::newRow("star width") << "%*d" << QVariantList{4, 5} << "   5";
    QTest::newRow("percent") << "100%%" << QVariantList{} << "100%";
    QTest::newRow("string precision") << "%.2s" << QVariantList{"abcdef"} << "ab";
    // The smallest 64-bit number has no positive counterpart.
    QTest::newRow("int64 minimum") << "%d" << QVariantList{std::numeric_limits<qint64>::min()}
                                   << "-9223372036854775808";
    QTest::newRow("int64 minimum, precision")
        << "%.20d" << QVariantList{std::numeric_limits<qint64>::min()} << "-09223372036854775808";
    QTest::newRow("int64 maximum") << "%d" << QVariantList{std::numeric_limits<qint64>::max()} << "9223372036854775807";
    // A "*" width or precision has the cap of a written one (100000).
    QTest::newRow("star width INT_MAX") << "%*d" << QVariantList{std::numeric_limits<int>::max(), 1}
                                        << QString(99999, u' ') + "1";
    QTest::newRow("written width beyond the cap") << "%999999999d" << QVariantList{1} << QString(99999, u' ') + "1";
    QTest::newRow("negative star width left-justifies") << "[%*d]" << QVariantList{-4, 5} << "[5   ]";
    QTest::newRow("star width INT_MIN") << "%*d" << QVariantList{std::numeric_limits<int>::min(), 1}
                                        << "1" + QString(99999, u' ');
    QTest::newRow("star precision") << "%.*d" << QVariantList{3, 7} << "007";
    QTest::newRow("star precision INT_MAX")
        << "%.*d" << QVariantList{std::numeric_limits<int>::max(), 7} << QString(99999, u'0') + "7";
    // A negative "*" precision counts as no precision, so the string is not cut.
    QTest::newRow("negative star precision is none") << "%.*s" << QVariantList{-1, "abc"} << "abc";
    // The first "*" takes 5 as the width and the second takes 2 as the precision: "abcdef" is cut
    // to "ab", then right-justified in 5 characters.
    QTest::newRow("star width and precision") << "[%*.*s]" << QVariantList{5, 2, "abcdef"} << "[   ab]";
}

void TstToStringsExtra::format()
{
    QFETCH(QString, fmt);
    QFETCH(QVariantList, args);
    QFETCH(QString, expected);
    ToStrings s;
    // A US English locale makes %f and %n use '.' for decimals and ',' for grouping.
    s.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(s.Format(fmt, args), expected);
}

void TstToStringsExtra::buffers()
{
    ToStrings s;
    // Bounded copies: nothing is written past the given size.
    QChar buf[6];
    std::fill(std::begin(buf), std::end(buf), QChar(u'#'));
    // StrPCopy with size 4 copies three characters and a terminating 0, returns the buffer, and
    // leaves buf[4] as '#'.
    QCOMPARE(s.StrPCopy(buf, 4, "abcdef"), buf);
    QCOMPARE(QString(buf, 3), QString("abc"));
    QCOMPARE(buf[3], QChar(0));
    QCOMPARE(buf[4], QChar(u'#'));

    std::fill(std::begin(buf), std::end(buf), QChar(u'#'));
    // FormatBuf writes at most 4 characters, with no terminator, and returns the count: "12-34"
    // becomes "12-3".
    QCOMPARE(s.FormatBuf(buf, 4, "%d-%d", {12, 34}), qsizetype(4));
    QCOMPARE(QString(buf, 4), QString("12-3"));
    QCOMPARE(buf[4], QChar(u'#'));
    // EConvertError is thrown for a missing argument, a wrong argument type, an unknown specifier
    // and a '%' at the end.
    QVERIFY_THROWS_EXCEPTION(EConvertError, (void)s.FormatBuf(buf, 4, "%d", {}));
    QVERIFY_THROWS_EXCEPTION(EConvertError, (void)s.Format("%d", {"abc"}));
    QVERIFY_THROWS_EXCEPTION(EConvertError, (void)s.Format("%q", {1}));
    QVERIFY_THROWS_EXCEPTION(EConvertError, (void)s.Format("50%", {}));
    // A "*" needs a number.
    QVERIFY_THROWS_EXCEPTION(EConvertError, (void)s.Format("%*d", {"breit", 1}));

    // Record byte fields.
    char rec[8] = {'A', 'B', '\0', 'C', char(0xE4), ' ', ' ', ' '};
    // dbStr reads 5 bytes: the embedded NUL becomes a blank and byte 0xE4 becomes U+00E4.
    QCOMPARE(s.dbStr(rec, 5), QString("AB C") + QChar(0xE4));
    QString moved;
    s.dbStrmove(moved, rec, 2);
    QCOMPARE(moved, QString("AB"));
    // putdbStr pads to 6 bytes with blanks and leaves the bytes after the field alone. The second
    // call writes only 2 bytes, so rec[2] keeps the 0xFC from the first call.
    s.putdbStr(rec, 6, QString("xy") + QChar(0xFC));
    QCOMPARE(QByteArray(rec, 8), QByteArray("xy\xfc   ") + "  ");
    s.putdbStr(rec, 2, "abcdef");
    QCOMPARE(QByteArray(rec, 3), QByteArray("ab\xfc"));
    QCOMPARE(s.dbStr(nullptr, 4), QString());
}

// The expected values show a ShortString capped at 255 bytes: a count of 300 gives 255, and a
// negative count gives an empty string. In Center, the extra blank goes on the right ("ab" in 5
// gives " ab  "). Text wider than the field is returned whole.
void TstToStringsExtra::shortStrings()
{
    ToStrings s;
    QCOMPARE(s.CharStr('-', 3), ShortString("---"));
    QCOMPARE(s.CharStr('-', 300).size(), 255);
    QCOMPARE(s.CharStr('-', -1), ShortString());
    QCOMPARE(s.TrimSpacesPrim(" \tab c\t "), ShortString("ab c"));
    QCOMPARE(s.TrimLastSpacesPrim(" \tab c\t "), ShortString(" \tab c"));
    // TrimSpacesmit0 trims NUL bytes as well as blanks at both ends.
    QCOMPARE(s.TrimSpacesmit0(ShortString("\0 \0ab ", 6)), ShortString("ab"));
    QCOMPARE(s.StUpcase("m\xfcller"), ShortString("M\xdcLLER"));
    QCOMPARE(s.StLocase("M\xdcLLER"), ShortString("m\xfcller"));
    QCOMPARE(s.Center("ab", 5), ShortString(" ab  "));
    QCOMPARE(s.CenterCh("ab", '*', 6), ShortString("**ab**"));
    QCOMPARE(s.Center("abcdef", 3), ShortString("abcdef"));
    QCOMPARE(s.PadCut(ShortString("ab"), 4, true), ShortString("ab  "));
    QCOMPARE(s.PadCut(ShortString("abcdef"), 4, true), ShortString("abcd"));
    QCOMPARE(s.PadCut(ShortString("abcdef"), 4, false), ShortString("abcdef"));
    QCOMPARE(s.Str2ShortString(QString("M") + QChar(0xFC) + "nchen", 4), ShortString("M\xfcnc"));
    QCOMPARE(s.Short(QString(300, u'x')).size(), 255);
    // Only the low byte of the character survives, so U+20AC becomes 0xAC.
    QCOMPARE(s.Short(QString(QChar(0x20AC))), ShortString("\xac")); // low byte
    QCOMPARE(s.Str(ShortString("M\xfcnchen")), QString("M") + QChar(0xFC) + "nchen");
    QCOMPARE(s.StrLen(ShortString("abc")), 3);
    ShortString b("abc");
    s.SetLenShort(b, 5);
    // SetLenShort pads with NUL bytes and is capped at 255. SetLenAnsi cuts back to the given
    // length.
    QCOMPARE(b, ShortString("abc\0\0", 5));
    s.SetLenShort(b, 300);
    QCOMPARE(b.size(), 255);
    s.SetLenAnsi(b, 1);
    QCOMPARE(b, ShortString("a"));
    ShortString d("abcdef");
    // strDelete1 works from a 1-based position: 2 and 2 remove "bc". A start past the end changes
    // nothing.
    s.strDelete1(d, 2, 2);
    QCOMPARE(d, ShortString("adef"));
    s.strDelete1(d, 9, 2);
    QCOMPARE(d, ShortString("adef"));
    QVERIFY(s.Empty(QString()));
    // Empty counts blanks and NUL as empty, but the row with tabs is not empty.
    QVERIFY(s.Empty(QString(" ") + QChar(0) + " "));
    QVERIFY(!s.Empty(" \t "));
}

// The expected values show a TKeyStr with a length field laenge and room for 200 characters.
// Longer input is cut to 200, and PadCut on a key is capped at 200 too. KeyStr2Str keeps laenge
// within 0 to 200 when reading: a negative length gives an empty string.
void TstToStringsExtra::keyStr()
{
    ToStrings s;
    TKeyStr k = s.Str2KeyStr(QString("DL1") + QChar(0xC4));
    QCOMPARE(k.laenge, 4);
    QCOMPARE(s.StrLen(k), 4);
    QCOMPARE(s.KeyStr2Str(k), QString("DL1") + QChar(0xC4));
    QCOMPARE(s.Str2KeyStr(QString(500, u'x')).laenge, 200);
    QCOMPARE(s.KeyStr2Str(s.Str2KeyStr(ShortString("abc"))), QString("abc"));
    // Deleting 2 characters from position 1 removes "DL" from "DL1Ä".
    s.strDelete1(k, 1, 2);
    QCOMPARE(s.KeyStr2Str(k), QString("1") + QChar(0xC4));
    QCOMPARE(s.KeyStr2Str(s.PadCut(k, 4, true)), QString("1") + QChar(0xC4) + "  ");
    QCOMPARE(s.PadCut(k, 999, true).laenge, 200);
    TKeyStr bad;
    bad.laenge = 5000; // a damaged record never reads past its 200 bytes
    QCOMPARE(s.KeyStr2Str(bad).size(), 200);
    bad.laenge = -3;
    QCOMPARE(s.KeyStr2Str(bad), QString());
    // link2KeyStr drops leading zeros the way str2link does without the isam flag, so "007" gives
    // "7".
    QCOMPARE(s.KeyStr2Str(s.link2KeyStr("007", false)), QString("7"));
    QCOMPARE(s.int2link(12, false), QString("12"));
}

// Code point 0 in either form turns into an empty string, and an empty string turns into a 0
// character. A conversion from QChar to a one-byte char keeps only the low byte. UpCase changes
// only ASCII letters, so ä stays as it is.
void TstToStringsExtra::charConversions()
{
    ToStrings s;
    QCOMPARE(s.char2str(QChar(u'x')), QString("x"));
    QCOMPARE(s.char2str(QChar(0)), QString());
    QCOMPARE(s.char2str(char(0xE4)), QString(QChar(0xE4)));
    QCOMPARE(s.char2str('\0'), QString());
    QCOMPARE(s.str2char("xyz"), QChar(u'x'));
    QCOMPARE(s.str2char(""), QChar(0));
    QCOMPARE(s.str2ansichar(QString(QChar(0xE4))), char(0xE4));
    QCOMPARE(s.str2ansichar(""), '\0');
    QCOMPARE(s.Chr(65), QString("A"));
    QCOMPARE(s.Chr(0), QString());
    QCOMPARE(s.Char2Ansichar(QChar(0x20AC)), char(0xAC));
    QCOMPARE(s.Ansichar2Char(char(0xFC)), QChar(0xFC));
    QCOMPARE(s.Ansichar2Char(ShortString("a\xfc")), QString("a") + QChar(0xFC));
    QCOMPARE(s.UpCase(u'q'), QChar(u'Q'));
    QCOMPARE(s.UpCase(QChar(0xE4)), QChar(0xE4));
}

// strCmp is ordinal and returns -1, 0 or 1: 'B' (0x42) sorts before 'a' (0x61). In the ShortString
// row, 0xFC sorts after 'z' (0x7A), so bytes compare as unsigned. strEqual ignores case.
void TstToStringsExtra::comparisons()
{
    ToStrings s;
    QCOMPARE(s.strCmp("a", "b"), -1);
    QCOMPARE(s.strCmp("b", "a"), 1);
    QCOMPARE(s.strCmp("a", "a"), 0);
    QCOMPARE(s.strCmp("B", "a"), -1); // ordinal
    QCOMPARE(s.strCmp(ShortString("\xfc"), ShortString("z")), 1);
    QVERIFY(s.strEqual("DL1abc", "dl1ABC"));
    QVERIFY(!s.strEqual("abc", "abcd"));
    // FindeWertCSVFast returns the raw field with its blanks and quotes. Column 0 or a column past
    // the end gives an empty string.
    QCOMPARE(s.FindeWertCSVFast(2, u"a; b ;c"), QString(" b "));
    QCOMPARE(s.FindeWertCSVFast(2, u"\"a\";\"b\""), QString("\"b\""));
    QCOMPARE(s.FindeWertCSVFast(4, u"a;b;c"), QString());
    QCOMPARE(s.FindeWertCSVFast(0, u"a;b;c"), QString());
    // On a default-constructed object, GetStringPreis uses ',' grouping and two decimals.
    QCOMPARE(s.GetStringPreis(1234.5), QString("1,234.50"));
}

// The first row expects bytes without a BOM to be read with a single-byte code page, including
// 0x80. CRLF, LF and a lone CR each end a line. A final line without a break is kept, and a
// trailing break adds no empty line. A UTF-8 or UTF-16LE BOM selects that encoding, and an empty
// file gives an empty list.
void TstToStringsExtra::loadIntoStringsReadOnly_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("crlf ansi") << QByteArray("a;b\r\nM\xfcnchen \x80\r\n") << QStringList{"a;b", "München €"};
    QTest::newRow("no final break") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("lf and cr") << QByteArray("a\nb\rc\n") << QStringList{"a", "b", "c"};
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nx\r\n") << QStringList{"", "", "x"};
    QTest::newRow("utf8 bom") << QByteArray("\xef\xbb\xbfK\xc3\xa4se\r\n") << QStringList{"Käse"};
    // The explicit length 10 keeps the embedded NUL bytes of the UTF-16 data, which the C-string
    // constructor would stop at.
    QTest::newRow("utf16le bom") << QByteArray("\xff\xfe"
                                               "a\0\xe4\0\r\0\n\0",
                                               10)
                                 << QStringList{"aä"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
}

void TstToStringsExtra::loadIntoStringsReadOnly()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("logbuch.csv");
    QVERIFY(TestSupport::writeBytes(path, bytes));
    ToStrings s;
    // Starting with "alt" shows that a successful load replaces the list rather than appending to
    // it.
    QStringList got = {"alt"};
    QVERIFY(s.LoadIntoStringsReadOnly(path, got));
    QCOMPARE(got, lines);
    got = QStringList{"alt"};
    // A missing file must return false and leave the list as it was.
    QVERIFY(!s.LoadIntoStringsReadOnly(dir.filePath("fehlt.csv"), got));
    QCOMPARE(got, QStringList{"alt"});
}

// QTEST_APPLESS_MAIN creates main without an application object. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TstToStringsExtra)
#include "tst_tostringsextra.moc"
