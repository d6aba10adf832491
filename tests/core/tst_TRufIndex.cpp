/*
 * Checks TRufIndex, an index of the QSOs in a TLogbuch logbook file keyed by base call, against
 * what the store itself reads from the same file. Each test writes a logbook into a temporary
 * folder, puts a TLogbuch on that folder and a TRufIndex on the TLogbuch, builds it with BaueJetzt
 * or in the background with Starte, and then queries it through Frage, QSOs, RufeMitTeil, Zeilen
 * and Pruefe. The helpers referenz and reihe turn the file and the index into sorted lists of the
 * same tuples, so a whole index can be compared in one step. The file must exist before the build,
 * and the index must be ready before it is queried, since an index that is not ready answers with
 * no QSOs. Writes made through the store, such as appending, changing, deleting or replacing the
 * logbook, must keep the index matching the file.
 */
#include "TRufIndex.h"
#include "TestDienste.h"

#include "TLogbuch.h"
#include "TestSupport.h"
#include "TextFile.h"
#include "ToBaender.h"
#include "ToStrings.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Builds one logbook line with TLogbuch::QSOZeile from a 14-field list. The two "59" values and
// "DK9XY" are the same in every line, so lines built here differ only in call, date, time, mode,
// frequency and name.
QString zeile(const QString &call, const QString &datum, const QString &utc, const QString &mode, const QString &freq,
              const QString &name = QString())
{
    return TLogbuch::QSOZeile({call, datum, utc, mode, freq, u"59"_s, u"59"_s, name, QString(), QString(), QString(),
                               QString(), u"DK9XY"_s, QString()});
}

// Finds the band index whose ADIF name matches by scanning the band table from MinIndex to
// MaxIndex. An unknown name gives kKeinBand, so a misspelled name silently turns an expectation
// into "no band".
int band(const char *adif)
{
    const ToBaender &b = oBaender();
    for (int i = b.MinIndex(); i <= b.MaxIndex(); ++i) {
        if (b.arrBaender[size_t(i)].sNameADIF == QLatin1StringView(adif))
            return i;
    }
    return TRufIndex::kKeinBand;
}

// Every QSO of the index as (call key, line, date, minutes, band, mode).
using Liste = std::vector<std::tuple<QString, int, int, int, int, QString>>;

// Asks the index for the QSOs of the base call of each given call. The QSet collapses calls that
// share a base, such as DL1ABC and DL1ABC/P, so each key's QSOs are listed once. Sorting makes the
// result independent of the order the index keeps its QSOs in, so it can be compared with
// referenz.
Liste reihe(const TRufIndex &index, const QStringList &calls)
{
    QSet<QString> keys;
    for (const QString &c : calls)
        keys.insert(TRufIndex::Basisrufzeichen(c));
    Liste r;
    for (const QString &k : std::as_const(keys)) {
        for (const TRufIndex::QSO &q : index.QSOs(k))
            r.emplace_back(k, q.zeile, q.datum, q.minuten, q.band, q.mode);
    }
    std::sort(r.begin(), r.end());
    return r;
}

// What the index must hold, taken from the file's lines the way the store
// reads them.
Liste referenz(const QString &dir, QStringList &calls)
{
    // Required out parameter of LadeLogbuchZeilen; its value is not used here.
    bool exists = false;
    // The lines come from the store's own reader, so the reference follows the store's handling of
    // encodings and line ends.
    const QStringList zeilen = TLogbuch(dir).LadeLogbuchZeilen(exists);
    Liste r;
    // The loop index i becomes the QSO's line number, so blank and skipped lines still take up a
    // number, as they do in the index.
    for (int i = 0; i < zeilen.size(); ++i) {
        const QStringList f = TLogbuch::QSOFelder(zeilen.at(i));
        const QString key = TRufIndex::Basisrufzeichen(f.at(TLogbuch::kCall));
        // A line whose call gives no base call, for example an empty line, has no entry in the
        // index, so it is left out here too.
        if (key.isEmpty())
            continue;
        // The raw call text is collected so that reihe asks the index for exactly the keys found
        // here.
        calls.append(f.at(TLogbuch::kCall));
        const QString utc = f.at(TLogbuch::kUTC);
        // Minutes stay -1 unless the time is H:MM or HH:MM with an hour below 24 and a minute
        // below 60. For example, "20:15" gives 20*60+15 = 1215, while "24:00" and "12:60" give -1.
        int minuten = -1;
        if (QRegularExpression(u"^\\d{1,2}:\\d\\d$"_s).match(utc).hasMatch()) {
            const int h = utc.section(u':', 0, 0).toInt();
            const int m = utc.section(u':', 1, 1).toInt();
            if (h < 24 && m < 60)
                minuten = h * 60 + m;
        }
        // Date and band come from the index's own static helpers, which are tested on their own
        // above. The mode is upper-cased, so the index is expected to store modes in upper case.
        r.emplace_back(key, i, TRufIndex::DatumAusText(f.at(TLogbuch::kDatum)), minuten,
                       TRufIndex::BandAusFrequenz(f.at(TLogbuch::kFreq)), f.at(TLogbuch::kMode).toUpper());
    }
    std::sort(r.begin(), r.end());
    return r;
}

// Odd ones among them: blanks around a '/', lower case, longer than 16
// bytes (one so long that the line's fifth field starts beyond its 64th
// byte), an umlaut, a tab inside.
const char *const kCalls[] = {"DL1ABC",
                              "DL1ABC/P",
                              "EA8/DL1ABC",
                              "dl1abc/mm",
                              "DK5XY",
                              "OE3ZZZ",
                              "F/G4ABC",
                              "G4ABC",
                              "9A1A",
                              "VK9/DL1AB",
                              "DL1AB",
                              "dl1abc / p",
                              "g4abc",
                              "DL1ABCDEFGHIJKLMN",
                              "DL1ABCDEFGHIJKLMN/P",
                              "DL1\xC3\x84"
                              "BC",
                              "DL1\tABC",
                              "DL1ABC/QRP/AN/UNUSUALLY/LONG/CALL/WHOSE/FIRST/FIELDS/PASS/THE/64TH/BYTE"};
// Modes in mixed case, a long one with a slash, one with digits and letters, and an empty one.
const char *const kModi[] = {"SSB", "CW", "FT8", "ssb", "Olivia-8/250", "PSK31rtty", ""};
// Frequencies with a comma or a point, short fractions, values that lie in no band, letters, and
// an empty text.
const char *const kFreqs[] = {"14,205", "14.074", "7,030", "3.650", "145,500", "28,4", "0,5", "abc", ""};

// With quotes false no line has a double quote (a file's piece without
// one is read another way); with kurze many lines of a byte or two, so
// that a 64-byte block holds more than four breaks.
QString zufallsZeile(QRandomGenerator &z, bool quotes = true, bool kurze = false)
{
    // Picks a uniformly random entry from any of the arrays and decodes it as UTF-8.
    const auto wahl = [&z](const auto &liste) { return QString::fromUtf8(liste[z.bounded(int(std::size(liste)))]); };
    // With kurze set, one line in three is one of the six tiny lines, including an empty one and a
    // single blank.
    if (kurze && z.bounded(3) == 0) {
        const char *const kurz[] = {"", ";", "x", "k1a", "K1A;", " "};
        return wahl(kurz);
    }
    // One line in twenty is either empty or text without a field separator.
    if (z.bounded(20) == 0)
        return z.bounded(2) ? QString() : u"Unsinn ohne Trenner"_s;
    // The day only runs from 1 to 28, so every date is valid whatever the month. The year runs
    // from 2000 to 2029.
    const QString datum = QString::asprintf("%02d.%02d.20%02d", 1 + z.bounded(28), 1 + z.bounded(12), z.bounded(30));
    // Hours 0–23 and minutes 0–59, so every generated time is valid.
    const QString utc = QString::asprintf("%02d:%02d", z.bounded(24), z.bounded(60));
    if (quotes && z.bounded(10) == 0) // a line the field reader takes in its quoted form
        return u"\""_s + wahl(kCalls) + u"\";\""_s + datum + u"\";\""_s + utc + u"\";\""_s + wahl(kModi) + u"\";\""_s
            + wahl(kFreqs) + u"\""_s;
    // The name contains a non-ASCII letter, so every ordinary line depends on how the file is
    // encoded.
    return zeile(wahl(kCalls), datum, utc, wahl(kModi), wahl(kFreqs), u"Jürgen"_s);
}

} // namespace

// Each slot gets its own QTemporaryDir, so no logbook carries over between tests. The shared band
// table is the only state that one test could change for the next.
class TstTRufIndex : public QObject
{
    Q_OBJECT

    TestDienste<ToStrings, ToBaender> m_dienste;

    // Writes the lines to the path where a TLogbuch on that folder looks for its file, and returns
    // the path. If the write fails, qFatal stops the whole run rather than just the current test.
    QString schreibe(const QTemporaryDir &dir, const QStringList &zeilen)
    {
        const QString pfad = TLogbuch(dir.path()).Pfad();
        if (!TextFile::write(pfad, zeilen))
            qFatal("cannot write fixture");
        return pfad;
    }

private Q_SLOTS:
    void basisrufzeichen_data();
    void basisrufzeichen();
    void frequenzUndDatum_data();
    void frequenzUndDatum();
    void frequenzWieStr2Double();
    void bandgrenzenDerRegion();
    void frage_data();
    void frage();
    void letzterQSO_data();
    void letzterQSO();
    void ohneDenGeaendertenQSO();
    void rufeMitTeil_data();
    void rufeMitTeil();
    void imHintergrund();
    void dateiVonAussen_data();
    void dateiVonAussen();
    void schreibenHaeltIndexRichtig_data();
    void schreibenHaeltIndexRichtig();
    void fehlendeDatei();
    void grosseDatei_data();
    void grosseDatei();
};

// Expected base calls. Calls are trimmed and upper-cased, then split at '/'. Of the parts that
// contain a digit the longest wins, and the first wins on a tie. With no such part the longest
// part is used, as in QRP/ABCD giving ABCD. Input that is only slashes, or empty, gives an empty
// key.
void TstTRufIndex::basisrufzeichen_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("basis");
    QTest::newRow("plain") << u"DL1ABC"_s << u"DL1ABC"_s;
    QTest::newRow("/P") << u"DL1ABC/P"_s << u"DL1ABC"_s;
    QTest::newRow("prefix") << u"EA8/DL1ABC"_s << u"DL1ABC"_s;
    QTest::newRow("/MM") << u"DL1ABC/MM"_s << u"DL1ABC"_s;
    QTest::newRow("both") << u"PA/DL1ABC/P"_s << u"DL1ABC"_s;
    QTest::newRow("lower case") << u"ea8/dl1abc/p"_s << u"DL1ABC"_s;
    QTest::newRow("prefix with digit is shorter") << u"VK9/DL1AB"_s << u"DL1AB"_s;
    QTest::newRow("suffix with digit is shorter") << u"DL1AB/VK9X"_s << u"DL1AB"_s;
    QTest::newRow("equally long parts: the first") << u"DL1AB/OE1XY"_s << u"DL1AB"_s;
    QTest::newRow("part without a digit is no call") << u"W1AW/MOBILE"_s << u"W1AW"_s;
    QTest::newRow("region digit") << u"DL1ABC/3"_s << u"DL1ABC"_s;
    QTest::newRow("trailing slash") << u"DL1ABC/"_s << u"DL1ABC"_s;
    QTest::newRow("no part looks like a call") << u"QRP/ABCD"_s << u"ABCD"_s;
    QTest::newRow("blanks around") << u"  dk5xy "_s << u"DK5XY"_s;
    QTest::newRow("only slashes") << u"//"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TstTRufIndex::basisrufzeichen()
{
    QFETCH(QString, call);
    QFETCH(QString, basis);
    // The base call is the key under which the index files and looks up QSOs.
    QCOMPARE(TRufIndex::Basisrufzeichen(call), basis);
}

// Frequency texts in MHz with a comma or a point, a separator with nothing after it, surrounding
// blanks, a gap between bands, letters and an empty text.
void TstTRufIndex::frequenzUndDatum_data()
{
    QTest::addColumn<QString>("freq");
    QTest::addColumn<int>("band");
    QTest::newRow("comma") << u"14,074"_s << band("20m");
    QTest::newRow("point") << u"14.074"_s << band("20m");
    QTest::newRow("lower edge") << u"14,000"_s << band("20m");
    QTest::newRow("short fraction") << u"7,1"_s << band("40m");
    QTest::newRow("separator at end") << u"50,"_s << band("6m");
    QTest::newRow("2 m") << u"145.500"_s << band("2m");
    QTest::newRow("70 cm") << u"432,100"_s << band("70cm");
    QTest::newRow("blanks") << u" 3,650 "_s << band("80m");
    QTest::newRow("between bands") << u"12,000"_s << TRufIndex::kKeinBand;
    QTest::newRow("letters") << u"abc"_s << TRufIndex::kKeinBand;
    QTest::newRow("empty") << QString() << TRufIndex::kKeinBand;
}

void TstTRufIndex::frequenzUndDatum()
{
    QFETCH(QString, freq);
    QFETCH(int, band);
    QCOMPARE(TRufIndex::BandAusFrequenz(freq), band);
    // DatumAusText turns D.M.YYYY into the number YYYYMMDD. For example, "12.05.2024" gives
    // 20240512 and "1.5.2024" gives 20240501. An ISO date or day 32 gives 0. These checks run
    // again in every data row.
    QCOMPARE(TRufIndex::DatumAusText(u"12.05.2024"_s), 20240512);
    QCOMPARE(TRufIndex::DatumAusText(u"1.5.2024"_s), 20240501);
    QCOMPARE(TRufIndex::DatumAusText(u"2024-05-12"_s), 0);
    QCOMPARE(TRufIndex::DatumAusText(u"32.05.2024"_s), 0);
}

// The quick reading of usual frequency texts must give the band
// Str2Double gives, up to the last bit at the band edges.
void TstTRufIndex::frequenzWieStr2Double()
{
    // Odd forms are included as well: two separators ("1,2.3"), a leading point (".5") and leading
    // zeros ("00014,100").
    QStringList texte = {u"14,35"_s,  u"14.350"_s, u"14,3501"_s,  u"1,81"_s,   u"1.8"_s,      u"3,8"_s,
                         u"29,7"_s,   u"144"_s,    u"146,0"_s,    u"0,1357"_s, u"0,137"_s,    u"10,15"_s,
                         u"5,3515"_s, u"1,2.3"_s,  u"14,074.5"_s, u".5"_s,     u"00014,100"_s};
    const ToBaender &b = oBaender();
    for (const TTrv5Band &x : b.arrBaender) {
        // Both edges of every band, written with six places, each once with a point and once with
        // a comma.
        for (double f : {x.dFreqMin, x.dFreqMax}) {
            const QString s = QString::number(f, 'f', 6);
            texte << s << QString(s).replace(u'.', u',');
            // A hair inside and outside, with many places.
            for (double d : {-1e-9, 1e-9, -1e-6, 1e-6})
                texte << QString::number(f + d, 'f', 9).replace(u'.', u',') << QString::number(f + d, 'f', 12);
        }
    }
    // The build reads the same texts from a file (its own band search).
    QStringList zeilen;
    // Each text gets its own call DL<k>AB, so the QSO built from text k can be found again by that
    // call alone.
    for (qsizetype k = 0; k < texte.size(); ++k)
        zeilen << zeile(u"DL%1AB"_s.arg(k), u"01.01.2024"_s, u"12:00"_s, u"SSB"_s, texte.at(k));
    QTemporaryDir dir;
    schreibe(dir, zeilen);
    TLogbuch lb(dir.path());
    TRufIndex index(lb);
    // Built synchronously, so the index is ready for the queries below.
    index.BaueJetzt();
    for (qsizetype k = 0; k < texte.size(); ++k) {
        const QString &t = texte.at(k);
        // The expected band comes from the store's usual path: Str2Double, then Freq2Band, then a
        // search for the band whose dWert equals the result.
        const double wert = b.Freq2Band(oStrings().Str2Double(t));
        int erwartet = TRufIndex::kKeinBand;
        // A value of 0 from Freq2Band means no band, so the search is skipped and kKeinBand stays
        // the expectation.
        for (int i = b.MinIndex(); i <= b.MaxIndex() && wert != 0; ++i) {
            if (b.arrBaender[size_t(i)].dWert == wert) {
                erwartet = i;
                break;
            }
        }
        // Both the static helper and the band the build stored for the line must equal the
        // Str2Double result.
        QVERIFY2(TRufIndex::BandAusFrequenz(t) == erwartet, qPrintable(t));
        const QList<TRufIndex::QSO> q = index.QSOs(u"DL%1AB"_s.arg(k));
        QCOMPARE(q.size(), 1);
        QVERIFY2(q.first().band == erwartet, qPrintable(t));
    }
}

// The band search is kept between calls: it must follow the limits of
// another IARU region, also for QSOs of an index built before.
void TstTRufIndex::bandgrenzenDerRegion()
{
    // Under the limits in force at the start, 7,250 lies outside 40 m, as the first check asserts.
    QTemporaryDir dir;
    schreibe(dir, {zeile(u"DL1ABC"_s, u"12.05.2024"_s, u"20:15"_s, u"SSB"_s, u"7,250"_s)});
    TLogbuch lb(dir.path());
    TRufIndex index(lb);
    index.BaueJetzt();
    const int b40 = band("40m");
    QCOMPARE(TRufIndex::BandAusFrequenz(u"7,250"_s), TRufIndex::kKeinBand);
    // Frage takes a band index, not a frequency. Asked for 40 m, it finds no dupe while 7,250
    // belongs to no band.
    QVERIFY(!index.Frage(u"DL1ABC"_s, b40, u"SSB"_s).dupe);
    // After the switch, the index built earlier must count its QSO as 40 m without being rebuilt.
    oBaender().SetBandgrenzenIARU(2); // 40 m reaches 7.3 MHz there
    QCOMPARE(TRufIndex::BandAusFrequenz(u"7,250"_s), b40);
    // The byte-view overload with a decimal point must follow the switched limits as well.
    QCOMPARE(TRufIndex::BandAusFrequenz(QByteArrayView("7.25")), b40);
    QVERIFY(index.Frage(u"DL1ABC"_s, b40, u"SSB"_s).dupe);
    // Back to region 1, the limits the test started with, because the band table is global and the
    // remaining tests depend on it.
    oBaender().SetBandgrenzenIARU(1);
    QCOMPARE(TRufIndex::BandAusFrequenz(u"7,250"_s), TRufIndex::kKeinBand);
    QVERIFY(!index.Frage(u"DL1ABC"_s, b40, u"SSB"_s).dupe);
}

// anzahl is the number of QSOs under the base call, letztesDatum the date of the latest one, dupe
// whether the same band and mode were already worked, and dupeDatum the date of that QSO. In
// "garbage line", the text "Unsinn" gives the base call UNSINN with no valid date, so it counts
// once with date 0.
void TstTRufIndex::frage_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("freq");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("letztesDatum");
    QTest::addColumn<bool>("dupe");
    QTest::addColumn<int>("dupeDatum");
    // Logbook: see frage().
    QTest::newRow("same band and mode") << u"DL1ABC"_s << u"14,250"_s << u"SSB"_s << 4 << 20240512 << true << 20240512;
    QTest::newRow("portable form typed") << u"EA8/DL1ABC/P"_s << u"14.1"_s << u"ssb"_s << 4 << 20240512 << true
                                         << 20240512;
    QTest::newRow("older dupe on 40 m") << u"DL1ABC"_s << u"7,150"_s << u"CW"_s << 4 << 20240512 << true << 20230301;
    QTest::newRow("other band") << u"DL1ABC"_s << u"28,500"_s << u"SSB"_s << 4 << 20240512 << false << 0;
    QTest::newRow("lower case in the file")
        << u"DL1ABC"_s << u"21,200"_s << u"SSB"_s << 4 << 20240512 << true << 20221224;
    QTest::newRow("other mode") << u"DL1ABC"_s << u"14,074"_s << u"FT8"_s << 4 << 20240512 << false << 0;
    QTest::newRow("other mode on a worked band")
        << u"DL1ABC"_s << u"7,150"_s << u"SSB"_s << 4 << 20240512 << false << 0;
    QTest::newRow("no frequency") << u"DL1ABC"_s << QString() << u"SSB"_s << 4 << 20240512 << false << 0;
    QTest::newRow("new call") << u"DK5XY"_s << u"14,250"_s << u"SSB"_s << 0 << 0 << false << 0;
    QTest::newRow("line with quotes") << u"OE3ZZZ"_s << u"3,7"_s << u"SSB"_s << 1 << 20200101 << true << 20200101;
    QTest::newRow("garbage line") << u"UNSINN"_s << u"14,2"_s << u"SSB"_s << 1 << 0 << false << 0;
    QTest::newRow("empty call") << QString() << u"14,2"_s << u"SSB"_s << 0 << 0 << false << 0;
}

void TstTRufIndex::frage()
{
    QFETCH(QString, call);
    QFETCH(QString, freq);
    QFETCH(QString, mode);
    QFETCH(int, anzahl);
    QFETCH(int, letztesDatum);
    QFETCH(bool, dupe);
    QFETCH(int, dupeDatum);

    QTemporaryDir dir;
    const QString pfad = schreibe(dir,
                                  {
                                      zeile(u"DL1ABC"_s, u"01.03.2023"_s, u"10:00"_s, u"CW"_s, u"7,020"_s),
                                      QString(),
                                      zeile(u"DL1ABC/P"_s, u"12.05.2024"_s, u"20:15"_s, u"SSB"_s, u"14,205"_s),
                                      u"Unsinn"_s,
                                      u";;;;;;"_s,
                                      zeile(u"EA8/DL1ABC"_s, u"12.05.2024"_s, u"08:00"_s, u"SSB"_s, u"14.300"_s),
                                      u"\"OE3ZZZ\";\"01.01.2020\";\"12:00\";\"SSB\";\"3,700\""_s,
                                      zeile(u"dl1abc"_s, u"24.12.2022"_s, u"23:59"_s, u"ssb"_s, u"21,300"_s),
                                  });
    TLogbuch lb(dir.path());
    TRufIndex index(lb);
    index.BaueJetzt();
    QVERIFY(index.Bereit());
    // Zeilen counts every line of the file, including the empty line, the garbage line and the
    // separator-only line.
    QCOMPARE(index.Zeilen(), 8);
    const TRufIndex::Auskunft a = index.Frage(call, TRufIndex::BandAusFrequenz(freq), mode);
    QCOMPARE(a.anzahl, anzahl);
    // letztes is only meaningful when at least one QSO was found.
    if (anzahl > 0)
        QCOMPARE(a.letztes.datum, letztesDatum);
    QCOMPARE(a.dupe, dupe);
    if (dupe)
        QCOMPARE(a.dupeQSO.datum, dupeDatum);
    if (call == u"DL1ABC"_s && freq == u"14,250"_s) {
        // The later of the two QSOs of that day, its line and band.
        QCOMPARE(a.letztes.minuten, 20 * 60 + 15);
        QCOMPARE(a.letztes.zeile, 2);
        QCOMPARE(a.letztes.band, band("20m"));
        QCOMPARE(a.letztes.mode, u"SSB"_s);
    }
}

// An invalid time such as 24:00 or 12:60 yields no minutes, so the valid time on the other line is
// the latest even though it comes first in the file.
void TstTRufIndex::letzterQSO_data()
{
    QTest::addColumn<QString>("utc0");
    QTest::addColumn<QString>("utc1");
    QTest::addColumn<int>("zeileNr");
    QTest::addColumn<int>("minuten");
    QTest::newRow("later time wins") << u"12:00"_s << u"23:59"_s << 1 << 23 * 60 + 59;
    QTest::newRow("24:00 is no time") << u"12:00"_s << u"24:00"_s << 0 << 12 * 60;
    QTest::newRow("minute 60 is no time") << u"12:00"_s << u"12:60"_s << 0 << 12 * 60;
}

// Two QSOs of one day: the later valid time is the latest QSO.
void TstTRufIndex::letzterQSO()
{
    QFETCH(QString, utc0);
    QFETCH(QString, utc1);
    QFETCH(int, zeileNr);
    QFETCH(int, minuten);
    QTemporaryDir dir;
    const QString pfad = schreibe(dir,
                                  {zeile(u"DL1ABC"_s, u"12.05.2024"_s, utc0, u"SSB"_s, u"14,205"_s),
                                   zeile(u"DL1ABC"_s, u"12.05.2024"_s, utc1, u"SSB"_s, u"14,205"_s)});
    TLogbuch lb(dir.path());
    TRufIndex index(lb);
    index.BaueJetzt();
    // Both lines are the same QSO on the same band and mode, so anzahl is 2.
    const TRufIndex::Auskunft a = index.Frage(u"DL1ABC"_s, band("20m"), u"SSB"_s);
    QCOMPARE(a.anzahl, 2);
    QCOMPARE(a.letztes.zeile, zeileNr);
    QCOMPARE(a.letztes.minuten, minuten);
}

// The part is matched case-insensitively anywhere in the base call. Results come in the order
// their first line appears in the file, each base call at most once, and at most hoechstens of
// them. "DL1" matches only DL1ABC, because DL1XYZ is deleted before the query.
void TstTRufIndex::rufeMitTeil_data()
{
    QTest::addColumn<QString>("teil");
    QTest::addColumn<int>("hoechstens");
    QTest::addColumn<QStringList>("rufe");
    QTest::newRow("contains, file order") << u"abc"_s << 6 << QStringList{u"DL1ABC"_s, u"K1ABC"_s, u"OH1ABC"_s};
    QTest::newRow("base calls once") << u"DL1"_s << 6 << QStringList{u"DL1ABC"_s};
    QTest::newRow("at most") << u"1"_s << 2 << QStringList{u"DL1ABC"_s, u"K1ABC"_s};
    // The calls lie side by side in the index: "ABCK1" spans DL1ABC and K1ABC.
    QTest::newRow("not across two calls") << u"ABCK1"_s << 6 << QStringList{};
    QTest::newRow("deleted call") << u"XYZ"_s << 6 << QStringList{};
    QTest::newRow("blank") << u" "_s << 6 << QStringList{};
}

void TstTRufIndex::rufeMitTeil()
{
    QFETCH(QString, teil);
    QFETCH(int, hoechstens);
    QFETCH(QStringList, rufe);

    QTemporaryDir dir;
    const QString pfad = schreibe(dir,
                                  {
                                      zeile(u"DL1ABC/P"_s, u"01.03.2023"_s, u"10:00"_s, u"CW"_s, u"7,020"_s),
                                      zeile(u"K1ABC"_s, u"01.03.2023"_s, u"10:05"_s, u"CW"_s, u"7,020"_s),
                                      zeile(u"EA8/DL1ABC"_s, u"01.03.2023"_s, u"10:10"_s, u"CW"_s, u"7,020"_s),
                                      zeile(u"DL1XYZ"_s, u"01.03.2023"_s, u"10:15"_s, u"CW"_s, u"7,020"_s),
                                      zeile(u"oh1abc"_s, u"01.03.2023"_s, u"10:20"_s, u"CW"_s, u"7,020"_s),
                                  });
    TLogbuch lb(dir.path());
    TRufIndex index(lb);
    index.BaueJetzt();
    QVERIFY(index.Bereit());
    // A call whose only QSO is deleted is no suggestion.
    QVERIFY(
        lb.LoescheQSOZeile(TLogbuch::QSOFelder(zeile(u"DL1XYZ"_s, u"01.03.2023"_s, u"10:15"_s, u"CW"_s, u"7,020"_s))));
    QVERIFY(index.Bereit());
    QCOMPARE(index.RufeMitTeil(teil, hoechstens), rufe);
}

// The fourth argument of Frage is the fields of a QSO being edited. One matching QSO is taken out
// of both the count and the dupe search; fields that match no QSO of the asked call take nothing
// out.
void TstTRufIndex::ohneDenGeaendertenQSO()
{
    QTemporaryDir dir;
    const QString a = zeile(u"DL1ABC"_s, u"12.05.2024"_s, u"20:15"_s, u"SSB"_s, u"14,205"_s);
    const QString b = zeile(u"DL1ABC/P"_s, u"01.03.2023"_s, u"10:00"_s, u"CW"_s, u"7,020"_s);
    // The file is b, a, a: three DL1ABC QSOs, two of them identical.
    const QString pfad = schreibe(dir, {b, a, a});
    TLogbuch lb(dir.path());
    TRufIndex index(lb);
    index.BaueJetzt();
    const int b20 = band("20m");
    // Two identical QSOs: leaving one out keeps the other as a dupe.
    TRufIndex::Auskunft x = index.Frage(u"DL1ABC"_s, b20, u"SSB"_s, TLogbuch::QSOFelder(a));
    QCOMPARE(x.anzahl, 2);
    QVERIFY(x.dupe);
    QCOMPARE(x.dupeQSO.zeile, 1); // the change takes the later line; the earlier one is the dupe
    // The only QSO on 40 m CW is the one being changed: no dupe.
    x = index.Frage(u"DL1ABC"_s, band("40m"), u"CW"_s, TLogbuch::QSOFelder(b));
    QCOMPARE(x.anzahl, 2);
    QVERIFY(!x.dupe);
    // A QSO of another call does not reduce the count.
    x = index.Frage(u"DK5XY"_s, b20, u"SSB"_s, TLogbuch::QSOFelder(a));
    QCOMPARE(x.anzahl, 0);
    // The fields belong to DK5XY, so none of DL1ABC's three QSOs is taken out.
    x = index.Frage(u"DL1ABC"_s, b20, u"SSB"_s,
                    TLogbuch::QSOFelder(zeile(u"DK5XY"_s, u"12.05.2024"_s, u"20:15"_s, u"SSB"_s, u"14,205"_s)));
    QCOMPARE(x.anzahl, 3);
}

void TstTRufIndex::imHintergrund()
{
    QTemporaryDir dir;
    const QString pfad = schreibe(dir, {zeile(u"DL1ABC"_s, u"12.05.2024"_s, u"20:15"_s, u"SSB"_s, u"14,205"_s)});
    TLogbuch lb(dir.path());
    TRufIndex index(lb);
    // A new index is not ready until it has been built.
    QVERIFY(!index.Bereit());
    QCOMPARE(index.Frage(u"DL1ABC"_s, band("20m"), u"SSB"_s).anzahl, 0); // not ready: no answer
    QSignalSpy spy(&index, &TRufIndex::geaendert);
    // Starte builds in the background. QTRY_VERIFY keeps the event loop running until the index
    // reports it is ready, and the build must emit geaendert at least once.
    index.Starte();
    QTRY_VERIFY(index.Bereit());
    QVERIFY(spy.count() >= 1);
    QCOMPARE(index.Frage(u"DL1ABC"_s, band("20m"), u"SSB"_s).anzahl, 1);
}

void TstTRufIndex::dateiVonAussen_data()
{
    QTest::addColumn<bool>("gleicheGroesse");
    QTest::newRow("other size") << false;
    QTest::newRow("same size, later time") << true;
}

// The file is changed behind the store's back. Pruefe returns true while the file is as the index
// knows it. When it sees a change it returns false, and the index stops being ready until a
// background rebuild ends.
void TstTRufIndex::dateiVonAussen()
{
    QFETCH(bool, gleicheGroesse);
    QTemporaryDir dir;
    const QString pfad = schreibe(dir, {zeile(u"DL1ABC"_s, u"12.05.2024"_s, u"20:15"_s, u"SSB"_s, u"14,205"_s)});
    TLogbuch lb(dir.path());
    TRufIndex index(lb);
    index.BaueJetzt();
    QVERIFY(index.Pruefe());

    QByteArray bytes = TestSupport::readBytes(pfad);
    // "DK5XYZ" has as many bytes as "DL1ABC", so this row changes the content without changing the
    // size.
    if (gleicheGroesse)
        bytes.replace("DL1ABC", "DK5XYZ");
    else
        bytes.append(zeile(u"DK5XY"_s, u"13.05.2024"_s, u"10:00"_s, u"CW"_s, u"7,020"_s).toLatin1() + "\r\n");
    QVERIFY(TestSupport::writeBytes(pfad, bytes));
    if (gleicheGroesse) {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The modification time is pushed 5 seconds later, so this row's change can only show in
        // the timestamp.
        QVERIFY(f.setFileTime(QFileInfo(pfad).lastModified().addSecs(5), QFileDevice::FileModificationTime));
    }

    QVERIFY(!index.Pruefe()); // seen as changed: rebuilt in the background
    QVERIFY(!index.Bereit());
    QTRY_VERIFY(index.Bereit());
    QVERIFY(index.Pruefe());
    const QString neu = gleicheGroesse ? u"DK5XYZ"_s : u"DK5XY"_s;
    // kKeinBand and an empty mode just ask for the count of QSOs under the call.
    QCOMPARE(index.Frage(neu, TRufIndex::kKeinBand, QString()).anzahl, 1);
    QCOMPARE(index.Frage(u"DL1ABC"_s, TRufIndex::kKeinBand, QString()).anzahl, gleicheGroesse ? 0 : 1);
}

// form picks how the file is written: 0 with TextFile's default encoding, 1 UTF-8 with BOM plus a
// Cyrillic call, 2 UTF-16 LE with BOM, 3 Latin-1 bytes with LF, 4 Latin-1 bytes with CR only.
void TstTRufIndex::schreibenHaeltIndexRichtig_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("quotes");
    QTest::addColumn<bool>("kurze");
    QTest::newRow("Windows-1252") << 0 << true << false;
    QTest::newRow("UTF-8") << 1 << true << false;
    QTest::newRow("UTF-16") << 2 << true << false;
    QTest::newRow("LF line ends") << 3 << true << false;
    QTest::newRow("Windows-1252 without quotes") << 0 << false << false;
    QTest::newRow("UTF-8 without quotes, short lines") << 1 << false << true;
    QTest::newRow("CR line ends without quotes, short lines") << 4 << false << true;
    QTest::newRow("UTF-16 short lines") << 2 << true << true;
}

// Random appends, changes and deletes through the store; after each the
// index must hold exactly what the file says.
void TstTRufIndex::schreibenHaeltIndexRichtig()
{
    QFETCH(int, form);
    QFETCH(bool, quotes);
    QFETCH(bool, kurze);
    QTemporaryDir dir;
    // Each row gets its own fixed seed, so the rows run different but repeatable sequences.
    QRandomGenerator z(4711 + quint32(form) + (quotes ? 0 : 10) + (kurze ? 20 : 0));
    const auto zufall = [&] { return zufallsZeile(z, quotes, kurze); };
    QStringList zeilen;
    for (int i = 0; i < 40; ++i)
        zeilen.append(zufall());
    const QString pfad = TLogbuch(dir.path()).Pfad();
    QByteArray bytes;
    switch (form) {
    case 0:
        QVERIFY(TextFile::write(pfad, zeilen));
        break;
    case 1:
        QVERIFY(TextFile::write(pfad,
                                zeilen + QStringList{zeile(u"ЮЗ1А"_s, u"01.01.2024"_s, u"00:00"_s, u"CW"_s, u"7,0"_s)},
                                TextFile::Encoding::Utf8Bom));
        break;
    case 2:
        QVERIFY(TextFile::write(pfad, zeilen, TextFile::Encoding::Utf16LeBom));
        break;
    case 3:
        QVERIFY(TestSupport::writeBytes(pfad, zeilen.join(u'\n').toLatin1() + "\n"));
        break;
    case 4:
        QVERIFY(TestSupport::writeBytes(pfad, zeilen.join(u'\r').toLatin1() + "\r"));
        break;
    }
    TLogbuch lb(dir.path());
    TRufIndex index(lb);
    index.BaueJetzt();
    // The spy starts after the build, so it only counts the notifications caused by the writes
    // below.
    QSignalSpy spy(&index, &TRufIndex::geaendert);

    // Compares the whole index with a fresh reading of the file.
    const auto pruefe = [&](const char *schritt) {
        QVERIFY2(index.Bereit(), schritt);
        QStringList calls;
        const Liste soll = referenz(dir.path(), calls);
        for (const char *c : kCalls)
            calls.append(QString::fromUtf8(c));
        // Calls that no longer appear in the file are asked for as well. Since the reference has
        // nothing for them, the index must hold nothing for them either.
        calls << u"UNSINN"_s << u"ЮЗ1А"_s;
        QVERIFY2(reihe(index, calls) == soll, schritt);
        bool exists = false;
        // The line count must equal the store's own count.
        QCOMPARE(index.Zeilen(), lb.ZaehleQSO(exists));
        QVERIFY2(index.Pruefe(), schritt); // the index saw its own writes
    };
    pruefe("built");

    for (int schritt = 0; schritt < 60; ++schritt) {
        bool exists = false;
        const QStringList jetzt = lb.LadeLogbuchZeilen(exists);
        // On an empty file only an append is possible, because change and delete need an existing
        // line.
        const int art = jetzt.isEmpty() ? 0 : z.bounded(4);
        const char *name = "append";
        const int vorher = spy.count();
        // Steps 19, 39 and 59 replace the whole logbook with 30 new UTF-8 lines ending in CR LF.
        // ErsetzeLogbuch must report 30 QSOs, notify the index, and the index must become ready
        // again.
        if (schritt % 20 == 19) {
            // A restored backup: the index reads the new file.
            QStringList neu;
            for (int i = 0; i < 30; ++i)
                neu.append(zufall());
            QString fehler;
            QCOMPARE(lb.ErsetzeLogbuch(neu.join(u"\r\n"_s).toUtf8() + "\r\n", fehler), 30);
            QVERIFY(spy.count() > vorher);
            QTRY_VERIFY(index.Bereit());
            pruefe("restore");
            continue;
        }
        if (art == 0) {
            // Lines written through the store never use the short forms, only the quotes setting
            // of the row.
            QVERIFY(lb.HaengeQSOAn(zufallsZeile(z, quotes)) > 0);
        } else if (art == 1) {
            name = "change";
            // A random existing line's fields identify the QSO to change.
            const QStringList werte = TLogbuch::QSOFelder(jetzt.at(z.bounded(int(jetzt.size()))));
            QVERIFY(lb.ErsetzeQSO(werte, zufallsZeile(z, quotes)) > 0);
        } else if (art == 2) {
            name = "delete";
            const QStringList werte = TLogbuch::QSOFelder(jetzt.at(z.bounded(int(jetzt.size()))));
            QVERIFY(lb.LoescheQSOZeile(werte));
        } else {
            name = "bulk append";
            QStringList neu;
            for (int i = 1 + z.bounded(3); i > 0; --i)
                neu.append(zufallsZeile(z, quotes));
            // HaengeQSOsAn returns the number of QSOs after the append, that is the old lines plus
            // the new ones.
            QCOMPARE(lb.HaengeQSOsAn(neu), int(jetzt.size() + neu.size()));
        }
        // Every kind of write must emit geaendert at least once.
        QVERIFY(spy.count() > vorher);
        pruefe(name);
    }
}

void TstTRufIndex::fehlendeDatei()
{
    QTemporaryDir dir;
    TLogbuch lb(dir.path());
    TRufIndex index(lb);
    // With no file, the build succeeds with zero lines and Pruefe still sees nothing changed.
    index.BaueJetzt();
    QVERIFY(index.Pruefe());
    QCOMPARE(index.Zeilen(), 0);
    QCOMPARE(index.Frage(u"DL1ABC"_s, band("20m"), u"SSB"_s).anzahl, 0);
    // The first save creates the file; the index follows without reading it.
    QCOMPARE(lb.HaengeQSOAn(zeile(u"DL1ABC"_s, u"12.05.2024"_s, u"20:15"_s, u"SSB"_s, u"14,205"_s)), 1);
    QVERIFY(index.Pruefe());
    // The QSO was saved as DL1ABC and is found as a dupe under its portable form, through the
    // shared base call.
    QVERIFY(index.Frage(u"DL1ABC/P"_s, band("20m"), u"SSB"_s).dupe);
    // Another folder's logbook is none of its business.
    QTemporaryDir anderer;
    // A write to another folder's logbook must neither add to this index nor make it see its own
    // file as changed.
    QCOMPARE(
        TLogbuch(anderer.path()).HaengeQSOAn(zeile(u"DK5XY"_s, u"12.05.2024"_s, u"20:15"_s, u"SSB"_s, u"14,205"_s)), 1);
    QCOMPARE(index.Frage(u"DK5XY"_s, TRufIndex::kKeinBand, QString()).anzahl, 0);
    QVERIFY(index.Pruefe());
}

void TstTRufIndex::grosseDatei_data()
{
    // umbruch is the line break, verschiebung is where the break starts relative to the 256 KiB
    // mark, langeZeile adds one line longer than a piece, utf8 adds a BOM and UTF-8 text, and
    // quotes allows quoted lines. With CR LF, -1 puts the CR just before the mark and the LF on
    // it, while -2 puts both before it.
    QTest::addColumn<QByteArray>("umbruch");
    QTest::addColumn<int>("verschiebung"); // of the break against the 256 KiB mark
    QTest::addColumn<bool>("langeZeile");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<bool>("quotes");
    QTest::newRow("CR LF across the piece border") << QByteArray("\r\n") << -1 << false << false << true;
    QTest::newRow("CR LF before the border") << QByteArray("\r\n") << -2 << false << false << true;
    QTest::newRow("CR only at the border") << QByteArray("\r") << -1 << false << false << true;
    QTest::newRow("LF only at the border") << QByteArray("\n") << -1 << false << false << true;
    QTest::newRow("line longer than a piece") << QByteArray("\r\n") << 0 << true << false << true;
    QTest::newRow("UTF-8 with mark") << QByteArray("\r\n") << -1 << false << true << true;
    // Pieces without a quote are read another way.
    QTest::newRow("no quotes, CR LF across the border") << QByteArray("\r\n") << -1 << false << false << false;
    QTest::newRow("no quotes, CR only at the border") << QByteArray("\r") << -1 << false << false << false;
    QTest::newRow("no quotes, line longer than a piece") << QByteArray("\r\n") << 0 << true << false << false;
    QTest::newRow("no quotes, UTF-8 with mark") << QByteArray("\n") << -1 << false << true << false;
}

// Files larger than the pieces the index reads: lines that cross a piece's
// border must come out as the store reads them.
void TstTRufIndex::grosseDatei()
{
    QFETCH(QByteArray, umbruch);
    QFETCH(int, verschiebung);
    QFETCH(bool, langeZeile);
    QFETCH(bool, utf8);
    QFETCH(bool, quotes);
    // The piece border the rows aim at.
    constexpr int kMarke = 256 * 1024;
    QByteArray bytes = utf8 ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    QRandomGenerator z(99);
    int n = 0;
    // The file grows to at least three times the mark, so it spans several pieces.
    while (bytes.size() < 3 * kMarke) {
        // Rows without quotes also get the short lines, so many breaks fall within a small span.
        const QString text = zufallsZeile(z, quotes, !quotes);
        QByteArray zeileBytes = utf8 ? text.toUtf8() : text.toLatin1();
        if (langeZeile && n == 100)
            zeileBytes += QByteArray(kMarke + 1000, 'x');
        // One line padded with blanks so that its break starts at the mark
        // plus verschiebung.
        const qsizetype ziel = kMarke + verschiebung;
        // When the file is within 300 bytes below the target, the next line is replaced by a
        // DL1ABC line padded with blanks, or cut, to end exactly at the target. For example, with
        // 262000 bytes so far and a target of 262144-1 = 262143, the line becomes 143 bytes long,
        // so its break starts at 262143.
        if (!langeZeile && bytes.size() < ziel && bytes.size() + 300 > ziel)
            zeileBytes = zeile(u"DL1ABC"_s, u"01.01.2020"_s, u"12:00"_s, u"CW"_s, u"7,0"_s)
                             .toLatin1()
                             .leftJustified(ziel - bytes.size(), ' ', true);
        bytes += zeileBytes + umbruch;
        ++n;
    }
    QTemporaryDir dir;
    const QString pfad = TLogbuch(dir.path()).Pfad();
    QVERIFY(TestSupport::writeBytes(pfad, bytes));
    if (!langeZeile)
        QCOMPARE(bytes.mid(kMarke + verschiebung, umbruch.size()), umbruch);
    TLogbuch lb(dir.path());
    TRufIndex index(lb);
    // The build reads the large file in pieces. Its result must match the store's line-by-line
    // reading, both in QSOs and in line count.
    index.BaueJetzt();
    QStringList calls;
    const Liste soll = referenz(dir.path(), calls);
    QCOMPARE(reihe(index, calls), soll);
    bool exists = false;
    QCOMPARE(index.Zeilen(), TLogbuch(dir.path()).ZaehleQSO(exists));
}

// Runs the tests with a QCoreApplication, whose event loop the background build and the QTRY
// checks need.
QTEST_GUILESS_MAIN(TstTRufIndex)
#include "tst_TRufIndex.moc"
