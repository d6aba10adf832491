/*
 * Tests that TLogLaender turns log lines into (call, band) pairs and, from them, the set of worked
 * countries and bands that Hinweis queries for a new call. A second test checks that the pairs
 * read straight from the file's bytes match those read from the lines the log store decodes, for
 * several encodings, line endings and odd contents. A missing log makes every country new.
 */
#include "TLogLaender.h"
#include "TLogbuch.h"
#include "TStationsDaten.h"
#include "TestDienste.h"
#include "TextFile.h"
#include "ToBaender.h"
#include "ToStrings.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The log's countries come from each QSO's full call (the portable prefix
// included) and its band.
class TstTLogLaender : public QObject
{
    Q_OBJECT

    TestDienste<ToStrings, ToBaender> m_dienste;

    // Index of the band with this name in the band table; -2 when none matches, a value no table
    // index can have.
    int band(const char *name) const
    {
        for (int i = 0; i < kAnzBaender; ++i)
            if (oBaender().arrBaender[i].sName == QLatin1String(name))
                return i;
        return -2;
    }

private Q_SLOTS:
    void ausLogbuch()
    {
        QTemporaryDir dir;
        const TLogbuch log(dir.path());
        // The four lines hold: a portable call on 7,05 (40 m, comma decimal); a lower-case call on
        // 14.020 (20 m); a blank call, which gives no pair; and 99,9, which lies on no band.
        QVERIFY(TextFile::write(log.Pfad(),
                                {
                                    "EA8/DL1ABC;01.01.2024;12:00;SSB;7,05;59;59;;;;;;DL9XX;JO31",
                                    "ja1abc;01.01.2024;12:05;CW;14.020;599;599;;;;;;DL9XX;JO31",
                                    "  ;01.01.2024;12:06;CW;14.020;599;599;;;;;;DL9XX;JO31",
                                    "W1AW;01.01.2024;12:07;CW;99,9;599;599;;;;;;DL9XX;JO31",
                                }));
        bool exists = false;
        const QList<TGearbeiteteLaender::RufBand> paare = TLogLaender::RufeUndBaender(log.LadeLogbuchZeilen(exists));
        QVERIFY(exists);
        QCOMPARE(paare.size(), 3);
        QCOMPARE(paare[0].ruf, QStringLiteral("EA8/DL1ABC"));
        QCOMPARE(paare[0].band, band("40 m"));
        // The call is kept as written, case included.
        QCOMPARE(paare[1].ruf, QStringLiteral("ja1abc"));
        QCOMPARE(paare[1].band, band("20 m"));
        QCOMPARE(paare[2].band, int(TGearbeiteteLaender::kKeinBand));

        TLaenderDatei laender;
        QVERIFY(laender.LeseDatei(QDir(TStationsDaten::PaketOrdner()).filePath("cty.csv")));
        const TGearbeiteteLaender g = TLogLaender::Gearbeitet(laender, log);
        // EA8/DL1ABC counts for the EA8 prefix, so EA8 on 40 m gives no hint while DL is still a
        // new country. Japan was worked only on 20 m, so 40 m is a new band. W1AW's QSO has no
        // band, so the United States count as worked but 40 m is new.
        QCOMPARE(g.Hinweis(laender, laender.Suche(u"EA8ZZ"), band("40 m")), QString());
        QCOMPARE(g.Hinweis(laender, laender.Suche(u"DL2ZZ"), band("40 m")), QStringLiteral("Neues Land!"));
        QCOMPARE(g.Hinweis(laender, laender.Suche(u"JA2ZZ"), band("40 m")), QStringLiteral("Neues Band für Japan"));
        QCOMPARE(g.Hinweis(laender, laender.Suche(u"K2ZZ"), band("40 m")),
                 QStringLiteral("Neues Band für United States"));
    }

    void bytesWieZeilen_data()
    {
        QTest::addColumn<int>("form");
        QTest::newRow("Windows-1252 CR LF") << 0;
        QTest::newRow("UTF-8 with mark") << 1;
        QTest::newRow("UTF-16") << 2;
        QTest::newRow("Windows-1252 LF and CR") << 3;
        QTest::newRow("UTF-8 with broken bytes") << 4;
    }

    // The pairs taken from the file's bytes are those of its lines as the
    // store reads them, for odd lines too.
    void bytesWieZeilen()
    {
        QFETCH(int, form);
        // Calls with surrounding spaces, lower case, non-ASCII letters, quotes, an empty value, a
        // stray ';', a no-break space, a byte-order mark inside the line and a tab.
        static const char *const teile[] = {"DL1ABC",
                                            " ea8/dl1abc ",
                                            "J\xC3\xBCrgen",
                                            "\"W1AW\"",
                                            "",
                                            "F/G4ABC;",
                                            "DL\xC2\xA0"
                                            "AB",
                                            "\xEF\xBB\xBF"
                                            "DK5XY",
                                            "OE3\tZZZ"};
        static const char *const freqs[] = {"7,05", "14.020", " 3,6 ", "99,9", "", "14,0\xC2\xA0", "x", "\"21,1\""};
        // A fixed seed per form keeps each run the same while the forms get different lines.
        QRandomGenerator z(815 + quint32(form));
        QStringList zeilen;
        for (int i = 0; i < 300; ++i) {
            const auto wahl = [&z](const auto &liste) {
                return QString::fromUtf8(liste[z.bounded(int(std::size(liste)))]);
            };
            // About one line in 15 is left empty.
            if (z.bounded(15) == 0) {
                zeilen << QString();
                continue;
            }
            zeilen << wahl(teile) + u";01.01.2024;12:00;SSB;"_s + wahl(freqs) + u";59;59;;;;;;DL9XX;JO31"_s;
        }
        // A line with every field quoted, and a Cyrillic call that Windows-1252 cannot hold.
        zeilen << u"\"DL1ABC\";\"01.01.2024\";\"12:00\";\"CW\";\"7,0\""_s << u"ЮЗ1А;01.01.2024;12:00;CW;7,0"_s;
        QTemporaryDir dir;
        const TLogbuch log(dir.path());
        QByteArray bytes;
        switch (form) {
        case 0:
        case 3:
            // Forms 0 and 3 drop the lines Windows-1252 cannot encode, so the conversion below
            // cannot fail on them.
            zeilen.removeIf([](const QString &zeile) { return !TextFile::fitsWindows1252(zeile); });
            // Form 3 joins with LF and ends with a lone CR, so both endings must be handled.
            QVERIFY(TextFile::toWindows1252(zeilen.join(form == 0 ? u"\r\n"_s : u"\n"_s) + u"\r"_s, &bytes));
            break;
        case 1:
            bytes = "\xEF\xBB\xBF" + zeilen.join(u"\r\n"_s).toUtf8() + "\r\n";
            break;
        case 2:
            // TextFile writes form 2 itself; bytes stays empty, so the write below is skipped.
            QVERIFY(TextFile::write(log.Pfad(), zeilen, TextFile::Encoding::Utf16LeBom));
            break;
        case 4:
            // Form 4 adds two lines with cut-off or stray multi-byte sequences, so both readers
            // meet invalid UTF-8.
            bytes = "\xEF\xBB\xBF" + zeilen.join(u"\r\n"_s).toUtf8()
                + "\r\nDL1\xC3;1;2;3;7,0\xE2\x82\r\nDL\x80X;1;2;3;7\xC3\n";
            break;
        }
        if (!bytes.isEmpty()) {
            QFile datei(log.Pfad());
            QVERIFY(datei.open(QIODevice::WriteOnly));
            QCOMPARE(datei.write(bytes), bytes.size());
        }
        bool exists = false;
        // The expected pairs come from the decoded lines, the pairs under test from the raw bytes;
        // they are compared in order, pair by pair.
        const auto soll = TLogLaender::RufeUndBaender(log.LadeLogbuchZeilen(exists));
        const auto ist = TLogLaender::RufeUndBaender(log.LadeLogbuchBytes(exists));
        // Guards against a file so reduced that the comparison proves little.
        QVERIFY(soll.size() > 200);
        QCOMPARE(ist.size(), soll.size());
        for (qsizetype i = 0; i < soll.size(); ++i) {
            QCOMPARE(ist[i].ruf, soll[i].ruf);
            QCOMPARE(ist[i].band, soll[i].band);
        }
    }

    void ohneLogbuch()
    {
        QTemporaryDir dir;
        TLaenderDatei laender;
        QVERIFY(laender.LeseDatei(QDir(TStationsDaten::PaketOrdner()).filePath("cty.csv")));
        // The log folder is empty, so no QSO is known and even a country the other test found
        // worked is new here.
        const TGearbeiteteLaender g = TLogLaender::Gearbeitet(laender, TLogbuch(dir.path()));
        QCOMPARE(g.Hinweis(laender, laender.Suche(u"JA2ZZ"), band("40 m")), QStringLiteral("Neues Land!"));
    }
};

QTEST_APPLESS_MAIN(TstTLogLaender)
#include "tst_TLogLaender.moc"
