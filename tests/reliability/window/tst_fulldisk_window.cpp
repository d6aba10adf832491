// A full disk (RLIMIT_FSIZE) on every write the user triggers in the running
// program, seen through the window: the content form, its screens, the
// program's message object and a recording dialog service, with the error
// handler the program installs. Each failed write keeps the old file byte for
// byte, shows a German error through the dialogs, and the same action works
// once there is room again.

#include "UiTestUmgebung.h"

#include "ErrorReport.h"
#include "FileSizeLimit.h"
#include "TAppComboBox.h"
#include "TAppComboBoxTabelle.h"
#include "TEigDatenCtrl.h"
#include "TExportCtrl.h"
#include "TKopplungsSchluessel.h"
#include "TLogbuchListe.h"
#include "TQSOEingabe.h"
#include "TQSOListe.h"
#include "TSchreibReste.h"
#include "TTetheringAppProfile.h"
#include "TTetheringLeiste.h"
#include "TTetheringManager.h"
#include "TTetheringObj.h"
#include "TWebOberflaeche.h"
#include "TWebObj.h"
#include "TestSupport.h"
#include "Thaupt2win.h"
#include "Thauptwin.h"
#include "ToMessages.h"
#include "ToSetups.h"

#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

using namespace Qt::StringLiterals;
using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

// Old contents placed in every file before a failing write; each test compares byte for byte
// against it. At 28 bytes ("alter Inhalt" and "zweite Zeile", each with CRLF), a limit of
// kAlt.size() + 10 is 38 bytes, which leaves room for the old file but not for any of the larger
// new contents written below.
const QByteArray kAlt = "alter Inhalt\r\nzweite Zeile\r\n";

// Temporary copies of atomic writes left in a folder.
QStringList kopien(const QString &dir)
{
    // Collects names that look like leftover temporary copies, so a test can require that a failed
    // atomic write cleaned up after itself.
    QStringList r;
    // Hidden files are listed too, so a leftover copy whose name starts with a dot is still found.
    for (const QString &n : QDir(dir).entryList(QDir::Files | QDir::Hidden)) {
        // Besides the program's own rule for leftovers, any name with ".ADI." or ".txt." counts,
        // as in "band.txt.something", i.e. a target name with a suffix appended.
        if (TSchreibReste::IstRest(n) || n.contains(u".ADI."_s) || n.contains(u".txt."_s))
            r.append(n);
    }
    // An empty list means the folder holds no leftovers.
    return r;
}

// A web server on 127.0.0.1 that answers every request with one body.
struct WebServer
{
    // The server lives inside the struct, so it stops listening when the struct goes out of scope
    // at the end of a test.
    QTcpServer server;
    // Body returned for every request; set before the first request arrives.
    QByteArray body;
    // Returns false if the server cannot listen; otherwise serverPort() gives the port that was
    // picked.
    bool start()
    {
        // Each pending connection gets its own handlers; the loop drains all connections queued by
        // one signal.
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            // A socket is parented to the server, and the disconnected handler below deletes it
            // later.
            while (QTcpSocket *s = server.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // Answers only once a read contains the blank line that ends the request
                    // headers; a read without it is dropped and no answer is sent for it.
                    if (!s->readAll().contains("\r\n\r\n"))
                        return;
                    // Content-Length carries the exact body size and "Connection: close" is sent,
                    // so the client knows where the body ends.
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: "
                             + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    // Closing after the reply makes each request a single exchange.
                    s->disconnectFromHost();
                });
                // deleteLater rather than delete, because the socket is still inside its own
                // signal when it disconnects.
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        // Port 0 lets the system choose a free port on the loopback address only.
        return server.listen(QHostAddress::LocalHost, 0);
    }
};

} // namespace

// Every test method gets a fresh environment from init() and tears it down in cleanup(); the write
// limits are scoped inside each test, so the retries that follow run with room.
class tst_fulldisk_window : public QObject
{
    Q_OBJECT

    std::unique_ptr<UiTestUmgebung> u;
    // Data folder of the environment, with a trailing separator, since file names are appended to
    // it directly.
    QString daten;

    // Dialogs shown since the last call, as "kind|text"; the record is emptied
    // and open notices are closed with OK.
    QStringList dialoge()
    {
        // Each entry is "kind|text", with the kind as its integer value, so fehlerMit can match
        // the error kind by prefix.
        QStringList r;
        for (const auto &a : u->dialoge.aufrufe)
            r.append(QString::number(int(a.daten.art)) + u'|' + a.daten.text);
        // Keeps answering open non-modal dialogs with OK until none is left, so no notice from one
        // step stays open into the next.
        while (u->dialoge.antworteNichtModal(mrOk)) { }
        // Clearing the record makes each call report only what appeared since the previous call.
        u->dialoge.aufrufe.clear();
        // The short messages of a successful save count as shown too.
        for (const QString &k : std::as_const(u->dialoge.kurzmeldungen))
            r.append(u"kurz|"_s + k);
        // Short messages are cleared as well; otherwise a success message from a retry would also
        // show up in the next check.
        u->dialoge.kurzmeldungen.clear();
        // Callers rely on the order: recorded dialogs come first, then the short messages.
        return r;
    }
    // True if any entry is an error dialog whose text contains both the given name and the phrase
    // for a failed save; an empty list gives false.
    static bool fehlerMit(const QStringList &liste, const QString &datei)
    {
        for (const QString &s : liste) {
            if (s.startsWith(QString::number(int(TDialogArt::Fehler)) + u'|') && s.contains(datei)
                && s.contains(u"konnte nicht gespeichert werden"_s))
                return true;
        }
        return false;
    }
    // Writes kAlt under the given name in the data folder, so later comparisons can prove the file
    // stayed untouched.
    bool altAnlegen(const QString &name) { return writeBytes(daten + name, kAlt); }
    // Fills the entry screen with one complete SSB QSO on 14,074; the logbook line checked later
    // ("DL1ABC;13.12.2026;03:30;SSB;14,074;59;57") comes from these values.
    void fuelleQSO(const QString &call)
    {
        // The call is typed in lower case; the screen shows it as "DL1ABC", as the check after the
        // failure proves.
        TQSOEingabe &e = *oHaupt2win().eingabe();
        TAppComboBoxTabelle &p = *oHaupt2win().picker();
        e.seteCall(call);
        p.comboeditFreq->eingabe(u"14,074"_s);
        p.comboeditMode->eingabe(u"SSB"_s);
        p.comboeditRSTs->eingabe(u"59"_s);
        p.comboeditRSTr->eingabe(u"57"_s);
        p.comboeditDatum->eingabe(u"13.12.2026"_s);
        p.comboeditUTC->eingabe(u"03:30"_s);
        // With the query turned off, F12 saves without asking the user first.
        e.setcbQSOEingabeAbfrage(false);
    }

private Q_SLOTS:
    // The handler is installed after the environment exists and is removed in cleanup, so
    // ErrorReport texts reach oMessages only while a window is up.
    void init()
    {
        u = std::make_unique<UiTestUmgebung>();
        daten = u->datenverzeichnis();
        // As the program does once its window is up.
        ErrorReport::setHandler([](const QString &text) { oMessages().Fehler(text); });
        // A fixed size and a visible window, so that every screen the tests open is laid out.
        oHauptwin().FormResize(1280, 800);
        oHauptwin().ShowWin();
        // The record is emptied after start-up, so start-up dialogs do not count in the first
        // check.
        QVERIFY(oHauptwin().inhaltBereit());
        (void)dialoge();
    }
    // The web surface is detached first, because download() registers a local TWebOberflaeche that
    // is gone once the test returns; the handler is removed before the environment is destroyed.
    void cleanup()
    {
        oWeb().setOberflaeche(nullptr);
        ErrorReport::setHandler({});
        u.reset();
    }

    // F12 on the entry screen: logbook, "slast.txt" and the histories.
    void qsoSpeichern()
    {
        // An earlier QSO and last values are on disk.
        QVERIFY(writeBytes(daten + u"logbuch.csv"_s,
                           "OK1A;01.01.2026;10:00;CW;7,010;599;579;Jan;Praha;JO70;;;DL0XYZ;JO62\r\n"));
        // Last values and a history already on disk, so a failed rewrite must leave their old
        // bytes in place.
        QVERIFY(altAnlegen(u"slast.txt"_s));
        QVERIFY(altAnlegen(u"QRSTs.txt"_s));
        const QByteArray logAlt = readBytes(daten + u"logbuch.csv"_s);
        oHaupt2win().StartQSOEingabe();
        fuelleQSO(u"dl1abc"_s);
        {
            // A limit of 0 means no byte can be written to any file; the limit ends at the closing
            // brace, so the second F12 below runs with room.
            const FileSizeLimit voll(0);
            oHaupt2win().ToolBtn2click();
        }
        // Read only after the limit has ended, so any dialogs shown while it was in force are all
        // collected here.
        const QStringList d = dialoge();
        QCOMPARE(readBytes(daten + u"logbuch.csv"_s), logAlt);
        QCOMPARE(readBytes(daten + u"slast.txt"_s), kAlt);
        QCOMPARE(readBytes(daten + u"QRSTs.txt"_s), kAlt);
        // Three errors: the last values with the histories together, the day's
        // backup that could not be made (said once), then the logbook.
        QVERIFY2(d.size() == 3, qPrintable(d.join(u'\n')));
        // The first dialog alone must name all three history files: one combined error rather than
        // one per file.
        QVERIFY2(fehlerMit(d.mid(0, 1), u"slast.txt"_s) && fehlerMit(d.mid(0, 1), u"QRSTs.txt"_s)
                     && fehlerMit(d.mid(0, 1), u"QFreq.txt"_s),
                 qPrintable(d.join(u'\n')));
        // The second dialog is the one-time notice about the day's backup.
        QVERIFY2(fehlerMit(d.mid(1, 1), u"Das Logbuch konnte nicht gesichert werden."_s), qPrintable(d.join(u'\n')));
        // The logbook error comes last, i.e. after the backup notice.
        QVERIFY2(fehlerMit(d.mid(2), u"logbuch.csv"_s), qPrintable(d.join(u'\n')));
        // A failed save must never report success, not even as a short message.
        for (const QString &s : d)
            QVERIFY2(!s.contains(u"QSO gespeichert"_s), qPrintable(s));
        QVERIFY(kopien(daten).isEmpty());
        // The QSO is still on the screen; with room again the same F12 saves it.
        QCOMPARE(oHaupt2win().eingabe()->eCall(), u"DL1ABC"_s);
        // Outside the limit, the same button saves the QSO that stayed on the screen.
        oHaupt2win().ToolBtn2click();
        const QStringList danach = dialoge();
        QVERIFY2(danach.join(u'\n').contains(u"QSO gespeichert"_s), qPrintable(danach.join(u'\n')));
        const QByteArray logNeu = readBytes(daten + u"logbuch.csv"_s);
        // The new logbook keeps the old line as its prefix, so the new QSO is appended after it.
        QVERIFY(logNeu.startsWith(logAlt));
        QVERIFY(logNeu.contains("DL1ABC;13.12.2026;03:30;SSB;14,074;59;57"));
        // The last values begin with frequency and mode in that order, each on its own CRLF line.
        QVERIFY(readBytes(daten + u"slast.txt"_s).startsWith("14,074\r\nSSB\r\n"));
        QVERIFY(readBytes(daten + u"QRSTs.txt"_s).startsWith("59\r\n"));
    }

    // Changing a QSO from the list through the entry screen.
    void qsoAendern()
    {
        // Two QSOs, 69 and 57 bytes including CRLF, 126 bytes in all.
        const QByteArray alt = "OK1A;01.01.2026;10:00;CW;7,010;599;579;Jan;Praha;JO70;;;DL0XYZ;JO62\r\n"
                               "F5XY;02.01.2026;11:00;SSB;14,200;59;59;;;;;;DL0XYZ;JO62\r\n";
        QVERIFY(writeBytes(daten + u"logbuch.csv"_s, alt));
        oHaupt2win().StartQSOListe();
        // Loads the second QSO into the entry screen for editing; the fields are in the same order
        // as the logbook columns.
        oHaupt2win().eingabe()->AendereQSO({u"F5XY"_s, u"02.01.2026"_s, u"11:00"_s, u"SSB"_s, u"14,200"_s, u"59"_s,
                                            u"59"_s, QString(), QString(), QString(), QString(), QString(), u"DL0XYZ"_s,
                                            u"JO62"_s});
        oHaupt2win().eingabe()->seteCall(u"F5XYZ"_s);
        oHaupt2win().eingabe()->setcbQSOEingabeAbfrage(false);
        {
            // The limit is 116 bytes, ten below the current file, so the rewritten logbook, one
            // byte longer with "F5XYZ", cannot be finished.
            const FileSizeLimit voll(qint64(alt.size()) - 10);
            oHaupt2win().ToolBtn2click();
        }
        const QStringList d = dialoge();
        QCOMPARE(readBytes(daten + u"logbuch.csv"_s), alt);
        QVERIFY2(fehlerMit(d, u"logbuch.csv"_s), qPrintable(d.join(u'\n')));
        QVERIFY(kopien(daten).isEmpty());
        // With room again, the edit that was kept on the screen is saved by the same button.
        oHaupt2win().ToolBtn2click();
        QVERIFY(readBytes(daten + u"logbuch.csv"_s).contains("F5XYZ;02.01.2026"));
        // A successful change offers undo; the failed one above did not, since the offer is
        // checked only now.
        QCOMPARE(oRueckgaengig().text(), u"QSO geändert"_s);
        QVERIFY(oRueckgaengig().sichtbar());
    }

    // Deleting a QSO from the logbook list.
    void qsoLoeschen()
    {
        // Three QSOs, so a deletion can be counted in the list and in the file.
        const QByteArray alt = "OK1A;01.01.2026;10:00;CW;7,010;599;579;Jan;Praha;JO70;;;DL0XYZ;JO62\r\n"
                               "F5XY;02.01.2026;11:00;SSB;14,200;59;59;;;;;;DL0XYZ;JO62\r\n"
                               "G0AA;03.01.2026;12:00;FT8;7,074;-10;-12;;;;;;DL0XYZ;JO62\r\n";
        QVERIFY(writeBytes(daten + u"logbuch.csv"_s, alt));
        oHaupt2win().StartQSOListe();
        TQSOListe &liste = oHaupt2win().Liste();
        // The list loads asynchronously; waiting until it shows three rows avoids clicking before
        // the rows exist.
        QVERIFY(QTest::qWaitFor([&] { return oHaupt2win().LayoutLogbuch()->offen() && liste.model()->rowCount() == 3; },
                                5000));
        // Selects the middle row; its values are kept to find the same QSO again later.
        liste.ListViewLogbuchItemClick(1);
        const QStringList werte = liste.QSODerAuswahl().Werte();
        // Answers the delete confirmation with Yes.
        u->dialoge.antworten = {mrYes};
        {
            // The shorter file does not fit either.
            const FileSizeLimit voll(10);
            oHaupt2win().ToolBtn1click();
        }
        const QStringList d = dialoge();
        QCOMPARE(readBytes(daten + u"logbuch.csv"_s), alt);
        QVERIFY2(fehlerMit(d, u"logbuch.csv"_s), qPrintable(d.join(u'\n')));
        QVERIFY(kopien(daten).isEmpty());
        // After the failure, the list again shows all three QSOs.
        QVERIFY(QTest::qWaitFor([&] { return liste.model()->rowCount() == 3; }, 5000));
        // With room the same QSO goes.
        for (int r = 0; r < 3; ++r) {
            liste.ListViewLogbuchItemClick(r);
            if (liste.QSODerAuswahl().Werte() == werte)
                break;
        }
        // The confirmation answer is set again for the second deletion.
        u->dialoge.antworten = {mrYes};
        oHaupt2win().ToolBtn1click();
        QVERIFY(QTest::qWaitFor([&] { return liste.model()->rowCount() == 2; }, 5000));
        // Two CRLF lines remain in the file.
        QCOMPARE(readBytes(daten + u"logbuch.csv"_s).count('\n'), 2);
        // The deleted callsign followed by ';' no longer appears at the start of any field.
        QVERIFY(!readBytes(daten + u"logbuch.csv"_s).contains(werte.first().toLatin1() + ';'));
        (void)dialoge();
    }

    // The eight histories at the end of the program.
    void historienBeimBeenden()
    {
        // Only two of the histories get old files and new entries; these two must be named in the
        // error.
        QVERIFY(altAnlegen(u"QFreq.txt"_s));
        QVERIFY(altAnlegen(u"meincall.txt"_s));
        oHaupt2win().picker()->LadeHistorien();
        auto *freq = oHaupt2win().picker()->comboeditFreq;
        freq->setText(u"7,074"_s);
        // AddText puts the typed value into the history, so the close has something new to write.
        freq->AddText();
        auto *call = oHaupt2win().picker()->comboeditMeinCall;
        call->setText(u"DL9XYZ"_s);
        call->AddText();
        // Yes answers the close question, which is why two dialogs are expected.
        u->dialoge.antworten = {mrYes};
        bool beendet = false;
        {
            const FileSizeLimit voll(0);
            // The close is allowed to go ahead even though the histories could not be written.
            beendet = oHauptwin().FormCloseQuery();
        }
        QVERIFY(beendet);
        // The program was told to quit exactly once.
        QCOMPARE(u->beendet(), 1);
        const QStringList d = dialoge();
        QCOMPARE(readBytes(daten + u"QFreq.txt"_s), kAlt);
        QCOMPARE(readBytes(daten + u"meincall.txt"_s), kAlt);
        // One error that names both files, after the close question.
        QCOMPARE(d.size(), 2);
        // The error comes second, after the close question.
        QVERIFY2(fehlerMit(d.mid(1), u"QFreq.txt"_s) && fehlerMit(d.mid(1), u"meincall.txt"_s),
                 qPrintable(d.join(u'\n')));
        QVERIFY(kopien(daten).isEmpty());
        // A close with room writes them.
        oHaupt2win().FormClose();
        QVERIFY(readBytes(daten + u"QFreq.txt"_s).startsWith("7,074\r\n"));
        QVERIFY(readBytes(daten + u"meincall.txt"_s).startsWith("DL9XYZ\r\n"));
        // A close with room shows no dialog.
        QVERIFY(dialoge().isEmpty());
    }

    // Own data: "eigdaten.txt" and the operator callsign's history.
    void eigeneAngaben()
    {
        // Both files get old contents; confirming the own callsign writes to both of them.
        QVERIFY(altAnlegen(u"eigdaten.txt"_s));
        QVERIFY(altAnlegen(u"meincall.txt"_s));
        oHaupt2win().picker()->LadeHistorien();
        oHaupt2win().ShowEigDaten();
        TEigDatenCtrl &ctrl = oHaupt2win().EigDatenCtrl();
        // The callsign is changed on the screen before the confirmation that saves it.
        ctrl.setMeinCall(u"DL9XYZ"_s);
        {
            const FileSizeLimit voll(0);
            // Under the limit, both files fail together; each file must be named in the errors.
            ctrl.Bestaetigt(TEigDatenCtrl::MeinCall);
        }
        const QStringList d = dialoge();
        QCOMPARE(readBytes(daten + u"eigdaten.txt"_s), kAlt);
        QCOMPARE(readBytes(daten + u"meincall.txt"_s), kAlt);
        QVERIFY2(fehlerMit(d, u"eigdaten.txt"_s) && fehlerMit(d, u"meincall.txt"_s), qPrintable(d.join(u'\n')));
        QVERIFY(kopien(daten).isEmpty());
        // The screen goes on; the next confirmation writes both.
        QCOMPARE(ctrl.meinCall(), u"DL9XYZ"_s);
        // The same confirmation, outside the limit, writes both files, and no dialog appears.
        ctrl.Bestaetigt(TEigDatenCtrl::MeinCall);
        QVERIFY(dialoge().isEmpty());
        QVERIFY(readBytes(daten + u"eigdaten.txt"_s).startsWith("DL9XYZ\r\n"));
        QVERIFY(readBytes(daten + u"meincall.txt"_s).startsWith("DL9XYZ\r\n"));
    }

    // The export screen: the file on the desktop and the file for the PC.
    void adifExport_data()
    {
        // One row per export target: the desktop file (button 2) or the file for the PC (button
        // 1).
        QTest::addColumn<bool>("fuerPC");
        QTest::newRow("BRISKO_EXPORT.ADI on the desktop") << false;
        QTest::newRow("applogbuch.adi for TARVANE") << true;
    }
    void adifExport()
    {
        QFETCH(bool, fuerPC);
        QTemporaryDir desktop;
        QVERIFY(desktop.isValid());
        QStringList zeilen;
        // Fifty QSOs, DL0ABC to DL49ABC, so the export is far larger than the 38-byte limit.
        for (int i = 0; i < 50; ++i)
            zeilen.append(u"DL%1ABC;24.12.2023;18:05;SSB;14,205;59;59;;;;;;DL0XYZ;JO62"_s.arg(i));
        QVERIFY(writeBytes(daten + u"logbuch.csv"_s, zeilen.join(u"\r\n"_s).toLatin1() + "\r\n"));
        // The PC file sits in the data folder; the desktop file sits in a temporary desktop folder
        // set below.
        const QString ziel = fuerPC ? daten + u"applogbuch.adi"_s : desktop.filePath(u"BRISKO_EXPORT.ADI"_s);
        QVERIFY(writeBytes(ziel, kAlt));
        oHaupt2win().StartExport();
        TExportCtrl &ctrl = oHaupt2win().ExportCtrl();
        // Redirecting the desktop folder keeps the test from writing to the real desktop.
        ctrl.exportADIF()->setDesktopOrdner(desktop.path());
        // All QSOs are exported, not only a selection.
        ctrl.setCbExportAlle(true);
        bool ok = true;
        {
            // 38 bytes leave room for the old file but not for the export.
            const FileSizeLimit voll(kAlt.size() + 10);
            ok = fuerPC ? ctrl.ToolBtn1Click() : ctrl.ToolBtn2Click();
        }
        // Both buttons return false when the file could not be written.
        QVERIFY(!ok);
        const QStringList d = dialoge();
        QCOMPARE(readBytes(ziel), kAlt);
        const QString name = QFileInfo(ziel).fileName();
        // Exactly one dialog, naming the target file.
        QVERIFY2(d.size() == 1 && d[0].contains(name) && d[0].contains(u"konnte nicht"_s), qPrintable(d.join(u'\n')));
        QVERIFY(kopien(daten).isEmpty() && kopien(desktop.path()).isEmpty());
        // Nothing went towards the PC.
        QVERIFY(oTethering().arrDateiholen.isEmpty());
        QVERIFY(!oHaupt2win().tethering()->form()->CmdSendeAppLogbuch());
        if (!fuerPC) {
            QVERIFY(ctrl.ToolBtn2Click());
            // The ADIF output carries the callsign with its length: "DL49ABC" is 7 characters,
            // from the last of the fifty rows.
            QVERIFY(readBytes(ziel).contains("<CALL:7>DL49ABC"));
            // The success message names the desktop file.
            QVERIFY(dialoge().join(u'\n').contains(u"BRISKO_EXPORT.ADI"_s));
        }
    }

    // A file TARVANE sends to the app over the PC link (the real peer on 127.0.0.1).
    void empfangeneDatei()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        // Folder the peer serves files from; band.txt is placed in it.
        const QString serve = tmp.filePath(u"serve"_s);
        QVERIFY(QDir().mkpath(serve));
        // Small enough to sit in a write buffer: a cut-off write must still be seen.
        QByteArray inhalt = "Bandplan 2026\r\n";
        // 15 header bytes plus 4000 filler bytes make 4015 bytes, well above the 38-byte limit
        // used below.
        inhalt += QByteArray(4000, 'x');
        QVERIFY(writeBytes(serve + u"/band.txt"_s, inhalt));
        // A port chosen up front, because both the peer and the app's link must use the same one.
        const quint16 port = UiTestUmgebung::freierPort();
        QVERIFY(port != 0);
        // The peer keeps its key in the temporary folder; the app is given that key.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The peer's configuration and data go into the temporary folder, so the key it prints
        // belongs to this run only.
        env.insert(u"XDG_CONFIG_HOME"_s, tmp.filePath(u"config"_s));
        env.insert(u"XDG_DATA_HOME"_s, tmp.filePath(u"data"_s));
        QProcess zeige;
        zeige.setProcessEnvironment(env);
        zeige.start(QStringLiteral(TARVANE_PEER_BIN), {u"--show-key"_s});
        QVERIFY(zeige.waitForFinished(5000));
        QByteArray schluessel;
        // The key text printed by the peer must parse; the parsed bytes are handed to the app as
        // its pairing key.
        QCOMPARE(TKopplungsSchluessel::Lies(QString::fromLatin1(zeige.readAllStandardOutput()), schluessel),
                 TKopplungsSchluessel::Pruefung::Ok);
        QVERIFY(oTethering().SchluesselEintragen(schluessel));
        QProcess peer;
        peer.setProcessEnvironment(env);
        QString log;
        // The peer's stderr is collected, because the readiness line is looked for there.
        connect(&peer, &QProcess::readyReadStandardError, &peer,
                [&] { log += QString::fromUtf8(peer.readAllStandardError()); });
        peer.start(QStringLiteral(TARVANE_PEER_BIN),
                   {u"--call"_s, u"DL1ABC"_s, u"--import-dir"_s, tmp.filePath(u"import"_s), u"--listen"_s,
                    u"127.0.0.1"_s, u"--port"_s, QString::number(port), u"--serve-dir"_s, serve});
        QVERIFY(peer.waitForStarted(5000));
        // Waiting for the readiness line avoids connecting before the peer listens.
        QVERIFY(QTest::qWaitFor([&] { return log.contains(u"bereit auf"_s); }, 5000));

        // Points the app's link at the peer on the loopback port.
        UiTestUmgebung::linkAufLoopback(port);
        TTetheringObj &link = oTethering();
        TTetheringForm &form = *oHaupt2win().tethering()->form();
        form.InitTetheringManager(u"DL1ABC"_s);
        form.InitTetheringProfile(u"AppTRV"_s);
        // Starts connecting; getOpen() becomes true once the link is paired.
        link.AutoConnect_();
        QVERIFY(QTest::qWaitFor([&] { return link.getOpen(); }, 10000));
        (void)dialoge();

        const QString lokal = daten + u"band.txt"_s;
        QVERIFY(writeBytes(lokal, kAlt));
        QList<int> zustaende;
        const auto fortschritt = [&](enumTetherFortschritt st, const QString &, const QString &) {
            // Records every progress state of a transfer; the last one is the result.
            zustaende.append(st);
        };
        {
            const FileSizeLimit voll(kAlt.size() + 10);
            link.LadeDatei(u"band.txt"_s, lokal, fortschritt);
            // Five states mark a finished transfer; the wait stays inside the block, so the limit
            // holds until the file has been stored or has failed.
            QVERIFY(QTest::qWaitFor([&] { return zustaende.size() >= 5; }, 10000));
        }
        // The last state is a storage error, not a transfer error.
        QCOMPARE(zustaende.last(), int(eTetherFortschritt_SpeicherFehler));
        QCOMPARE(readBytes(lokal), kAlt);
        QVERIFY(kopien(daten).isEmpty());
        const QStringList d = dialoge();
        // One dialog with the local path and the reason "not enough space".
        QVERIFY2(d.size() == 1 && d[0].contains(u"Laden fehlgeschlagen"_s)
                     && d[0].contains(u"nicht genügend Speicherplatz"_s) && d[0].contains(lokal),
                 qPrintable(d.join(u'\n')));

        // The link stays paired; with room the same request stores the file.
        QVERIFY(link.getOpen());
        zustaende.clear();
        // The same request outside the limit.
        link.LadeDatei(u"band.txt"_s, lokal, fortschritt);
        QVERIFY(QTest::qWaitFor([&] { return zustaende.size() >= 5; }, 10000));
        QCOMPARE(zustaende.last(), int(eTetherFortschritt_Gespeichert));
        // The stored file equals the served file in full.
        QCOMPARE(readBytes(lokal), inhalt);
        QVERIFY(dialoge().isEmpty());

        // Ends the pairing before the peer is stopped; kill only if the peer does not exit within
        // 5 s.
        form.btnTetheringAbbruchClick();
        peer.terminate();
        if (!peer.waitForFinished(5000))
            peer.kill();
    }

    // A download of the web service with its notice on the window.
    void download()
    {
        // A surface registered for the notices of the web service; cleanup removes it.
        TWebOberflaeche oberflaeche;
        oWeb().setOberflaeche(&oberflaeche);
        WebServer web;
        // The same 4015-byte body as in the PC-link test, larger than the 38-byte limit.
        web.body = "Bandplan 2026\r\n" + QByteArray(4000, 'x');
        QVERIFY(web.start());
        // The address uses the port the server got from the system.
        const QString url = u"http://127.0.0.1:%1/"_s.arg(web.server.serverPort());
        QVERIFY(altAnlegen(u"band.txt"_s));
        int ergebnis = 0;
        {
            const FileSizeLimit voll(kAlt.size() + 10);
            // The callback gets the result as a dialog result; 0 means it has not been called yet.
            oWeb().LadeDateiAsynchron(nullptr, u"Bandplan"_s, u"band.txt"_s, url, daten, false, true,
                                      [&](int r) { ergebnis = r; });
            // The wait stays inside the block so that the write happens while the limit holds.
            QVERIFY(QTest::qWaitFor([&] { return ergebnis != 0; }, 10000));
        }
        // A failed save reports mrCancel.
        QCOMPARE(ergebnis, int(mrCancel));
        QCOMPARE(readBytes(daten + u"band.txt"_s), kAlt);
        QVERIFY(kopien(daten).isEmpty());
        const QStringList d = dialoge();
        // The single dialog says that the band plan was not loaded.
        QVERIFY2(d.size() == 1 && d[0].contains(u"Bandplan nicht geladen"_s), qPrintable(d.join(u'\n')));

        // Reset, so the wait below ends only on the second result.
        ergebnis = 0;
        oWeb().LadeDateiAsynchron(nullptr, u"Bandplan"_s, u"band.txt"_s, url, daten, false, true,
                                  [&](int r) { ergebnis = r; });
        QVERIFY(QTest::qWaitFor([&] { return ergebnis != 0; }, 10000));
        // A stored download reports mrOk, and the file equals the served body.
        QCOMPARE(ergebnis, int(mrOk));
        QCOMPARE(readBytes(daten + u"band.txt"_s), web.body);
        QVERIFY(dialoge().join(u'\n').contains(u"Bandplan geladen"_s));
    }
};

QTEST_MAIN(tst_fulldisk_window)
#include "tst_fulldisk_window.moc"
