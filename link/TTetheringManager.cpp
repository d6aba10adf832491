/*
 * Finds peer managers over UDP and pairs with them over TCP, with one TTetherSession per
 * connection. AutoConnect sends probes to the addresses from ZielAdressen; onDatagramme collects
 * the answers, beendeSuche connects to them when the discovery window closes, and
 * pruefeAutoConnectEnde or the overall timer ends the run with OnEndProfilesDiscovery and
 * OnEndAutoConnect. Listen opens a TCP server and a UDP socket on one port, which answer probes
 * and accept sessions within per-address and total limits. Once a session pairs, the enabled local
 * profiles go to it, and each incoming frame is routed to the registered profile whose identifier
 * and group match. The run counter m_ac.nummer makes queued callbacks of an earlier run do
 * nothing.
 */
#include "TTetheringManager.h"

#include "TTetherFrame.h"
#include "TTetherSession.h"
#include "TTetheringAppProfile.h"

#include <QDataStream>
#include <QDateTime>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QUuid>

namespace {
constexpr quint32 kMagic = 0x42544852; // "BTHR"
// The two datagram kinds: probe sent by the searcher, answer sent by a listener.
constexpr quint8 kProbe = 1;
constexpr quint8 kAntwort = 2;
// Larger datagrams are refused before parsing; onDatagramme reads one byte more, so a 2000-byte
// datagram arrives as 1025 bytes and fails the size check instead of being cut to fit.
constexpr qsizetype kMaxDatagramm = 1024;

// Fields in wire order after the leading magic value.
struct Datagramm
{
    quint16 version = 0;
    quint8 typ = 0;
    QString managerId;
    QString managerText;
    quint16 port = 0;
};

QByteArray baueDatagramm(const Datagramm &d)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    // A fixed stream version, so both ends encode strings the same way.
    s.setVersion(QDataStream::Qt_6_0);
    // The field order must match leseDatagramm exactly.
    s << kMagic << d.version << d.typ << d.managerId << d.managerText << d.port;
    return b;
}

bool leseDatagramm(const QByteArray &b, Datagramm &d)
{
    if (b.size() > kMaxDatagramm)
        return false;
    QDataStream s(b);
    s.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    // A short datagram fails through status and trailing bytes through atEnd; an empty managerId
    // is refused as well.
    s >> magic >> d.version >> d.typ >> d.managerId >> d.managerText >> d.port;
    // An answer of an older version is read too, so the app can name it.
    return s.status() == QDataStream::Ok && s.atEnd() && magic == kMagic
        && (d.version == TTetherFrame::kVersion || (d.version < TTetherFrame::kVersion && d.typ == kAntwort))
        && (d.typ == kProbe || d.typ == kAntwort) && !d.managerId.isEmpty();
}
} // namespace

TTetheringManager::TTetheringManager(QObject *parent)
    : QObject(parent)
    , m_id(QUuid::createUuid().toString(QUuid::WithoutBraces))
    , m_maxPayload(TTetherFrame::kMaxStream)
{
    // Registered so these types can travel through queued signal connections.
    qRegisterMetaType<TTetheringManagerInfo>();
    qRegisterMetaType<TTetheringProfileInfo>();
    qRegisterMetaType<TRemoteResource>();
    // Both timers are single-shot: m_suchTimer ends the discovery window, m_acTimer the whole run.
    m_suchTimer.setSingleShot(true);
    m_acTimer.setSingleShot(true);
    connect(&m_suchTimer, &QTimer::timeout, this, &TTetheringManager::beendeSuche);
    connect(&m_acTimer, &QTimer::timeout, this, [this] {
        // Time is up: attempts still under way are dropped without a word.
        for (const auto &s : std::as_const(m_ac.offen)) {
            // Sessions that paired in time stay; only unpaired ones are torn down, each
            // disconnected first so its close signal does not reach this object's handlers.
            if (s && !s->gepaart()) {
                s->disconnect(this);
                m_sessions.removeAll(s.data());
                s->beenden();
                s->deleteLater();
            }
        }
        m_ac.offen.clear();
        // The discovery window may still be open when the overall timer fires first, so the found
        // list is reported before the run ends.
        if (m_ac.sucht) {
            m_suchTimer.stop();
            m_ac.sucht = false;
            Q_EMIT OnEndManagersDiscovery(m_ac.gefunden);
        }
        beendeAutoConnect(true);
    });
    // The default sender ignores the broadcast flag; setDatagramSender can replace it.
    m_sender = [this](const QByteArray &daten, const QHostAddress &ziel, quint16 port, bool) {
        return sendeDirekt(daten, ziel, port);
    };
}

bool TTetheringManager::passt(const TResourceValue &wert) const
{
    // A stream only has to fit m_maxPayload.
    if (wert.DataType == TResourceType::Stream)
        return wert.AsStream.size() <= m_maxPayload;
    // A text travels in one frame.
    const qint64 n = wert.AsString.size() * 2 + 4096;
    // Example: a 1000-character text counts as 1000 × 2 + 4096 = 6096 bytes, which must fit both
    // m_maxPayload and kMaxPayload less 64.
    return n <= m_maxPayload && n <= TTetherFrame::kMaxPayload - 64;
}

void TTetheringManager::SucheSchliessen()
{
    // The search socket is closed only when no server listens.
    if (m_udp && listenPort() == 0)
        m_udp->close();
}

quint16 TTetheringManager::suchPort() const
{
    // 0 while the search socket is missing or unbound.
    return m_udp && m_udp->state() == QAbstractSocket::BoundState ? m_udp->localPort() : 0;
}

bool TTetheringManager::antwortErlaubt(const QHostAddress &quelle)
{
    // Counts are kept per source and whole second.
    const qint64 sekunde = QDateTime::currentMSecsSinceEpoch() / 1000;
    if (m_antworten.size() > 4096)
        m_antworten.clear(); // a spread of forged sources only resets the counts
    bool ok = false;
    quint32 v4 = quelle.toIPv4Address(&ok);
    if (!ok)
        v4 = qHash(quelle);
    auto &e = m_antworten[v4];
    // A new second restarts the source's count.
    if (e.first != sekunde)
        e = {sekunde, 0};
    // Example: with a rate of 3, the fourth probe from one source in the same second gets no
    // answer.
    return ++e.second <= m_antwortRate;
}

bool TTetheringManager::zielPasst(const QHostAddress &absender) const
{
    // Without a target every sender passes.
    if (m_ziele.isEmpty())
        return true;
    if (m_zieleRundruf) {
        // The whole local network, or a subnet "a.b.c.0" (probed at a.b.c.255).
        if (m_ziele.size() != 1 || m_ziele.first() == QHostAddress(QHostAddress::Broadcast))
            return true;
        return (absender.toIPv4Address() & 0xFFFFFF00u) == (m_ziele.first().toIPv4Address() & 0xFFFFFF00u);
    }
    // A single typed address must match the sender exactly.
    return m_ziele.contains(absender);
}

bool TTetheringManager::sendeDirekt(const QByteArray &daten, const QHostAddress &ziel, quint16 port)
{
    // Creates and binds the search socket on first use.
    stelleUdpBereit();
    // Counts as sent only when the whole datagram was written.
    return m_udp && m_udp->writeDatagram(daten, ziel, port) == daten.size();
}

TTetheringManager::~TTetheringManager()
{
    // Remotes hear that this manager goes away.
    for (TTetherSession *s : std::as_const(m_sessions)) {
        // Disconnected first, so the closing sessions do not call back into this object while it
        // is destroyed.
        s->disconnect(this);
        s->beenden(TTetherFrame::Shutdown);
    }
    // Each profile forgets this manager, so it no longer calls it.
    for (TTetheringAppProfile *p : std::as_const(m_profile))
        p->managerWeg();
}

void TTetheringManager::setDatagramSender(TDatagramSender sender)
{
    m_sender = std::move(sender);
}

void TTetheringManager::setEnabled(bool an)
{
    if (an == m_enabled)
        return;
    m_enabled = an;
    // Enabling opens nothing; Listen or AutoConnect do that.
    if (an)
        return;
    // Ends a running AutoConnect without its end signals.
    beendeAutoConnect(false);
    // The copy lets m_sessions be cleared before the sessions are ended.
    const auto sessions = m_sessions;
    m_sessions.clear();
    for (TTetherSession *s : sessions) {
        s->disconnect(this);
        s->beenden(TTetherFrame::Shutdown);
        s->deleteLater();
    }
    // Closed servers stay in m_servers, so listenPort returns 0 afterwards and probes go
    // unanswered.
    for (QTcpServer *srv : std::as_const(m_servers))
        srv->close();
    for (QUdpSocket *u : std::as_const(m_lauscher))
        u->close();
    if (m_udp)
        m_udp->close();
}

void TTetheringManager::stelleUdpBereit()
{
    if (!m_udp) {
        m_udp = new QUdpSocket(this);
        connect(m_udp, &QUdpSocket::readyRead, this, [this] { onDatagramme(m_udp); });
    }
    if (m_udp->state() != QAbstractSocket::BoundState)
        m_udp->bind(QHostAddress::AnyIPv4, 0);
}

bool TTetheringManager::Listen(const QHostAddress &addr, quint16 port)
{
    // Port 0 means the discovery port.
    if (port == 0)
        port = m_discoveryPort;
    m_enabled = true;
    auto *server = new QTcpServer(this);
    connect(server, &QTcpServer::newConnection, this, [this, server] { onNeueVerbindung(server); });
    // On failure the error text is kept and nothing stays open.
    if (!server->listen(addr, port)) {
        m_errorString = server->errorString();
        delete server;
        return false;
    }
    auto *udp = new QUdpSocket(this);
    connect(udp, &QUdpSocket::readyRead, this, [this, udp] { onDatagramme(udp); });
    // The UDP socket shares address and port with the server, so probes to the discovery port
    // reach this listener.
    if (!udp->bind(addr, port)) {
        m_errorString = udp->errorString();
        delete udp;
        // The server goes too, so there is never a server without its UDP socket.
        delete server;
        return false;
    }
    m_servers.append(server);
    m_lauscher.append(udp);
    return true;
}

quint16 TTetheringManager::listenPort() const
{
    // The port of the first server still listening, or 0.
    for (const QTcpServer *srv : m_servers) {
        if (srv->isListening())
            return srv->serverPort();
    }
    return 0;
}

QByteArray TTetheringManager::eigenesAntwortDatagramm() const
{
    // The answer carries the session port; onDatagramme skips answers whose port is 0.
    return AntwortDatagramm(m_id, m_text, listenPort());
}

QByteArray TTetheringManager::ProbeDatagramm(const QString &managerId, const QString &managerText)
{
    // A probe carries no session port.
    return baueDatagramm({TTetherFrame::kVersion, kProbe, managerId, managerText, 0});
}

QByteArray TTetheringManager::AntwortDatagramm(const QString &managerId, const QString &managerText,
                                               quint16 sessionPort)
{
    return baueDatagramm({TTetherFrame::kVersion, kAntwort, managerId, managerText, sessionPort});
}

QList<QHostAddress> TTetheringManager::NetzRundrufAdressen()
{
    // The global broadcast comes first, then the IPv4 broadcast of each interface that is up, not
    // loopback and broadcast-capable, without duplicates.
    QList<QHostAddress> r{QHostAddress(QHostAddress::Broadcast)};
    for (const QNetworkInterface &nif : QNetworkInterface::allInterfaces()) {
        const auto f = nif.flags();
        if (!(f & QNetworkInterface::IsUp) || (f & QNetworkInterface::IsLoopBack)
            || !(f & QNetworkInterface::CanBroadcast))
            continue;
        for (const QNetworkAddressEntry &e : nif.addressEntries()) {
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol && !e.broadcast().isNull()
                && !r.contains(e.broadcast()))
                r.append(e.broadcast());
        }
    }
    return r;
}

QList<QHostAddress> TTetheringManager::ZielAdressen(const QString &target, bool &rundruf)
{
    QString t;
    for (QChar c : target) {
        if (c == u',')
            t.append(u'.');
        else if (c != u' ' && c != u'$')
            t.append(c);
    }
    // Nothing typed means the whole local network.
    if (t.isEmpty()) {
        rundruf = true;
        return NetzRundrufAdressen();
    }
    rundruf = false;
    QHostAddress a;
    // Only a full four-part IPv4 address is taken.
    if (!a.setAddress(t) || a.protocol() != QAbstractSocket::IPv4Protocol || t.count(u'.') != 3)
        return {};
    const quint32 v = a.toIPv4Address();
    if (v == 0)
        return {};
    if ((v & 0xFF) == 0) {
        // "a.b.c.0" names the subnet: its broadcast address reaches every host in it.
        rundruf = true;
        return {QHostAddress(v | 0xFF)};
    }
    rundruf = a == QHostAddress(QHostAddress::Broadcast) || (v & 0xFF) == 0xFF;
    return {a};
}

void TTetheringManager::AutoConnect(int timeoutMs, const QString &target)
{
    // A previous run ends without its end signals.
    beendeAutoConnect(false);
    if (!m_enabled) {
        Q_EMIT OnError(QStringLiteral("Tethering-Manager ist ausgeschaltet"));
        m_ac.aktiv = true;
        // Even when switched off, the caller gets OnEndProfilesDiscovery and OnEndAutoConnect,
        // queued to the event loop; the run number keeps a newer run from being ended by it.
        QTimer::singleShot(0, this, [this, n = m_ac.nummer] {
            if (m_ac.aktiv && m_ac.nummer == n)
                beendeAutoConnect(true);
        });
        return;
    }
    m_ac.aktiv = true;
    m_ac.sucht = true;
    m_ac.gefunden.clear();
    m_ac.offen.clear();
    bool rundruf = false;
    const QList<QHostAddress> ziele = ZielAdressen(target, rundruf);
    // The targets stay in effect for zielPasst, filtering later answers too.
    m_ziele = ziele;
    m_zieleRundruf = rundruf;
    // One plain address ends the search at its first answer.
    m_ac.einzelziel = !rundruf && ziele.size() == 1;
    // With no valid address nothing is probed, but the timers still run and end the run with
    // nothing found.
    if (ziele.isEmpty())
        Q_EMIT OnError(QStringLiteral("Keine gültige Adresse: ") + target);
    const QByteArray probe = ProbeDatagramm(m_id, m_text);
    // Binds m_udp before a replaced sender is used, so answers have a socket to arrive on.
    stelleUdpBereit();
    for (const QHostAddress &z : ziele)
        m_sender(probe, z, m_discoveryPort, rundruf);
    m_acTimer.start(qMax(0, timeoutMs));
    // The discovery window never exceeds the overall timeout; a negative timeout becomes 0.
    m_suchTimer.start(qMax(0, qMin(timeoutMs, m_discoveryWindow)));
}

void TTetheringManager::onDatagramme(QUdpSocket *udp)
{
    // The state check stops the loop when a handler closes the socket meanwhile.
    while (udp && udp->state() == QAbstractSocket::BoundState && udp->hasPendingDatagrams()) {
        const QNetworkDatagram dg = udp->receiveDatagram(kMaxDatagramm + 1);
        Datagramm d;
        // Own datagrams, such as an echoed broadcast, are skipped by identifier.
        if (!m_enabled || !leseDatagramm(dg.data(), d) || d.managerId == m_id)
            continue;
        if (d.typ == kProbe) {
            // Answers are small, but a forged source must not turn this side into an amplifier.
            if (listenPort() != 0 && antwortErlaubt(dg.senderAddress()))
                udp->writeDatagram(eigenesAntwortDatagramm(), dg.senderAddress(), quint16(dg.senderPort()));
            continue;
        }
        // An answer without a session port cannot be connected to.
        if (d.port == 0)
            continue;
        TTetheringManagerInfo info;
        info.ManagerIdentifier = d.managerId;
        info.ManagerText = d.managerText;
        info.Address = dg.senderAddress();
        // An IPv4-mapped IPv6 sender becomes plain IPv4, so comparisons with targets and found
        // entries match.
        if (info.Address.protocol() == QAbstractSocket::IPv6Protocol) {
            bool ok = false;
            const quint32 v4 = info.Address.toIPv4Address(&ok);
            if (ok)
                info.Address = QHostAddress(v4);
        }
        info.Port = d.port;
        // With an address typed only that address counts, and once paired only the pinned peer.
        if (!zielPasst(info.Address) || (!m_gepinnt.isEmpty() && info.ManagerIdentifier != m_gepinnt))
            continue;
        if (d.version != TTetherFrame::kVersion) {
            // An older version is reported only while a search runs.
            if (m_ac.aktiv && m_ac.sucht)
                Q_EMIT OnPairingRefused(info, TTetherFrame::GrundVersion);
            continue;
        }
        if (m_ac.aktiv && m_ac.sucht) {
            // An entry counts as known only when identifier, address and port all match.
            bool bekannt = false;
            for (const auto &g : std::as_const(m_ac.gefunden))
                bekannt = bekannt
                    || (g.ManagerIdentifier == info.ManagerIdentifier && g.Address == info.Address
                        && g.Port == info.Port);
            // Each answer gets a connection (a forged one with the same id
            // must not crowd out the real peer), but a flood of answers must
            // not open hundreds of them.
            if (!bekannt && m_ac.gefunden.size() < m_maxSessions)
                m_ac.gefunden.append(info);
            if (m_ac.einzelziel)
                QMetaObject::invokeMethod(this, &TTetheringManager::beendeSuche, Qt::QueuedConnection);
            continue;
        }
        // An unsolicited answer never disturbs a pairing; while none runs it may start one.
        if (gepaarteSessions().isEmpty() && !m_ac.aktiv)
            Q_EMIT OnNewManager(info);
    }
}

void TTetheringManager::beendeSuche()
{
    // Returns when no run is active or the search already ended.
    if (!m_ac.aktiv || !m_ac.sucht)
        return;
    m_ac.sucht = false;
    m_suchTimer.stop();
    // The run number is saved before the signal, since a handler may start or end runs.
    const quint64 nummer = m_ac.nummer;
    Q_EMIT OnEndManagersDiscovery(m_ac.gefunden);
    if (!m_ac.aktiv || m_ac.nummer != nummer)
        return; // a handler started another run or switched the manager off
    const auto gepaart = PairedManagers();
    QList<TTetheringManagerInfo> schonGepaart;
    for (const TTetheringManagerInfo &m : std::as_const(m_ac.gefunden)) {
        bool schon = false;
        for (const auto &p : gepaart)
            schon = schon || p.ManagerIdentifier == m.ManagerIdentifier;
        // An already paired manager is not connected to again; it is reported once per identifier
        // below.
        if (schon) {
            bool doppelt = false;
            for (const auto &g : std::as_const(schonGepaart))
                doppelt = doppelt || g.ManagerIdentifier == m.ManagerIdentifier;
            if (!doppelt)
                schonGepaart.append(m);
            continue;
        }
        auto *socket = new QTcpSocket;
        // Found managers are connected to as clients; the session expects the pinned identifier
        // when one is set.
        TTetherSession *s = neueSession(socket, true);
        m_ac.offen.append(s);
        // Connects only after the session's signals are wired.
        socket->connectToHost(m.Address, m.Port);
    }
    // A manager found again that is still paired counts as paired by this run.
    for (const TTetheringManagerInfo &m : std::as_const(schonGepaart)) {
        if (!m_ac.aktiv || m_ac.nummer != nummer)
            return;
        Q_EMIT OnPairedFromLocal(m);
    }
    // With nothing to wait for, the run ends at once through the queued check.
    pruefeAutoConnectEnde();
}

void TTetheringManager::pruefeAutoConnectEnde()
{
    if (!m_ac.aktiv || m_ac.sucht)
        return;
    for (const auto &s : std::as_const(m_ac.offen)) {
        // Still pairing, or paired but the profiles have not arrived yet.
        if (s && s->zustand() != TTetherSession::Zustand::Beendet && (!s->gepaart() || s->profile().isEmpty()))
            return;
    }
    // Queued, so the end signals come after the current signal handler returns.
    QMetaObject::invokeMethod(
        this,
        [this, n = m_ac.nummer] {
            if (m_ac.aktiv && m_ac.nummer == n)
                beendeAutoConnect(true);
        },
        Qt::QueuedConnection);
}

void TTetheringManager::beendeAutoConnect(bool melden)
{
    // Without an active run nothing happens.
    if (!m_ac.aktiv)
        return;
    m_suchTimer.stop();
    m_acTimer.stop();
    m_ac.aktiv = false;
    m_ac.sucht = false;
    // Bumping the run number voids every queued callback of this run.
    ++m_ac.nummer;
    if (!melden) {
        // Without reporting, unpaired attempts are torn down as in the timeout handler.
        for (const auto &s : std::as_const(m_ac.offen)) {
            if (s && !s->gepaart()) {
                s->disconnect(this);
                m_sessions.removeAll(s.data());
                s->beenden();
                s->deleteLater();
            }
        }
        m_ac.offen.clear();
        return;
    }
    // When reporting, open sessions are left to finish; only the list is dropped.
    m_ac.offen.clear();
    // Profiles of all paired sessions, not only those of this run.
    Q_EMIT OnEndProfilesDiscovery(RemoteProfiles());
    Q_EMIT OnEndAutoConnect();
}

void TTetheringManager::onNeueVerbindung(QTcpServer *server)
{
    while (server->hasPendingConnections()) {
        QTcpSocket *socket = server->nextPendingConnection();
        int ungepaart = 0;
        int vonDort = 0;
        for (TTetherSession *s : std::as_const(m_sessions)) {
            // Only unpaired sessions count against the limits.
            if (s->gepaart())
                continue;
            ++ungepaart;
            if (s->gegenstelle().Address.isEqual(socket->peerAddress(), QHostAddress::TolerantConversion))
                ++vonDort;
        }
        // One address cannot hold all the places: each has only a few until it proves the key.
        if (!m_enabled || ungepaart >= m_maxUngepaart || vonDort >= m_maxProAdresse) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        TTetherSession *s = neueSession(socket, false);
        // Only accepted connections get a handshake limit.
        s->setHandshakeLimit(m_handshakeLimit);
    }
}

TTetherSession *TTetheringManager::neueSession(QTcpSocket *socket, bool client)
{
    auto *s = new TTetherSession(socket, client ? TTetherSession::Rolle::Client : TTetherSession::Rolle::Server, m_id,
                                 m_text, m_maxPayload, this);
    // The socket buffers at most four maximal frames.
    socket->setReadBufferSize(4 * TTetherFrame::kMaxPayload);
    m_sessions.append(s);
    s->setSchluessel(m_schluessel);
    // Asked at each use: starts from m_password, and a handler of OnRequestManagerPassword may
    // replace it through the reference.
    s->setRufzeichenQuelle([this](const TTetheringManagerInfo &m) {
        QString p = m_password;
        Q_EMIT OnRequestManagerPassword(m.ManagerIdentifier, p);
        return p;
    });
    if (client)
        s->setErwarteteId(m_gepinnt);
    s->setStreamOrdner(m_streamOrdner);
    // A limit of 0 leaves the session's own default.
    if (m_maxWarte > 0)
        s->setMaxWarteschlange(m_maxWarte);
    s->setLeerlaufLimit(m_leerlaufLimit);
    connect(s, &TTetherSession::abgelehnt, this,
            [this, s](int grund) { Q_EMIT OnPairingRefused(s->gegenstelle(), grund); });
    connect(s, &TTetherSession::gepaartSignal, this, [this, s, client] {
        // Over the limit, a new server-side pairing is kept only when it replaces an older one to
        // the same manager.
        if (!client && gepaarteSessions().size() > m_maxSessions) {
            // The paired places are bounded too; an older pairing to the same manager is replaced below.
            bool ersetzt = false;
            for (TTetherSession *alt : std::as_const(m_sessions))
                ersetzt = ersetzt
                    || (alt != s && alt->gepaart()
                        && alt->gegenstelle().ManagerIdentifier == s->gegenstelle().ManagerIdentifier);
            if (!ersetzt) {
                s->beenden(TTetherFrame::UnPair);
                return;
            }
        }
        // One pairing per remote manager: an older session to it is ended.
        for (TTetherSession *alt : m_sessions) {
            if (alt != s && alt->gepaart()
                && alt->gegenstelle().ManagerIdentifier == s->gegenstelle().ManagerIdentifier) {
                alt->disconnect(this);
                m_sessions.removeAll(alt);
                alt->beenden(TTetherFrame::UnPair);
                alt->deleteLater();
                break;
            }
        }
        // The local profiles go out right after pairing.
        sendeProfile(s);
    });
    // The pairing is reported once the remote's profiles are known, so that
    // whatever the handlers send reaches the remote's mirrors.
    connect(s, &TTetherSession::profileEmpfangen, this, [this, s, client] {
        // The flag makes the pairing report happen once, however often profiles arrive.
        if (s->property("brisko_gepaart").toBool())
            return;
        s->setProperty("brisko_gepaart", true);
        // A client side pairing reports FromLocal, a server side ToRemote.
        if (client)
            Q_EMIT OnPairedFromLocal(s->gegenstelle());
        else
            Q_EMIT OnPairedToRemote(s->gegenstelle());
    });
    connect(s, &TTetherSession::authFehler, this, [this, s](bool lokal) {
        if (lokal)
            Q_EMIT OnAuthErrorFromLocal(s->gegenstelle());
        else
            Q_EMIT OnAuthErrorFromRemote(s->gegenstelle());
    });
    connect(s, &TTetherSession::commFehler, this, &TTetheringManager::OnCommError);
    connect(s, &TTetherSession::streamVerworfen, this, &TTetheringManager::OnError);
    // Each profile arrival can complete a running AutoConnect.
    connect(s, &TTetherSession::profileEmpfangen, this, &TTetheringManager::pruefeAutoConnectEnde);
    connect(s, &TTetherSession::frameEmpfangen, this, [this, s](const TTetherFrame &f) { onFrame(s, f); });
    connect(s, &TTetherSession::fehlerEmpfangen, this, [this, s](const QString &text) {
        Q_EMIT OnRemoteError(s->gegenstelle().ManagerIdentifier, text);
        Q_EMIT OnCommError(text);
    });
    connect(s, &TTetherSession::shutdownEmpfangen, this,
            [this, s] { s->setProperty("brisko_ende", QStringLiteral("shutdown")); });
    connect(s, &TTetherSession::unpairEmpfangen, this,
            [this, s] { s->setProperty("brisko_ende", QStringLiteral("unpair")); });
    connect(s, &TTetherSession::geschlossen, this, [this, s] {
        // A session already removed by the manager reports nothing on close.
        const bool warDrin = m_sessions.removeAll(s) > 0;
        s->deleteLater();
        if (!warDrin)
            return;
        const QString ende = s->property("brisko_ende").toString();
        const bool warGepaart = s->property("brisko_gepaart").toBool();
        // Shutdown by the remote, a local unpair (queued) or loss of a pairing each get one
        // report; an unpaired session that closes gets none.
        if (ende == QLatin1String("shutdown")) {
            Q_EMIT OnRemoteManagerShutdown(s->gegenstelle().ManagerIdentifier);
        } else if (ende == QLatin1String("lokal")) {
            QMetaObject::invokeMethod(
                this, [this, info = s->gegenstelle()] { Q_EMIT OnUnPairManager(info); }, Qt::QueuedConnection);
        } else if (warGepaart) {
            Q_EMIT OnUnPairManager(s->gegenstelle());
        }
        pruefeAutoConnectEnde();
    });
    return s;
}

void TTetheringManager::sendeProfile(TTetherSession *s)
{
    TTetherFrame f;
    f.typ = TTetherFrame::Profiles;
    for (TTetheringAppProfile *p : std::as_const(m_profile)) {
        // Only enabled profiles are announced.
        if (p->Enabled())
            f.profiles.append(p->info());
    }
    s->senden(f);
}

void TTetheringManager::registriereProfil(TTetheringAppProfile *profil)
{
    // A profile registers at most once.
    if (!m_profile.contains(profil))
        m_profile.append(profil);
}

void TTetheringManager::entferneProfil(TTetheringAppProfile *profil)
{
    m_profile.removeAll(profil);
}

QList<TTetherSession *> TTetheringManager::gepaarteSessions() const
{
    QList<TTetherSession *> r;
    for (TTetherSession *s : m_sessions) {
        if (s->gepaart())
            r.append(s);
    }
    return r;
}

QList<TTetheringManagerInfo> TTetheringManager::PairedManagers() const
{
    QList<TTetheringManagerInfo> r;
    for (TTetherSession *s : gepaarteSessions())
        r.append(s->gegenstelle());
    return r;
}

QList<TTetheringProfileInfo> TTetheringManager::RemoteProfiles() const
{
    QList<TTetheringProfileInfo> r;
    for (TTetherSession *s : gepaarteSessions())
        r.append(s->profile());
    return r;
}

void TTetheringManager::UnPairManager(const TTetheringManagerInfo &manager)
{
    // Only the first paired session to that manager is ended.
    for (TTetherSession *s : gepaarteSessions()) {
        if (s->gegenstelle().ManagerIdentifier == manager.ManagerIdentifier) {
            // geschlossen reads this mark to report the unpair queued.
            s->setProperty("brisko_ende", QStringLiteral("lokal"));
            s->beenden(TTetherFrame::UnPair); // geschlossen reports OnUnPairManager
            return;
        }
    }
}

int TTetheringManager::sendeResource(TTetheringAppProfile *profil, const QString &name, const QString &hint,
                                     const TResourceValue &wert)
{
    // Counts the frames senden accepted.
    int n = 0;
    for (TTetherSession *s : gepaarteSessions()) {
        for (const TTetheringProfileInfo &p : s->profile()) {
            // Only remote profiles of the same group that mirror a resource of this name get the
            // frame.
            if (p.ProfileGroup != profil->Group())
                continue;
            bool spiegelt = false;
            for (const auto &r : p.Resources)
                spiegelt = spiegelt || (r.Kind == TResourceKind::Mirror && r.Name == name);
            if (!spiegelt)
                continue;
            TTetherFrame f;
            f.typ = TTetherFrame::Resource;
            f.zielProfil = p.ProfileIdentifier;
            f.quellProfil = profil->Identifier();
            f.name = name;
            f.hint = hint;
            f.wert = wert;
            if (s->senden(f))
                ++n;
        }
    }
    return n;
}

bool TTetheringManager::sendeStream(TTetheringAppProfile *profil, const TTetheringProfileInfo &ziel,
                                    const QString &beschreibung, const QByteArray &daten)
{
    // The first paired session to the target manager carries the stream; the target profile goes
    // in the frame.
    for (TTetherSession *s : gepaarteSessions()) {
        if (s->gegenstelle().ManagerIdentifier != ziel.ManagerIdentifier)
            continue;
        TTetherFrame f;
        f.typ = TTetherFrame::Stream;
        f.zielProfil = ziel.ProfileIdentifier;
        f.quellProfil = profil->Identifier();
        f.hint = beschreibung;
        f.wert = TResourceValue::Stream(daten);
        return s->senden(f);
    }
    return false;
}

void TTetheringManager::sendeFehler(const QString &managerId, const QString &text)
{
    for (TTetherSession *s : gepaarteSessions()) {
        // An empty manager identifier sends the error to every paired session.
        if (managerId.isEmpty() || s->gegenstelle().ManagerIdentifier == managerId) {
            TTetherFrame f;
            f.typ = TTetherFrame::Error;
            f.text = text;
            s->senden(f);
        }
    }
}

void TTetheringManager::onFrame(TTetherSession *s, const TTetherFrame &f)
{
    // The sender must be a profile of that session with the receiving profile's group.
    const TTetheringProfileInfo *quelle = nullptr;
    // Looks the source up among the profiles this session announced; the last match wins.
    for (const auto &p : s->profile()) {
        if (p.ProfileIdentifier == f.quellProfil)
            quelle = &p;
    }
    // A frame from an unannounced profile is dropped.
    if (!quelle)
        return;
    for (TTetheringAppProfile *p : std::as_const(m_profile)) {
        // Only the first enabled local profile with the target identifier and the source's group
        // receives it.
        if (p->Identifier() == f.zielProfil && p->Enabled() && p->Group() == quelle->ProfileGroup) {
            p->empfange(f, *quelle);
            return;
        }
    }
}
