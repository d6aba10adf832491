/*
 * Exercises the QSO entry form through an `Eingabe` fixture that bundles the entry, its combo-box
 * pickers, the remembered defaults, a recording host and a logbook store rooted at a per-test
 * folder. Most tests seed files such as `slast.txt`, `eigdaten.txt` or `logbuch.csv`, build a
 * fresh fixture, open the entry with `StartQSOEingabe` and drive it through setters and button
 * clicks. They then check the host's recorded questions, hints, save messages and navigation
 * steps, and the exact bytes on disk. The clock is pinned once for the whole run, so dates, times
 * and dupe hints are fixed. Tests that install an `ErrorReport` handler collect reports in a local
 * list and clear the handler at their end.
 */
#include "TQSOEingabe.h"
#include "TestDienste.h"

#include "EingabeAufbau.h"
#include "ErrorReport.h"
#include "FileSizeLimit.h"
#include "TDialogAntwort.h"
#include "TEigDatenCtrl.h"
#include "TFileBaseObj.h"
#include "TLogbuch.h"
#include "TLogeingamFkt.h"
#include "TRufIndex.h"
#include "TVorgabewerte.h"
#include "TestSupport.h"
#include "ToBaender.h"
#include "ToDates.h"
#include "ToModi.h"
#include "ToStrings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

using namespace Qt::StringLiterals;
using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {
// The yes and no dialog results, named so that data rows and `host.antworten` read as the answers
// given to the form's question.
constexpr int kJa = mrYes;
constexpr int kNein = mrNo;
} // namespace

// One entry with its pickers, last values and store on a temporary folder.
struct Eingabe : EingabeAufbau
{
    using EingabeAufbau::EingabeAufbau;
    // A complete QSO on page QSO-DATEN.
    void fuelle()
    {
        // The call is typed in lower case so that later checks see it upper-cased as `DL1ABC`. The
        // frequency uses a comma and is stored exactly as typed. The date equals the pinned day,
        // which the "heute" dupe hint relies on, and 03:30 lies one minute before the pinned time.
        e.seteCall(u"dl1abc"_s);
        tippe(picker.comboeditFreq, u"14,074"_s);
        tippe(picker.comboeditMode, u"SSB"_s);
        tippe(picker.comboeditRSTs, u"59"_s);
        tippe(picker.comboeditRSTr, u"59"_s);
        tippe(picker.comboeditDatum, u"13.12.2026"_s);
        tippe(picker.comboeditUTC, u"03:30"_s);
    }
};

class tst_TQSOEingabe : public QObject
{
    Q_OBJECT

private:
    TestDienste<ToStrings, ToDates, TFileBaseObj, ToBaender, ToModi, TLogeingamFkt> m_dienste;
    // Parent of every per-test folder. `QTemporaryDir` removes it with all contents when the test
    // object is destroyed.
    QTemporaryDir tmp;
    // Ends with a slash, so `pfad` can simply append a file name.
    QString dir;
    // For example, with `dir` = `".../d3/"`, `pfad("slast.txt")` gives `".../d3/slast.txt"`.
    QString pfad(const QString &n) const { return dir + n; }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(tmp.isValid());
        // Pins now to 13.12.2026 03:31:20 UTC. Tests therefore expect `"03:31"` from the UTC timer
        // and picker, and `TQSOEingabe::HinweisText` is called with today as 20261213.
        oDates().setFixedNow(QDateTime(QDate(2026, 12, 13), QTime(3, 31, 20), QTimeZone::utc()));
    }
    void init()
    {
        // `init` runs before every test function and before every data row. The static counter
        // gives each of them a fresh folder `d1`, `d2`, …, so files written by one row never reach
        // the next.
        static int n = 0;
        dir = tmp.path() + u"/d%1/"_s.arg(++n);
        QVERIFY(QDir().mkpath(dir));
    }

    void startPrefillsFromLastValues()
    {
        // The order of the six lines is taken from the summary check below: frequency, mode, RST
        // sent, RST received, date, time.
        QVERIFY(writeBytes(pfad(u"slast.txt"_s), "7,074\r\nFT8\r\n-10\r\n-12\r\n12.12.2026\r\n22:00\r\n"));
        QVERIFY(writeBytes(pfad(u"eigdaten.txt"_s), "DL0XYZ\r\nJO62QM\r\n"));
        // The expected count for this content, including its empty line, is 3.
        QVERIFY(writeBytes(pfad(u"logbuch.csv"_s), "A;\r\nB;\r\n\r\n"));
        Eingabe x(dir);
        // Defaults must be loaded before the entry opens, since only the first opening fills the
        // pickers from them.
        x.vorgabe.Lade();
        x.e.StartQSOEingabe();
        const QStringList zf = x.e.Zusammenfassung().Werte();
        // The summary lists call, date, time, mode, frequency, both RSTs, five station/remark
        // fields, then own call and own locator. The call is empty, so nothing can be saved yet.
        QCOMPARE(zf,
                 (QStringList{QString(), u"12.12.2026"_s, u"22:00"_s, u"FT8"_s, u"7,074"_s, u"-10"_s, u"-12"_s,
                              QString(), QString(), QString(), QString(), QString(), u"DL0XYZ"_s, u"JO62QM"_s}));
        QCOMPARE(x.e.lqsoansicht(), u"DETAILINFORMATIONEN"_s);
        QCOMPARE(x.host.lQSOanz(), u"3\r\nQSO"_s);
        QCOMPARE(x.host.LogbuchUeberschrift(), u"QSO-Liste  (3 QSO)"_s);
        QCOMPARE(x.host.btn1, u"Leeren"_s);
        QCOMPARE(x.host.btn2, u"Speichern [F12]"_s);
        QVERIFY(!x.host.btn2Enabled);
        // Counts openings of the entry; this is the first one.
        QCOMPARE(x.e.anzqsoeingabe(), 1);
        // Later openings keep the fields.
        x.e.seteCall(u"ok1x"_s);
        // A second opening does not refill from the defaults. The call typed in between stays,
        // upper-cased, and with a call present saving becomes possible.
        x.e.StartQSOEingabe();
        QCOMPARE(x.e.eCall(), u"OK1X"_s);
        QVERIFY(x.host.btn2Enabled);
    }

    void callField_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("call");
        // Rows cover three cases: a blank turns into a slash, characters not allowed in a call are
        // dropped, and an empty call leaves saving disabled.
        QTest::newRow("blank becomes slash") << u"dl1abc p"_s << u"DL1ABC/P"_s;
        QTest::newRow("not allowed dropped") << u"dl#1;ab\"c"_s << u"DL1ABC"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void callField()
    {
        QFETCH(QString, eingabe);
        QFETCH(QString, call);
        Eingabe x(dir);
        x.e.StartQSOEingabe();
        x.e.seteCall(eingabe);
        QCOMPARE(x.e.eCall(), call);
        // Whether saving is possible follows only whether the cleaned call is non-empty, and the
        // host's second button and the summary mirror it.
        QCOMPARE(x.e.SpeichernMoeglich(), !call.isEmpty());
        QCOMPARE(x.host.btn2Enabled, !call.isEmpty());
        QCOMPARE(x.e.Zusammenfassung().Call, call);
    }

    void checksInOrder_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("freq");
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("utc");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("feld");
        // Each row fills one more field than the row before it, so exactly the first missing check
        // fires. Its message and the field that gets the focus are the expected results.
        QTest::newRow("call") << ""
                              << ""
                              << ""
                              << ""
                              << ""
                              << "Kein Rufzeichen eingegeben."
                              << "eCall";
        QTest::newRow("mode") << "DL1A"
                              << ""
                              << ""
                              << ""
                              << ""
                              << "Kein Mode eingegeben."
                              << "comboeditMode";
        QTest::newRow("freq") << "DL1A"
                              << "CW"
                              << ""
                              << ""
                              << ""
                              << "Keine Frequenz (MHz) eingegeben."
                              << "comboeditFreq";
        // `"14"` has no decimal separator and is refused, while the next row's `"14."` passes this
        // check.
        QTest::newRow("separator") << "DL1A"
                                   << "CW"
                                   << "14"
                                   << ""
                                   << ""
                                   << "Die Frequenz (MHz) muß mit Komma oder Punkt eingegeben werden."
                                   << "comboeditFreq";
        QTest::newRow("date") << "DL1A"
                              << "CW"
                              << "14."
                              << ""
                              << ""
                              << "Kein Datum eingegeben."
                              << "comboeditDatum";
        QTest::newRow("time") << "DL1A"
                              << "CW"
                              << "14.074"
                              << "1.1.2026"
                              << ""
                              << "Keine Uhrzeit eingegeben."
                              << "comboeditUTC";
    }
    void checksInOrder()
    {
        QFETCH(QString, call);
        QFETCH(QString, mode);
        QFETCH(QString, freq);
        QFETCH(QString, datum);
        QFETCH(QString, utc);
        QFETCH(QString, meldung);
        QFETCH(QString, feld);
        Eingabe x(dir);
        x.e.StartQSOEingabe();
        // Starting on the remarks page shows that a failed check returns to the QSO data page.
        x.e.SeiteBemerkungen();
        // Created before the fields are set, so every focus request made by the save attempt is
        // recorded.
        QSignalSpy fokus(&x.e, &TQSOEingabe::fokusSetzen);
        x.e.seteCall(call);
        x.picker.comboeditMode->setText(mode);
        x.picker.comboeditFreq->setText(freq);
        x.picker.comboeditDatum->setText(datum);
        x.picker.comboeditUTC->setText(utc);
        x.e.ToolBtn2Click();
        // A failed check gives one hint with the form's title prefix and asks no question.
        QCOMPARE(x.host.hinweise, QStringList{u"QSO-Eingabe | "_s + meldung});
        QVERIFY(x.host.fragen.isEmpty());
        QCOMPARE(x.e.Seite(), int(TQSOEingabe::SeiteDaten));
        // Typing goes on in the field the check names.
        QVERIFY(!fokus.isEmpty());
        QCOMPARE(fokus.last().at(0).toString(), feld);
        // A refused save writes neither the logbook nor the last values.
        QVERIFY(!QFileInfo::exists(pfad(u"logbuch.csv"_s)));
        QVERIFY(!QFileInfo::exists(pfad(u"slast.txt"_s)));
    }

    // The acceptance path in C++: the question answered "Nein" saves.
    void saveNewQso()
    {
        Eingabe x(dir);
        // Set directly on the defaults so that the own-call column of the saved line holds
        // `DL0XYZ`.
        x.vorgabe.slastMeinCall = u"DL0XYZ"_s;
        x.e.StartQSOEingabe();
        x.fuelle();
        x.picker.comboeditMode->setFocus();
        x.picker.comboeditMode->eingabe(u"cw"_s);
        // Leaving the mode picker with Enter after typing `cw` turns both `"59"` reports into
        // `"599"` and moves the focus on to RST sent.
        x.picker.comboeditMode->keyEnter(); // leave: 59 becomes 599
        QCOMPARE(x.picker.comboeditRSTs->getText(), u"599"_s);
        QCOMPARE(x.picker.comboeditRSTr->getText(), u"599"_s);
        QVERIFY(x.picker.comboeditRSTs->HasFocus()); // Enter moved on
        // The form asks whether more station data should be entered; "no" means save now.
        x.host.antworten = {kNein};
        x.e.ToolBtn2Click();
        QCOMPARE(x.host.fragen, QStringList{u"QSO speichern | Möchten Sie noch Daten der Gegenstation eingeben?"_s});
        // One question was asked, and the host recorded `false` as its default flag.
        QCOMPARE(x.host.vorgaben, QList<bool>{false});
        // Column order of a logbook line: call, date, time, mode, frequency, RST sent, RST
        // received, five empty station and remark fields, own call, and an empty own locator.
        QCOMPARE(readBytes(pfad(u"logbuch.csv"_s)),
                 QByteArray("DL1ABC;13.12.2026;03:30;CW;14,074;599;599;;;;;;DL0XYZ;\r\n"));
        QCOMPARE(readBytes(pfad(u"slast.txt"_s)), QByteArray("14,074\r\nCW\r\n599\r\n599\r\n13.12.2026\r\n03:30\r\n"));
        // Each picker with text keeps its own history file, here one line each for RST sent, mode
        // and frequency.
        QCOMPARE(readBytes(pfad(u"QRSTs.txt"_s)), QByteArray("599\r\n"));
        QCOMPARE(readBytes(pfad(u"QMode.txt"_s)), QByteArray("CW\r\n"));
        QCOMPARE(readBytes(pfad(u"QFreq.txt"_s)), QByteArray("14,074\r\n"));
        QVERIFY(!QFileInfo::exists(pfad(u"QDOK.txt"_s))); // empty texts add nothing
        // A short message, no dialog that would take the focus.
        QVERIFY(x.host.hinweise.isEmpty());
        // Success goes to the host's short save message, not to the hint list.
        QCOMPARE(x.host.gespeichert,
                 QStringList{u"QSO gespeichert | QSO wurde erfolgreich gespeichert und dem Logbuch hinzugefügt."_s});
        QCOMPARE(x.host.lQSOanz(), u"1 QSO"_s);
        QCOMPARE(x.host.LogbuchUeberschrift(), u"QSO-Liste  (1 QSO)"_s);
        QCOMPARE(x.e.anzqso(), 1);
        // Next entry prepared: defaults kept, station data empty, summary
        // still showing the saved QSO.
        QCOMPARE(x.e.eCall(), QString());
        QCOMPARE(x.picker.comboeditMode->getText(), u"CW"_s);
        QCOMPARE(x.picker.comboeditFreq->getText(), u"14,074"_s);
        QCOMPARE(x.e.lqsoansicht(), u"GESPEICHERTES QSO:"_s);
        QCOMPARE(x.e.Zusammenfassung().Call, u"DL1ABC"_s);
        QCOMPARE(x.e.Seite(), int(TQSOEingabe::SeiteDaten));
        QVERIFY(!x.host.btn2Enabled);
        // The UTC clock does not rebuild the saved summary.
        x.e.setcbUTC(true);
        x.e.UTCTimerTick();
        QCOMPARE(x.picker.comboeditDatum->getText(), u"13.12.2026"_s);
        QCOMPARE(x.picker.comboeditUTC->getText(), u"03:31"_s);
        QCOMPARE(x.e.lqsoansicht(), u"GESPEICHERTES QSO:"_s);
        QCOMPARE(x.e.Zusammenfassung().UTC, u"03:30"_s);
        QCOMPARE(x.vorgabe.slastutc, u"03:31"_s);
        // A new call shows the entry again.
        x.e.seteCall(u"k1a"_s);
        QCOMPARE(x.e.lqsoansicht(), u"DETAILINFORMATIONEN"_s);
        QCOMPARE(x.e.Zusammenfassung().UTC, u"03:31"_s);
        x.e.setcbUTC(false);
        // Switching the UTC box off stops the timer.
        QVERIFY(!x.e.UTCTimer().isActive());
    }

    void questionPaths_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<bool>("abfrage");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("gefragt");
        QTest::addColumn<bool>("gespeichert");
        // Column `seite` means 0 = QSO data page, 1 = Gegenstation and 2 = remarks. Across the
        // rows, the question comes only when the option is on, the page is not Gegenstation and
        // the name is empty. Answering yes or cancel does not save.
        QTest::newRow("asked, yes") << 0 << true << "" << kJa << true << false;
        QTest::newRow("asked, cancel") << 2 << true << "" << 2 << true << false;
        QTest::newRow("asked, no") << 0 << true << "" << kNein << true << true;
        QTest::newRow("option off") << 0 << false << "" << 0 << false << true;
        QTest::newRow("on Gegenstation") << 1 << true << "" << 0 << false << true;
        QTest::newRow("name given") << 0 << true << "Otto" << 0 << false << true;
    }
    void questionPaths()
    {
        QFETCH(int, seite);
        QFETCH(bool, abfrage);
        QFETCH(QString, name);
        QFETCH(int, antwort);
        QFETCH(bool, gefragt);
        QFETCH(bool, gespeichert);
        Eingabe x(dir);
        x.e.StartQSOEingabe();
        x.fuelle();
        x.e.seteName(name);
        x.e.setcbQSOEingabeAbfrage(abfrage);
        if (seite == 1)
            x.e.SeiteGegenstation();
        else if (seite == 2)
            x.e.SeiteBemerkungen();
        // An answer is queued only for the rows that expect the question.
        if (gefragt)
            x.host.antworten = {antwort};
        x.e.ToolBtn2Click();
        QCOMPARE(x.host.fragen.size(), gefragt ? 1 : 0);
        QCOMPARE(QFileInfo::exists(pfad(u"logbuch.csv"_s)), gespeichert);
        // Not saved: the form jumps to the Gegenstation page and keeps the call for further
        // typing.
        if (!gespeichert) {
            QCOMPARE(x.e.Seite(), int(TQSOEingabe::SeiteGegen));
            QCOMPARE(x.e.eCall(), u"DL1ABC"_s);
        } else {
            QCOMPARE(x.e.eCall(), QString());
            QCOMPARE(x.e.Seite(), int(TQSOEingabe::SeiteDaten));
        }
    }

    void failingSaveKeepsFields()
    {
        // A folder named like the logbook: it can neither be read nor replaced.
        QVERIFY(QDir().mkpath(pfad(u"logbuch.csv"_s)));
        QStringList fehler;
        // Collects every report the failing save produces, instead of letting it reach the default
        // handler.
        ErrorReport::setHandler([&](const QString &s) { fehler << s; });
        Eingabe x(dir);
        x.e.StartQSOEingabe();
        x.fuelle();
        x.e.setcbQSOEingabeAbfrage(false);
        x.e.ToolBtn2Click();
        // Exactly one report. No success message, the fields are kept and the QSO count stays at
        // 0.
        QCOMPARE(fehler.size(), 1);
        QVERIFY(x.host.gespeichert.isEmpty()); // no "QSO gespeichert"
        QCOMPARE(x.e.eCall(), u"DL1ABC"_s);
        QCOMPARE(x.host.lQSOanz(), u"0 QSO"_s);
        // Question path "Nein" with a failing save: the fields stay too.
        x.e.setcbQSOEingabeAbfrage(true);
        x.host.antworten = {kNein};
        x.e.ToolBtn2Click();
        QCOMPARE(x.e.eCall(), u"DL1ABC"_s);
        QCOMPARE(x.picker.comboeditUTC->getText(), u"03:30"_s);
        // The next F12 tries again and succeeds.
        QVERIFY(QDir(pfad(u"logbuch.csv"_s)).removeRecursively());
        x.host.antworten = {kNein};
        x.e.ToolBtn2Click();
        QCOMPARE(x.e.eCall(), QString());
        QCOMPARE(x.host.lQSOanz(), u"1 QSO"_s);
        // Clears the handler so that later tests do not write into this test's local list.
        ErrorReport::setHandler({});
    }

    void fullDiskKeepsFields()
    {
        QStringList fehler;
        ErrorReport::setHandler([&](const QString &s) { fehler << s; });
        Eingabe x(dir);
        x.e.StartQSOEingabe();
        x.fuelle();
        x.e.setcbQSOEingabeAbfrage(false);
        {
            // The limit object lives only inside this block, so only this one save runs under it.
            FileSizeLimit voll(0);
            x.e.ToolBtn2Click();
        }
        // At least one report is required here, not exactly one, and the fields are kept as in the
        // test above.
        QVERIFY(!fehler.isEmpty());
        QCOMPARE(x.e.eCall(), u"DL1ABC"_s);
        QVERIFY(x.host.gespeichert.isEmpty());
        ErrorReport::setHandler({});
    }

    void changeMode()
    {
        QVERIFY(writeBytes(pfad(u"logbuch.csv"_s),
                           "OK1A;01.01.2026;10:00;CW;7,010;599;579;Jan;Praha;JO70;;;DL0XYZ;JO62\r\n"
                           "G4B;02.01.2026;11:00;SSB;14,200;59;59;;;;;;DL0XYZ;JO62\r\n"));
        Eingabe x(dir);
        x.e.StartQSOEingabe();
        // The stored QSO being changed, split into fields the way the logbook splits its lines.
        const QStringList alt =
            TLogbuch::QSOFelder(u"OK1A;01.01.2026;10:00;CW;7,010;599;579;Jan;Praha;JO70;;;DL0XYZ;JO62"_s);
        // Change mode: the first button becomes "Abbruch", the page title names the call, the
        // fields hold the stored values exactly, and the defaults are left untouched.
        x.e.AendereQSO(alt);
        QVERIFY(x.e.aendernqso());
        QCOMPARE(x.host.btn1, u"Abbruch"_s);
        QCOMPARE(x.host.btn2, u"Speichern [F12]"_s);
        QCOMPARE(x.e.SeitenTitel(), u"QSO ändern: OK1A"_s);
        QCOMPARE(x.e.Felder().Werte(), alt);
        QVERIFY(!x.e.HintBemerkungVisible());
        QCOMPARE(x.vorgabe.slastFreq, QString()); // the stored QSO is no default
        x.e.seteName(u"Jana"_s);
        x.e.ToolBtn2Click(); // on QSO-DATEN, name given: no question
        QVERIFY(x.host.fragen.isEmpty());
        // The changed line is rewritten in place with the new name, and the other line stays byte
        // for byte.
        QCOMPARE(readBytes(pfad(u"logbuch.csv"_s)),
                 QByteArray("OK1A;01.01.2026;10:00;CW;7,010;599;579;Jana;Praha;JO70;;;DL0XYZ;JO62\r\n"
                            "G4B;02.01.2026;11:00;SSB;14,200;59;59;;;;;;DL0XYZ;JO62\r\n"));
        QCOMPARE(x.host.gespeichert.last(),
                 u"QSO gespeichert | QSO wurde erfolgreich gespeichert und im Logbuch geändert."_s);
        QCOMPARE(x.host.lQSOanz(), u"2 QSO"_s);
        // Saved: back to the list, change mode over, the entry as before.
        QCOMPARE(x.host.ablauf.mid(x.host.ablauf.size() - 2), (QStringList{u"HideAll"_s, u"StartQSOListe"_s}));
        QVERIFY(!x.e.aendernqso());
        QCOMPARE(x.e.SeitenTitel(), u"QSO-DATEN"_s);
        QCOMPARE(x.e.eCall(), QString());
        QCOMPARE(x.e.eName(), QString());
        // Changes write neither the last values nor picker histories.
        QVERIFY(!QFileInfo::exists(pfad(u"slast.txt"_s)));
        QVERIFY(!QFileInfo::exists(pfad(u"QFreq.txt"_s)));

        // The QSO vanished from the file: say so, stay in change mode.
        x.e.AendereQSO(TLogbuch::QSOFelder(u"OK1A;01.01.2026;10:00;CW;7,010;599;579;Jana;Praha;JO70;;;DL0XYZ;JO62"_s));
        // The file loses the QSO being changed, so no line matches when saving.
        QVERIFY(writeBytes(pfad(u"logbuch.csv"_s), "G4B;02.01.2026;11:00;SSB;14,200;59;59;;;;;;DL0XYZ;JO62\r\n"));
        const int vorher = x.host.hinweise.size();
        x.e.ToolBtn2Click();
        QCOMPARE(x.host.hinweise.size(), vorher + 1);
        QVERIFY(x.host.hinweise.last().startsWith(u"QSO-Eingabe | "_s));
        // The hint says the QSO was no longer found. The form stays in change mode with the edited
        // name kept.
        QVERIFY(x.host.hinweise.last().contains(u"nicht mehr gefunden"_s));
        QVERIFY(x.e.aendernqso());
        QCOMPARE(x.e.eName(), u"Jana"_s);

        // "Abbruch" returns to the list without writing.
        const QByteArray datei = readBytes(pfad(u"logbuch.csv"_s));
        x.host.ablauf.clear();
        x.e.ToolBtn1Click();
        // "Abbruch" gives the same two host steps as a successful change and leaves change mode
        // with the fields cleared.
        QCOMPARE(x.host.ablauf, (QStringList{u"HideAll"_s, u"StartQSOListe"_s}));
        QCOMPARE(readBytes(pfad(u"logbuch.csv"_s)), datei);
        QVERIFY(!x.e.aendernqso());
        QCOMPARE(x.e.eName(), QString());
    }

    // A view or a change of an old QSO, however it ends, leaves the new QSO
    // being typed and the remembered values exactly as they were.
    void viewAndChangeLeaveEntry_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("view, back") << "ansicht";
        QTest::newRow("view, then entry from the menu") << "ansichtMenue";
        QTest::newRow("change, Abbruch") << "abbruch";
        QTest::newRow("change, saved") << "gespeichert";
        QTest::newRow("change, saved after the question") << "frage";
    }
    void viewAndChangeLeaveEntry()
    {
        QFETCH(QString, weg);
        // The old QSO carries distinct date, time, remark and own data, so any leak into the new
        // entry or into the defaults would be visible.
        const QByteArray alt = "OK1A;01.01.2020;10:00;CW;7,010;599;579;;;;;alt;DL9OLD;JO00\r\n";
        QVERIFY(writeBytes(pfad(u"logbuch.csv"_s), alt));
        QVERIFY(writeBytes(pfad(u"slast.txt"_s), "14,074\r\nSSB\r\n59\r\n57\r\n13.12.2026\r\n03:00\r\n"));
        QVERIFY(writeBytes(pfad(u"eigdaten.txt"_s), "DL0XYZ\r\nJO62QM\r\n"));
        Eingabe x(dir);
        x.vorgabe.Lade();
        x.e.StartQSOEingabe();
        x.e.setcbUTC(true);
        x.e.seteCall(u"dl2new"_s);
        x.e.seteName(u"Nina"_s);
        // Builds the summary, so the snapshot below holds the new call and name.
        x.e.ZeigeZusammenfassung();
        const QStringList neu = x.e.Felder().Werte();
        const QStringList zf = x.e.Zusammenfassung().Werte();
        // Copy of all remembered values, compared field by field after the detour.
        const TVorgabewerte v = x.vorgabe;
        // `trimmed` removes the trailing CRLF before the line is split.
        const QStringList werte = TLogbuch::QSOFelder(QString::fromLatin1(alt).trimmed());

        if (weg.startsWith(u"ansicht"_s)) {
            // The view path only shows the old QSO. The change path also edits the frequency to
            // 7,012, so a saved change is recognisable in the file.
            x.e.QSOInEingabe(werte);
        } else {
            x.e.AendereQSO(werte);
            x.picker.comboeditFreq->eingabe(u"7,012"_s);
            x.picker.comboeditMode->setText(u"CW"_s);
        }
        QVERIFY(x.e.FremdesQSO());
        QCOMPARE(x.e.eCall(), u"OK1A"_s);
        // The clock writes nothing into the stored QSO.
        x.e.UTCTimerTick();
        QCOMPARE(x.picker.comboeditUTC->getText(), u"10:00"_s);
        QCOMPARE(x.vorgabe.slastFreq, v.slastFreq);
        QCOMPARE(x.vorgabe.slastdatum, v.slastdatum);
        QCOMPARE(x.vorgabe.slastMeinCall, v.slastMeinCall);

        // Four ways out: leaving the view, reopening the entry from the menu, "Abbruch", or a
        // saved change with the question either off or answered "no".
        if (weg == u"ansicht"_s) {
            x.e.FremdesQSOBeenden();
        } else if (weg == u"ansichtMenue"_s) {
            x.e.StartQSOEingabe();
        } else if (weg == u"abbruch"_s) {
            x.e.ToolBtn1Click();
        } else {
            if (weg == u"gespeichert"_s)
                x.e.setcbQSOEingabeAbfrage(false);
            x.host.antworten = {kNein};
            x.e.ToolBtn2Click();
            // The saved change carries the edited frequency into the old line.
            QVERIFY(readBytes(pfad(u"logbuch.csv"_s)).startsWith("OK1A;01.01.2020;10:00;CW;7,012;"));
            x.e.StartQSOEingabe();
        }
        QVERIFY(!x.e.FremdesQSO());
        QVERIFY(!x.e.aendernqso());
        // Whichever way was taken, the new QSO's fields, its summary and all eight defaults equal
        // the snapshots. `slast.txt` is unchanged and no frequency history was written.
        QCOMPARE(x.e.Felder().Werte(), neu);
        QCOMPARE(x.e.Zusammenfassung().Werte(), zf);
        QCOMPARE(x.vorgabe.slastFreq, v.slastFreq);
        QCOMPARE(x.vorgabe.slastMode, v.slastMode);
        QCOMPARE(x.vorgabe.slastRSTs, v.slastRSTs);
        QCOMPARE(x.vorgabe.slastRSTr, v.slastRSTr);
        QCOMPARE(x.vorgabe.slastdatum, v.slastdatum);
        QCOMPARE(x.vorgabe.slastutc, v.slastutc);
        QCOMPARE(x.vorgabe.slastMeinCall, v.slastMeinCall);
        QCOMPARE(x.vorgabe.slastMeinLoc, v.slastMeinLoc);
        QCOMPARE(readBytes(pfad(u"slast.txt"_s)), QByteArray("14,074\r\nSSB\r\n59\r\n57\r\n13.12.2026\r\n03:00\r\n"));
        QVERIFY(!QFileInfo::exists(pfad(u"QFreq.txt"_s)));
        // The clock follows the new QSO again.
        x.e.UTCTimerTick();
        // Back in the new entry, the tick sets the pinned minute again.
        QCOMPARE(x.picker.comboeditUTC->getText(), u"03:31"_s);
        x.e.setcbUTC(false);
    }

    // The UTC box offers the time of now, then this session's QSO times.
    void utcBoxOffersTimes()
    {
        Eingabe x(dir);
        x.e.StartQSOEingabe();
        TAppComboBox *utc = x.picker.comboeditUTC;
        // Before any save in this session, the box offers only the current time.
        utc->OeffneBox();
        QCOMPARE(utc->TSAuswahl(), QStringList{u"03:31"_s});
        QVERIFY(!utc->NichtVorhandenVisible());
        utc->SchliesseBox();
        // With the question off, each F12 saves at once.
        x.e.setcbQSOEingabeAbfrage(false);
        x.fuelle(); // 03:30
        x.e.ToolBtn2Click();
        x.e.seteCall(u"k1b"_s);
        utc->setText(u"03:31"_s);
        x.e.ToolBtn2Click();
        utc->OeffneBox();
        // The current time comes first, then the session's QSO times. 03:31 shows once although
        // the second QSO was also saved at 03:31.
        QCOMPARE(utc->TSAuswahl(), (QStringList{u"03:31"_s, u"03:30"_s}));
        // Choosing one sets the field; nothing is written for the UTC picker.
        utc->waehle(1);
        QCOMPARE(utc->getText(), u"03:30"_s);
        QVERIFY(!utc->IsVisible());
        // No file with UTC in its name exists, so times come from the session, not from a stored
        // history.
        QVERIFY(QDir(dir).entryList({u"*UTC*"_s}, QDir::Files).isEmpty());
    }

    void changeModeQuestionReturnsToList()
    {
        QVERIFY(writeBytes(pfad(u"logbuch.csv"_s), "OK1A;01.01.2026;10:00;CW;7,010;599;579;;;;;;;\r\n"));
        Eingabe x(dir);
        x.e.StartQSOEingabe();
        // All own-data columns are empty in this line, and the name is empty too.
        x.e.AendereQSO(TLogbuch::QSOFelder(u"OK1A;01.01.2026;10:00;CW;7,010;599;579;;;;;;;"_s));
        x.picker.comboeditRSTs->setText(u"589"_s);
        x.host.ablauf.clear();
        // The answer is queued for the question that the empty name may bring. The test checks
        // only that the change is saved and the list is shown.
        x.host.antworten = {kNein};
        x.e.ToolBtn2Click();
        QCOMPARE(x.host.ablauf, (QStringList{u"HideAll"_s, u"StartQSOListe"_s}));
        // Only RST sent changed; the rest of the line is unchanged.
        QCOMPARE(readBytes(pfad(u"logbuch.csv"_s)), QByteArray("OK1A;01.01.2026;10:00;CW;7,010;589;579;;;;;;;\r\n"));
    }

    void rufHinweisText_data()
    {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("datum");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("dupe");
        QTest::addColumn<QString>("text");
        // `datum` is an integer day written as yyyymmdd, with 0 meaning no date. `band` is a
        // band's ADIF name and may be empty. `anzahl` is how many times the call was worked.
        QTest::newRow("new") << 0 << 0 << QString() << QString() << false << u"Neu im Logbuch"_s;
        QTest::newRow("worked") << 3 << 20240512 << u"20m"_s << u"SSB"_s << false
                                << u"Schon gearbeitet: 3 \u00D7 \u2013 zuletzt 12.05.2024, 20m, SSB"_s;
        QTest::newRow("no date, no band")
            << 1 << 0 << QString() << u"CW"_s << false << u"Schon gearbeitet: 1 \u00D7 \u2013 zuletzt CW"_s;
        QTest::newRow("nothing known") << 2 << 0 << QString() << QString() << false << u"Schon gearbeitet: 2 \u00D7"_s;
        // The dupe's date equals the today passed below, so the hint says "heute" rather than
        // naming the date.
        QTest::newRow("dupe today") << 2 << 20261213 << u"20m"_s << u"SSB"_s << true
                                    << u"Dupe: heute schon auf 20m SSB"_s;
        QTest::newRow("dupe earlier") << 2 << 20240512 << u"40m"_s << u"CW"_s << true
                                      << u"Dupe: schon am 12.05.2024 auf 40m CW"_s;
    }
    void rufHinweisText()
    {
        QFETCH(int, anzahl);
        QFETCH(int, datum);
        QFETCH(QString, band);
        QFETCH(QString, mode);
        QFETCH(bool, dupe);
        QFETCH(QString, text);
        TRufIndex::QSO q;
        q.datum = datum;
        q.mode = mode;
        // Looks up the band index whose ADIF name equals the row's band text and stores it in the
        // QSO record.
        for (int i = oBaender().MinIndex(); i <= oBaender().MaxIndex(); ++i)
            if (oBaender().arrBaender[size_t(i)].sNameADIF == band)
                q.band = i;
        TRufIndex::Auskunft a;
        a.anzahl = anzahl;
        a.letztes = q;
        a.dupe = dupe;
        if (dupe)
            a.dupeQSO = q;
        // Today is passed explicitly as 20261213, the pinned date, so the hint text does not
        // depend on the clock.
        QCOMPARE(TQSOEingabe::HinweisText(a, 20261213), text);
    }

    // Held at the entry's opening (the program's start), the call index is
    // built once freed, and the hint of a call typed then follows.
    void rufIndexNachFreigabe()
    {
        QVERIFY(writeBytes(pfad(u"logbuch.csv"_s), "DL1ABC;12.05.2024;18:20;SSB;14,205;59;59;;;;;;DK9XY;\r\n"));
        Eingabe x(dir);
        x.e.setcbQSOEingabeAbfrage(false);
        // Background work is held back before the entry opens, and the call index is built only
        // after the hold is released.
        x.e.SetzeHintergrundFrei(false);
        x.e.StartQSOEingabe();
        x.e.SetzeHintergrundFrei(true);
        // Polls until the index reports ready, because it is built after release rather than
        // within the call.
        QTRY_VERIFY(x.e.RufIndex().Bereit());
        x.e.seteCall(u"DL1ABC"_s);
        // The single 2024 QSO gives the count, date, band and mode of the hint.
        QCOMPARE(x.e.RufHinweis(), u"Schon gearbeitet: 1 \u00D7 \u2013 zuletzt 12.05.2024, 20m, SSB"_s);
    }

    // The hint follows call, band and mode; the QSO being changed does not
    // count; saves and changes show at once.
    void rufHinweisFolgtEingabe()
    {
        QVERIFY(writeBytes(pfad(u"logbuch.csv"_s),
                           "DL1ABC;12.05.2024;18:20;SSB;14,205;59;59;;;;;;DK9XY;\r\n"
                           "DL1ABC/P;01.03.2023;10:00;CW;7,020;599;599;;;;;;DK9XY;\r\n"));
        Eingabe x(dir);
        x.e.setcbQSOEingabeAbfrage(false);
        x.e.StartQSOEingabe();
        QCOMPARE(x.e.RufHinweis(), QString()); // no call
        // A call with a prefix counts both `DL1ABC` and `DL1ABC/P`: two QSOs, the latest on
        // 12.05.2024. `QTRY_COMPARE` waits for the index to be built.
        x.e.seteCall(u"ea8/dl1abc"_s);
        QTRY_COMPARE(x.e.RufHinweis(), u"Schon gearbeitet: 2 \u00D7 \u2013 zuletzt 12.05.2024, 20m, SSB"_s);
        // 7.025 MHz with CW matches the 2023 QSO's 40 m CW, so the hint turns into a dupe naming
        // that date.
        x.tippe(x.picker.comboeditFreq, u"7.025"_s);
        x.tippe(x.picker.comboeditMode, u"cw"_s);
        QCOMPARE(x.e.RufHinweis(), u"Dupe: schon am 01.03.2023 auf 40m CW"_s);
        QVERIFY(x.e.RufHinweisDupe());
        // Clearing the call clears both the hint and the dupe flag.
        x.e.seteCall(QString());
        QCOMPARE(x.e.RufHinweis(), QString());
        QVERIFY(!x.e.RufHinweisDupe());

        // Changing the 20 m QSO: it is not a dupe of itself.
        const QStringList alt = TLogbuch::QSOFelder(u"DL1ABC;12.05.2024;18:20;SSB;14,205;59;59;;;;;;DK9XY;"_s);
        x.e.AendereQSO(alt);
        // The QSO being changed is left out: one QSO remains, the 40 m CW one from 2023.
        QCOMPARE(x.e.RufHinweis(), u"Schon gearbeitet: 1 \u00D7 \u2013 zuletzt 01.03.2023, 40m, CW"_s);
        QVERIFY(!x.e.RufHinweisDupe());
        // Moved to 40 m CW it meets the other QSO; saving is still allowed.
        x.tippe(x.picker.comboeditFreq, u"7,030"_s);
        x.tippe(x.picker.comboeditMode, u"CW"_s);
        QVERIFY(x.e.RufHinweisDupe());
        x.e.seteName(u"Hans"_s);
        x.e.ToolBtn2Click();
        QVERIFY(readBytes(pfad(u"logbuch.csv"_s)).startsWith("DL1ABC;12.05.2024;18:20;CW;7,030;"));
        // Saved: back to the list; the entry holds the empty new QSO again.
        QCOMPARE(x.e.RufHinweis(), QString());

        // A new QSO: once saved, the call counts it.
        x.e.StartQSOEingabe();
        QVERIFY(!x.e.aendernqso());
        x.fuelle();
        // After the save above, both logbook lines are now on 40 m CW, so the count is 2 and the
        // latest is the 12.05.2024 line on 40m CW.
        QCOMPARE(x.e.RufHinweis(), u"Schon gearbeitet: 2 \u00D7 \u2013 zuletzt 12.05.2024, 40m, CW"_s);
        x.e.ToolBtn2Click();
        // The QSO just saved is on today's date on 20 m SSB. The same call now shows the "heute"
        // dupe.
        x.e.seteCall(u"DL1ABC"_s);
        QCOMPARE(x.e.RufHinweis(), u"Dupe: heute schon auf 20m SSB"_s);
        // A call absent from the logbook.
        x.e.seteCall(u"DK5XY"_s);
        QCOMPARE(x.e.RufHinweis(), u"Neu im Logbuch"_s);
    }

    void clearDefaults_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::newRow("yes") << kJa;
        QTest::newRow("no") << kNein;
    }
    void clearDefaults()
    {
        QFETCH(int, antwort);
        QVERIFY(writeBytes(pfad(u"slast.txt"_s), "7,074\r\nFT8\r\n-10\r\n-12\r\n12.12.2026\r\n22:00\r\n"));
        QVERIFY(writeBytes(pfad(u"eigdaten.txt"_s), "DL0XYZ\r\nJO62QM\r\n"));
        Eingabe x(dir);
        x.vorgabe.Lade();
        x.e.StartQSOEingabe();
        x.host.antworten = {antwort};
        // Clearing asks once, with the host recording `false` as the question's default.
        x.e.liQSOEingabeLeerenClick();
        QCOMPARE(x.host.fragen,
                 QStringList{u"QSO-Felder leeren? | Vorgabewerte aus den QSO-Eingabefeldern löschen?"_s});
        QCOMPARE(x.host.vorgaben, QList<bool>{false});
        const QStringList f = x.e.Felder().Werte();
        // "Yes" empties the six QSO-data fields, while "no" keeps them, as the kept FT8 shows. Own
        // call and locator survive either way.
        if (antwort == kJa) {
            for (int i :
                 {TLogbuch::kFreq, TLogbuch::kMode, TLogbuch::kRSTs, TLogbuch::kRSTr, TLogbuch::kDatum, TLogbuch::kUTC})
                QCOMPARE(f.at(i), QString());
        } else {
            QCOMPARE(f.at(TLogbuch::kMode), u"FT8"_s);
        }
        QCOMPARE(f.at(TLogbuch::kMeinCall), u"DL0XYZ"_s);
        QCOMPARE(f.at(TLogbuch::kMeinLoc), u"JO62QM"_s);
        // slast.txt is only written by the next saved QSO.
        QCOMPARE(readBytes(pfad(u"slast.txt"_s)), QByteArray("7,074\r\nFT8\r\n-10\r\n-12\r\n12.12.2026\r\n22:00\r\n"));
    }

    void firstToolButtonResets()
    {
        QVERIFY(writeBytes(pfad(u"slast.txt"_s), "7,074\r\nFT8\r\n-10\r\n-12\r\n12.12.2026\r\n22:00\r\n"));
        Eingabe x(dir);
        x.vorgabe.Lade();
        x.e.StartQSOEingabe();
        x.fuelle();
        x.e.seteName(u"Otto"_s);
        x.e.setMemoBemerkung(u"x"_s);
        x.e.SeiteBemerkungen();
        // Outside change mode the first button empties the station data and the remark, and
        // returns to the QSO data page with the remark hint visible.
        x.e.ToolBtn1Click();
        QCOMPARE(x.e.Seite(), int(TQSOEingabe::SeiteDaten));
        QCOMPARE(x.e.eCall(), QString());
        QCOMPARE(x.e.eName(), QString());
        QCOMPARE(x.e.MemoBemerkung(), QString());
        QVERIFY(x.e.HintBemerkungVisible());
        // The pickers' last typed values are the defaults now.
        QCOMPARE(x.picker.comboeditMode->getText(), u"SSB"_s);
        QCOMPARE(x.e.lqsoansicht(), u"DETAILINFORMATIONEN"_s);
    }

    void pagesAndEnterOrder()
    {
        Eingabe x(dir);
        x.e.StartQSOEingabe();
        QStringList titel;
        // Three forward clicks walk Gegenstation, Bemerkungen and back to QSO-DATEN. Each page
        // names its previous and next page in the two labels.
        for (int i = 0; i < 3; ++i) {
            x.e.lqsoweiterClick();
            titel << x.e.SeitenTitel() + u'/' + x.e.LabelZurueck() + u'/' + x.e.LabelWeiter();
        }
        QCOMPARE(titel,
                 (QStringList{u"GEGENSTATION/QSO-Daten/Bemerkungen"_s, u"BEMERKUNGEN/Gegenstation/QSO-Daten"_s,
                              u"QSO-DATEN/Bemerkungen/Gegenstation"_s}));
        // The QSO data page has color index 0.
        QCOMPARE(x.e.SeitenFarbIndex(), 0);
        x.e.lqsozurueckClick();
        QCOMPARE(x.e.SeitenTitel(), u"BEMERKUNGEN"_s);
        x.e.lqsozurueckClick();
        x.e.lqsozurueckClick();
        QCOMPARE(x.e.SeitenTitel(), u"QSO-DATEN"_s);

        QStringList fokus;
        // Collects every focus request for fields outside the pickers, in the order they are
        // emitted.
        connect(&x.e, &TQSOEingabe::fokusSetzen, this, [&](const QString &f) { fokus << f; });
        TAppComboBoxTabelle &p = x.picker;
        // Enter in the call goes to frequency. Then mode, RST sent and date each pass the focus
        // on, until UTC holds it.
        x.e.eCallReturn();
        QVERIFY(p.comboeditFreq->HasFocus());
        for (TAppComboBox *c : {p.comboeditFreq, p.comboeditMode, p.comboeditRSTs, p.comboeditDatum}) {
            c->keyEnter();
            QVERIFY(!c->HasFocus());
        }
        QVERIFY(p.comboeditUTC->HasFocus());
        // Enter in UTC asks for the call field, closing the loop on the QSO data page.
        p.comboeditUTC->keyEnter();
        QCOMPARE(fokus, QStringList{u"eCall"_s});
        // Name asks for QTH, and QTH hands over to RST received. Later Enter in DOK asks for the
        // name field.
        x.e.eNameReturn();
        x.e.eQTHReturn();
        QVERIFY(p.comboeditRSTr->HasFocus());
        p.comboeditRSTr->keyEnter();
        p.comboeditLoc->keyEnter();
        QVERIFY(p.comboeditDok->HasFocus());
        p.comboeditDok->keyEnter();
        QCOMPARE(fokus, (QStringList{u"eCall"_s, u"eQTH"_s, u"eName"_s}));
    }

    void ownDataPickers()
    {
        Eingabe x(dir);
        // The own-data rules, wired as the content form wires them.
        TEigDatenCtrl eigDaten(x.vorgabe, x.picker);
        // The same signal-to-slot link the content form makes, so own-data changes rebuild the
        // entry's summary.
        QObject::connect(&eigDaten, &TEigDatenCtrl::zusammenfassungGeaendert, &x.e, &TQSOEingabe::ZeigeZusammenfassung);
        x.e.StartQSOEingabe();
        TAppComboBox *call = x.picker.comboeditMeinCall;
        call->setFocus();
        call->eingabe(u"dl0abc"_s);
        // Enter stores the upper-cased call in `eigdaten.txt`, with an empty locator line, and in
        // the call history. It also updates the summary and moves the focus to the locator.
        call->keyEnter();
        QVERIFY(x.picker.comboeditMeinLoc->HasFocus());
        QCOMPARE(readBytes(pfad(u"eigdaten.txt"_s)), QByteArray("DL0ABC\r\n\r\n"));
        QCOMPARE(readBytes(pfad(u"meincall.txt"_s)), QByteArray("DL0ABC\r\n"));
        QCOMPARE(x.e.Zusammenfassung().MeinCall, u"DL0ABC"_s);
        x.picker.comboeditMeinLoc->eingabe(u"jo62"_s);
        // Leaving the locator without Enter also stores it, in both `eigdaten.txt` and its
        // history.
        x.picker.comboeditMeinLoc->ResetFocus(); // leaving stores as well
        QCOMPARE(readBytes(pfad(u"eigdaten.txt"_s)), QByteArray("DL0ABC\r\nJO62\r\n"));
        QCOMPARE(readBytes(pfad(u"meinloc.txt"_s)), QByteArray("JO62\r\n"));
    }

    void compactWindow()
    {
        // The window is 600 wide and centred: (1920−600)/2 = 660 and (1080−400)/2 = 340. A height
        // of 399.6 comes back as 400.
        QCOMPARE(TQSOEingabe::KompaktFenster(1920, 1080, 399.6), QRect(660, 340, 600, 400));
        // (1280−600)/2 = 340 and (800−420)/2 = 190, with the height 420 kept.
        QCOMPARE(TQSOEingabe::KompaktFenster(1280, 800, 420), QRect(340, 190, 600, 420));
    }

    void oddTexts()
    {
        Eingabe x(dir);
        x.e.StartQSOEingabe();
        x.fuelle();
        x.e.setcbQSOEingabeAbfrage(false);
        // Cyrillic letters, quotes, a semicolon inside a field, a line break and a very long
        // remark all go through one save.
        x.e.seteName(u"Иван \"Vanya\""_s);
        x.e.seteQTH(u"a;b"_s);
        x.e.setMemoBemerkung(u"line1\nline2 "_s + QString(10000, u'x'));
        x.e.ToolBtn2Click();
        bool vorhanden = false;
        const QStringList z = x.logbuch.LadeLogbuchZeilen(vorhanden);
        QCOMPARE(z.size(), 1);
        const QStringList f = TLogbuch::QSOFelder(z.first());
        // Saved and read back as the store defines it.
        QCOMPARE(f.at(TLogbuch::kName), TLogbuch::Lesewert(u"Иван \"Vanya\""_s));
        QVERIFY(f.at(TLogbuch::kName).startsWith(u"Иван"_s));
        // The semicolon is stored as a comma, so the field does not split the line.
        QCOMPARE(f.at(TLogbuch::kQTH), u"a,b"_s);
        // `"line1\nline2 "` has 12 characters, so the remark keeps its full length.
        QCOMPARE(f.at(TLogbuch::kBemerkung).size(), 12 + 10000);
    }
};

// Creates a `QCoreApplication` instead of a GUI application and runs every private slot, calling
// `init` before each test and each data row.
QTEST_GUILESS_MAIN(tst_TQSOEingabe)
#include "tst_TQSOEingabe.moc"
