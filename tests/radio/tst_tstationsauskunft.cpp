/*
 * Tests TStationsAuskunft, which builds a one-line description of a looked-up call and computes
 * the way to it. The line holds the entity, continent, CQ and ITU zones, distance and bearing from
 * the own locator. initTestCase loads the package's cty.csv once. Each row looks up a call and
 * passes the hit with the own and station locators to Zeile. Without a valid station locator the
 * entity's coordinates are used and the distance is marked "≈". Without a valid own locator the
 * way is left out, and an unknown or maritime-mobile call gives an empty line.
 */
#include "TLaenderDatei.h"
#include "TStationsAuskunft.h"
#include "TStationsDaten.h"

#include <QDir>
#include <QTest>

// The line next to the worked-before hint, with the package's country file.
class TstTStationsAuskunft : public QObject
{
    Q_OBJECT

    TLaenderDatei m_laender;

private Q_SLOTS:
    void initTestCase()
    {
        QString fehler;
        // The error text from LeseDatei is shown if the country file cannot be read.
        QVERIFY2(m_laender.LeseDatei(QDir(TStationsDaten::PaketOrdner()).filePath("cty.csv"), &fehler),
                 qPrintable(fehler));
    }

    void zeile_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("eigen");
        QTest::addColumn<QString>("station");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("entity coordinates") << "JA1ABC"
                                            << "JO31"
                                            << ""
                                            << "Japan · AS · CQ 25 · ITU 45 · ≈ 9.156 km · 37°";
        // The own locator is trimmed and accepted in lower case. Its six characters give a finer
        // position, so the distance changes from 9.156 to 9.185 km.
        QTest::newRow("own locator lower case, longer") << "JA1ABC"
                                                        << " jo31le "
                                                        << ""
                                                        << "Japan · AS · CQ 25 · ITU 45 · ≈ 9.185 km · 37°";
        // Expected values worked out separately with the haversine formula
        // (9156.5 km, 37.54° for the first row). PM95 (Tokyo) is the
        // station's own square: no "≈".
        QTest::newRow("station locator") << "JA1ABC"
                                         << "JO31"
                                         << "PM95"
                                         << "Japan · AS · CQ 25 · ITU 45 · 9.271 km · 37°";
        // A three-character locator is not valid, so the entity's coordinates are used, as in the
        // first row.
        QTest::newRow("invalid station locator") << "JA1ABC"
                                                 << "JO31"
                                                 << "PM9"
                                                 << "Japan · AS · CQ 25 · ITU 45 · ≈ 9.156 km · 37°";
        // Under a thousand kilometres there is no thousands dot, so the line shows 216 km.
        QTest::newRow("below a thousand") << "DL1ABC"
                                          << "JO31"
                                          << ""
                                          << "Fed. Rep. of Germany · EU · CQ 14 · ITU 28 · ≈ 216 km · 103°";
        // With both positions west and south, the bearing is above 180°, here 230°.
        QTest::newRow("west and south") << "LU1ABC"
                                        << "JO31"
                                        << "GF05"
                                        << "Argentina · SA · CQ 13 · ITU 14 · 11.516 km · 230°";
        // Without an own locator there is no way, even when the station locator is known.
        QTest::newRow("no own locator") << "JA1ABC"
                                        << ""
                                        << "PM95"
                                        << "Japan · AS · CQ 25 · ITU 45";
        QTest::newRow("invalid own locator") << "JA1ABC"
                                             << "ZZ99"
                                             << ""
                                             << "Japan · AS · CQ 25 · ITU 45";
        // W6 gets zones CQ 3 and ITU 6 from the country file's override, not the entity's
        // defaults.
        QTest::newRow("override zones") << "W6ABC"
                                        << ""
                                        << ""
                                        << "United States · NA · CQ 3 · ITU 6";
        // The /MM suffix gives no entity, so the line is empty.
        QTest::newRow("maritime mobile") << "DL1ABC/MM"
                                         << "JO31"
                                         << ""
                                         << "";
        QTest::newRow("unknown") << "QQ1ABC"
                                 << "JO31"
                                 << ""
                                 << "";
    }

    void zeile()
    {
        QFETCH(QString, call);
        QFETCH(QString, eigen);
        QFETCH(QString, station);
        QFETCH(QString, zeile);
        QCOMPARE(TStationsAuskunft::Zeile(m_laender.Suche(call), eigen, station), zeile);
    }

    void wegAufDerStelle()
    {
        // Own and station locator the same: no way, and never "360°".
        double km = -1, grad = -1;
        bool ungefaehr = true;
        // Weg reports through its reference arguments. Starting at -1 and true shows that all
        // three are written.
        QVERIFY(TStationsAuskunft::Weg(m_laender.Suche(u"DL1ABC"), u"JO31", u"JO31", km, grad, ungefaehr));
        QCOMPARE(km, 0.0);
        QCOMPARE(grad, 0.0);
        QVERIFY(!ungefaehr);
        QVERIFY(TStationsAuskunft::Zeile(m_laender.Suche(u"DL1ABC"), u"JO31", u"JO31").endsWith(u" · 0 km · 0°"));
    }
};

QTEST_APPLESS_MAIN(TstTStationsAuskunft)
#include "tst_tstationsauskunft.moc"
