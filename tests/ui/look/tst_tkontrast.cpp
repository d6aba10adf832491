// Colour maths of the legibility rules: WCAG contrast, blending, darker shades.
#include "TKontrast.h"

#include <QtTest>

// Data-driven QtTest cases for the TKontrast helpers: each test slot runs once for every row that
// its matching _data slot adds.
class TstTKontrast : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The rows check four things: both orders of a pair give the same ratio, identical colours
    // give 1, and two greys one step apart fall on either side of 4.5:1 against white (#777777 at
    // 4.48, #767676 at 4.54).
    void verhaeltnis_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("erwartet");
        // Reference values of the WCAG formula.
        QTest::newRow("schwarz/weiss") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("weiss/schwarz") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("gleich") << QColor("#96C03B") << QColor("#96C03B") << 1.0;
        QTest::newRow("#777777 knapp darunter") << QColor("#777777") << QColor(Qt::white) << 4.48;
        QTest::newRow("#767676 knapp darueber") << QColor("#767676") << QColor(Qt::white) << 4.54;
        QTest::newRow("weiss auf hellgruen") << QColor(Qt::white) << QColor("#96C03B") << 2.12;
        QTest::newRow("weiss auf orange") << QColor(Qt::white) << QColor("#F7AB0D") << 1.95;
        // The first colour's alpha is ignored here: a nearly transparent black still scores 21
        // against white, the same as opaque black.
        QTest::newRow("Alpha zaehlt nicht") << QColor(0, 0, 0, 10) << QColor(Qt::white) << 21.0;
    }
    void verhaeltnis()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, erwartet);
        // The 0.01 tolerance matches the two-decimal reference values; on failure the message
        // shows the ratio actually computed.
        QVERIFY2(qAbs(TKontrast::Verhaeltnis(a, b) - erwartet) < 0.01,
                 qPrintable(QString::number(TKontrast::Verhaeltnis(a, b))));
    }

    // Mischen lays vorne over hinten with coverage equal to vorne's alpha times deckkraft. For
    // alpha 77 at 0.5 the coverage is 77/255*0.5 ≈ 0.151, so white's 255 falls to about 255*0.849
    // ≈ 216.5, which is #D9 (217). For alpha 128 at 1.0 it is about 127, #7F.
    void mischen_data()
    {
        QTest::addColumn<QColor>("vorne");
        QTest::addColumn<QColor>("hinten");
        QTest::addColumn<double>("deckkraft");
        QTest::addColumn<QColor>("erwartet");
        QTest::newRow("deckend") << QColor("#123456") << QColor(Qt::white) << 1.0 << QColor("#123456");
        QTest::newRow("durchsichtig") << QColor(0, 0, 0, 0) << QColor("#ABCDEF") << 1.0 << QColor("#ABCDEF");
        QTest::newRow("halbe Alpha") << QColor(0, 0, 0, 128) << QColor(Qt::white) << 1.0 << QColor("#7F7F7F");
        QTest::newRow("halbe Deckkraft") << QColor(Qt::black) << QColor(Qt::white) << 0.5 << QColor("#808080");
        QTest::newRow("Alpha mal Deckkraft") << QColor(0, 0, 0, 77) << QColor(Qt::white) << 0.5 << QColor("#D9D9D9");
    }
    void mischen()
    {
        QFETCH(QColor, vorne);
        QFETCH(QColor, hinten);
        QFETCH(double, deckkraft);
        QFETCH(QColor, erwartet);
        const QColor m = TKontrast::Mischen(vorne, hinten, deckkraft);
        // Each channel may be off by one from rounding, but the result must be fully opaque
        // whatever alpha the inputs had.
        QVERIFY2(qAbs(m.red() - erwartet.red()) <= 1 && qAbs(m.green() - erwartet.green()) <= 1
                     && qAbs(m.blue() - erwartet.blue()) <= 1 && m.alpha() == 255,
                 qPrintable(m.name()));
    }

    // The darker shade keeps the hue, reaches 4.5:1 and is the nearest one:
    // one step lighter falls short. A colour that passes stays. The rows are
    // the colours the screens had and the shades they show now.
    void dunklerBis_data()
    {
        QTest::addColumn<QColor>("farbe");
        QTest::addColumn<QColor>("gegen");
        QTest::addColumn<QColor>("erwartet");
        const QColor weiss(Qt::white);
        QTest::newRow("Seite QSO-Daten") << QColor("#96C03B") << weiss << QColor("#657F27");
        QTest::newRow("Seite Gegenstation") << QColor("#F7AB0D") << weiss << QColor("#9F6C05");
        QTest::newRow("Seite Bemerkungen") << QColor("#66A2D3") << weiss << QColor("#337BB3");
        QTest::newRow("Leiste der PC-Verbindung") << QColor("#3CBD0A") << weiss << QColor("#2B8707");
        QTest::newRow("Kopf der Auswahlbox") << QColor("#19A3FF") << weiss << QColor("#0079CA");
        QTest::newRow("Version und Link") << QColor("#2F81F6") << weiss << QColor("#1170F5");
        QTest::newRow("Hinweisgrau") << QColor("#808080") << weiss << QColor("#767676");
        QTest::newRow("Hinweisgrau auf hellgrau") << QColor("#808080") << QColor("#EEEEEE") << QColor("#6C6C6C");
        QTest::newRow("Hinweisgrau auf Markierung") << QColor("#808080") << QColor("#E1E1E1") << QColor("#646464");
        QTest::newRow("schon gut") << QColor("#056AAD") << weiss << QColor("#056AAD");
    }
    void dunklerBis()
    {
        QFETCH(QColor, farbe);
        QFETCH(QColor, gegen);
        QFETCH(QColor, erwartet);
        const QColor d = TKontrast::DunklerBis(farbe, gegen);
        QCOMPARE(d.name(), erwartet.name());
        // Whatever shade comes back must reach kMindestKontrast against the background.
        QVERIFY(TKontrast::Verhaeltnis(d, gegen) >= TKontrast::kMindestKontrast);
        // A colour that already passes comes back unchanged, so the darker-shade checks below do
        // not apply to it.
        if (d == farbe.toRgb())
            return;
        QVERIFY(TKontrast::Luminanz(d) < TKontrast::Luminanz(farbe));
        // A grey has no meaningful hue, so the hue check covers saturated colours only; 2 degrees
        // allows for the rounding of 8-bit channels.
        if (farbe.hslSaturation() > 0)
            QVERIFY2(qAbs(d.toHsl().hslHue() - farbe.toHsl().hslHue()) <= 2, qPrintable(d.name()));
        // Builds the shade one HSL lightness step above the result, keeping the original hue and
        // saturation. Because it must fail the threshold, the result is shown to be the lightest
        // shade that passes.
        const QColor heller =
            QColor::fromHsl(farbe.toHsl().hslHue(), farbe.toHsl().hslSaturation(), d.toHsl().lightness() + 1);
        QVERIFY2(TKontrast::Verhaeltnis(heller, gegen) < TKontrast::kMindestKontrast, qPrintable(heller.name()));
    }
};

QTEST_APPLESS_MAIN(TstTKontrast)

#include "tst_tkontrast.moc"
