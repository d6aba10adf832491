// Qt Quick Test main of the link's views: the shared UI test set-up and the
// singleton LinkTest, which puts the link into a given status.
#include "TKopplungsSchluessel.h"
#include "TTetheringManager.h"
#include "TTetheringObj.h"
#include "ToSetups.h"
#include "UiTestUmgebung.h"

#include <QNetworkDatagram>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtQuickTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(BriskoPlugin)

class LinkTest : public QObject
{
    Q_OBJECT
public:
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
                m_udp->writeDatagram(TTetheringManager::AntwortDatagramm(QStringLiteral("muell"), QStringLiteral("Muell"), port),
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

class LinkQuickTestSetup : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        m_umgebung = std::make_unique<UiTestUmgebung>();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        qmlRegisterSingletonInstance("BriskoTest", 1, 0, "TestUmgebung", m_umgebung.get());
        qmlRegisterSingletonInstance("BriskoTest", 1, 0, "LinkTest", &m_link);
    }

private:
    std::unique_ptr<UiTestUmgebung> m_umgebung;
    LinkTest m_link;
};

QUICK_TEST_MAIN_WITH_SETUP(brisko_link_quick, LinkQuickTestSetup)

#include "LinkQuickTest.moc"
