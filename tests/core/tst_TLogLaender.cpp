#include "TLogLaender.h"
#include "TLogbuch.h"
#include "TStationsDaten.h"
#include "TestDienste.h"
#include "TextFile.h"
#include "ToBaender.h"
#include "ToStrings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The log's countries come from each QSO's full call (the portable prefix
// included) and its band.
class TstTLogLaender : public QObject
{
    Q_OBJECT

    TestDienste<ToStrings, ToBaender> m_dienste;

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
        QCOMPARE(paare[1].ruf, QStringLiteral("ja1abc"));
        QCOMPARE(paare[1].band, band("20 m"));
        QCOMPARE(paare[2].band, int(TGearbeiteteLaender::kKeinBand));

        TLaenderDatei laender;
        QVERIFY(laender.LeseDatei(QDir(TStationsDaten::PaketOrdner()).filePath("cty.csv")));
        const TGearbeiteteLaender g = TLogLaender::Gearbeitet(laender, log);
        QCOMPARE(g.Hinweis(laender, laender.Suche(u"EA8ZZ"), band("40 m")), QString());
        QCOMPARE(g.Hinweis(laender, laender.Suche(u"DL2ZZ"), band("40 m")), QStringLiteral("Neues Land!"));
        QCOMPARE(g.Hinweis(laender, laender.Suche(u"JA2ZZ"), band("40 m")), QStringLiteral("Neues Band für Japan"));
        QCOMPARE(g.Hinweis(laender, laender.Suche(u"K2ZZ"), band("40 m")),
                 QStringLiteral("Neues Band für United States"));
    }

    void ohneLogbuch()
    {
        QTemporaryDir dir;
        TLaenderDatei laender;
        QVERIFY(laender.LeseDatei(QDir(TStationsDaten::PaketOrdner()).filePath("cty.csv")));
        const TGearbeiteteLaender g = TLogLaender::Gearbeitet(laender, TLogbuch(dir.path()));
        QCOMPARE(g.Hinweis(laender, laender.Suche(u"JA2ZZ"), band("40 m")), QStringLiteral("Neues Land!"));
    }
};

QTEST_APPLESS_MAIN(TstTLogLaender)
#include "tst_TLogLaender.moc"
