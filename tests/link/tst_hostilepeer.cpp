// A hostile or broken counterpart on 127.0.0.1, seen from the user's side:
// the app sends its logbook and meets a peer that answers with garbage, frames
// too large or cut off, a refusal, a replayed proof, a fake PC that knows the
// callsign but not the key, an older protocol, messages before the pairing,
// silence, or a flood of managers. The app never pairs, the status
// bar names the error, and once the real desktop peer answers on that port the
// same send goes through.

#include "LinkTestSupport.h"
#include "TKopplungsSchluessel.h"
#include "TTetherSession.h"
#include "TTetheringAppProfile.h"
#include "TTetheringForm.h"
#include "TTetheringObj.h"

#include <QDir>
#include <QTcpSocket>
#include <QtTest>

using namespace LinkTest;

namespace {
const QByteArray kInhalt = "<EOH>\r\n<CALL:5>DL1AB  <QSO_DATE:8>20240101  <EOR> \r\n";
const QString kPasswort = QStringLiteral("DL1ABC");

enum Art {
    Muell,
    ZuGross,
    GrossVorDerKopplung,
    Abgeschnitten,
    Abgelehnt,
    AltesAuthOk,
    OhneSchluessel,
    AltesProtokoll,
    VorDerKopplung,
    Stumm,
    Flut
};

TTetherFrame challenge(const QByteArray &nonce)
{
    TTetherFrame c;
    c.typ = TTetherFrame::Challenge;
    c.managerId = QStringLiteral("fake-id");
    c.managerText = QStringLiteral("Fake");
    c.call = kPasswort;
    c.nonce = nonce;
    return c;
}
} // namespace

class tst_HostilePeer : public LinkTestBasis
{
    Q_OBJECT

private Q_SLOTS:
    void init() { aufbauen(); }
    void cleanup()
    {
        linkAbbauen();
        abbauen();
    }

    void gegenstelle_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("status");
        const QString fehler = QStringLiteral("Fehler bei Verbindung zu TARVANE (PC) ");
        QTest::newRow("garbage") << int(Muell) << fehler + QStringLiteral("[Comm]");
        QTest::newRow("frame header of 2 GiB") << int(ZuGross) << fehler + QStringLiteral("[Comm]");
        QTest::newRow("60 MiB frame before pairing") << int(GrossVorDerKopplung) << fehler + QStringLiteral("[Comm]");
        QTest::newRow("frame cut off, connection gone") << int(Abgeschnitten) << fehler + QStringLiteral("[Comm]");
        QTest::newRow("refused") << int(Abgelehnt) << fehler + QStringLiteral("[PC-Schlüssel falsch]");
        QTest::newRow("replayed server proof") << int(AltesAuthOk) << fehler + QStringLiteral("[PC-Schlüssel falsch]");
        QTest::newRow("fake PC knows the call, not the key")
            << int(OhneSchluessel) << fehler + QStringLiteral("[PC-Schlüssel falsch]");
        QTest::newRow("older protocol") << int(AltesProtokoll) << fehler + QStringLiteral("[TARVANE (PC) zu alt]");
        QTest::newRow("profiles before pairing") << int(VorDerKopplung) << fehler + QStringLiteral("[Comm]");
        QTest::newRow("silent") << int(Stumm) << QStringLiteral("TARVANE (PC) antwortet nicht");
        QTest::newRow("flood of managers") << int(Flut) << QStringLiteral("TARVANE (PC) antwortet nicht");
    }
    void gegenstelle()
    {
        QFETCH(int, art);
        QFETCH(QString, status);
        auto fake = std::make_unique<FakeServer>();
        QVERIFY(fake->start());
        const quint16 port = fake->port;
        if (art == Flut)
            fake->antwortenJeProbe = 300;
        if (art == AltesProtokoll)
            fake->antwortVersion = 1;
        const QByteArray schluessel = peerSchluessel();
        const QByteArray nonceS(TTetherFrame::kNonceBytes, 's');
        // A proof the real PC gave in an earlier session (other client nonce).
        const QByteArray altesAuthOk = HandKopplung{schluessel,
                                                    QStringLiteral("app"),
                                                    QStringLiteral("fake-id"),
                                                    kPasswort,
                                                    kPasswort,
                                                    QByteArray(TTetherFrame::kNonceBytes, 'a'),
                                                    nonceS}
                                           .beweis("S");
        QList<QTcpSocket *> offen;
        int nachAuth = 0; // bytes the app sent after its proof
        int *nachAuthZaehler = &nachAuth;
        fake->verhalten = [&, art](QTcpSocket *s) {
            offen.append(s);
            auto *reader = new TTetherFrameReader;
            QObject::connect(s, &QObject::destroyed, [reader] { delete reader; });
            QObject::connect(s, &QTcpSocket::readyRead, s, [=] {
                if (s->property("auth").toBool()) {
                    *nachAuthZaehler += int(s->readAll().size());
                    return;
                }
                const TTetherFrame f = lese(s, *reader);
                if (f.typ == TTetherFrame::Hello) {
                    s->setProperty("id", f.managerId);
                    s->setProperty("call", f.call);
                    s->setProperty("nonce", f.nonce);
                    switch (Art(art)) {
                    case Muell:
                        s->write(QByteArray("\x00\x00\x00\x05\xEE\x01\x02\x03\x04GET / HTTP/1.0\r\n\r\n", 27));
                        s->disconnectFromHost();
                        return;
                    case ZuGross:
                        // Announces ~2 GiB and then keeps sending: nothing of it may be buffered.
                        s->write(QByteArray("\x7F\xFF\xFF\xF0", 4) + QByteArray(64 * 1024, 'z'));
                        return;
                    case GrossVorDerKopplung:
                        // Within the cap of a paired session, but nobody has paired yet:
                        // the app must not collect it.
                        s->write(QByteArray("\x03\xC0\x00\x00", 4) + QByteArray(256 * 1024, 'z'));
                        return;
                    case Abgeschnitten:
                        s->write(QByteArray("\x00\x00\x01\x00\x02\x00", 6));
                        s->disconnectFromHost();
                        return;
                    case VorDerKopplung: {
                        TTetherFrame p;
                        p.typ = TTetherFrame::Profiles;
                        s->write(p.encode());
                        return;
                    }
                    case Stumm:
                    case Flut:
                    case AltesProtokoll:
                        return;
                    case Abgelehnt:
                    case AltesAuthOk:
                    case OhneSchluessel:
                        s->write(challenge(nonceS).encode());
                        return;
                    }
                }
                if (f.typ == TTetherFrame::Auth) {
                    s->setProperty("auth", true);
                    TTetherFrame antwort;
                    antwort.typ = art == Abgelehnt ? TTetherFrame::AuthFail : TTetherFrame::AuthOk;
                    if (art == Abgelehnt) {
                        // A refusal that claims "other call" without proving the key.
                        antwort.grund = TTetherFrame::GrundRufzeichen;
                        antwort.proof = QByteArray(32, 'r');
                    }
                    if (art == AltesAuthOk)
                        antwort.proof = altesAuthOk;
                    if (art == OhneSchluessel) {
                        // The fake proves what it can: the right call and nonces, a guessed key.
                        antwort.proof = HandKopplung{TKopplungsSchluessel::Neu(),
                                                     s->property("id").toString(),
                                                     QStringLiteral("fake-id"),
                                                     s->property("call").toString(),
                                                     kPasswort,
                                                     s->property("nonce").toByteArray(),
                                                     nonceS}
                                            .beweis("S");
                    }
                    s->write(antwort.encode());
                    TTetherFrame p;
                    p.typ = TTetherFrame::Profiles;
                    s->write(p.encode());
                }
            });
        };
        link->TetheringManager1()->setDiscoveryPort(port);
        d->setPcIp(QStringLiteral("127.0.0.1"));
        QVERIFY(link->SchluesselEintragen(schluessel));
        form->InitTetheringManager(kPasswort);
        form->InitTetheringProfile(QStringLiteral("AppTRV"));
        QVERIFY(TestSupport::writeBytes(d->dir() + TTetheringObj::kAppLogbuch, kInhalt));
        QSignalSpy gekoppelt(link.get(), &TTetheringObj::gepaart);

        form->SendeAppLogbuch();
        QVERIFY2(QTest::qWaitFor([&] { return texte.contains(status); }, 10000), qPrintable(texte.join(u" / ")));
        // The recovery cycle goes on trying; it never pairs with this peer.
        QTest::qWait(1500);
        QCOMPARE(gekoppelt.size(), 0);
        QVERIFY(link->Status.Paired != eTetherStatusPaired_Paired);
        QVERIFY(!link->getOpen());
        QVERIFY(form->statusBarVisible());
        QVERIFY(form->CmdSendeAppLogbuch());
        // Each attempt (one probe) opened at most eight connections, a flood included.
        QVERIFY2(fake->proben >= 1 && fake->verbindungen <= 8 * fake->proben,
                 qPrintable(QStringLiteral("%1 connections, %2 probes").arg(fake->verbindungen).arg(fake->proben)));
        int nochOffen = 0;
        for (QTcpSocket *s : std::as_const(offen))
            nochOffen += s->state() == QAbstractSocket::ConnectedState ? 1 : 0;
        QVERIFY2(nochOffen <= 8, qPrintable(QString::number(nochOffen)));
        // Nothing of the logbook, not even the profiles, went to the fake PC.
        QCOMPARE(nachAuth, 0);

        // The real desktop program takes the port over: the waiting send goes through.
        fake.reset();
        const QString importDir = d->tmp.filePath(QStringLiteral("import"));
        Peer peer;
        QVERIFY(peer.start({QStringLiteral("--call"), kPasswort, QStringLiteral("--import-dir"), importDir,
                            QStringLiteral("--listen"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                            QString::number(port)}));
        QVERIFY2(QTest::qWaitFor([&] { return !hinweise->liste.isEmpty(); }, 20000), qPrintable(texte.join(u" / ")));
        QCOMPARE(hinweise->liste.last().second,
                 QStringLiteral("Die aktuelle APP-Logbuchdatei wurde in TARVANE (PC) eingetragen."));
        QVERIFY(texte.contains(QStringLiteral("Verbindung zu TARVANE (PC)")));
        QCOMPARE(TestSupport::readBytes(QDir(importDir).filePath(QStringLiteral("import.adi"))), kInhalt);
        QVERIFY(!form->CmdSendeAppLogbuch());
        form->btnTetheringAbbruchClick();
        peer.beenden();
    }
};

QTEST_MAIN(tst_HostilePeer)
#include "tst_hostilepeer.moc"
