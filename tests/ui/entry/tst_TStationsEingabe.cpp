// The entry and the station: country line, new country or band from the log,
// suggestions, the DOK offer and the call history from the log.
#include "TQSOEingabe.h"
#include "TestDienste.h"

#include "EingabeAufbau.h"
#include "TDialogAntwort.h"
#include "TFileBaseObj.h"
#include "TLogbuch.h"
#include "TLogeingamFkt.h"
#include "TStationsDaten.h"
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

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

// A small country file in the package's form: Sicily is listed for WAE and
// carries Italy's number.
const char *const kCty = "DL,Fed. Rep. of Germany,230,EU,14,28,51.00,-10.00,-1.0,DA DB DC DD DF DG DJ DK DL DM DO;\r\n"
                         "JA,Japan,339,AS,25,45,36.40,-138.38,-9.0,JA JE JF JG JH 7K 8J;\r\n"
                         "EA8,Canary Islands,29,AF,33,36,28.32,15.85,0.0,EA8 EB8 EC8;\r\n"
                         "I,Italy,248,EU,15,28,42.82,-12.58,-1.0,I;\r\n"
                         "*IT9,Sicily,248,EU,15,28,37.50,-14.00,-1.0,IT9 IW9;\r\n";
// Candidate calls for the suggestions, one per line after a header line; DL2ABC also appears in
// the logs the tests write, and the vorschlaege test shows it only once.
const char *const kScp = "# Release 2024.01.01.00\nJA1ABC\nJA1ABD\nDL1ABD\nDL2ABC\nDL3ABC\nDK1ABC\nIT9ABC\n";
// DOK list in the form call,DOK after a header line; dokAngebot expects G01 for DL1ABC and R09 for
// DL3ABC from here.
const char *const kWag = "# DOKs\nDL1ABC,G01\nDL3ABC,R09\n";

// Builds one logbook line in the semicolon form the logbook reads, with time, mode and both
// reports fixed, so each test only names the fields it cares about.
QByteArray zeile(const char *call, const char *freq, const char *name = "", const char *qth = "", const char *loc = "",
                 const char *dok = "", const char *datum = "12.05.2024")
{
    // Field order: call, date, time, mode, frequency, two reports, name, QTH, locator, DOK, one
    // empty field and two fixed trailing values, ended by CRLF; empty arguments leave their fields
    // empty between the semicolons.
    return QByteArray(call) + ';' + datum + ";18:20;SSB;" + freq + ";59;59;" + name + ';' + qth + ';' + loc + ';' + dok
        + ";;DL0XYZ;JO31AB\r\n";
}

} // namespace

// Station data from a package folder of its own; a base of
// StationsEingabe so that it is there before the entry.
struct PaketDaten
{
    // Builds the station data from dir and the package folder paket; the folder need not exist,
    // which paketFehlt relies on.
    PaketDaten(const QString &dir, const QString &paket)
        : daten(dir, nullptr, paket)
    { }
    // Named base listed before EingabeAufbau, so C++ constructs it first and the address handed to
    // EingabeAufbau already points at a built object.
    TStationsDaten daten;
};

// One entry on a temporary folder with station data from a package folder
// of its own.
struct StationsEingabe
    : PaketDaten
    , EingabeAufbau
{
    // imHintergrund: data and the log's countries load as in the program.
    StationsEingabe(const QString &dir, const QString &paket, bool imHintergrund = false)
        : PaketDaten(dir, paket)
        , EingabeAufbau(dir, &daten)
    {
        // Background mode: Starte loads off this thread and the test must wait with QTRY_*, as
        // landFolgtLogbuch does.
        if (imHintergrund) {
            daten.Starte();
            // The own locator is set in both modes, so distance and bearing figures are computed
            // against the same point in every test.
            picker.comboeditMeinLoc->setText(u"JO31AB"_s);
            return;
        }
        // Loads the package, gathers the log's stations and builds the call index before the
        // constructor returns, so the plain QCOMPAREs that follow see finished data.
        daten.LadeJetzt();
        e.Stationen().SammleJetzt();
        e.RufIndex().BaueJetzt();
        picker.comboeditMeinLoc->setText(u"JO31AB"_s);
    }
};

// Each test writes its own logbook into a fresh folder, builds a StationsEingabe on it and checks
// the entry's station line, country hint, suggestions, DOK offer and call history.
class tst_TStationsEingabe : public QObject
{
    Q_OBJECT

private:
    TestDienste<ToStrings, ToDates, TFileBaseObj, ToBaender, ToModi, TLogeingamFkt> m_dienste;
    // Holds the package folder and all per-test folders for the whole class; nothing is removed
    // between test functions.
    QTemporaryDir tmp;
    // Folder of the current test function or data row, set by init and ending in '/'.
    QString dir;
    // Shared package folder with the country, call and DOK files, written once in initTestCase.
    QString paket;
    // Plain concatenation works because dir always ends in '/'.
    QString pfad(const QString &n) const { return dir + n; }
    // Replaces the current test's logbook with the given lines; the call must come before
    // StationsEingabe is built, because the constructor reads the log.
    void log(const QByteArray &zeilen) { QVERIFY(writeBytes(pfad(u"logbuch.csv"_s), zeilen)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(tmp.isValid());
        // Fixes the current time for the tests; the date and time typed in rufVerlaufUndFrage lie
        // just before this moment.
        oDates().setFixedNow(QDateTime(QDate(2026, 12, 13), QTime(3, 31, 20), QTimeZone::utc()));
        paket = tmp.path() + u"/paket/"_s;
        QVERIFY(QDir().mkpath(paket));
        // The three package files are written under the names the station data look for, once for
        // all tests.
        QVERIFY(writeBytes(paket + u"cty.csv"_s, kCty));
        QVERIFY(writeBytes(paket + u"MASTER.SCP"_s, kScp));
        QVERIFY(writeBytes(paket + u"WAG_call_history.txt"_s, kWag));
    }
    void init()
    {
        // Counter shared across all calls, so each test function and data row gets a new folder
        // (d1, d2, …) and no log or data from an earlier run carries over.
        static int n = 0;
        dir = tmp.path() + u"/d%1/"_s.arg(++n);
        QVERIFY(QDir().mkpath(dir));
    }

    // The line, the bearing and what the log's countries say, by call and band.
    void stationUndLand_data()
    {
        // zeile is the expected station line, land the country hint, neu whether the hint counts
        // as a new country, and peilung whether a bearing of zero or more is expected.
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("freq");
        QTest::addColumn<QString>("loc");
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("land");
        QTest::addColumn<bool>("neu");
        QTest::addColumn<bool>("peilung");

        // JA is not in the log written by stationUndLand, so Japan is a new country and neu is
        // true.
        QTest::newRow("new country") << u"ja1abc"_s << u"14,2"_s << QString()
                                     << u"Japan · AS · CQ 25 · ITU 45 · ≈ 9.235 km · 36°"_s << u"Neues Land!"_s << true
                                     << true;
        // The log has EA8/DL1ABC only on 14,205, so the prefix before the slash selects Canary
        // Islands, and 7,1 is a band not yet worked there.
        QTest::newRow("new band") << u"ea8/dk1abc"_s << u"7,1"_s << QString()
                                  << u"Canary Islands · AF · CQ 33 · ITU 36 · ≈ 3.121 km · 224°"_s
                                  << u"Neues Band für Canary Islands"_s << false << true;
        // Germany was worked through DL2ABC on 14,074, the same band, so there is no hint.
        QTest::newRow("country and band worked")
            << u"dl3abc"_s << u"14,074"_s << QString()
            << u"Fed. Rep. of Germany · EU · CQ 14 · ITU 28 · ≈ 276 km · 89°"_s << QString() << false << true;
        // With no frequency no band is known; the country itself is in the log, so the hint stays
        // empty while the line still shows.
        QTest::newRow("no band: no band hint")
            << u"ec8aa"_s << QString() << QString() << u"Canary Islands · AF · CQ 33 · ITU 36 · ≈ 3.121 km · 224°"_s
            << QString() << false << true;
        // Sicily counts as Italy, the country it carries the number of.
        QTest::newRow("WAE entity by number")
            << u"it9abc"_s << u"7,1"_s << QString() << u"Sicily · EU · CQ 15 · ITU 28 · ≈ 1.633 km · 154°"_s
            << u"Neues Band für Italy"_s << false << true;
        // With the station's locator given, the distance is shown without the ≈ sign and differs
        // from the country-centre estimate of the first row.
        QTest::newRow("station locator: exact")
            << u"ja1abc"_s << u"14,2"_s << u"PM95"_s << u"Japan · AS · CQ 25 · ITU 45 · 9.350 km · 36°"_s
            << u"Neues Land!"_s << true << true;
        // Maritime mobile yields no station line, no hint and no bearing.
        QTest::newRow("maritime mobile") << u"dl1abc/mm"_s << u"14,2"_s << QString() << QString() << QString() << false
                                         << false;
        QTest::newRow("unknown prefix") << u"zz9zz"_s << u"14,2"_s << QString() << QString() << QString() << false
                                        << false;
    }
    void stationUndLand()
    {
        QFETCH(QString, call);
        QFETCH(QString, freq);
        QFETCH(QString, loc);
        QFETCH(QString, zeile);
        QFETCH(QString, land);
        QFETCH(bool, neu);
        QFETCH(bool, peilung);
        // The three logged QSOs give Canary Islands on 14,205, Germany on 14,074 and Italy on
        // 14,1; the rows' expectations all follow from these.
        log(::zeile("EA8/DL1ABC", "14,205") + ::zeile("DL2ABC", "14,074") + ::zeile("I1ABC", "14,1"));
        // Built after log() so the synchronous gathering in the constructor already sees these
        // lines.
        StationsEingabe x(dir, paket);
        x.e.StartQSOEingabe();
        x.tippe(x.picker.comboeditFreq, freq);
        x.tippe(x.picker.comboeditLoc, loc);
        // The spy starts after frequency and locator are typed, so only a stationChanged emitted
        // by seteCall satisfies the check below.
        QSignalSpy spy(&x.e, &TQSOEingabe::stationChanged);
        x.e.seteCall(call);
        QVERIFY(!spy.isEmpty());
        QCOMPARE(x.e.StationsZeile(), zeile);
        QCOMPARE(x.e.LandHinweis(), land);
        QCOMPARE(x.e.LandHinweisNeu(), neu);
        QCOMPARE(x.e.StationsPeilung() >= 0, peilung);
        // Clearing the call clears line and hint, and the bearing falls below zero, which means
        // none.
        x.e.seteCall(QString());
        QCOMPARE(x.e.StationsZeile(), QString());
        QCOMPARE(x.e.LandHinweis(), QString());
        QVERIFY(x.e.StationsPeilung() < 0);
    }

    // A saved QSO counts at once; a deleted one no more, once gathered again.
    void landFolgtLogbuch()
    {
        log(::zeile("DL2ABC", "14,074"));
        // Background mode, so every hint that depends on loading or gathering is awaited with
        // QTRY_COMPARE.
        StationsEingabe x(dir, paket, true);
        x.e.StartQSOEingabe();
        x.tippe(x.picker.comboeditFreq, u"14,2"_s);
        x.e.seteCall(u"JA1ABC"_s);
        // Loaded and gathered off this thread, then the hint comes.
        QTRY_COMPARE(x.e.LandHinweis(), u"Neues Land!"_s);
        // A Japan QSO on the same band is appended; the trimmed line drops the CRLF, and the hint
        // must disappear once the log is gathered again.
        QVERIFY(x.logbuch.HaengeQSOAn(QString::fromLatin1(::zeile("JA1XYZ", "14,2")).trimmed()) > 0);
        QTRY_COMPARE(x.e.LandHinweis(), QString());
        // Japan is now worked only on 14,2, so moving to 7,1 turns the hint into a new band at
        // once, without waiting.
        x.tippe(x.picker.comboeditFreq, u"7,1"_s);
        QCOMPARE(x.e.LandHinweis(), u"Neues Band für Japan"_s);
        // Deleting the appended line by its fields takes Japan out of the log again, and the hint
        // goes back to new country.
        QVERIFY(x.logbuch.LoescheQSOZeile(TLogbuch::QSOFelder(QString::fromLatin1(::zeile("JA1XYZ", "14,2")))));
        QTRY_COMPARE(x.e.LandHinweis(), u"Neues Land!"_s);
    }

    // Without the package the hint says so once; the entry works on.
    void paketFehlt()
    {
        // The package path names a folder that is never created, so no package files are found.
        StationsEingabe x(dir, tmp.path() + u"/leer/"_s);
        x.e.StartQSOEingabe();
        x.e.seteCall(u"JA1ABC"_s);
        QCOMPARE(x.e.StationsZeile(), QString());
        QCOMPARE(x.e.LandHinweis(), TStationsDaten::HinweisPaketFehlt());
        // Another call shows the same notice again.
        x.e.seteCall(u"JA1ABCD"_s);
        QCOMPARE(x.e.LandHinweis(), TStationsDaten::HinweisPaketFehlt());
        // After Preeingabe(true, false) the notice no longer appears, and with no package there
        // are no suggestions either.
        x.e.Preeingabe(true, false);
        x.e.seteCall(u"JA1ABC"_s);
        QCOMPARE(x.e.LandHinweis(), QString());
        QCOMPARE(x.e.RufVorschlaege(), QStringList());
    }

    void vorschlaege_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QStringList>("vorschlaege");
        // Two characters are too few to suggest anything.
        QTest::newRow("too short") << u"DL"_s << QStringList();
        // The log's calls first, then the file's, each once.
        QTest::newRow("log first") << u"ABC"_s
                                   << QStringList{u"DL2ABC"_s, u"JA1ABC"_s, u"DL3ABC"_s, u"DK1ABC"_s, u"IT9ABC"_s};
        // The only match is the call already typed, so the list stays empty.
        QTest::newRow("the call itself alone is none") << u"JA1ABD"_s << QStringList();
        QTest::newRow("none") << u"XYZ"_s << QStringList();
    }
    void vorschlaege()
    {
        QFETCH(QString, call);
        QFETCH(QStringList, vorschlaege);
        log(::zeile("DL2ABC", "14,074"));
        StationsEingabe x(dir, paket);
        x.e.StartQSOEingabe();
        x.e.seteCall(call);
        QCOMPARE(x.e.RufVorschlaege(), vorschlaege);
        if (vorschlaege.isEmpty())
            return;
        // Index 1 picks the second entry, JA1ABC for the log first row, and puts it into the call
        // field.
        x.e.VorschlagNehmen(1);
        QCOMPARE(x.e.eCall(), vorschlaege.at(1));
    }

    // The DOK of a German station is offered in the box, never filled in.
    void dokAngebot_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("dok");
        QTest::addColumn<QStringList>("angebot");
        // The /P suffix does not stop the DOK list from finding DL1ABC's entry.
        QTest::newRow("from the DOK list") << u"DL1ABC/P"_s << QString() << QStringList{u"G01"_s};
        // The list's DOK comes before the one from the log.
        QTest::newRow("list and log") << u"DL3ABC"_s << QString() << QStringList{u"R09"_s, u"Z99"_s};
        // The log holds b12 in lower case; it is offered as B12.
        QTest::newRow("from the log") << u"DM5XX"_s << QString() << QStringList{u"B12"_s};
        // A filled DOK field gets no offer, and its text stays as typed.
        QTest::newRow("DOK field not empty") << u"DL1ABC"_s << u"A01"_s << QStringList();
        QTest::newRow("not German") << u"JA1ABC"_s << QString() << QStringList();
    }
    void dokAngebot()
    {
        QFETCH(QString, call);
        QFETCH(QString, dok);
        QFETCH(QStringList, angebot);
        // The log gives DL3ABC the DOK Z99 and DM5XX the DOK b12.
        log(::zeile("DL3ABC", "14,074", "", "", "", "Z99") + ::zeile("DM5XX", "7,1", "", "", "", "b12"));
        StationsEingabe x(dir, paket);
        x.e.StartQSOEingabe();
        // Empty in every row except the one that tests a filled field.
        x.tippe(x.picker.comboeditDok, dok);
        x.e.seteCall(call);
        // The offer is made when the call field is left, not while typing.
        x.e.eCallVerlassen();
        QCOMPARE(x.picker.comboeditDok->Vorschlaege(), angebot);
        // The box's text is unchanged: the offer only lists values.
        QCOMPARE(x.picker.comboeditDok->getText(), dok);
        // Offered above the history, under a header of its own.
        TAppComboAuswahlModel &m = *x.picker.comboeditDok->Auswahl();
        if (!angebot.isEmpty()) {
            // Row 0 is the header above the offer, so the first offered DOK sits at row 1;
            // choosing it is the only way it reaches the text.
            QVERIFY(m.istGruppe(0));
            QCOMPARE(m.text(1), angebot.first());
            x.picker.comboeditDok->waehle(1);
            QCOMPARE(x.picker.comboeditDok->getText(), angebot.first());
        }
        // Another call takes the offer away.
        x.e.seteCall(u"JA1ABC"_s);
        // Changing the call to a non-German station removes the offer.
        QCOMPARE(x.picker.comboeditDok->Vorschlaege(), QStringList());
    }

    // Name, QTH and Locator from the call's last QSO when the call field is
    // left: what happens to them afterwards.
    void rufVerlauf_data()
    {
        QTest::addColumn<QString>("ablauf");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("qth");
        QTest::addColumn<QString>("loc");
        QTest::addColumn<bool>("hinweis");

        // Steps are separated by '|', each a keyword and an optional value; the /P suffix still
        // finds DL1ABC, and the values come from the newer of its two QSOs.
        QTest::newRow("filled on leaving") << u"call DL1ABC/P|leave"_s << u"Hans"_s << u"Bonn"_s << u"JO30"_s << true;
        // Typing alone fills nothing; only leaving the call field does.
        QTest::newRow("not per keystroke") << u"call DL1ABC"_s << QString() << QString() << QString() << false;
        // Values filled from the history are cleared again when the call changes.
        QTest::newRow("cleared on call change")
            << u"call DL1ABC|leave|call DL1ABD"_s << QString() << QString() << QString() << false;
        // A value edited after filling is treated as the user's own and survives the call change,
        // while the other filled fields are cleared.
        QTest::newRow("edited value stays")
            << u"call DL1ABC|leave|name Peter|call DL1ABD"_s << u"Peter"_s << QString() << QString() << false;
        QTest::newRow("edited locator stays")
            << u"call DL1ABC|leave|loc JO31|call DL1ABD"_s << QString() << QString() << u"JO31"_s << false;
        // A name typed before leaving is kept, and only the empty fields are filled.
        QTest::newRow("typed name kept, rest filled")
            << u"name Peter|call DL1ABC|leave"_s << u"Peter"_s << u"Bonn"_s << u"JO30"_s << true;
        QTest::newRow("call not in log") << u"call DL1ABD|leave"_s << QString() << QString() << QString() << false;
        // While an existing QSO is being changed, leaving the call field fills nothing.
        QTest::newRow("change mode") << u"change|call DL1ABC|leave"_s << QString() << QString() << QString() << false;
        // A QSO only shown in the entry gets no history either; its own fields are empty.
        QTest::newRow("viewed QSO") << u"view|leave"_s << QString() << QString() << QString() << false;
    }
    void rufVerlauf()
    {
        QFETCH(QString, ablauf);
        QFETCH(QString, name);
        QFETCH(QString, qth);
        QFETCH(QString, loc);
        QFETCH(bool, hinweis);
        // The later QSO is the one the values come from.
        log(::zeile("DL1ABC", "14,2", "Hans", "Bonn", "JO30", "G01", "12.05.2024")
            + ::zeile("DL1ABC", "7,1", "Johann", "Köln", "JO30XX", "", "01.01.2020")
            + ::zeile("DM9ZZ", "7,1", "", "", "", "", "01.01.2020"));
        StationsEingabe x(dir, paket);
        x.e.StartQSOEingabe();
        // Fields of the DM9ZZ line, a QSO other than DL1ABC's, used for the change and view steps.
        const QStringList fremd =
            TLogbuch::QSOFelder(QString::fromLatin1(::zeile("DM9ZZ", "7,1", "", "", "", "", "01.01.2020")));
        for (const QString &schritt : ablauf.split(u'|')) {
            // Text after the first blank; empty for leave, change and view.
            const QString wert = schritt.section(u' ', 1);
            if (schritt.startsWith(u"call"))
                x.e.seteCall(wert);
            else if (schritt == u"leave")
                x.e.eCallVerlassen();
            else if (schritt.startsWith(u"name"))
                x.e.seteName(wert);
            else if (schritt.startsWith(u"loc"))
                x.tippe(x.picker.comboeditLoc, wert);
            else if (schritt == u"change")
                x.e.AendereQSO(fremd);
            else if (schritt == u"view")
                x.e.QSOInEingabe(fremd);
        }
        QCOMPARE(x.e.eName(), name);
        QCOMPARE(x.e.eQTH(), qth);
        QCOMPARE(x.picker.comboeditLoc->getText(), loc);
        QCOMPARE(x.e.LandHinweis().contains(TQSOEingabe::kAusLogbuch), hinweis);
        // Nothing was written by looking.
        QCOMPARE(readBytes(pfad(u"logbuch.csv"_s)).count('\n'), 3);
    }

    // The call's last QSO is read in each encoding a log may have, after
    // other lines and a blank one.
    void rufVerlaufKodierung_data()
    {
        QTest::addColumn<QByteArray>("datei");
        // A short line, a blank line, then the call's QSO with the non-ASCII name and QTH that
        // each encoding must bring back intact.
        const QString zeilen = u"DM9ZZ;01.01.2020;10:00;CW;7,1;599;599;;;;;;DL0XYZ;JO31AB\r\n\r\n"
                               "DL1ABC;12.05.2024;18:20;SSB;14,2;59;59;Jürgen;Köln;JO30;;;DL0XYZ;JO31AB\r\n"_s;
        // FF FE marks little-endian UTF-16; the string's 16-bit units are appended as raw bytes,
        // two per character.
        QByteArray utf16("\xFF\xFE");
        utf16.append(reinterpret_cast<const char *>(zeilen.utf16()), zeilen.size() * 2);
        // ü and ö are Latin-1 characters, so this encodes them with the same single bytes
        // Windows-1252 uses.
        QTest::newRow("Windows-1252") << zeilen.toLatin1();
        // EF BB BF is the UTF-8 byte order mark, placed before the encoded lines.
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF") + zeilen.toUtf8();
        QTest::newRow("UTF-16 with mark") << utf16;
    }
    void rufVerlaufKodierung()
    {
        QFETCH(QByteArray, datei);
        log(datei);
        StationsEingabe x(dir, paket);
        x.e.StartQSOEingabe();
        x.e.seteCall(u"DL1ABC"_s);
        x.e.eCallVerlassen();
        QCOMPARE(x.e.eName(), u"Jürgen"_s);
        QCOMPARE(x.e.eQTH(), u"Köln"_s);
        QCOMPARE(x.picker.comboeditLoc->getText(), u"JO30"_s);
    }

    // The history's values are no data of the other station: the question
    // still comes; typed over they are.
    void rufVerlaufUndFrage_data()
    {
        QTest::addColumn<bool>("ueberschreiben");
        QTest::addColumn<bool>("frage");
        QTest::newRow("as filled") << false << true;
        QTest::newRow("name typed over") << true << false;
    }
    void rufVerlaufUndFrage()
    {
        QFETCH(bool, ueberschreiben);
        QFETCH(bool, frage);
        // One QSO of DL1ABC, so leaving the call fills Hans, Bonn and JO30.
        log(::zeile("DL1ABC", "14,2", "Hans", "Bonn", "JO30"));
        StationsEingabe x(dir, paket);
        x.e.StartQSOEingabe();
        x.e.seteCall(u"DL1ABC"_s);
        x.e.eCallVerlassen();
        QCOMPARE(x.e.eName(), u"Hans"_s);
        if (ueberschreiben)
            x.e.seteName(u"Hannes"_s);
        // Frequency, mode, date and time are typed so the save can go ahead.
        x.tippe(x.picker.comboeditFreq, u"14,2"_s);
        x.tippe(x.picker.comboeditMode, u"SSB"_s);
        x.tippe(x.picker.comboeditDatum, u"13.12.2026"_s);
        x.tippe(x.picker.comboeditUTC, u"03:30"_s);
        // Queued answer for the question, if one is asked; it says no.
        x.host.antworten.push_back(mrNo);
        // Saves the QSO; whether a question came is read from host.fragen.
        x.e.ToolBtn2Click();
        QCOMPARE(!x.host.fragen.isEmpty(), frage);
        // Saved either way, with the values the fields held.
        const QByteArray datei = readBytes(pfad(u"logbuch.csv"_s));
        // The reports stay empty because none were typed; the name is whichever the field held,
        // the rest as filled from the history.
        QVERIFY(datei.contains(ueberschreiben ? "DL1ABC;13.12.2026;03:30;SSB;14,2;;;Hannes;Bonn;JO30;"
                                              : "DL1ABC;13.12.2026;03:30;SSB;14,2;;;Hans;Bonn;JO30;"));
    }
};

// Runs all test functions under a QCoreApplication, with no GUI application object.
QTEST_GUILESS_MAIN(tst_TStationsEingabe)
#include "tst_TStationsEingabe.moc"
