// The list model against the store's own reader: whatever the file holds,
// every row must give the values TLogbuch reads from that line.
#include "TLogbuch.h"
#include "TLogbuchListe.h"
#include "TestSupport.h"
#include "TextFile.h"
#include "TextKodierung.h"
#include "ToBaender.h"
#include "ToStrings.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The body's bytes as they are (garbage included) with a UTF-8 mark or
// none; for UTF-16 the body is taken as UTF-8 and stored in UTF-16.
QByteArray mitMarke(const QByteArray &koerper, TextFile::Encoding enc)
{
    // Utf8Bom puts the three mark bytes before the untouched body; both UTF-16 forms decode the
    // body as UTF-8 and re-encode it, so invalid bytes become replacement characters there;
    // Windows1252 leaves the bytes as they are.
    switch (enc) {
    case TextFile::Encoding::Utf8Bom:
        return "\xEF\xBB\xBF" + koerper;
    case TextFile::Encoding::Utf16LeBom:
    case TextFile::Encoding::Utf16BeBom:
        return TestSupport::kodiert(QString::fromUtf8(koerper), enc);
    case TextFile::Encoding::Windows1252:
        break;
    }
    return koerper;
}

// Garbage without line breaks (a line cannot hold them).
QByteArray muell(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i) {
        // Since 73 is odd, every run of 256 values of i yields each byte value once; for example i
        // = 0 gives 11 and i = 1 gives 84. CR and LF become NUL so the garbage stays on one line.
        char c = char((i * 73 + 11) & 0xFF);
        if (c == '\r' || c == '\n')
            c = 0;
        b.append(c);
    }
    return b;
}

// Lines of every length with every kind of break, so that breaks fall on
// and across the edges of the blocks the scan reads at once.
QByteArray zufallsZeilen(quint32 saat)
{
    quint32 x = saat;
    auto zufall = [&x](quint32 n) {
        // A linear congruential step on the captured state: the same seed always gives the same
        // file, so a failing row can be repeated. The low 8 bits are dropped before the modulo.
        x = x * 1664525u + 1013904223u;
        return (x >> 8) % n;
    };
    // "\n\r" counts as two breaks, so it leaves an empty line, as does "\r\n\r\n".
    static const char *const umbrueche[] = {"\r\n", "\n", "\r", "\r\n\r\n", "\n\r"};
    QByteArray b;
    for (int z = 0; z < 400; ++z) {
        // Lengths run from 0 to 149, so empty lines occur among the 400.
        const quint32 laenge = zufall(150);
        for (quint32 k = 0; k < laenge; ++k)
            b.append(k % 9 == 3 ? ';' : char('A' + zufall(26)));
        b.append(umbrueche[zufall(5)]);
    }
    return b;
}

} // namespace

class tst_TLogbuchListe : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gleichWieStore_data();
    void gleichWieStore();
    void neuesteZuerst();
    void langeZeile();
    void fehlendeDateiLaesstListe();
    void ordnerIstLesefehler();
    void neuLaden();
    void landDerZeile();
    void landSucheVorDenDaten();
    void satz_data();
    void satz();

private:
    ToStrings m_strings;
    ToBaender m_baender;
};

void tst_TLogbuchListe::gleichWieStore_data()
{
    QTest::addColumn<QByteArray>("koerper");
    QTest::addColumn<int>("encoding");

    const QByteArray ueblich =
        "DL1ABC;01.02.2024;12:34;SSB;14,200;59;57;Jürgen; Köln ;JO30LW;G01;Gutes Signal;DK9XY;JO31AB\r\n"
        "OE3XYZ;02.02.2024;08:00;CW;7.012;599;599;;;;;;DK9XY;\r\n";
    const QByteArray schlecht = "F5AB;03.02.2024\r\n" // fewer than 14 fields
                                "\r\n" // empty
                                "\"G4X\",\"04.02.2024\",\"09:00\",\"FT8\"\r\n" // quoted
                                "\"K1\";\"05.02.2024\";x\r\n" // quoted with ;
                                "a;b;c;d;e;f;g;h;i;j;k;l;m;n;o;p;q\r\n" // more than 14
                                "  ;  ;\t\r\n"; // blanks only
    // The column is an int, so the encoding is stored as an int and cast back in the test.
    const int w = int(TextFile::Encoding::Windows1252);
    QTest::newRow("ueblich crlf") << ueblich << w;
    QTest::newRow("schlechte zeilen") << ueblich + schlecht << w;
    // 3000 bytes of garbage between two normal blocks, ended by a break so the second block starts
    // on a line of its own.
    QTest::newRow("muell") << ueblich + muell(3000) + "\r\n" + ueblich << w;
    QTest::newRow("ohne letzten umbruch") << ueblich + "SP9Q;1;2" << w;
    QTest::newRow("nur lf") << QByteArray("A;1\nB;2\n\nC;3\n") << w;
    QTest::newRow("nur cr") << QByteArray("A;1\rB;2\r\rC;3") << w;
    QTest::newRow("gemischt") << QByteArray("A;1\r\n\rB;2\n\r\nC;3\r") << w;
    QTest::newRow("lf cr ist zwei umbrueche") << QByteArray("A\n\rB") << w;
    // An empty file must still count as existing and give zero rows.
    QTest::newRow("leer") << QByteArray() << w;
    QTest::newRow("nur ein umbruch") << QByteArray("\r\n") << w;
    QTest::newRow("windows-1252 hohe bytes") << QByteArray("\x80\x81\x9f;\xe4\xf6\r\n") << w;
    // The lines take 16 and 17 bytes with CRLF, then an empty CRLF line, then a last line ended by
    // a lone CR, so breaks land just before, on and after nearby offsets.
    QTest::newRow("blockgrenzen") << QByteArray("0123456789abcd\r\n0123456789abcde\r\n\r\n0123456789a\r") << w;
    QTest::newRow("zufall 1") << zufallsZeilen(1) << w;
    QTest::newRow("zufall 2") << zufallsZeilen(2) + "ohne umbruch" << w;
    QTest::newRow("zufall utf-8") << zufallsZeilen(3) << int(TextFile::Encoding::Utf8Bom);
    QTest::newRow("zufall utf-16") << zufallsZeilen(4) << int(TextFile::Encoding::Utf16LeBom);
    QTest::newRow("utf-8") << ueblich + schlecht << int(TextFile::Encoding::Utf8Bom);
    QTest::newRow("utf-8 kaputt") << ueblich + "\xC3;\xFF\xFE\xE2\x82\r\n" + ueblich
                                  << int(TextFile::Encoding::Utf8Bom);
    QTest::newRow("utf-16 le") << ueblich + schlecht << int(TextFile::Encoding::Utf16LeBom);
    QTest::newRow("utf-16 be") << ueblich + "A\rB\nC" << int(TextFile::Encoding::Utf16BeBom);
}

void tst_TLogbuchListe::gleichWieStore()
{
    QFETCH(QByteArray, koerper);
    QFETCH(int, encoding);
    QTemporaryDir dir;
    TLogbuch lb(dir.path());
    // The bytes are written raw, without TextFile, so malformed content reaches both readers
    // unchanged.
    QVERIFY(TestSupport::writeBytes(lb.Pfad(), mitMarke(koerper, TextFile::Encoding(encoding))));

    bool exists = false;
    // The store's reader is the reference that every row of the model is checked against.
    const QStringList zeilen = lb.LadeLogbuchZeilen(exists);
    QVERIFY(exists);

    TLogbuchListe liste;
    // The tester checks the model's signals and indexes for consistency while loading and reports
    // any break as a QtTest failure.
    QAbstractItemModelTester tester(&liste, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(liste.Lade(lb.Pfad()), TLogbuchListe::Ladeergebnis::Geladen);
    QCOMPARE(liste.rowCount(), zeilen.size());
    for (int row = 0; row < liste.rowCount(); ++row) {
        // Rows run newest first: with three lines, row 0 has tag 2 and row 2 has tag 0; the tag is
        // the line's index in the store's list.
        const int zeile = int(zeilen.size()) - 1 - row;
        QCOMPARE(liste.Tag(row), zeile);
        QCOMPARE(liste.data(liste.index(row), TLogbuchListe::RolleTag).toInt(), zeile);
        const QStringList werte = liste.Werte(row);
        QCOMPARE(werte, TLogbuch::QSOFelder(zeilen.at(zeile)));
        // The values found the line again, as delete and change do.
        QVERIFY(TLogbuch::FindeQSOZeile(zeilen, werte) >= zeile);
        const QStringList felder = liste.data(liste.index(row), TLogbuchListe::RolleFelder).toStringList();
        // RolleFelder always gives kFelder entries, short lines included; each one is compared
        // with the full value cut to kAnzeigeLaenge, and each per-column role must give the same
        // text.
        QCOMPARE(felder.size(), int(TLogbuch::kFelder));
        for (int n = 0; n < TLogbuch::kFelder; ++n) {
            QCOMPARE(felder.at(n), werte.at(n).left(TLogbuchListe::kAnzeigeLaenge));
            QCOMPARE(liste.data(liste.index(row), TLogbuchListe::RolleText1 + n).toString(), felder.at(n));
        }
    }
}

void tst_TLogbuchListe::neuesteZuerst()
{
    QTemporaryDir dir;
    TLogbuch lb(dir.path());
    QVERIFY(TestSupport::writeBytes(lb.Pfad(), "ALT;01.01.2024\r\nMITTE;02.01.2024\r\nNEU;03.01.2024\r\n"));
    TLogbuchListe liste;
    QCOMPARE(liste.Lade(lb.Pfad()), TLogbuchListe::Ladeergebnis::Geladen);
    const QHash<int, QByteArray> rollen = liste.roleNames();
    QCOMPARE(rollen.value(TLogbuchListe::RolleText1), QByteArray("text1"));
    QCOMPARE(rollen.value(TLogbuchListe::RolleText14), QByteArray("text14"));
    QCOMPARE(rollen.value(TLogbuchListe::RolleTag), QByteArray("tag"));
    // Feld counts columns from 1, so column 1 is the call and column 2 the date, while Werte
    // counts from 0.
    QCOMPARE(liste.Feld(0, 1), QStringLiteral("NEU"));
    QCOMPARE(liste.Feld(2, 1), QStringLiteral("ALT"));
    QCOMPARE(liste.Tag(0), 2);
    QCOMPARE(liste.Tag(2), 0);
    QCOMPARE(liste.Feld(0, 2), QStringLiteral("03.01.2024"));
    // A row past the end gives empty values, and a negative row gives tag -1.
    QVERIFY(liste.Werte(3).isEmpty());
    QCOMPARE(liste.Tag(-1), -1);
}

// A 1 MB value: shown cut, kept whole for finding the line.
void tst_TLogbuchListe::langeZeile()
{
    QTemporaryDir dir;
    TLogbuch lb(dir.path());
    // The 1 MiB value is the second field; the first is a call.
    const QByteArray riesig(1024 * 1024, 'x');
    QVERIFY(TestSupport::writeBytes(lb.Pfad(), "DL1A;" + riesig + "\r\n"));
    TLogbuchListe liste;
    QCOMPARE(liste.Lade(lb.Pfad()), TLogbuchListe::Ladeergebnis::Geladen);
    QCOMPARE(liste.rowCount(), 1);
    // Werte keeps the whole value, while the display role gives kAnzeigeLaenge characters plus a
    // trailing U+2026 ellipsis.
    QCOMPARE(liste.Werte(0).at(1).size(), riesig.size());
    const QString gezeigt = liste.data(liste.index(0), TLogbuchListe::RolleText1 + 1).toString();
    QCOMPARE(gezeigt.size(), TLogbuchListe::kAnzeigeLaenge + 1);
    QVERIFY(gezeigt.endsWith(QChar(0x2026)));
}

void tst_TLogbuchListe::fehlendeDateiLaesstListe()
{
    QTemporaryDir dir;
    TLogbuch lb(dir.path());
    QVERIFY(TestSupport::writeBytes(lb.Pfad(), "A\r\nB\r\n"));
    TLogbuchListe liste;
    QCOMPARE(liste.Lade(lb.Pfad()), TLogbuchListe::Ladeergebnis::Geladen);
    QVERIFY(QFile::remove(lb.Pfad()));
    // After the file is removed, Lade reports Fehlt, sends no dataChanged and keeps both rows,
    // newest first.
    QSignalSpy geaendert(&liste, &QAbstractItemModel::dataChanged);
    QCOMPARE(liste.Lade(lb.Pfad()), TLogbuchListe::Ladeergebnis::Fehlt);
    QCOMPARE(geaendert.count(), 0);
    QCOMPARE(liste.rowCount(), 2);
    QCOMPARE(liste.Feld(0, 1), QStringLiteral("B"));
}

void tst_TLogbuchListe::ordnerIstLesefehler()
{
    QTemporaryDir dir;
    TLogbuch lb(dir.path());
    // A folder sits where the file should be, so reading fails; the error text names "Ordner" and
    // the list stays empty.
    QVERIFY(QDir().mkpath(lb.Pfad()));
    TLogbuchListe liste;
    QString fehler;
    QCOMPARE(liste.Lade(lb.Pfad(), &fehler), TLogbuchListe::Ladeergebnis::Lesefehler);
    QVERIFY(fehler.contains(QStringLiteral("Ordner")));
    QCOMPARE(liste.rowCount(), 0);
}

// A reload changes the rows in place (a view keeps its items): the rows
// beyond the new count go or come, the others report new data.
void tst_TLogbuchListe::neuLaden()
{
    QTemporaryDir dir;
    TLogbuch lb(dir.path());
    QVERIFY(TestSupport::writeBytes(lb.Pfad(), "A;1\r\nB;2\r\n"));
    TLogbuchListe liste;
    QAbstractItemModelTester tester(&liste, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy eingefuegt(&liste, &QAbstractItemModel::rowsInserted);
    QSignalSpy entfernt(&liste, &QAbstractItemModel::rowsRemoved);
    QSignalSpy geaendert(&liste, &QAbstractItemModel::dataChanged);
    QSignalSpy anzahl(&liste, &TLogbuchListe::countChanged);
    QCOMPARE(liste.Lade(lb.Pfad()), TLogbuchListe::Ladeergebnis::Geladen);
    // The first load inserts both rows in a single rowsInserted and sends no dataChanged.
    QCOMPARE(eingefuegt.count(), 1);
    QCOMPARE(geaendert.count(), 0);
    QCOMPARE(liste.Feld(0, 2), QStringLiteral("2"));
    // Same number of lines, other content: the rows parsed before must not stay.
    QVERIFY(TestSupport::writeBytes(lb.Pfad(), "C;3\r\nD;4\r\n"));
    QCOMPARE(liste.Lade(lb.Pfad()), TLogbuchListe::Ladeergebnis::Geladen);
    // Same line count: one dataChanged covers rows 0 to 1, with no insert or remove, and
    // countChanged stays at the single emission from the first load.
    QCOMPARE(geaendert.count(), 1);
    QCOMPARE(geaendert.at(0).at(0).toModelIndex().row(), 0);
    QCOMPARE(geaendert.at(0).at(1).toModelIndex().row(), 1);
    QCOMPARE(liste.Feld(0, 1), QStringLiteral("D"));
    QCOMPARE(liste.Feld(0, 2), QStringLiteral("4"));
    QCOMPARE(anzahl.count(), 1);
    QVERIFY(TestSupport::writeBytes(lb.Pfad(), "E;5\r\n"));
    QCOMPARE(liste.Lade(lb.Pfad()), TLogbuchListe::Ladeergebnis::Geladen);
    // Down to one line: a single rowsRemoved whose first row is 1, while row 0 keeps its item and
    // shows the new line.
    QCOMPARE(entfernt.count(), 1);
    QCOMPARE(entfernt.at(0).at(1).toInt(), 1);
    QCOMPARE(liste.rowCount(), 1);
    QCOMPARE(liste.Feld(0, 1), QStringLiteral("E"));
    liste.Leere();
    QCOMPARE(liste.rowCount(), 0);
    // Three count changes: to 2 on the first load, to 1 on the shrink, and to 0 on Leere.
    QCOMPARE(anzahl.count(), 3);
}

// The entity column: each row's call looked up in the country file, also for
// rows that were there before the file was loaded.
void tst_TLogbuchListe::landDerZeile()
{
    QTemporaryDir dir;
    TLogbuch lb(dir.path());
    QVERIFY(TestSupport::writeBytes(lb.Pfad(), "JA1ABC;01.01.2024\r\nEA8/DL1ABC;02.01.2024\r\nZZ9ZZ;03.01.2024\r\n"));
    TLogbuchListe liste;
    QCOMPARE(liste.Lade(lb.Pfad()), TLogbuchListe::Ladeergebnis::Geladen);
    QCOMPARE(liste.roleNames().value(TLogbuchListe::RolleLand), QByteArray("land"));
    // Rows are newest first, so row 2 is JA1ABC and row 0 is ZZ9ZZ.
    QCOMPARE(liste.data(liste.index(2), TLogbuchListe::RolleLand).toString(), QString()); // no file yet
    auto laender = std::make_shared<TLaenderDatei>();
    QVERIFY(laender->LeseText("JA,Japan,339,AS,25,45,36.40,-138.38,-9.0,JA;\r\n"
                              "EA8,Canary Islands,29,AF,33,36,28.32,15.85,0.0,EA8;\r\n"
                              "DL,Fed. Rep. of Germany,230,EU,14,28,51.00,-10.00,-1.0,DL;\r\n",
                              TLaenderDatei::Format::CSV));
    QSignalSpy geaendert(&liste, &QAbstractItemModel::dataChanged);
    // Setting the country data refreshes every row already there in one dataChanged.
    liste.SetzeLaender(laender);
    QCOMPARE(geaendert.size(), 1);
    QCOMPARE(liste.data(liste.index(2), TLogbuchListe::RolleLand).toString(), QStringLiteral("Japan"));
    // EA8/DL1ABC resolves to the EA8 entry, not to DL.
    QCOMPARE(liste.data(liste.index(1), TLogbuchListe::RolleLand).toString(), QStringLiteral("Canary Islands"));
    QCOMPARE(liste.data(liste.index(0), TLogbuchListe::RolleLand).toString(), QString()); // unknown prefix
}

// A Land: search typed before the country data was there finds nothing; once
// the look-up comes, the same search shows the entity's QSOs without being
// typed again. Other searches stay as they are.
void tst_TLogbuchListe::landSucheVorDenDaten()
{
    QTemporaryDir dir;
    TLogbuch lb(dir.path());
    QVERIFY(TestSupport::writeBytes(lb.Pfad(), "JA1ABC;01.01.2024\r\nDL1ABC;02.01.2024\r\nJA2XYZ;03.01.2024\r\n"));
    TLogbuchListe liste;
    QCOMPARE(liste.Lade(lb.Pfad()), TLogbuchListe::Ladeergebnis::Geladen);
    // The search counts as changed and is accepted, but with no look-up yet it finds no row.
    QVERIFY(liste.setFilter(QStringLiteral("Land:Japan")));
    QCOMPARE(liste.rowCount(), 0);
    // Setting the look-up reruns the Land search at once: the two JA calls, newest first.
    liste.setLandVon([](const QString &call) { return call.startsWith(u"JA") ? QStringLiteral("Japan") : QString(); });
    QCOMPARE(liste.rowCount(), 2);
    QCOMPARE(liste.Feld(0, 1), QStringLiteral("JA2XYZ"));
    QCOMPARE(liste.Feld(1, 1), QStringLiteral("JA1ABC"));

    QVERIFY(liste.setFilter(QStringLiteral("DL1")));
    QCOMPARE(liste.rowCount(), 1);
    QSignalSpy entfernt(&liste, &QAbstractItemModel::rowsRemoved);
    // Removing the look-up under a search without Land leaves the one DL1 row and removes nothing.
    liste.setLandVon({});
    QCOMPARE(liste.rowCount(), 1);
    QCOMPARE(entfernt.size(), 0);
}

// What a screen reader says for a row: the fields a person scans first, in
// their order, with units; empty fields leave no stray commas.
void tst_TLogbuchListe::satz_data()
{
    QTest::addColumn<QByteArray>("zeile");
    QTest::addColumn<QString>("satz");
    QTest::newRow("voll") << QByteArray("DL1ABC;12.12.2026;12:34;SSB;14,074;59;57;Jürgen;Köln;JO30;G01;x;DK9XY;JO31")
                          << QStringLiteral(
                                 "DL1ABC, 12.12.2026, 12:34 UTC, 14,074 MHz, SSB, 59, empfangen 57, Jürgen, Köln");
    QTest::newRow("leere felder") << QByteArray("DL1ABC;12.12.2026;12:34;SSB;14,074;59;;;;;;;;")
                                  << QStringLiteral("DL1ABC, 12.12.2026, 12:34 UTC, 14,074 MHz, SSB, 59");
    // A frequency that is only a blank is left out along with its unit.
    QTest::newRow("ohne frequenz") << QByteArray("OE3X;01.01.2026;08:00;CW; ;599;;;;;;;;")
                                   << QStringLiteral("OE3X, 01.01.2026, 08:00 UTC, CW, 599");
}

void tst_TLogbuchListe::satz()
{
    QFETCH(QByteArray, zeile);
    QFETCH(QString, satz);
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("logbuch.csv"));
    // Encoded as Windows-1252, the form a file without a mark is read in, so the umlaut in the
    // name survives; Lade accepts any path, not only the store's.
    QVERIFY(TestSupport::writeBytes(pfad, QStringEncoder("windows-1252").encode(QString::fromUtf8(zeile)) + "\r\n"));
    TLogbuchListe liste;
    QCOMPARE(liste.Lade(pfad), TLogbuchListe::Ladeergebnis::Geladen);
    QCOMPARE(liste.rowCount(), 1);
    QCOMPARE(liste.data(liste.index(0), TLogbuchListe::RolleSatz).toString(), satz);
}

QTEST_GUILESS_MAIN(tst_TLogbuchListe)
#include "tst_tlogbuchliste.moc"
