/*
 * Checks ToBaender's band table and the lookups built on it: codes, names, frequency limits per
 * IARU region, parsing of names and values, the kHz-to-MHz normaliser and the FT8/FT4 frequency
 * lists. Four raw-string tables are split by zeilen and zellen, and data slots hand them on row by
 * row, so each array entry is checked field by field. init and cleanup both set region 1, because
 * SetBandgrenzenIARU changes the working limits that Freq2Code, Freq2Band and the name lookups
 * read, and several slots switch region. m_strings supplies the number parsing that freq2BandName
 * uses.
 */
#include "TableCells.h"
#include "ToBaender.h"
#include "ToStrings.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

// Reference rows of the band table, written out by hand in table form.
// They are parsed here so the table in the library is checked against an
// independent copy, row by row.
namespace {

// Columns as bandIdentitaet reads them: index, code, display name, ADIF name, band value, two
// alternative values (-1 where there is none), frequency name, nominal frequency in MHz, then
// sNameCAB and sFreqCAB. Rows run from the highest frequency at index 0 down to the lowest at 24.
const char *const kIdentitaet = R"(
| 0 | `t` | "0.6cm" | "6mm" | 0.006 | -1 | -1 | "47 GHz" | 47088 | "47G" | "47G" |
| 1 | `s` | "1.2cm" | "1.25cm" | 0.012 | 1.2 | -1 | "24 GHz" | 24000 | "24G" | "24G" |
| 2 | `q` | "3 cm" | "3cm" | 0.03 | 3 | -1 | "10 GHz" | 10000 | "10G" | "10G" |
| 3 | `p` | "6 cm" | "6cm" | 0.06 | -1 | -1 | "5,7 GHz" | 5650 | "5.7G" | "5.7G" |
| 4 | `o` | "9 cm" | "9cm" | 0.09 | 9 | -1 | "3,4 GHz" | 3400 | "3.4G" | "3.4G" |
| 5 | `n` | "13 cm" | "13cm" | 0.13 | 0.12 | 13 | "2,3 GHz" | 2400 | "2.3G" | "2.3G" |
| 6 | `m` | "23 cm" | "23cm" | 0.23 | 23 | -1 | "1,3 GHz" | 1240 | "1.2G" | "1.2G" |
| 7 | `x` | "33 cm" | "33cm" | 0.33 | 33 | -1 | "920 MHz" | 902 | "902" | "902" |
| 8 | `l` | "70 cm" | "70cm" | 0.7 | -1 | -1 | "435 MHz" | 430 | "432" | "432" |
| 9 | `y` | "1.25 m" | "1.25m" | 1.25 | -1 | -1 | "222 MHz" | 222 | "222" | "222" |
| 10 | `k` | "2 m" | "2m" | 2 | -1 | -1 | "145 MHz" | 144 | "2M" | "144" |
| 11 | `u` | "4 m" | "4m" | 4 | -1 | -1 | "70 MHz" | 70.01 | "4M" | "70" |
| 12 | `j` | "6 m" | "6m" | 6 | -1 | -1 | "50 MHz" | 50 | "6M" | "50" |
| 13 | `i` | "10 m" | "10m" | 10 | -1 | -1 | "28 MHz" | 28 | "10M" | "28000" |
| 14 | `h` | "12 m" | "12m" | 12 | -1 | -1 | "25 MHz" | 24.89 | "12M" | "25000" |
| 15 | `g` | "15 m" | "15m" | 15 | -1 | -1 | "21 MHz" | 21 | "15M" | "21000" |
| 16 | `f` | "17 m" | "17m" | 17 | -1 | -1 | "18 MHz" | 18.1 | "17M" | "18000" |
| 17 | `e` | "20 m" | "20m" | 20 | -1 | -1 | "14 MHz" | 14 | "20M" | "14000" |
| 18 | `d` | "30 m" | "30m" | 30 | -1 | -1 | "10 MHz" | 10.1 | "30M" | "10000" |
| 19 | `c` | "40 m" | "40m" | 40 | -1 | -1 | "7 MHz" | 7 | "40M" | "7000" |
| 20 | `v` | "60 m" | "60m" | 60 | -1 | -1 | "5 MHz" | 5.352 | "60M" | "5000" |
| 21 | `b` | "80 m" | "80m" | 80 | -1 | -1 | "3,5 MHz" | 3.5 | "80M" | "3500" |
| 22 | `a` | "160 m" | "160m" | 160 | -1 | -1 | "1,8 MHz" | 1.815 | "160M" | "1800" |
| 23 | `w` | "630 m" | "630m" | 630 | -1 | -1 | empty | 0.472 | "630M" | "630M" |
| 24 | `r` | "2190m" | "2190m" | 2190 | 21289 | -1 | empty | 0.137 | "2190M" | "2190M" |
)";

// Per band: index, name, then the lower and upper limit in MHz for IARU regions 1, 2 and 3. Lower
// limits sit just under the nominal value, e.g. 13.9999 for 20 m, so 14.0 itself lies inside.
const char *const kGrenzen = R"(
| 0 | "0.6cm" | 47087.9999 – 47200 | 47000 – 47200 | 47000 – 47200 |
| 1 | "1.2cm" | 23999.9999 – 24250 | 23999.9999 – 24250 | 23999.9999 – 24250 |
| 2 | "3 cm" | 9999.9999 – 10500 | 9999.9999 – 10500 | 9999.9999 – 10500 |
| 3 | "6 cm" | 5649.9999 – 5850 | 5649.9999 – 5850 | 5649.9999 – 5850 |
| 4 | "9 cm" | 3399.9999 – 3475 | 3299.9999 – 3500 | 3299.9999 – 3500 |
| 5 | "13 cm" | 2319.9999 – 2450 | 2299.9999 – 2450 | 2299.9999 – 2450 |
| 6 | "23 cm" | 1239.9999 – 1300 | 1239.9999 – 1300 | 1239.9999 – 1300 |
| 7 | "33 cm" | 901.9999 – 928 | 901.9999 – 928 | 901.9999 – 928 |
| 8 | "70 cm" | 429.9999 – 440 | 419.9999 – 450 | 429.9999 – 440 |
| 9 | "1.25 m" | 221.9999 – 225 | 221.9999 – 225 | 221.9999 – 225 |
| 10 | "2 m" | 143.9999 – 146 | 143.9999 – 148 | 143.9999 – 148 |
| 11 | "4 m" | 69.7999 – 71 | 69.7999 – 71 | 69.7999 – 71 |
| 12 | "6 m" | 49.9999 – 54 | 49.9999 – 54 | 49.9999 – 54 |
| 13 | "10 m" | 27.9999 – 29.7 | 27.9999 – 29.7 | 27.9999 – 29.7 |
| 14 | "12 m" | 24.889 – 25 | 24.889 – 25 | 24.889 – 25 |
| 15 | "15 m" | 20.9999 – 21.45 | 20.9999 – 21.45 | 20.9999 – 21.45 |
| 16 | "17 m" | 18.0679 – 18.1681 | 18.0679 – 18.1681 | 18.0679 – 18.1681 |
| 17 | "20 m" | 13.9999 – 14.35 | 13.9999 – 14.35 | 13.9999 – 14.35 |
| 18 | "30 m" | 10.099 – 10.2 | 10.099 – 10.2 | 10.099 – 10.2 |
| 19 | "40 m" | 6.9999 – 7.2 | 6.9999 – 7.3 | 6.9999 – 7.2 |
| 20 | "60 m" | 5.35149 – 5.3665 | 5.35149 – 5.3665 | 5.35149 – 5.3665 |
| 21 | "80 m" | 3.4999 – 3.9 | 3.4999 – 4 | 3.4999 – 3.9 |
| 22 | "160 m" | 1.809 – 2 | 1.7999 – 2 | 1.7999 – 2 |
| 23 | "630 m" | 0.472 – 0.479 | 0.472 – 0.479 | 0.472 – 0.479 |
| 24 | "2190m" | 0.1356999 – 0.1378 | 0.1356999 – 0.1378 | 0.1356999 – 0.1378 |
)";

// Per band: index and its alternative names in upper case, quoted and comma-separated, in the
// order they must appear in sNameAlt.
const char *const kAltNamen = R"(
| 0 | "0,6", "0.6", "0.6 CM", "0,6 CM", "0.6CM", "0,6CM", "0.6 C", "0,6 C", "0.6C", "0,6C", "6MM", "6 MM" |
| 1 | "1,2", "1.2", "1.2 CM", "1,2 CM", "1.2CM", "1,2CM", "1.2 C", "1,2 C", "1.2C", "1,2C", "1,25", "1.25", "1.25 CM", "1,25 CM", "1.25CM", "1,25CM", "1.25 C", "1,25 C", "1.25C", "1,25C" |
| 2 | "3", "3 CM", "3CM", "3 C", "3C" |
| 3 | "6 CM", "6CM", "6 C", "6C" |
| 4 | "9", "9 CM", "9CM", "9 C", "9C" |
| 5 | "13", "13 CM", "13CM", "13 C", "13C" |
| 6 | "23", "23 CM", "23CM", "23 C", "23C" |
| 7 | "902", "902MHZ" |
| 8 | "70 CM", "70CM", "70 C", "70C", "435MHZ", "435M" |
| 9 | "222 M", "222M", "222MHZ" |
| 10 | "2", "2 M", "2M", "145MHZ", "145M", "144M", "144MHZ" |
| 11 | "4", "4 M", "4M", "70M" |
| 12 | "6", "6 M", "6M", "50M" |
| 13 | "10", "10 M", "10M", "28M" |
| 14 | "12", "12 M", "12M", "25M" |
| 15 | "15", "15 M", "15M", "21M" |
| 16 | "17", "17 M", "17M", "18M" |
| 17 | "20", "20 M", "20M", "14M" |
| 18 | "30", "30 M", "30M" |
| 19 | "40", "40 M", "40M", "7M" |
| 20 | "60", "60 M", "60M" |
| 21 | "80", "80 M", "80M" |
| 22 | "160", "160 M", "160M" |
| 23 | "630", "630 M", "630M" |
| 24 | "2189", "2189 M", "2189M", "2190", "2190 M", "2190M" |
)";

// Row n holds the n-th FT8 and the n-th FT4 frequency in MHz; an en dash means that FT4 slot must
// hold 0, and only the first ten rows have one.
const char *const kFTListen = R"(
| 1 | 1.84 | 3.575 |
| 2 | 3.573 | 7.047 |
| 3 | 5.357 | 10.14 |
| 4 | 7.071 | 14.08 |
| 5 | 7.074 | 18.104 |
| 6 | 10.133 | 21.14 |
| 7 | 10.136 | 24.919 |
| 8 | 14.071 | 28.18 |
| 9 | 14.074 | 50.318 |
| 10 | 18.1 | 144.17 |
| 11 | 21.074 | – |
| 12 | 21.076 | – |
| 13 | 24.915 | – |
| 14 | 28.074 | – |
| 15 | 50.31 | – |
| 16 | 50.313 | – |
| 17 | 50.323 | – |
| 18 | 70.154 | – |
| 19 | 144.174 | – |
| 20 | 432.174 | – |
)";

// The word empty is given to tableCells as the marker of an empty cell, which the blank frequency
// names of bands 23 and 24 need.
QStringList zellen(const QString &zeile)
{
    return TestSupport::tableCells(zeile, {QStringLiteral("empty")});
}

// Only lines whose first non-blank character is '|' are kept, so the empty first and last lines of
// each raw string are skipped and every kept line becomes one row.
QList<QStringList> zeilen(const char *text)
{
    QList<QStringList> r;
    for (const QString &l : QString::fromUtf8(text).split(u'\n')) {
        if (l.trimmed().startsWith(u'|'))
            r.append(zellen(l));
    }
    return r;
}

double zahl(const QString &s)
{
    bool ok = false;
    const double d = s.toDouble(&ok);
    if (!ok)
        qFatal("reference value is no number: %s", qPrintable(s));
    return d;
}

// "47087.9999 – 47200" (en dash)
QPair<double, double> bereich(const QString &s)
{
    // Exactly one en dash (U+2013) is expected; a hyphen or a second dash is fatal.
    const QStringList p = s.split(QChar(0x2013));
    if (p.size() != 2)
        qFatal("reference range malformed: %s", qPrintable(s));
    return {zahl(p[0].trimmed()), zahl(p[1].trimmed())};
}

} // namespace

class TstToBaender : public QObject
{
    Q_OBJECT

    ToStrings m_strings;
    // Declared after m_strings, so it is built second and destroyed first; accessor() checks that
    // oBaender() returns this member.
    ToBaender m_baender;

private Q_SLOTS:
    // Setting region 1 both before and after each slot means every slot starts from region-1
    // limits, whatever the previous one left (regionGrenzen ends in region 3).
    void init() { m_baender.SetBandgrenzenIARU(1); }
    void cleanup() { m_baender.SetBandgrenzenIARU(1); }

    void accessor();

    void bandIdentitaet_data();
    void bandIdentitaet();
    void regionGrenzen_data();
    void regionGrenzen();
    void alternativNamen_data();
    void alternativNamen();
    void ftListen();

    void indexUndCode_data();
    void indexUndCode();
    void codeNamen_data();
    void codeNamen();

    void freq2BandUndCode_data();
    void freq2BandUndCode();
    void freq2BandName_data();
    void freq2BandName();

    void gleicherBandwert_data();
    void gleicherBandwert();
    void band2Freq_data();
    void band2Freq();
    void bandName2Freq_data();
    void bandName2Freq();
    void freqName_data();
    void freqName();

    void freqGrenzen_data();
    void freqGrenzen();
    void freqGrenzenStr_data();
    void freqGrenzenStr();

    void regionWechsel();

    void ftTestUndRunden_data();
    void ftTestUndRunden();

    void listeFreqnamen();
    void feindlicheEingaben();
};

void TstToBaender::accessor()
{
    QCOMPARE(&oBaender(), &m_baender);
    QCOMPARE(m_baender.MinIndex(), 0);
    // 25 rows, index 0 to 24, the count that kAnzBaender must match for each reference table.
    QCOMPARE(m_baender.MaxIndex(), 24);
}

// --- the table, row by row -------------------------------------------------------

void TstToBaender::bandIdentitaet_data()
{
    QTest::addColumn<QStringList>("z");
    const auto rows = zeilen(kIdentitaet);
    // A missing or extra row in the reference table fails here, before any row is run.
    QCOMPARE(rows.size(), kAnzBaender);
    for (const QStringList &r : rows)
        QTest::addRow("band %s", qPrintable(r[0])) << r;
}

void TstToBaender::bandIdentitaet()
{
    QFETCH(QStringList, z);
    // Eleven cells per row; a stray or missing '|' would shift every later column.
    QCOMPARE(z.size(), 11);
    const int i = z[0].toInt();
    // The index comes from cell 0, not from the row's position, so the rows could be listed in any
    // order.
    const TTrv5Band &b = m_baender.arrBaender[size_t(i)];
    QCOMPARE(QString(b.cCode), z[1]);
    QCOMPARE(b.sName, z[2]);
    QCOMPARE(b.sNameADIF, z[3]);
    QCOMPARE(b.dWert, zahl(z[4]));
    QCOMPARE(b.dWertAlt1, zahl(z[5]));
    QCOMPARE(b.dWertAlt2, zahl(z[6]));
    QCOMPARE(b.sFreqName, z[7]);
    QCOMPARE(b.dFreqWert, zahl(z[8]));
    QCOMPARE(b.sNameCAB, z[9]);
    QCOMPARE(b.sFreqCAB, z[10]);
    // The codes are unique: looking one up finds this row.
    QCOMPARE(m_baender.BandC2Index(b.cCode), i);
    QCOMPARE(m_baender.BandCode2Index(b.cCode), i);
    QCOMPARE(m_baender.Index2BandCode(i), b.cCode);
    // Working limits start as region 1.
    QCOMPARE(b.dFreqMin, b.dFreqMin1);
    QCOMPARE(b.dFreqMax, b.dFreqMax1);
}

void TstToBaender::regionGrenzen_data()
{
    QTest::addColumn<QStringList>("z");
    const auto rows = zeilen(kGrenzen);
    QCOMPARE(rows.size(), kAnzBaender);
    for (const QStringList &r : rows)
        QTest::addRow("band %s", qPrintable(r[0])) << r;
}

void TstToBaender::regionGrenzen()
{
    QFETCH(QStringList, z);
    QCOMPARE(z.size(), 5);
    const int i = z[0].toInt();
    const TTrv5Band &b = m_baender.arrBaender[size_t(i)];
    QCOMPARE(b.sName, z[1]);
    const auto r1 = bereich(z[2]), r2 = bereich(z[3]), r3 = bereich(z[4]);
    QCOMPARE(b.dFreqMin1, r1.first);
    QCOMPARE(b.dFreqMax1, r1.second);
    QCOMPARE(b.dFreqMin2, r2.first);
    QCOMPARE(b.dFreqMax2, r2.second);
    QCOMPARE(b.dFreqMin3, r3.first);
    QCOMPARE(b.dFreqMax3, r3.second);

    // Regions 0 and 1 both select the region-1 pair. The loop ends on region 3, which the next
    // check relies on. b is a reference into the array, so it shows each switch at once.
    const QPair<double, double> erwartet[] = {r1, r1, r2, r3};
    for (int region = 0; region <= 3; ++region) {
        m_baender.SetBandgrenzenIARU(region);
        QCOMPARE(b.dFreqMin, erwartet[region].first);
        QCOMPARE(b.dFreqMax, erwartet[region].second);
    }
    // Unknown regions leave the current limits alone.
    for (int region : {-1, 4, 99}) {
        // -1, 4 and 99 are ignored, so the region-3 limits from the last pass of the loop stay.
        m_baender.SetBandgrenzenIARU(region);
        QCOMPARE(b.dFreqMin, r3.first);
        QCOMPARE(b.dFreqMax, r3.second);
    }
}

void TstToBaender::alternativNamen_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("namen");
    const auto rows = zeilen(kAltNamen);
    QCOMPARE(rows.size(), kAnzBaender);
    for (const QStringList &r : rows) {
        // The cell is a list of quoted names: "a", "b", ...; the cell
        // parser has dropped the outermost quotes.
        const QStringList namen = r[1].split(QStringLiteral("\", \""));
        QTest::addRow("band %s", qPrintable(r[0])) << r[0].toInt() << namen;
    }
}

void TstToBaender::alternativNamen()
{
    QFETCH(int, index);
    QFETCH(QStringList, namen);
    const TTrv5Band &b = m_baender.arrBaender[size_t(index)];
    // sNameAlt has 20 slots: the listed names fill the first ones in order, and every remaining
    // slot must be an empty string.
    QVERIFY(namen.size() <= 20);
    for (int k = 0; k < 20; ++k) {
        const QString soll = k < namen.size() ? namen[k] : QString();
        QVERIFY2(b.sNameAlt[size_t(k)] == soll,
                 qPrintable(QStringLiteral("entry %1: '%2' != '%3'").arg(k).arg(b.sNameAlt[size_t(k)], soll)));
    }
    // Every name finds a band: this one, or an earlier band with the same name.
    for (const QString &n : namen) {
        // BandName2Code followed by BandC2Index gives the index of the band whose name matched;
        // that band must list n exactly.
        const int gefunden = m_baender.BandC2Index(m_baender.BandName2Code(n));
        QVERIFY2(gefunden >= 0 && gefunden <= index, qPrintable(n));
        QVERIFY(m_baender.arrBaender[size_t(gefunden)].sNameAlt.end()
                != std::find(m_baender.arrBaender[size_t(gefunden)].sNameAlt.begin(),
                             m_baender.arrBaender[size_t(gefunden)].sNameAlt.end(), n));
    }
}

void TstToBaender::ftListen()
{
    const auto rows = zeilen(kFTListen);
    QCOMPARE(rows.size(), 20);
    int anzFT4 = 0;
    for (const QStringList &r : rows) {
        const int n = r[0].toInt();
        // Row n checks array slot n-1.
        QCOMPARE(m_baender.FT8Freqs[size_t(n - 1)], zahl(r[1]));
        // The en dash marks an unused FT4 slot, stored as 0.0.
        if (r[2] == QStringLiteral("\u2013")) {
            QCOMPARE(m_baender.FT4Freqs[size_t(n - 1)], 0.0);
        } else {
            QCOMPARE(m_baender.FT4Freqs[size_t(n - 1)], zahl(r[2]));
            ++anzFT4;
        }
        // Every listed frequency is recognised in kHz and rounds to itself.
        const double khz8 = zahl(r[1]) * 1000;
        QVERIFY(m_baender.TestFT8Freq(khz8));
        QCOMPARE(m_baender.RoundFT8Freq(khz8), khz8);
        if (r[2] != QStringLiteral("\u2013")) {
            const double khz4 = zahl(r[2]) * 1000;
            QVERIFY(m_baender.TestFT4Freq(khz4));
            QCOMPARE(m_baender.RoundFT4Freq(khz4), khz4);
        }
    }
    // Ten FT4 entries, rows 1 to 10.
    QCOMPARE(anzFT4, 10);
}

// --- codes and names ----------------------------------------------------------------

void TstToBaender::indexUndCode_data()
{
    // Index2Bandname styles: ADIF and normal names come from the table, the four-character style
    // gives the normal name here, and the minimal style drops the m and shortens cm to c (20, 70c,
    // 0.6c). Index 1 shows the ADIF name 1.25cm differing from the display name 1.2cm. Any index
    // outside 0..24 yields an empty name.
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("name");

    QTest::newRow("20m adif") << 17 << int(eBandnameADIF) << "20m";
    QTest::newRow("20m normal") << 17 << int(eBandnameNormal) << "20 m";
    QTest::newRow("20m 4") << 17 << int(eBandName4Zeichen) << "20 m";
    QTest::newRow("20m min") << 17 << int(eBandnameMin) << "20";
    QTest::newRow("70cm min") << 8 << int(eBandnameMin) << "70c";
    QTest::newRow("1.25m min") << 9 << int(eBandnameMin) << "1.25";
    QTest::newRow("0.6cm min") << 0 << int(eBandnameMin) << "0.6c";
    QTest::newRow("2190m min") << 24 << int(eBandnameMin) << "2190";
    QTest::newRow("1.2cm adif") << 1 << int(eBandnameADIF) << "1.25cm";
    QTest::newRow("below range") << -1 << int(eBandnameNormal) << "";
    QTest::newRow("above range") << 25 << int(eBandnameADIF) << "";
    QTest::newRow("far out") << std::numeric_limits<int>::min() << int(eBandnameMin) << "";
}

void TstToBaender::indexUndCode()
{
    QFETCH(int, i);
    QFETCH(int, style);
    QFETCH(QString, name);
    QCOMPARE(m_baender.Index2Bandname(i, enumBandname(style)), name);
    // An out-of-range index has the blank as its code.
    if (i < 0 || i > 24)
        QCOMPARE(m_baender.Index2BandCode(i), QChar(u' '));
}

void TstToBaender::codeNamen_data()
{
    QTest::addColumn<QChar>("c");
    QTest::addColumn<QString>("freqname");
    QTest::addColumn<QString>("adif");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cab");
    QTest::addColumn<QString>("cabFreq");
    QTest::addColumn<double>("nominal");

    QTest::newRow("e") << QChar(u'e') << "14 MHz"
                       << "20m"
                       << "20 m"
                       << "20M"
                       << "14000" << 14.0;
    QTest::newRow("l") << QChar(u'l') << "435 MHz"
                       << "70cm"
                       << "70 cm"
                       << "432"
                       << "432" << 430.0;
    QTest::newRow("r") << QChar(u'r') << ""
                       << "2190m"
                       << "2190m"
                       << "2190M"
                       << "2190M" << 0.137;
    QTest::newRow("all") << QChar(u'0') << ""
                         << "all"
                         << "all"
                         << "ALL"
                         << "ALL" << 0.0;
    QTest::newRow("unknown z") << QChar(u'z') << ""
                               << "???"
                               << "???"
                               << "-"
                               << "-" << 0.0;
    QTest::newRow("upper E") << QChar(u'E') << ""
                             << "???"
                             << "???"
                             << "-"
                             << "-" << 0.0;
    QTest::newRow("blank") << QChar(u' ') << ""
                           << "???"
                           << "???"
                           << "-"
                           << "-" << 0.0;
    QTest::newRow("nul") << QChar(u'\0') << ""
                         << "???"
                         << "???"
                         << "-"
                         << "-" << 0.0;
}

void TstToBaender::codeNamen()
{
    QFETCH(QChar, c);
    QFETCH(QString, freqname);
    QFETCH(QString, adif);
    QFETCH(QString, name);
    QFETCH(QString, cab);
    QFETCH(QString, cabFreq);
    QFETCH(double, nominal);
    QCOMPARE(m_baender.BandCode2Freqname(c), freqname);
    QCOMPARE(m_baender.Code2BandName(c, true), adif);
    QCOMPARE(m_baender.Code2BandName(c, false), name);
    QCOMPARE(m_baender.Code2CabName(c, false), cab);
    QCOMPARE(m_baender.Code2CabName(c, true), cabFreq);
    QCOMPARE(m_baender.Code2Freq(c, QChar(u'd')), nominal);
    // Mitband is expected to be true for every code in this table, known or not.
    QVERIFY(m_baender.Mitband(c));
}

// --- frequency to band ------------------------------------------------------------------

void TstToBaender::freq2BandUndCode_data()
{
    // With the region-1 limits set by init, Freq2Band gives the band value (20 for 14 MHz, 0.006
    // for 47 GHz) and Freq2Code the band's letter; outside every band they give 0 and a blank.
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("band");
    QTest::addColumn<QChar>("code");

    const QChar blank(u' ');
    QTest::newRow("14") << 14.0 << 20.0 << QChar(u'e');
    // On a lower limit the two differ: 13.9999 still yields the band value 20 but no code, while
    // the upper limit 14.35 yields both.
    QTest::newRow("lower limit 20m") << 13.9999 << 20.0 << blank;
    QTest::newRow("upper limit 20m") << 14.35 << 20.0 << QChar(u'e');
    QTest::newRow("above 20m") << 14.3501 << 0.0 << blank;
    QTest::newRow("lower limit 40m") << 6.9999 << 40.0 << blank;
    QTest::newRow("7.2") << 7.2 << 40.0 << QChar(u'c');
    QTest::newRow("7.25 region 1") << 7.25 << 0.0 << blank;
    QTest::newRow("47 GHz nominal") << 47088.0 << 0.006 << QChar(u't');
    QTest::newRow("2190m") << 0.137 << 2190.0 << QChar(u'r');
    // The exact lower limits of the two lowest bands likewise give a band value but no code.
    QTest::newRow("2190m lower limit") << 0.1356999 << 2190.0 << blank;
    QTest::newRow("630m lower limit") << 0.472 << 630.0 << blank;
    QTest::newRow("60m") << 5.36 << 60.0 << QChar(u'v');
    // Zero, negatives, 1e308, infinity and NaN match no band.
    QTest::newRow("zero") << 0.0 << 0.0 << blank;
    QTest::newRow("negative") << -14.0 << 0.0 << blank;
    QTest::newRow("huge") << 1e308 << 0.0 << blank;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 0.0 << blank;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0.0 << blank;
}

void TstToBaender::freq2BandUndCode()
{
    QFETCH(double, f);
    QFETCH(double, band);
    QFETCH(QChar, code);
    QCOMPARE(m_baender.Freq2Band(f), band);
    QCOMPARE(m_baender.Freq2Code(f), code);
}

void TstToBaender::freq2BandName_data()
{
    QTest::addColumn<QString>("f");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("name");

    QTest::newRow("14.2 adif") << "14.2" << int(eBandnameADIF) << "20m";
    QTest::newRow("14.2 4") << "14.2" << int(eBandName4Zeichen) << " 20m";
    QTest::newRow("14.2 5") << "14.2" << int(eBandname5Zeichen) << " 20 m";
    QTest::newRow("14.2 ohne LZ") << "14.2" << int(eBandnameOhneLZ) << "20m";
    QTest::newRow("14.2 normal") << "14.2" << int(eBandnameNormal) << "20 m";
    QTest::newRow("14.2 frage") << "14.2" << int(eBandnameMitFrageZeichen) << "20 m";
    // The minimal style is not applied here: the display name 20 m comes back.
    QTest::newRow("14.2 min keeps name") << "14.2" << int(eBandnameMin) << "20 m";
    QTest::newRow("14,2 comma") << "14,2" << int(eBandnameADIF) << "20m";
    QTest::newRow("160m 4") << "1.9" << int(eBandName4Zeichen) << "160m";
    QTest::newRow("160m 5") << "1.9" << int(eBandname5Zeichen) << "160 m";
    QTest::newRow("1.25m 4") << "223" << int(eBandName4Zeichen) << "1.25";
    QTest::newRow("1.25m 5") << "223" << int(eBandname5Zeichen) << "1.25 ";
    QTest::newRow("1.25m ohne LZ") << "223" << int(eBandnameOhneLZ) << "1.25m";
    QTest::newRow("47G 4") << "47100" << int(eBandName4Zeichen) << "0.6c";
    QTest::newRow("2m 4") << "145" << int(eBandName4Zeichen) << "  2m";
    QTest::newRow("none 5") << "100" << int(eBandname5Zeichen) << "     ";
    QTest::newRow("none 4") << "100" << int(eBandName4Zeichen) << "    ";
    QTest::newRow("none frage") << "100" << int(eBandnameMitFrageZeichen) << "???";
    QTest::newRow("none adif") << "100" << int(eBandnameADIF) << "";
    QTest::newRow("none normal") << "100" << int(eBandnameNormal) << "";
    QTest::newRow("text frage") << "abc" << int(eBandnameMitFrageZeichen) << "???";
    QTest::newRow("negative 4") << "-14.2" << int(eBandName4Zeichen) << "    ";
}

void TstToBaender::freq2BandName()
{
    QFETCH(QString, f);
    QFETCH(int, style);
    QFETCH(QString, name);
    QCOMPARE(m_baender.Freq2BandName(f, enumBandname(style)), name);
    double d = 0;
    // When ToStrings::vals accepts the text, the double overload must give the same name for the
    // parsed value.
    if (m_strings.vals(f, d))
        QCOMPARE(m_baender.Freq2BandName(m_strings.Str2Double(f), enumBandname(style)), name);
}

// --- band values ---------------------------------------------------------------------

void TstToBaender::gleicherBandwert_data()
{
    // GleicherBandwert ignores the sign and treats values that agree to five decimals as equal (20
    // and 20.000004, but not 20.00001). It counts every value from 100000 upwards as one, while
    // 99999.99999 still differs from 100000.
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("gleich");

    QTest::newRow("same") << 20.0 << 20.0 << true;
    QTest::newRow("within 1e-5 rounding") << 20.0 << 20.000004 << true;
    QTest::newRow("one in the fifth decimal") << 20.0 << 20.00001 << false;
    QTest::newRow("sign ignored") << -20.0 << 20.0 << true;
    QTest::newRow("both overflow") << 100000.0 << 5e6 << true;
    QTest::newRow("overflow and huge") << 123456.0 << 1e308 << true;
    QTest::newRow("just below overflow") << 99999.99999 << 100000.0 << false;
    QTest::newRow("0.7 vs 0.70000") << 0.7 << 0.70000 << true;
    QTest::newRow("0.012 vs 0.0121") << 0.012 << 0.0121 << false;
}

void TstToBaender::gleicherBandwert()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, gleich);
    QCOMPARE(ToBaender::GleicherBandwert(a, b), gleich);
    // Both argument orders must agree.
    QCOMPARE(ToBaender::GleicherBandwert(b, a), gleich);
}

void TstToBaender::band2Freq_data()
{
    // Band2Freq finds a band by its value or by either alternative value and returns its nominal
    // MHz. Band2Code and Band2Name match only the main value, so 13 and 0.12 reach 13 cm through
    // the alternatives but give a blank code and no name. The -1 marking an unused alternative
    // matches nothing, and 2189, though among the 2190 m names, is no value.
    QTest::addColumn<double>("B");
    QTest::addColumn<double>("freq");
    QTest::addColumn<QChar>("code");
    QTest::addColumn<QString>("adif");

    const QChar blank(u' ');
    QTest::newRow("20") << 20.0 << 14.0 << QChar(u'e') << "20m";
    QTest::newRow("13 via second alternative") << 13.0 << 2400.0 << blank << "";
    QTest::newRow("0.13") << 0.13 << 2400.0 << QChar(u'n') << "13cm";
    QTest::newRow("0.12 via first alternative") << 0.12 << 2400.0 << blank << "";
    QTest::newRow("3 via alternative") << 3.0 << 10000.0 << blank << "";
    // 1.2 is an alternative value of the 1.2 cm band, while 1.25 is the main value of the 1.25 m
    // band.
    QTest::newRow("1.2 is 24 GHz") << 1.2 << 24000.0 << blank << "";
    QTest::newRow("1.25 is 222 MHz") << 1.25 << 222.0 << QChar(u'y') << "1.25m";
    QTest::newRow("0.7") << 0.7 << 430.0 << QChar(u'l') << "70cm";
    QTest::newRow("21289 alternative of 2190m") << 21289.0 << 0.137 << blank << "";
    QTest::newRow("2189 names no value") << 2189.0 << 0.0 << blank << "";
    QTest::newRow("2190") << 2190.0 << 0.137 << QChar(u'r') << "2190m";
    QTest::newRow("10") << 10.0 << 28.0 << QChar(u'i') << "10m";
    QTest::newRow("zero") << 0.0 << 0.0 << blank << "";
    QTest::newRow("rounding") << 20.000004 << 14.0 << QChar(u'e') << "20m";
    QTest::newRow("not rounded away") << 20.00001 << 0.0 << blank << "";
    QTest::newRow("sign not compared") << -20.0 << 14.0 << QChar(u'e') << "20m";
    QTest::newRow("overflow") << 100000.0 << 0.0 << blank << "";
    QTest::newRow("huge") << 1e308 << 0.0 << blank << "";
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0.0 << blank << "";
    QTest::newRow("-1 is no alternative") << -1.0 << 0.0 << blank << "";
}

void TstToBaender::band2Freq()
{
    QFETCH(double, B);
    QFETCH(double, freq);
    QFETCH(QChar, code);
    QFETCH(QString, adif);
    QCOMPARE(m_baender.Band2Freq(B, 0), freq);
    QCOMPARE(m_baender.Band2Code(B), code);
    QCOMPARE(m_baender.Band2Name(B, true), adif);
    // Where an ADIF name exists, the display name must equal the one the code gives.
    if (!adif.isEmpty())
        QCOMPARE(m_baender.Band2Name(B, false), m_baender.Code2BandName(code, false));
}

void TstToBaender::bandName2Freq_data()
{
    // Outer blanks and tabs are trimmed before matching, but an inner double blank is not
    // collapsed. A bare 6 means 6 m, 6 cm needs the unit, and 70M is an alternative name of the 4
    // m band. BandName2FreqS returns the nominal frequency as text with a decimal comma (3,5,
    // 1,815, 70,01), or an empty string when nothing matches.
    QTest::addColumn<QString>("band");
    QTest::addColumn<double>("freq");
    QTest::addColumn<QChar>("code");
    QTest::addColumn<QString>("freqS");

    const QChar blank(u' ');
    QTest::newRow("2m with blanks") << "  2m " << 144.0 << QChar(u'k') << "144";
    QTest::newRow("70CM") << "70CM" << 430.0 << QChar(u'l') << "430";
    QTest::newRow("70cm lower case") << "70cm" << 430.0 << QChar(u'l') << "430";
    QTest::newRow("20m") << "20m" << 14.0 << QChar(u'e') << "14";
    QTest::newRow("80M") << "80M" << 3.5 << QChar(u'b') << "3,5";
    QTest::newRow("160") << "160" << 1.815 << QChar(u'a') << "1,815";
    QTest::newRow("70M is 4 m") << "70M" << 70.01 << QChar(u'u') << "70,01";
    QTest::newRow("6 is 6 m") << "6" << 50.0 << QChar(u'j') << "50";
    QTest::newRow("6 cm") << "6 cm" << 5650.0 << QChar(u'p') << "5650";
    QTest::newRow("0,6") << "0,6" << 47088.0 << QChar(u't') << "47088";
    QTest::newRow("tab around") << "\t17m\t" << 18.1 << QChar(u'f') << "18,1";
    QTest::newRow("inner double blank") << "20  m" << 0.0 << blank << "";
    QTest::newRow("empty") << "" << 0.0 << blank << "";
    QTest::newRow("blanks") << "   " << 0.0 << blank << "";
    QTest::newRow("abc") << "abc" << 0.0 << blank << "";
    QTest::newRow("-5") << "-5" << 0.0 << blank << "";
}

void TstToBaender::bandName2Freq()
{
    QFETCH(QString, band);
    QFETCH(double, freq);
    QFETCH(QChar, code);
    QFETCH(QString, freqS);
    QCOMPARE(m_baender.BandName2Freq(band, 0), freq);
    QCOMPARE(m_baender.BandName2Code(band), code);
    QCOMPARE(m_baender.BandName2FreqS(band, 0), freqS);
}

// Frequency names match only exactly: a different case or a leading blank finds nothing, and
// FreqName2Freq then gives 0.
void TstToBaender::freqName_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("adif");
    QTest::addColumn<double>("freq");

    QTest::newRow("14 MHz") << "14 MHz"
                            << "20m" << 14.0;
    QTest::newRow("435 MHz") << "435 MHz"
                             << "70cm" << 430.0;
    QTest::newRow("5,7 GHz") << "5,7 GHz"
                             << "6cm" << 5650.0;
    QTest::newRow("exact only") << "14 mhz"
                                << "" << 0.0;
    QTest::newRow("no trimming") << " 14 MHz"
                                 << "" << 0.0;
    // The two lowest bands have no frequency name: an empty text is no name.
    QTest::newRow("empty") << ""
                           << "" << 0.0;
}

void TstToBaender::freqName()
{
    QFETCH(QString, s);
    QFETCH(QString, adif);
    QFETCH(double, freq);
    QCOMPARE(m_baender.FreqName2BandName(s), adif);
    QCOMPARE(m_baender.FreqName2Freq(s), freq);
}

// --- normaliser --------------------------------------------------------------------------

void TstToBaender::freqGrenzen_data()
{
    // FreqGrenzen turns a kHz value into MHz when it lies in a known range, and a bare band number
    // into that band's nominal frequency: 14074 becomes 14.074, 10 becomes 28 (10 m) or, with
    // zehn, 10.1 (30 m), and 3 becomes 10000 (3 cm). Values just below a band start such as 1.8,
    // 18 and 24 move to its nominal frequency; 7.074, 144, zero and negatives stay.
    QTest::addColumn<double>("f");
    QTest::addColumn<bool>("zehn");
    QTest::addColumn<double>("mhz");

    QTest::newRow("14074 kHz") << 14074.0 << false << 14.074;
    QTest::newRow("1840 kHz") << 1840.0 << false << 1.84;
    QTest::newRow("MHz stays") << 7.074 << false << 7.074;
    QTest::newRow("432100 kHz") << 432100.0 << false << 432.1;
    QTest::newRow("10 is 10 m") << 10.0 << false << 28.0;
    QTest::newRow("10 is 30 m with zehn") << 10.0 << true << 10.1;
    QTest::newRow("20 with zehn") << 20.0 << true << 14.0;
    QTest::newRow("3 is 3 cm") << 3.0 << false << 10000.0;
    QTest::newRow("13 is 13 cm") << 13.0 << false << 2400.0;
    QTest::newRow("2 is 2 m") << 2.0 << false << 144.0;
    QTest::newRow("zero") << 0.0 << true << 0.0;
    QTest::newRow("18") << 18.0 << false << 18.1;
    QTest::newRow("1.8") << 1.8 << false << 1.815;
    QTest::newRow("24.8") << 24.8 << false << 24.89;
    QTest::newRow("24") << 24.0 << false << 24.89;
    // The rows fix the range edges: 1808.9 stays but 1999 becomes 1.999, 10500 stays, 69999
    // becomes 69.999 but 70000 stays, and 146001 and 320000 stay while 320001 becomes 320.001.
    QTest::newRow("1808.9 lower bound excluded") << 1808.9 << false << 1808.9;
    QTest::newRow("1999 upper bound included") << 1999.0 << false << 1.999;
    QTest::newRow("3500") << 3500.0 << false << 3.5;
    QTest::newRow("5360") << 5360.0 << false << 5.36;
    QTest::newRow("7300") << 7300.0 << false << 7.3;
    QTest::newRow("10136") << 10136.0 << false << 10.136;
    QTest::newRow("10500 excluded") << 10500.0 << false << 10500.0;
    QTest::newRow("21074") << 21074.0 << false << 21.074;
    QTest::newRow("28074") << 28074.0 << false << 28.074;
    QTest::newRow("50313") << 50313.0 << false << 50.313;
    QTest::newRow("69999") << 69999.0 << false << 69.999;
    QTest::newRow("70000 not kHz") << 70000.0 << false << 70000.0;
    QTest::newRow("144174") << 144174.0 << false << 144.174;
    QTest::newRow("146001") << 146001.0 << false << 146001.0;
    QTest::newRow("320000") << 320000.0 << false << 320000.0;
    QTest::newRow("320001") << 320001.0 << false << 320.001;
    QTest::newRow("144 MHz") << 144.0 << false << 144.0;
    QTest::newRow("-5") << -5.0 << false << -5.0;
    // Above 320000 the division has no upper limit: 1e308 becomes 1e305.
    QTest::newRow("huge") << 1e308 << false << 1e305;
}

void TstToBaender::freqGrenzen()
{
    QFETCH(double, f);
    QFETCH(bool, zehn);
    QFETCH(double, mhz);
    QCOMPARE(m_baender.FreqGrenzen(f, zehn, 0), mhz);
}

// The text form accepts a point or a comma, normalises as FreqGrenzen does and formats with five
// decimals and a point. Text it cannot read, including a sign or an exponent, counts as 0, while
// an empty text or a lone point comes back unchanged.
void TstToBaender::freqGrenzenStr_data()
{
    QTest::addColumn<QString>("fs");
    QTest::addColumn<bool>("zehn");
    QTest::addColumn<QString>("ergebnis");

    QTest::newRow("14.074") << "14.074" << false << "14.07400";
    QTest::newRow("14074") << "14074" << false << "14.07400";
    QTest::newRow("14,074") << "14,074" << false << "14.07400";
    QTest::newRow("80 band") << "80" << false << "3.50000";
    QTest::newRow("10 zehn") << "10" << true << "10.10000";
    QTest::newRow("trailing comma") << "20," << false << "14.00000";
    QTest::newRow("letters read as 0") << "abc" << false << "0.00000";
    QTest::newRow("sign read as 0") << "-5" << false << "0.00000";
    QTest::newRow("exponent read as 0") << "1e308" << false << "0.00000";
    QTest::newRow("empty unchanged") << "" << false << "";
    QTest::newRow("lone point unchanged") << "." << false << ".";
    // A result too wide for the format is shown as asterisks in its ten-dot-five shape.
    QTest::newRow("too wide gives asterisks") << "100000000000000000000" << false << "**********.*****";
}

void TstToBaender::freqGrenzenStr()
{
    QFETCH(QString, fs);
    QFETCH(bool, zehn);
    QFETCH(QString, ergebnis);
    QCOMPARE(m_baender.FreqGrenzenStr(fs, zehn, 0), ergebnis);
}

// In region 1, set by init, 7.25, 3.95 and 1.805 lie outside 40, 80 and 160 m, and 3300 lies below
// 9 cm. Region 2 widens those bands (7.3, 4, 1.7999, 3299.9999) and raises 70 cm and 2 m to 450
// and 148. Region 3 keeps 2 m at 148 but 40 m and 70 cm at their region-1 limits.
void TstToBaender::regionWechsel()
{
    QCOMPARE(m_baender.Freq2Code(7.25), QChar(u' '));
    QCOMPARE(m_baender.Freq2Code(3.95), QChar(u' '));
    QCOMPARE(m_baender.Freq2Code(435), QChar(u'l'));
    QCOMPARE(m_baender.Freq2Code(1.805), QChar(u' '));
    QCOMPARE(m_baender.Freq2Band(3300), 0.0);

    m_baender.SetBandgrenzenIARU(2);
    QCOMPARE(m_baender.Freq2Code(7.25), QChar(u'c'));
    QCOMPARE(m_baender.Freq2Code(3.95), QChar(u'b'));
    QCOMPARE(m_baender.Freq2Code(445), QChar(u'l'));
    QCOMPARE(m_baender.Freq2Code(147), QChar(u'k'));
    QCOMPARE(m_baender.Freq2Code(1.805), QChar(u'a'));
    QCOMPARE(m_baender.Freq2Band(3300), 0.09);
    QCOMPARE(m_baender.Freq2BandName(7.25, eBandnameADIF), QStringLiteral("40m"));

    m_baender.SetBandgrenzenIARU(3);
    QCOMPARE(m_baender.Freq2Code(7.25), QChar(u' '));
    QCOMPARE(m_baender.Freq2Code(445), QChar(u' '));
    QCOMPARE(m_baender.Freq2Code(147), QChar(u'k'));

    m_baender.SetBandgrenzenIARU(7); // ignored
    QCOMPARE(m_baender.Freq2Code(147), QChar(u'k'));

    m_baender.SetBandgrenzenIARU(0); // region 1 again
    QCOMPARE(m_baender.Freq2Code(147), QChar(u' '));
    QCOMPARE(m_baender.Freq2Code(7.25), QChar(u' '));
}

// --- FT8 / FT4 -------------------------------------------------------------------------

void TstToBaender::ftTestUndRunden_data()
{
    // TestFT*Freq is true only for a listed kHz value exactly. RoundFT*Freq returns the nearest
    // listed value, and the earlier one on a tie: 14072.5 is 1.5 from both 14071 and 14074 and
    // gives 14071. Anything below the list rounds up to the first entry, so a MHz value such as
    // 14.074 becomes 1840.
    QTest::addColumn<bool>("ft4");
    QTest::addColumn<double>("khz");
    QTest::addColumn<bool>("gelistet");
    QTest::addColumn<double>("gerundet");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("FT8 14074") << false << 14074.0 << true << 14074.0;
    QTest::newRow("FT8 14075") << false << 14075.0 << false << 14074.0;
    QTest::newRow("FT8 tie keeps the earlier") << false << 14072.5 << false << 14071.0;
    QTest::newRow("FT8 fraction") << false << 14074.001 << false << 14074.0;
    QTest::newRow("FT8 MHz is no kHz") << false << 14.074 << false << 1840.0;
    QTest::newRow("FT8 zero") << false << 0.0 << false << 1840.0;
    QTest::newRow("FT8 negative") << false << -5.0 << false << 1840.0;
    QTest::newRow("FT8 far above") << false << 1e9 << false << 1e9;
    // A value is only pulled to an entry less than 100000 kHz away: 532173 is 99999 above the last
    // FT8 entry 432174 and rounds to it, while 532174 is 100000 above it and stays.
    QTest::newRow("FT8 just in reach") << false << 532173.0 << false << 432174.0;
    QTest::newRow("FT8 just out of reach") << false << 532174.0 << false << 532174.0;
    QTest::newRow("FT4 500") << true << 500.0 << false << 3575.0;
    QTest::newRow("FT4 zero") << true << 0.0 << false << 3575.0;
    QTest::newRow("FT4 14080") << true << 14080.0 << true << 14080.0;
    // 14074 is in the FT8 list, not the FT4 list, so it is unlisted here and rounds to the nearby
    // FT4 entry 14080.
    QTest::newRow("FT4 14074 is FT8") << true << 14074.0 << false << 14080.0;
    // 300000 is 155830 above the last FT4 entry 144170, so it stays.
    QTest::newRow("FT4 above the list") << true << 300000.0 << false << 300000.0;
    // QCOMPARE counts two NaNs as equal, so NaN must come back as NaN.
    QTest::newRow("FT4 nan") << true << nan << false << nan;
}

void TstToBaender::ftTestUndRunden()
{
    QFETCH(bool, ft4);
    QFETCH(double, khz);
    QFETCH(bool, gelistet);
    QFETCH(double, gerundet);
    if (ft4) {
        QCOMPARE(m_baender.TestFT4Freq(khz), gelistet);
        QCOMPARE(m_baender.RoundFT4Freq(khz), gerundet);
    } else {
        QCOMPARE(m_baender.TestFT8Freq(khz), gelistet);
        QCOMPARE(m_baender.RoundFT8Freq(khz), gerundet);
    }
}

// getListeFreqnamen replaces the list's content, dropping the old entry, with the frequency names
// from 50 MHz upwards in rising order. The HF names and the empty names of the two lowest bands
// are left out.
void TstToBaender::listeFreqnamen()
{
    QStringList ts{QStringLiteral("old entry")};
    m_baender.getListeFreqnamen(ts);
    const QStringList erwartet{"50 MHz",  "70 MHz",  "145 MHz", "222 MHz", "435 MHz", "920 MHz", "1,3 GHz",
                               "2,3 GHz", "3,4 GHz", "5,7 GHz", "10 GHz",  "24 GHz",  "47 GHz"};
    QCOMPARE(ts, erwartet);
}

// Hostile texts: empty, letters, a sign, an exponent, a million digits, an embedded NUL, only
// NULs, a million digits split by a comma, two Latin-1 letters and commas. Every text lookup must
// return for each of them; only the three results below are checked.
void TstToBaender::feindlicheEingaben()
{
    const QString megabyte(1 << 20, u'7');
    const QString mitNul = QStringLiteral("14") + QChar(u'\0') + QStringLiteral("074");
    const QString lauterNul(64, QChar(u'\0'));
    const QString ziffernUndMuell = QString(1 << 19, u'1') + QStringLiteral(",") + QString(1 << 19, u'9');
    for (const QString &s :
         {QString(), QStringLiteral("abc"), QStringLiteral("-5"), QStringLiteral("1e308"), megabyte, mitNul, lauterNul,
          ziffernUndMuell, QStringLiteral("\u00ff\u00fe"), QStringLiteral(",,,")}) {
        (void)m_baender.FreqS2Code(s);
        (void)m_baender.Freq2BandName(s, eBandName4Zeichen);
        (void)m_baender.BandName2Freq(s, 0);
        (void)m_baender.BandName2FreqS(s, 0);
        (void)m_baender.BandName2Code(s);
        (void)m_baender.FreqName2BandName(s);
        (void)m_baender.FreqGrenzenStr(s, true, 0);
    }
    // A million-digit number is far outside every band.
    QCOMPARE(m_baender.FreqS2Code(megabyte), QChar(u' '));
    QCOMPARE(m_baender.Freq2BandName(mitNul, eBandnameMitFrageZeichen), QStringLiteral("???"));
    // A run of NULs matches no band name.
    QCOMPARE(m_baender.BandName2Code(lauterNul), QChar(u' '));
}

QTEST_APPLESS_MAIN(TstToBaender)
#include "tst_tobaender.moc"
