/*
 * Tests TRufVorschlaege, which reads a list of calls from text or from the package's MASTER.SCP
 * and suggests calls that match a typed fragment. initTestCase loads a small list into m_klein
 * once, and both lesen and the data-driven vorschlaege rows reuse it. The rows check the rules the
 * suggestions keep: at least three non-blank characters, substring matches in upper case, log
 * calls before file calls, each call once, and at most kHoechstens results. paketDatei then reads
 * the real package file.
 */
#include "TRufVorschlaege.h"
#include "TStationsDaten.h"

#include <QDir>
#include <QTest>

class TstTRufVorschlaege : public QObject
{
    Q_OBJECT

    TRufVorschlaege m_klein;

private Q_SLOTS:
    void initTestCase()
    {
        // CR LF, comments, a blank line and a line that is no call.
        QVERIFY(m_klein.LeseText("#\r\n# Release 2024.01.15.00\r\n#\r\nDL1ABC\r\nDL2ABC\r\n\r\nK1ABC\r\n"
                                 "DL1XYZ\r\nW1ABC\r\nOH1ABC\r\nEA8/DL1ABC\r\nnot a call\r\nja1abc\r\nDL1ABC\r\n"));
    }

    void lesen()
    {
        QCOMPARE(m_klein.Anzahl(), 9);
        // The release line "2024.01.15.00" becomes the number 2024011500 once the dots are
        // dropped.
        QCOMPARE(m_klein.Version(), 2024011500);
        TRufVorschlaege leer;
        // A text with only comment lines is rejected, and the empty object then suggests nothing.
        QVERIFY(!leer.LeseText("# Release 2024.01.15.00\n# nothing else\n"));
        QVERIFY(leer.Vorschlaege(u"ABC", {}).isEmpty());
    }

    void vorschlaege_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QStringList>("erwartet");
        // "DL" has only two characters, so nothing is suggested even though the log holds a match.
        QTest::newRow("two characters") << "DL" << QStringList{"DL1ABC"} << QStringList{};
        // The surrounding blanks are trimmed, which leaves "AB", again too short.
        QTest::newRow("blanks do not count") << " AB " << QStringList{"DL1ABC"} << QStringList{};
        QTest::newRow("contains, file order")
            << "1AB" << QStringList{} << QStringList{"DL1ABC", "K1ABC", "W1ABC", "OH1ABC", "EA8/DL1ABC", "JA1ABC"};
        // Matching ignores case. The log calls that contain ABC come first, upper-cased and in log
        // order, and DL1XYZ is left out. File calls follow, and the list is cut at six.
        QTest::newRow("log first, at most six")
            << "abc" << QStringList{"dl9abc", "DF1ABC/P", "DL1XYZ"}
            << QStringList{"DL9ABC", "DF1ABC/P", "DL1ABC", "DL2ABC", "K1ABC", "W1ABC"};
        // DL1XYZ is given twice in the log and also appears in the file, yet it is listed once.
        QTest::newRow("each call once") << "DL1" << QStringList{"DL1XYZ", "dl1xyz"}
                                        << QStringList{"DL1XYZ", "DL1ABC", "EA8/DL1ABC"};
        QTest::newRow("with slash") << "A8/" << QStringList{} << QStringList{"EA8/DL1ABC"};
        QTest::newRow("none") << "QQQ" << QStringList{"DL1ABC"} << QStringList{};
        // A log entry with a non-ASCII letter is matched and returned unchanged.
        QTest::newRow("not ASCII") << "DLÄ" << QStringList{"DLÄBC"} << QStringList{"DLÄBC"};
    }

    void vorschlaege()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, log);
        QFETCH(QStringList, erwartet);
        QCOMPARE(m_klein.Vorschlaege(text, log), erwartet);
    }

    void paketDatei()
    {
        TRufVorschlaege scp;
        QString fehler;
        // On failure the error text filled in by LeseDatei is shown.
        QVERIFY2(scp.LeseDatei(QDir(TStationsDaten::PaketOrdner()).filePath("MASTER.SCP"), &fehler),
                 qPrintable(fehler));
        QCOMPARE(scp.Version(), 2023050200);
        const QStringList v = scp.Vorschlaege(u"ABC", {u"DL1ABCD"_qs});
        // The log call DL1ABCD fills the first of the kHoechstens places.
        QCOMPARE(v.size(), TRufVorschlaege::kHoechstens);
        QCOMPARE(v.first(), QStringLiteral("DL1ABCD"));
        for (const QString &r : v)
            QVERIFY2(r.contains(u"ABC"), qPrintable(r));
        // No call in the package file contains this fragment.
        QVERIFY(scp.Vorschlaege(u"DJ9ZZZQ", {}).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TstTRufVorschlaege)
#include "tst_trufvorschlaege.moc"
