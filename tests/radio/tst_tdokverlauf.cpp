/*
 * Checks the DOK look-up of TDOKVerlauf. initTestCase reads the package's call history file once
 * into m_paket, and the data-driven dok test then queries it. lesen builds its own object from a
 * small text to pin down the reader's rules. The rows show that a look-up trims and upper-cases
 * the call and falls back from a portable form to its base call. They also show it returns an
 * empty string for a call listed without DOK, for an unlisted call and for an empty call.
 */
#include "TDOKVerlauf.h"
#include "TStationsDaten.h"

#include <QDir>
#include <QTest>

class TstTDOKVerlauf : public QObject
{
    Q_OBJECT

    TDOKVerlauf m_paket;

private Q_SLOTS:
    void initTestCase()
    {
        QString fehler;
        // Aborts the test with the reader's own message if the file cannot be read, since every
        // dok row depends on this data.
        QVERIFY2(m_paket.LeseDatei(QDir(TStationsDaten::PaketOrdner()).filePath("WAG_call_history.txt"), &fehler),
                 qPrintable(fehler));
    }

    void dok_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("dok");
        // From the package's file.
        QTest::newRow("call") << "DA0T"
                              << "E38";
        QTest::newRow("lower case") << " da0t "
                                    << "E38";
        QTest::newRow("portable") << "DA0T/P"
                                  << "E38";
        QTest::newRow("special DOK") << "DA0RC"
                                     << "DARC";
        QTest::newRow("listed without DOK") << "DA0DOM"
                                            << "";
        QTest::newRow("not listed") << "DL9ZZZ"
                                    << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void dok()
    {
        QFETCH(QString, call);
        QFETCH(QString, dok);
        QCOMPARE(m_paket.DOK(call), dok);
    }

    void lesen()
    {
        TDOKVerlauf d;
        // The text mixes good lines with a comment, an empty DOK, an extra field, a line without
        // call, one without comma and a repeated call; the checks below fix what each of them
        // leaves behind.
        QVERIFY(
            d.LeseText("# comment\r\nDL1ABC,b01\r\nDL1ABC/P,X99\r\nDL2ABC,\r\nDL3ABC,C03,extra\r\n,F01\r\nno comma\r\n"
                       "DL1ABC,Z99\r\n"));
        QCOMPARE(d.Anzahl(), 3);
        QCOMPARE(d.DOK(u"DL1ABC"), QStringLiteral("B01")); // the first line of a call wins
        QCOMPARE(d.DOK(u"DL1ABC/P"), QStringLiteral("X99")); // the full call before its base call
        QCOMPARE(d.DOK(u"DL2ABC"), QString());
        QCOMPARE(d.DOK(u"DL3ABC"), QStringLiteral("C03"));
        // A text holding only a comment yields no entries, and LeseText reports that as failure.
        QVERIFY(!TDOKVerlauf().LeseText("# only a comment\n"));
    }
};

QTEST_APPLESS_MAIN(TstTDOKVerlauf)
#include "tst_tdokverlauf.moc"
