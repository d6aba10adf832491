// The logbook screen's flows on real files: loading, selection, delete and
// the replace of change mode, also when the file changed behind its back.
#include "TLogbuch.h"
#include "TMaxLayout.h"
#include "TQSOListe.h"
#include "TQSOListeMeldungen.h"
#include "TestDienste.h"
#include "TestSupport.h"
#include "ToBaender.h"
#include "ToStrings.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Records every message; a question is answered with the prepared answer.
class Meldungen : public TQSOListeMeldungen
{
public:
    // One recorded message: heading and text as passed in, whether it was a yes/no question, and
    // whether that question offered yes as the default.
    struct Eintrag
    {
        QString ueberschrift;
        QString text;
        bool frage = false;
        bool jaVorgabe = false;
    };
    void Hinweis(const QString &u, const QString &t) override { log.append({u, t, false, false}); }
    // Logs the question and then calls the callback at once with naechsteAntwort, so the code
    // under test gets its answer before JaNeinFrage returns and each flow runs to its end within
    // the calling test step.
    void JaNeinFrage(const QString &u, const QString &t, bool ja, std::function<void(int)> antwort) override
    {
        log.append({u, t, true, ja});
        antwort(naechsteAntwort);
    }
    QList<Eintrag> log;
    // The answer given to every question until a test changes it; init resets it to kJa by
    // assigning a fresh Meldungen.
    int naechsteAntwort = kJa;
};

// Three semicolon-separated QSO records with the same trailing two fields; kC leaves several
// fields empty, and kA writes its frequency with a comma where kB and kC use a point.
const QByteArray kA = "DL1AAA;01.02.2024;10:00;SSB;14,200;59;59;Anna;Berlin;JO62QM;D01;;DK9XY;JO31AB";
const QByteArray kB = "OE2BBB;02.02.2024;11:00;CW;7.012;599;579;Bernd;Salzburg;JN67;;Dipol;DK9XY;JO31AB";
const QByteArray kC = "F5CCC;03.02.2024;12:00;FT8;14.074;-05;-10;;;JN18;;;DK9XY;JO31AB";

// Ends every given line with CR LF, including the last, so the result matches the file as the
// logbook writes it; an empty list gives an empty array.
QByteArray zeilen(std::initializer_list<QByteArray> l)
{
    QByteArray b;
    for (const QByteArray &z : l)
        b += z + "\r\n";
    return b;
}

// Builds one 600-byte line from the formula (i*37+5)&0xFF, for example byte 0 is 5 and byte 1 is
// 42; any CR or LF byte becomes NUL so the result never splits into more lines.
QByteArray muellzeile()
{
    QByteArray b;
    for (int i = 0; i < 600; ++i) {
        const char c = char((i * 37 + 5) & 0xFF);
        b.append(c == '\r' || c == '\n' ? '\0' : c);
    }
    return b;
}

} // namespace

// Each test writes a logbook file into a fresh temporary directory, loads it into a TQSOListe and
// then checks the model, the selection, the heading, the signals, the recorded messages and the
// file's exact bytes.
class tst_TQSOListe : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void fuelleQSOListe();
    void auswahlBleibt();
    void keinLogbuchBehaeltListe();
    void klickZeigtCall();
    void loeschenFragt_data();
    void loeschenFragt();
    void loeschenLaesstAndereZeilen_data();
    void loeschenLaesstAndereZeilen();
    void loeschenZweiGleiche();
    void loeschenEinziges();
    void loeschenNachFremderAenderung();
    void loeschenVerschwundenes();
    void auswahlFuerEingabe();
    void aendernUndAnsicht();
    void spalten_data();
    void spalten();
    void sucheUeberschriftUndAuswahl();
    void sucheLoeschenUndAendern_data();
    void sucheLoeschenUndAendern();
    void tasten_data();
    void tasten();
    void tastenOeffnenUndLoeschen_data();
    void tastenOeffnenUndLoeschen();
    void auswahlFolgtZeile_data();
    void auswahlFolgtZeile();

private:
    // Builds a throwaway TLogbuch on the same directory only to ask it for the file's path, so
    // tests write the very file the list reads.
    QString pfad() const { return TLogbuch(m_dir->path()).Pfad(); }
    void schreibe(const QByteArray &b) { QVERIFY(TestSupport::writeBytes(pfad(), b)); }
    QByteArray datei() const { return TestSupport::readBytes(pfad()); }

    TestDienste<ToStrings, ToBaender> m_dienste;
    std::unique_ptr<QTemporaryDir> m_dir;
    Meldungen m_meldungen;
    std::unique_ptr<TLogbuch> m_logbuch;
    // Declared after m_logbuch and m_meldungen, so it is destroyed before the logbook it refers to
    // and the message sink it points at.
    std::unique_ptr<TQSOListe> m_liste;
};

// Runs before every test function and every data row, so no file, message or selection carries
// over between cases.
void tst_TQSOListe::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Empties the message log and sets the answer back to kJa.
    m_meldungen = Meldungen();
    // The old list refers to the old logbook, so it must go before m_logbuch is replaced;
    // otherwise it would briefly hold a reference to a destroyed object.
    m_liste.reset();
    m_logbuch = std::make_unique<TLogbuch>(m_dir->path());
    m_liste = std::make_unique<TQSOListe>(*m_logbuch, &m_meldungen);
}

void tst_TQSOListe::fuelleQSOListe()
{
    // Three lines make three rows; row 0 shows the newest QSO, which is the last line (kC), so the
    // default selection gives F5CCC.
    schreibe(zeilen({kA, kB, kC}));
    QSignalSpy anzahl(m_liste.get(), &TQSOListe::anzahlGezaehlt);
    TMaxLayout layout(QStringLiteral("LayoutLogbuch"));
    m_liste->setWarteLayout(&layout);
    QStringList overlay;
    // Each change of the waiting state is logged as the overlay text, or as "aus" when waiting
    // ends, so the comparison below checks that loading switches the overlay on exactly once and
    // then off.
    connect(&layout, &TMaxLayout::wartenChanged, this,
            [&] { overlay.append(layout.warten() ? layout.warteText() : QStringLiteral("aus")); });
    QCOMPARE(m_liste->ueberschrift(), QStringLiteral("QSO-Liste"));
    m_liste->LadeQSOListe();
    QCOMPARE(overlay, QStringList({QStringLiteral("Init.Logbuchliste"), QStringLiteral("aus")}));
    QCOMPARE(m_liste->ueberschrift(), QStringLiteral("QSO-Liste  (3 QSO)"));
    QCOMPARE(anzahl.count(), 1);
    QCOMPARE(anzahl.at(0).at(0).toInt(), 3);
    QCOMPARE(m_liste->model()->rowCount(), 3);
    QCOMPARE(m_liste->ausgewaehlt(), 0);
    QCOMPARE(m_liste->call(), QStringLiteral("F5CCC"));
    QVERIFY(m_meldungen.log.isEmpty());
}

void tst_TQSOListe::auswahlBleibt()
{
    schreibe(zeilen({kA, kB, kC}));
    m_liste->LadeQSOListe();
    m_liste->ListViewLogbuchItemClick(2);
    // Reloading an unchanged file keeps the remembered row index.
    m_liste->LadeQSOListe();
    QCOMPARE(m_liste->ausgewaehlt(), 2);
    QCOMPARE(m_liste->call(), QStringLiteral("DL1AAA"));
    // The remembered index is no longer valid: the first item.
    schreibe(zeilen({kA, kB}));
    m_liste->LadeQSOListe();
    QCOMPARE(m_liste->ausgewaehlt(), 0);
    QCOMPARE(m_liste->call(), QStringLiteral("OE2BBB"));
}

void tst_TQSOListe::keinLogbuchBehaeltListe()
{
    schreibe(zeilen({kA, kB}));
    m_liste->LadeQSOListe();
    m_liste->ListViewLogbuchItemClick(1);
    // The file is gone before the next load.
    QVERIFY(QFile::remove(pfad()));
    QSignalSpy anzahl(m_liste.get(), &TQSOListe::anzahlGezaehlt);
    // A missing file yields one notice and leaves the model, selection and heading as they were;
    // anzahlGezaehlt is not emitted because nothing was counted.
    m_liste->LadeQSOListe();
    QCOMPARE(m_meldungen.log.size(), 1);
    QCOMPARE(m_meldungen.log.at(0).ueberschrift, QStringLiteral("QSO-Liste"));
    QCOMPARE(m_meldungen.log.at(0).text, QStringLiteral("Kein Logbuch."));
    QCOMPARE(m_liste->model()->rowCount(), 2);
    QCOMPARE(m_liste->ausgewaehlt(), 1);
    QCOMPARE(m_liste->call(), QStringLiteral("DL1AAA"));
    QCOMPARE(m_liste->ueberschrift(), QStringLiteral("QSO-Liste  (2 QSO)"));
    QCOMPARE(anzahl.count(), 0);
}

void tst_TQSOListe::klickZeigtCall()
{
    schreibe(zeilen({kA, kB}));
    m_liste->LadeQSOListe();
    QSignalSpy call(m_liste.get(), &TQSOListe::callChanged);
    m_liste->ListViewLogbuchItemClick(1);
    QCOMPARE(m_liste->call(), QStringLiteral("DL1AAA"));
    QCOMPARE(call.count(), 1);
    m_liste->ListViewLogbuchItemClick(7); // no such row: nothing changes
    QCOMPARE(m_liste->ausgewaehlt(), 1);
}

void tst_TQSOListe::loeschenFragt_data()
{
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("geloescht");
    QTest::newRow("ja") << int(TQSOListeMeldungen::kJa) << true;
    QTest::newRow("nein") << int(TQSOListeMeldungen::kNein) << false;
    // A raw answer value of 2 is neither given constant here; the file must stay unchanged, so
    // only the yes answer deletes.
    QTest::newRow("geschlossen") << 2 << false;
}

void tst_TQSOListe::loeschenFragt()
{
    QFETCH(int, antwort);
    QFETCH(bool, geloescht);
    schreibe(zeilen({kA, kB}));
    m_liste->LadeQSOListe();
    m_meldungen.naechsteAntwort = antwort;
    // Nothing was clicked, so the default row 0, kB (the newest line), is the one asked about and,
    // on yes, removed.
    m_liste->Loeschen();
    QCOMPARE(m_meldungen.log.size(), 1);
    const auto &f = m_meldungen.log.at(0);
    QVERIFY(f.frage);
    QCOMPARE(f.ueberschrift, QStringLiteral("QSO löschen?"));
    QCOMPARE(f.text, QStringLiteral("Soll das selektierte QSO aus der Liste gelöscht werden?"));
    QVERIFY(f.jaVorgabe);
    QCOMPARE(datei(), geloescht ? zeilen({kA}) : zeilen({kA, kB}));
    QCOMPARE(m_liste->model()->rowCount(), geloescht ? 1 : 2);
}

// Lines the field reader takes apart oddly stay byte for byte when another
// QSO is deleted or changed.
void tst_TQSOListe::loeschenLaesstAndereZeilen_data()
{
    QTest::addColumn<bool>("aendern");
    QTest::newRow("loeschen") << false;
    QTest::newRow("aendern") << true;
}

void tst_TQSOListe::loeschenLaesstAndereZeilen()
{
    QFETCH(bool, aendern);
    // Lines the reader may split oddly: a short record, an empty line, a comma-separated quoted
    // line, a 1 MiB line of 'y', the 600-byte line from muellzeile and a line of high bytes; all
    // of them must come back unchanged.
    const QByteArray vorher = zeilen({"F5AB;03.02.2024", "", "\"G4X\",\"04.02.2024\",\"09:00\"", kA, "  \"K1\";x;;",
                                      QByteArray(1024 * 1024, 'y'), muellzeile(), "\xE4\xF6\xFC\x80;\x9F"});
    schreibe(vorher + zeilen({kB}) + zeilen({kC}));
    m_liste->LadeQSOListe();
    // Rows run newest first, so row 0 is kC and row 1 is kB.
    m_liste->ListViewLogbuchItemClick(1); // kB
    QCOMPARE(m_liste->call(), QStringLiteral("OE2BBB"));
    if (aendern) {
        const QString neu = QString::fromLatin1(kB).replace(QStringLiteral("Bernd"), QStringLiteral("Bärbel"));
        // What the entry rules do with the selected QSO's values.
        QCOMPARE(TLogbuch(m_dir->path()).ErsetzeQSO(m_liste->QSODerAuswahl().Werte(), neu), 10);
        QCOMPARE(datei(), vorher + zeilen({kB}).replace("Bernd", "B\xE4rbel") + zeilen({kC}));
    } else {
        m_liste->Loeschen();
        QCOMPARE(datei(), vorher + zeilen({kC}));
    }
    // At most the delete question; neither flow may report a problem with the odd lines.
    QVERIFY(m_meldungen.log.size() <= 1); // the question only
}

void tst_TQSOListe::loeschenZweiGleiche()
{
    schreibe(zeilen({kA, kB, "X", kA, kC}));
    m_liste->LadeQSOListe();
    // Either of the two identical items: the later line goes.
    m_liste->ListViewLogbuchItemClick(4);
    QCOMPARE(m_liste->call(), QStringLiteral("DL1AAA"));
    m_liste->Loeschen();
    QCOMPARE(datei(), zeilen({kA, kB, "X", kC}));
}

void tst_TQSOListe::loeschenEinziges()
{
    schreibe(zeilen({kA}));
    m_liste->LadeQSOListe();
    QSignalSpy anzahl(m_liste.get(), &TQSOListe::anzahlGezaehlt);
    // The only QSO goes: the file remains but is empty, the count signal reports 0 and the
    // selection becomes -1 with an empty call.
    m_liste->Loeschen();
    QVERIFY(QFile::exists(pfad()));
    QCOMPARE(datei(), QByteArray());
    QCOMPARE(m_liste->model()->rowCount(), 0);
    QCOMPARE(m_liste->ueberschrift(), QStringLiteral("QSO-Liste  (0 QSO)"));
    QCOMPARE(anzahl.count(), 1);
    QCOMPARE(anzahl.at(0).at(0).toInt(), 0);
    QCOMPARE(m_liste->ausgewaehlt(), -1);
    QCOMPARE(m_liste->call(), QString());
    // With nothing selected a yes deletes nothing.
    m_liste->Loeschen();
    QCOMPARE(datei(), QByteArray());
}

// Lines added before the listed QSO: it is found again by its values.
void tst_TQSOListe::loeschenNachFremderAenderung()
{
    schreibe(zeilen({kA, kB}));
    m_liste->LadeQSOListe();
    m_liste->ListViewLogbuchItemClick(1); // kA, line 0
    schreibe(zeilen({kC, "neu", kA, kB}));
    m_liste->Loeschen();
    QCOMPARE(datei(), zeilen({kC, "neu", kB}));
    QCOMPARE(m_meldungen.log.size(), 1);
    QCOMPARE(m_liste->model()->rowCount(), 3);
}

void tst_TQSOListe::loeschenVerschwundenes()
{
    schreibe(zeilen({kA, kB}));
    m_liste->LadeQSOListe();
    const QByteArray fremd = zeilen({kA, kC});
    // The file no longer holds kB, which is still selected as row 0 from the earlier load.
    schreibe(fremd);
    m_liste->Loeschen(); // kB is selected and gone
    QCOMPARE(datei(), fremd);
    // Two messages: the delete question, then the notice that the QSO is no longer there; the file
    // stays byte for byte as the other writer left it.
    QCOMPARE(m_meldungen.log.size(), 2);
    QCOMPARE(m_meldungen.log.at(1).ueberschrift, QStringLiteral("QSO löschen"));
    QVERIFY(m_meldungen.log.at(1).text.contains(QStringLiteral("nicht mehr im Logbuch")));
    // The reloaded list shows the file as it is now.
    QCOMPARE(m_liste->model()->rowCount(), 2);
    QCOMPARE(m_liste->call(), QStringLiteral("F5CCC"));
}

void tst_TQSOListe::auswahlFuerEingabe()
{
    // Before any load there is no selection, so the values list is empty.
    QVERIFY(m_liste->AuswahlFuerEingabe().Werte().isEmpty());
    schreibe(zeilen({kA, kB}));
    m_liste->LadeQSOListe();
    // Default row 0 is kB: field 0 is its call, 11 the field after the empty one, 13 the last one.
    const QStringList w = m_liste->AuswahlFuerEingabe().Werte();
    QCOMPARE(w.size(), int(TLogbuch::kFelder));
    QCOMPARE(w.at(0), QStringLiteral("OE2BBB"));
    QCOMPARE(w.at(11), QStringLiteral("Dipol"));
    QCOMPARE(w.at(13), QStringLiteral("JO31AB"));
}

// "Ändern" and the QSO view hand the selected QSO's values on.
void tst_TQSOListe::aendernUndAnsicht()
{
    QSignalSpy aendern(m_liste.get(), &TQSOListe::aendernAngefordert);
    QSignalSpy ansicht(m_liste.get(), &TQSOListe::qsoAnsichtAngefordert);
    // With nothing selected the change request is still emitted, carrying a TQSO with no values.
    m_liste->Aendern(); // empty list: nothing to copy
    QCOMPARE(aendern.count(), 1);
    QVERIFY(aendern.at(0).at(0).value<TQSO>().Werte().isEmpty());
    schreibe(zeilen({kA, kB}));
    m_liste->LadeQSOListe();
    m_liste->ListViewLogbuchItemClick(1);
    m_liste->Aendern();
    // Opening the view must not move the selection, which the last check confirms.
    m_liste->btnqsoansichtClick();
    QCOMPARE(aendern.at(1).at(0).value<TQSO>().Werte().at(0), QStringLiteral("DL1AAA"));
    QCOMPARE(ansicht.count(), 1);
    QCOMPARE(ansicht.at(0).at(0).value<TQSO>().Werte(), m_liste->QSODerAuswahl().Werte());
    QCOMPARE(m_liste->ausgewaehlt(), 1);
}

void tst_TQSOListe::spalten_data()
{
    QTest::addColumn<qreal>("breite");
    QTest::addColumn<QList<int>>("sichtbar");
    // Columns by field number, in the order spalten() lists them; every width shows these five,
    // and wider sizes add more in a fixed order.
    const QList<int> grund{1, 2, 3, 5, 4};
    QTest::newRow("350") << 350.0 << grund;
    // Thresholds follow the rows: 400 adds field 6, 451 adds 7 (450 does not), 551 adds 10, 651
    // adds 11, 751 adds 8, 901 adds 9, 1001 adds the extra column 0 and 1051 adds 12.
    QTest::newRow("400") << 400.0 << grund + QList<int>{6};
    QTest::newRow("450") << 450.0 << grund + QList<int>{6};
    QTest::newRow("451") << 451.0 << grund + QList<int>{6, 7};
    QTest::newRow("551") << 551.0 << grund + QList<int>{6, 7, 10};
    QTest::newRow("651") << 651.0 << grund + QList<int>{6, 7, 10, 11};
    QTest::newRow("751") << 751.0 << grund + QList<int>{6, 7, 10, 11, 8};
    QTest::newRow("901") << 901.0 << grund + QList<int>{6, 7, 10, 11, 8, 9};
    // 0: the entity's column, right of QTH.
    QTest::newRow("1000") << 1000.0 << grund + QList<int>{6, 7, 10, 11, 8, 9};
    QTest::newRow("1001") << 1001.0 << grund + QList<int>{6, 7, 10, 11, 8, 9, 0};
    QTest::newRow("1050") << 1050.0 << grund + QList<int>{6, 7, 10, 11, 8, 9, 0};
    QTest::newRow("1051") << 1051.0 << grund + QList<int>{6, 7, 10, 11, 8, 9, 0, 12};
    QTest::newRow("5000") << 5000.0 << grund + QList<int>{6, 7, 10, 11, 8, 9, 0, 12};
}

void tst_TQSOListe::spalten()
{
    QFETCH(qreal, breite);
    QFETCH(QList<int>, sichtbar);
    m_liste->setBreite(breite);
    QList<int> ist;
    // All columns are walked, hidden ones included; only visible ones count, and the extra column
    // is inserted directly after field 9 whenever landSichtbar() is true.
    for (const QVariant &v : m_liste->spalten()) {
        const QVariantMap m = v.toMap();
        if (m.value(QStringLiteral("sichtbar")).toBool())
            ist.append(m.value(QStringLiteral("feld")).toInt());
        // 0: the entity's column, which stands right of QTH (field 9).
        if (m.value(QStringLiteral("feld")).toInt() == 9 && m_liste->landSichtbar())
            ist.append(0);
    }
    QCOMPARE(ist, sichtbar);
    // Visible columns never overlap: each starts right of the one before.
    int rechts = 0;
    for (const QVariant &v : m_liste->spalten()) {
        const QVariantMap m = v.toMap();
        if (!m.value(QStringLiteral("sichtbar")).toBool())
            continue;
        const int x = m.value(QStringLiteral("x")).toInt();
        QVERIFY(x >= rechts);
        rechts = x + 50;
        if (m.value(QStringLiteral("feld")).toInt() == 9 && m_liste->landSichtbar()) {
            QVERIFY(m_liste->landX() >= x + 120); // QTH keeps 130 px
            // After field 9 and the extra column, the next visible column must start no earlier
            // than the extra column's right edge.
            rechts = m_liste->landX() + m_liste->landBreite();
        }
    }
}

// A search: the heading counts found and all QSOs, the selected QSO stays
// selected while it is found, emptying the search gives the old heading.
void tst_TQSOListe::sucheUeberschriftUndAuswahl()
{
    schreibe(zeilen({kA, kB, kC}));
    m_liste->LadeQSOListe();
    m_liste->ListViewLogbuchItemClick(1); // kB
    QSignalSpy ueberschrift(m_liste.get(), &TQSOListe::ueberschriftChanged);
    QSignalSpy filter(m_liste.get(), &TQSOListe::filterChanged);

    // The search is case-insensitive: "oe2" finds kB alone, which stays selected and becomes row 0
    // of the rows found.
    m_liste->setFilter(QStringLiteral("oe2"));
    QCOMPARE(m_liste->ueberschrift(), QStringLiteral("QSO-Liste  (1 von 3 QSO)"));
    QCOMPARE(m_liste->ausgewaehlt(), 0);
    QCOMPARE(m_liste->call(), QStringLiteral("OE2BBB"));
    QCOMPARE(m_liste->QSODerAuswahl().Werte().join(u';'), QString::fromLatin1(kB));
    QCOMPARE(ueberschrift.count(), 1);
    QCOMPARE(filter.count(), 1);

    // The selected QSO is not found: the first row found is selected.
    m_liste->setFilter(QStringLiteral("20m"));
    QCOMPARE(m_liste->ueberschrift(), QStringLiteral("QSO-Liste  (2 von 3 QSO)"));
    QCOMPARE(m_liste->ausgewaehlt(), 0);
    QCOMPARE(m_liste->call(), QStringLiteral("F5CCC"));
    m_liste->ListViewLogbuchItemClick(1);
    QCOMPARE(m_liste->call(), QStringLiteral("DL1AAA"));

    // Nothing found: no selection, nothing to change or delete.
    m_liste->setFilter(QStringLiteral("2023"));
    QCOMPARE(m_liste->ueberschrift(), QStringLiteral("QSO-Liste  (0 von 3 QSO)"));
    QCOMPARE(m_liste->ausgewaehlt(), -1);
    QCOMPARE(m_liste->call(), QString());
    QVERIFY(m_liste->QSODerAuswahl().Werte().isEmpty());
    QVERIFY(m_liste->AuswahlFuerEingabe().Werte().isEmpty());
    m_liste->Loeschen();
    QCOMPARE(datei(), zeilen({kA, kB, kC}));

    // Blanks only: no search, the heading of the last count.
    m_liste->setFilter(QStringLiteral(" "));
    QCOMPARE(m_liste->ueberschrift(), QStringLiteral("QSO-Liste  (3 QSO)"));
    QCOMPARE(m_liste->model()->rowCount(), 3);
    // FilterLeeren returns true when it cleared a non-empty search and false when there was
    // nothing to clear.
    QVERIFY(m_liste->FilterLeeren());
    QCOMPARE(m_liste->filter(), QString());
    QVERIFY(!m_liste->FilterLeeren());

    // The save flow sets the heading while a search is in force: it shows
    // again once the search is emptied.
    m_liste->setFilter(QStringLiteral("dl1"));
    // The heading set here is kept aside while the search runs and comes back once the search is
    // cleared.
    m_liste->setUeberschrift(TQSOListe::UeberschriftFuer(4));
    QCOMPARE(m_liste->ueberschrift(), QStringLiteral("QSO-Liste  (1 von 3 QSO)"));
    QVERIFY(m_liste->FilterLeeren());
    QCOMPARE(m_liste->ueberschrift(), QStringLiteral("QSO-Liste  (4 QSO)"));
}

void tst_TQSOListe::sucheLoeschenUndAendern_data()
{
    QTest::addColumn<bool>("aendern");
    QTest::newRow("loeschen") << false;
    QTest::newRow("aendern") << true;
}

// Through a search, delete and change act on the QSO picked among the rows
// found (the same QSO also stands unfound in the file), and the rows found
// follow the file afterwards.
void tst_TQSOListe::sucheLoeschenUndAendern()
{
    QFETCH(bool, aendern);
    // kA2 differs from kA only in its frequency, so the call search still finds it.
    const QByteArray kA2 = QByteArray(kA).replace("14,200", "14,250");
    schreibe(zeilen({kA, kB, kA2, kC, kA}));
    m_liste->LadeQSOListe();
    m_liste->setFilter(QStringLiteral("dl1aaa"));
    QCOMPARE(m_liste->model()->rowCount(), 3);
    m_liste->ListViewLogbuchItemClick(1); // kA2
    QCOMPARE(m_liste->QSODerAuswahl().Werte().join(u';'), QString::fromLatin1(kA2));
    QSignalSpy anzahl(m_liste.get(), &TQSOListe::anzahlGezaehlt);
    if (aendern) {
        // What the entry rules do with the picked QSO's values; then the
        // list opens again.
        const QString neu = QString::fromLatin1(kA2).replace(QStringLiteral("DL1AAA"), QStringLiteral("DL7ZZZ"));
        QCOMPARE(TLogbuch(m_dir->path()).ErsetzeQSO(m_liste->AuswahlFuerEingabe().Werte(), neu), 5);
        QCOMPARE(datei(), zeilen({kA, kB, neu.toLatin1(), kC, kA}));
        m_liste->LadeQSOListe();
        QCOMPARE(anzahl.at(0).at(0).toInt(), 5);
        QCOMPARE(m_liste->ueberschrift(), QStringLiteral("QSO-Liste  (2 von 5 QSO)"));
    } else {
        m_liste->Loeschen();
        QCOMPARE(datei(), zeilen({kA, kB, kC, kA}));
        QCOMPARE(anzahl.at(0).at(0).toInt(), 4);
        QCOMPARE(m_liste->ueberschrift(), QStringLiteral("QSO-Liste  (2 von 4 QSO)"));
    }
    // Whichever way, the search stays in force and finds the two kA lines that are left.
    QCOMPARE(m_liste->model()->rowCount(), 2);
    QCOMPARE(m_liste->model()->Werte(0).join(u';'), QString::fromLatin1(kA));
    QCOMPARE(m_liste->model()->Werte(1).join(u';'), QString::fromLatin1(kA));
    QCOMPARE(m_liste->filter(), QStringLiteral("dl1aaa"));
}

// Ten QSOs, calls "Q0" (line 0, oldest) ... "Q9" (newest, row 0); the odd
// ones in SSB, the even ones in CW.
QByteArray zehn()
{
    QByteArray b;
    for (int i = 0; i < 10; ++i)
        b += "Q" + QByteArray::number(i) + ";01.02.2024;10:00;" + (i % 2 ? "SSB" : "CW") + ";7.012;599;599;;;;;;;\r\n";
    return b;
}

void tst_TQSOListe::tasten_data()
{
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("start"); // row clicked first, -1: none
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("wirkung");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("call");
    // Taste reports one of these three results: the key was used, not used, or started a search.
    const int ja = TQSOListe::TasteGenutzt;
    const int nein = TQSOListe::TasteNichtGenutzt;
    const int sucht = TQSOListe::TasteSucht;
    const QByteArray d = zehn();
    const QString a;
    // Pages of 4 rows.
    QTest::newRow("down") << d << a << 0 << int(Qt::Key_Down) << 0 << a << ja << 1 << "Q8";
    QTest::newRow("up") << d << a << 3 << int(Qt::Key_Up) << 0 << a << ja << 2 << "Q7";
    QTest::newRow("up at the top") << d << a << 0 << int(Qt::Key_Up) << 0 << a << ja << 0 << "Q9";
    QTest::newRow("down at the end") << d << a << 9 << int(Qt::Key_Down) << 0 << a << ja << 9 << "Q0";
    QTest::newRow("page down") << d << a << 1 << int(Qt::Key_PageDown) << 0 << a << ja << 5 << "Q4";
    QTest::newRow("page down past the end") << d << a << 7 << int(Qt::Key_PageDown) << 0 << a << ja << 9 << "Q0";
    QTest::newRow("page up") << d << a << 6 << int(Qt::Key_PageUp) << 0 << a << ja << 2 << "Q7";
    QTest::newRow("page up past the top") << d << a << 2 << int(Qt::Key_PageUp) << 0 << a << ja << 0 << "Q9";
    QTest::newRow("home") << d << a << 6 << int(Qt::Key_Home) << 0 << a << ja << 0 << "Q9";
    QTest::newRow("end") << d << a << 2 << int(Qt::Key_End) << 0 << a << ja << 9 << "Q0";
    QTest::newRow("shift down") << d << a << 0 << int(Qt::Key_Down) << int(Qt::ShiftModifier) << a << ja << 1 << "Q8";
    QTest::newRow("ctrl down is not the list's")
        << d << a << 0 << int(Qt::Key_Down) << int(Qt::ControlModifier) << a << nein << 0 << "Q9";
    // Keys that start a search return TasteSucht and leave the selection at row 4 (Q5).
    QTest::newRow("letter searches") << d << a << 4 << int(Qt::Key_D) << 0 << "d" << sucht << 4 << "Q5";
    QTest::newRow("digit searches") << d << a << 4 << int(Qt::Key_7) << 0 << "7" << sucht << 4 << "Q5";
    QTest::newRow("umlaut searches") << d << a << 4 << int(Qt::Key_Odiaeresis) << int(Qt::ShiftModifier)
                                     << QStringLiteral("Ö") << sucht << 4 << "Q5";
    QTest::newRow("slash does nothing") << d << a << 4 << int(Qt::Key_Slash) << 0 << "/" << nein << 4 << "Q5";
    QTest::newRow("alt letter does nothing")
        << d << a << 4 << int(Qt::Key_D) << int(Qt::AltModifier) << "d" << nein << 4 << "Q5";
    // In a search the keys move over the rows found.
    QTest::newRow("search: down") << d << "ssb" << 0 << int(Qt::Key_Down) << 0 << a << ja << 1 << "Q7";
    QTest::newRow("search: page down") << d << "ssb" << 0 << int(Qt::Key_PageDown) << 0 << a << ja << 4 << "Q1";
    QTest::newRow("search: end") << d << "cw" << 0 << int(Qt::Key_End) << 0 << a << ja << 4 << "Q0";
    // Nothing to move over: nothing selected, nothing breaks.
    QTest::newRow("empty: down") << QByteArray() << a << -1 << int(Qt::Key_Down) << 0 << a << ja << -1 << "";
    QTest::newRow("empty: end") << QByteArray() << a << -1 << int(Qt::Key_End) << 0 << a << ja << -1 << "";
    QTest::newRow("search finds none: home") << d << "x" << -1 << int(Qt::Key_Home) << 0 << a << ja << -1 << "";
}

// Moves over the rows shown; the heading's call follows the selection.
void tst_TQSOListe::tasten()
{
    QFETCH(QByteArray, datei);
    QFETCH(QString, filter);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, wirkung);
    QFETCH(int, row);
    QFETCH(QString, call);
    schreibe(datei);
    m_liste->LadeQSOListe();
    m_liste->setFilter(filter);
    if (start >= 0)
        m_liste->ListViewLogbuchItemClick(start);
    // The last argument is the page size, 4 rows.
    QCOMPARE(m_liste->Taste(key, modifiers, text, 4), wirkung);
    QCOMPARE(m_liste->ausgewaehlt(), row);
    QCOMPARE(m_liste->call(), call);
    QVERIFY(m_meldungen.log.isEmpty());
}

void tst_TQSOListe::tastenOeffnenUndLoeschen_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QByteArray>("danach");
    // The answer 0 in the open rows is never used because no question is asked.
    QTest::newRow("enter opens") << QString() << int(Qt::Key_Return) << 0 << zeilen({kA, kB, kC});
    QTest::newRow("keypad enter opens") << QString() << int(Qt::Key_Enter) << 0 << zeilen({kA, kB, kC});
    QTest::newRow("space opens") << QString() << int(Qt::Key_Space) << 0 << zeilen({kA, kB, kC});
    QTest::newRow("delete, yes") << QString() << int(Qt::Key_Delete) << int(TQSOListeMeldungen::kJa)
                                 << zeilen({kB, kC});
    QTest::newRow("delete, no") << QString() << int(Qt::Key_Delete) << int(TQSOListeMeldungen::kNein)
                                << zeilen({kA, kB, kC});
    // "cw" finds kB alone, so after End kB is selected and is the line deleted.
    QTest::newRow("delete in a search") << QStringLiteral("cw") << int(Qt::Key_Delete) << int(TQSOListeMeldungen::kJa)
                                        << zeilen({kA, kC});
}

// Enter and Space open the view of the selected QSO; Delete asks as the
// button does (yes the default) and deletes exactly that QSO.
void tst_TQSOListe::tastenOeffnenUndLoeschen()
{
    QFETCH(QString, filter);
    QFETCH(int, key);
    QFETCH(int, antwort);
    QFETCH(QByteArray, danach);
    schreibe(zeilen({kA, kB, kC}));
    m_liste->LadeQSOListe();
    m_liste->setFilter(filter);
    m_liste->Taste(Qt::Key_End, 0, QString(), 4);
    const QStringList auswahl = m_liste->QSODerAuswahl().Werte();
    QSignalSpy ansicht(m_liste.get(), &TQSOListe::qsoAnsichtAngefordert);
    QSignalSpy geloescht(m_liste.get(), &TQSOListe::loeschenBestaetigt);
    m_meldungen.naechsteAntwort = antwort;
    const int row = m_liste->ausgewaehlt();
    // Key_Enter is sent with KeypadModifier, as a keypad key arrives; every other key is sent
    // without modifiers.
    QCOMPARE(m_liste->Taste(key, key == Qt::Key_Enter ? int(Qt::KeypadModifier) : 0, QString(), 4),
             int(TQSOListe::TasteGenutzt));
    QCOMPARE(datei(), danach);
    if (key == Qt::Key_Delete) {
        QCOMPARE(m_meldungen.log.size(), 1);
        QCOMPARE(m_meldungen.log.at(0).ueberschrift, QStringLiteral("QSO löschen?"));
        QVERIFY(m_meldungen.log.at(0).frage);
        QVERIFY(m_meldungen.log.at(0).jaVorgabe);
        QCOMPARE(ansicht.count(), 0);
        // loeschenBestaetigt fires only when the answer was yes.
        QCOMPARE(geloescht.count(), antwort == TQSOListeMeldungen::kJa ? 1 : 0);
    } else {
        QCOMPARE(ansicht.count(), 1);
        QCOMPARE(ansicht.at(0).at(0).value<TQSO>().Werte(), auswahl);
        QCOMPARE(m_liste->ausgewaehlt(), row);
        QVERIFY(m_meldungen.log.isEmpty());
    }
}

void tst_TQSOListe::auswahlFolgtZeile_data()
{
    // kD is a CW QSO that no search here for "oe2" finds; kB2 differs from kB only in its name
    // field.
    const QByteArray kD = "G4DDD;04.02.2024;13:00;CW;7.012;599;599;;;;;;;";
    const QByteArray kB2 = QByteArray(kB).replace("Bernd", "Berta");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QByteArray>("neu");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("werte");
    // kB is selected (line 1) before the file changes.
    QTest::newRow("changed in place") << QString() << zeilen({kA, kB2, kC}) << 1 << QString::fromLatin1(kB2);
    QTest::newRow("newer QSOs added") << QString() << zeilen({kA, kB, kC, kD, kD}) << 3 << QString::fromLatin1(kB);
    // "cw" finds kB2 and kD, with kD newest, so kB2 is row 1.
    QTest::newRow("changed in a search") << QStringLiteral("cw") << zeilen({kA, kB2, kC, kD}) << 1
                                         << QString::fromLatin1(kB2);
    // Lines went away: the row index stays (the next older QSO).
    QTest::newRow("a line deleted") << QString() << zeilen({kA, kC}) << 1 << QString::fromLatin1(kA);
    // The changed QSO left the search: the row index stays.
    QTest::newRow("changed out of the search")
        << QStringLiteral("oe2") << zeilen({kA, QByteArray(kB2).replace("OE2", "OE5"), kC}) << -1 << QString();
}

// After the list loads again (a change saved, QSOs added) the selected
// QSO stays selected by its line while no line went away.
void tst_TQSOListe::auswahlFolgtZeile()
{
    QFETCH(QString, filter);
    QFETCH(QByteArray, neu);
    QFETCH(int, row);
    QFETCH(QString, werte);
    schreibe(zeilen({kA, kB, kC}));
    m_liste->LadeQSOListe();
    m_liste->setFilter(filter);
    m_liste->ListViewLogbuchItemClick(m_liste->model()->RowZuTag(1));
    QCOMPARE(m_liste->QSODerAuswahl().Werte().join(u';'), QString::fromLatin1(kB));
    schreibe(neu);
    QSignalSpy ausgewaehlt(m_liste.get(), &TQSOListe::ausgewaehltChanged);
    m_liste->LadeQSOListe();
    QCOMPARE(m_liste->ausgewaehlt(), row);
    QCOMPARE(m_liste->QSODerAuswahl().Werte().join(u';'), werte);
    // A reload always announces the selection again, even when the row index is unchanged.
    QVERIFY(ausgewaehlt.count() > 0);
}

QTEST_GUILESS_MAIN(tst_TQSOListe)
#include "tst_tqsoliste.moc"
