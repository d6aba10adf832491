// The tethering layer: frames, discovery targets, the password proof and a
// manager's behaviour towards broken or hostile remotes (all on 127.0.0.1).

#include "LinkTestSupport.h"
#include "TTetherFrame.h"
#include "TTetherSession.h"
#include "TTetheringAppProfile.h"
#include "TTetheringManager.h"

#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QtTest>

#include <functional>

using namespace LinkTest;

class tst_TetheringManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<Dienste> d;

private Q_SLOTS:
    void init() { d = std::make_unique<Dienste>(); }
    void cleanup() { d.reset(); }

    void frameHinUndZurueck_data()
    {
        QTest::addColumn<int>("typ");
        for (int t = TTetherFrame::Hello; t <= TTetherFrame::Error; ++t)
            QTest::newRow(qPrintable(QString::number(t))) << t;
    }
    void frameHinUndZurueck()
    {
        QFETCH(int, typ);
        TTetherFrame f;
        f.typ = TTetherFrame::Typ(typ);
        f.managerId = QStringLiteral("id");
        f.managerText = QStringLiteral("Text ä");
        f.nonce = QByteArray(TTetherFrame::kNonceBytes, 'n');
        f.proof = QByteArray(32, 'p');
        f.profiles = {{QString(), QStringLiteral("p1"), QStringLiteral("T"), QStringLiteral("AppTRV"),
                       {{QStringLiteral("LEWeb"), TResourceKind::Mirror}}}};
        f.zielProfil = QStringLiteral("z");
        f.quellProfil = QStringLiteral("q");
        f.name = QStringLiteral("Datenaustausch_DateiKommt");
        f.hint = QStringLiteral("DateiZuApp_x");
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
        QVERIFY(!TTetherFrame::decode(payload + '\0', g));
    }

    void rahmenGrenzen()
    {
        TTetherFrameReader r(100);
        QByteArray payload;
        r.append(QByteArray("\x00\x00\x00\x65", 4)); // 101 > cap: refused before any payload arrives
        QCOMPARE(r.next(payload), TTetherFrameReader::Ergebnis::ZuGross);
        TTetherFrame g;
        QVERIFY(!TTetherFrame::decode(QByteArray("\x63", 1), g)); // unknown type
        // A forged profile count is refused instead of looping or allocating.
        QVERIFY(!TTetherFrame::decode(QByteArray("\x06\xFF\xFF\xFF\xFF", 5), g));
    }

    void zielAdressen_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<bool>("rundruf");
        QTest::newRow("Adresse") << "192.168.1.20" << "192.168.1.20" << false;
        QTest::newRow("Kommas und Blanks") << " 192,168,1,20 " << "192.168.1.20" << false;
        QTest::newRow("Subnetz") << "192.168.178.0" << "192.168.178.255" << true;
        QTest::newRow("Rundrufadresse") << "10.0.0.255" << "10.0.0.255" << true;
        QTest::newRow("lokales Netz") << "" << "255.255.255.255" << true;
        QTest::newRow("Buchstaben") << "pc.local" << "" << false;
        QTest::newRow("unvollstaendig") << "192.168.1" << "" << false;
    }
    void zielAdressen()
    {
        QFETCH(QString, ziel);
        QFETCH(QString, adresse);
        QFETCH(bool, rundruf);
        bool r = !rundruf;
        const QList<QHostAddress> a = TTetheringManager::ZielAdressen(ziel, r);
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
        QTest::newRow("lokales Netz") << "" << "255.255.255.255";
        QTest::newRow("Subnetz") << "192.168.178.0" << "192.168.178.255";
    }
    void rundrufNurAufgezeichnet()
    {
        QFETCH(QString, ziel);
        QFETCH(QString, erste);
        TTetheringManager m;
        Funkrecorder funk;
        m.setDatagramSender(funk.sender(m));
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
        for (const auto &e : funk.gesendet) {
            QVERIFY(e.rundruf);
            QCOMPARE(e.port, quint16(47999));
        }
    }

    // Broken or hostile counterparts end the session with a comm error, never with a pairing.
    void kaputteGegenstelle_data()
    {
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
        FakeServer fake;
        QVERIFY(fake.start());
        const QString pw = QStringLiteral("DL1ABC");
        fake.verhalten = [&](QTcpSocket *s) {
            auto *reader = new TTetherFrameReader;
            QObject::connect(s, &QObject::destroyed, [reader] { delete reader; });
            QObject::connect(s, &QTcpSocket::readyRead, s, [=, &fake] {
                const TTetherFrame f = lese(s, *reader);
                if (f.typ == TTetherFrame::Hello) {
                    fake.hellos.append(f.nonce);
                    if (!nachKopplung) {
                        s->write(antwort);
                        s->flush();
                        s->disconnectFromHost();
                        return;
                    }
                    TTetherFrame c;
                    c.typ = TTetherFrame::Challenge;
                    c.managerId = QStringLiteral("fake-id");
                    c.nonce = QByteArray(TTetherFrame::kNonceBytes, 's');
                    s->setProperty("nonceC", f.nonce);
                    s->write(c.encode());
                } else if (f.typ == TTetherFrame::Auth) {
                    TTetherFrame ok;
                    ok.typ = TTetherFrame::AuthOk;
                    ok.proof = TTetherSession::beweis(pw, 'S', QByteArray(TTetherFrame::kNonceBytes, 's'),
                                                      s->property("nonceC").toByteArray());
                    s->write(ok.encode());
                    TTetherFrame profile;
                    profile.typ = TTetherFrame::Profiles;
                    s->write(profile.encode());
                    s->write(antwort);
                    s->flush();
                    s->disconnectFromHost();
                }
            });
        };
        TTetheringManager m;
        m.setPassword(pw);
        m.setDiscoveryPort(fake.port);
        m.setEnabled(true);
        QSignalSpy comm(&m, &TTetheringManager::OnCommError);
        QSignalSpy gepaart(&m, &TTetheringManager::OnPairedFromLocal);
        QSignalSpy entkoppelt(&m, &TTetheringManager::OnUnPairManager);
        QSignalSpy ende(&m, &TTetheringManager::OnEndAutoConnect);
        m.AutoConnect(3000, QStringLiteral("127.0.0.1"));
        QVERIFY(ende.wait(5000));
        QVERIFY(QTest::qWaitFor([&] { return comm.size() >= 1; }, 3000));
        QCOMPARE(gepaart.size(), nachKopplung ? 1 : 0);
        QCOMPARE(entkoppelt.size(), nachKopplung ? 1 : 0);
        QVERIFY(m.PairedManagers().isEmpty());

        // The next attempt uses a fresh nonce, so nothing recorded can be replayed.
        m.AutoConnect(3000, QStringLiteral("127.0.0.1"));
        QVERIFY(ende.wait(5000));
        QCOMPARE(fake.hellos.size(), 2);
        QVERIFY(fake.hellos[0] != fake.hellos[1]);
    }

    // A proof recorded from a successful pairing does not open a second session.
    void wiedereingespielteAnmeldungScheitert()
    {
        TTetheringManager server;
        server.setPassword(QStringLiteral("DL1ABC"));
        const quint16 port = freierPort();
        QVERIFY(server.Listen(QHostAddress::LocalHost, port));
        QSignalSpy authFehler(&server, &TTetheringManager::OnAuthErrorFromLocal);
        QSignalSpy gepaart(&server, &TTetheringManager::OnPairedToRemote);
        const QByteArray nonceC(TTetherFrame::kNonceBytes, 'c');
        QByteArray aufgezeichnet;
        QList<QByteArray> serverNonces;
        for (int runde = 0; runde < 2; ++runde) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, port);
            QVERIFY(s.waitForConnected(3000));
            TTetherFrame hello;
            hello.typ = TTetherFrame::Hello;
            hello.managerId = QStringLiteral("angreifer");
            hello.nonce = nonceC;
            s.write(hello.encode());
            TTetherFrameReader r;
            TTetherFrame c;
            QVERIFY(QTest::qWaitFor([&] {
                c = lese(&s, r);
                return c.typ == TTetherFrame::Challenge;
            }, 3000));
            serverNonces.append(c.nonce);
            TTetherFrame auth;
            auth.typ = TTetherFrame::Auth;
            if (runde == 0) {
                auth.proof = TTetherSession::beweis(QStringLiteral("DL1ABC"), 'C', nonceC, c.nonce);
                aufgezeichnet = auth.proof;
            } else {
                auth.proof = aufgezeichnet;
            }
            s.write(auth.encode());
            TTetherFrame antwort;
            QVERIFY(QTest::qWaitFor([&] {
                antwort = lese(&s, r);
                return antwort.typ != TTetherFrame::Typ(0);
            }, 3000));
            QCOMPARE(antwort.typ, runde == 0 ? TTetherFrame::AuthOk : TTetherFrame::AuthFail);
            if (runde == 0) {
                TTetherFrame profile;
                profile.typ = TTetherFrame::Profiles;
                s.write(profile.encode());
                QVERIFY(gepaart.wait(3000));
            }
        }
        QVERIFY(serverNonces[0] != serverNonces[1]);
        QCOMPARE(gepaart.size(), 1);
        QVERIFY(QTest::qWaitFor([&] { return authFehler.size() == 1; }, 3000));
    }

    // Two managers in one process: shared values reach only the mirrors of the same group.
    void resourcenUndEntkoppeln()
    {
        TTetheringManager server;
        server.setPassword(QStringLiteral("pw"));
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
        QCOMPARE(profile[0][0].value<QList<TTetheringProfileInfo>>().size(), 1);
        // Connecting again while paired reports the pairing again and keeps one session.
        QSignalSpy wieder(&app, &TTetheringManager::OnPairedFromLocal);
        app.AutoConnect(3000, QStringLiteral("127.0.0.1"));
        QVERIFY(ende.wait(5000));
        QCOMPARE(wieder.size(), 1);
        QCOMPARE(app.PairedManagers().size(), 1);

        QSignalSpy beimServer(&sp, &TTetheringAppProfile::OnResourceReceived);
        QSignalSpy beiApp(&ap, &TTetheringAppProfile::OnResourceReceived);
        QSignalSpy beiFremd(&fremd, &TTetheringAppProfile::OnResourceReceived);
        QVERIFY(ap.setStream(QStringLiteral("Datei"), "abc"));
        QVERIFY(ap.setText(QStringLiteral("Nebenbei"), QStringLiteral("x"))); // nobody mirrors it
        QVERIFY(beimServer.wait(3000));
        QVERIFY(sp.setText(QStringLiteral("Bestaetigung"), QStringLiteral("applogbuch.adi")));
        QVERIFY(beiApp.wait(3000));
        QTest::qWait(100);
        QCOMPARE(beimServer.size(), 1);
        QCOMPARE(beimServer[0][1].value<TRemoteResource>().Value.AsStream, QByteArray("abc"));
        QCOMPARE(beiApp[0][1].value<TRemoteResource>().Name, QStringLiteral("Bestaetigung"));
        QCOMPARE(beiApp[0][1].value<TRemoteResource>().Value.Text(), QStringLiteral("applogbuch.adi"));
        QCOMPARE(beiFremd.size(), 0);

        // A stream larger than the receiver's cap is not sent at all.
        app.setMaxPayload(1000);
        QVERIFY(!ap.setStream(QStringLiteral("Datei"), QByteArray(2000, 'x')));

        QSignalSpy appWeg(&app, &TTetheringManager::OnUnPairManager);
        QSignalSpy serverWeg(&server, &TTetheringManager::OnUnPairManager);
        app.UnPairManager(app.PairedManagers().first());
        QVERIFY(appWeg.wait(3000));
        QVERIFY(QTest::qWaitFor([&] { return serverWeg.size() == 1; }, 3000));
        QVERIFY(app.PairedManagers().isEmpty());
        QVERIFY(server.PairedManagers().isEmpty());
    }
};

QTEST_MAIN(tst_TetheringManager)
#include "tst_tetheringmanager.moc"
