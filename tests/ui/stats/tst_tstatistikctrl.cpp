// The statistics screen's figures on a small log counted by hand, with the
// real country file (hamradio-files), and the screen in the program: the
// store's writes reach it, a tapped entity opens the logbook list with its QSOs.
#include "TStatistikCtrl.h"
#include "UiTestUmgebung.h"

#include "TLogbuch.h"
#include "TQSOListe.h"
#include "TStationsDaten.h"
#include "TestSupport.h"
#include "Thaupt2win.h"
#include "Thauptwin.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QDate tag(const char *iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// Bars or columns as "text:count:share" (share rounded to two places).
QString balken(const QVariantList &l)
{
    QStringList r;
    for (const QVariant &v : l) {
        const QVariantMap m = v.toMap();
        r.append(m.value(u"text"_s).toString() + u':' + QString::number(m.value(u"anzahl"_s).toInt()) + u':'
                 + QString::number(m.value(u"anteil"_s).toDouble(), 'f', 2));
    }
    return r.join(u' ');
}

// Months as "yyyy-mm:count", the empty ones too.
QString monate(const QVariantList &l)
{
    QStringList r;
    for (const QVariant &v : l) {
        const QVariantMap m = v.toMap();
        r.append(u"%1-%2:%3"_s.arg(m.value(u"jahr"_s).toInt())
                     .arg(m.value(u"monat"_s).toInt(), 2, 10, QLatin1Char('0'))
                     .arg(m.value(u"anzahl"_s).toInt()));
    }
    return r.join(u' ');
}

// Each row of the entity model as the screen reads it, by role name.
QString laender(const TStatistikLaender &m)
{
    const QHash<int, QByteArray> rollen = m.roleNames();
    QStringList r;
    for (int i = 0; i < m.rowCount(); ++i) {
        const QModelIndex x = m.index(i);
        const auto wert = [&](const char *name) { return m.data(x, rollen.key(name)); };
        QStringList marken;
        const QVariantList mk = wert("marken").toList();
        for (int k = 0; k < mk.size(); ++k) {
            if (mk.at(k).toBool())
                marken.append(m.baender().at(k));
        }
        r.append(u"%1 (%2) %3 [%4] %5 %6 %7 %8 %9"_s.arg(wert("name").toString())
                     .arg(wert("nummer").toInt())
                     .arg(wert("qsos").toInt())
                     .arg(marken.join(u','), wert("erstesDatum").toString(), wert("erstesUTC").toString(),
                          wert("erstesCall").toString(), wert("erstesBand").toString(), wert("erstesMode").toString()));
    }
    return r.join(u" | "_s);
}

QString jeBand(const TStatistikLaender &m)
{
    QStringList r;
    for (int i = 0; i < m.baender().size(); ++i)
        r.append(m.baender().at(i) + u':' + QString::number(m.jeBand().at(i)));
    return r.join(u' ');
}

const QString kMonateAlle = u"2024-10:1 2024-11:0 2024-12:0 2025-01:0 2025-02:0 2025-03:0 2025-04:0 2025-05:0 "
                            "2025-06:1 2025-07:0 2025-08:0 2025-09:0 2025-10:0 2025-11:0 2025-12:2 2026-01:1 "
                            "2026-02:1 2026-03:2 2026-04:0 2026-05:0 2026-06:0 2026-07:0 2026-08:0 2026-09:0 "
                            "2026-10:0 2026-11:0 2026-12:1"_s;

} // namespace

class tst_TStatistikCtrl : public QObject
{
    Q_OBJECT

    std::unique_ptr<UiTestUmgebung> m_u;
    std::unique_ptr<TStationsDaten> m_stationen;
    QDate m_heute = tag("2026-12-13");

    void schreibeFixture()
    {
        QFile f(QStringLiteral(BRISKO_TEST_DATA "/logbuch.csv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(TestSupport::writeBytes(oLogbuch().Pfad(), f.readAll()));
    }
    std::unique_ptr<TStatistikCtrl> neuerCtrl()
    {
        auto c = std::make_unique<TStatistikCtrl>(
            oLogbuch(), [this] { return m_heute; }, nullptr);
        c->setStationsDaten(m_stationen.get());
        c->Oeffne();
        return c;
    }
    // Waits until the counting started last has been taken.
    static bool gezaehlt(TStatistikCtrl &c)
    {
        QSignalSpy spy(&c, &TStatistikCtrl::zahlenChanged);
        c.Warte();
        return spy.wait(5000) || c.bereit();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_stationen = std::make_unique<TStationsDaten>(QString());
        m_stationen->LadeJetzt();
        QVERIFY2(m_stationen->Laender(), "the package hamradio-files is needed");
    }
    void init()
    {
        m_u = std::make_unique<UiTestUmgebung>();
        m_heute = tag("2026-12-13");
        schreibeFixture();
    }
    void cleanup() { m_u.reset(); }

    void alleZahlen();
    void auswahl_data();
    void auswahl();
    void eigenerZeitraumFalsch_data();
    void eigenerZeitraumFalsch();
    void sortierung();
    void laenderDatenKommenSpaeter();
    void imProgramm();
};

// The period "alle" for every own call: each figure the screen offers.
void tst_TStatistikCtrl::alleZahlen()
{
    auto c = neuerCtrl();
    QTRY_VERIFY(c->bereit());
    QVERIFY(c->lesbar());
    QCOMPARE(c->qsos(), 11);
    QCOMPARE(c->zusammenfassung(), u"11 QSOs"_s);
    QCOMPARE(balken(c->baender()),
             u"80m:1:0.25 40m:2:0.50 20m:4:1.00 15m:1:0.25 10m:1:0.25 6m:1:0.25 ohne Band:1:0.25"_s);
    QCOMPARE(balken(c->modi()), u"FT8:4:1.00 CW:3:0.75 SSB:3:0.75 ohne Mode:1:0.25"_s);
    QCOMPARE(monate(c->monate()), kMonateAlle);
    // The years under the columns: under the first (October), then each January.
    QStringList jahre;
    for (int i = 0; i < c->monate().size(); ++i) {
        const QString j = c->monate().at(i).toMap().value(u"beschriftung"_s).toString();
        if (!j.isEmpty())
            jahre.append(QString::number(i) + u':' + j);
    }
    QCOMPARE(jahre.join(u' '), u"0:2024 3:2025 15:2026"_s);
    QCOMPARE(balken(c->stunden()),
             u"00:1:0.50 01:0:0.00 02:0:0.00 03:0:0.00 04:0:0.00 05:0:0.00 06:0:0.00 07:2:1.00 08:1:0.50 "
             "09:1:0.50 10:0:0.00 11:0:0.00 12:1:0.50 13:0:0.00 14:0:0.00 15:0:0.00 16:0:0.00 17:0:0.00 "
             "18:2:1.00 19:0:0.00 20:0:0.00 21:0:0.00 22:0:0.00 23:1:0.50"_s);
    QCOMPARE(c->ohneBand(), 1);
    QCOMPARE(c->ohneDatum(), 2);
    QCOMPARE(c->ohneZeit(), 2);
    QCOMPARE(c->ohneLand(), 1); // the maritime mobile
    QVERIFY(c->laenderDa());
    QCOMPARE(c->laenderHinweis(), QString());
    QCOMPARE(c->laenderAnzahl(), 9);
    QCOMPARE(jeBand(*c->laender()), u"80m:1 40m:2 20m:3 15m:1 10m:1 6m:1"_s);
    // Sicily counts as Italy; the portable EA8 prefix makes the Canaries.
    QCOMPARE(laender(*c->laender()),
             u"Australia (150) 1 [10m] 13.12.2026 00:10 VK2AB 10m FT8 | "
             "Austria (206) 1 [40m] 31.01.2026 23:59 OE3KLM 40m CW | "
             "Canary Islands (29) 1 [] 01.12.2025 18:30 EA8/DL2XX ohne Band SSB | "
             "England (223) 1 [20m] 01.02.2026 12:00 G4ABC 20m FT8 | "
             "Fed. Rep. of Germany (230) 2 [40m,20m] 05.03.2026 07:09 DL1ABC 20m SSB | "
             "France (227) 1 [80m] ohne Datum  F5XYZ 80m  | "
             "Italy (248) 1 [15m] 20.12.2025 18:05 IT9XYZ 15m SSB | "
             "Japan (339) 1 [6m] 15.06.2025 09:30 JA1AAA 6m FT8 | "
             "United States (291) 1 [20m] ohne Datum  K1ABC 20m FT8"_s);
    QCOMPARE(c->eigeneCalls(), (QStringList{u"alle Calls"_s, u"DK9XYZ"_s, u"DL0ABC"_s}));
    QCOMPARE(c->eigenesCallIndex(), 0);
    QCOMPARE(c->zeitraeume(), (QStringList{u"alle"_s, u"dieses Jahr"_s, u"letzte 12 Monate"_s, u"eigener Zeitraum"_s}));
}

// Period and own call: the QSOs, bands, months and entities that remain.
void tst_TStatistikCtrl::auswahl_data()
{
    QTest::addColumn<int>("zeitraum");
    QTest::addColumn<QDate>("heute");
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("qsos");
    QTest::addColumn<QString>("baender");
    QTest::addColumn<QString>("monate");
    QTest::addColumn<int>("ohneDatum");
    QTest::addColumn<QString>("laenderJeBand");

    const QDate heute = tag("2026-12-13");
    // Every month of the year shows, the empty ones too.
    QTest::newRow("dieses Jahr") << 1 << heute << QString() << QString() << 0 << 5 << "40m:2:1.00 20m:2:1.00 10m:1:0.50"
                                 << "2026-01:1 2026-02:1 2026-03:2 2026-04:0 2026-05:0 2026-06:0 2026-07:0 "
                                    "2026-08:0 2026-09:0 2026-10:0 2026-11:0 2026-12:1"
                                 << 2 << "40m:2 20m:2 10m:1";
    QTest::newRow("letzte 12 Monate") << 2 << tag("2026-03-10") << QString() << QString() << 0 << 7
                                      << "40m:2:1.00 20m:2:1.00 15m:1:0.50 6m:1:0.50 ohne Band:1:0.50"
                                      << "2025-04:0 2025-05:0 2025-06:1 2025-07:0 2025-08:0 2025-09:0 2025-10:0 "
                                         "2025-11:0 2025-12:2 2026-01:1 2026-02:1 2026-03:2"
                                      << 2 << "40m:2 20m:2 15m:1 6m:1";
    QTest::newRow("eigener Zeitraum") << 3 << heute << u"1.12.2025"_s << u"20.12.2025"_s << 0 << 2
                                      << "15m:1:1.00 ohne Band:1:1.00"
                                      << "2025-12:2" << 2 << "15m:1";
    QTest::newRow("eigener Zeitraum, open end")
        << 3 << heute << u"01.03.2026"_s << QString() << 0 << 3 << "40m:1:1.00 20m:1:1.00 10m:1:1.00"
        << "2026-03:2 2026-04:0 2026-05:0 2026-06:0 2026-07:0 2026-08:0 2026-09:0 2026-10:0 2026-11:0 2026-12:1" << 2
        << "40m:1 20m:1 10m:1";
    QTest::newRow("own call DL0ABC") << 0 << heute << QString() << QString() << 2 << 2 << "20m:1:1.00 6m:1:1.00"
                                     << "2024-10:1 2024-11:0 2024-12:0 2025-01:0 2025-02:0 2025-03:0 2025-04:0 "
                                        "2025-05:0 2025-06:1"
                                     << 0 << "6m:1";
    QTest::newRow("own call and period") << 1 << heute << QString() << QString() << 2 << 0 << ""
                                         << "2026-01:0 2026-02:0 2026-03:0 2026-04:0 2026-05:0 2026-06:0 2026-07:0 "
                                            "2026-08:0 2026-09:0 2026-10:0 2026-11:0 2026-12:0"
                                         << 0 << "";
}

void tst_TStatistikCtrl::auswahl()
{
    QFETCH(int, zeitraum);
    QFETCH(QDate, heute);
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(int, call);
    QFETCH(int, qsos);
    QFETCH(QString, baender);
    QFETCH(QString, monate);
    QFETCH(int, ohneDatum);
    QFETCH(QString, laenderJeBand);
    m_heute = heute;
    auto c = neuerCtrl();
    QTRY_VERIFY(c->bereit());
    c->setVon(von);
    c->setBis(bis);
    c->setZeitraum(zeitraum);
    c->setEigenesCallIndex(call);
    QVERIFY(gezaehlt(*c));
    QTRY_COMPARE(c->qsos(), qsos);
    QCOMPARE(c->datumFehler(), QString());
    QCOMPARE(c->zeitraum(), zeitraum);
    QCOMPARE(c->eigenesCallIndex(), call);
    QCOMPARE(balken(c->baender()), baender);
    QCOMPARE(::monate(c->monate()), monate);
    QCOMPARE(c->ohneDatum(), ohneDatum);
    QCOMPARE(jeBand(*c->laender()), laenderJeBand);
    // Every figure counts the same QSOs.
    int summe = c->ohneLand();
    for (int i = 0; i < c->laender()->rowCount(); ++i)
        summe += c->laender()->Land(i).qsos;
    QCOMPARE(summe, qsos);
}

// A day that is no day, or a period running backwards, is named and the
// figures stay those of the last good choice.
void tst_TStatistikCtrl::eigenerZeitraumFalsch_data()
{
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<QString>("fehler");
    // The QSOs of the last good choice: both days open (the dated QSOs), or
    // from 1 February 2026 on.
    QTest::addColumn<int>("qsos");
    QTest::newRow("no day") << u"32.01.2026"_s << QString() << u"Datum als TT.MM.JJJJ eingeben"_s << 9;
    QTest::newRow("no date") << QString() << u"morgen"_s << u"Datum als TT.MM.JJJJ eingeben"_s << 9;
    QTest::newRow("backwards") << u"01.02.2026"_s << u"31.01.2026"_s << u"„von“ liegt nach „bis“"_s << 4;
}

void tst_TStatistikCtrl::eigenerZeitraumFalsch()
{
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(QString, fehler);
    QFETCH(int, qsos);
    auto c = neuerCtrl();
    QTRY_VERIFY(c->bereit());
    c->setZeitraum(TStatistik::DiesesJahr);
    QVERIFY(gezaehlt(*c));
    QTRY_COMPARE(c->qsos(), 5);
    c->setZeitraum(TStatistik::EigenerZeitraum);
    c->setVon(von);
    c->setBis(bis);
    QCOMPARE(c->datumFehler(), fehler);
    c->Warte();
    QTest::qWait(50);
    QCOMPARE(c->qsos(), qsos);
    // Mended, the period counts.
    c->setVon(u"1.1.2026"_s);
    c->setBis(u"31.1.2026"_s);
    QCOMPARE(c->datumFehler(), QString());
    QVERIFY(gezaehlt(*c));
    QTRY_COMPARE(c->qsos(), 1);
}

// By name, or by QSOs (most first, equal ones by name); a tap names the
// entity's search term.
void tst_TStatistikCtrl::sortierung()
{
    auto c = neuerCtrl();
    QTRY_VERIFY(c->bereit());
    TStatistikLaender &l = *c->laender();
    l.setNachAnzahl(true);
    QCOMPARE(l.Land(0).name, u"Fed. Rep. of Germany"_s);
    QCOMPARE(l.Land(1).name, u"Australia"_s);
    QCOMPARE(l.Land(8).name, u"United States"_s);
    QSignalSpy spy(c.get(), &TStatistikCtrl::landGewaehlt);
    c->zeigeLand(0);
    c->zeigeLand(99);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), u"Land:\"Fed. Rep. of Germany\""_s);
    l.setNachAnzahl(false);
    QCOMPARE(l.Land(0).name, u"Australia"_s);
}

// Without station data the entity parts wait with a German line; once the
// data is loaded the log is read again with entities.
void tst_TStatistikCtrl::laenderDatenKommenSpaeter()
{
    auto c = std::make_unique<TStatistikCtrl>(
        oLogbuch(), [this] { return m_heute; }, nullptr);
    c->Oeffne();
    QTRY_VERIFY(c->bereit());
    QVERIFY(!c->laenderDa());
    QCOMPARE(c->laenderHinweis(), u"Die Länderdaten werden geladen …"_s);
    QCOMPARE(c->laenderAnzahl(), 0);
    QCOMPARE(c->qsos(), 11);

    TStationsDaten daten{QString()};
    QSignalSpy da(c.get(), &TStatistikCtrl::laenderDaChanged);
    c->setStationsDaten(&daten);
    QVERIFY(!c->laenderDa());
    daten.LadeJetzt();
    QCOMPARE(da.count(), 2);
    QVERIFY(c->laenderDa());
    QTRY_COMPARE(c->laenderAnzahl(), 9);

    // A folder without a country file: named, not waited for forever.
    QTemporaryDir leer;
    TStationsDaten ohne(leer.path(), nullptr, leer.path());
    ohne.LadeJetzt();
    c->setStationsDaten(&ohne);
    QVERIFY(!c->laenderDa());
    QCOMPARE(c->laenderHinweis(), u"Keine Länderdatei gefunden (Paket hamradio-files)."_s);
}

// In the program: the screen counts when it opens, follows the store's
// writes, and a tapped entity opens the logbook list with its QSOs only.
void tst_TStatistikCtrl::imProgramm()
{
    oHauptwin().ShowWin();
    Thaupt2win &form = oHaupt2win();
    TStatistikCtrl &c = form.StatistikCtrl();
    c.setStationsDaten(m_stationen.get());
    // Nothing is counted before the screen first opens, writes or not.
    const auto zeile = [](const char *call, const char *freq) {
        return TLogbuch::QSOZeile({QString::fromLatin1(call),
                                   u"13.12.2026"_s,
                                   u"10:00"_s,
                                   u"CW"_s,
                                   QString::fromLatin1(freq),
                                   {},
                                   {},
                                   {},
                                   {},
                                   {},
                                   {},
                                   {},
                                   u"DL0ABC"_s,
                                   {}});
    };
    QVERIFY(oLogbuch().HaengeQSOAn(zeile("JA2BBB", "7,010")) > 0);
    QTest::qWait(100);
    QVERIFY(!c.bereit());
    QCOMPARE(c.qsos(), 0);

    form.MenueWahl(TMenuePunkt::Statistik);
    QVERIFY(form.layout(Thaupt2win::Bildschirm::Statistik).offen());
    QTRY_COMPARE(c.qsos(), 12);
    QCOMPARE(c.laender()->jeBand().value(1), 3); // 40m: Germany, Austria, Japan

    // Open once, it follows the store's writes.
    QVERIFY(oLogbuch().HaengeQSOAn(zeile("DL7AAA", "14,010")) > 0);
    QTRY_COMPARE(c.qsos(), 13);

    int deutschland = -1;
    for (int i = 0; i < c.laender()->rowCount(); ++i) {
        if (c.laender()->Land(i).nummer == 230)
            deutschland = i;
    }
    QVERIFY(deutschland >= 0);
    QCOMPARE(c.laender()->Land(deutschland).qsos, 3);
    c.zeigeLand(deutschland);
    QVERIFY(form.layout(Thaupt2win::Bildschirm::Logbuch).offen());
    QCOMPARE(form.Liste().filter(), u"Land:\"Fed. Rep. of Germany\""_s);
    // Its QSOs only, newest first; DL3ZZ/MM counts as no entity.
    QTRY_COMPARE(form.Liste().model()->rowCount(), 3);
    QStringList calls;
    for (int row = 0; row < 3; ++row)
        calls.append(form.Liste().model()->Werte(row).value(TLogbuch::kCall));
    QCOMPARE(calls, (QStringList{u"DL7AAA"_s, u"DL1ABC"_s, u"DL1ABC"_s}));
}

QTEST_MAIN(tst_TStatistikCtrl)
#include "tst_tstatistikctrl.moc"
