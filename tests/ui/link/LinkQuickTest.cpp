// The link views' own singleton on the shared Quick Test set-up: LinkTest,
// which puts the link into a given status.
#include "QuickTestZusatz.h"
#include "TKopplungsSchluessel.h"
#include "TTetheringManager.h"
#include "TTetheringObj.h"
#include "ToSetups.h"
#include "UiTestUmgebung.h"

#include <QNetworkDatagram>
#include <QQmlEngine>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <memory>

class LinkTest : public QObject
{
    Q_OBJECT
public:
    explicit LinkTest(QObject *parent)
        : QObject(parent)
    { }

    // Sets the four status fields and lets the content form refresh its bar.
    Q_INVOKABLE void status(int paired, int verbinde, int connected, int error)
    {
        TTetherStatus &st = oTethering().Status;
        st.Paired = enumTetherStatusPaired(paired);
        st.Verbinde = enumTetherStatusVerbinde(verbinde);
        st.connected = enumTetherStatusConnectTest(connected);
        st.Error = enumTetherStatusError(error);
        Q_EMIT oTethering().statusAnzeigen();
    }
    Q_INVOKABLE void stoppeTimer()
    {
        oTethering().TimerDoAutoconnect.stop();
        oTethering().TimerDoResetAll.stop();
    }

    // A counterpart on 127.0.0.1 that answers the discovery and then sends
    // garbage instead of the pairing; the link is pointed at it and sends
    // nothing beyond loopback.
    Q_INVOKABLE bool muellGegenstelle()
    {
        m_udp = std::make_unique<QUdpSocket>();
        m_tcp = std::make_unique<QTcpServer>();
        if (!m_tcp->listen(QHostAddress::LocalHost, 0) || !m_udp->bind(QHostAddress::LocalHost, m_tcp->serverPort()))
            return false;
        const quint16 port = m_tcp->serverPort();
        connect(m_udp.get(), &QUdpSocket::readyRead, m_udp.get(), [this, port] {
            while (m_udp->hasPendingDatagrams()) {
                const QNetworkDatagram dg = m_udp->receiveDatagram();
                m_udp->writeDatagram(
                    TTetheringManager::AntwortDatagramm(QStringLiteral("muell"), QStringLiteral("Muell"), port),
                    dg.senderAddress(), quint16(dg.senderPort()));
            }
        });
        connect(m_tcp.get(), &QTcpServer::newConnection, m_tcp.get(), [this] {
            while (QTcpSocket *s = m_tcp->nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [s] {
                    s->readAll();
                    s->write(QByteArray("\x00\x00\x00\x03\xDE\xAD\xBE", 7));
                    s->disconnectFromHost();
                });
            }
        });
        UiTestUmgebung::linkAufLoopback(port);
        // With a key the link tries to pair (and meets the garbage).
        return oTethering().SchluesselEintragen(TKopplungsSchluessel::Neu());
    }
    // A key as tarvane-peer shows it.
    Q_INVOKABLE QString neuerSchluessel() const { return TKopplungsSchluessel::Anzeige(TKopplungsSchluessel::Neu()); }
    Q_INVOKABLE void gegenstelleWeg()
    {
        m_tcp.reset();
        m_udp.reset();
    }

private:
    std::unique_ptr<QUdpSocket> m_udp;
    std::unique_ptr<QTcpServer> m_tcp;
};

static QuickTestZusatz zusatz([](QQmlEngine *, QObject *eltern) {
    qmlRegisterSingletonInstance("BriskoTest", 1, 0, "LinkTest", new LinkTest(eltern));
});

#include "LinkQuickTest.moc"
