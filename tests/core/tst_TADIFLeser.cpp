// The ADIF reader: header or none, tags in any case and with types, text
// between tags, both encodings and the ways writers count a length, and
// every malformed form: the broken record is named with its number and
// reason, the records around it are read.

#include "TADIFLeser.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtTest>

namespace {

// Collects, in the order the reader reports them, each record read and each error, both as plain
// strings so a data row can compare them as lists.
struct Gelesen
{
    QStringList saetze; // "nummer:NAME=wert|NAME=wert"
    QStringList fehler; // "nummer:grund"
};

// Runs TADIFLeser over the bytes with two callbacks: the first gets each record read, the second
// each broken one. Field names are upper-cased, so lower- and mixed-case tags compare like upper
// case. Values go through leser.text, which decodes them in the encoding the reader chose. For
// example, "<call:5>DL1AB<eor>" becomes "1:CALL=DL1AB". The number comes from s.nummer or
// f.nummer, so one numbering runs through good and broken records alike.
Gelesen lies(const QByteArray &adif)
{
    Gelesen g;
    TADIFLeser leser(adif);
    leser.lies(
        [&](const TADIFLeser::Satz &s) {
            QStringList felder;
            for (const TADIFLeser::Feld &f : s.felder)
                felder.append(QString::fromLatin1(f.name).toUpper() + u'=' + leser.text(f.wert));
            g.saetze.append(QString::number(s.nummer) + u':' + felder.join(u'|'));
        },
        [&](const TADIFLeser::Fehler &f) { g.fehler.append(QString::number(f.nummer) + u':' + f.grund); });
    return g;
}

// A literal with its NUL bytes.
template<size_t N>
QByteArray roh(const char (&s)[N])
{
    // N - 1 drops the literal's closing NUL but keeps the NULs inside it, which QByteArray built
    // from a plain char pointer would cut at. For example, roh("DL\0AB") is 5 bytes.
    return QByteArray(s, qsizetype(N - 1));
}

QByteArray utf16le(const QString &text)
{
    // WriteBom puts the byte-order mark in front, which is the only sign in these bytes that they
    // are UTF-16.
    QStringEncoder enc(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return enc.encode(text);
}

} // namespace

class tst_TADIFLeser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lies_data();
    void lies();
    void kodierung_data();
    void kodierung();
    void riesigesFeld();
};

// Records are expected exactly; errors are expected only as the start of each message.
void tst_TADIFLeser::lies_data()
{
    QTest::addColumn<QByteArray>("adif");
    QTest::addColumn<QStringList>("saetze");
    // Each entry: record number and the start of the reason.
    QTest::addColumn<QStringList>("fehler");

    // Expected errors for the rows that must read without any.
    const QStringList keine;
    QTest::newRow("no header") << QByteArray("<CALL:5>DL1AB<MODE:2>CW<EOR>") << QStringList{"1:CALL=DL1AB|MODE=CW"}
                               << keine;
    QTest::newRow("header text and tags")
        << QByteArray("Exported by Logger 2.0\r\n<ADIF_VER:5>3.1.0 <PROGRAMID:6>Logger <EOH>\r\n"
                      "<CALL:5>DL1AB <EOR>\r\n")
        << QStringList{"1:CALL=DL1AB"} << keine;
    // Anything before <EOH>, even a tag-like "<DL1AB>" or a lone '<', is header text and yields no
    // record and no error.
    QTest::newRow("header text with '<' in it")
        << QByteArray("Log of <DL1AB> from 2021 < 2022\n<EOH>\n<CALL:5>DL1AB<EOR>") << QStringList{"1:CALL=DL1AB"}
        << keine;
    QTest::newRow("header of tags only, no text")
        << QByteArray("<ADIF_VER:5>3.1.0<PROGRAMID:4>Test<EOH><CALL:5>DL1AB<EOR>") << QStringList{"1:CALL=DL1AB"}
        << keine;
    QTest::newRow("the program's own header line")
        << QByteArray("<EOH>\r\n<CALL:5>DL1AB  <EOR> \r\n<CALL:5>DL2AB  <EOR> \r\n")
        << QStringList{"1:CALL=DL1AB", "2:CALL=DL2AB"} << keine;
    QTest::newRow("lower case") << QByteArray("<eoh><call:5>DL1AB<mode:3>SSB<eor>")
                                << QStringList{"1:CALL=DL1AB|MODE=SSB"} << keine;
    QTest::newRow("mixed case") << QByteArray("<EoH><Call:5>DL1AB<eOr>") << QStringList{"1:CALL=DL1AB"} << keine;
    QTest::newRow("typed tags") << QByteArray("<CALL:5:S>DL1AB<FREQ:6:N>14.074<QSO_DATE:8:d>20210305<EOR>")
                                << QStringList{"1:CALL=DL1AB|FREQ=14.074|QSO_DATE=20210305"} << keine;
    QTest::newRow("text between tags") << QByteArray("<CALL:5>DL1AB some words <MODE:2>CW\r\n more <EOR>")
                                       << QStringList{"1:CALL=DL1AB|MODE=CW"} << keine;
    QTest::newRow("a lone '<' is text") << QByteArray("<CALL:5>DL1AB a < b <EOR>") << QStringList{"1:CALL=DL1AB"}
                                        << keine;
    QTest::newRow("tag without length is ignored")
        << QByteArray("<CALL:5>DL1AB<APP_X_FLAG><EOR>") << QStringList{"1:CALL=DL1AB"} << keine;
    // Length 11 takes "<EOR> <EOH>" whole (5 + 1 + 5 bytes), so tags inside a value are not parsed
    // and the record goes on to CALL.
    QTest::newRow("value holding a tag") << QByteArray("<COMMENT:11><EOR> <EOH><CALL:5>DL1AB<EOR>")
                                         << QStringList{"1:COMMENT=<EOR> <EOH>|CALL=DL1AB"} << keine;
    QTest::newRow("empty length") << QByteArray("<CALL:5>DL1AB<NAME:0><EOR>") << QStringList{"1:CALL=DL1AB|NAME="}
                                  << keine;
    // Empty records give no callback and take no number, so the one real record is still number 1.
    QTest::newRow("empty records are skipped")
        << QByteArray("<EOR><CALL:5>DL1AB<EOR>\r\n<EOR>") << QStringList{"1:CALL=DL1AB"} << keine;
    QTest::newRow("NUL bytes between tags") << roh("<CALL:5>DL1AB\0\0<EOR>") << QStringList{"1:CALL=DL1AB"} << keine;

    // Malformed: the broken record is named, the others are read.
    QTest::newRow("length past the end") << QByteArray("<CALL:5>DL1AB<EOR><CALL:50>DL2AB<EOR>")
                                         << QStringList{"1:CALL=DL1AB"}
                                         << QStringList{"2:Feld CALL: Länge 50 reicht über das Dateiende hinaus"};
    // NAME:999 runs past the end, yet the reader finds the next record; the broken one keeps
    // number 1, so the good one is 2.
    QTest::newRow("length past the end, records after it")
        << QByteArray("<CALL:5>DL1AB<NAME:999>Max<EOR><CALL:5>DL3AB<EOR>") << QStringList{"2:CALL=DL3AB"}
        << QStringList{"1:Feld NAME: Länge 999"};
    // The '<' of the next tag comes before any '>'; the record is reported and reading goes on
    // with the following record.
    QTest::newRow("tag without '>'") << QByteArray("<CALL:5 DL1AB<EOR><CALL:5>DL2AB<EOR>")
                                     << QStringList{"2:CALL=DL2AB"}
                                     << QStringList{"1:Tag <CALL ohne schließendes \">\""};
    QTest::newRow("tag without '>' at the end")
        << QByteArray("<CALL:5>DL1AB<EOR><CALL:5") << QStringList{"1:CALL=DL1AB"}
        << QStringList{"2:Tag <CALL ohne schließendes"};
    QTest::newRow("tag name without '>' at the end")
        << QByteArray("<CALL:5>DL1AB<EOR><CALL") << QStringList{"1:CALL=DL1AB"}
        << QStringList{"2:Tag <CALL ohne schließendes"};
    QTest::newRow("length not a number") << QByteArray("<CALL:x>DL1AB<EOR><CALL:5>DL2AB<EOR>")
                                         << QStringList{"2:CALL=DL2AB"} << QStringList{"1:ungültiger Tag <CALL"};
    // A length too long for any integer is reported as a bad tag, not read as some wrapped-around
    // small length.
    QTest::newRow("length with too many digits")
        << QByteArray("<CALL:99999999999999999999999>DL1AB<EOR><CALL:5>DL2AB<EOR>") << QStringList{"2:CALL=DL2AB"}
        << QStringList{"1:ungültiger Tag <CALL"};
    QTest::newRow("NUL byte in a value") << roh("<CALL:5>DL\0AB<EOR><CALL:5>DL2AB<EOR>") << QStringList{"2:CALL=DL2AB"}
                                         << QStringList{"1:Feld CALL enthält ein NUL-Byte"};
    // The 2,000,000 bytes are all there, but the field is refused for its length alone and the
    // message gives that length.
    QTest::newRow("field longer than any QSO needs")
        << (QByteArray("<CALL:5>DL1AB<COMMENT:2000000>") + QByteArray(2000000, 'x')
            + QByteArray("<EOR><CALL:5>DL2AB<EOR>"))
        << QStringList{"2:CALL=DL2AB"} << QStringList{"1:Feld COMMENT ist zu lang (2000000 Bytes)"};
    // A trailing record with no <EOR> becomes an error, not a record.
    QTest::newRow("last record without <EOR>")
        << QByteArray("<CALL:5>DL1AB<EOR><CALL:5>DL2AB") << QStringList{"1:CALL=DL1AB"}
        << QStringList{"2:letzter Datensatz ohne <EOR>"};
    // Five records alternate between broken and good; numbers 1 to 5 follow their order in the
    // file. "<CALL:9>X<EOR>" fails because only 6 bytes follow the tag.
    QTest::newRow("several broken records")
        << roh("<CALL:5 DL1AB<EOR><CALL:5>DL2AB<EOR><CALL:5>DL\0AB<EOR><CALL:5>DL4AB<EOR><CALL:9>X<EOR>")
        << QStringList{"2:CALL=DL2AB", "4:CALL=DL4AB"}
        << QStringList{"1:Tag <CALL ohne", "3:Feld CALL enthält ein NUL-Byte", "5:Feld CALL: Länge 9"};
    // A bad tag in the header yields no error, and the record after <EOH> is read as number 1.
    QTest::newRow("broken header tag") << QByteArray("<ADIF_VER:x>3<EOH><CALL:5>DL1AB<EOR>")
                                       << QStringList{"1:CALL=DL1AB"} << keine;
    // Bytes with no ADIF tags give neither records nor errors.
    QTest::newRow("binary noise") << roh("\x89PNG\r\n\x1a\n\0\0\0\rIHDR") << QStringList() << keine;
}

// Only the count and the start of each error are checked, so the wording after that may change; on
// a mismatch the full message is printed.
void tst_TADIFLeser::lies()
{
    QFETCH(QByteArray, adif);
    QFETCH(QStringList, saetze);
    QFETCH(QStringList, fehler);
    const Gelesen g = ::lies(adif);
    QCOMPARE(g.saetze, saetze);
    QCOMPARE(g.fehler.size(), fehler.size());
    for (qsizetype i = 0; i < fehler.size(); ++i)
        QVERIFY2(g.fehler.at(i).startsWith(fehler.at(i)), qPrintable(g.fehler.at(i)));
}

// The encoding is stored as an int so it fits a test column; the rows compare it to the enum's
// values.
void tst_TADIFLeser::kodierung_data()
{
    QTest::addColumn<QByteArray>("adif");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kodierung");

    const int ansi = int(TADIFLeser::Kodierung::Windows1252);
    const int utf8 = int(TADIFLeser::Kodierung::Utf8);
    // "Jürgen": 6 characters, 7 UTF-8 bytes.
    QTest::newRow("Windows-1252") << QByteArray("<NAME:6>J\xFCrgen<CALL:5>DL1AB<EOR>") << "Jürgen" << ansi;
    // The byte before "ric" starts a two-byte UTF-8 sequence that 'r' cannot continue, so only
    // Windows-1252 reads this file.
    QTest::newRow("Windows-1252, undecodable as UTF-8")
        << QByteArray("<NAME:4>\xC9ric <QTH:5>Paris<EOR>") << "Éric" << ansi;
    // UTF-8 lengths may count bytes (7 here) or characters (6, next row); both must give the same
    // name.
    QTest::newRow("UTF-8, length in bytes")
        << QByteArray("<NAME:7>J\xC3\xBCrgen <CALL:5>DL1AB<EOR>") << "Jürgen" << utf8;
    QTest::newRow("UTF-8, length in characters")
        << QByteArray("<NAME:6>J\xC3\xBCrgen <CALL:5>DL1AB<EOR>") << "Jürgen" << utf8;
    // Counted as bytes, 6 would end the value before the final 'n'. With <EOR> right behind it,
    // the whole name comes out only if the reader counts characters.
    QTest::newRow("UTF-8, characters, <EOR> right after")
        << QByteArray("<CALL:5>DL1AB<NAME:6>J\xC3\xBCrgen<EOR>") << "Jürgen" << utf8;
    QTest::newRow("UTF-8 with BOM, characters")
        << QByteArray("\xEF\xBB\xBF<EOH>\r\n<NAME:6>J\xC3\xBCrgen  <EOR> \r\n") << "Jürgen" << utf8;
    QTest::newRow("UTF-8 with BOM, bytes")
        << QByteArray("\xEF\xBB\xBF<EOH>\r\n<NAME:7>J\xC3\xBCrgen  <EOR> \r\n") << "Jürgen" << utf8;
    // "a😀": 5 bytes, 3 UTF-16 units (the program's own count), 2 code points.
    QTest::newRow("outside the BMP, bytes") << QByteArray("<NAME:5>a\xF0\x9F\x98\x80<EOR>") << "a😀" << utf8;
    // Lengths 5, 3 and 2 all count the same two characters and must all give the whole value.
    QTest::newRow("outside the BMP, UTF-16 units") << QByteArray("<NAME:3>a\xF0\x9F\x98\x80<EOR>") << "a😀" << utf8;
    QTest::newRow("outside the BMP, code points") << QByteArray("<NAME:2>a\xF0\x9F\x98\x80<EOR>") << "a😀" << utf8;
    // The test expects the Utf8 kind for UTF-16 input too; only the name's text shows the
    // decoding.
    QTest::newRow("UTF-16 with BOM") << utf16le(QStringLiteral("<EOH><NAME:6>Jürgen<CALL:5>DL1AB<EOR>")) << "Jürgen"
                                     << utf8;
}

// Checks the encoding the reader chose before reading, then that exactly one NAME value came out,
// decoded, with no error.
void tst_TADIFLeser::kodierung()
{
    QFETCH(QByteArray, adif);
    QFETCH(QString, name);
    QFETCH(int, kodierung);
    TADIFLeser leser(adif);
    QCOMPARE(int(leser.kodierung()), kodierung);
    QStringList namen;
    int fehler = 0;
    leser.lies(
        [&](const TADIFLeser::Satz &s) {
            for (const TADIFLeser::Feld &f : s.felder) {
                if (TADIFLeser::nameIst(f.name, "NAME"))
                    namen.append(leser.text(f.wert));
            }
        },
        [&](const TADIFLeser::Fehler &) { ++fehler; });
    QCOMPARE(namen, QStringList{name});
    QCOMPARE(fehler, 0);
}

// A 100 MB field: refused by its length, the next record is read.
void tst_TADIFLeser::riesigesFeld()
{
    // 100 MiB of real data behind the tag: the field must be refused by its declared length, and
    // reading resumes after it.
    constexpr qsizetype kGross = 100 * 1024 * 1024;
    QByteArray adif = "<CALL:5>DL1AB<NOTES:" + QByteArray::number(kGross) + ">";
    adif.append(QByteArray(kGross, 'n'));
    adif.append("<EOR><CALL:5>DL2AB<EOR>");
    const Gelesen g = ::lies(adif);
    QCOMPARE(g.saetze, QStringList{"2:CALL=DL2AB"});
    QCOMPARE(g.fehler.size(), 1);
    QVERIFY2(g.fehler.first().startsWith(QStringLiteral("1:Feld NOTES ist zu lang")), qPrintable(g.fehler.first()));
}

QTEST_GUILESS_MAIN(tst_TADIFLeser)
#include "tst_TADIFLeser.moc"
