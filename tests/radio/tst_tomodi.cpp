/*
 * Qt Test cases for ToModi, the table that turns mode texts into one-letter codes, groups, contest
 * names and award classes. init builds a new ToModi for every test. The first tests check the 13
 * built-in rows against the hand-written kModeTabelle. Data-driven rows then drive the lookups
 * GetModeCode, GetModeCodeA98, GetModeCodeAward, InMode and SpecialFreq2Modestring. Later tests
 * change the configurable names, the groups and the extra-name lists, and check that the lookups
 * follow those changes. The last test feeds malformed and oversized strings to every lookup and
 * only demands a normal return or an EConvertError.
 */
#include "TableCells.h"
#include "ToBaender.h"
#include "ToModi.h"
#include "ToStrings.h"

#include <QTest>

#include <memory>

// Registers the enums with the Qt meta-type system so they can serve as QTest::addColumn types and
// be read back with QFETCH.
Q_DECLARE_METATYPE(enumDXAwMode)
Q_DECLARE_METATYPE(enumModeGruppe)

namespace {

// Reference rows of the mode table, written out by hand in table form.
const char *const kModeTabelle = R"(
| 1 | `a` | "CW" | `eModeGruppeCW` | "CW" | "A1A", "A1" | 1 |
| 2 | `b` | "SSB" | `eModeGruppePhone` | "PH" | "USB", "J3E", "LSB" | 2 |
| 3 | `c` | "AM" | `eModeGruppePhone` | "PH" | "A3E", "A3" | 2 |
| 4 | `d` | "FM" | `eModeGruppeFM` | "FM" | "F3E", "F3" | 3 |
| 5 | `e` | "RTTY" | `eModeGruppeDigi` | "RY" | "MFSK", "FSK", "WSJT", "FSK441", "MT63", "RY", "OLIVIA", "JT65" | 4 |
| 6 | `f` | "AMTOR" | `eModeGruppeDigi` | empty | none | 4 |
| 7 | `g` | "PACTOR" | `eModeGruppeDigi` | empty | "TOR" | 0 |
| 8 | `h` | "FAX" | `eModeGruppeDigi` | empty | "HELL" | 0 |
| 9 | `i` | "ATV" | `eModeGruppeDigi` | empty | none | 0 |
| 10 | `j` | "SSTV" | `eModeGruppePhone` | empty | none | 0 |
| 11 | `k` | "sonstige" | `eModeGruppeSonst` | empty | none | 5 |
| 12 | `l` | "PSK" | `eModeGruppeDigi` | "RY" | "PSK31", "PSK-31" | 0 |
| 13 | `m` | "PKT" | `eModeGruppeDigi` | "RY" | "PACKET", "PR" | 0 |
)";

// modeTabelle expects the cells to come back without the backticks and the outer quotes, with the
// words "empty" and "none" turned into empty cells. For row 2, cell 5 then reads USB", "J3E",
// "LSB, which the later split on quote-comma-quote turns into three names.
QStringList zellen(const QString &zeile)
{
    return TestSupport::tableCells(zeile, {QStringLiteral("empty"), QStringLiteral("none")});
}

// Finds the enum value by its position in namen, so it assumes eModeGruppeCW through
// eModeGruppeNotDef are numbered 0 to 5 in this order. For example, "eModeGruppeDigi" gives
// enumModeGruppe(3).
enumModeGruppe gruppeAusName(const QString &s)
{
    static const char *const namen[] = {"eModeGruppeCW",   "eModeGruppeFM",    "eModeGruppePhone",
                                        "eModeGruppeDigi", "eModeGruppeSonst", "eModeGruppeNotDef"};
    // The bound 6 must equal the number of entries in namen.
    for (int i = 0; i < 6; ++i) {
        if (s == QLatin1StringView(namen[i]))
            return enumModeGruppe(i);
    }
    // qFatal does not return, so an unknown group name in the table stops the whole run instead of
    // reaching a wrong comparison.
    qFatal("unknown group %s", qPrintable(s));
}

} // namespace

class TstToModi : public QObject
{
    Q_OBJECT

    ToStrings m_strings;
    ToBaender m_baender;
    // Held by pointer so init and cleanup can build and destroy a separate instance around each
    // test function.
    std::unique_ptr<ToModi> m_modi;

private Q_SLOTS:
    // A fresh table for every test: the setters and lists change it.
    void init() { m_modi = std::make_unique<ToModi>(); }
    // Destroying the table after each test keeps changes made by one test from leaking into the
    // next.
    void cleanup() { m_modi.reset(); }

    void accessorUndStartwerte();
    // QtTest runs each test function once per row added by the _data function of the same name.
    void modeTabelle_data();
    void modeTabelle();
    void codesUndIndizes();

    void getModeCode_data();
    void getModeCode();
    void konfigurierbareNamenGewinnen();
    void getModeCodeA98_data();
    void getModeCodeA98();
    void getModeCodeAward_data();
    void getModeCodeAward();
    void gruppeAendern();
    void getModeCode2string();
    void awardZeichen();

    void specialFreq2Modestring_data();
    void specialFreq2Modestring();
    void specialFreq2ModestringFehler_data();
    void specialFreq2ModestringFehler();

    void inMode_data();
    void inMode();
    void modeHinzufuegen();
    void modeHinzufuegenGruppen();
    void zusatzTabelleVoll();
    void listen();
    void feindlicheEingaben();
};

void TstToModi::accessorUndStartwerte()
{
    // The global accessor must hand back the object that init has just built.
    QCOMPARE(&oModi(), m_modi.get());
    // The default RTTY name is a comma list, and later tests match against this exact text.
    QCOMPARE(m_modi->getModeRTTY(), QStringLiteral("RTTY, HELL, MFSK, FSK, WSJT, FSK441, MT63, RY"));
    QCOMPARE(m_modi->getModeAMTOR(), QStringLiteral("AMTOR"));
    QCOMPARE(m_modi->getModePactor(), QStringLiteral("PACTOR"));
    QCOMPARE(m_modi->getModeSSTV(), QStringLiteral("SSTV"));
    QCOMPARE(m_modi->getModeATV(), QStringLiteral("ATV"));
    QCOMPARE(m_modi->getModeFAX(), QStringLiteral("FAX"));
    // The defaults are no single modes, 13 extra-name slots (one per base mode) and an extra-name
    // table of 20 empty entries.
    QCOMPARE(m_modi->AnzEinzelModi(), 0);
    QCOMPARE(m_modi->AnzModiZus(), 13);
    QCOMPARE(m_modi->AnzModiZusTab(), 20);
    for (int i = 0; i < 13; ++i)
        QVERIFY(m_modi->GetModiZus(i).isEmpty());
    for (int i = 0; i < 20; ++i)
        QVERIFY(m_modi->GetModiZusTab(i).isEmpty());
}

void TstToModi::modeTabelle_data()
{
    QTest::addColumn<QStringList>("z");
    int n = 0;
    // The raw string starts and ends with a line break, so the first and last pieces are empty;
    // the check for a leading '|' skips them.
    for (const QString &l : QString::fromUtf8(kModeTabelle).split(u'\n')) {
        if (!l.trimmed().startsWith(u'|'))
            continue;
        const QStringList z = zellen(l);
        // The row number becomes the tag, so a failure names the table row.
        QTest::addRow("mode %s", qPrintable(z[0])) << z;
        ++n;
    }
    // Guards against a row that the '|' filter loses without any error.
    QCOMPARE(n, 13);
}

void TstToModi::modeTabelle()
{
    QFETCH(QStringList, z);
    // Every row has seven columns: number, code, name, group, contest name, extra names and group
    // index.
    QCOMPARE(z.size(), 7);
    const int nr = z[0].toInt();
    // Table numbers and ModeCode2Index count from 1, while arrModi counts from 0.
    const TRV3Mode &m = m_modi->arrModi[size_t(nr - 1)];
    QCOMPARE(QString(m.code), z[1]);
    QCOMPARE(m.Name, z[2]);
    QCOMPARE(m.Gruppe, gruppeAusName(z[3]));
    QCOMPARE(m.CabName, z[4]);
    // A "none" cell comes back empty and must give an empty list rather than one empty name.
    const QStringList namen = z[5].isEmpty() ? QStringList() : z[5].split(QStringLiteral("\", \""));
    // All 30 slots are checked; value(k) returns an empty QString past the end of the list, so
    // unused slots must be empty.
    for (int k = 0; k < 30; ++k)
        QCOMPARE(m.wNamen[size_t(k)], namen.value(k));
    // The last column is compared with Gruppe_ as a plain number, for example 4 for RTTY and 0 for
    // PACTOR.
    QCOMPARE(int(m.Gruppe_), z[6].toInt());

    // Code and index must map both ways, and group and contest name must be reachable from the
    // code alone.
    QCOMPARE(m_modi->ModeCode2Index(m.code), nr);
    QCOMPARE(m_modi->Index2ModeCode(nr), m.code);
    QCOMPARE(m_modi->GetModeGruppe(m.code), m.Gruppe);
    QCOMPARE(m_modi->GetModeCode2Cab(m.code), m.CabName);
}

void TstToModi::codesUndIndizes()
{
    // The highest code is 'm', the 13th letter, matching the 13 rows.
    QCOMPARE(m_modi->GetMaxModeCode(), QChar(u'm'));
    // Index 0, a negative index and any index above 13 give a blank code.
    for (int i : {0, -1, 14, 1000})
        QCOMPARE(m_modi->Index2ModeCode(i), QChar(u' '));
    // Codes outside 'a' to 'm' give index 0, the NotDef group and an empty contest name, whether
    // they are capitals, a blank or NUL.
    for (QChar c : {QChar(u'n'), QChar(u'A'), QChar(u' '), QChar(u'\0')}) {
        QCOMPARE(m_modi->ModeCode2Index(c), 0);
        QCOMPARE(m_modi->GetModeGruppe(c), eModeGruppeNotDef);
        QCOMPARE(m_modi->GetModeCode2Cab(c), QString());
    }
}

void TstToModi::getModeCode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QChar>("code");

    const QChar blank(u' ');
    QTest::newRow("USB") << "USB" << QChar(u'b');
    // Leading and trailing blanks are ignored, and a "2x" or "2X" prefix is removed.
    QTest::newRow("LSB with blanks") << "  LSB " << QChar(u'b');
    QTest::newRow("2X J3E") << "2XJ3E" << QChar(u'b');
    QTest::newRow("2x SSB") << "2xSSB" << QChar(u'b');
    QTest::newRow("2x CW trailing blank") << "2xCW " << QChar(u'a');
    // A blank in front of the prefix stops its removal, and a prefix with nothing after it matches
    // no mode.
    QTest::newRow("blank before prefix") << " 2xSSB" << blank;
    QTest::newRow("prefix alone") << "2x" << blank;
    QTest::newRow("prefix with blanks") << "2X   " << blank;
    // The mode text itself is matched case-sensitively, even after the prefix.
    QTest::newRow("lower case usb") << "usb" << blank;
    QTest::newRow("lower prefix, lower mode") << "2xusb" << blank;
    QTest::newRow("FT8") << "FT8" << blank;
    QTest::newRow("OLIVIA") << "OLIVIA" << blank;
    QTest::newRow("empty") << "" << blank;
    QTest::newRow("blanks") << "    " << blank;
    QTest::newRow("CW") << "CW" << QChar(u'a');
    QTest::newRow("A1A") << "A1A" << QChar(u'a');
    QTest::newRow("A3") << "A3" << QChar(u'c');
    QTest::newRow("F3E") << "F3E" << QChar(u'd');
    QTest::newRow("RTTY") << "RTTY" << QChar(u'e');
    // The whole default RTTY text also maps to 'e'.
    QTest::newRow("RTTY list as one text") << "RTTY, HELL, MFSK, FSK, WSJT, FSK441, MT63, RY" << QChar(u'e');
    QTest::newRow("RY") << "RY" << QChar(u'e');
    // WSPR and G-TOR map to 'e' although neither appears in row 5's wNamen, so GetModeCode looks
    // at more than the table rows.
    QTest::newRow("WSPR") << "WSPR" << QChar(u'e');
    QTest::newRow("G-TOR") << "G-TOR" << QChar(u'e');
    QTest::newRow("TOR") << "TOR" << QChar(u'g');
    QTest::newRow("PACTOR by name") << "PACTOR" << QChar(u'g');
    QTest::newRow("AMTOR by name over PSK list") << "AMTOR" << QChar(u'f');
    QTest::newRow("FAX") << "FAX" << QChar(u'h');
    QTest::newRow("ATV") << "ATV" << QChar(u'i');
    QTest::newRow("SSTV") << "SSTV" << QChar(u'j');
    QTest::newRow("SAT") << "SAT" << QChar(u'k');
    // The name of row 11 is not matched as text, while "SAT" reaches code 'k'.
    QTest::newRow("sonstige is no text") << "sonstige" << blank;
    // JT65 is listed in row 5's wNamen yet maps to 'l', and HELL from row 8 maps to blank, so the
    // wNamen lists do not decide alone.
    QTest::newRow("JT65") << "JT65" << QChar(u'l');
    QTest::newRow("C4FM") << "C4FM" << QChar(u'l');
    QTest::newRow("THROB") << "THROB" << QChar(u'l');
    QTest::newRow("PSK-31") << "PSK-31" << QChar(u'l');
    QTest::newRow("PR") << "PR" << QChar(u'm');
    QTest::newRow("PACKET") << "PACKET" << QChar(u'm');
    QTest::newRow("HELL only for awards") << "HELL" << blank;
}

void TstToModi::getModeCode()
{
    QFETCH(QString, mode);
    QFETCH(QChar, code);
    QCOMPARE(m_modi->GetModeCode(mode), code);
}

void TstToModi::konfigurierbareNamenGewinnen()
{
    // A configured name is checked before the built-in names: "CW" set as the SSTV name now gives
    // 'j', and "SSTV" is no longer known.
    m_modi->setModeSSTV(QStringLiteral("CW"));
    QCOMPARE(m_modi->GetModeCode(QStringLiteral("CW")), QChar(u'j'));
    QCOMPARE(m_modi->GetModeCode(QStringLiteral("SSTV")), QChar(u' '));
    QCOMPARE(m_modi->getModeSSTV(), QStringLiteral("CW"));

    m_modi->setModeAMTOR(QStringLiteral("AMTOR-B"));
    QCOMPARE(m_modi->GetModeCode(QStringLiteral("AMTOR")), QChar(u'l')); // fixed text again
    // Prefix removal also applies to configured names.
    QCOMPARE(m_modi->GetModeCode(QStringLiteral("2xAMTOR-B")), QChar(u'f'));

    m_modi->setModeFAX(QStringLiteral("HELL"));
    // HELL, which gives a blank by default, maps to 'h' once it is the configured FAX name.
    QCOMPARE(m_modi->GetModeCode(QStringLiteral("HELL")), QChar(u'h'));

    // Several names equal: the later one in the order AMTOR, PACTOR, FAX,
    // ATV, SSTV wins.
    m_modi->setModeATV(QStringLiteral("DIGI"));
    m_modi->setModePactor(QStringLiteral("DIGI"));
    QCOMPARE(m_modi->GetModeCode(QStringLiteral("DIGI")), QChar(u'i'));

    // An empty configured name never matches.
    m_modi->setModeATV(QString());
    // After the prefix is removed, "2x" leaves an empty text, which must not match the empty ATV
    // name.
    QCOMPARE(m_modi->GetModeCode(QStringLiteral("2x")), QChar(u' '));
    QCOMPARE(m_modi->GetModeCode(QString()), QChar(u' '));

    // The smaller mapping ignores the configured names.
    QCOMPARE(m_modi->GetModeCodeA98(QStringLiteral("CW")), QChar(u'a'));
}

void TstToModi::getModeCodeA98_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QChar>("code");

    const QChar blank(u' ');
    QTest::newRow("CW") << "CW" << QChar(u'a');
    QTest::newRow("SSB blanks") << " SSB " << QChar(u'b');
    QTest::newRow("J3E") << "J3E" << QChar(u'b');
    QTest::newRow("A3E") << "A3E" << QChar(u'c');
    QTest::newRow("F3") << "F3" << QChar(u'd');
    QTest::newRow("RTTY") << "RTTY" << QChar(u'e');
    QTest::newRow("AMTOR") << "AMTOR" << QChar(u'f');
    QTest::newRow("PACTOR") << "PACTOR" << QChar(u'g');
    QTest::newRow("FAX") << "FAX" << QChar(u'h');
    QTest::newRow("ATV") << "ATV" << QChar(u'i');
    QTest::newRow("SSTV") << "SSTV" << QChar(u'j');
    QTest::newRow("SAT") << "SAT" << QChar(u'k');
    // GetModeCodeA98 removes blanks but no "2x" prefix, and knows only codes 'a' to 'k'; RY and
    // PSK give a blank.
    QTest::newRow("no prefix handling") << "2xSSB" << blank;
    QTest::newRow("RY") << "RY" << blank;
    QTest::newRow("PSK") << "PSK" << blank;
    QTest::newRow("lower case") << "cw" << blank;
    QTest::newRow("empty") << "" << blank;
}

void TstToModi::getModeCodeA98()
{
    QFETCH(QString, mode);
    QFETCH(QChar, code);
    QCOMPARE(m_modi->GetModeCodeA98(mode), code);
}

void TstToModi::getModeCodeAward_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("dld");
    QTest::addColumn<enumDXAwMode>("klasse");

    // The pattern across rows is that FT8, FT4-x, JT1, MFSK16, OLIVIA and similar names count as
    // digital only with the second argument true and otherwise fall to Andere. FM gives Phone only
    // with true, and lower-case ft8 stays Andere even with true.
    QTest::newRow("FT8 dld") << "FT8" << true << eDXawModeDigital;
    QTest::newRow("FT8") << "FT8" << false << eDXAWModeAndere;
    QTest::newRow("FT4-x dld") << "FT4-x" << true << eDXawModeDigital;
    QTest::newRow("FM") << "FM" << false << eDXAWModeAndere;
    QTest::newRow("FM dld") << "FM" << true << eDXAWModePhone;
    QTest::newRow("CW") << "CW" << false << eDXAWModeCW;
    QTest::newRow("A1A dld") << "A1A" << true << eDXAWModeCW;
    QTest::newRow("SSB") << "SSB" << false << eDXAWModePhone;
    QTest::newRow("SSTV") << "SSTV" << true << eDXAWModePhone;
    QTest::newRow("RTTY") << "RTTY" << false << eDXawModeDigital;
    QTest::newRow("PSK31") << "PSK31" << false << eDXawModeDigital;
    QTest::newRow("PKT") << "PKT" << false << eDXawModeDigital;
    QTest::newRow("SAT") << "SAT" << true << eDXAWModeAndere;
    QTest::newRow("empty") << "" << true << eDXAWModeAndere;
    QTest::newRow("HELL") << "HELL" << false << eDXAWModeAndere;
    // HELL is trimmed and counts as digital only with the flag set.
    QTest::newRow("HELL dld") << " HELL " << true << eDXawModeDigital;
    QTest::newRow("JT1 dld") << "JT1" << true << eDXawModeDigital;
    QTest::newRow("JT1") << "JT1" << false << eDXAWModeAndere;
    QTest::newRow("MFSK16 dld") << "MFSK16" << true << eDXawModeDigital;
    QTest::newRow("QPSK63 dld") << "QPSK63" << true << eDXawModeDigital;
    QTest::newRow("OLIVIA dld") << "OLIVIA" << true << eDXawModeDigital;
    QTest::newRow("CONTESTIA dld") << "CONTESTIA" << true << eDXawModeDigital;
    QTest::newRow("ISCAT dld") << "ISCAT" << true << eDXawModeDigital;
    QTest::newRow("RTTYM dld") << "RTTYM" << true << eDXawModeDigital;
    QTest::newRow("lower ft8 dld") << "ft8" << true << eDXAWModeAndere;
}

void TstToModi::getModeCodeAward()
{
    QFETCH(QString, mode);
    QFETCH(bool, dld);
    QFETCH(enumDXAwMode, klasse);
    QCOMPARE(m_modi->GetModeCodeAward(mode, dld), klasse);
}

void TstToModi::gruppeAendern()
{
    // The award class follows the group: once 'b' is in the Digi group, USB (code 'b') gives the
    // digital class.
    m_modi->SetModeGruppe(QChar(u'b'), eModeGruppeDigi);
    QCOMPARE(m_modi->GetModeGruppe(QChar(u'b')), eModeGruppeDigi);
    QCOMPARE(m_modi->GetModeCodeAward(QStringLiteral("USB"), false), eDXawModeDigital);
    // The loop below checks that the call with an unknown code left every real row with a defined
    // group.
    m_modi->SetModeGruppe(QChar(u'z'), eModeGruppeCW); // unknown code: nothing
    for (int i = 1; i <= 13; ++i)
        QVERIFY(m_modi->GetModeGruppe(m_modi->Index2ModeCode(i)) != eModeGruppeNotDef);
}

void TstToModi::getModeCode2string()
{
    const char *const texte[] = {"CW",  "SSB", "AM",   "FM",       "RTTY", "AMTOR", "PACTOR",
                                 "FAX", "ATV", "SSTV", "sonstige", "PSK",  "PKT"};
    // For codes 'a' to 'm' the row name comes back; the frequency text does not change these
    // results.
    for (int i = 0; i < 13; ++i) {
        const QChar c(char16_t(u'a' + i));
        QCOMPARE(m_modi->GetModeCode2string(c, QStringLiteral("14.074")), QString::fromLatin1(texte[i]));
    }
    // Codes outside the table give an empty string.
    QCOMPARE(m_modi->GetModeCode2string(QChar(u'n'), QString()), QString());
    QCOMPARE(m_modi->GetModeCode2string(QChar(u' '), QString()), QString());
    QCOMPARE(m_modi->GetModeCode2string(QChar(u'A'), QString()), QString());

    // For 'e' the configured RTTY text comes back, cut at its first comma. For example, "RTTY,RY"
    // gives "RTTY", and the default list gives "RTTY" in the loop above.
    m_modi->setModeRTTY(QStringLiteral("RTTY-45"));
    QCOMPARE(m_modi->GetModeCode2string(QChar(u'e'), QString()), QStringLiteral("RTTY-45"));
    m_modi->setModeRTTY(QStringLiteral("RTTY,RY"));
    QCOMPARE(m_modi->GetModeCode2string(QChar(u'e'), QString()), QStringLiteral("RTTY"));
    m_modi->setModeSSTV(QStringLiteral("SSTV-Robot"));
    QCOMPARE(m_modi->GetModeCode2string(QChar(u'j'), QString()), QStringLiteral("SSTV-Robot"));
}

void TstToModi::awardZeichen()
{
    const struct
    {
        enumDXAwMode e;
        char16_t c;
    } hin[] = {{eDXAWModeCW, u'2'},     {eDXAWModePhone, u'1'},  {eDXAWModeMixed, u'0'},
               {eDXAWModeAndere, u'9'}, {eDXAwModeKeiner, u'0'}, {eDXawModeDigital, u'3'}};
    // Mixed and Keiner both encode to '0', so this mapping cannot be reversed for Mixed.
    for (const auto &h : hin)
        QCOMPARE(m_modi->DXAwMode2Char(h.e), QChar(h.c));

    const struct
    {
        char16_t c;
        enumDXAwMode e;
    } zurueck[] = {{u'1', eDXAWModePhone},  {u'2', eDXAWModeCW},     {u'3', eDXawModeDigital},
                   {u'4', eDXAWModeAndere}, {u'9', eDXAWModeAndere}, {u'0', eDXAwModeKeiner},
                   {u'5', eDXAwModeKeiner}, {u' ', eDXAwModeKeiner}, {u'a', eDXAwModeKeiner}};
    // Decoding: '0' gives Keiner, both '4' and '9' give Andere, and any other character, '5'
    // included, gives Keiner.
    for (const auto &z : zurueck)
        QCOMPARE(m_modi->Char2DXAwMode(QChar(z.c)), z.e);
}

void TstToModi::specialFreq2Modestring_data()
{
    QTest::addColumn<QString>("sfreq");
    QTest::addColumn<QString>("modus");

    // The text is read as kHz and rounded to a whole number before lookup. For example, "14074,4"
    // becomes 14074 and gives FT8.
    QTest::newRow("14074") << "14074"
                           << "FT8";
    QTest::newRow("14080") << "14080"
                           << "FT4";
    QTest::newRow("14075") << "14075"
                           << "";
    QTest::newRow("3575 FT4") << "3575"
                              << "FT4";
    QTest::newRow("432174") << "432174"
                            << "FT8";
    QTest::newRow("blanks around") << " 14074 "
                                   << "FT8";
    QTest::newRow("comma fraction rounds") << "14074,4"
                                           << "FT8";
    // Halves round to even: 14074.5 becomes 14074 (FT8), 14079.5 becomes 14080 (FT4), and 14075.5
    // becomes 14076, which is not listed and gives "".
    QTest::newRow("tie to even down") << "14074.5"
                                      << "FT8";
    QTest::newRow("tie to even up") << "14079.5"
                                    << "FT4";
    QTest::newRow("tie away from list") << "14075.5"
                                        << "";
    // A MHz value, an empty text, a huge value and a negative value give an empty string and no
    // exception.
    QTest::newRow("MHz is no kHz") << "14.074"
                                   << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("huge") << "1e308"
                          << "";
    QTest::newRow("negative") << "-14074"
                              << "";
}

void TstToModi::specialFreq2Modestring()
{
    QFETCH(QString, sfreq);
    QFETCH(QString, modus);
    QCOMPARE(m_modi->SpecialFreq2Modestring(sfreq), modus);
}

void TstToModi::specialFreq2ModestringFehler_data()
{
    QTest::addColumn<QString>("sfreq");
    // Letters, a unit suffix, an embedded NUL and a very long text must throw EConvertError
    // instead of returning.
    QTest::newRow("abc") << "abc";
    QTest::newRow("unit") << "14074 kHz";
    QTest::newRow("nul inside") << (QStringLiteral("140") + QChar(u'\0') + QStringLiteral("74"));
    QTest::newRow("megabyte of letters") << QString(1 << 20, u'x');
}

void TstToModi::specialFreq2ModestringFehler()
{
    QFETCH(QString, sfreq);
    // The macro accepts only EConvertError; any other exception or a normal return fails the row.
    QVERIFY_THROWS_EXCEPTION(EConvertError, (void)m_modi->SpecialFreq2Modestring(sfreq));
}

void TstToModi::inMode_data()
{
    QTest::addColumn<QString>("m1");
    QTest::addColumn<QString>("m2");
    QTest::addColumn<bool>("drin");

    // InMode ignores case and outer blanks, and cuts m1 at its first '/', blanks around it
    // included. The equal-mode sets are CW/A1A/A1, AM/A3E/A3, FM/F3E/F3 and SSB/USB/LSB/J3E, in
    // either order.
    QTest::newRow("SSB usb") << "SSB"
                             << "usb" << true;
    QTest::newRow("CW/QRP A1") << "CW/QRP"
                               << "A1" << true;
    QTest::newRow("CW / QRP CW") << "CW / QRP"
                                 << "CW" << true;
    // Two digital modes are not in each other's mode, while an empty or all-blank m2 counts as
    // inside any m1.
    QTest::newRow("RTTY PSK31") << "RTTY"
                                << "PSK31" << false;
    QTest::newRow("RTTY empty") << "RTTY"
                                << "" << true;
    QTest::newRow("RTTY blanks") << "RTTY"
                                 << "   " << true;
    QTest::newRow("equal, case ignored") << "psk31"
                                         << " PSK31 " << true;
    QTest::newRow("CW A1A") << "CW"
                            << "A1A" << true;
    QTest::newRow("CW SSB") << "CW"
                            << "SSB" << false;
    QTest::newRow("A1A CW") << "A1A"
                            << "cw" << true;
    QTest::newRow("A1 A1A") << "A1"
                            << "A1A" << true;
    QTest::newRow("A3E AM") << "A3E"
                            << "AM" << true;
    QTest::newRow("A3 A3E") << "A3"
                            << "A3E" << true;
    QTest::newRow("AM A3") << "AM"
                           << "A3" << true;
    QTest::newRow("AM FM") << "AM"
                           << "FM" << false;
    QTest::newRow("FM F3E") << "FM"
                            << "F3E" << true;
    QTest::newRow("F3E F3") << "F3E"
                            << "F3" << true;
    QTest::newRow("F3 FM") << "F3"
                           << "FM" << true;
    QTest::newRow("USB LSB") << "USB"
                             << "LSB" << true;
    QTest::newRow("LSB J3E") << "LSB"
                             << "J3E" << true;
    QTest::newRow("J3E SSB") << "J3E"
                             << "SSB" << true;
    QTest::newRow("SSB LSB") << "SSB"
                             << "LSB" << true;
    QTest::newRow("J3E CW") << "J3E"
                            << "CW" << false;
    // Only m1 is cut at '/'. An empty m1, or one that starts with '/', matches nothing.
    QTest::newRow("slash in m2 is not cut") << "CW"
                                            << "CW/QRP" << false;
    QTest::newRow("empty m1") << ""
                              << "CW" << false;
    QTest::newRow("slash first") << "/CW"
                                 << "CW" << false;
}

void TstToModi::inMode()
{
    QFETCH(QString, m1);
    QFETCH(QString, m2);
    QFETCH(bool, drin);
    QCOMPARE(m_modi->InMode(m1, m2), drin);
}

void TstToModi::modeHinzufuegen()
{
    // An empty name is ignored completely; the extra-name table is not even seeded.
    m_modi->ModeHinzufuegen(QString(), QStringLiteral("CW"));
    QVERIFY(m_modi->GetModiZus(0).isEmpty());
    QVERIFY(m_modi->GetModiZusTab(0).isEmpty());

    m_modi->ModeHinzufuegen(QStringLiteral("QRSS"), QStringLiteral("CW"));
    QCOMPARE(m_modi->GetModiZus(0), QStringLiteral("QRSS"));
    // The empty table is seeded with the base modes, the new name last.
    const QStringList seed{"CW",  "SSB", "AM",   "FM",       "RTTY", "AMTOR",  "PACTOR",
                           "FAX", "ATV", "SSTV", "sonstige", "PSK",  "PACKET", "QRSS"};
    for (int i = 0; i < 20; ++i)
        QCOMPARE(m_modi->GetModiZusTab(i), seed.value(i));

    // The names added to a base mode are what InMode finds for it.
    QVERIFY(m_modi->InMode(QStringLiteral("CW"), QStringLiteral("qrss")));
    QVERIFY(m_modi->InMode(QStringLiteral("cw/p"), QStringLiteral("QRSS")));
    QVERIFY(!m_modi->InMode(QStringLiteral("SSB"), QStringLiteral("QRSS")));
    // A plain substring test: part of a name matches too.
    QVERIFY(m_modi->InMode(QStringLiteral("CW"), QStringLiteral("RSS")));

    m_modi->ModeHinzufuegen(QStringLiteral("qrss-slow"), QStringLiteral("CW"));
    // Later names for the same base mode are joined with a comma, with their case kept.
    QCOMPARE(m_modi->GetModiZus(0), QStringLiteral("QRSS,qrss-slow"));
    QVERIFY(m_modi->InMode(QStringLiteral("CW"), QStringLiteral("QRSS-SLOW")));

    // Already inside the list (also as part of a name): not added again.
    m_modi->ModeHinzufuegen(QStringLiteral("QRSS"), QStringLiteral("CW"));
    m_modi->ModeHinzufuegen(QStringLiteral("RSS"), QStringLiteral("CW"));
    // The group list rejects any name that is already part of it, but the table compares whole
    // entries: "RSS" lands at 15 while a second "QRSS" is not stored.
    QCOMPARE(m_modi->GetModiZus(0), QStringLiteral("QRSS,qrss-slow"));
    QCOMPARE(m_modi->GetModiZusTab(13), QStringLiteral("QRSS"));
    QCOMPARE(m_modi->GetModiZusTab(14), QStringLiteral("qrss-slow"));
    QCOMPARE(m_modi->GetModiZusTab(15), QStringLiteral("RSS"));
    QVERIFY(m_modi->GetModiZusTab(16).isEmpty());

    // Group names are exact: lower-case "cw" names no base mode.
    m_modi->ModeHinzufuegen(QStringLiteral("X1"), QStringLiteral("cw"));
    QCOMPARE(m_modi->GetModiZus(0), QStringLiteral("QRSS,qrss-slow"));
    // The name still goes into the table when the group is unknown.
    QCOMPARE(m_modi->GetModiZusTab(16), QStringLiteral("X1"));
}

void TstToModi::modeHinzufuegenGruppen()
{
    struct Fall
    {
        const char *gruppe;
        int pos;
    };
    // Each group name selects a fixed slot of the extra-name list, from SSB at 1 to SSTV at 9; CW
    // uses slot 0.
    const Fall faelle[] = {{"SSB", 1},    {"AM", 2},  {"FM", 3},  {"RTTY", 4}, {"AMTOR", 5},
                           {"PACTOR", 6}, {"FAX", 7}, {"ATV", 8}, {"SSTV", 9}};
    for (const Fall &f : faelle) {
        const QString neu = QStringLiteral("NEU-") + QLatin1StringView(f.gruppe);
        m_modi->ModeHinzufuegen(neu, QLatin1StringView(f.gruppe));
        QCOMPARE(m_modi->GetModiZus(f.pos), neu);
    }
    // The whole RTTY list names the RTTY position as well.
    m_modi->ModeHinzufuegen(QStringLiteral("PSK63"), m_modi->getModeRTTY());
    QCOMPARE(m_modi->GetModiZus(4), QStringLiteral("NEU-RTTY,PSK63"));

    // A single RTTY name: only that name is the group, "RTTY" no longer.
    m_modi->setModeRTTY(QStringLiteral("RTTY-45"));
    m_modi->ModeHinzufuegen(QStringLiteral("R45"), QStringLiteral("RTTY-45"));
    m_modi->ModeHinzufuegen(QStringLiteral("R50"), QStringLiteral("RTTY"));
    // With one configured RTTY name, "R45" joins slot 4 and "R50" is dropped.
    QCOMPARE(m_modi->GetModiZus(4), QStringLiteral("NEU-RTTY,PSK63,R45"));

    // Configured names are followed.
    m_modi->setModeFAX(QStringLiteral("HELL"));
    m_modi->ModeHinzufuegen(QStringLiteral("FELD"), QStringLiteral("HELL"));
    QCOMPARE(m_modi->GetModiZus(7), QStringLiteral("NEU-FAX,FELD"));
    // The slots for CW, sonstige, PSK and PKT were never filled here and stay empty.
    for (int i : {0, 10, 11, 12})
        QVERIFY(m_modi->GetModiZus(i).isEmpty());
}

void TstToModi::zusatzTabelleVoll()
{
    // "keine" names no group, so each name only goes to the table.
    for (int i = 0; i < 30; ++i)
        m_modi->ModeHinzufuegen(QStringLiteral("M%1").arg(i), QStringLiteral("keine"));
    // 13 seeds and the first 7 new names; the rest found no room.
    QCOMPARE(m_modi->GetModiZusTab(12), QStringLiteral("PACKET"));
    // 13 seeds plus M0 to M6 fill all 20 entries, and index 20 reads as empty.
    QCOMPARE(m_modi->GetModiZusTab(13), QStringLiteral("M0"));
    QCOMPARE(m_modi->GetModiZusTab(19), QStringLiteral("M6"));
    QCOMPARE(m_modi->GetModiZusTab(20), QString());

    m_modi->AddModiZusTab(QStringLiteral("M99")); // full: nothing changes
    QCOMPARE(m_modi->GetModiZusTab(19), QStringLiteral("M6"));

    // After clearing, AddModiZusTab writes from entry 0 without seeding and skips the repeated
    // "A".
    m_modi->ClearModiZusTab();
    for (int i = 0; i < 20; ++i)
        QVERIFY(m_modi->GetModiZusTab(i).isEmpty());
    m_modi->AddModiZusTab(QStringLiteral("A"));
    m_modi->AddModiZusTab(QStringLiteral("B"));
    m_modi->AddModiZusTab(QStringLiteral("A"));
    QCOMPARE(m_modi->GetModiZusTab(0), QStringLiteral("A"));
    QCOMPARE(m_modi->GetModiZusTab(1), QStringLiteral("B"));
    QVERIFY(m_modi->GetModiZusTab(2).isEmpty());
}

void TstToModi::listen()
{
    // AddModiZus replaces the slot text directly, and InMode uses it case-insensitively.
    m_modi->AddModiZus(3, QStringLiteral("C4FM,DV"));
    QCOMPARE(m_modi->GetModiZus(3), QStringLiteral("C4FM,DV"));
    QVERIFY(m_modi->InMode(QStringLiteral("FM"), QStringLiteral("dv")));
    // Indexes below 0 or above 12 are ignored when writing and read back as empty.
    m_modi->AddModiZus(-1, QStringLiteral("x")); // out of range: ignored
    m_modi->AddModiZus(13, QStringLiteral("x"));
    QVERIFY(m_modi->GetModiZus(-1).isEmpty());
    QVERIFY(m_modi->GetModiZus(13).isEmpty());
    QVERIFY(m_modi->GetModiZusTab(-5).isEmpty());
    m_modi->ClearModiZus();
    QVERIFY(m_modi->GetModiZus(3).isEmpty());
    QVERIFY(!m_modi->InMode(QStringLiteral("FM"), QStringLiteral("DV")));

    // Duplicates are detected by exact text, so "ft8" is a third entry next to "FT8".
    m_modi->AddEinzelModi(QStringLiteral("FT8"));
    m_modi->AddEinzelModi(QStringLiteral("FT4"));
    m_modi->AddEinzelModi(QStringLiteral("FT8"));
    m_modi->AddEinzelModi(QStringLiteral("ft8")); // another text
    QCOMPARE(m_modi->AnzEinzelModi(), 3);
    QCOMPARE(m_modi->GetEinzelModi(0), QStringLiteral("FT8"));
    QCOMPARE(m_modi->GetEinzelModi(2), QStringLiteral("ft8"));
    QVERIFY(m_modi->GetEinzelModi(3).isEmpty());
    QVERIFY(m_modi->GetEinzelModi(-1).isEmpty());
    m_modi->ClearEinzelModi();
    QCOMPARE(m_modi->AnzEinzelModi(), 0);
}

void TstToModi::feindlicheEingaben()
{
    const QString megabyte(1 << 20, u'A');
    const QString mitNul = QStringLiteral("SS") + QChar(u'\0') + QStringLiteral("B");
    // Each input must give a blank code from both code lookups. The other calls only have to
    // return, and SpecialFreq2Modestring may throw EConvertError but nothing else.
    for (const QString &s :
         {QString(), QStringLiteral("abc"), QStringLiteral("-5"), QStringLiteral("1e308"), megabyte, mitNul,
          QString(16, QChar(u'\0')), QStringLiteral("2x") + megabyte, QStringLiteral("//"), QStringLiteral(",")}) {
        QCOMPARE(m_modi->GetModeCode(s), QChar(u' '));
        QCOMPARE(m_modi->GetModeCodeA98(s), QChar(u' '));
        (void)m_modi->GetModeCodeAward(s, true);
        (void)m_modi->InMode(s, s);
        (void)m_modi->InMode(QStringLiteral("CW"), s);
        (void)m_modi->InMode(s, QStringLiteral("CW"));
        try {
            (void)m_modi->SpecialFreq2Modestring(s);
        } catch (const EConvertError &) { }
    }
    // A name of a million characters is stored whole, and InMode finds a 1000-character part of it
    // by substring.
    m_modi->ModeHinzufuegen(megabyte, QStringLiteral("CW"));
    QCOMPARE(m_modi->GetModiZus(0).size(), megabyte.size());
    QVERIFY(m_modi->InMode(QStringLiteral("CW"), megabyte.left(1000)));
}

// No QApplication is created. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_APPLESS_MAIN(TstToModi)
#include "tst_tomodi.moc"
