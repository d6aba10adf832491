#pragma once

// Shared set-up of the link tests: the services the link object needs, a
// recording notice double, a discovery seam that never sends a broadcast, a
// free loopback port and the real tarvane-peer process.

#include "FreierPort.h"
#include "TExportNotices.h"
#include "TFileBaseObj.h"
#include "TKopplungsSchluessel.h"
#include "TProtObj.h"
#include "TTetherFrame.h"
#include "TTetherSession.h"
#include "TTetheringForm.h"
#include "TTetheringManager.h"
#include "TTetheringObj.h"
#include "TWebObj.h"
#include "TestDienste.h"
#include "TestSupport.h"
#include "ToDates.h"
#include "ToSetups.h"
#include "ToStrings.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include <functional>
#include <memory>

namespace LinkTest {

struct Hinweise : TExportNotices
{
    QList<QPair<QString, QString>> liste;
    void Hinweis(const QString &ueberschrift, const QString &hinweis) override
    {
        liste.append({ueberschrift, hinweis});
    }
};

// Records every discovery datagram; only loopback unicasts really go out.
struct Funkrecorder
{
    struct Eintrag
    {
        QHostAddress ziel;
        quint16 port;
        bool rundruf;
    };
    QList<Eintrag> gesendet;

    TTetheringManager::TDatagramSender sender(TTetheringManager &m)
    {
        return [this, &m](const QByteArray &daten, const QHostAddress &ziel, quint16 port, bool rundruf) {
            gesendet.append({ziel, port, rundruf});
            if (rundruf || !ziel.isLoopback())
                return true;
            return m.sendeDirekt(daten, ziel, port);
        };
    }
};

// The services of the program that the link uses, on a temporary data folder.
struct Dienste
{
    QTemporaryDir tmp;
    TestDienste<ToStrings, ToDates, TFileBaseObj, ToSetups, TProtObj, TWebObj> dienste{tmp.path()};

    ToSetups &setups() { return dienste.get<ToSetups>(); }
    QString dir() const { return tmp.path() + QLatin1Char('/'); }
    void setPcIp(const QString &ip)
    {
        ToSetupApp a = setups().GetApp();
        a.PC_IP = ip;
        setups().setApp(a);
    }
};

using TestSupport::freierPort;

// The config and data folders of the peers a test process starts: all of
// them share one key unless a test gives another folder.
inline QString peerKonfig()
{
    static QTemporaryDir d;
    return d.path();
}

inline QProcessEnvironment peerUmgebung(const QString &ordner)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), ordner + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), ordner + QStringLiteral("/data"));
    return env;
}

// Runs tarvane-peer with these arguments in that folder; its exit code, and its output in ausgabe.
inline int peerAufruf(const QStringList &args, QString *ausgabe = nullptr, const QString &ordner = peerKonfig())
{
    QProcess p;
    p.setProcessEnvironment(peerUmgebung(ordner));
    p.start(QStringLiteral(TARVANE_PEER_BIN), args);
    if (!p.waitForFinished(10000))
        return -1;
    if (ausgabe)
        *ausgabe = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The key the peers of that folder use (made on first use, as the peer's first start does).
inline QByteArray peerSchluessel(const QString &ordner = peerKonfig())
{
    QString text;
    peerAufruf({QStringLiteral("--show-key")}, &text, ordner);
    QByteArray k;
    if (TKopplungsSchluessel::Lies(text.trimmed(), k) != TKopplungsSchluessel::Pruefung::Ok)
        return {};
    return k;
}

// The real desktop-side peer on 127.0.0.1.
struct Peer
{
    QProcess proc;
    QString log;
    QString ordner = peerKonfig();

    bool start(const QStringList &args)
    {
        proc.setProcessEnvironment(peerUmgebung(ordner));
        proc.setProcessChannelMode(QProcess::SeparateChannels);
        QObject::connect(&proc, &QProcess::readyReadStandardError, &proc,
                         [this] { log += QString::fromUtf8(proc.readAllStandardError()); });
        proc.start(QStringLiteral(TARVANE_PEER_BIN), args);
        if (!proc.waitForStarted(5000))
            return false;
        return QTest::qWaitFor([this] { return log.contains(QLatin1String("bereit auf")); }, 5000);
    }
    void beenden()
    {
        if (proc.state() == QProcess::NotRunning)
            return;
        proc.terminate();
        if (!proc.waitForFinished(5000))
            proc.kill();
    }
    ~Peer()
    {
        if (proc.state() != QProcess::NotRunning) {
            proc.kill();
            proc.waitForFinished(2000);
        }
    }
};

// A listening counterpart that speaks the protocol by hand.
struct FakeServer
{
    QUdpSocket udp;
    QTcpServer tcp;
    quint16 port = 0;
    QList<QByteArray> hellos;
    std::function<void(QTcpSocket *)> verhalten;
    // Answers to each probe, each from another manager id (a flood when > 1).
    int antwortenJeProbe = 1;
    // The version the answers name (1: a peer of the older protocol).
    quint16 antwortVersion = TTetherFrame::kVersion;
    int proben = 0;
    int verbindungen = 0;

    bool start()
    {
        port = freierPort();
        if (!tcp.listen(QHostAddress::LocalHost, port) || !udp.bind(QHostAddress::LocalHost, port))
            return false;
        QObject::connect(&udp, &QUdpSocket::readyRead, &udp, [this] {
            while (udp.hasPendingDatagrams()) {
                const QNetworkDatagram dg = udp.receiveDatagram();
                ++proben;
                for (int i = 0; i < antwortenJeProbe; ++i) {
                    const QString id = i == 0 ? QStringLiteral("fake-id") : QStringLiteral("fake-id-%1").arg(i);
                    QByteArray antwort = TTetheringManager::AntwortDatagramm(id, QStringLiteral("Fake"), port);
                    antwort[4] = char(antwortVersion >> 8); // the version follows the 4-byte magic
                    antwort[5] = char(antwortVersion & 0xFF);
                    udp.writeDatagram(antwort, dg.senderAddress(), quint16(dg.senderPort()));
                }
            }
        });
        QObject::connect(&tcp, &QTcpServer::newConnection, &tcp, [this] {
            while (QTcpSocket *s = tcp.nextPendingConnection()) {
                ++verbindungen;
                verhalten(s);
            }
        });
        return true;
    }
};

// One side of a pairing played by hand: transcript, proofs and the keys of
// both directions, with their counters.
struct HandKopplung
{
    QByteArray schluessel;
    QString clientId;
    QString serverId;
    QString clientCall;
    QString serverCall;
    QByteArray nonceC;
    QByteArray nonceS;
    bool alsServer = true;
    quint64 gesendet = 0;
    quint64 empfangen = 0;

    [[nodiscard]] QByteArray protokoll() const
    {
        return TTetherSession::protokoll(clientId, serverId, clientCall, serverCall, nonceC, nonceS);
    }
    [[nodiscard]] QByteArray beweis(const char *label) const
    {
        return TTetherSession::beweis(schluessel, label, protokoll());
    }
    // The next frame this side sends, sealed.
    QByteArray versiegle(const TTetherFrame &f)
    {
        return TTetherSession::versiegle(beweis(alsServer ? "K-S2C" : "K-C2S"), gesendet++, f.payload());
    }
    bool oeffne(const QByteArray &payload, TTetherFrame &f)
    {
        QByteArray klar;
        return TTetherSession::oeffne(beweis(alsServer ? "K-C2S" : "K-S2C"), empfangen++, payload, klar)
            && TTetherFrame::decode(klar, f);
    }
};

// Base of the tests that run the link with its form: services, link (short
// timers, always online), notices, form, every datagram recorded, and the
// status bar's texts as they change. aufbauen() in init(), abbauen() in
// cleanup(), which also checks that nothing left loopback.
class LinkTestBasis : public QObject
{
protected:
    std::unique_ptr<Dienste> d;
    std::unique_ptr<TTetheringObj> link;
    std::unique_ptr<Hinweise> hinweise;
    std::unique_ptr<TTetheringForm> form;
    std::unique_ptr<Funkrecorder> funk;
    QStringList texte;

    void aufbauen()
    {
        d = std::make_unique<Dienste>();
        QVERIFY(d->tmp.isValid());
        link = std::make_unique<TTetheringObj>();
        link->setIntervalle(300, 200, 200, 200, 1500);
        link->setIstOnline([] { return true; });
        hinweise = std::make_unique<Hinweise>();
        form = std::make_unique<TTetheringForm>(*link, *hinweise);
        funk = std::make_unique<Funkrecorder>();
        link->TetheringManager1()->setDatagramSender(funk->sender(*link->TetheringManager1()));
        texte.clear();
        connect(form.get(), &TTetheringForm::statusChanged, this, [this] {
            if (form->statusBarVisible() && (texte.isEmpty() || texte.last() != form->statusText()))
                texte.append(form->statusText());
        });
    }
    // Ends form and link; the caller may end more before abbauen().
    void linkAbbauen()
    {
        form.reset();
        link.reset();
    }
    void abbauen()
    {
        // No datagram of any test went to a broadcast or a non-loopback address.
        for (const auto &e : funk->gesendet)
            QVERIFY(!e.rundruf && e.ziel.isLoopback());
        d.reset();
    }
};

inline TTetherFrame lese(QTcpSocket *s, TTetherFrameReader &r)
{
    QByteArray payload;
    r.append(s->readAll());
    TTetherFrame f;
    if (r.next(payload) == TTetherFrameReader::Ergebnis::Frame && TTetherFrame::decode(payload, f))
        return f;
    f.typ = TTetherFrame::Typ(0);
    return f;
}

} // namespace LinkTest
