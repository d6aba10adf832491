/*
 * Tests the logbook store's undo records. A delete or a replace fills a TLogbuch::Rueckgaengig,
 * and an append of several QSOs fills a TLogbuch::Anhang; MacheRueckgaengig or NimmAnhangZurueck
 * later puts the file back. Each test writes the logbook bytes itself and makes the change through
 * the store. It may then overwrite the file to simulate a later edit, and finally checks the
 * return value, the error text and the exact bytes. An undo either restores the old text where its
 * surroundings now place it, or refuses and leaves the file byte-identical. The call index, the
 * error handler and a file size limit are hooked in to show that an undo behaves like any other
 * store write.
 */
#include "TLogbuch.h"
#include "TestDienste.h"

#include "ErrorReport.h"
#include "FileSizeLimit.h"
#include "TRufIndex.h"
#include "TestSupport.h"
#include "TextFile.h"
#include "ToBaender.h"
#include "ToStrings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

// Lines as they may stand in a log: one the store writes, one in the quoted
// form another program writes (putting it back must not rewrite it), one
// with blanks around its values.
const QString A = u"DL1ABC;01.01.2024;10:00;CW;7,010;599;599;Jörg;;;;;DK9XY;"_s;
const QString B = u"\"DK5XY\";\"02.01.2024\";\"11:00\";\"SSB\";\"14,200\""_s;
const QString C = u" OE3ZZZ ; 03.01.2024;12:00;FT8;14,074;-10;-12;;;;;;DK9XY;JO31"_s;
const QString D = u"G4ABC;04.01.2024;13:00;CW;3,520;599;599;;;;;;DK9XY;"_s;
const QString X = u"DK5XY;02.01.2024;11:00;SSB;14,200;59;59;Hans;;;;;DK9XY;"_s;

// Builds the expected file bytes by concatenating TextFile::encodeLine's output for each line. No
// separator is added here, so the result is exactly what encodeLine gives, line after line.
QByteArray datei(const QStringList &zeilen)
{
    QByteArray r;
    for (const QString &z : zeilen) {
        QByteArray e;
        // A fixture character outside Windows-1252 stops the whole run through qFatal rather than
        // yielding a wrong expectation.
        if (!TextFile::encodeLine(z, TextFile::Encoding::Windows1252, e))
            qFatal("fixture does not fit Windows-1252");
        r += e;
    }
    return r;
}

// Catches what the store reports instead of showing it.
struct Fehlerfang
{
    // The lambda captures this, so every text reported while a Fehlerfang lives is appended to its
    // meldungen. The object must stay in place for as long as the handler is installed.
    Fehlerfang()
    {
        ErrorReport::setHandler([this](const QString &t) { meldungen.append(t); });
    }
    // Clearing the handler with an empty function keeps later reports from reaching a destroyed
    // list.
    ~Fehlerfang() { ErrorReport::setHandler({}); }
    QStringList meldungen;
};

} // namespace

// Each slot builds its own TLogbuch on a fresh QTemporaryDir. The m_dienste member keeps the
// ToStrings and ToBaender services alive for as long as the test object runs.
class tst_Rueckgaengig : public QObject
{
    Q_OBJECT

    TestDienste<ToStrings, ToBaender> m_dienste;

private Q_SLOTS:
    void loeschen_data();
    void loeschen();
    void aendern_data();
    void aendern();
    void kodierungBleibt_data();
    void kodierungBleibt();
    void indexUndAnzahlFolgen();
    void schreibfehlerLaesstDateiStehen();
    void anhangZuruecknehmen_data();
    void anhangZuruecknehmen();
};

// The rows show where a deleted line goes back: next to whichever of its old neighbours still
// stands. For example, delete A from A,B,C and edit the file to D,B,C; A returns before B, giving
// D,A,B,C. If the upper neighbour is gone but the lower one stands, the line goes before the lower
// one. If neither remains, or the last line's upper neighbour is gone, the undo refuses.
void tst_Rueckgaengig::loeschen_data()
{
    QTest::addColumn<QStringList>("vorher");
    QTest::addColumn<int>("loesche");
    QTest::addColumn<QStringList>("zwischendurch"); // the file before the undo; empty: as the delete left it
    QTest::addColumn<QStringList>("erwartet"); // empty: undo not possible, file unchanged
    const QStringList abc{A, B, C};
    QTest::newRow("first line") << abc << 0 << QStringList() << abc;
    QTest::newRow("middle line") << abc << 1 << QStringList() << abc;
    QTest::newRow("last line") << abc << 2 << QStringList() << abc;
    // A lone line has no neighbours, but the file still is what the delete left (empty), so the
    // undo puts it back.
    QTest::newRow("only line") << QStringList{A} << 0 << QStringList() << QStringList{A};
    QTest::newRow("QSO appended meanwhile") << abc << 1 << QStringList{A, C, D} << QStringList{A, B, C, D};
    QTest::newRow("line above removed meanwhile") << abc << 2 << QStringList{B} << QStringList{B, C};
    QTest::newRow("line put before the first") << abc << 0 << QStringList{D, B, C} << QStringList{D, A, B, C};
    QTest::newRow("line above changed, line below there") << abc << 1 << QStringList{D, C} << QStringList{D, B, C};
    QTest::newRow("both neighbours gone") << abc << 1 << QStringList{D} << QStringList();
    QTest::newRow("last line, line above gone") << abc << 2 << QStringList{A, D} << QStringList();
}

void tst_Rueckgaengig::loeschen()
{
    QFETCH(QStringList, vorher);
    QFETCH(int, loesche);
    QFETCH(QStringList, zwischendurch);
    QFETCH(QStringList, erwartet);
    QTemporaryDir dir;
    TLogbuch lb(dir.path());
    QVERIFY(writeBytes(lb.Pfad(), datei(vorher)));

    TLogbuch::Rueckgaengig r;
    // The delete is asked for by fields, but the undo must bring back the raw text, including B's
    // quotes and C's blanks, as the final byte comparison checks.
    QVERIFY(lb.LoescheQSOZeile(TLogbuch::QSOFelder(vorher.at(loesche)), r));
    QCOMPARE(r.art, TLogbuch::Rueckgaengig::Geloescht);
    // r.zeile is the deleted line's 0-based index at the time of the delete, so it equals the
    // row's loesche value.
    QCOMPARE(r.zeile, loesche);
    // The store takes no part in this write, so only what it reads back at undo time can tell it
    // the file changed.
    if (!zwischendurch.isEmpty())
        QVERIFY(writeBytes(lb.Pfad(), datei(zwischendurch)));
    // This snapshot is taken after the simulated edit, so the refusal branch can check the file
    // stayed exactly as it was.
    const QByteArray davor = readBytes(lb.Pfad());

    QString fehler;
    // On success the result is the line count after the undo (the size of erwartet). On refusal it
    // is kNichtGefunden, and fehler carries the user text.
    const int n = lb.MacheRueckgaengig(r, fehler);
    if (erwartet.isEmpty()) {
        QCOMPARE(n, TLogbuch::kNichtGefunden);
        QCOMPARE(fehler, u"Rückgängig nicht möglich: Das Logbuch wurde inzwischen geändert."_s);
        QCOMPARE(readBytes(lb.Pfad()), davor);
    } else {
        QCOMPARE(n, int(erwartet.size()));
        QVERIFY(fehler.isEmpty());
        QCOMPARE(readBytes(lb.Pfad()), datei(erwartet));
        // Used once: a second undo puts nothing in twice.
        QCOMPARE(lb.MacheRueckgaengig(r, fehler), TLogbuch::kNichtGefunden);
        QCOMPARE(readBytes(lb.Pfad()), datei(erwartet));
    }
}

// Undoing a change looks for the replacement line X itself. Wherever X now stands, the old line
// takes its place; for example, A,X,C,D becomes A,B,C,D. Once X has been deleted or replaced
// again, the undo refuses.
void tst_Rueckgaengig::aendern_data()
{
    QTest::addColumn<int>("aendere");
    QTest::addColumn<QStringList>("zwischendurch"); // lines of the file before the undo; empty: as the change left it
    QTest::addColumn<QStringList>("erwartet");
    const QStringList abc{A, B, C};
    QTest::newRow("first line") << 0 << QStringList() << abc;
    QTest::newRow("middle line") << 1 << QStringList() << abc;
    QTest::newRow("last line") << 2 << QStringList() << abc;
    QTest::newRow("QSO appended meanwhile") << 1 << QStringList{A, X, C, D} << QStringList{A, B, C, D};
    QTest::newRow("line above removed meanwhile") << 1 << QStringList{X, C} << QStringList{B, C};
    QTest::newRow("changed QSO deleted meanwhile") << 1 << QStringList{A, C} << QStringList();
    QTest::newRow("changed QSO changed again") << 1 << QStringList{A, D, C} << QStringList();
}

void tst_Rueckgaengig::aendern()
{
    QFETCH(int, aendere);
    QFETCH(QStringList, zwischendurch);
    QFETCH(QStringList, erwartet);
    QTemporaryDir dir;
    TLogbuch lb(dir.path());
    const QStringList vorher{A, B, C};
    QVERIFY(writeBytes(lb.Pfad(), datei(vorher)));

    TLogbuch::Rueckgaengig r;
    // The replace answers with the line count, which stays three because a replacement neither
    // adds nor removes lines.
    QCOMPARE(lb.ErsetzeQSO(TLogbuch::QSOFelder(vorher.at(aendere)), X, r), 3);
    QCOMPARE(r.art, TLogbuch::Rueckgaengig::Geaendert);
    QStringList geaendert = vorher;
    geaendert[aendere] = X;
    // This confirms that X landed in place before any undo, so a later mismatch belongs to the
    // undo alone.
    QCOMPARE(readBytes(lb.Pfad()), datei(geaendert));
    if (!zwischendurch.isEmpty())
        QVERIFY(writeBytes(lb.Pfad(), datei(zwischendurch)));
    const QByteArray davor = readBytes(lb.Pfad());

    QString fehler;
    const int n = lb.MacheRueckgaengig(r, fehler);
    if (erwartet.isEmpty()) {
        QCOMPARE(n, TLogbuch::kNichtGefunden);
        QCOMPARE(fehler, TLogbuch::kRueckgaengigNichtMoeglich);
        // A refused undo of a change must leave the file exactly as it was after the simulated
        // edit.
        QCOMPARE(readBytes(lb.Pfad()), davor);
    } else {
        QCOMPARE(n, int(erwartet.size()));
        QCOMPARE(readBytes(lb.Pfad()), datei(erwartet));
    }
}

// There is one row per encoding the store may find. In each, the middle line is the one changed
// and undone, and the outer lines must come back untouched.
void tst_Rueckgaengig::kodierungBleibt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A broken UTF-8 sequence in a line the undo does not touch stays.
    QTest::newRow("UTF-8 with a broken byte")
        << QByteArray("\xEF\xBB\xBF"
                      "DL1ABC;01.01.2024;10:00;CW;7,010;;;J\xC3\xB6rg\xFF;;;;;;\r\n"
                      "DK5XY;02.01.2024;11:00;SSB;14,200;;;\xE2\x82\xAC;;;;;;\r\n"
                      "OE3ZZZ;03.01.2024;12:00;FT8;14,074;;;;;;;;;\r\n");
    QTest::newRow("Windows-1252, high bytes") << QByteArray("DL1ABC;01.01.2024;10:00;CW;7,010;;;J\xF6rg;;;;;;\r\n"
                                                            "DK5XY;02.01.2024;11:00;SSB;14,200;;;\x80\x81;;;;;;\r\n"
                                                            "OE3ZZZ;03.01.2024;12:00;FT8;14,074;;;;;;;;;\r\n");
    // The Cyrillic name fits no single-byte Windows-1252 file, so this text only appears in the
    // UTF-16 row.
    const QString text = u"DL1ABC;01.01.2024;10:00;CW;7,010;;;Jörg;;;;;;\r\n"
                         u"DK5XY;02.01.2024;11:00;SSB;14,200;;;Дима;;;;;;\r\n"
                         u"OE3ZZZ;03.01.2024;12:00;FT8;14,074;;;;;;;;;\r\n"_s;
    // The QString's UTF-16 code units are copied raw behind a two-byte order mark. text.size() * 2
    // is the byte length because each code unit takes two bytes.
    QTest::newRow("UTF-16 LE") << (QByteArray("\xFF\xFE")
                                   + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2));
}

// Delete and change of the middle line, each undone: the file's bytes are
// what they were.
void tst_Rueckgaengig::kodierungBleibt()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    TLogbuch lb(dir.path());
    QVERIFY(writeBytes(lb.Pfad(), bytes));
    bool exists = false;
    // The middle line comes from the store's own decoding, not from a literal. This way the delete
    // matches whatever the decoder made of the broken or high bytes.
    const QStringList zeilen = lb.LadeLogbuchZeilen(exists);
    QCOMPARE(zeilen.size(), 3);

    TLogbuch::Rueckgaengig r;
    QString fehler;
    QVERIFY(lb.LoescheQSOZeile(TLogbuch::QSOFelder(zeilen.at(1)), r));
    // After the undo there are three lines again, and the bytes, including any mark, line ends and
    // broken sequences, equal the input.
    QCOMPARE(lb.MacheRueckgaengig(r, fehler), 3);
    QCOMPARE(readBytes(lb.Pfad()), bytes);

    // The same record r is filled again, this time by the change, and its undo must also give back
    // the original bytes.
    QCOMPARE(lb.ErsetzeQSO(TLogbuch::QSOFelder(zeilen.at(1)), X, r), 3);
    QCOMPARE(lb.MacheRueckgaengig(r, fehler), 3);
    QCOMPARE(readBytes(lb.Pfad()), bytes);
}

// The undo is a write of the store: the call index follows it without
// reading the file, and the line count is right.
void tst_Rueckgaengig::indexUndAnzahlFolgen()
{
    QTemporaryDir dir;
    TLogbuch lb(dir.path());
    QVERIFY(writeBytes(lb.Pfad(), datei({A, B, C})));
    // The index is built once here. After that, only the store's writes can keep it current.
    TRufIndex index(lb);
    index.BaueJetzt();
    // The lambda counts QSOs for a call over all bands (kKeinBand), with an empty third argument.
    const auto anzahl = [&](const QString &call) { return index.Frage(call, TRufIndex::kKeinBand, QString()).anzahl; };

    TLogbuch::Rueckgaengig r;
    QString fehler;
    QVERIFY(lb.LoescheQSOZeile(TLogbuch::QSOFelder(A), r));
    // The index already drops DL1ABC right after the delete, before any undo.
    QCOMPARE(anzahl(u"DL1ABC"_s), 0);
    QCOMPARE(lb.MacheRueckgaengig(r, fehler), 3);
    QVERIFY(index.Pruefe()); // saw the write itself
    QCOMPARE(index.Zeilen(), 3);
    QCOMPARE(anzahl(u"DL1ABC"_s), 1);
    QCOMPARE(index.QSOs(u"OE3ZZZ"_s).value(0).zeile, 2); // the lines below moved down again
    bool exists = false;
    // The store's own QSO count agrees with the index's line count of three.
    QCOMPARE(lb.ZaehleQSO(exists), 3);

    // Replacing C with D and undoing it must move the call count from G4ABC to zero and back to
    // one for OE3ZZZ.
    QCOMPARE(lb.ErsetzeQSO(TLogbuch::QSOFelder(C), D, r), 3);
    QCOMPARE(anzahl(u"G4ABC"_s), 1);
    QCOMPARE(lb.MacheRueckgaengig(r, fehler), 3);
    QVERIFY(index.Pruefe());
    QCOMPARE(anzahl(u"G4ABC"_s), 0);
    QCOMPARE(anzahl(u"OE3ZZZ"_s), 1);
    QCOMPARE(readBytes(lb.Pfad()), datei({A, B, C}));
}

void tst_Rueckgaengig::schreibfehlerLaesstDateiStehen()
{
    QTemporaryDir dir;
    TLogbuch lb(dir.path());
    QStringList viele;
    // The loop makes forty distinct lines from D by numbering its call (G0ABC to G39ABC). The file
    // is then large enough that half its size stops the rewrite partway.
    for (int k = 0; k < 40; ++k)
        viele.append(QString(D).replace(u"G4ABC"_s, u"G%1ABC"_s.arg(k)));
    QVERIFY(writeBytes(lb.Pfad(), datei(viele)));
    TLogbuch::Rueckgaengig r;
    // Deleting index 5 leaves 39 lines, so the undo has to write all 40 back.
    QVERIFY(lb.LoescheQSOZeile(TLogbuch::QSOFelder(viele.at(5)), r));
    const QByteArray davor = readBytes(lb.Pfad());

    Fehlerfang fang;
    QString fehler;
    int n = 0;
    {
        // FileSizeLimit caps the size a written file may reach, but only inside this block. At
        // half the current file size, the rewrite cannot finish, and leaving the block lifts the
        // cap before the retry.
        const FileSizeLimit voll(rlim_t(davor.size() / 2));
        n = lb.MacheRueckgaengig(r, fehler);
    }
    // kSchreibfehler is kept apart from kNichtGefunden: the record still fits the file, only the
    // write failed.
    QCOMPARE(n, TLogbuch::kSchreibfehler);
    QCOMPARE(readBytes(lb.Pfad()), davor);
    // There is exactly one report through the error handler, and no temporary or partial file
    // (hidden ones included) is left beside logbuch.csv.
    QCOMPARE(fang.meldungen.size(), 1);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"logbuch.csv"_s});
    // With room again the same undo goes through.
    QCOMPARE(lb.MacheRueckgaengig(r, fehler), 40);
    QCOMPARE(readBytes(lb.Pfad()), datei(viele));
}

// The dateiDa and vorher columns give the state before the append, neu gives the imported lines,
// and geht tells whether taking the append back must succeed.
void tst_Rueckgaengig::anhangZuruecknehmen_data()
{
    QTest::addColumn<bool>("dateiDa");
    QTest::addColumn<QByteArray>("vorher");
    QTest::addColumn<QStringList>("neu");
    // What happens to the file between the append and taking it back.
    QTest::addColumn<QString>("zwischendurch");
    QTest::addColumn<bool>("geht");
    const QByteArray ab = datei({A, B});
    const QStringList cd{C, D};
    const QString russisch = u"UA3ABC;05.01.2024;14:00;SSB;7,150;59;59;Дима;;;;;DK9XY;"_s;
    QTest::newRow("Windows-1252 log") << true << ab << cd << QString() << true;
    // The old file ends without a line break. Taking the append back must return exactly these
    // unterminated bytes.
    QTest::newRow("no final line break") << true << QByteArray("DL1ABC;01.01.2024;10:00;CW;7,010") << cd << QString()
                                         << true;
    // There is no file at first, so taking the append back must leave no file at all.
    QTest::newRow("no log before") << false << QByteArray() << cd << QString() << true;
    QTest::newRow("empty log") << true << QByteArray() << cd << QString() << true;
    // The Cyrillic line does not fit Windows-1252, yet the result must be the original
    // Windows-1252 bytes.
    QTest::newRow("append made the file UTF-8") << true << ab << QStringList{C, russisch} << QString() << true;
    QTest::newRow("UTF-8 log with mark") << true << QByteArray("\xEF\xBB\xBF") + ab << QStringList{russisch}
                                         << QString() << true;
    QTest::newRow("QSO saved since") << true << ab << cd << u"anhaengen"_s << false;
    QTest::newRow("earlier QSO changed since") << true << ab << cd << u"aendern"_s << false;
    QTest::newRow("imported QSO deleted since") << true << ab << cd << u"loeschen"_s << false;
    QTest::newRow("log removed since") << true << ab << cd << u"entfernen"_s << false;
}

// An import's append taken back as a whole: byte for byte the file before
// (or no file), and only while the file is the one the append wrote.
void tst_Rueckgaengig::anhangZuruecknehmen()
{
    QFETCH(bool, dateiDa);
    QFETCH(QByteArray, vorher);
    QFETCH(QStringList, neu);
    QFETCH(QString, zwischendurch);
    QFETCH(bool, geht);
    QTemporaryDir dir;
    TLogbuch lb(dir.path());
    if (dateiDa)
        QVERIFY(writeBytes(lb.Pfad(), vorher));
    bool exists = false;
    // alt is the QSO count before the append. It is 0 without a file and 1 for the row with no
    // final line break.
    const int alt = lb.ZaehleQSO(exists);

    TLogbuch::Anhang r;
    // The append answers with the new total: for example, two new lines after two old ones give 4.
    QCOMPARE(lb.HaengeQSOsAn(neu, r), alt + int(neu.size()));
    QVERIFY(r.gueltig);
    // The record names the first appended line by its index, which equals the old count, and holds
    // the number of lines added.
    QCOMPARE(r.ersteZeile, alt);
    QCOMPARE(r.zeilen, int(neu.size()));
    // Each simulated edit goes through the store's record-free overloads. "aendern" replaces the
    // earlier QSO A, and "loeschen" deletes the last imported line.
    if (zwischendurch == u"anhaengen"_s)
        QVERIFY(lb.HaengeQSOAn(X) > 0);
    else if (zwischendurch == u"aendern"_s)
        QCOMPARE(lb.ErsetzeQSO(TLogbuch::QSOFelder(A), X), alt + int(neu.size()));
    else if (zwischendurch == u"loeschen"_s)
        QVERIFY(lb.LoescheQSOZeile(TLogbuch::QSOFelder(neu.constLast())));
    else if (zwischendurch == u"entfernen"_s)
        QVERIFY(QFile::remove(lb.Pfad()));
    // Whether the file exists is noted here, so a refusal can be checked for neither creating nor
    // removing it.
    const bool warDa = QFile::exists(lb.Pfad());
    const QByteArray davor = readBytes(lb.Pfad());

    QSignalSpy entfernt(&lb, &TLogbuch::QSOsEntfernt);
    QString fehler;
    const int n = lb.NimmAnhangZurueck(r, fehler);
    if (!geht) {
        QCOMPARE(n, TLogbuch::kNichtGefunden);
        QCOMPARE(fehler, u"Rückgängig nicht möglich: Das Logbuch wurde inzwischen geändert."_s);
        QCOMPARE(QFile::exists(lb.Pfad()), warDa);
        QCOMPARE(readBytes(lb.Pfad()), davor);
        QCOMPARE(entfernt.size(), 0);
        return;
    }
    QCOMPARE(n, alt);
    QVERIFY(fehler.isEmpty());
    QCOMPARE(QFile::exists(lb.Pfad()), dateiDa);
    if (dateiDa)
        QCOMPARE(readBytes(lb.Pfad()), vorher);
    QCOMPARE(entfernt.size(), 1);
    // The signal carries three ints: alt, the number of lines added, and alt again. For two lines
    // added to a two-line log, that is (2, 2, 2).
    QCOMPARE(entfernt.at(0), (QVariantList{alt, int(neu.size()), alt}));
    // Used once.
    QCOMPARE(lb.NimmAnhangZurueck(r, fehler), TLogbuch::kNichtGefunden);
}

QTEST_GUILESS_MAIN(tst_Rueckgaengig)
#include "tst_rueckgaengig.moc"
