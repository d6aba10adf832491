/*
 * Tests the "Neues Land!" and "Neues Band für …" hint of TGearbeiteteLaender against the package's
 * country file. initTestCase must read cty.csv into m_laender before anything else, because
 * AusRufen resolves each logged call through it to build m_log. Hinweis then takes the same
 * TLaenderDatei, a Suche result and a band index. The rows show that an entity counts as worked
 * once any call from it is logged. A WAE entity and its parent share one band record and are named
 * by the parent. A logged call without band counts for the country but for no band, and a call
 * that finds no entity gives no hint at all.
 */
#include "TGearbeiteteLaender.h"
#include "TLaenderDatei.h"
#include "TStationsDaten.h"

#include <QDir>
#include <QTest>

// "Neues Land!" / "Neues Band für …" from a small log, with the package's
// country file. Bands are plain numbers here (indices of the band table).
class TstTGearbeiteteLaender : public QObject
{
    Q_OBJECT

    static constexpr int k20m = 11;
    static constexpr int k40m = 13;
    static constexpr int k80m = 15;
    TLaenderDatei m_laender;
    TGearbeiteteLaender m_log;

private Q_SLOTS:
    void initTestCase()
    {
        QString fehler;
        QVERIFY2(m_laender.LeseDatei(QDir(TStationsDaten::PaketOrdner()).filePath("cty.csv"), &fehler),
                 qPrintable(fehler));
        // Each pair is a logged call and its band index. GM3ABC/MM resolves to no entity, so
        // Scotland stays unworked, which the "maritime never counted" row relies on.
        m_log = TGearbeiteteLaender::AusRufen(m_laender,
                                              {
                                                  {"JA1ABC", k20m},
                                                  {"EA8/DL1ABC", k40m}, // Canary Islands, not Germany
                                                  {"IT9XYZ", k20m}, // Sicily counts as Italy
                                                  {"GM3ABC/MM", k20m}, // no country
                                                  {"OE1ABC", TGearbeiteteLaender::kKeinBand},
                                                  {"", k20m},
                                              });
    }

    void hinweis_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("hinweis");
        QTest::newRow("worked on the band") << "JA2XYZ" << k20m << "";
        QTest::newRow("new band") << "JA2XYZ" << k40m << "Neues Band für Japan";
        // With kKeinBand the hint is empty even though Japan has only been logged on another band.
        QTest::newRow("band unknown") << "JA2XYZ" << int(TGearbeiteteLaender::kKeinBand) << "";
        QTest::newRow("portable prefix counted") << "EA8ABC" << k40m << "";
        // EA8/DL1ABC was logged as Canary Islands, so Germany itself is still unworked and gets
        // the new-country hint.
        QTest::newRow("home call not counted") << "DL1ABC" << k40m << "Neues Land!";
        QTest::newRow("parent of a WAE entity") << "I1ABC" << k20m << "";
        QTest::newRow("parent named") << "I1ABC" << k80m << "Neues Band für Italy";
        QTest::newRow("WAE entity named as parent") << "IT9ABC" << k80m << "Neues Band für Italy";
        QTest::newRow("other WAE entity of the parent") << "IG9ABC" << k20m << "";
        QTest::newRow("maritime never counted") << "GM3ABC" << k20m << "Neues Land!";
        // OE1ABC was logged without band, so Austria is known but every band is still new for it.
        QTest::newRow("worked without band") << "OE3ABC" << k20m << "Neues Band für Austria";
        QTest::newRow("Vienna counts as Austria") << "4U1VIC" << k20m << "Neues Band für Austria";
        QTest::newRow("no entity") << "DL1ABC/MM" << k20m << "";
        QTest::newRow("unknown prefix") << "QQ1ABC" << k20m << "";
    }

    void hinweis()
    {
        QFETCH(QString, call);
        QFETCH(int, band);
        QFETCH(QString, hinweis);
        QCOMPARE(m_log.Hinweis(m_laender, m_laender.Suche(call), band), hinweis);
    }

    void leeresLog()
    {
        const TGearbeiteteLaender leer;
        // A default-built log holds nothing, so a found entity gets the new-country hint.
        QCOMPARE(leer.Hinweis(m_laender, m_laender.Suche(u"JA1ABC"), k20m), QStringLiteral("Neues Land!"));
    }
};

QTEST_APPLESS_MAIN(TstTGearbeiteteLaender)
#include "tst_tgearbeitetelaender.moc"
