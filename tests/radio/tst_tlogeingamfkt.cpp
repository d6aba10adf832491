/*
 * Tests TLogeingamFkt's rewriting of a signal report to suit a mode, and its mode proposal for a
 * frequency typed in MHz. m_dienste provides the strings, bands and modes services together with
 * the instance under test, and the slots reach the band and mode services through oBaender() and
 * oModi(). After every slot, cleanup resets IARU region 1 and the configured RTTY mode list,
 * because modeAusFreqFolgtTabellen changes both and the other tables assume those defaults.
 */
#include "TLogeingamFkt.h"
#include "TestDienste.h"
#include "ToBaender.h"
#include "ToModi.h"
#include "ToStrings.h"

#include <QTest>

class TstTLogeingamFkt : public QObject
{
    Q_OBJECT

    TestDienste<ToStrings, ToBaender, ToModi, TLogeingamFkt> m_dienste;
    // Members are initialised in declaration order, so m_dienste already exists when this
    // reference into it is bound.
    TLogeingamFkt &m_fkt = m_dienste.get<TLogeingamFkt>();

private Q_SLOTS:
    void cleanup()
    {
        oBaender().SetBandgrenzenIARU(1);
        // With this list of several names, digital segments propose plain RTTY, which the
        // modeAusFreq rows expect.
        oModi().setModeRTTY(QStringLiteral("RTTY, HELL, MFSK, FSK, WSJT, FSK441, MT63, RY"));
    }

    void accessor();
    void mode59_data();
    void mode59();
    void mode59Contest_data();
    void mode59Contest();
    void modeAusFreq_data();
    void modeAusFreq();
    void modeAusFreqFolgtTabellen();
    void feindlicheEingaben();
};

void TstTLogeingamFkt::accessor()
{
    QCOMPARE(&oLogeingamFkt(), &m_fkt);
    m_fkt.EntfernePreloads(); // nothing to remove; must not disturb anything
    // 14.2 MHz lies in the 20 m phone segment, so the lookup must still work after the empty
    // removal.
    QCOMPARE(m_fkt.ModeAusFreq(QStringLiteral("14.2")), QStringLiteral("SSB"));
}

// Mode59 rewrites only the default reports 59, 599, -01 and -1, choosing one of three forms: 59
// for SSB, USB, FM, DV and C4FM; -01 for FT4, FT8 and JT65, where a report already given as -01 or
// -1 stays; and 599 for every other mode, including an empty one. Any other report counts as typed
// by hand and is kept.
void TstTLogeingamFkt::mode59_data()
{
    QTest::addColumn<QString>("rapport");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("ergebnis");

    QTest::newRow("59 CW") << "59"
                           << "CW"
                           << "599";
    QTest::newRow("599 USB") << "599"
                             << "USB"
                             << "59";
    QTest::newRow("599 FT4") << "599"
                             << "FT4"
                             << "-01";
    QTest::newRow("-01 RTTY") << "-01"
                              << "RTTY"
                              << "599";
    // 57 is no default report, so it stays even in a mode that would want -01.
    QTest::newRow("57 FT8 typed") << "57"
                                  << "FT8"
                                  << "57";
    QTest::newRow("empty CW") << ""
                              << "CW"
                              << "";
    QTest::newRow("59 empty mode") << "59"
                                   << ""
                                   << "599";
    QTest::newRow("59 SSB stays") << "59"
                                  << "SSB"
                                  << "59";
    QTest::newRow("599 CW stays") << "599"
                                  << "CW"
                                  << "599";
    QTest::newRow("599 FM") << "599"
                            << "FM"
                            << "59";
    QTest::newRow("-01 DV") << "-01"
                            << "DV"
                            << "59";
    QTest::newRow("-1 C4FM") << "-1"
                             << "C4FM"
                             << "59";
    QTest::newRow("-1 PSK31") << "-1"
                              << "PSK31"
                              << "599";
    QTest::newRow("59 FT8") << "59"
                            << "FT8"
                            << "-01";
    QTest::newRow("-1 FT8 stays") << "-1"
                                  << "FT8"
                                  << "-1";
    QTest::newRow("-1 JT65 stays") << "-1"
                                   << "JT65"
                                   << "-1";
    QTest::newRow("-01 JT65 stays") << "-01"
                                    << "JT65"
                                    << "-01";
    QTest::newRow("579 SSB typed") << "579"
                                   << "SSB"
                                   << "579";
    // Mode names are matched exactly and case-sensitively: ssb, ft8 and SSB with a trailing blank
    // all fall into the 599 family.
    QTest::newRow("lower ssb is third family") << "59"
                                               << "ssb"
                                               << "599";
    QTest::newRow("lower ft8 is third family") << "-01"
                                               << "ft8"
                                               << "599";
    QTest::newRow("mode with blank is exact") << "599"
                                              << "SSB "
                                              << "599";
    // The report is also compared exactly, so a trailing blank turns it into a typed report.
    QTest::newRow("report with blank is typed") << "59 "
                                                << "CW"
                                                << "59 ";
}

void TstTLogeingamFkt::mode59()
{
    QFETCH(QString, rapport);
    QFETCH(QString, mode);
    QFETCH(QString, ergebnis);
    QString r = rapport;
    m_fkt.Mode59(r, mode, false);
    QCOMPARE(r, ergebnis);
    // A second pass with the same mode changes nothing more.
    m_fkt.Mode59(r, mode, false);
    QCOMPARE(r, ergebnis);
}

// With the contest flag the report is the first run of non-blanks. Only that run is rewritten, by
// the same rules, and every blank and whatever follows, such as a serial number, is kept verbatim.
void TstTLogeingamFkt::mode59Contest_data()
{
    QTest::addColumn<QString>("rapport");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("ergebnis");

    QTest::newRow("plain like without contest") << "59"
                                                << "CW"
                                                << "599";
    QTest::newRow("serial kept") << "59 001"
                                 << "CW"
                                 << "599 001";
    QTest::newRow("serial kept to voice") << "599 0123"
                                          << "SSB"
                                          << "59 0123";
    // Only the first token counts, so a serial of 59 after it is never touched.
    QTest::newRow("serial that looks like a report") << "599 59"
                                                     << "SSB"
                                                     << "59 59";
    QTest::newRow("several blanks kept") << "599   7"
                                         << "FT8"
                                         << "-01   7";
    // Leading blanks stay in front of the rewritten report.
    QTest::newRow("leading blanks kept") << "  -1 12"
                                         << "CW"
                                         << "  599 12";
    QTest::newRow("typed report kept") << "57 012"
                                       << "CW"
                                       << "57 012";
    // Without a blank the whole text is one token, and 599001 is no default report.
    QTest::newRow("no separator: one typed text") << "599001"
                                                  << "SSB"
                                                  << "599001";
    QTest::newRow("empty") << ""
                           << "CW"
                           << "";
    QTest::newRow("blanks only") << "   "
                                 << "CW"
                                 << "   ";
    // -1 is already an FT8-family report, so nothing changes.
    QTest::newRow("-1 FT8 with serial") << "-1 5"
                                        << "FT8"
                                        << "-1 5";
}

void TstTLogeingamFkt::mode59Contest()
{
    QFETCH(QString, rapport);
    QFETCH(QString, mode);
    QFETCH(QString, ergebnis);
    QString r = rapport;
    m_fkt.Mode59(r, mode, true);
    QCOMPARE(r, ergebnis);
}

// ModeAusFreq reads a frequency in MHz, written with a point or a comma, and proposes CW, the
// digital name or SSB from the region-1 segment it falls in. Inside an HF band but outside its
// segments the proposal is CW (10.18, 18.1681, 21.13). For 5.36, 50.1 and 145.5, for frequencies
// outside every band, and for text that is not a plain positive MHz number, the result is an empty
// string.
void TstTLogeingamFkt::modeAusFreq_data()
{
    QTest::addColumn<QString>("freq");
    QTest::addColumn<QString>("mode");

    QTest::newRow("14.03") << "14.03"
                           << "CW";
    QTest::newRow("14.074") << "14.074"
                            << "RTTY";
    QTest::newRow("14,074 comma") << "14,074"
                                  << "RTTY";
    QTest::newRow("14.2") << "14.2"
                          << "SSB";
    QTest::newRow("14.069 digital lower excluded") << "14.069"
                                                   << "CW";
    QTest::newRow("14.112 digital upper included") << "14.112"
                                                   << "RTTY";
    QTest::newRow("14.35") << "14.35"
                           << "SSB";
    QTest::newRow("3.85") << "3.85"
                          << "CW";
    QTest::newRow("3.59") << "3.59"
                          << "RTTY";
    QTest::newRow("3.7") << "3.7"
                         << "SSB";
    QTest::newRow("1.838") << "1.838"
                           << "RTTY";
    // 1.838 opens the 160 m digital segment, and 1.8379 just below it is CW.
    QTest::newRow("1.8379") << "1.8379"
                            << "CW";
    QTest::newRow("1.84") << "1.84"
                          << "RTTY";
    QTest::newRow("1.9") << "1.9"
                         << "SSB";
    QTest::newRow("7.04") << "7.04"
                          << "RTTY";
    QTest::newRow("7.1") << "7.1"
                         << "SSB";
    QTest::newRow("7.02") << "7.02"
                          << "CW";
    QTest::newRow("10.14") << "10.14"
                           << "RTTY";
    QTest::newRow("10.12") << "10.12"
                           << "CW";
    QTest::newRow("10.18 no phone") << "10.18"
                                    << "CW";
    QTest::newRow("18.105") << "18.105"
                            << "RTTY";
    QTest::newRow("18.13") << "18.13"
                           << "SSB";
    QTest::newRow("18.168 upper included") << "18.168"
                                           << "SSB";
    // 18.1681 is the upper limit of 17 m in the band table, yet no segment covers it, so CW is
    // proposed.
    QTest::newRow("18.1681 band but no segment") << "18.1681"
                                                 << "CW";
    QTest::newRow("21.1") << "21.1"
                          << "RTTY";
    QTest::newRow("21.13 gap") << "21.13"
                               << "CW";
    QTest::newRow("21.3") << "21.3"
                          << "SSB";
    QTest::newRow("24.92") << "24.92"
                           << "RTTY";
    QTest::newRow("24.95") << "24.95"
                           << "SSB";
    QTest::newRow("28.05") << "28.05"
                           << "CW";
    QTest::newRow("28.2 third phone segment") << "28.2"
                                              << "SSB";
    QTest::newRow("28.5") << "28.5"
                          << "SSB";
    QTest::newRow("29.25 digital first") << "29.25"
                                         << "RTTY";
    QTest::newRow("29.4") << "29.4"
                          << "CW";
    QTest::newRow("29.6") << "29.6"
                          << "SSB";
    QTest::newRow("5.36 60 m") << "5.36"
                               << "";
    QTest::newRow("50.1") << "50.1"
                          << "";
    QTest::newRow("145.5") << "145.5"
                           << "";
    // 7.25 is beyond the region-1 limit of 40 m (7.2), so it is in no band at all.
    QTest::newRow("7.25 outside region 1") << "7.25"
                                           << "";
    QTest::newRow("text") << "abc"
                          << "";
    QTest::newRow("unit") << "14.074 MHz"
                          << "";
    // 14074 is not read as kHz here; taken as MHz it lies in no band.
    QTest::newRow("kHz is no MHz") << "14074"
                                   << "";
    QTest::newRow("negative") << "-14.2"
                              << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TstTLogeingamFkt::modeAusFreq()
{
    QFETCH(QString, freq);
    QFETCH(QString, mode);
    QCOMPARE(m_fkt.ModeAusFreq(freq), mode);
}

void TstTLogeingamFkt::modeAusFreqFolgtTabellen()
{
    // The band limits in force decide the band.
    oBaender().SetBandgrenzenIARU(2);
    // Region 2 widens 40 m to 7.3 and 80 m to 4, so 7.25 and 3.95 fall inside a band but outside
    // every segment and get CW; back in region 1, 3.95 is beyond 3.9 and gets nothing.
    QCOMPARE(m_fkt.ModeAusFreq(QStringLiteral("7.25")), QStringLiteral("CW"));
    QCOMPARE(m_fkt.ModeAusFreq(QStringLiteral("3.95")), QStringLiteral("CW"));
    oBaender().SetBandgrenzenIARU(1);
    QCOMPARE(m_fkt.ModeAusFreq(QStringLiteral("3.95")), QString());

    // A single configured RTTY name is the proposal for digital segments.
    oModi().setModeRTTY(QStringLiteral("RTTY-45"));
    // With a single name configured, digital segments propose that name verbatim, while CW
    // segments are unaffected.
    QCOMPARE(m_fkt.ModeAusFreq(QStringLiteral("14.08")), QStringLiteral("RTTY-45"));
    QCOMPARE(m_fkt.ModeAusFreq(QStringLiteral("14.03")), QStringLiteral("CW"));
}

// Hostile texts: empty, letters, a sign, an exponent, a million digits, an embedded NUL, only
// NULs, a lone comma and two points. None of them yields a mode. None is a default report either,
// so Mode59 leaves each unchanged, both with CW and when the text itself is the mode.
void TstTLogeingamFkt::feindlicheEingaben()
{
    const QString megabyte(1 << 20, u'9');
    const QString mitNul = QStringLiteral("14.0") + QChar(u'\0') + QStringLiteral("74");
    for (const QString &s : {QString(), QStringLiteral("abc"), QStringLiteral("-5"), QStringLiteral("1e308"), megabyte,
                             mitNul, QString(8, QChar(u'\0')), QStringLiteral(","), QStringLiteral("..")}) {
        QCOMPARE(m_fkt.ModeAusFreq(s), QString());
        QString r = s;
        m_fkt.Mode59(r, QStringLiteral("CW"), false);
        QCOMPARE(r, s);
        m_fkt.Mode59(r, s, true);
        QCOMPARE(r, s);
    }
    // A million-character mode is no known name, so it falls into the 599 family like any other
    // unknown mode.
    QString r = QStringLiteral("59");
    m_fkt.Mode59(r, megabyte, true);
    QCOMPARE(r, QStringLiteral("599"));
}

QTEST_APPLESS_MAIN(TstTLogeingamFkt)
#include "tst_tlogeingamfkt.moc"
