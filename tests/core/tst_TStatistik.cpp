/*
 * Checks the log statistics against a hand-counted CSV fixture. Lies parses raw bytes once and
 * asks the given country look-up. Zaehle then turns the parsed data, an Auswahl of period and own
 * call, and a date for today into an Ergebnis of counts. The helpers in the anonymous namespace
 * render each map or list of that result as text, so whole figures can be compared as strings.
 * Further cases run the same counts over re-encoded bytes, record the look-up calls, and drive a
 * live TStatistik bound to a TLogbuch through an append, a choice made mid-read and a full
 * replacement of the file.
 */
#include "TStatistik.h"
#include "TestDienste.h"

#include "TLogbuch.h"
#include "TestSupport.h"
#include "TextFile.h"
#include "ToBaender.h"
#include "ToStrings.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The fixture: 12 lines, one of them empty; every count below is worked out
// by hand from it.
QByteArray fixture()
{
    // BRISKO_TEST_DATA is pasted in front of the file name as a string literal. When the file
    // can't be opened an empty byte array comes back, and the counts below then cannot match.
    QFile f(QStringLiteral(BRISKO_TEST_DATA "/logbuch_statistik.csv"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A small stand-in for the country look-up: by prefix.
TStatistik::Land land(const QString &call)
{
    // Only the leading letters decide: DL and DK give 230, OE gives 206, any call starting with G
    // gives 223 and JA gives 339. Every other call, such as F5XYZ in the fixture, gets a
    // default-constructed Land.
    if (call.startsWith(u"DL"_s) || call.startsWith(u"DK"_s))
        return {230, u"Deutschland"_s};
    if (call.startsWith(u"OE"_s))
        return {206, u"Österreich"_s};
    if (call.startsWith(u"G"_s))
        return {223, u"England"_s};
    if (call.startsWith(u"JA"_s))
        return {339, u"Japan"_s};
    return {};
}

QString bandName(int b)
{
    // kOhneBand marks a QSO whose frequency lies in no band and gets the fixed text. Any other
    // value is used directly as an index into the band table.
    return b == TStatistik::kOhneBand ? TStatistik::kOhneBandText : oBaender().arrBaender[size_t(b)].sNameADIF;
}

// Sorting the rendered entries orders them by band name, not by the map's int key. That is why 15m
// comes before 2m, and ohne Band comes last.
QString baender(const QMap<int, int> &m)
{
    QStringList r;
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        r.append(bandName(it.key()) + u':' + QString::number(it.value()));
    r.sort();
    return r.join(u' ');
}

// Keys come out in QMap's ascending order. As the expected texts show, a key is year*100+month
// (for example 202612 for December 2026), so this order is chronological.
QString monate(const QMap<int, int> &m)
{
    QStringList r;
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        r.append(QString::number(it.key()) + u':' + QString::number(it.value()));
    return r.join(u' ');
}

QString modi(const QMap<QString, int> &m)
{
    QStringList r;
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        r.append((it.key().isEmpty() ? u"-"_s : it.key()) + u':' + QString::number(it.value()));
    return r.join(u' ');
}

QString stunden(const TStatistik::Ergebnis &e)
{
    QStringList r;
    // Only hours with at least one QSO are listed, from 0 to 23. The count without a time always
    // closes the text, even when it is zero.
    for (int h = 0; h < 24; ++h) {
        if (e.jeStunde[size_t(h)])
            r.append(QString::number(h) + u':' + QString::number(e.jeStunde[size_t(h)]));
    }
    r.append(u"ohne Zeit:"_s + QString::number(e.ohneZeit));
    return r.join(u' ');
}

// Each entity: name, number, QSOs, bands, and its first QSO.
QString laender(const TStatistik::Ergebnis &e)
{
    QStringList r;
    for (const TStatistik::LandZahlen &l : e.laender) {
        QStringList b;
        // baender is a bit mask with bit i set for band index i. A QSO outside every band sets no
        // bit, which is why Deutschland lists only 20m and 2m although its first QSO has no band.
        for (int i = 0; i < kAnzBaender; ++i) {
            if (l.baender & (1u << i))
                b.append(bandName(i));
        }
        b.sort();
        // erstes.datum is a yyyymmdd number and erstes.minuten counts minutes since midnight: 720
        // is 12:00, 570 is 9:30 and 1110 is 18:30, matching the hour counts.
        r.append(u"%1 %2 %3 [%4] first line %5 %6 %7 %8 %9 %10"_s.arg(l.name)
                     .arg(l.nummer)
                     .arg(l.qsos)
                     .arg(b.join(u','))
                     .arg(l.erstes.zeile)
                     .arg(l.erstes.call)
                     .arg(l.erstes.datum)
                     .arg(l.erstes.minuten)
                     .arg(bandName(l.erstes.band))
                     .arg(l.erstes.mode));
    }
    return r.join(u" | "_s);
}

// Every figure in one text, to compare whole results.
QString alles(const TStatistik::Ergebnis &e)
{
    // The seven QString values go through one multi-argument arg call, which fills %4 to %10 in a
    // single pass, so text already inserted is not scanned again for markers. %11 is then filled
    // by the last arg.
    return u"%1 qsos; %2 ohne Datum; %3 ohne Land; bands %4; modes %5; months %6; hours %7; entities %8; per band %9; own %10; lines %11"_s
        .arg(e.qsos)
        .arg(e.ohneDatum)
        .arg(e.ohneLand)
        .arg(baender(e.jeBand), modi(e.jeMode), monate(e.jeMonat), stunden(e), laender(e), baender(e.laenderJeBand),
             e.eigeneCalls.join(u','))
        .arg(e.zeilen);
}

// A string that does not parse gives an invalid QDate.
QDate tag(const char *iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

} // namespace

class tst_TStatistik : public QObject
{
    Q_OBJECT

    TestDienste<ToStrings, ToBaender> m_dienste;

private Q_SLOTS:
    void allesGezaehlt();
    void zeitraumUndEigenesCall_data();
    void zeitraumUndEigenesCall();
    void kodierungen_data();
    void kodierungen();
    void landEinmalJeCall();
    void nachJedemSchreiben();
    void keinLogbuch();
};

// The period "alle": every figure of the fixture. Lowercase modes and own
// calls, blanks around a date, quoted fields and a portable
// suffix are read as the store reads them; an unreadable date or time and a
// frequency outside every band are counted, not dropped.
void tst_TStatistik::allesGezaehlt()
{
    const auto daten = TStatistik::Lies(fixture(), land);
    // An empty Auswahl gives the same counts as the data row "alle", which uses period Alle and no
    // own call.
    const TStatistik::Ergebnis e = TStatistik::Zaehle(*daten, {}, tag("2026-12-13"));
    // The fixture has 12 lines but 11 QSOs. zeilen below counts the empty line as well, qsos does
    // not.
    QCOMPARE(e.qsos, 11);
    // The band counts add up to 1+4+1+2+1+1+1 = 11, with the one out-of-band frequency under ohne
    // Band.
    QCOMPARE(baender(e.jeBand), u"15m:1 20m:4 2m:1 40m:2 6m:1 80m:1 ohne Band:1"_s);
    QCOMPARE(modi(e.jeMode), u"-:1 CW:3 FT8:3 SSB:4"_s);
    QCOMPARE(monate(e.jeMonat), u"202410:1 202506:1 202512:2 202601:1 202602:2 202603:1 202612:1"_s);
    // The months hold 1+1+2+1+2+1+1 = 9 QSOs, and these 2 without a date make up the 11.
    QCOMPARE(e.ohneDatum, 2);
    // Likewise for hours: the listed hours hold 9 QSOs, and 2 without a time make up the 11.
    QCOMPARE(stunden(e), u"0:1 7:1 8:1 9:1 12:2 18:2 23:1 ohne Zeit:2"_s);
    QCOMPARE(e.ohneLand, 1);
    // 5+2+1+2 = 10 QSOs have a country, and the single QSO without one makes up the 11.
    QCOMPARE(laender(e),
             u"Deutschland 230 5 [20m,2m] first line 6 DL3YY/P 20251201 1110 ohne Band SSB | "
             "England 223 2 [15m,20m] first line 2 G4ABC 20260201 720 20m FT8 | "
             "Japan 339 1 [6m] first line 4 JA1AAA 20250615 570 6m FT8 | "
             "Österreich 206 2 [40m] first line 7 OE1AA 20241010 480 40m CW"_s);
    // This counts countries per band: 20m has two because both Deutschland and England were worked
    // there.
    QCOMPARE(baender(e.laenderJeBand), u"15m:1 20m:2 2m:1 40m:1 6m:1"_s);
    QCOMPARE(e.eigeneCalls, (QStringList{u"DK9XYZ"_s, u"DL0ABC"_s}));
    QCOMPARE(e.zeilen, 12);
}

void tst_TStatistik::zeitraumUndEigenesCall_data()
{
    QTest::addColumn<int>("zeitraum");
    QTest::addColumn<QDate>("heute");
    QTest::addColumn<QDate>("von");
    QTest::addColumn<QDate>("bis");
    QTest::addColumn<QString>("eigenes");
    QTest::addColumn<int>("qsos");
    QTest::addColumn<int>("ohneDatum");
    QTest::addColumn<QString>("monate");

    const QDate heute = tag("2026-12-13");
    QTest::newRow("alle") << int(TStatistik::Alle) << heute << QDate() << QDate() << QString() << 11 << 2
                          << "202410:1 202506:1 202512:2 202601:1 202602:2 202603:1 202612:1";
    // Today is 2026-12-13, so only the 2026 months count: 1+2+1+1 = 5. When a period is chosen,
    // undated QSOs are left out of qsos but are still reported in ohneDatum.
    QTest::newRow("dieses Jahr") << int(TStatistik::DiesesJahr) << heute << QDate() << QDate() << QString() << 5 << 2
                                 << "202601:1 202602:2 202603:1 202612:1";
    // Twelve whole months up to March 2026; a QSO dated later is not in them.
    QTest::newRow("letzte 12 Monate") << int(TStatistik::Letzte12Monate) << tag("2026-03-10") << QDate() << QDate()
                                      << QString() << 7 << 2 << "202506:1 202512:2 202601:1 202602:2 202603:1";
    // With today 2026-06-01 the window is July 2025 to June 2026: whole calendar months ending
    // with today's month. So 202506 drops out and 2+1+2+1 = 6 QSOs remain.
    QTest::newRow("letzte 12 Monate, June 2025 drops out")
        << int(TStatistik::Letzte12Monate) << tag("2026-06-01") << QDate() << QDate() << QString() << 6 << 2
        << "202512:2 202601:1 202602:2 202603:1";
    QTest::newRow("eigener Zeitraum, both days included")
        << int(TStatistik::EigenerZeitraum) << heute << tag("2025-12-01") << tag("2025-12-20") << QString() << 2 << 2
        << "202512:2";
    // An invalid von leaves the start open. The end day 2025-06-15 still counts the JA1AAA QSO
    // dated 20250615.
    QTest::newRow("eigener Zeitraum, open start") << int(TStatistik::EigenerZeitraum) << heute << QDate()
                                                  << tag("2025-06-15") << QString() << 2 << 2 << "202410:1 202506:1";
    // Both QSOs made under DL0ABC have a date, so ohneDatum drops to 0. ohneDatum only counts QSOs
    // that pass the own-call filter.
    QTest::newRow("own call") << int(TStatistik::Alle) << heute << QDate() << QDate() << u"DL0ABC"_s << 2 << 0
                              << "202410:1 202506:1";
    // Blanks are trimmed and case is ignored. DK9XYZ holds the other 9 of the 11 QSOs: 7 in the
    // listed months plus both undated ones.
    QTest::newRow("own call in lower case with blanks")
        << int(TStatistik::Alle) << heute << QDate() << QDate() << u" dk9xyz "_s << 9 << 2
        << "202512:2 202601:1 202602:2 202603:1 202612:1";
    // The two filters combine. DL0ABC's QSOs are from 2024 and 2025, none from 2026, so nothing
    // remains and the month text is empty.
    QTest::newRow("own call and period") << int(TStatistik::DiesesJahr) << heute << QDate() << QDate() << u"DL0ABC"_s
                                         << 0 << 0 << "";
    // An own call that is not in the log gives zero counts, not an error.
    QTest::newRow("own call not in the log")
        << int(TStatistik::Alle) << heute << QDate() << QDate() << u"DA0XX"_s << 0 << 0 << "";
}

void tst_TStatistik::zeitraumUndEigenesCall()
{
    QFETCH(int, zeitraum);
    QFETCH(QDate, heute);
    QFETCH(QDate, von);
    QFETCH(QDate, bis);
    QFETCH(QString, eigenes);
    QFETCH(int, qsos);
    QFETCH(int, ohneDatum);
    QFETCH(QString, monate);
    const auto daten = TStatistik::Lies(fixture(), land);
    TStatistik::Auswahl a;
    a.zeitraum = TStatistik::Zeitraum(zeitraum);
    a.von = von;
    a.bis = bis;
    a.eigenesCall = eigenes;
    // Today is passed in as an argument, so the period rows do not depend on the real clock.
    const TStatistik::Ergebnis e = TStatistik::Zaehle(*daten, a, heute);
    QCOMPARE(e.qsos, qsos);
    QCOMPARE(e.ohneDatum, ohneDatum);
    // The :: prefix calls the file-scope helper, because the QFETCH local named monate hides it.
    QCOMPARE(::monate(e.jeMonat), monate);
    // The other figures count the same QSOs.
    int summe = 0;
    for (int n : e.jeBand)
        summe += n;
    QCOMPARE(summe, qsos);
    summe = 0;
    for (int n : e.jeMode)
        summe += n;
    QCOMPARE(summe, qsos);
    // The sum starts at ohneLand because a QSO whose call has no country is in no LandZahlen
    // entry.
    summe = e.ohneLand;
    for (const auto &l : e.laender)
        summe += l.qsos;
    QCOMPARE(summe, qsos);
    // The own-call choice always offers every own call of the log.
    QCOMPARE(e.eigeneCalls, (QStringList{u"DK9XYZ"_s, u"DL0ABC"_s}));
}

// The same log stored as UTF-8 with a mark or as UTF-16 gives the same figures.
void tst_TStatistik::kodierungen_data()
{
    QTest::addColumn<int>("kodierung");
    QTest::newRow("UTF-8 with mark") << int(TextFile::Encoding::Utf8Bom);
    QTest::newRow("UTF-16 LE") << int(TextFile::Encoding::Utf16LeBom);
    QTest::newRow("UTF-16 BE") << int(TextFile::Encoding::Utf16BeBom);
}

void tst_TStatistik::kodierungen()
{
    QFETCH(int, kodierung);
    const QByteArray roh = fixture();
    auto enc = TextFile::Encoding(kodierung);
    // The fixture bytes are taken as Windows-1252 and encoded again with the row's mark. Lies gets
    // no encoding argument, so it must recognise the form from the bytes alone.
    const QByteArray umgesetzt = TextFile::encode(TextFile::fromWindows1252(roh), enc);
    QCOMPARE(int(enc), kodierung);
    const QDate heute = tag("2026-12-13");
    // Comparing the alles texts covers every figure at once, including the line numbers of first
    // QSOs and the own-call list.
    QCOMPARE(alles(TStatistik::Zaehle(*TStatistik::Lies(umgesetzt, land), {}, heute)),
             alles(TStatistik::Zaehle(*TStatistik::Lies(roh, land), {}, heute)));
}

// The look-up is asked once for each distinct call (as written, upper case).
void tst_TStatistik::landEinmalJeCall()
{
    QStringList gefragt;
    // The lambda records every call that Lies asks about and answers like land().
    const auto daten = TStatistik::Lies(fixture(), [&gefragt](const QString &call) {
        gefragt.append(call);
        return land(call);
    });
    // No own call appears in this list, so DK9XYZ and DL0ABC are not looked up as own calls.
    QStringList erwartet{u"DK5ZZ"_s, u"DL1ABC"_s, u"DL2XX"_s, u"DL3YY/P"_s, u"F5XYZ"_s,
                         u"G4ABC"_s, u"JA1AAA"_s, u"OE1AA"_s, u"OE3KLM"_s};
    // Sorting makes the test independent of the order in which Lies asks. A call asked twice would
    // appear twice and fail the compare.
    gefragt.sort();
    QCOMPARE(gefragt, erwartet);
}

// Written through the store, the figures follow; a new choice while the
// file is being read again counts the new file.
void tst_TStatistik::nachJedemSchreiben()
{
    QTemporaryDir dir;
    TLogbuch log(dir.path());
    QVERIFY(TestSupport::writeBytes(log.Pfad(), fixture()));
    // The third argument supplies today's date. It is fixed here so that DiesesJahr means 2026.
    TStatistik s(log, land, [] { return tag("2026-12-13"); });
    QSignalSpy spy(&s, &TStatistik::geaendert);
    s.Starte();
    // QTRY_VERIFY processes events between checks, so Bereit may become true some time after
    // Starte returns.
    QTRY_VERIFY(s.Bereit());
    QCOMPARE(s.Zahlen().qsos, 11);

    // The date 13.12.2026 falls in today's year and month. That is why the figures below expect
    // one more QSO in 2026 and in 202612.
    const QString neu = TLogbuch::QSOZeile(
        {u"JA2BBB"_s, u"13.12.2026"_s, u"10:00"_s, u"CW"_s, u"7,010"_s, {}, {}, {}, {}, {}, {}, {}, u"DL0ABC"_s, {}});
    QVERIFY(log.HaengeQSOAn(neu) > 0);
    // The read of the changed file starts; the choice comes while it runs.
    QCoreApplication::processEvents();
    TStatistik::Auswahl a;
    a.zeitraum = TStatistik::DiesesJahr;
    s.SetzeAuswahl(a);
    s.Warte();
    // 6 is the 5 QSOs of 2026 in the fixture plus JA2BBB. If the choice had been applied only to
    // the old data, the count would stay 5.
    QTRY_COMPARE(s.Zahlen().qsos, 6);
    QCOMPARE(s.Zahlen().jeMonat.value(202612), 2);
    const auto japan = std::find_if(s.Zahlen().laender.cbegin(), s.Zahlen().laender.cend(),
                                    [](const TStatistik::LandZahlen &l) { return l.nummer == 339; });
    QVERIFY(japan != s.Zahlen().laender.cend());
    // JA1AAA is from 2025 and is filtered out, so Japan's only QSO, and therefore its first, is
    // JA2BBB.
    QCOMPARE(japan->qsos, 1);
    QCOMPARE(japan->erstes.call, u"JA2BBB"_s);
    QCOMPARE(s.AktuelleAuswahl().zeitraum, TStatistik::DiesesJahr);

    // A restored backup replaces the whole file: counted again from it.
    QString fehler;
    // The Latin-1 line plus CRLF becomes the entire new file, and the call is expected to return 1
    // for this one-line content.
    QCOMPARE(log.ErsetzeLogbuch(neu.toLatin1() + "\r\n", fehler), 1);
    // Only the new QSO is left, so the count under DiesesJahr becomes 1.
    QTRY_COMPARE(s.Zahlen().qsos, 1);
}

// No file yet: empty figures, not an error.
void tst_TStatistik::keinLogbuch()
{
    QTemporaryDir dir;
    TLogbuch log(dir.path());
    // No date provider is passed here. An empty log gives zero counts whatever today is.
    TStatistik s(log, land);
    s.Starte();
    QTRY_VERIFY(s.Bereit());
    // Comparing against a default Ergebnis checks that every figure holds its empty value.
    QCOMPARE(alles(s.Zahlen()), alles(TStatistik::Ergebnis{}));
    QVERIFY(s.Zahlen().lesbar);
}

QTEST_GUILESS_MAIN(tst_TStatistik)
#include "tst_TStatistik.moc"
