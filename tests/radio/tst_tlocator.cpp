/*
 * Tests TLocator's Maidenhead check, its conversion between locators and square centres in
 * degrees, and its great-circle distance and bearing. Each *_data slot fills a table that the slot
 * of the same name runs row by row. koordinaten feeds each computed centre back through
 * AusKoordinaten to get the locator again, and weg checks each distance in both directions.
 */
#include "TLocator.h"

#include <QTest>

#include <cmath>

// Maidenhead locators and the great-circle maths. Expected distances are
// arcs on the sphere of 6371 km worked out by hand (quarter circle, 60°
// along a meridian, the same latitude on both sides of the antimeridian).
class TstTLocator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Valid locators have 2, 4, 6 or 8 characters: letters A–R, then digits, then letters A–X,
    // then digits, in either case; any other length, range or character is rejected.
    void gueltig_data()
    {
        QTest::addColumn<QString>("locator");
        QTest::addColumn<bool>("gueltig");
        QTest::newRow("field") << "JO" << true;
        QTest::newRow("square") << "JO31" << true;
        QTest::newRow("lower case") << "jo31le" << true;
        QTest::newRow("subsquare") << "JO31LE" << true;
        QTest::newRow("extended") << "JO31LE52" << true;
        QTest::newRow("first and last") << "AA00AA00" << true;
        QTest::newRow("last of all") << "RR99XX99" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("odd length") << "JO3" << false;
        QTest::newRow("seven") << "JO31LE5" << false;
        QTest::newRow("ten") << "JO31LE52AA" << false;
        QTest::newRow("field past R") << "SA00" << false;
        QTest::newRow("letter as square") << "JO3A" << false;
        QTest::newRow("subsquare past X") << "JO31LY" << false;
        QTest::newRow("letter as extended") << "JO31LE5A" << false;
        QTest::newRow("blank") << "JO 1" << false;
        QTest::newRow("umlaut") << "JÖ31" << false;
    }

    void gueltig()
    {
        QFETCH(QString, locator);
        QFETCH(bool, gueltig);
        QCOMPARE(TLocator::Gueltig(locator), gueltig);
    }

    void koordinaten_data()
    {
        QTest::addColumn<QString>("locator");
        QTest::addColumn<double>("breite");
        QTest::addColumn<double>("laenge");
        // Centres of the squares; south and west as negative numbers.
        QTest::newRow("JO31") << "JO31" << 51.5 << 7.0;
        // Latitude: N is letter 13, so -90 + 13·10 = 40, the digit 8 adds 8°, d (index 3) adds
        // 3·2.5′, and half a subsquare, 1.25′, reaches the centre; longitude runs the same way
        // from J (0°), 5 (10°) and t (19·5′) plus 2.5′.
        QTest::newRow("JN58td Munich") << "JN58td" << 48.0 + 3 * 2.5 / 60 + 1.25 / 60
                                       << 10.0 + 19 * 5.0 / 60 + 2.5 / 60;
        QTest::newRow("QF56 Sydney") << "QF56" << -33.5 << 151.0;
        QTest::newRow("GF05 Buenos Aires") << "GF05" << -34.5 << -59.0;
        QTest::newRow("JO field") << "JO" << 55.0 << 10.0;
        // Half a square in from the corner: 1° of latitude and 2° of longitude give -89.5 and
        // -179.
        QTest::newRow("south-west corner") << "AA00" << -89.5 << -179.0;
        // The last extended square is 1/240° high and 1/120° wide, so its centre lies half of each
        // below 90° and west of 180°.
        QTest::newRow("north-east corner") << "RR99XX99" << 90.0 - 1.0 / 480 << 180.0 - 1.0 / 240;
        QTest::newRow("extended") << "JO31LE52" << 51.0 + 4 * 2.5 / 60 + 2 * 0.25 / 60 + 0.125 / 60
                                  << 6.0 + 11 * 5.0 / 60 + 5 * 0.5 / 60 + 0.25 / 60;
    }

    void koordinaten()
    {
        QFETCH(QString, locator);
        QFETCH(double, breite);
        QFETCH(double, laenge);
        double b = 0, l = 0;
        QVERIFY(TLocator::NachKoordinaten(locator, b, l));
        // 1e-9° allows only floating-point rounding of the sums above; on failure QVERIFY2 prints
        // the computed value.
        QVERIFY2(std::abs(b - breite) < 1e-9, qPrintable(QString::number(b, 'f', 9)));
        QVERIFY2(std::abs(l - laenge) < 1e-9, qPrintable(QString::number(l, 'f', 9)));
        // The centre gives back the locator in every length it has.
        QCOMPARE(TLocator::AusKoordinaten(b, l, int(locator.size())).toUpper(), locator.toUpper());
    }

    void ausKoordinaten_data()
    {
        QTest::addColumn<double>("breite");
        QTest::addColumn<double>("laenge");
        QTest::addColumn<int>("stellen");
        QTest::addColumn<QString>("locator");
        // Traced: 151.21 + 180 = 331.21 gives field Q (16·20°) and square 5 (11.21 / 2), and the
        // remaining 1.21° = 72.6′ holds 14 whole 5′ steps, o; latitude 56.13 gives F, 6 and 7.8′ /
        // 2.5′ = 3, d.
        QTest::newRow("Sydney") << -33.87 << 151.21 << 6 << "QF56od";
        QTest::newRow("Munich") << 48.1458 << 11.625 << 6 << "JN58td";
        // A pole or the antimeridian lies on the outer edge and must land in the last field, not
        // one past R or 9.
        QTest::newRow("north pole, antimeridian") << 90.0 << 180.0 << 4 << "RR99";
        QTest::newRow("south pole, antimeridian") << -90.0 << -180.0 << 2 << "AA";
        // A boundary belongs to the square that starts there: 188° of longitude gives digit 4, not
        // 3.
        QTest::newRow("edge of a square") << 52.0 << 8.0 << 4 << "JO42";
        // Odd lengths, latitudes past ±90 and NaN give an empty string instead of a locator.
        QTest::newRow("odd length") << 50.0 << 8.0 << 3 << "";
        QTest::newRow("off the globe") << 91.0 << 8.0 << 4 << "";
        QTest::newRow("not a number") << std::nan("") << 8.0 << 4 << "";
    }

    void ausKoordinaten()
    {
        QFETCH(double, breite);
        QFETCH(double, laenge);
        QFETCH(int, stellen);
        QFETCH(QString, locator);
        QCOMPARE(TLocator::AusKoordinaten(breite, laenge, stellen), locator);
    }

    // XX99 fails because X lies past R, and the failing call must leave both output values as they
    // were.
    void nichtGueltigLaesstWerte()
    {
        double b = 1, l = 2;
        QVERIFY(!TLocator::NachKoordinaten(u"XX99", b, l));
        QCOMPARE(b, 1.0);
        QCOMPARE(l, 2.0);
    }

    void weg_data()
    {
        QTest::addColumn<double>("b1");
        QTest::addColumn<double>("l1");
        QTest::addColumn<double>("b2");
        QTest::addColumn<double>("l2");
        QTest::addColumn<double>("km");
        QTest::addColumn<double>("grad");
        const double viertel = M_PI / 2 * 6371.0;
        const double sechzig = M_PI / 3 * 6371.0;
        // For two points on one latitude φ that are Δλ apart, the haversine arc reduces to
        // 2R·asin(cos φ·sin(Δλ/2)); here φ = 45° and Δλ/2 = 10°.
        const double zehnGradBei45 = 2 * 6371.0 * std::asin(std::cos(M_PI / 4) * std::sin(10 * M_PI / 180));
        QTest::newRow("equator east") << 0.0 << 0.0 << 0.0 << 90.0 << viertel << 90.0;
        QTest::newRow("to the pole") << 0.0 << 0.0 << 90.0 << 0.0 << viertel << 0.0;
        QTest::newRow("south to north") << -30.0 << 20.0 << 30.0 << 20.0 << sechzig << 0.0;
        QTest::newRow("north to south") << 30.0 << 20.0 << -30.0 << 20.0 << sechzig << 180.0;
        // Crossing ±180 must take the short way: 179.5 to -179.5 is 1° east, bearing 90; the next
        // row is 2° west, bearing 270.
        QTest::newRow("antimeridian eastwards") << 0.0 << 179.5 << 0.0 << -179.5 << 6371.0 * M_PI / 180 << 90.0;
        QTest::newRow("antimeridian westwards") << 0.0 << -179.0 << 0.0 << 179.0 << 6371.0 * M_PI / 90 << 270.0;
        // The great circle between two points of one latitude bends towards
        // the pole: south of east in the south, north of east in the north.
        QTest::newRow("antimeridian south") << -45.0 << 170.0 << -45.0 << -170.0 << zehnGradBei45 << 97.107;
        QTest::newRow("antimeridian north") << 45.0 << 170.0 << 45.0 << -170.0 << zehnGradBei45 << 82.893;
        QTest::newRow("same point") << 51.5 << 7.0 << 51.5 << 7.0 << 0.0 << 0.0;
    }

    void weg()
    {
        QFETCH(double, b1);
        QFETCH(double, l1);
        QFETCH(double, b2);
        QFETCH(double, l2);
        QFETCH(double, km);
        QFETCH(double, grad);
        const double e = TLocator::Entfernung(b1, l1, b2, l2);
        const double r = TLocator::Richtung(b1, l1, b2, l2);
        QVERIFY2(std::abs(e - km) < 0.01, qPrintable(QString::number(e, 'f', 3)));
        QVERIFY2(std::abs(r - grad) < 0.001, qPrintable(QString::number(r, 'f', 4)));
        // Bearings are normalised to [0, 360), so due west is 270 and not -90.
        QVERIFY(r >= 0 && r < 360);
        // The way back is as long.
        QVERIFY(std::abs(TLocator::Entfernung(b2, l2, b1, l1) - km) < 0.01);
    }
};

QTEST_APPLESS_MAIN(TstTLocator)
#include "tst_tlocator.moc"
