// The search over the logbook list: which QSOs a text finds, and the list
// model's rows under a search in every file form the list reads.
#include "TLogbuch.h"
#include "TLogbuchListe.h"
#include "TQSOFilter.h"
#include "TestDienste.h"
#include "TestSupport.h"
#include "TextFile.h"
#include "TextKodierung.h"
#include "ToBaender.h"
#include "ToStrings.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::kodiert;

namespace {

QStringList qso(const QString &call, const QString &datum, const QString &mode, const QString &freq)
{
    // A full row of kFelder values, all empty except the ones given here and a fixed time of
    // 12:00.
    QStringList w(TLogbuch::kFelder);
    w[TLogbuch::kCall] = call;
    w[TLogbuch::kDatum] = datum;
    w[TLogbuch::kUTC] = QStringLiteral("12:00");
    w[TLogbuch::kMode] = mode;
    w[TLogbuch::kFreq] = freq;
    return w;
}

// Lines of many forms: blanks around values, lower-case calls and modes,
// umlauts, dates with one digit, frequencies with comma or point or none,
// short lines, a line with double quotes and an empty line.
QString logbuch()
{
    // Ten calls, seven modes and ten frequencies picked by i modulo their counts, so call, mode
    // and frequency shift against each other from line to line.
    static const char16_t *const calls[] = {u"DL1ABC", u"dl1abc/p", u"EA8/DL1ABC", u"OE2BBB", u"F5CCC",
                                            u"G4ÄÖ",   u"K1ABC",    u"2E0XYZ",     u"CW3A",   u"JA1QRP"};
    static const char16_t *const modes[] = {u"SSB", u"CW", u"ft8", u"FT4", u"RTTY", u"", u"AM"};
    static const char16_t *const freqs[] = {u"14,200", u"7.012", u"14.074", u"3,650",  u"144,300",
                                            u"430.1",  u"",      u"x",      u"10.136", u" 21,074 "};
    QString t;
    for (int i = 0; i < 240; ++i) {
        // Every eleventh line has a date without leading zeros, always in 2024 (i = 0 gives
        // "1.1.2024"); the others use two digits and years 2023 to 2025 (i = 1 gives
        // "02.01.2024").
        const QString datum = i % 11 == 0 ? QStringLiteral("%1.%2.2024").arg(1 + i % 28).arg(1 + i % 12)
                                          : QStringLiteral("%1.%2.%3")
                                                .arg(1 + i % 28, 2, 10, QChar(u'0'))
                                                .arg(1 + (i / 3) % 12, 2, 10, QChar(u'0'))
                                                .arg(2023 + i % 3);
        QStringList w = qso(QString::fromUtf16(calls[i % 10]), datum, QString::fromUtf16(modes[i % 7]),
                            QString::fromUtf16(freqs[i % 10]));
        // Every fifth call gets a blank on each side.
        if (i % 5 == 0)
            w[TLogbuch::kCall] = u' ' + w[TLogbuch::kCall] + u' ';
        if (i % 17 == 0)
            w[TLogbuch::kName] = QStringLiteral("Jürgen");
        QString zeile = w.join(u';');
        // Every 23rd line becomes a quoted, comma-separated line, and every 31st line keeps only
        // call and date.
        if (i % 23 == 0)
            zeile = QStringLiteral("\"%1\",\"%2\",\"12:00\",\"%3\"").arg(w[0].trimmed(), datum, w[3]);
        if (i % 31 == 0)
            zeile = w[0] + u';' + datum;
        if (i % 13 == 0)
            w[TLogbuch::kMode] = i % 2 ? QStringLiteral("Olivia8-500") : QStringLiteral("Ä1");
        // Applied after the quoted and short forms, so for a multiple of 13 it overwrites them;
        // below 240 that happens only at i = 0, which is also a multiple of 23 and 31.
        if (i % 13 == 0)
            zeile = w.join(u';');
        if (i == 100)
            zeile.clear();
        t += zeile + QStringLiteral("\r\n");
    }
    return t;
}

} // namespace

class tst_TQSOFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void passt_data();
    void passt();
    void land_data();
    void land();
    void zeilenWieReferenz_data();
    void zeilenWieReferenz();
    void zeilenUndTags();
    void neuLadenBehaeltSuche();

private:
    TestDienste<ToStrings, ToBaender> m_dienste;
};

void tst_TQSOFilter::passt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("werte");
    QTest::addColumn<bool>("erwartet");

    const QStringList a =
        qso(QStringLiteral("DL1ABC"), QStringLiteral("12.05.2024"), QStringLiteral("SSB"), QStringLiteral("14,200"));
    const QStringList b =
        qso(QStringLiteral("OE2BBB/P"), QStringLiteral("03.11.2023"), QStringLiteral("CW"), QStringLiteral("7.012"));
    const QStringList c =
        qso(QStringLiteral("G4ÄÖX"), QStringLiteral("1.5.2024"), QStringLiteral("FT8"), QStringLiteral("144.174"));

    QTest::newRow("leer") << QString() << a << true;
    QTest::newRow("nur blanks") << QStringLiteral("   ") << b << true;
    QTest::newRow("call teil") << QStringLiteral("1AB") << a << true;
    QTest::newRow("call klein") << QStringLiteral("dl1abc") << a << true;
    QTest::newRow("call gemischt") << QStringLiteral("oE2b") << b << true;
    QTest::newRow("call mit strich") << QStringLiteral("/p") << b << true;
    QTest::newRow("call umlaut klein") << QStringLiteral("äö") << c << true;
    // U+212A, the Kelvin sign, must match the K in DK1ABC, just as "dl1abc" matches the upper-case
    // call.
    QTest::newRow("call kelvin") << QString(QChar(0x212A)) + QStringLiteral("1A")
                                 << qso(QStringLiteral("DK1ABC"), QString(), QString(), QString()) << true;
    QTest::newRow("call umlaut gegen ascii") << QStringLiteral("Ö") << b << false;
    QTest::newRow("call kein treffer") << QStringLiteral("DL2") << a << false;
    QTest::newRow("band") << QStringLiteral("20m") << a << true;
    QTest::newRow("band gross") << QStringLiteral("20M") << a << true;
    QTest::newRow("band punkt") << QStringLiteral("40m") << b << true;
    QTest::newRow("band anderes") << QStringLiteral("40m") << a << false;
    QTest::newRow("band 2m") << QStringLiteral("2m") << c << true;
    // A bare number is no band and matches nothing else in this row.
    QTest::newRow("zahl ist kein band") << QStringLiteral("20") << a << false;
    QTest::newRow("band ohne frequenz") << QStringLiteral("20m")
                                        << qso(QStringLiteral("X"), QString(), QStringLiteral("SSB"), QString())
                                        << false;
    // Frequencies as typed: the band as the band table gives it for the
    // value the program reads (lower limit excluded, upper included).
    const auto frequenz = [](const char *f) {
        return qso(QStringLiteral("X"), QString(), QString(), QString::fromLatin1(f));
    };
    QTest::newRow("freq komma ende") << QStringLiteral("20m") << frequenz("14,") << true;
    QTest::newRow("freq blanks") << QStringLiteral("20m") << frequenz(" 14.35 ") << true;
    QTest::newRow("freq obere grenze") << QStringLiteral("20m") << frequenz("14,3500000") << true;
    QTest::newRow("freq ueber grenze") << QStringLiteral("20m") << frequenz("14.3500001") << false;
    QTest::newRow("freq untere grenze") << QStringLiteral("20m") << frequenz("13,9999") << false;
    QTest::newRow("freq nullen") << QStringLiteral("20m") << frequenz("0014,0700") << true;
    QTest::newRow("freq zwei trenner") << QStringLiteral("20m") << frequenz("14.0,7") << false;
    // ",137" is read as 0.137 MHz, which falls in the 2190 m band.
    QTest::newRow("freq nur bruch") << QStringLiteral("2190m") << frequenz(",137") << true;
    // A unit after the number makes the value unreadable, so no band matches.
    QTest::newRow("freq einheit") << QStringLiteral("20m") << frequenz("14.2MHz") << false;
    QTest::newRow("freq lang") << QStringLiteral("70cm") << frequenz("432.1000000000000000001") << true;
    QTest::newRow("mode") << QStringLiteral("CW") << b << true;
    QTest::newRow("mode klein") << QStringLiteral("ft8") << c << true;
    // A mode must match in full: "FT" does not find FT8.
    QTest::newRow("mode nur ganz") << QStringLiteral("FT") << c << false;
    QTest::newRow("mode anderes") << QStringLiteral("CW") << a << false;
    QTest::newRow("monat iso") << QStringLiteral("2024-05") << a << true;
    QTest::newRow("monat iso einstellig") << QStringLiteral("2024-5") << a << true;
    QTest::newRow("monat punkt") << QStringLiteral("05.2024") << a << true;
    QTest::newRow("monat punkt einstellig") << QStringLiteral("5.2024") << a << true;
    QTest::newRow("monat datum einstellig") << QStringLiteral("05.2024") << c << true;
    QTest::newRow("monat anderer") << QStringLiteral("2024-06") << a << false;
    QTest::newRow("monat anderes jahr") << QStringLiteral("05.2023") << a << false;
    // Month 13 is no month, so nothing matches.
    QTest::newRow("monat 13") << QStringLiteral("2024-13") << a << false;
    QTest::newRow("jahr") << QStringLiteral("2023") << b << true;
    QTest::newRow("jahr anderes") << QStringLiteral("2023") << a << false;
    QTest::newRow("tag") << QStringLiteral("12.05.2024") << a << true;
    QTest::newRow("tag iso") << QStringLiteral("2024-05-12") << a << true;
    QTest::newRow("tag anderer") << QStringLiteral("13.05.2024") << a << false;
    // Several terms must all match; one that misses rejects the QSO.
    QTest::newRow("zwei begriffe") << QStringLiteral("dl1 20m") << a << true;
    QTest::newRow("zwei begriffe einer fehlt") << QStringLiteral("dl1 cw") << a << false;
    QTest::newRow("drei begriffe") << QStringLiteral(" cw  40m 2023-11 ") << b << true;
    // A row with only call and date still works for a year term.
    QTest::newRow("kurze zeile") << QStringLiteral("2024")
                                 << QStringList({QStringLiteral("DL1ABC"), QStringLiteral("12.05.2024")}) << true;
}

// The same answer from the values as text and as the bytes of a file.
void tst_TQSOFilter::passt()
{
    QFETCH(QString, text);
    QFETCH(QStringList, werte);
    QFETCH(bool, erwartet);
    const TQSOFilter f(text);
    QCOMPARE(f.Passt(werte), erwartet);

    // Padded to kFelder so the joined line has every separator, as a full line in a file would.
    QStringList voll = werte;
    while (voll.size() < TLogbuch::kFelder)
        voll.append(QString());
    const QString zeile = voll.join(u';');
    for (TextFile::Encoding enc : {TextFile::Encoding::Windows1252, TextFile::Encoding::Utf8Bom}) {
        // The UTF-8 bytes are made without a mark because only one line is split here, not a file.
        const QByteArray bytes = enc == TextFile::Encoding::Utf8Bom ? zeile.toUtf8() : kodiert(zeile, enc);
        std::array<QByteArrayView, TLogbuch::kFelder> felder;
        // The fields are views into bytes, which stays alive for the whole loop body.
        QVERIFY(TLogbuch::QSOFelderOhneQuotes(QByteArrayView(bytes), felder));
        QCOMPARE(f.Passt(felder, enc), erwartet);
    }
}

// Land: terms ask the look-up for the entity of the call; the name's words
// are no terms of their own.
void tst_TQSOFilter::land_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("mitLaendern");
    QTest::addColumn<bool>("erwartet");
    // The quotes let the entity name hold blanks and dots as one term.
    const QString de = QStringLiteral("Land:\"Fed. Rep. of Germany\"");
    QTest::newRow("entity") << de << QStringLiteral("DL1ABC") << true << true;
    QTest::newRow("case") << QStringLiteral("LAND:\"fed. rep. of germany\"") << QStringLiteral("dl1abc") << true
                          << true;
    // The prefix before the slash decides: EA8/DL1ABC is the Canary Islands, not Germany.
    QTest::newRow("portable prefix is another entity") << de << QStringLiteral("EA8/DL1ABC") << true << false;
    QTest::newRow("one word, no quotes") << QStringLiteral("land:Japan") << QStringLiteral("JA1QRP") << true << true;
    // An open quote takes the rest of the text as the name.
    QTest::newRow("quote still open") << QStringLiteral("Land:\"United States") << QStringLiteral("K1ABC") << true
                                      << true;
    QTest::newRow("and a year") << de + QStringLiteral(" 2024") << QStringLiteral("DL1ABC") << true << true;
    QTest::newRow("and another year") << de + QStringLiteral(" 2023") << QStringLiteral("DL1ABC") << true << false;
    QTest::newRow("year before it") << QStringLiteral("2024 ") + de << QStringLiteral("DL1ABC") << true << true;
    QTest::newRow("no entity") << de << QStringLiteral("XX1XX") << true << false;
    // Without a look-up, a Land term matches no call.
    QTest::newRow("no look-up") << de << QStringLiteral("DL1ABC") << false << false;
    // "Land:" with no name matches every QSO, even without a look-up.
    QTest::newRow("nothing named yet") << QStringLiteral("Land:") << QStringLiteral("XX1XX") << false << true;
}

void tst_TQSOFilter::land()
{
    QFETCH(QString, text);
    QFETCH(QString, call);
    QFETCH(bool, mitLaendern);
    QFETCH(bool, erwartet);
    // The call is upper-cased first, and EA8 is checked before DL, so a portable prefix wins over
    // the home call.
    const auto laender = [](const QString &c) {
        const QString g = c.toUpper();
        if (g.startsWith(QLatin1String("EA8")))
            return QStringLiteral("Canary Islands");
        if (g.startsWith(QLatin1String("DL")))
            return QStringLiteral("Fed. Rep. of Germany");
        if (g.startsWith(QLatin1String("JA")))
            return QStringLiteral("Japan");
        if (g.startsWith(QLatin1String("K")))
            return QStringLiteral("United States");
        return QString();
    };
    // An empty LandVon stands for having no country data.
    const TQSOFilter f(text, mitLaendern ? TQSOFilter::LandVon(laender) : TQSOFilter::LandVon());
    const QStringList werte = qso(call, QStringLiteral("12.05.2024"), QStringLiteral("SSB"), QStringLiteral("14,200"));
    QCOMPARE(f.Passt(werte), erwartet);
    const QByteArray bytes = werte.join(u';').toUtf8();
    std::array<QByteArrayView, TLogbuch::kFelder> felder;
    QVERIFY(TLogbuch::QSOFelderOhneQuotes(QByteArrayView(bytes), felder));
    QCOMPARE(f.Passt(felder, TextFile::Encoding::Utf8Bom), erwartet);

    // The list searches its own columns: the same answer there.
    QTemporaryDir dir;
    TLogbuch lb(dir.path());
    // A second QSO whose call no entity covers, so the list has another row that must not change
    // the answer.
    QVERIFY(TestSupport::writeBytes(lb.Pfad(), bytes + "\r\nXX9ZZ;12.05.2024;10:00;CW;7,012\r\n"));
    TLogbuchListe liste;
    QCOMPARE(liste.Lade(lb.Pfad()), TLogbuchListe::Ladeergebnis::Geladen);
    if (mitLaendern)
        liste.setLandVon(laender);
    QVERIFY(liste.setFilter(text));
    bool gefunden = false;
    for (int row = 0; row < liste.rowCount(); ++row)
        gefunden = gefunden || liste.Feld(row, 1) == call;
    QCOMPARE(gefunden, erwartet);
}

void tst_TQSOFilter::zeilenWieReferenz_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("text");
    const struct
    {
        const char *name;
        TextFile::Encoding enc;
    } formen[] = {{"windows-1252", TextFile::Encoding::Windows1252},
                  {"utf-8", TextFile::Encoding::Utf8Bom},
                  {"utf-16", TextFile::Encoding::Utf16LeBom}};
    // Three encodings times twenty texts gives sixty rows.
    for (const auto &f : formen) {
        for (const char *t :
             {"dl1abc", "ä",  "20m",         "cw", "2024-05", "3.2023", "2024", "40m ft8", "G4", "nichts",
              "Ft8 dl", "/P", "3.3.2024 cw", "ſ",  "\u212A1", "rtty2",  "a",    "2m 70cm", "\"", ";"})
            QTest::addRow("%s %s", f.name, t) << int(f.enc) << QString::fromUtf8(t);
    }
}

// The rows found are exactly the lines, newest first, whose values as the
// store reads them pass the search.
void tst_TQSOFilter::zeilenWieReferenz()
{
    QFETCH(int, encoding);
    QFETCH(QString, text);
    QTemporaryDir dir;
    TLogbuch lb(dir.path());
    QVERIFY(TestSupport::writeBytes(lb.Pfad(), kodiert(logbuch(), TextFile::Encoding(encoding))));
    bool exists = false;
    const QStringList zeilen = lb.LadeLogbuchZeilen(exists);
    QVERIFY(exists);

    const TQSOFilter filter(text);
    QList<int> erwartet;
    // The expected tags run from the last line to the first, matching the list's newest-first
    // order.
    for (int z = int(zeilen.size()) - 1; z >= 0; --z) {
        if (filter.Passt(TLogbuch::QSOFelder(zeilen.at(z))))
            erwartet.append(z);
    }

    TLogbuchListe liste;
    QAbstractItemModelTester tester(&liste, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(liste.Lade(lb.Pfad()), TLogbuchListe::Ladeergebnis::Geladen);
    QVERIFY(liste.setFilter(text));
    QCOMPARE(liste.gefiltert(), true);
    // The total counts every line the store reads, empty and broken ones included, not only the
    // rows found.
    QCOMPARE(liste.gesamt(), int(zeilen.size()));
    QList<int> gefunden;
    for (int row = 0; row < liste.rowCount(); ++row) {
        gefunden.append(liste.Tag(row));
        QCOMPARE(liste.Werte(row), TLogbuch::QSOFelder(zeilen.at(liste.Tag(row))));
        // RowZuTag undoes Tag for every row shown.
        QCOMPARE(liste.RowZuTag(liste.Tag(row)), row);
    }
    QCOMPARE(gefunden, erwartet);
    // These texts find nothing in this logbook; every other text must find at least one row, so
    // the comparison above is not between two empty lists.
    const QStringList findenNichts = {"nichts", "3.3.2024 cw", "ſ", "rtty2", "2m 70cm", "\"", ";"};
    if (!findenNichts.contains(text))
        QVERIFY(!gefunden.isEmpty());

    // The next keystroke searches what the first one worked out.
    const QString weiter = text + QStringLiteral(" 1");
    const TQSOFilter filter2(weiter);
    QList<int> erwartet2;
    for (int z = int(zeilen.size()) - 1; z >= 0; --z) {
        if (filter2.Passt(TLogbuch::QSOFelder(zeilen.at(z))))
            erwartet2.append(z);
    }
    // The expected rows come from all lines again, so a narrowed search that dropped or kept the
    // wrong rows would show up.
    QVERIFY(liste.setFilter(weiter));
    QList<int> gefunden2;
    for (int row = 0; row < liste.rowCount(); ++row)
        gefunden2.append(liste.Tag(row));
    QCOMPARE(gefunden2, erwartet2);
}

// Rows, tags and values follow the search; an empty text shows every line.
void tst_TQSOFilter::zeilenUndTags()
{
    QTemporaryDir dir;
    TLogbuch lb(dir.path());
    QVERIFY(TestSupport::writeBytes(lb.Pfad(),
                                    "DL1AAA;01.05.2024;10:00;SSB;14,200\r\n"
                                    "OE2BBB;02.05.2024;11:00;CW;7.012\r\n"
                                    "DL3CCC;03.06.2024;12:00;CW;14.050\r\n"
                                    "F5DDD;04.06.2024;13:00;FT8;14.074\r\n"));
    TLogbuchListe liste;
    QAbstractItemModelTester tester(&liste, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(liste.Lade(lb.Pfad()), TLogbuchListe::Ladeergebnis::Geladen);
    QSignalSpy anzahl(&liste, &TLogbuchListe::countChanged);
    // Row 0 parsed before the search: the row number then means another line.
    QCOMPARE(liste.Feld(0, 1), QStringLiteral("F5DDD"));

    // "dl" matches DL1AAA and DL3CCC; rows are newest first, so their tags are 2 and 0.
    QVERIFY(liste.setFilter(QStringLiteral("dl")));
    QCOMPARE(liste.rowCount(), 2);
    QCOMPARE(liste.Feld(0, 1), QStringLiteral("DL3CCC"));
    QCOMPARE(liste.data(liste.index(0), TLogbuchListe::RolleText1).toString(), QStringLiteral("DL3CCC"));
    QCOMPARE(liste.Tag(0), 2);
    QCOMPARE(liste.Feld(1, 1), QStringLiteral("DL1AAA"));
    QCOMPARE(liste.Tag(1), 0);
    QCOMPARE(liste.Tag(2), -1);
    QVERIFY(liste.Werte(2).isEmpty());
    QCOMPARE(liste.RowZuTag(1), -1);
    QCOMPARE(anzahl.count(), 1);

    // Both terms must match: DL3CCC is CW on 14.050 (20 m), while OE2BBB is CW on 7.012.
    QVERIFY(liste.setFilter(QStringLiteral("cw 20m")));
    QCOMPARE(liste.rowCount(), 1);
    QCOMPARE(liste.Feld(0, 1), QStringLiteral("DL3CCC"));

    // No row is found, but the total still counts all four lines.
    QVERIFY(liste.setFilter(QStringLiteral("2024-07")));
    QCOMPARE(liste.rowCount(), 0);
    QCOMPARE(liste.gesamt(), 4);

    // The same text again changes nothing and returns false; blanks alone clear the search and
    // show all four lines again.
    QVERIFY(!liste.setFilter(QStringLiteral("2024-07")));
    QVERIFY(liste.setFilter(QStringLiteral("  ")));
    QVERIFY(!liste.gefiltert());
    QCOMPARE(liste.rowCount(), 4);
    QCOMPARE(liste.Feld(0, 1), QStringLiteral("F5DDD"));
    QCOMPARE(liste.Tag(3), 0);
    QCOMPARE(liste.RowZuTag(0), 3);
}

// A load applies the search to the new content; the total follows the file.
void tst_TQSOFilter::neuLadenBehaeltSuche()
{
    QTemporaryDir dir;
    TLogbuch lb(dir.path());
    QVERIFY(TestSupport::writeBytes(lb.Pfad(), "DL1AAA;01.05.2024;;CW\r\nOE2BBB;02.05.2024;;CW\r\n"));
    TLogbuchListe liste;
    QAbstractItemModelTester tester(&liste, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(liste.Lade(lb.Pfad()), TLogbuchListe::Ladeergebnis::Geladen);
    // Only the row count is checked here, not the return value.
    liste.setFilter(QStringLiteral("dl"));
    QCOMPARE(liste.rowCount(), 1);
    QSignalSpy anzahl(&liste, &TLogbuchListe::countChanged);
    // One more line, none more found: the total still tells.
    QVERIFY(TestSupport::writeBytes(lb.Pfad(), "DL1AAA;01.05.2024;;CW\r\nOE2BBB;02.05.2024;;CW\r\nF5X;;;\r\n"));
    // The rows stay at 1, yet countChanged fires once as the total goes from 2 to 3.
    QCOMPARE(liste.Lade(lb.Pfad()), TLogbuchListe::Ladeergebnis::Geladen);
    QCOMPARE(liste.rowCount(), 1);
    QCOMPARE(liste.gesamt(), 3);
    QCOMPARE(anzahl.count(), 1);
    QVERIFY(TestSupport::writeBytes(lb.Pfad(), "DL1AAA;01.05.2024;;CW\r\nDL9ZZZ;;;\r\n"));
    QCOMPARE(liste.Lade(lb.Pfad()), TLogbuchListe::Ladeergebnis::Geladen);
    // Both DL lines match now; DL9ZZZ is the newest, with tag 1.
    QCOMPARE(liste.rowCount(), 2);
    QCOMPARE(liste.Feld(0, 1), QStringLiteral("DL9ZZZ"));
    QCOMPARE(liste.Tag(0), 1);
}

QTEST_GUILESS_MAIN(tst_TQSOFilter)
#include "tst_tqsofilter.moc"
