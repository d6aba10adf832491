/*
 * Tests the value picker TAppComboBox and its table TAppComboBoxTabelle against history files in a
 * temporary folder. Each slot writes the files it needs, and init first removes every plain file
 * so that no history from one slot loads into the next. The checks cover how typed text is
 * filtered, upper-cased and moved to the top of the history, and how history files load and save:
 * the ten newest values, the encoding, and foreign or unreadable files left as they are. They also
 * cover the order of the enter, exit and execute signals, the back key, the box's groups and size,
 * the date and time picker's start values, and the table's fixed set of pickers.
 */
#include "TAppComboBox.h"
#include "TAppComboBoxTabelle.h"
#include "TestDienste.h"

#include "ErrorReport.h"
#include "TFileBaseObj.h"
#include "TestSupport.h"
#include "ToDates.h"
#include "ToStrings.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

// Shared factory for a general appComboSonst picker of width 350 and image index 12; the callers
// own it through unique_ptr with no parent.
TAppComboBox *sonst(QObject *parent)
{
    return new TAppComboBox(350, u"Titel"_s, u"Hint"_s, false, true, 12, appComboSonst, parent);
}

// Appends CRLF after each line, the form that SaveFile writes: {"A", "B"} gives "A\r\nB\r\n".
QByteArray zeilen(std::initializer_list<const char *> l)
{
    QByteArray b;
    for (const char *z : l)
        b += QByteArray(z) + "\r\n";
    return b;
}

} // namespace

class tst_TAppComboBox : public QObject
{
    Q_OBJECT

private:
    // This member lives as long as the test object, so whatever TestDienste sets up for these
    // three types spans every slot.
    TestDienste<ToStrings, ToDates, TFileBaseObj> m_dienste;
    QTemporaryDir dir;
    QString pfad(const QString &name) const { return dir.path() + u'/' + name; }

private Q_SLOTS:
    void initTestCase() { QVERIFY(dir.isValid()); }
    // Only plain files are removed; a folder made by a slot stays until that slot removes it
    // itself.
    void init()
    {
        for (const QString &f : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(pfad(f));
    }

    // AddText puts the edit's text at the top of the list. An entry that is equal apart from case,
    // umlauts included, is moved up instead of being added again, and it keeps its stored
    // spelling.
    void addText_data()
    {
        QTest::addColumn<QStringList>("vorher");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("nachher");
        QTest::newRow("new value on top")
            << QStringList{u"CW"_s, u"SSB"_s} << u"FT8"_s << QStringList{u"FT8"_s, u"CW"_s, u"SSB"_s};
        // The stored spelling survives; nothing is added.
        QTest::newRow("case move keeps stored case") << QStringList{u"CW"_s, u"jo62qm"_s, u"SSB"_s} << u"JO62QM"_s
                                                     << QStringList{u"jo62qm"_s, u"CW"_s, u"SSB"_s};
        QTest::newRow("umlaut folded") << QStringList{u"a"_s, u"ÄÖÜ"_s} << u"äöü"_s << QStringList{u"ÄÖÜ"_s, u"a"_s};
        QTest::newRow("already on top") << QStringList{u"59"_s, u"599"_s} << u"59"_s << QStringList{u"59"_s, u"599"_s};
        QTest::newRow("empty text adds nothing") << QStringList{u"59"_s} << QString() << QStringList{u"59"_s};
    }
    void addText()
    {
        QFETCH(QStringList, vorher);
        QFETCH(QString, text);
        QFETCH(QStringList, nachher);
        // The rows are written as Latin-1, which can hold the umlaut row's Ä, Ö and Ü.
        QVERIFY(writeBytes(pfad(u"h.txt"_s), TextFile::joinLines(vorher).toLatin1()));
        TAppComboBox c(350, u"T"_s, u"H"_s, false, false, 12, appComboSonst);
        c.LoadFile(pfad(u"h.txt"_s));
        c.setText(text);
        c.AddText();
        QCOMPARE(c.TSAuswahl(), nachher);
    }

    // Twelve values M1 to M12 are each added on top, so SaveFile(10) keeps M12 down to M3 and
    // drops M2 and M1.
    void saveKeepsTenNewest()
    {
        std::unique_ptr<TAppComboBox> c(sonst(nullptr));
        c->LoadFile(pfad(u"QMode.txt"_s)); // missing: no error
        // Loading a missing file does not create it.
        QVERIFY(!QFileInfo::exists(pfad(u"QMode.txt"_s)));
        for (int i = 1; i <= 12; ++i) {
            c->setText(u"M%1"_s.arg(i));
            c->AddText();
        }
        QVERIFY(c->SaveFile(10));
        QCOMPARE(readBytes(pfad(u"QMode.txt"_s)),
                 zeilen({"M12", "M11", "M10", "M9", "M8", "M7", "M6", "M5", "M4", "M3"}));
        // A new file of a value Windows-1252 holds has no byte-order mark.
        c->setText(u"Ä"_s);
        c->AddText();
        QVERIFY(c->SaveFile(10));
        // In Windows-1252 Ä is the single byte C4, so the file starts with that byte and CRLF,
        // with no byte-order mark before it.
        QCOMPARE(readBytes(pfad(u"QMode.txt"_s)).left(3), QByteArray("\xC4\r\n"));
    }

    void loadRules()
    {
        QVERIFY(writeBytes(pfad(u"h.txt"_s), "CW\r\n\r\nSSB\r\n"));
        std::unique_ptr<TAppComboBox> c(sonst(nullptr));
        c->LoadFile(pfad(u"h.txt"_s));
        // An empty middle line loads as an empty entry instead of being dropped.
        QCOMPARE(c->TSAuswahl(), (QStringList{u"CW"_s, QString(), u"SSB"_s}));
        // A missing file leaves the list as it was.
        c->LoadFile(pfad(u"fehlt.txt"_s));
        QCOMPARE(c->TSAuswahl().size(), 3);
        // Filename still moves to the missing file, so a later save writes there.
        QCOMPARE(c->Filename(), pfad(u"fehlt.txt"_s));

        // The box lists the empty line as an empty item; choosing it empties the edit.
        c->setText(u"FT8"_s);
        // The start value "-" lets the final check tell an empty clicked item apart from no signal
        // at all.
        QString geklickt = u"-"_s;
        QObject::connect(c.get(), &TAppComboBox::DoItemClick,
                         [&](TAppComboBox *, const QString &item) { geklickt = item; });
        c->OeffneBox();
        QVERIFY(c->IsVisible());
        // The "not present" marker is hidden here because the list has entries; the empty picker
        // in enterExitAndBack shows it.
        QVERIFY(!c->NichtVorhandenVisible());
        QCOMPARE(c->Auswahl()->rowCount(), 3);
        QVERIFY(!c->Auswahl()->istGruppe(1));
        // Row 1 is the empty entry. Choosing it clears the text, closes the box and sends
        // DoItemClick with an empty string.
        c->waehle(1);
        QCOMPARE(c->getText(), QString());
        QVERIFY(!c->IsVisible());
        QCOMPARE(geklickt, QString());
    }

    // setText upper-cases the text and removes only the first line feed. DoChange's flag is true
    // when a line feed was removed and text is left; it is false for plain text and for a lone
    // line feed.
    void lineFeedAndChangeFlag_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("flag");
        QTest::newRow("plain") << u"14,074"_s << u"14,074"_s << false;
        QTest::newRow("pasted with line feed") << u"cw\n"_s << u"CW"_s << true;
        QTest::newRow("line feed in the middle") << u"ab\ncd"_s << u"ABCD"_s << true;
        QTest::newRow("only the first line feed") << u"a\nb\nc"_s << u"AB\nC"_s << true;
        QTest::newRow("line feed alone") << u"\n"_s << QString() << false;
    }
    void lineFeedAndChangeFlag()
    {
        QFETCH(QString, eingabe);
        QFETCH(QString, text);
        QFETCH(bool, flag);
        std::unique_ptr<TAppComboBox> c(sonst(nullptr));
        QList<bool> flags;
        // The lambda also checks the sender, and exactly one DoChange is expected for each
        // setText.
        QObject::connect(c.get(), &TAppComboBox::DoChange, [&](TAppComboBox *s, bool f) {
            QCOMPARE(s, c.get());
            flags << f;
        });
        c->setText(eingabe);
        QCOMPARE(c->getText(), text);
        QCOMPARE(flags, QList<bool>{flag});
        // The hint shows only while the text is empty.
        QCOMPARE(c->HintVisible(), text.isEmpty());
    }

    void allowedCharacters()
    {
        TAppComboBoxTabelle t(dir.path() + u'/');
        // Each picker in the table has its own filter. The frequency picker drops the letter, the
        // space and the unit, keeping only digits and the comma.
        t.comboeditFreq->eingabe(u"14,07x4 MHz"_s);
        QCOMPARE(t.comboeditFreq->getText(), u"14,074"_s);
        t.comboeditLoc->eingabe(u"jo62yz"_s); // y and z are no locator letters
        QCOMPARE(t.comboeditLoc->getText(), u"JO62"_s);
        t.comboeditDok->eingabe(u"ä ö"_s); // any character
        QCOMPARE(t.comboeditDok->getText(), u"Ä Ö"_s);
    }

    void enterExitAndBack()
    {
        std::unique_ptr<TAppComboBox> c(sonst(nullptr));
        QStringList ablauf;
        // The order of the three signals is recorded as they are emitted.
        QObject::connect(c.get(), &TAppComboBox::DoExecute, [&] { ablauf << u"execute"_s; });
        QObject::connect(c.get(), &TAppComboBox::DoExit, [&] { ablauf << u"exit"_s; });
        QObject::connect(c.get(), &TAppComboBox::DoEnter, [&] { ablauf << u"enter"_s; });
        c->setFocus();
        // setFocus gives the DoEnter; pressing Enter then sends DoExit before DoExecute.
        c->keyEnter();
        // The focus leaves before DoExecute runs.
        QCOMPARE(ablauf, (QStringList{u"enter"_s, u"exit"_s, u"execute"_s}));
        QVERIFY(!c->HasFocus());

        ablauf.clear();
        c->BtnMausDown(); // enter handler first, then the box
        QCOMPARE(ablauf, QStringList{u"enter"_s});
        QVERIFY(c->IsVisible());
        // With an empty list the open box shows its "not present" marker.
        QVERIFY(c->NichtVorhandenVisible());
        // While the box is open, back closes it and returns true.
        QVERIFY(c->vkback());
        QVERIFY(!c->IsVisible());
        c->fokusGeaendert(true);
        ablauf.clear();
        QVERIFY(!c->vkback()); // takes the focus, reports nothing closed
        QVERIFY(!c->HasFocus());
        QCOMPARE(ablauf, QStringList{u"exit"_s});
        // With neither a box nor the focus, back does nothing and returns false.
        QVERIFY(!c->vkback());
    }

    // A screen that goes before its picker leaves no event behind: Enter
    // then does nothing and the focus stays, as without any receiver.
    void receiverGoneFirst()
    {
        std::unique_ptr<TAppComboBox> c(sonst(nullptr));
        int ausgefuehrt = 0;
        auto screen = std::make_unique<QObject>();
        // The lambdas use screen as their context, so Qt drops these connections when screen is
        // destroyed.
        QObject::connect(c.get(), &TAppComboBox::DoExecute, screen.get(), [&] { ++ausgefuehrt; });
        QObject::connect(c.get(), &TAppComboBox::DoExit, screen.get(), [&] { ++ausgefuehrt; });
        c->setFocus();
        c->keyEnter();
        // One DoExecute and one DoExit are counted.
        QCOMPARE(ausgefuehrt, 2);
        QVERIFY(!c->HasFocus());
        screen.reset();
        c->setFocus();
        c->keyEnter();
        QVERIFY(c->HasFocus());
        c->ResetFocus();
        // The count is still 2, so neither lambda ran after screen was gone.
        QCOMPARE(ausgefuehrt, 2);
    }

    void groupsAndCommaText()
    {
        std::unique_ptr<TAppComboBox> c(sonst(nullptr));
        // Quoted values may contain spaces. Only the first argument's values go into TSAuswahl;
        // the named group and its values appear only in the model.
        c->AddCommaText(u"CW,\"SSB wide\",FT8"_s, u"Contest"_s, u"RTTY,PSK"_s);
        QCOMPARE(c->TSAuswahl(), (QStringList{u"CW"_s, u"SSB wide"_s, u"FT8"_s}));
        // On the way back out, GetCommatext quotes the value that contains a space again.
        QCOMPARE(c->GetCommatext(), u"CW,\"SSB wide\",FT8"_s);
        TAppComboAuswahlModel *m = c->Auswahl();
        // The rows are header "bisherige Werte" at 0, the three values at 1 to 3, header "Contest"
        // at 4, then RTTY at 5 and PSK at 6.
        QCOMPARE(m->rowCount(), 7);
        QCOMPARE(m->text(0), u"bisherige Werte"_s);
        QVERIFY(m->istGruppe(0));
        QCOMPARE(m->text(4), u"Contest"_s);
        QVERIFY(m->istGruppe(4));
        QCOMPARE(m->text(6), u"PSK"_s);
        c->setText(u"X"_s);
        c->OeffneBox();
        c->waehle(0); // a group header does nothing
        QCOMPARE(c->getText(), u"X"_s);
        QVERIFY(c->IsVisible());
    }

    // The width is the smaller of 350 and the area's width. The height is 5 plus 40 for each row,
    // so 2 rows give 85; 12 rows would give 485 and are held to 370 in a 400-high area. An empty
    // list still gets 35.
    void boxSize_data()
    {
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<QSizeF>("inhalt");
        QTest::addColumn<QSizeF>("groesse");
        QTest::newRow("empty list") << 0 << QSizeF(480, 700) << QSizeF(350, 5 + 30);
        QTest::newRow("12 rows clamped") << 12 << QSizeF(480, 400) << QSizeF(350, 370);
        QTest::newRow("narrow area") << 2 << QSizeF(300, 700) << QSizeF(300, 5 + 80);
    }
    void boxSize()
    {
        QFETCH(int, zeilen);
        QFETCH(QSizeF, inhalt);
        QFETCH(QSizeF, groesse);
        QCOMPARE(TAppComboBox::ResizeAuswahlBox(5, zeilen, 40, inhalt, 350), groesse);
    }

    void datePicker_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("start");
        // Now: 13.12.2026 03:30 UTC = 04:30 in Berlin.
        const QTimeZone berlin("Europe/Berlin");
        QTest::newRow("date, text") << int(appcomboDatum) << u"01.02.2025"_s
                                    << QDateTime(QDate(2025, 2, 1), QTime(4, 30), berlin);
        QTest::newRow("date, empty") << int(appcomboDatum) << QString()
                                     << QDateTime(QDate(2026, 12, 13), QTime(4, 30), berlin);
        QTest::newRow("utc date, text") << int(appComboDatumUTC) << u"01.02.2025"_s
                                        << QDateTime(QDate(2025, 2, 1), QTime(3, 30), QTimeZone::utc());
        QTest::newRow("utc date, bad text") << int(appComboDatumUTC) << u"31.02.2025"_s
                                            << QDateTime(QDate(2026, 12, 13), QTime(3, 30), QTimeZone::utc());
        QTest::newRow("time, text") << int(appComboZeit) << u"18:05"_s
                                    << QDateTime(QDate(2026, 12, 13), QTime(18, 5), berlin);
        QTest::newRow("utc time, empty") << int(appComboZeitUTC) << QString()
                                         << QDateTime(QDate(2026, 12, 13), QTime(3, 30), QTimeZone::utc());
    }
    void datePicker()
    {
        QFETCH(int, typ);
        QFETCH(QString, text);
        QFETCH(QDateTime, start);
        // The zone and clock are fixed so that "now" is known; the end of the slot puts back the
        // real clock and the system zone.
        oDates().setTimeZone(QTimeZone("Europe/Berlin"));
        oDates().setFixedNow(QDateTime(QDate(2026, 12, 13), QTime(3, 30), QTimeZone::utc()));
        TAppComboBox c(300, QString(), u"Datum"_s, false, true, 12, AppComboTyp(typ));
        // Date and time pickers show no button.
        QVERIFY(!c.BtnVisible());
        c.setText(text);
        QCOMPARE(c.DatumStartwert(), start);
        QSignalSpy zeigen(&c, &TAppComboBox::datumPickerZeigen);
        QSignalSpy verbergen(&c, &TAppComboBox::datumPickerVerbergen);
        // Entering by key leaves the picker closed; a click or Alt+Down opens it.
        c.fokusGeaendert(true);
        QCOMPARE(zeigen.size(), 0);
        c.DatumPickerOeffnen();
        QCOMPARE(zeigen.size(), 1);
        // The sixth argument of datumPickerZeigen is true only for the two time types.
        QCOMPARE(zeigen.at(0).at(5).toBool(), typ == appComboZeit || typ == appComboZeitUTC);
        // The open picker takes the back key before anything else.
        c.datumPickerOffen(true);
        QVERIFY(c.PopupOffen());
        QVERIFY(c.vkback());
        QCOMPARE(verbergen.size(), 1);
        QVERIFY(!c.PopupOffen());
        // Back closes only the picker; the field keeps its focus.
        QVERIFY(c.HasFocus());
        c.fokusGeaendert(false);
        // Losing the focus hides the picker a second time.
        QCOMPARE(verbergen.size(), 2);
        c.datumGewaehlt(2026, 3, 7);
        // Dates are written as dd.MM.yyyy and times as HH:mm, both with leading zeros.
        QCOMPARE(c.getText(), u"07.03.2026"_s);
        c.zeitGewaehlt(9, 5);
        QCOMPARE(c.getText(), u"09:05"_s);
        oDates().setClock({});
        oDates().setTimeZone(QTimeZone::systemTimeZone());
    }

    // Files written by other means: loaded as lines, never rewritten until
    // the user adds a value.
    void badHistoryFiles_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("anzahl");
        QByteArray garbage;
        // A fixed byte pattern that is the same on every run; its row gives -1 so that the line
        // count is not checked.
        for (int i = 0; i < 4096; ++i)
            garbage += char((i * 131 + 7) % 256);
        QTest::newRow("binary garbage") << garbage << -1;
        // The length of 11 is passed so the embedded NUL bytes stay in the array; two lines are
        // expected.
        QTest::newRow("NUL bytes") << QByteArray("CW\0\0X\r\nSSB\r\n", 11) << 2;
        QTest::newRow("one 5 MB line") << QByteArray(5 * 1024 * 1024, 'A') << 1;
        QByteArray viele;
        for (int i = 0; i < 100000; ++i)
            viele += "V" + QByteArray::number(i) + "\r\n";
        QTest::newRow("100000 lines") << viele << 100000;
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBFQ\xD0\x96\r\n") << 1;
    }
    void badHistoryFiles()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(int, anzahl);
        const QString f = pfad(u"QDOK.txt"_s);
        QVERIFY(writeBytes(f, inhalt));
        TAppComboBoxTabelle t(dir.path() + u'/');
        TAppComboBox *c = t.comboeditDok;
        if (anzahl >= 0)
            QCOMPARE(c->TSAuswahl().size(), anzahl);
        QVERIFY(c->HatAuswahl());
        c->OeffneBox();
        // The open box shows exactly the loaded entries, with no group header.
        QCOMPARE(c->Auswahl()->rowCount(), c->TSAuswahl().size());
        c->SchliesseBox();
        t.LadeHistorien();
        t.SpeichereAlle();
        // Reloading and saving every picker leaves the foreign file byte for byte as it was.
        QCOMPARE(readBytes(f), inhalt);
        // The user adds a value: now the file is the program's (ten values).
        c->setText(u"Z99"_s);
        c->AddText();
        QVERIFY(c->SaveFile(10));
        const TextFile::Content neu = TextFile::read(f);
        QVERIFY(neu.ok);
        QCOMPARE(neu.lines.first(), u"Z99"_s);
        QVERIFY(neu.lines.size() <= 10);
        // After the new value, the file holds Z99 followed by the list's next entries in the same
        // order, at most ten lines.
        QCOMPARE(neu.lines.mid(1), c->TSAuswahl().mid(1, neu.lines.size() - 1));
    }

    void unreadableFileUntouched()
    {
        // A folder where the history file should be cannot be read.
        QVERIFY(QDir(dir.path()).mkdir(u"QRSTs.txt"_s));
        QVERIFY(writeBytes(pfad(u"QRSTr.txt"_s), "599\r\n"));
        TAppComboBoxTabelle t(dir.path() + u'/');
        // A folder in the history file's place makes the file unreadable, and the picker reports
        // it.
        QVERIFY(t.comboeditRSTs->DateiUnlesbar());
        t.comboeditRSTs->setText(u"59"_s);
        t.comboeditRSTs->AddText();
        QString fehler;
        QVERIFY(!t.comboeditRSTs->SaveFile(10, &fehler));
        // The failed save leaves the folder as a folder.
        QVERIFY(QFileInfo(pfad(u"QRSTs.txt"_s)).isDir());
        t.SpeichereAlle(); // the unreadable one stays as it is, the others are saved
        QCOMPARE(readBytes(pfad(u"QRSTr.txt"_s)), QByteArray("599\r\n"));
        // The folder is removed here because init removes only plain files.
        QDir(dir.path()).rmdir(u"QRSTs.txt"_s);
    }

    // Saving into a missing folder fails. Without an error argument the message goes once to
    // ErrorReport's handler; when the caller passes a string, it gets the text and the handler is
    // not called again.
    void writeErrorReported()
    {
        QStringList gemeldet;
        ErrorReport::setHandler([&](const QString &s) { gemeldet << s; });
        std::unique_ptr<TAppComboBox> c(sonst(nullptr));
        c->LoadFile(dir.path() + u"/fehlt/QMode.txt"_s);
        c->setText(u"CW"_s);
        c->AddText();
        QVERIFY(!c->SaveFile(10));
        QCOMPARE(gemeldet.size(), 1);
        QString fehler;
        QVERIFY(!c->SaveFile(10, &fehler)); // the caller takes the error
        QVERIFY(!fehler.isEmpty());
        QCOMPARE(gemeldet.size(), 1);
        // Resets the handler so that later slots report in the normal way.
        ErrorReport::setHandler({});
    }

    void locatorNameRule()
    {
        // Created as "QLoc.txt", later "Qloc.txt": one file either way.
        QVERIFY(writeBytes(pfad(u"QLoc.txt"_s), "JO62QM\r\n"));
        TAppComboBoxTabelle t(dir.path() + u'/');
        QCOMPARE(t.comboeditLoc->TSAuswahl(), QStringList{u"JO62QM"_s});
        t.LadeHistorien();
        // After LadeHistorien the picker names Qloc.txt, although the file it found is QLoc.txt.
        QCOMPARE(t.comboeditLoc->Filename(), pfad(u"Qloc.txt"_s));
        t.comboeditLoc->setText(u"jn58"_s);
        t.comboeditLoc->AddText();
        t.SpeichereAlle();
        QCOMPARE(QDir(dir.path()).entryList({u"q*oc.txt"_s}, QDir::Files), QStringList{u"QLoc.txt"_s});
        // The save went into the existing QLoc.txt: the one matching file keeps that name, with
        // the upper-cased JN58 on top.
        QCOMPARE(readBytes(pfad(u"QLoc.txt"_s)), QByteArray("JN58\r\nJO62QM\r\n"));

        // Without any file the new one is "Qloc.txt".
        QFile::remove(pfad(u"QLoc.txt"_s));
        TAppComboBoxTabelle t2(dir.path() + u'/');
        t2.LadeHistorien();
        t2.comboeditLoc->setText(u"JO40"_s);
        t2.comboeditLoc->AddText();
        t2.SpeichereAlle();
        QCOMPARE(QDir(dir.path()).entryList({u"q*oc.txt"_s}, QDir::Files), QStringList{u"Qloc.txt"_s});
    }

    void table()
    {
        TAppComboBoxTabelle t(dir.path() + u'/');
        // alle returns the twelve pickers in this fixed order.
        const QList<TAppComboBox *> alle = t.alle();
        QStringList namen;
        for (TAppComboBox *c : alle)
            namen << c->objectName();
        QCOMPARE(namen,
                 (QStringList{u"comboeditFreq"_s, u"comboeditMode"_s, u"comboeditRSTs"_s, u"comboeditDatum"_s,
                              u"comboeditUTC"_s, u"comboeditLoc"_s, u"comboeditDok"_s, u"comboeditRSTr"_s,
                              u"comboeditMeinCall"_s, u"comboeditMeinLoc"_s, u"comboeditExportVon"_s,
                              u"comboeditExportBis"_s}));
        QCOMPARE(t.comboeditFreq->HintText(), u"MHz"_s);
        QCOMPARE(t.comboeditFreq->Ueberschrift(), u"zuletzt eingegebene QRB"_s);
        QCOMPARE(t.comboeditMode->MaxWidth(), 350);
        QCOMPARE(t.comboeditDatum->Typ(), int(appComboDatumUTC));
        QVERIFY(!t.comboeditDatum->BtnVisible());
        QVERIFY(t.comboeditUTC->BtnVisible()); // kept, though nothing fills its box
        QVERIFY(t.comboeditExportVon->MitClear());
        QVERIFY(!t.comboeditExportVon->getEnabled());
        QVERIFY(t.comboeditMeinCall->FilterChar().contains(u'/'));
        // With no box open, back closes nothing.
        QVERIFY(!t.VKBackBoxen());
        t.comboeditDok->OeffneBox();
        t.comboeditMode->OeffneBox();
        // With both DOK and mode open, one back closes mode and leaves DOK open.
        QVERIFY(t.VKBackBoxen()); // mode comes before DOK
        QVERIFY(!t.comboeditMode->IsVisible());
        QVERIFY(t.comboeditDok->IsVisible());
        for (TAppComboBox *c : alle) {
            // Every picker upper-cases its text and uses image index 12.
            QVERIFY(c->TextUpperCase());
            QCOMPARE(c->Imageindex(), 12);
        }
    }
};

QTEST_GUILESS_MAIN(tst_TAppComboBox)
#include "tst_TAppComboBox.moc"
