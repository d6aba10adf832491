/*
 * Tests TStationsDaten, which picks and loads the country file, call list and call history from a
 * package folder and a data folder. The helpers write minimal versioned files into a temporary
 * directory. Each wahl row builds one combination, loads it synchronously with LadeJetzt and
 * checks the chosen path, the entity of XX1A and its number, and the one-time notice.
 * vorschlaegeUndDoks and unlesbareDatei call the static Lade and inspect the Daten it returns.
 * imHintergrund and endeWaehrendDesLadens cover loading in the background via Starte and the
 * bereitChanged signal.
 */
#include "TStationsDaten.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds a one-entity cty.csv for prefix XX with entity number 901 and the given name. The alias
// =VER plus version carries the file's version.
QByteArray csv(const char *version, const char *name)
{
    return QByteArray("XX,") + name + ",901,EU,14,28,50.00,-10.00,-1.0,XX =VER" + version + ";\r\n";
}

// Builds the same entity in cty.dat form, which has no field for an entity number.
QByteArray dat(const char *version, const char *name)
{
    return QByteArray(name) + ":  14:  28:  EU:   50.00:   -10.00:    -1.0:  XX:\r\n    XX,=VER" + version + ";\r\n";
}

// Builds a MASTER.SCP with a release header and one call.
QByteArray scp(const char *release, const char *call)
{
    return QByteArray("#\n# Release ") + release + "\n#\n" + call + "\n";
}

void schreibe(const QString &ordner, const char *name, const QByteArray &text)
{
    // A null array means the file is absent, so nothing is written.
    if (text.isNull())
        return;
    QDir().mkpath(ordner);
    QFile f(QDir(ordner).filePath(QString::fromLatin1(name)));
    // QVERIFY and QCOMPARE record a failure and return from schreibe only, not from the calling
    // test function.
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(text), text.size());
}

} // namespace

// Which files are used: the package's, or the data folder's when newer; the
// notice when the package is missing.
class TstTStationsDaten : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wahl_data()
    {
        QTest::addColumn<QByteArray>("paketCsv");
        QTest::addColumn<QByteArray>("paketDat");
        QTest::addColumn<QByteArray>("datenCsv");
        QTest::addColumn<QByteArray>("datenDat");
        QTest::addColumn<QString>("pfad"); // the file used, relative to the test folder
        QTest::addColumn<QString>("name"); // the entity of XX1A
        QTest::addColumn<int>("nummer");
        QTest::addColumn<bool>("paketFehlt");

        // Default-constructed, so null, which makes schreibe skip that file.
        const QByteArray keine;
        QTest::newRow("package csv") << csv("20230502", "Paket") << dat("20230502", "PaketDat") << keine << keine
                                     << "paket/cty.csv"
                                     << "Paket" << 901 << false;
        // Without a cty.csv anywhere, the number comes out as 0.
        QTest::newRow("package dat alone") << keine << dat("20230502", "PaketDat") << keine << keine << "paket/cty.dat"
                                           << "PaketDat" << 0 << false;
        QTest::newRow("newer csv in data folder")
            << csv("20230502", "Paket") << keine << csv("20240101", "Neu") << keine << "daten/cty.csv"
            << "Neu" << 901 << false;
        // A data-folder file is used only when its version is newer; an older one is ignored.
        QTest::newRow("older csv in data folder")
            << csv("20230502", "Paket") << keine << csv("20220101", "Alt") << keine << "paket/cty.csv"
            << "Paket" << 901 << false;
        // An equal version keeps the package file, so the data-folder file must be strictly newer.
        QTest::newRow("same version") << csv("20230502", "Paket") << keine << csv("20230502", "Gleich") << keine
                                      << "paket/cty.csv"
                                      << "Paket" << 901 << false;
        // A file without a version line is never taken as newer.
        QTest::newRow("data folder without version")
            << csv("20230502", "Paket") << keine << QByteArray("XX,Ohne,5,EU,1,2,3,4,5,XX;") << keine << "paket/cty.csv"
            << "Paket" << 901 << false;
        // A newer cty.dat has no numbers: they come from the cty.csv by primary prefix.
        QTest::newRow("newer dat in data folder")
            << csv("20230502", "Paket") << keine << keine << dat("20240101", "NeuDat") << "daten/cty.dat"
            << "NeuDat" << 901 << false;
        // The newest version across both file kinds wins, here the cty.dat from 20240101 over the
        // cty.csv from 20231001.
        QTest::newRow("newer dat beats newer csv") << csv("20230502", "Paket") << keine << csv("20231001", "NeuCsv")
                                                   << dat("20240101", "NeuDat") << "daten/cty.dat"
                                                   << "NeuDat" << 901 << false;
        // A newer version line with no readable entity leaves the package file in use.
        QTest::newRow("broken newer file")
            << csv("20230502", "Paket") << keine << QByteArray("=VER20240101;") << keine << "paket/cty.csv"
            << "Paket" << 901 << false;
        // Without package files, PaketFehlt is set and the data folder's file is still used.
        QTest::newRow("no package, own files") << keine << keine << csv("20240101", "Eigen") << keine << "daten/cty.csv"
                                               << "Eigen" << 901 << true;
        // With no files at all, there is no Laender object and the path is empty.
        QTest::newRow("nothing") << keine << keine << keine << keine << ""
                                 << "" << 0 << true;
    }

    void wahl()
    {
        QFETCH(QByteArray, paketCsv);
        QFETCH(QByteArray, paketDat);
        QFETCH(QByteArray, datenCsv);
        QFETCH(QByteArray, datenDat);
        QFETCH(QString, pfad);
        QFETCH(QString, name);
        QFETCH(int, nummer);
        QFETCH(bool, paketFehlt);

        QTemporaryDir dir;
        const QString paket = dir.filePath("paket"), daten = dir.filePath("daten");
        schreibe(paket, "cty.csv", paketCsv);
        schreibe(paket, "cty.dat", paketDat);
        schreibe(daten, "cty.csv", datenCsv);
        schreibe(daten, "cty.dat", datenDat);

        // The data folder is passed first and the package folder third.
        TStationsDaten s(daten, nullptr, paket);
        // LadeJetzt loads synchronously, so Bereit can be checked right after.
        s.LadeJetzt();
        QVERIFY(s.Bereit());
        QCOMPARE(s.PaketFehlt(), paketFehlt);
        QCOMPARE(s.LaenderPfad(), pfad.isEmpty() ? QString() : dir.filePath(pfad));
        if (name.isEmpty()) {
            QVERIFY(!s.Laender());
        } else {
            const TLaenderDatei::Treffer t = s.Laender()->Suche(u"XX1A");
            QCOMPARE(t.sName, name);
            QCOMPARE(t.nDXCC, nummer);
        }
        // The notice comes once, and only when the package is missing.
        QCOMPARE(s.HinweisEinmal(), paketFehlt ? TStationsDaten::HinweisPaketFehlt() : QString());
        // A second call returns an empty notice.
        QVERIFY(s.HinweisEinmal().isEmpty());
    }

    void vorschlaegeUndDoks_data()
    {
        QTest::addColumn<QByteArray>("paket");
        QTest::addColumn<QByteArray>("daten");
        QTest::addColumn<QString>("ruf");
        QTest::newRow("package") << scp("2023.05.02.00", "DL1PAK") << QByteArray() << "DL1PAK";
        QTest::newRow("newer in data folder")
            << scp("2023.05.02.00", "DL1PAK") << scp("2024.01.01.00", "DL1NEU") << "DL1NEU";
        QTest::newRow("older in data folder")
            << scp("2023.05.02.00", "DL1PAK") << scp("2022.01.01.00", "DL1ALT") << "DL1PAK";
        // With no package MASTER.SCP, the data folder's file is used even though it is older.
        QTest::newRow("only in data folder") << QByteArray() << scp("2022.01.01.00", "DL1ALT") << "DL1ALT";
    }

    void vorschlaegeUndDoks()
    {
        QFETCH(QByteArray, paket);
        QFETCH(QByteArray, daten);
        QFETCH(QString, ruf);
        QTemporaryDir dir;
        schreibe(dir.filePath("paket"), "MASTER.SCP", paket);
        // Every row shares the same call history, from the package, giving DOK Z99 for DL1PAK.
        schreibe(dir.filePath("paket"), "WAG_call_history.txt", "DL1PAK,Z99\n");
        schreibe(dir.filePath("daten"), "MASTER.SCP", daten);
        const TStationsDaten::Daten d = TStationsDaten::Lade(dir.filePath("daten"), dir.filePath("paket"));
        QVERIFY(d.vorschlaege);
        // Only the chosen file's single call matches "DL1", which shows the two lists are not
        // merged.
        QCOMPARE(d.vorschlaege->Vorschlaege(u"DL1", {}), QStringList{ruf});
        QVERIFY(d.doks);
        QCOMPARE(d.doks->DOK(u"DL1PAK"), QStringLiteral("Z99"));
    }

    void unlesbareDatei()
    {
        // A cty.csv that exists but cannot be read is reported; cty.dat stands in.
        QTemporaryDir dir;
        const QString paket = dir.filePath("paket");
        // A directory named cty.csv exists but cannot be read as a file.
        QVERIFY(QDir().mkpath(QDir(paket).filePath("cty.csv")));
        schreibe(paket, "cty.dat", dat("20230502", "PaketDat"));
        // An empty data folder leaves only the package folder to search.
        const TStationsDaten::Daten d = TStationsDaten::Lade(QString(), paket);
        QVERIFY(d.laender);
        QCOMPARE(d.laender->Suche(u"XX1A").sName, QStringLiteral("PaketDat"));
        // Exactly one error is reported, and it names the unreadable path.
        QCOMPARE(d.fehler.size(), 1);
        QVERIFY2(d.fehler.first().contains(QDir(paket).filePath("cty.csv")), qPrintable(d.fehler.first()));
    }

    void imHintergrund()
    {
        // With only two arguments, the loaded data still finds Japan and reports no missing
        // package.
        TStationsDaten s(QString(), nullptr);
        QSignalSpy spy(&s, &TStationsDaten::bereitChanged);
        s.Starte();
        s.Starte(); // a second start while loading does nothing
        QVERIFY(!s.Bereit());
        // Waits up to 20 seconds for the single signal from the background load.
        QVERIFY(spy.wait(20000));
        QVERIFY(s.Bereit());
        QCOMPARE(spy.count(), 1);
        QVERIFY(s.Laender() && s.Vorschlaege() && s.DOKs());
        QVERIFY(!s.PaketFehlt());
        QCOMPARE(s.Laender()->Suche(u"JA1ABC").sName, QStringLiteral("Japan"));
        // After loading, a further Starte emits nothing within the 50 ms wait.
        s.Starte(); // loaded: nothing more
        QTest::qWait(50);
        QCOMPARE(spy.count(), 1);
    }

    void endeWaehrendDesLadens()
    {
        // Destroyed while the pool still reads: waits, and nothing is
        // delivered to the object that is gone.
        auto s = std::make_unique<TStationsDaten>(QString(), nullptr);
        s->Starte();
        s.reset();
        // The wait lets any queued delivery run, so a delivery to the destroyed object would
        // happen here.
        QTest::qWait(50);
    }
};

QTEST_GUILESS_MAIN(TstTStationsDaten)
#include "tst_tstationsdaten.moc"
