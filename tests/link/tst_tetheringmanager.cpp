// The tethering layer: frames, discovery targets, the password proof and a
// manager's behaviour towards broken or hostile remotes (all on 127.0.0.1).

#include "LinkTestSupport.h"
#include "TKopplungsSchluessel.h"
#include "TTetherFrame.h"
#include "TTetherSession.h"
#include "TTetheringAppProfile.h"
#include "TTetheringManager.h"

#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QtTest>

#include <functional>

using namespace LinkTest;

// Exercises frame encoding, target address parsing, discovery datagrams, and managers facing
// broken or hostile remotes. Every connection uses the loopback address.
class tst_TetheringManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<Dienste> d;

private Q_SLOTS:
    void init() { d = std::make_unique<Dienste>(); }
    void cleanup() { d.reset(); }

    // One row for each integer from Hello to StreamEnde inclusive, so every frame type in that
    // range is round-tripped.
    void frameHinUndZurueck_data()
    {
        QTest::addColumn<int>("typ");
        for (int t = TTetherFrame::Hello; t <= TTetherFrame::StreamEnde; ++t)
            QTest::newRow(qPrintable(QString::number(t))) << t;
    }
    // Every field is filled whatever the type, then decoded and re-encoded. Comparing the
    // re-encoded bytes with the original checks the round trip without needing frame equality.
    void frameHinUndZurueck()
    {
        QFETCH(int, typ);
        TTetherFrame f;
        f.typ = TTetherFrame::Typ(typ);
        f.managerId = QStringLiteral("id");
        f.managerText = QStringLiteral("Text ä");
        f.call = QStringLiteral("DL1ABC");
        f.grund = TTetherFrame::GrundRufzeichen;
        f.art = TTetherFrame::Stream;
        f.laenge = 3;
        f.teil = QByteArray("abc");
        f.nonce = QByteArray(TTetherFrame::kNonceBytes, 'n');
        f.proof = QByteArray(32, 'p');
        f.profiles = {{QString(),
                       QStringLiteral("p1"),
                       QStringLiteral("T"),
                       QStringLiteral("AppTRV"),
                       {{QStringLiteral("LEWeb"), TResourceKind::Mirror}}}};
        f.zielProfil = QStringLiteral("z");
        f.quellProfil = QStringLiteral("q");
        f.name = QStringLiteral("Datenaustausch_DateiKommt");
        f.hint = QStringLiteral("DateiZuApp_x");
        // The Stream row carries binary data with a zero byte, and every other row carries text.
        f.wert = typ == TTetherFrame::Stream ? TResourceValue::Stream(QByteArray("\x00\x01", 2))
                                             : TResourceValue::Text(QStringLiteral("a.adi"));
        f.text = QStringLiteral("Fehler");
        const QByteArray roh = f.encode();

        TTetherFrameReader r;
        QByteArray payload;
        // Byte by byte: a frame is only taken once complete.
        for (qsizetype i = 0; i + 1 < roh.size(); ++i) {
            r.append(roh.mid(i, 1));
            QCOMPARE(r.next(payload), TTetherFrameReader::Ergebnis::BrauchtMehr);
        }
        r.append(roh.right(1));
        QCOMPARE(r.next(payload), TTetherFrameReader::Ergebnis::Frame);
        TTetherFrame g;
        QVERIFY(TTetherFrame::decode(payload, g));
        QCOMPARE(g.encode(), roh);

        // Every shortened payload and any surplus byte is refused.
        for (qsizetype n = 0; n < payload.size(); ++n)
            QVERIFY2(!TTetherFrame::decode(payload.left(n), g), qPrintable(QString::number(n)));
        // A single trailing byte after a complete payload must also be refused.
        QVERIFY(!TTetherFrame::decode(payload + '\0', g));
    }

    void rahmenGrenzen()
    {
        // The reader is built with a cap of 100 bytes for one frame.
        TTetherFrameReader r(100);
        QByteArray payload;
        r.append(QByteArray("\x00\x00\x00\x65", 4)); // 101 > cap: refused before any payload arrives
        QCOMPARE(r.next(payload), TTetherFrameReader::Ergebnis::ZuGross);
        TTetherFrame g;
        QVERIFY(!TTetherFrame::decode(QByteArray("\x63", 1), g)); // unknown type
        // A forged profile count is refused instead of looping or allocating.
        QVERIFY(!TTetherFrame::decode(QByteArray("\x06\xFF\xFF\xFF\xFF", 5), g));
    }

    // Each row gives the target text, the first address expected, and whether it is a broadcast.
    // Commas and blanks are normalised to a dotted address. A subnet ending in .0 becomes its .255
    // broadcast. Empty text means the limited broadcast. Letters or only three parts give no
    // address.
    void zielAdressen_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<bool>("rundruf");
        QTest::newRow("Adresse") << "192.168.1.20"
                                 << "192.168.1.20" << false;
        QTest::newRow("Kommas und Blanks") << " 192,168,1,20 "
                                           << "192.168.1.20" << false;
        QTest::newRow("Subnetz") << "192.168.178.0"
                                 << "192.168.178.255" << true;
        QTest::newRow("Rundrufadresse") << "10.0.0.255"
                                        << "10.0.0.255" << true;
        QTest::newRow("lokales Netz") << ""
                                      << "255.255.255.255" << true;
        QTest::newRow("Buchstaben") << "pc.local"
                                    << "" << false;
        QTest::newRow("unvollstaendig") << "192.168.1"
                                        << "" << false;
    }
    void zielAdressen()
    {
        QFETCH(QString, ziel);
        QFETCH(QString, adresse);
        QFETCH(bool, rundruf);
        // The flag is preset to the opposite of the expected value, so the comparison proves
        // ZielAdressen actually writes it.
        bool r = !rundruf;
        const QList<QHostAddress> a = TTetheringManager::ZielAdressen(ziel, r);
        // For refused targets only the empty list is checked, not the flag.
        if (adresse.isEmpty()) {
            QVERIFY(a.isEmpty());
            return;
        }
        QCOMPARE(r, rundruf);
        QCOMPARE(a.first(), QHostAddress(adresse));
    }

    // The broadcast paths go only to the recording seam; the search ends without a manager.
    void rundrufNurAufgezeichnet_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("erste");
        QTest::newRow("lokales Netz") << ""
                                      << "255.255.255.255";
        QTest::newRow("Subnetz") << "192.168.178.0"
                                 << "192.168.178.255";
    }
    // The recorder takes the manager's datagrams instead of the network. With a 300 ms search and
    // nobody answering, discovery must end once with an empty list.
    void rundrufNurAufgezeichnet()
    {
        QFETCH(QString, ziel);
        QFETCH(QString, erste);
        TTetheringManager m;
        Funkrecorder funk;
        m.setDatagramSender(funk.sender(m));
        // An unusual port shows that the configured discovery port is what the datagrams use.
        m.setDiscoveryPort(47999);
        m.setEnabled(true);
        QSignalSpy suche(&m, &TTetheringManager::OnEndManagersDiscovery);
        QSignalSpy ende(&m, &TTetheringManager::OnEndAutoConnect);
        m.AutoConnect(300, ziel);
        QVERIFY(ende.wait(3000));
        QCOMPARE(suche.size(), 1);
        QVERIFY(suche[0][0].value<QList<TTetheringManagerInfo>>().isEmpty());
        QVERIFY(!funk.gesendet.isEmpty());
        QCOMPARE(funk.gesendet[0].ziel, QHostAddress(erste));
        // Every recorded datagram, not just the first, must be a broadcast to the configured port.
        for (const auto &e : funk.gesendet) {
            QVERIFY(e.rundruf);
            QCOMPARE(e.port, quint16(47999));
        }
    }

    // Broken or hostile counterparts end the session with a comm error, never with a pairing.
    void kaputteGegenstelle_data()
    {
        // Each row is the raw reply the fake sends and whether it first completes a pairing. Only
        // the last row pairs before breaking off.
        QTest::addColumn<QByteArray>("antwort");
        QTest::addColumn<bool>("nachKopplung");
        QTest::newRow("Muell") << QByteArray("\x00\x00\x00\x03\xDE\xAD\xBE", 7) << false;
        QTest::newRow("zu gross") << QByteArray("\x7F\xFF\xFF\xF0", 4) << false;
        QTest::newRow("abgeschnitten, dann weg") << QByteArray("\x00\x00\x01\x00\x02\x00", 6) << false;
        QTest::newRow("gekoppelt, dann mitten im Block weg") << QByteArray("\x00\x00\x01\x00\x07\x00", 6) << true;
    }
    void kaputteGegenstelle()
    {
        QFETCH(QByteArray, antwort);
        QFETCH(bool, nachKopplung);
        // The fake server runs the handshake by hand. The HandKopplung sits in a shared_ptr so the
        // per-connection lambdas share one handshake state with the Auth branch.
        FakeServer fake;
        QVERIFY(fake.start());
        const QString pw = QStringLiteral("DL1ABC");
        const QByteArray schluessel = TKopplungsSchluessel::Neu();
        auto hand = std::make_shared<HandKopplung>();
        fake.verhalten = [&, hand](QTcpSocket *s) {
            // One reader per accepted socket, deleted when the socket is destroyed.
            auto *reader = new TTetherFrameReader;
            QObject::connect(s, &QObject::destroyed, [reader] { delete reader; });
            QObject::connect(s, &QTcpSocket::readyRead, s, [=, &fake] {
                const TTetherFrame f = lese(s, *reader);
                if (f.typ == TTetherFrame::Hello) {
                    // Each client nonce is kept for the freshness check after the second attempt.
                    fake.hellos.append(f.nonce);
                    if (!nachKopplung) {
                        s->write(antwort);
                        s->flush();
                        s->disconnectFromHost();
                        return;
                    }
                    *hand = HandKopplung{schluessel,
                                         f.managerId,
                                         QStringLiteral("fake-id"),
                                         f.call,
                                         pw,
                                         f.nonce,
                                         QByteArray(TTetherFrame::kNonceBytes, 's')};
                    TTetherFrame c;
                    c.typ = TTetherFrame::Challenge;
                    c.managerId = hand->serverId;
                    c.call = pw;
                    c.nonce = hand->nonceS;
                    s->write(c.encode());
                } else if (f.typ == TTetherFrame::Auth) {
                    TTetherFrame ok;
                    ok.typ = TTetherFrame::AuthOk;
                    ok.proof = hand->beweis("S");
                    s->write(ok.encode());
                    TTetherFrame profile;
                    profile.typ = TTetherFrame::Profiles;
                    s->write(hand->versiegle(profile));
                    s->write(antwort);
                    s->flush();
                    s->disconnectFromHost();
                }
            });
        };
        // The manager uses the same password and key as the fake, so only the reply decides how
        // the session ends.
        TTetheringManager m;
        m.setPassword(pw);
        m.setSchluessel(schluessel);
        m.setDiscoveryPort(fake.port);
        m.setEnabled(true);
        QSignalSpy comm(&m, &TTetheringManager::OnCommError);
        QSignalSpy gepaart(&m, &TTetheringManager::OnPairedFromLocal);
        QSignalSpy entkoppelt(&m, &TTetheringManager::OnUnPairManager);
        QSignalSpy ende(&m, &TTetheringManager::OnEndAutoConnect);
        m.AutoConnect(3000, QStringLiteral("127.0.0.1"));
        QVERIFY(ende.wait(5000));
        // The comm error can arrive after the end of the connect attempt, so it is awaited
        // separately.
        QVERIFY(QTest::qWaitFor([&] { return comm.size() >= 1; }, 3000));
        // Only the row that paired first reports a pairing, and that pairing is then withdrawn.
        QCOMPARE(gepaart.size(), nachKopplung ? 1 : 0);
        QCOMPARE(entkoppelt.size(), nachKopplung ? 1 : 0);
        QVERIFY(m.PairedManagers().isEmpty());

        // The next attempt uses a fresh nonce, so nothing recorded can be replayed.
        m.AutoConnect(3000, QStringLiteral("127.0.0.1"));
        QVERIFY(ende.wait(5000));
        QCOMPARE(fake.hellos.size(), 2);
        QVERIFY(fake.hellos[0] != fake.hellos[1]);
    }

    // A proof recorded from a successful pairing does not open a second
    // session; once paired, a replayed, reordered, altered or oversized frame
    // ends the session and is not delivered.
    void nurFrischeBeweiseUndFrames_data()
    {
        QTest::addColumn<QString>("angriff");
        QTest::newRow("replayed frame") << "wiederholt";
        QTest::newRow("frame out of order") << "vertauscht";
        QTest::newRow("flipped byte") << "gekippt";
        QTest::newRow("frame above 1 MiB") << "zu gross";
    }
    // The test plays the client by hand against a real listening server. Round 0 pairs honestly.
    // Round 1 reconnects with the same client nonce and replays round 0's proof, which the
    // server's new challenge nonce must reject with AuthFail and one auth error.
    void nurFrischeBeweiseUndFrames()
    {
        QFETCH(QString, angriff);
        const QByteArray schluessel = TKopplungsSchluessel::Neu();
        TTetheringManager server;
        server.setPassword(QStringLiteral("DL1ABC"));
        server.setSchluessel(schluessel);
        const quint16 port = freierPort();
        QVERIFY(server.Listen(QHostAddress::LocalHost, port));
        TTetheringAppProfile sp;
        sp.setManager(&server);
        sp.setGroup(QStringLiteral("AppTRV"));
        sp.addResource(QStringLiteral("Datei"), TResourceKind::Mirror);
        sp.setEnabled(true);
        QSignalSpy empfangen(&sp, &TTetheringAppProfile::OnResourceReceived);
        QSignalSpy authFehler(&server, &TTetheringManager::OnAuthErrorFromLocal);
        QSignalSpy gepaart(&server, &TTetheringManager::OnPairedToRemote);
        QSignalSpy comm(&server, &TTetheringManager::OnCommError);
        QByteArray aufgezeichnet;
        QList<QByteArray> serverNonces;
        QTcpSocket s;
        HandKopplung hand;
        for (int runde = 0; runde < 2; ++runde) {
            // Drops the paired session from round 0 before the replay attempt.
            if (runde == 1)
                s.abort();
            s.connectToHost(QHostAddress::LocalHost, port);
            QVERIFY(s.waitForConnected(3000));
            hand = HandKopplung{schluessel,  QStringLiteral("angreifer"),
                                QString(),   QStringLiteral("DL1ABC"),
                                QString(),   QByteArray(TTetherFrame::kNonceBytes, 'c'),
                                QByteArray()};
            // The proofs and seals are computed from the client's side.
            hand.alsServer = false;
            TTetherFrame hello;
            hello.typ = TTetherFrame::Hello;
            hello.managerId = hand.clientId;
            hello.call = hand.clientCall;
            hello.nonce = hand.nonceC;
            s.write(hello.encode());
            TTetherFrameReader r;
            TTetherFrame c;
            // Reads until the Challenge arrives, skipping anything else.
            QVERIFY(QTest::qWaitFor(
                [&] {
                    c = lese(&s, r);
                    return c.typ == TTetherFrame::Challenge;
                },
                3000));
            serverNonces.append(c.nonce);
            hand.serverId = c.managerId;
            hand.serverCall = c.call;
            hand.nonceS = c.nonce;
            TTetherFrame auth;
            auth.typ = TTetherFrame::Auth;
            // Round 0 computes the client proof from both nonces, and round 1 sends the proof
            // recorded in round 0 unchanged.
            auth.proof = runde == 0 ? hand.beweis("C") : aufgezeichnet;
            aufgezeichnet = auth.proof;
            s.write(auth.encode());
            TTetherFrame antwort;
            QVERIFY(QTest::qWaitFor(
                [&] {
                    antwort = lese(&s, r);
                    // A frame with type value 0 is treated as nothing read yet.
                    return antwort.typ != TTetherFrame::Typ(0);
                },
                3000));
            QCOMPARE(antwort.typ, runde == 0 ? TTetherFrame::AuthOk : TTetherFrame::AuthFail);
            if (runde == 0) {
                QCOMPARE(antwort.proof, hand.beweis("S"));
                TTetherFrame profile;
                profile.typ = TTetherFrame::Profiles;
                TTetheringProfileInfo p;
                p.ProfileIdentifier = QStringLiteral("app-profil");
                p.ProfileGroup = QStringLiteral("AppTRV");
                p.Resources.append({QStringLiteral("Datei"), TResourceKind::Shared});
                profile.profiles.append(p);
                s.write(hand.versiegle(profile));
                QVERIFY(gepaart.wait(3000));
                aufgezeichnet = auth.proof;
            }
        }
        QVERIFY(serverNonces[0] != serverNonces[1]);
        QCOMPARE(gepaart.size(), 1);
        QVERIFY(QTest::qWaitFor([&] { return authFehler.size() == 1; }, 3000));

        // A new paired session, then one frame that must not pass.
        s.abort();
        s.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(s.waitForConnected(3000));
        hand.nonceC = QByteArray(TTetherFrame::kNonceBytes, 'd');
        hand.gesendet = 0;
        hand.empfangen = 0;
        TTetherFrame hello;
        hello.typ = TTetherFrame::Hello;
        hello.managerId = hand.clientId;
        hello.call = hand.clientCall;
        hello.nonce = hand.nonceC;
        s.write(hello.encode());
        TTetherFrameReader r;
        TTetherFrame c;
        QVERIFY(QTest::qWaitFor(
            [&] {
                c = lese(&s, r);
                return c.typ == TTetherFrame::Challenge;
            },
            3000));
        hand.nonceS = c.nonce;
        TTetherFrame auth;
        auth.typ = TTetherFrame::Auth;
        auth.proof = hand.beweis("C");
        s.write(auth.encode());
        TTetherFrame profile;
        profile.typ = TTetherFrame::Profiles;
        TTetheringProfileInfo p;
        p.ProfileIdentifier = QStringLiteral("app-profil");
        p.ProfileGroup = QStringLiteral("AppTRV");
        p.Resources.append({QStringLiteral("Datei"), TResourceKind::Shared});
        profile.profiles.append(p);
        s.write(hand.versiegle(profile));
        QVERIFY(gepaart.wait(3000));
        // A genuine sealed Resource frame addressed to the server's profile must be delivered
        // exactly once. It is kept in erster for the replay row.
        TTetherFrame wert;
        wert.typ = TTetherFrame::Resource;
        wert.zielProfil = sp.Identifier();
        wert.quellProfil = p.ProfileIdentifier;
        wert.name = QStringLiteral("Datei");
        wert.wert = TResourceValue::Text(QStringLiteral("echt"));
        const QByteArray erster = hand.versiegle(wert);
        s.write(erster);
        QVERIFY(empfangen.wait(3000));
        QCOMPARE(empfangen.size(), 1);
        // The changed value is what the attack rows try to slip in.
        wert.wert = TResourceValue::Text(QStringLiteral("untergeschoben"));
        if (angriff == QLatin1String("wiederholt")) {
            s.write(erster);
        } else if (angriff == QLatin1String("vertauscht")) {
            // Skipping one counter value makes the next sealed frame look like it came out of
            // order.
            ++hand.gesendet; // the frame of counter 2 arrives before that of 1
            s.write(hand.versiegle(wert));
        } else if (angriff == QLatin1String("gekippt")) {
            QByteArray f = hand.versiegle(wert);
            // Flips one bit in the middle of an otherwise valid sealed frame.
            f[f.size() / 2] = char(f[f.size() / 2] ^ 0x01);
            s.write(f);
        } else {
            // The row named for a frame above 1 MiB writes a length header and only 64 KiB of
            // filler, so the session has to end without the whole frame arriving.
            s.write(QByteArray("\x00\x20\x00\x00", 4) + QByteArray(64 * 1024, 'z'));
        }
        // The server must close the connection itself and report a comm error.
        QVERIFY(QTest::qWaitFor([&] { return s.state() == QAbstractSocket::UnconnectedState; }, 3000));
        QVERIFY(!comm.isEmpty());
        // A short pause gives any late delivery time to show up in the count.
        QTest::qWait(100);
        QCOMPARE(empfangen.size(), 1);
        QVERIFY(server.PairedManagers().isEmpty());
    }

    // A remote that pairs and then never reads: the queue of what waits for
    // it is bounded, and the session ends instead of growing.
    void warteschlangeBegrenzt()
    {
        // A server with a 4 MiB queue limit pairs with an app through AutoConnect. The app then
        // stops reading while the server keeps sending 1 MiB streams.
        const QByteArray schluessel = TKopplungsSchluessel::Neu();
        TTetheringManager server;
        server.setPassword(QStringLiteral("pw"));
        server.setSchluessel(schluessel);
        server.setMaxWarteschlange(4 * 1024 * 1024);
        const quint16 port = freierPort();
        QVERIFY(server.Listen(QHostAddress::LocalHost, port));
        TTetheringAppProfile sp;
        sp.setManager(&server);
        sp.setGroup(QStringLiteral("AppTRV"));
        sp.addResource(QStringLiteral("Datei"), TResourceKind::Shared);
        sp.setEnabled(true);
        TTetheringManager app;
        app.setPassword(QStringLiteral("pw"));
        app.setSchluessel(schluessel);
        app.setDiscoveryPort(port);
        app.setEnabled(true);
        TTetheringAppProfile ap;
        ap.setManager(&app);
        ap.setGroup(QStringLiteral("AppTRV"));
        ap.addResource(QStringLiteral("Datei"), TResourceKind::Mirror);
        ap.setEnabled(true);
        QSignalSpy ende(&app, &TTetheringManager::OnEndAutoConnect);
        app.AutoConnect(3000, QStringLiteral("127.0.0.1"));
        QVERIFY(ende.wait(5000));
        QCOMPARE(server.PairedManagers().size(), 1);
        // The app stops reading.
        const auto sockets = app.findChildren<QTcpSocket *>();
        QCOMPARE(sockets.size(), 1);
        sockets[0]->setReadBufferSize(1);
        sockets[0]->blockSignals(true);
        QSignalSpy comm(&server, &TTetheringManager::OnCommError);
        const QByteArray block(1024 * 1024, 'x');
        int gesendet = 0;
        // At most 200 blocks, 200 MiB in all, which is far beyond the 4 MiB limit. It stops at the
        // first comm error, and the count sent so far is shown on failure.
        for (; gesendet < 200 && comm.isEmpty(); ++gesendet) {
            sp.setStream(QStringLiteral("Datei"), block);
            QTest::qWait(5);
        }
        QVERIFY2(!comm.isEmpty(), qPrintable(QString::number(gesendet)));
        QCOMPARE(comm[0][0].toString(), QStringLiteral("Gegenstelle nimmt keine Daten an"));
        QVERIFY(server.PairedManagers().isEmpty());
        // Unblocks the socket's signals again before the test ends.
        sockets[0]->blockSignals(false);
    }

    // Two managers in one process: shared values reach only the mirrors of the same group.
    void resourcenUndEntkoppeln()
    {
        // The server shares Bestaetigung and mirrors Datei. The app does the opposite and also
        // shares Nebenbei, which nobody mirrors. A profile of another group on the app's side
        // mirrors Bestaetigung and must receive nothing.
        const QByteArray schluessel = TKopplungsSchluessel::Neu();
        TTetheringManager server;
        server.setPassword(QStringLiteral("pw"));
        server.setSchluessel(schluessel);
        const quint16 port = freierPort();
        QVERIFY(server.Listen(QHostAddress::LocalHost, port));
        TTetheringAppProfile sp;
        sp.setManager(&server);
        sp.setGroup(QStringLiteral("AppTRV"));
        sp.addResource(QStringLiteral("Bestaetigung"), TResourceKind::Shared);
        sp.addResource(QStringLiteral("Datei"), TResourceKind::Mirror);
        sp.setEnabled(true);

        TTetheringManager app;
        app.setPassword(QStringLiteral("pw"));
        app.setSchluessel(schluessel);
        app.setDiscoveryPort(port);
        app.setEnabled(true);
        TTetheringAppProfile ap;
        ap.setManager(&app);
        ap.setGroup(QStringLiteral("AppTRV"));
        ap.addResource(QStringLiteral("Bestaetigung"), TResourceKind::Mirror);
        ap.addResource(QStringLiteral("Datei"), TResourceKind::Shared);
        ap.addResource(QStringLiteral("Nebenbei"), TResourceKind::Shared);
        ap.setEnabled(true);
        TTetheringAppProfile fremd; // another group on the app's side hears nothing
        fremd.setManager(&app);
        fremd.setGroup(QStringLiteral("Andere"));
        fremd.addResource(QStringLiteral("Bestaetigung"), TResourceKind::Mirror);
        fremd.setEnabled(true);

        QSignalSpy ende(&app, &TTetheringManager::OnEndAutoConnect);
        QSignalSpy profile(&app, &TTetheringManager::OnEndProfilesDiscovery);
        app.AutoConnect(3000, QStringLiteral("127.0.0.1"));
        QVERIFY(ende.wait(5000));
        QCOMPARE(app.PairedManagers().size(), 1);
        // Profile discovery on the app reports a single profile.
        QCOMPARE(profile[0][0].value<QList<TTetheringProfileInfo>>().size(), 1);
        // Connecting again while paired reports the pairing again and keeps one session.
        QSignalSpy wieder(&app, &TTetheringManager::OnPairedFromLocal);
        // A second AutoConnect while paired reports the pairing again but must not open a second
        // session.
        app.AutoConnect(3000, QStringLiteral("127.0.0.1"));
        QVERIFY(ende.wait(5000));
        QCOMPARE(wieder.size(), 1);
        QCOMPARE(app.PairedManagers().size(), 1);

        QSignalSpy beimServer(&sp, &TTetheringAppProfile::OnResourceReceived);
        QSignalSpy beiApp(&ap, &TTetheringAppProfile::OnResourceReceived);
        QSignalSpy beiFremd(&fremd, &TTetheringAppProfile::OnResourceReceived);
        QVERIFY(ap.setStream(QStringLiteral("Datei"), "abc"));
        // Setting a shared value nobody mirrors still succeeds, and it produces no delivery on the
        // server.
        QVERIFY(ap.setText(QStringLiteral("Nebenbei"), QStringLiteral("x"))); // nobody mirrors it
        QVERIFY(beimServer.wait(3000));
        QVERIFY(sp.setText(QStringLiteral("Bestaetigung"), QStringLiteral("applogbuch.adi")));
        QVERIFY(beiApp.wait(3000));
        // Waits so that any surplus delivery would be counted before the sizes are compared.
        QTest::qWait(100);
        QCOMPARE(beimServer.size(), 1);
        // The second signal argument carries the received TRemoteResource.
        QCOMPARE(beimServer[0][1].value<TRemoteResource>().Value.AsStream, QByteArray("abc"));
        QCOMPARE(beiApp[0][1].value<TRemoteResource>().Name, QStringLiteral("Bestaetigung"));
        QCOMPARE(beiApp[0][1].value<TRemoteResource>().Value.Text(), QStringLiteral("applogbuch.adi"));
        QCOMPARE(beiFremd.size(), 0);

        // A stream larger than the receiver's cap is not sent at all.
        app.setMaxPayload(1000);
        QVERIFY(!ap.setStream(QStringLiteral("Datei"), QByteArray(2000, 'x')));

        QSignalSpy appWeg(&app, &TTetheringManager::OnUnPairManager);
        QSignalSpy serverWeg(&server, &TTetheringManager::OnUnPairManager);
        // Unpairing from the app side must be reported by both managers and leave both without
        // paired managers.
        app.UnPairManager(app.PairedManagers().first());
        QVERIFY(appWeg.wait(3000));
        QVERIFY(QTest::qWaitFor([&] { return serverWeg.size() == 1; }, 3000));
        QVERIFY(app.PairedManagers().isEmpty());
        QVERIFY(server.PairedManagers().isEmpty());
    }
};

QTEST_MAIN(tst_TetheringManager)
#include "tst_tetheringmanager.moc"
