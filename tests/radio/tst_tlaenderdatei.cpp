/*
 * Tests TLaenderDatei, the reader and call-sign look-up for the two forms of the country file, CSV
 * and DAT. initTestCase reads both package files into m_csv and m_dat and then calls
 * UebernimmNummern, so that the DAT copy takes its entity numbers from the CSV copy;
 * dateiGanzGelesen and suche rely on that order. Each suche row is checked against both objects,
 * covering longest-prefix matches, zone overrides, exact calls, portable forms and WAE-only
 * entities. keinLand, basisruf, leseText and version cover rejected calls, the base-call helper,
 * the reader on small texts and the version scan.
 */
#include "TLaenderDatei.h"
#include "TStationsDaten.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

// The look-up against the country files of the hamradio-files package
// (release of 2 May 2023; scripts/setup installs it), and the reader's
// handling of the file form on small texts.
class TstTLaenderDatei : public QObject
{
    Q_OBJECT

    TLaenderDatei m_csv;
    TLaenderDatei m_dat;

    // Joins the given name, read as Latin-1, to the folder that TStationsDaten::PaketOrdner
    // returns.
    static QString paketDatei(const char *name)
    {
        return QDir(TStationsDaten::PaketOrdner()).filePath(QString::fromLatin1(name));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString fehler;
        QVERIFY2(m_csv.LeseDatei(paketDatei("cty.csv"), &fehler), qPrintable(fehler));
        QVERIFY2(m_dat.LeseDatei(paketDatei("cty.dat"), &fehler), qPrintable(fehler));
        // Must follow both reads, because the DAT entities take their numbers from the already
        // filled CSV copy here.
        m_dat.UebernimmNummern(m_csv);
    }

    void dateiGanzGelesen()
    {
        // Every record and every prefix of both forms is understood, and both
        // carry the version call (which is no station).
        for (const TLaenderDatei *d : {&m_csv, &m_dat}) {
            // Fehlerzeilen counts records the reader skipped as not understood, so zero means the
            // whole file was taken in.
            QCOMPARE(d->Fehlerzeilen(), 0);
            QCOMPARE(d->Version(), 20230502);
        }
        QCOMPARE(m_dat.Laender().size(), m_csv.Laender().size());
        // The DAT form gets every entity's number from the CSV form.
        for (const TLaenderDatei::Land &l : m_dat.Laender())
            QVERIFY2(l.nDXCC > 0, qPrintable(l.sName));
    }

    void suche_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("dxcc");
        QTest::addColumn<QString>("kontinent");
        QTest::addColumn<int>("cq");
        QTest::addColumn<int>("itu");
        QTest::addColumn<bool>("wae");

        // z adds one row. wae defaults to false, so only the WAE-only rows at the end pass true.
        auto z = [](const char *tag, const char *call, const char *name, int dxcc, const char *kont, int cq, int itu,
                    bool wae = false) {
            QTest::newRow(tag) << QString::fromLatin1(call) << QString::fromLatin1(name) << dxcc
                               << QString::fromLatin1(kont) << cq << itu << wae;
        };
        // Plain prefixes, longest match.
        z("Japan", "JA1ABC", "Japan", 339, "AS", 25, 45);
        z("Germany", "DL1ABC", "Fed. Rep. of Germany", 230, "EU", 14, 28);
        // The look-up upper-cases and trims the call before matching, as this row and the next
        // show.
        z("lower case", "dl1abc", "Fed. Rep. of Germany", 230, "EU", 14, 28);
        z("blanks around", "  DL1ABC ", "Fed. Rep. of Germany", 230, "EU", 14, 28);
        z("Austria", "OE1ABC", "Austria", 206, "EU", 15, 28);
        z("Malta Order", "1A0KM", "Sov Mil Order of Malta", 246, "EU", 15, 28);
        z("Fiji", "3D2ABC", "Fiji", 176, "OC", 32, 56);
        // CE0Y, CE0Z and CE0X lead to three different entities, so the fourth character decides
        // and a shorter common beginning must not win.
        z("Easter Island", "CE0YA", "Easter Island", 47, "SA", 12, 63);
        z("Juan Fernandez", "CE0ZA", "Juan Fernandez Islands", 125, "SA", 12, 14);
        z("San Felix", "CE0XA", "San Felix & San Ambrosio", 217, "SA", 12, 14);
        z("Anguilla", "VP2EAB", "Anguilla", 12, "NA", 8, 11);
        z("Montserrat", "VP2MAB", "Montserrat", 96, "NA", 8, 11);
        z("Christmas Island", "VK9XY", "Christmas Island", 35, "OC", 29, 54);
        z("Asiatic Turkey", "TA2ABC", "Asiatic Turkey", 390, "AS", 20, 39);
        z("Scotland", "GM3ABC", "Scotland", 279, "EU", 14, 27);
        // Per-prefix overrides of the zones.
        z("USA W1", "W1ABC", "United States of America", 291, "NA", 5, 8);
        // W6 gives the same entity as W1 but with the zones of its prefix override, CQ 3 and ITU 6
        // instead of 5 and 8.
        z("USA W6 zones", "W6ABC", "United States of America", 291, "NA", 3, 6);
        z("USA AA0 zones", "AA0ABC", "United States of America", 291, "NA", 4, 7);
        z("Canada VE2 ITU", "VE2ABC", "Canada", 1, "NA", 5, 4);
        z("Canada VE3 zones", "VE3ABC", "Canada", 1, "NA", 4, 4);
        z("Asiatic Russia", "UA9ABC", "Asiatic Russia", 15, "AS", 17, 30);
        z("Asiatic Russia RA0", "RA0ABC", "Asiatic Russia", 15, "AS", 18, 32);
        // RA0BA gets the same zones as RA0ABC, so a call falls back to the longest prefix the file
        // lists for it.
        z("Asiatic Russia RA0B", "RA0BA", "Asiatic Russia", 15, "AS", 18, 32);
        // Exact calls, with their own overrides and slashes.
        z("exact Rotuma", "3D2AG/P", "Rotuma Island", 460, "OC", 32, 56);
        z("exact Conway Reef", "3D2C", "Conway Reef", 489, "OC", 32, 56);
        // The exact entry for this call decides, ahead of any prefix found in it.
        z("exact over prefix", "W1AW/KG4", "Guantanamo Bay", 105, "NA", 8, 11);
        z("exact lighthouse", "EA8/DJ5AA/LH", "Canary Islands", 29, "AF", 33, 36);
        // N2NL/MM is found only through its exact entry; the keinLand rows show that other /MM
        // calls find no entity.
        z("exact MM with zone", "N2NL/MM", "United States of America", 291, "NA", 7, 8);
        // Portable forms.
        z("portable", "DL1ABC/P", "Fed. Rep. of Germany", 230, "EU", 14, 28);
        z("mobile QRP", "DL1ABC/M/QRP", "Fed. Rep. of Germany", 230, "EU", 14, 28);
        // LH is treated as a suffix here, not as a country prefix, so the home call still decides.
        z("lighthouse not Norway", "DL1ABC/LH", "Fed. Rep. of Germany", 230, "EU", 14, 28);
        // A country prefix counts whether it stands before or after the home call.
        z("prefix before", "EA8/DL1ABC", "Canary Islands", 29, "AF", 33, 36);
        z("prefix after", "DL1ABC/EA8", "Canary Islands", 29, "AF", 33, 36);
        z("prefix and portable", "PA/DL1ABC/P", "Netherlands", 263, "EU", 14, 27);
        z("letters only prefix", "F/DL1ABC", "France", 227, "EU", 14, 27);
        z("Hawaii before", "KH6/K1ABC", "Hawaii", 110, "OC", 31, 61);
        z("Hawaii after", "K1ABC/KH6", "Hawaii", 110, "OC", 31, 61);
        // A lone digit after the slash changes only the call area within the same country, so
        // W1ABC/6 gets the W6 zones of the row above.
        z("call area digit", "W1ABC/6", "United States of America", 291, "NA", 3, 6);
        z("call area Canada", "VE3ABC/2", "Canada", 1, "NA", 5, 4);
        // A part that matches no prefix is dropped, and the home call decides.
        z("unknown prefix part", "DL1ABC/QQ", "Fed. Rep. of Germany", 230, "EU", 14, 28);
        // WAE-only entities: their own name, the parent's number.
        z("Sicily", "IT9ABC", "Sicily", 248, "EU", 15, 28, true);
        // A WAE entity may differ from its parent in continent and zones while keeping the
        // parent's number, here 248 with AF and zones 33 and 37.
        z("African Italy", "IG9ABC", "African Italy", 248, "AF", 33, 37, true);
        z("Vienna", "4U1VIC", "Vienna Intl Ctr", 206, "EU", 15, 28, true);
        z("Shetland", "2M0BDR", "Shetland Islands", 279, "EU", 14, 27, true);
        z("Bear Island", "JW0BEA", "Bear Island", 259, "EU", 40, 18, true);
        z("European Turkey", "TA1ABC", "European Turkey", 390, "EU", 20, 39, true);
    }

    void suche()
    {
        QFETCH(QString, call);
        QFETCH(QString, name);
        QFETCH(int, dxcc);
        QFETCH(QString, kontinent);
        QFETCH(int, cq);
        QFETCH(int, itu);
        QFETCH(bool, wae);
        // Both forms of the file give the same answer; they differ in a few
        // names ("United States" in cty.csv), so the name is that of cty.dat.
        for (const TLaenderDatei *d : {&m_csv, &m_dat}) {
            // Every field except the name must agree between the two forms.
            const TLaenderDatei::Treffer t = d->Suche(call);
            QVERIFY(t.bGefunden);
            if (d == &m_dat)
                QCOMPARE(t.sName, name);
            QCOMPARE(t.nDXCC, dxcc);
            QCOMPARE(t.sKontinent, kontinent);
            QCOMPARE(t.nCQ, cq);
            QCOMPARE(t.nITU, itu);
            QCOMPARE(t.bWAE, wae);
        }
    }

    // Each row must find no entity. mobil separates calls rejected for an /MM or /AM suffix from
    // calls that are malformed.
    void keinLand_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("mobil");
        QTest::newRow("maritime mobile") << QStringLiteral("DL1ABC/MM") << true;
        QTest::newRow("aeronautical mobile") << QStringLiteral("DL1ABC/AM") << true;
        QTest::newRow("maritime with prefix") << QStringLiteral("EA8/DL1ABC/MM") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("slashes only") << QStringLiteral("//") << false;
        QTest::newRow("foreign character") << QStringLiteral("DL1ÄBC") << false;
        QTest::newRow("inner blank") << QStringLiteral("DL1 ABC") << false;
        QTest::newRow("punctuation") << QStringLiteral("DL1ABC;DROP") << false;
        // Both the length of a call and its number of slash parts are limited: the next row holds
        // a valid home call and is still not found.
        QTest::newRow("overlong") << QString(200, u'D') << false;
        QTest::newRow("many parts") << QStringLiteral("A/B/C/D/E/F/G/H/I/J/DL1ABC") << false;
    }

    void keinLand()
    {
        QFETCH(QString, call);
        QFETCH(bool, mobil);
        const TLaenderDatei::Treffer t = m_csv.Suche(call);
        QVERIFY(!t.bGefunden);
        QCOMPARE(t.bMobil, mobil);
        // A result without entity gives Landkennung 0.
        QCOMPARE(TLaenderDatei::Landkennung(t), 0);
    }

    void koordinaten()
    {
        // The file's longitude is west-positive; east-positive is its negation.
        const TLaenderDatei::Treffer ja = m_csv.Suche(u"JA1ABC");
        QCOMPARE(ja.dBreite, 36.40);
        QCOMPARE(ja.dLaengeWest, -138.38);
        QCOMPARE(ja.dLaengeOst(), 138.38);
        // dUTC keeps the file's sign as well: Japan, nine hours ahead of UTC, reads -9.0.
        QCOMPARE(ja.dUTC, -9.0);
        const TLaenderDatei::Treffer usa = m_csv.Suche(u"W1ABC");
        QCOMPARE(usa.dLaengeOst(), -91.87);
        // Landname goes by entity number alone, so 248 gives the parent Italy rather than a WAE
        // name such as Sicily, and an unknown number gives an empty string.
        QCOMPARE(m_csv.Landname(248), QStringLiteral("Italy"));
        QCOMPARE(m_csv.Landname(230), QStringLiteral("Fed. Rep. of Germany"));
        QVERIFY(m_csv.Landname(99999).isEmpty());
    }

    void basisruf_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("basis");
        QTest::newRow("plain") << QStringLiteral("dl1abc") << QStringLiteral("DL1ABC");
        QTest::newRow("portable") << QStringLiteral("DL1ABC/P") << QStringLiteral("DL1ABC");
        QTest::newRow("prefix") << QStringLiteral("EA8/DL1ABC") << QStringLiteral("DL1ABC");
        QTest::newRow("both") << QStringLiteral("PA/DL1ABC/P") << QStringLiteral("DL1ABC");
        // Without any digit in the call, the part before the suffix is kept.
        QTest::newRow("no digit") << QStringLiteral("ABC/P") << QStringLiteral("ABC");
        // Blanks and a lone slash leave no part, so the result is empty.
        QTest::newRow("empty") << QStringLiteral(" / ") << QString();
    }

    void basisruf()
    {
        QFETCH(QString, call);
        QFETCH(QString, basis);
        QCOMPARE(TLaenderDatei::Basisruf(call), basis);
    }

    // The reader on small texts: overrides of every kind, bad records.
    void leseText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("laender");
        QTest::addColumn<int>("fehler");
        // The checks in leseText read the override XY1(5)[6]{AF}<1.5/-2.5>~3~ as CQ zone 5, ITU
        // zone 6, continent AF, latitude 1.5, west longitude -2.5 and UTC offset 3; =XY9Z marks an
        // exact call.
        QTest::newRow("csv") << QByteArray(
            "XX,Testland,901,EU,14,28,50.00,-10.00,-1.0,XX XY1(5)[6]{AF}<1.5/-2.5>~3~ =XY9Z;\r\n")
                             << int(TLaenderDatei::Format::CSV) << 1 << 0;
        // The DAT form puts the entity's values on a colon-separated header line and lists its
        // prefixes, comma-separated, on indented lines up to the semicolon.
        QTest::newRow("dat") << QByteArray("Testland:  14:  28:  EU:   50.00:   -10.00:    -1.0:  XX:\n"
                                           "    XX,XY1(5)[6]{AF}<1.5/-2.5>~3~,\n    =XY9Z;\n")
                             << int(TLaenderDatei::Format::DAT) << 1 << 0;
        // The first record fails on its number and is counted in Fehlerzeilen, but reading goes
        // on, and the second record gives the one entity that carries the override.
        QTest::newRow("bad number") << QByteArray(
            "XX,Testland,abc,EU,14,28,50.00,-10.00,-1.0,XX;\n"
            "XY,Zweites,902,EU,14,28,50.00,-10.00,-1.0,XY1(5)[6]{AF}<1.5/-2.5>~3~ =XY9Z XX;\n")
                                    << int(TLaenderDatei::Format::CSV) << 1 << 1;
        // An unknown continent code rejects the whole record, which leaves no entity.
        QTest::newRow("bad continent") << QByteArray("XX,Testland,901,XX,14,28,50.00,-10.00,-1.0,XX;\n")
                                       << int(TLaenderDatei::Format::CSV) << 0 << 1;
        QTest::newRow("short record") << QByteArray("XX,Testland,901;\n") << int(TLaenderDatei::Format::CSV) << 0 << 1;
        // The unclosed XY1(5[6] costs one error line, yet the entity is kept and the well-formed
        // override after it still applies.
        QTest::newRow("open override") << QByteArray(
            "XX,Testland,901,EU,14,28,50.00,-10.00,-1.0,XX XY1(5[6] XY1(5)[6]{AF}<1.5/-2.5>~3~ =XY9Z;\n")
                                       << int(TLaenderDatei::Format::CSV) << 1 << 1;
        QTest::newRow("empty") << QByteArray() << int(TLaenderDatei::Format::CSV) << 0 << 0;
    }

    void leseText()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, format);
        QFETCH(int, laender);
        QFETCH(int, fehler);
        TLaenderDatei d;
        // In every row the expected result of LeseText is true just when some entity was read, so
        // empty input gives false with no error.
        QCOMPARE(d.LeseText(text, TLaenderDatei::Format(format)), laender > 0);
        QCOMPARE(int(d.Laender().size()), laender);
        QCOMPARE(d.Fehlerzeilen(), fehler);
        // Rows without an entity have no XY1 prefix to look up.
        if (laender == 0)
            return;
        const TLaenderDatei::Treffer ueber = d.Suche(u"XY1AB");
        QVERIFY(ueber.bGefunden);
        QCOMPARE(ueber.nCQ, 5);
        QCOMPARE(ueber.nITU, 6);
        QCOMPARE(ueber.sKontinent, QStringLiteral("AF"));
        QCOMPARE(ueber.dBreite, 1.5);
        QCOMPARE(ueber.dLaengeWest, -2.5);
        QCOMPARE(ueber.dUTC, 3.0);
        // The exact call keeps the entity's own values; a longer call with
        // the same beginning is not it.
        const TLaenderDatei::Treffer exakt = d.Suche(u"XY9Z");
        QVERIFY(exakt.bGefunden);
        QCOMPARE(exakt.nCQ, 14);
        QCOMPARE(exakt.sKontinent, QStringLiteral("EU"));
        // The exact call matches only in full, so XY9ZZ finds nothing, since XX is the only plain
        // prefix.
        QVERIFY(!d.Suche(u"XY9ZZ").bGefunden);
    }

    void version_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("version");
        // VersionAusText finds =VER followed by eight digits in either form of the text, even when
        // the text is not a whole file.
        QTest::newRow("csv") << QByteArray("VE,Canada,1,NA,5,9,44.35,78.75,5.0,VE =VER20240115 =VE1X;") << 20240115;
        QTest::newRow("dat") << QByteArray("    VE,=VER20231201,\n    =VE1X;") << 20231201;
        // =VERSION has no digits and gives 0, as do the nine digits of the next row, which are not
        // cut down to eight.
        QTest::newRow("the word VERSION") << QByteArray("YU,=VERSION,=YT1S;") << 0;
        QTest::newRow("too many digits") << QByteArray("=VER202401150,") << 0;
        QTest::newRow("none") << QByteArray("XX;") << 0;
    }

    void version()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, version);
        QCOMPARE(TLaenderDatei::VersionAusText(text), version);
    }
};

QTEST_GUILESS_MAIN(TstTLaenderDatei)
#include "tst_tlaenderdatei.moc"
