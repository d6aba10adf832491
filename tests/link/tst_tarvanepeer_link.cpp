// The whole PC link against the real tarvane-peer process on 127.0.0.1.

#include "BriskoVersion.h"
#include "FileSizeLimit.h"
#include "LinkTestSupport.h"
#include "TKopplungsSchluessel.h"
#include "TTarvanePeer.h"
#include "TTetheringAppProfile.h"
#include "TTetheringForm.h"
#include "TTetheringObj.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QtTest>

#include <sys/stat.h>

using namespace LinkTest;

namespace {
const QByteArray kAppLogbuch = "<EOH>\r\n<CALL:5>DL1AB  <QSO_DATE:8>20240101  <COMMENT:4>gr\xFC\xDF  <EOR> \r\n"
                               "<CALL:4>F5XY  <QSO_DATE:8>20240102  <EOR> \r\n";

// One progress report from the form's fortschritt signal, kept in arrival order so a test can
// compare the whole sequence of states and texts.
struct Bericht
{
    // The raw enumTetherFortschritt value, stored as int so lists of it compare directly with
    // QList<int> literals.
    int status;
    // Name of the file the report is about; the upload test expects the app logbook's plain file
    // name here.
    QString datei;
    // Status text shown for this step, matched word for word against the expected German texts.
    QString text;
};
} // namespace

// Each slot drives the app's link and form against a tarvane-peer child process on loopback, with
// a fresh port, import folder and serve folder per test from init(); cleanup() ends the link
// before the peer.
class tst_TarvanePeerLink : public LinkTestBasis
{
    Q_OBJECT

    std::unique_ptr<Peer> peer;
    // Chosen anew in init(); the same number is the peer's --port and the app's discovery port,
    // which is how the app finds the peer without any other setup.
    quint16 port = 0;
    // Filled by the connection made in init() and cleared there, so it only holds reports from the
    // current test.
    QList<Bericht> berichte;
    // Not created in init(); the peer is expected to create it, and one test replaces it with a
    // plain file.
    QString importDir;
    // Folder the peer serves downloads from; created in init() because the download tests write
    // into it before the peer starts.
    QString serveDir;

    // The key is entered before the manager and profile start; an empty key skips entry
    // altogether, which the "no key" row of koppeltNie uses to start an app that has no key.
    // Returns false only if the key is refused.
    bool starteApp(const QString &call, const QByteArray &schluessel = peerSchluessel())
    {
        if (!schluessel.isEmpty() && !link->SchluesselEintragen(schluessel))
            return false;
        d->setPcIp(QStringLiteral("127.0.0.1"));
        form->InitTetheringManager(call);
        form->InitTetheringProfile(QStringLiteral("AppTRV"));
        return true;
    }
    // Assigning the unique_ptr destroys any earlier Peer object, so a restarted peer replaces the
    // old one; extra options such as --auth-timeout are appended after the fixed ones.
    bool startePeer(const QString &call, const QStringList &mehr = {})
    {
        peer = std::make_unique<Peer>();
        return peer->start(QStringList{QStringLiteral("--call"), call, QStringLiteral("--import-dir"), importDir,
                                       QStringLiteral("--listen"), QStringLiteral("127.0.0.1"),
                                       QStringLiteral("--port"), QString::number(port), QStringLiteral("--serve-dir"),
                                       serveDir}
                           + mehr);
    }
    // The name is appended to dir() with no separator of its own, so dir() must already end in
    // one.
    bool schreibeAppLogbuch(const QByteArray &inhalt)
    {
        // The app sends this file; its bytes are compared later with what arrives in the import
        // folder.
        return TestSupport::writeBytes(d->dir() + QStringLiteral("applogbuch.adi"), inhalt);
    }
    // The pattern leaves out import.adi, so the count is the number of uploaded copies only;
    // sorting by name keeps the order stable for index access.
    QStringList importDateien() const
    {
        return QDir(importDir).entryList({QStringLiteral("applogbuch-*.adi")}, QDir::Files, QDir::Name);
    }
    // Just the status column of berichte, in arrival order, for comparison with lists of enum
    // values.
    QList<int> zustaende() const
    {
        QList<int> r;
        for (const auto &b : berichte)
            r.append(b.status);
        return r;
    }
    // Pairs and waits until the link can carry data.
    bool koppeln()
    {
        // AutoConnect_ only starts the attempt; getOpen() turning true is the sign the link
        // carries data, and false after 10 s makes the caller's check fail.
        link->AutoConnect_();
        return QTest::qWaitFor([this] { return link->getOpen(); }, 10000);
    }

private Q_SLOTS:
    // peerSchluessel() with no argument is also the default key starteApp() enters, so a failure
    // here would make every pairing test fail later.
    void initTestCase()
    {
        // The peers' key exists before any peer starts (one test limits the file size).
        QVERIFY(!peerSchluessel().isEmpty());
    }
    // aufbauen() must run first, because the folders, link and form used below come from it.
    void init()
    {
        aufbauen();
        importDir = d->tmp.filePath(QStringLiteral("import"));
        serveDir = d->tmp.filePath(QStringLiteral("serve"));
        QVERIFY(QDir().mkpath(serveDir));
        // A result of 0 means no port was found, and the test stops before starting anything.
        port = freierPort();
        QVERIFY(port != 0);
        // Points the app's search at the peer's port; relaisKipptEinByte overrides this later to
        // put its relay in between.
        link->TetheringManager1()->setDiscoveryPort(port);
        berichte.clear();
        // The lambda's context object is the test itself, so the connection is dropped when the
        // test object goes away.
        connect(form.get(), &TTetheringForm::fortschritt, this, [this](int st, const QString &n, const QString &s) {
            berichte.append({st, n, s});
        });
    }
    // The link goes down before the peer ends; the peer is only ended when one was started,
    // because keinPeerErholungUndAbbruch begins without one.
    void cleanup()
    {
        linkAbbauen();
        if (peer)
            peer->beenden();
        peer.reset();
        abbauen();
    }

    // Full upload: pairing, send, import confirmation, UI state afterwards, then a second send
    // over the already open link.
    void uploadMitImportbestaetigung()
    {
        QVERIFY(startePeer(QStringLiteral("DL1ABC")));
        // The call has blanks and is upper-cased only in letters, so the test expects the app to
        // ignore the surrounding blanks when it derives its password.
        QVERIFY(starteApp(QStringLiteral(" dl1abc/p ").toUpper()));
        // The peer derives the same password from its callsign.
        peer->beenden();
        // The peer is restarted on the same port with the slash form of the call before any send,
        // so pairing happens with this instance.
        QVERIFY(startePeer(QStringLiteral("DL1ABC/P")));
        QVERIFY(schreibeAppLogbuch(kAppLogbuch));

        form->SendeAppLogbuch();
        // The second call comes while the first still waits for the link; the exact state list
        // below proves only one transfer ran.
        form->SendeAppLogbuch(); // while waiting for the link: refused, one transfer only
        // True while a send is in progress; it turns false again once the import is confirmed.
        QVERIFY(form->CmdSendeAppLogbuch());
        QVERIFY(form->statusBarVisible());
        // The hint appears only after the peer confirms the import, so it marks the end of the
        // whole transfer.
        QVERIFY(QTest::qWaitFor([this] { return !hinweise->liste.isEmpty(); }, 15000));

        // Exactly five states, from waiting to confirmed import; any extra or missing report fails
        // here.
        QCOMPARE(
            zustaende(),
            (QList<int>{eTetherFortschritt_WarteAufVerbindung, eTetherFortschritt_Verbunden, eTetherFortschritt_Sende,
                        eTetherFortschritt_Gesendet, eTetherFortschritt_GesendetUndImportiert}));
        const QStringList erwartet{QStringLiteral("warte auf Verbindung..."), QStringLiteral("verbunden"),
                                   QStringLiteral("sende Datei"), QStringLiteral("Datei gesendet"),
                                   QStringLiteral("Datei wurde verschickt")};
        // The comparison above already guarantees five reports, so erwartet[i] stays in range;
        // every report must name the same file.
        for (int i = 0; i < berichte.size(); ++i) {
            QCOMPARE(berichte[i].text, erwartet[i]);
            QCOMPARE(berichte[i].datei, QStringLiteral("applogbuch.adi"));
        }
        // Exactly one hint, with fixed title and text; after it the send command and all progress
        // UI are hidden again.
        QCOMPARE(hinweise->liste.size(), 1);
        QCOMPARE(hinweise->liste[0].first, QStringLiteral("Verbindung zu TARVANE"));
        QCOMPARE(hinweise->liste[0].second,
                 QStringLiteral("Die aktuelle APP-Logbuchdatei wurde in TARVANE (PC) eingetragen."));
        QVERIFY(!form->CmdSendeAppLogbuch());
        QVERIFY(!form->hinweisLayerVisible());
        QVERIFY(!form->statusBarVisible());
        QVERIFY(!form->fortschrittVisible());
        QVERIFY(texte.contains(QStringLiteral("Aufbau der Verbindung zu TARVANE (PC)")));
        QVERIFY(texte.contains(QStringLiteral("Verbindung zu TARVANE (PC)")));

        // The bytes arrive exactly, under a name the peer chose, and the records are collected.
        const QStringList dateien = importDateien();
        QCOMPARE(dateien.size(), 1);
        // The copy is byte for byte the sent logbook, including the non-ASCII comment bytes.
        QCOMPARE(TestSupport::readBytes(QDir(importDir).filePath(dateien[0])), kAppLogbuch);
        // import.adi did not exist before, and the sent logbook already starts with a header, so
        // its content equals the upload.
        QCOMPARE(TestSupport::readBytes(QDir(importDir).filePath(QStringLiteral("import.adi"))), kAppLogbuch);

        // A new export sends again over the open link: the finished entry stays and does not block.
        berichte.clear();
        // A header plus one record, to show how a second upload is merged into import.adi.
        QVERIFY(schreibeAppLogbuch("<EOH>\r\n<CALL:4>G0AA  <EOR> \r\n"));
        form->SendeAppLogbuch();
        QVERIFY(QTest::qWaitFor([this] { return hinweise->liste.size() == 2; }, 15000));
        QCOMPARE(zustaende(),
                 (QList<int>{eTetherFortschritt_Verbunden, eTetherFortschritt_Sende, eTetherFortschritt_Gesendet,
                             eTetherFortschritt_GesendetUndImportiert}));
        QCOMPARE(importDateien().size(), 2);
        // The second upload's header is not repeated: only its record is appended after the first
        // logbook.
        QCOMPARE(TestSupport::readBytes(QDir(importDir).filePath(QStringLiteral("import.adi"))),
                 kAppLogbuch + "<CALL:4>G0AA  <EOR> \r\n");
        // Both transfer entries stay listed; the finished first one did not block the second.
        QCOMPARE(link->arrDateiholen.size(), 2);
    }

    // The peer cannot store the file, so no confirmation comes; the app must stop at "sent" and
    // show its own hint layer until the user closes it.
    void gesendetZeigtHinweisschichtBisZurBestaetigung()
    {
        // A peer that cannot store the file never confirms: the entry stays sent.
        QVERIFY(startePeer(QStringLiteral("DL1ABC")));
        QVERIFY(starteApp(QStringLiteral("DL1ABC")));
        QVERIFY(koppeln());
        QVERIFY(schreibeAppLogbuch(kAppLogbuch));
        // Replacing the import folder with a plain file makes every write into it fail on the peer
        // side.
        QVERIFY(QDir(importDir).removeRecursively());
        QVERIFY(TestSupport::writeBytes(importDir, "kein Ordner"));
        form->SendeAppLogbuch();
        QVERIFY(QTest::qWaitFor([this] { return form->hinweisLayerVisible(); }, 10000));
        // Half a second more, so a late confirmation would have time to arrive and make the checks
        // below fail.
        QTest::qWait(500);
        QVERIFY(hinweise->liste.isEmpty());
        // Gesendet, not GesendetUndImportiert: without a confirmation the entry never moves on.
        QCOMPARE(link->arrDateiholen.last()->Status, eTetherFortschritt_Gesendet);
        QVERIFY(!form->CmdSendeAppLogbuch());
        QVERIFY(!form->statusBarVisible());
        QCOMPARE(form->hinweisLayerText(),
                 QStringLiteral("Die aktuelle APP-Logdatei wurde gesendet. Auf dem PC erscheint jetzt das "
                                "Importfenster von TARVANE."));
        // Closing the layer is the only step that hides it; no timer does.
        form->LayoutAppLogbuchHinweisSchliessen();
        QVERIFY(!form->hinweisLayerVisible());
    }

    // The desktop side's disk is full: it neither keeps a cut-off copy nor
    // confirms an import that did not happen.
    void volleFestplatteBeimPeer()
    {
        {
            // The braces end the limit's lifetime right after the start; 16 bytes is far less than
            // the test logbook, so the peer's write fails while the test process writes without
            // the limit afterwards.
            const FileSizeLimit voll(16); // inherited by the peer process only
            QVERIFY(startePeer(QStringLiteral("DL1ABC")));
        }
        QVERIFY(starteApp(QStringLiteral("DL1ABC")));
        QVERIFY(schreibeAppLogbuch(kAppLogbuch));
        form->SendeAppLogbuch();
        // Waiting for "sent" first, then for the peer's own log line, proves the data arrived and
        // the failure happened on the peer.
        QVERIFY(QTest::qWaitFor([this] { return zustaende().contains(eTetherFortschritt_Gesendet); }, 15000));
        QVERIFY(QTest::qWaitFor([this] { return peer->log.contains(QLatin1String("kann nicht gespeichert werden")); },
                                5000));
        // An extra second leaves room for a wrong confirmation to arrive before the checks.
        QTest::qWait(1000);
        QVERIFY(!zustaende().contains(eTetherFortschritt_GesendetUndImportiert));
        QVERIFY(hinweise->liste.isEmpty());
        // Neither a per-upload copy nor import.adi may exist, so no cut-off file is left behind.
        QVERIFY(importDateien().isEmpty());
        QVERIFY(!QFile::exists(QDir(importDir).filePath(QStringLiteral("import.adi"))));
        // Aborting ends the waiting transfer, since no confirmation will ever finish it.
        form->btnTetheringAbbruchClick();
    }

    // The app pairs only with the key the PC shows and the same callsign; each
    // refusal has its own status text, and nothing reaches the PC.
    void koppeltNie_data()
    {
        // The app's call; the peer always runs with the same fixed call, so a different value here
        // means a call mismatch.
        QTest::addColumn<QString>("call");
        // False means a fresh random key from Neu(), which differs from the peer's key.
        QTest::addColumn<bool>("richtigerSchluessel");
        // False clears the key, so starteApp() enters none at all.
        QTest::addColumn<bool>("mitSchluessel");
        // Text the app must show for this refusal.
        QTest::addColumn<QString>("status");
        // Line expected in the peer's log; empty when the app never contacts the peer.
        QTest::addColumn<QString>("peerLog");
        // Right key, other call: the peer reports a different callsign.
        QTest::newRow("other call") << "DL9XYZ" << true << true
                                    << "Fehler bei Verbindung zu TARVANE (PC) [anderes Rufzeichen am PC]"
                                    << "anderes Rufzeichen";
        // Right call, fresh key: the peer reports a wrong key.
        QTest::newRow("wrong key") << "DL1ABC" << false << true
                                   << "Fehler bei Verbindung zu TARVANE (PC) [PC-Schlüssel falsch]"
                                   << "falscher Schlüssel";
        // No key: the app refuses before trying and asks for the key in its own message.
        QTest::newRow("no key") << "DL1ABC" << false << false
                                << "Kein PC-Schlüssel: bitte unter \"QSOs exportieren\" eintragen" << QString();
    }
    void koppeltNie()
    {
        QFETCH(QString, call);
        QFETCH(bool, richtigerSchluessel);
        QFETCH(bool, mitSchluessel);
        QFETCH(QString, status);
        QFETCH(QString, peerLog);
        QVERIFY(startePeer(QStringLiteral("DL1ABC")));
        // Neu() gives a new random key each call, so it never matches the peer's stored key.
        QByteArray schluessel = richtigerSchluessel ? peerSchluessel() : TKopplungsSchluessel::Neu();
        if (!mitSchluessel)
            schluessel.clear();
        QVERIFY(starteApp(call, schluessel));
        QVERIFY(schreibeAppLogbuch(kAppLogbuch));
        // The spy counts every pairing, including one that a later recovery round might make.
        QSignalSpy gekoppelt(link.get(), &TTetheringObj::gepaart);
        form->SendeAppLogbuch();
        // On failure the message lists every status text seen, joined by slashes.
        QVERIFY2(QTest::qWaitFor([&] { return texte.contains(status); }, 10000), qPrintable(texte.join(u" / ")));
        if (!peerLog.isEmpty())
            QVERIFY(QTest::qWaitFor([&] { return peer->log.contains(peerLog); }, 5000));
        // The recovery cycle tries again (without a key nothing is tried); it never pairs.
        QTest::qWait(2500);
        QCOMPARE(gekoppelt.size(), 0);
        QVERIFY(link->Status.Paired != eTetherStatusPaired_Paired);
        QVERIFY(importDateien().isEmpty());
        // The peer logs nothing about a pairing, so the refusal held on its side as well.
        QVERIFY(!peer->log.contains(QLatin1String("gekoppelt")));
        if (!mitSchluessel) {
            // Without a key nothing at all was sent.
            QVERIFY(funk->gesendet.isEmpty());
            // Typing the key later starts the waiting send.
            QVERIFY(form->schluesselEintragen(TKopplungsSchluessel::Anzeige(peerSchluessel()).toLower()));
            QVERIFY(QTest::qWaitFor([this] { return hinweise->liste.size() == 1; }, 15000));
            QCOMPARE(importDateien().size(), 1);
        }
        form->btnTetheringAbbruchClick();
    }

    // No peer is started at first, so the app goes round its recovery cycle until the user aborts.
    void keinPeerErholungUndAbbruch()
    {
        QVERIFY(starteApp(QStringLiteral("DL1ABC")));
        QVERIFY(schreibeAppLogbuch(kAppLogbuch));
        form->SendeAppLogbuch();
        // Two rounds of the recovery cycle.
        QVERIFY(QTest::qWaitFor(
            [this] { return texte.count(QStringLiteral("Aufbau der Verbindung zu TARVANE (PC)")) >= 2; }, 15000));
        const QStringList runde{QStringLiteral("Aufbau der Verbindung zu TARVANE (PC)"),
                                QStringLiteral("Verbindungsaufbau (Manager nicht gefunden)"),
                                QStringLiteral("TARVANE (PC) antwortet nicht"),
                                QStringLiteral("Neuaufbau der Verbindung zu TARVANE (PC)")};
        // indexOf finds the first round; five texts from there are the four steps of the round
        // followed by the start of the next.
        QCOMPARE(texte.mid(texte.indexOf(runde[0]), 5), runde + QStringList{runde[0]});
        QCOMPARE(link->arrDateiholen.size(), 1);
        // The single entry never got past waiting for the link.
        QCOMPARE(link->arrDateiholen[0]->Status, eTetherFortschritt_WarteAufVerbindung);

        form->btnTetheringAbbruchClick();
        QVERIFY(!form->CmdSendeAppLogbuch());
        QVERIFY(!form->statusBarVisible());
        // The progress area stays visible but empty, with the spinner stopped.
        QVERIFY(form->fortschrittVisible());
        QVERIFY(form->fortschrittText().isEmpty());
        QVERIFY(!form->spinnerRunning());
        // The last report is the abort, with its own state and text.
        QCOMPARE(berichte.last().status, int(eTetherFortschritt_AbbruchDatenaustausch));
        QCOMPARE(berichte.last().text, QStringLiteral("Abbruch"));
        QVERIFY(link->arrDateiholen.isEmpty());
        QCOMPARE(link->GetStatusHinweis(), QStringLiteral("Verbindung abgebrochen"));
        // The cycle has stopped: nothing connects or resets any more.
        const int anzahl = funk->gesendet.size();
        texte.clear();
        QTest::qWait(2500);
        QCOMPARE(funk->gesendet.size(), anzahl);
        QVERIFY(texte.isEmpty());
        QVERIFY(!link->TetheringManager1()->autoConnectLaeuft());

        // A later pairing does not restart the send: the abort cleared the wish.
        QVERIFY(startePeer(QStringLiteral("DL1ABC")));
        QVERIFY(koppeln());
        // 800 ms gives a restarted send time to create an entry; none may appear.
        QTest::qWait(800);
        QVERIFY(link->arrDateiholen.isEmpty());
        QVERIFY(importDateien().isEmpty());
    }

    void peerBeendetSich()
    {
        QVERIFY(startePeer(QStringLiteral("DL1ABC")));
        QVERIFY(starteApp(QStringLiteral("DL1ABC")));
        QVERIFY(schreibeAppLogbuch(kAppLogbuch));
        QVERIFY(koppeln());
        // A download entry for a file that does not exist, with no callback; it only has to be
        // pending when the peer leaves.
        link->LadeDatei(QStringLiteral("gibtsnicht.txt"), d->tmp.filePath(QStringLiteral("x.txt")), nullptr);
        // With the timer stopped the entry cannot be sent or fail on its own, so only the shutdown
        // can remove it.
        link->TimerSendeHolen.stop(); // keep the download entry waiting
        peer->beenden();
        // The peer ending normally gives the Shutdown state, not an error.
        QVERIFY(QTest::qWaitFor([this] { return link->Status.Paired == eTetherStatusPaired_Shutdown; }, 5000));
        QCOMPARE(link->GetStatusHinweis(), QStringLiteral("Verbindung beendet. [ShutDown]"));
        QVERIFY(link->arrDateiholen.isEmpty());
        QVERIFY(!link->getOpen());
        // No reset follows by itself.
        QVERIFY(!link->TimerDoResetAll.isActive());
        QVERIFY(!link->TimerDoAutoconnect.isActive());
    }

    // The network watch: a lost network shows, and the link comes back by itself.
    void netzWegUndZurueck()
    {
        QVERIFY(startePeer(QStringLiteral("DL1ABC")));
        QVERIFY(starteApp(QStringLiteral("DL1ABC")));
        QVERIFY(koppeln());
        bool online = false;
        link->setIstOnline([&online] { return online; });
        // With the network reported as gone the link must close by itself within 3 s.
        QVERIFY(QTest::qWaitFor([this] { return !link->getOpen(); }, 3000));
        QCOMPARE(form->statusText(), QStringLiteral("Verbindung zu TARVANE (PC) beendet. [kein WLAN]"));
        QVERIFY(!form->statusOffen());
        // Reporting the network as back is all it takes; no call from the test reopens the link.
        online = true;
        QVERIFY(QTest::qWaitFor([this] { return link->getOpen(); }, 5000));
        QVERIFY(QTest::qWaitFor([this] { return form->statusText() == QStringLiteral("Verbindung zu TARVANE (PC)"); },
                                5000));
        QVERIFY(form->statusOffen());
        link->setIstOnline([] { return true; });
    }

    // Changing the PC address must close the link through a reset and let the next send connect to
    // the new address.
    void adresswechselGehtUeberReset()
    {
        QVERIFY(startePeer(QStringLiteral("DL1ABC")));
        QVERIFY(starteApp(QStringLiteral("DL1ABC")));
        QVERIFY(koppeln());
        QCOMPARE(link->LetzteConnectadresse, QStringLiteral("127.0.0.1"));
        // Letters are ignored, the old address stays.
        QVERIFY(!form->editIPVerlassen(QStringLiteral("pc.local")));
        QCOMPARE(d->setups().GetApp().PC_IP, QStringLiteral("127.0.0.1"));
        // Accepted input closes the link at once, as the next check shows.
        QVERIFY(form->editIPVerlassen(QStringLiteral("127,0,0,1")));
        QVERIFY(!link->getOpen());
        texte.clear();
        QVERIFY(schreibeAppLogbuch(kAppLogbuch));
        form->SendeAppLogbuch();
        QVERIFY(QTest::qWaitFor([this] { return hinweise->liste.size() == 1; }, 15000));
        // The stored address is kept exactly as typed, commas included.
        QCOMPARE(link->LetzteConnectadresse, QStringLiteral("127,0,0,1"));
        // The link is ended before the new connection is started.
        QVERIFY(texte.indexOf(QStringLiteral("Verbindung wird beendet."))
                < texte.indexOf(QStringLiteral("Aufbau der Verbindung zu TARVANE (PC)")));
        // Needed because indexOf returns -1 when a text is missing, and -1 would pass the ordering
        // check above.
        QVERIFY(texte.indexOf(QStringLiteral("Verbindung wird beendet.")) >= 0);
        QCOMPARE(importDateien().size(), 1);
    }

    void download_data()
    {
        // Name the app asks the peer for.
        QTest::addColumn<QString>("fern");
        // False points the local file into a folder that does not exist.
        QTest::addColumn<bool>("zielSchreibbar");
        // The exact list of states the download callback must see.
        QTest::addColumn<QList<int>>("erwartet");
        // Template of the failure hint, with %1 replaced by the local path; empty when no hint is
        // expected.
        QTest::addColumn<QString>("hinweis");
        // The four states every successful transfer passes before it is stored.
        const QList<int> bisStart{eTetherFortschritt_Verbunden, eTetherFortschritt_Angefordert,
                                  eTetherFortschritt_StartEmpfang, eTetherFortschritt_Empfangen};
        QTest::newRow("gespeichert") << "band.txt" << true << (bisStart + QList<int>{eTetherFortschritt_Gespeichert})
                                     << QString();
        // The transfer arrives but cannot be written, so it ends in SpeicherFehler and a hint.
        QTest::newRow("nicht speicherbar")
            << "band.txt" << false << (bisStart + QList<int>{eTetherFortschritt_SpeicherFehler})
            << "Beim Speichern der Datei trat ein Fehler auf. Evtl. ist nicht genügend Speicherplatz auf dem "
               "Gerät verfügbar. (%1)";
        // A name with a path part is refused by the peer after the request, so only two states are
        // reported.
        QTest::newRow("Pfad im Namen") << "../geheim.txt" << true
                                       << QList<int>{eTetherFortschritt_Verbunden, eTetherFortschritt_Angefordert}
                                       << QString();
        // A backslash counts as a path part as well.
        QTest::newRow("Rueckstrich im Namen")
            << "a\\band.txt" << true << QList<int>{eTetherFortschritt_Verbunden, eTetherFortschritt_Angefordert}
            << QString();
    }
    void download()
    {
        QFETCH(QString, fern);
        QFETCH(bool, zielSchreibbar);
        QFETCH(QList<int>, erwartet);
        QFETCH(QString, hinweis);
        // 13 bytes: eight letters, CR LF and three bytes including a NUL; the explicit length
        // keeps everything after the NUL.
        const QByteArray inhalt("Bandplan\r\n\x00\x01\xFF", 13);
        QVERIFY(TestSupport::writeBytes(QDir(serveDir).filePath(QStringLiteral("band.txt")), inhalt));
        // A file beside the serve folder; a "../" name from inside it would reach this file.
        QVERIFY(TestSupport::writeBytes(d->tmp.filePath(QStringLiteral("geheim.txt")), "geheim"));
        QVERIFY(startePeer(QStringLiteral("DL1ABC")));
        QVERIFY(starteApp(QStringLiteral("DL1ABC")));
        QVERIFY(koppeln());
        // The folder "fehlt" is never created, so writing there fails.
        const QString lokal = zielSchreibbar ? d->tmp.filePath(QStringLiteral("geladen.txt"))
                                             : d->tmp.filePath(QStringLiteral("fehlt/geladen.txt"));
        QList<int> zustaende;
        QStringList texteDl;
        // The callback gets each state; every report must name the requested file.
        link->LadeDatei(fern, lokal, [&](enumTetherFortschritt st, const QString &name, const QString &s) {
            QCOMPARE(name, fern);
            zustaende.append(st);
            texteDl.append(s);
        });
        // More than two expected states means a transfer takes place; the two-state rows are the
        // refused names.
        if (erwartet.size() > 2) {
            QVERIFY(QTest::qWaitFor([&] { return zustaende.size() == erwartet.size(); }, 10000));
            // Entries 1 to 3 are the texts for Angefordert, StartEmpfang and Empfangen.
            QCOMPARE(texteDl.mid(1, 3),
                     (QStringList{QStringLiteral("Datei angefordert"), QStringLiteral("empfange Datei..."),
                                  QStringLiteral("Datei wird gespeichert...")}));
        } else {
            // A name with a path is refused by the peer with a comm error; nothing is served.
            QVERIFY(QTest::qWaitFor(
                [this] { return texte.contains(QStringLiteral("Fehler bei Verbindung zu TARVANE (PC) [Comm]")); },
                10000));
            // The refusal comes from the peer's own name check.
            QVERIFY(peer->log.contains(QStringLiteral("ungültiger Dateiname")));
        }
        QCOMPARE(zustaende, erwartet);
        if (erwartet.last() == eTetherFortschritt_Gespeichert) {
            QCOMPARE(texteDl.last(), QStringLiteral("Datei geladen"));
            QCOMPARE(TestSupport::readBytes(lokal), inhalt);
            // The entry itself keeps Empfangen; the stored state is reported to the callback only.
            QCOMPARE(link->arrDateiholen[0]->Status, eTetherFortschritt_Empfangen);
        }
        if (!hinweis.isEmpty()) {
            // Only the storage failure row has a hint; its callback text and the hint's title and
            // text are fixed.
            QCOMPARE(texteDl.last(), QStringLiteral("Datei nicht geladen (2)"));
            QCOMPARE(hinweise->liste.size(), 1);
            QCOMPARE(hinweise->liste[0].first, QStringLiteral("Laden fehlgeschlagen"));
            QCOMPARE(hinweise->liste[0].second, hinweis.arg(lokal));
        }
        // The file next to the serve folder never ends up in the import folder.
        QVERIFY(!QFile::exists(d->tmp.filePath(QStringLiteral("import/geheim.txt"))));
    }

    void peerUebersteht_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Each row is written raw to the peer's port by a client that never pairs; explicit
        // lengths keep bytes after any NUL.
        QTest::newRow("Muell") << QByteArray("\x00\x00\x00\x05\xEE\x01\x02\x03\x04GET / HTTP/1.0\r\n\r\n", 27);
        QTest::newRow("zu gross") << QByteArray("\x7F\xFF\xFF\xFF", 4);
        QTest::newRow("abgeschnitten") << QByteArray("\x00\x00\x01\x00\x01\x00\x01", 7);
        QTest::newRow("Nachricht vor der Kopplung") << QByteArray("\x00\x00\x00\x01\x09", 5);
        // Nothing is written: the peer has to drop an idle connection through its pairing time
        // limit.
        QTest::newRow("nichts") << QByteArray();
    }
    void peerUebersteht()
    {
        QFETCH(QByteArray, bytes);
        // A 400 ms pairing limit lets the 5 s wait below cover every row.
        QVERIFY(startePeer(QStringLiteral("DL1ABC"), {QStringLiteral("--auth-timeout"), QStringLiteral("400")}));
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(s.waitForConnected(3000));
        s.write(bytes);
        s.flush();
        // Only the "abgeschnitten" row has 7 bytes; that client leaves itself before the frame is
        // complete.
        if (bytes.size() == 7)
            s.disconnectFromHost(); // vanishes in the middle of a frame
        // The peer drops the connection (at the latest after its pairing time limit)...
        QVERIFY(QTest::qWaitFor([&] { return s.state() == QAbstractSocket::UnconnectedState; }, 5000));
        // The peer process is still running after the bad input.
        QCOMPARE(peer->proc.state(), QProcess::Running);
        // ...and still pairs with the app afterwards.
        QVERIFY(starteApp(QStringLiteral("DL1ABC")));
        QVERIFY(koppeln());
    }

    // One address that holds connections open (and never proves the key) gets
    // only two places; the app from another address still pairs and sends.
    void eineAdresseSperrtNichtAus()
    {
        QVERIFY(startePeer(QStringLiteral("DL1ABC")));
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (int i = 0; i < 8; ++i) {
            sockets.push_back(std::make_unique<QTcpSocket>());
            QVERIFY(sockets.back()->bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
            sockets.back()->connectToHost(QHostAddress::LocalHost, port);
            QVERIFY(sockets.back()->waitForConnected(3000));
        }
        // The last of the eight is expected to be closed at once.
        QVERIFY(QTest::qWaitFor([&] { return sockets.back()->state() == QAbstractSocket::UnconnectedState; }, 3000));
        // 200 ms more so every refused socket has reached its final state before counting.
        QTest::qWait(200);
        int offen = 0;
        for (const auto &s : sockets)
            offen += s->state() == QAbstractSocket::ConnectedState ? 1 : 0;
        // Exactly two from that address stay open.
        QCOMPARE(offen, 2);
        QVERIFY(starteApp(QStringLiteral("DL1ABC")));
        QVERIFY(schreibeAppLogbuch(kAppLogbuch));
        form->SendeAppLogbuch();
        QVERIFY(QTest::qWaitFor([this] { return hinweise->liste.size() == 1; }, 15000));
        // The two that never proved anything are dropped after the pairing time limit.
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (const auto &s : sockets) {
                    if (s->state() == QAbstractSocket::ConnectedState)
                        return false;
                }
                return true;
            },
            6000));
    }

    // The command line in the usual GNU form, options from the config file,
    // exit codes 0 / 1 (runtime) / 2 (usage).
    void aufruf_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("konfig");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("ausgabe");
        // Help goes to the output with exit code 0.
        QTest::newRow("help") << QStringList{"--help"} << QByteArray() << 0 << "Aufruf: tarvane-peer [OPTION]...";
        // The version line carries the same version text the app uses.
        QTest::newRow("version") << QStringList{"--version"} << QByteArray() << 0
                                 << "tarvane-peer (Brisko) " + BriskoVersion::text();
        // Usage errors exit with 2.
        QTest::newRow("unknown option") << QStringList{"--bogus"} << QByteArray() << 2 << "unbekannte Option";
        QTest::newRow("no call") << QStringList{} << QByteArray() << 2 << "--call fehlt";
        // 70000 is above the largest TCP port, 65535.
        QTest::newRow("bad port") << QStringList{"--call", "DL1ABC", "--port", "70000"} << QByteArray() << 2
                                  << "ungültiger Port";
        // An invalid port in the config file gives the same usage error as on the command line.
        QTest::newRow("bad port in the config file")
            << QStringList{"--call", "DL1ABC"} << QByteArray("port=abc\n") << 2 << "ungültiger Port";
        // The listen address cannot be bound, so the error comes at runtime with code 1.
        QTest::newRow("address not to be opened")
            << QStringList{"--call", "DL1ABC", "--listen", "192.0.2.1", "--port", "47"} << QByteArray() << 1
            << "Port kann nicht geöffnet werden";
        // The config folder is a file, so the key cannot be written: runtime error 1.
        QTest::newRow("key cannot be kept")
            << QStringList{"--show-key"} << QByteArray("kein Ordner") << 1 << "Schlüssel kann nicht gespeichert werden";
    }
    void aufruf()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, konfig);
        QFETCH(int, code);
        QFETCH(QString, ausgabe);
        QTemporaryDir ordner;
        // This row alone puts a plain file where the config folder would be.
        if (QTest::currentDataTag() == QLatin1String("key cannot be kept")) {
            // The config folder is a file: nothing can be kept there.
            QVERIFY(TestSupport::writeBytes(ordner.filePath(QStringLiteral("config")), konfig));
        } else if (!konfig.isEmpty()) {
            // Config file path under the given folder, matching where the peer looks.
            QVERIFY(QDir().mkpath(ordner.filePath(QStringLiteral("config/tarvane-peer"))));
            QVERIFY(TestSupport::writeBytes(ordner.filePath(QStringLiteral("config/tarvane-peer/tarvane-peer.conf")),
                                            konfig));
        }
        QString text;
        // Runs the peer with its config and data under the temporary folder; the output text is
        // captured and the exit code returned.
        QCOMPARE(peerAufruf(args, &text, ordner.path()), code);
        // On failure the whole output is printed.
        QVERIFY2(text.contains(ausgabe), qPrintable(text));
    }

    // --show-key shows the key the first start made; --new-key makes another,
    // with which the app's old key no longer pairs.
    void neuerSchluessel()
    {
        QTemporaryDir ordner;
        // The first call makes the key, the second must return the same one.
        const QByteArray erster = peerSchluessel(ordner.path());
        QCOMPARE(erster.size(), 16);
        QCOMPARE(peerSchluessel(ordner.path()), erster);
        struct stat st
        { };
        QCOMPARE(
            ::stat(QFile::encodeName(ordner.filePath(QStringLiteral("config/tarvane-peer/kopplung.conf"))).constData(),
                   &st),
            0);
        // The key file is readable and writable by the owner only.
        QCOMPARE(st.st_mode & 0777, 0600u);
        QString text;
        // --new-key prints the new key in display form and exits with 0.
        QCOMPARE(peerAufruf({QStringLiteral("--new-key")}, &text, ordner.path()), 0);
        QByteArray zweiter;
        // The printed key must pass the same reader the app uses.
        QCOMPARE(TKopplungsSchluessel::Lies(text.trimmed(), zweiter), TKopplungsSchluessel::Pruefung::Ok);
        QVERIFY(zweiter != erster);
        // --show-key now returns the new key.
        QCOMPARE(peerSchluessel(ordner.path()), zweiter);
    }

    // Options from the config file, the command line winning; without
    // --import-dir the import goes to $XDG_DATA_HOME/tarvane-peer/import.
    void konfigDateiUndVorgabeOrdner()
    {
        QTemporaryDir ordner;
        QVERIFY(QDir().mkpath(ordner.filePath(QStringLiteral("config/tarvane-peer"))));
        // The config file sets call, listen and port; the command line gives call and port again
        // and must win, while listen comes from the file.
        QVERIFY(TestSupport::writeBytes(ordner.filePath(QStringLiteral("config/tarvane-peer/tarvane-peer.conf")),
                                        "call=DL9XYZ\nlisten=127.0.0.1\nport=1\n"));
        // Started by hand, not through startePeer(), so there is no --import-dir and the peer uses
        // its default folder under ordner.
        peer = std::make_unique<Peer>();
        peer->ordner = ordner.path();
        QVERIFY(peer->start(
            {QStringLiteral("--call"), QStringLiteral("DL1ABC"), QStringLiteral("--port"), QString::number(port)}));
        // This peer has its own key in ordner, so the app must be given that key, not the shared
        // one.
        QVERIFY(starteApp(QStringLiteral("DL1ABC"), peerSchluessel(ordner.path())));
        QVERIFY(schreibeAppLogbuch(kAppLogbuch));
        form->SendeAppLogbuch();
        QVERIFY(QTest::qWaitFor([this] { return hinweise->liste.size() == 1; }, 15000));
        // The default import folder lies under data/tarvane-peer inside ordner.
        QCOMPARE(TestSupport::readBytes(ordner.filePath(QStringLiteral("data/tarvane-peer/import/import.adi"))),
                 kAppLogbuch);
    }

    // What the peer appends to import.adi, and what it refuses.
    void anhaengen_data()
    {
        QTest::addColumn<QByteArray>("empfangen");
        QTest::addColumn<QString>("vorher"); // "", "datei", "link", "fifo"
        QTest::addColumn<bool>("angenommen");
        QTest::addColumn<QByteArray>("importDanach");
        // 716800 bytes, matching the COMMENT length in the row below.
        const QByteArray lang(700 * 1024, 'x'); // longer than the pieces it is read in
        // Text before the header is dropped, the header becomes "<EOH>" with CR LF, line ends
        // become CR LF and blank lines vanish.
        QTest::newRow("new import.adi gets a header")
            << QByteArray("ADIF\n<EOH>\n\n<CALL:4>G0AA <EOR>\n  \n<CALL:4>G0AB <EOR>") << "" << true
            << QByteArray("<EOH>\r\n<CALL:4>G0AA <EOR>\r\n<CALL:4>G0AB <EOR>\r\n");
        // A lower-case header is accepted, is not repeated and the record goes after the existing
        // one.
        QTest::newRow("appended to an existing one")
            << QByteArray("<eoh>\r\n<CALL:4>G0AA <EOR>\r\n") << "datei" << true
            << QByteArray("<EOH>\r\n<CALL:4>F5XY <EOR>\r\n<CALL:4>G0AA <EOR>\r\n");
        // The record arrives whole even though it is longer than one read.
        QTest::newRow("a long record in pieces")
            << QByteArray("<EOH>\r\n<COMMENT:716800>" + lang + "<EOR>\r\n") << "" << true
            << QByteArray("<EOH>\r\n<COMMENT:716800>" + lang + "<EOR>\r\n");
        // Refused: the existing file stays unchanged.
        QTest::newRow("without <EOH>") << QByteArray("<CALL:4>G0AA <EOR>\r\n") << "datei" << false
                                       << QByteArray("<EOH>\r\n<CALL:4>F5XY <EOR>\r\n");
        // A record without its end marker is refused and no file is created.
        QTest::newRow("without a record") << QByteArray("<EOH>\r\n<CALL:4>G0AA\r\n") << "" << false << QByteArray();
        // Refused; the link's target must keep its content.
        QTest::newRow("import.adi a symbolic link")
            << QByteArray("<EOH>\r\n<CALL:4>G0AA <EOR>\r\n") << "link" << false << QByteArray();
        // Refused, and the file is never read back.
        QTest::newRow("import.adi a FIFO")
            << QByteArray("<EOH>\r\n<CALL:4>G0AA <EOR>\r\n") << "fifo" << false << QByteArray();
    }
    void anhaengen()
    {
        QFETCH(QByteArray, empfangen);
        QFETCH(QString, vorher);
        QFETCH(bool, angenommen);
        QFETCH(QByteArray, importDanach);
        const QString ein = d->tmp.filePath(QStringLiteral("empfangen.adi"));
        const QString import = d->tmp.filePath(QStringLiteral("import.adi"));
        const QString ziel = d->tmp.filePath(QStringLiteral("geheim.txt"));
        QVERIFY(TestSupport::writeBytes(ein, empfangen));
        QVERIFY(TestSupport::writeBytes(ziel, "geheim\n"));
        // Builds what exists at import.adi before the call: nothing, a file, a link to geheim.txt
        // or a FIFO.
        if (vorher == QLatin1String("datei"))
            QVERIFY(TestSupport::writeBytes(import, "<EOH>\r\n<CALL:4>F5XY <EOR>\r\n"));
        else if (vorher == QLatin1String("link"))
            QVERIFY(QFile::link(ziel, import));
        else if (vorher == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(import).constData(), 0600), 0);
        QString fehler;
        // Called directly, without a peer process.
        QCOMPARE(TTarvanePeer::HaengeAn(ein, import, fehler), angenommen);
        // The error text is empty exactly when the data is accepted.
        QCOMPARE(fehler.isEmpty(), angenommen);
        // Reading a FIFO with no writer would block, so that row is not read back.
        if (vorher != QLatin1String("fifo"))
            QCOMPARE(TestSupport::readBytes(QFileInfo(import).isSymLink() ? ziel : import),
                     vorher == QLatin1String("link") ? QByteArray("geheim\n") : importDanach);
    }

    // An upload without <EOH> is refused and not confirmed; the app stays at "sent".
    void uploadOhneKopfWirdNichtBestaetigt()
    {
        QVERIFY(startePeer(QStringLiteral("DL1ABC")));
        QVERIFY(starteApp(QStringLiteral("DL1ABC")));
        // Records only, with no header.
        QVERIFY(schreibeAppLogbuch("<CALL:4>G0AA <EOR>\r\n"));
        form->SendeAppLogbuch();
        // On failure the peer log and the app texts are printed together.
        QVERIFY2(QTest::qWaitFor([this] { return peer->log.contains(QStringLiteral("nicht übernommen")); }, 15000),
                 qPrintable(peer->log + texte.join(u'/')));
        // Half a second more so a wrong confirmation would have time to arrive.
        QTest::qWait(500);
        QVERIFY(hinweise->liste.isEmpty());
        QCOMPARE(link->arrDateiholen.last()->Status, eTetherFortschritt_Gesendet);
        QVERIFY(importDateien().isEmpty());
        QVERIFY(!QFile::exists(QDir(importDir).filePath(QStringLiteral("import.adi"))));
        // Hidden files are counted too, so a dot-named temporary file left by the refused upload
        // would show here.
        QCOMPARE(QDir(importDir).entryList(QDir::Files | QDir::Hidden).size(), 0); // no temporary file left
    }

    // Answers of other managers, sent to the app's discovery socket while it is
    // paired, never end the pairing; the send still goes through.
    void gefaelschteAntwortenStoerenNicht()
    {
        QVERIFY(startePeer(QStringLiteral("DL1ABC")));
        QVERIFY(starteApp(QStringLiteral("DL1ABC")));
        QVERIFY(koppeln());
        // Counts every unpairing the manager reports during the forged answers.
        QSignalSpy entkoppelt(link->TetheringManager1(), &TTetheringManager::OnUnPairManager);
        // The id the app holds on to after pairing; half of the forged answers reuse it.
        const QString gepinnt = link->TetheringManager1()->gepinnteId();
        QVERIFY(!gepinnt.isEmpty());
        // The app's discovery socket port, the target of the forged answers.
        const quint16 ziel = link->TetheringManager1()->suchPort();
        QVERIFY(ziel != 0);
        QUdpSocket faelscher;
        QVERIFY(faelscher.bind(QHostAddress::LocalHost, 0));
        // 20 answers 100 ms apart, alternating between the pinned id on even i and foreign ids on
        // odd i.
        for (int i = 0; i < 20; ++i) {
            const QString id = i % 2 == 0 ? gepinnt : QStringLiteral("fremd-%1").arg(i);
            faelscher.writeDatagram(TTetheringManager::AntwortDatagramm(id, QStringLiteral("TARVANE"), 9),
                                    QHostAddress::LocalHost, ziel);
            QTest::qWait(100);
        }
        // Still paired, link open, no reset scheduled.
        QCOMPARE(entkoppelt.size(), 0);
        QVERIFY(link->getOpen());
        QVERIFY(!link->TimerDoResetAll.isActive());
        // A send after the forged answers still goes through.
        QVERIFY(schreibeAppLogbuch(kAppLogbuch));
        form->SendeAppLogbuch();
        QVERIFY(QTest::qWaitFor([this] { return hinweise->liste.size() == 1; }, 15000));
        QCOMPARE(entkoppelt.size(), 0);
    }

    // A relay in the path that flips one byte after the pairing ends the
    // session: nothing is imported and nothing confirmed.
    void relaisKipptEinByte()
    {
        QVERIFY(startePeer(QStringLiteral("DL1ABC")));
        // The relay answers the app's probe with its own port and forwards to the peer.
        const quint16 relaisPort = freierPort();
        QUdpSocket udp;
        QVERIFY(udp.bind(QHostAddress::LocalHost, relaisPort));
        // Every probe is answered as if from a manager listening on the relay's port, so the app
        // connects to the relay and not to the peer.
        connect(&udp, &QUdpSocket::readyRead, &udp, [&] {
            while (udp.hasPendingDatagrams()) {
                const QNetworkDatagram dg = udp.receiveDatagram();
                udp.writeDatagram(TTetheringManager::AntwortDatagramm(QStringLiteral("relais"),
                                                                      QStringLiteral("TARVANE"), relaisPort),
                                  dg.senderAddress(), quint16(dg.senderPort()));
            }
        });
        QTcpServer tcp;
        QVERIFY(tcp.listen(QHostAddress::LocalHost, relaisPort));
        // Bytes passed from app to peer so far; together with gekippt this makes exactly one byte
        // change at stream offset 4000.
        qint64 weitergereicht = 0;
        bool gekippt = false;
        connect(&tcp, &QTcpServer::newConnection, &tcp, [&] {
            while (QTcpSocket *app = tcp.nextPendingConnection()) {
                // Parented to the app socket, so it is deleted with it.
                auto *pc = new QTcpSocket(app);
                pc->connectToHost(QHostAddress::LocalHost, port);
                // Data from the peer goes to the app unchanged.
                connect(pc, &QTcpSocket::readyRead, app, [=] { app->write(pc->readAll()); });
                connect(app, &QTcpSocket::readyRead, pc, [&, app, pc] {
                    QByteArray b = app->readAll();
                    // Past the handshake and the profiles: inside the logbook.
                    const qint64 stelle = 4000 - weitergereicht;
                    if (!gekippt && stelle >= 0 && stelle < b.size()) {
                        // XOR with 0x20 changes one bit of that byte.
                        b[stelle] = char(b[stelle] ^ 0x20);
                        gekippt = true;
                    }
                    weitergereicht += b.size();
                    pc->write(b);
                });
                // Either side leaving ends the other, so neither is left half open.
                connect(app, &QTcpSocket::disconnected, pc, &QTcpSocket::disconnectFromHost);
                connect(pc, &QTcpSocket::disconnected, app, &QTcpSocket::disconnectFromHost);
            }
        });
        // Replaces the port set in init(), so the app's search reaches the relay.
        link->TetheringManager1()->setDiscoveryPort(relaisPort);
        QVERIFY(starteApp(QStringLiteral("DL1ABC")));
        // 500 records of 45 bytes plus the 7-byte header, 22507 bytes, well past offset 4000.
        QByteArray gross = "<EOH>\r\n";
        for (int i = 0; i < 500; ++i)
            gross += "<CALL:5>DL1AB  <QSO_DATE:8>20240101  <EOR> \r\n";
        QVERIFY(schreibeAppLogbuch(gross));
        form->SendeAppLogbuch();
        // The peer's log names the damaged data.
        QVERIFY2(QTest::qWaitFor([&] { return peer->log.contains(QStringLiteral("verfälscht")); }, 15000),
                 qPrintable(peer->log + texte.join(u'/')));
        // Confirms the byte was really changed, so the refusal comes from it.
        QVERIFY(gekippt);
        // One more second so a wrong confirmation would have time to arrive.
        QTest::qWait(1000);
        QVERIFY(!zustaende().contains(eTetherFortschritt_GesendetUndImportiert));
        QVERIFY(hinweise->liste.isEmpty());
        QVERIFY(importDateien().isEmpty());
        QVERIFY(!QFile::exists(QDir(importDir).filePath(QStringLiteral("import.adi"))));
        // Abort, since the refused transfer is never confirmed.
        form->btnTetheringAbbruchClick();
    }
};

QTEST_MAIN(tst_TarvanePeerLink)
#include "tst_tarvanepeer_link.moc"
