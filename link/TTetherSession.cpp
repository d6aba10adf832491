#include "TTetherSession.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QTcpSocket>

namespace {
QByteArray frischeNonce()
{
    QByteArray n(TTetherFrame::kNonceBytes, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(n.data()), n.size() / 4);
    return n;
}

// Compares without an early exit, so the time taken tells nothing about the proof.
bool gleich(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char d = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        d |= static_cast<unsigned char>(a[i] ^ b[i]);
    return d == 0;
}
} // namespace

TTetherSession::TTetherSession(QTcpSocket *socket, Rolle rolle, const QString &eigeneId,
                               const QString &eigenerText, qint64 maxPayload, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_rolle(rolle)
    , m_eigeneId(eigeneId)
    , m_eigenerText(eigenerText)
    , m_maxPayload(maxPayload)
    , m_reader(qMin(maxPayload, TTetherFrame::kMaxHandshakePayload))
{
    socket->setParent(this);
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, [this] {
        if (!gepaart())
            fehler(QStringLiteral("Zeitlimit der Anmeldung überschritten"));
    });
    connect(socket, &QTcpSocket::readyRead, this, &TTetherSession::onReadyRead);
    connect(socket, &QTcpSocket::disconnected, this, &TTetherSession::onDisconnected);
    connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        if (e == QAbstractSocket::RemoteHostClosedError)
            return; // disconnected follows
        if (m_zustand != Zustand::Beendet)
            fehler(m_socket ? m_socket->errorString() : QStringLiteral("Socket-Fehler"));
    });
    m_gegenstelle.Address = socket->peerAddress();
    m_gegenstelle.Port = socket->peerPort();
    if (rolle == Rolle::Client) {
        if (socket->state() == QAbstractSocket::ConnectedState)
            onConnected();
        else
            connect(socket, &QTcpSocket::connected, this, &TTetherSession::onConnected);
    } else {
        m_zustand = Zustand::Handshake;
        if (socket->bytesAvailable() > 0)
            QMetaObject::invokeMethod(this, &TTetherSession::onReadyRead, Qt::QueuedConnection);
    }
}

TTetherSession::~TTetherSession() = default;

void TTetherSession::setHandshakeLimit(int ms)
{
    if (ms > 0 && !gepaart())
        m_limit.start(ms);
    else
        m_limit.stop();
}

QByteArray TTetherSession::beweis(const QString &passwort, char seite, const QByteArray &a, const QByteArray &b)
{
    QByteArray nachricht;
    nachricht.append("BRISKO-TETHER-");
    nachricht.append(seite);
    nachricht.append(a);
    nachricht.append(b);
    return QMessageAuthenticationCode::hash(nachricht, passwort.toUtf8(), QCryptographicHash::Sha256);
}

QString TTetherSession::passwortFuer() const
{
    return m_passwort ? m_passwort(m_gegenstelle) : QString();
}

void TTetherSession::onConnected()
{
    m_gegenstelle.Address = m_socket->peerAddress();
    m_gegenstelle.Port = m_socket->peerPort();
    m_zustand = Zustand::Handshake;
    m_eigeneNonce = frischeNonce();
    TTetherFrame hello;
    hello.typ = TTetherFrame::Hello;
    hello.managerId = m_eigeneId;
    hello.managerText = m_eigenerText;
    hello.nonce = m_eigeneNonce;
    schreibe(hello);
}

void TTetherSession::schreibe(const TTetherFrame &f)
{
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->write(f.encode());
}

bool TTetherSession::senden(const TTetherFrame &frame)
{
    if (!gepaart() || !m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return false;
    return m_socket->write(frame.encode()) >= 0;
}

void TTetherSession::onReadyRead()
{
    if (!m_socket)
        return;
    m_reader.append(m_socket->readAll());
    QByteArray payload;
    while (m_zustand != Zustand::Beendet) {
        // The full cap only once the remote has proven the password.
        m_reader.setMax(gepaart() ? m_maxPayload : qMin(m_maxPayload, TTetherFrame::kMaxHandshakePayload));
        const auto e = m_reader.next(payload);
        if (e == TTetherFrameReader::Ergebnis::BrauchtMehr)
            return;
        if (e == TTetherFrameReader::Ergebnis::ZuGross) {
            fehler(QStringLiteral("Datenblock zu groß"));
            return;
        }
        TTetherFrame f;
        if (!TTetherFrame::decode(payload, f)) {
            fehler(QStringLiteral("Ungültiger Datenblock"));
            return;
        }
        verarbeite(f);
    }
}

void TTetherSession::verarbeite(const TTetherFrame &f)
{
    if (m_zustand == Zustand::Handshake) {
        if (m_rolle == Rolle::Server && f.typ == TTetherFrame::Hello && m_eigeneNonce.isEmpty()) {
            if (f.version != TTetherFrame::kVersion)
                return fehler(QStringLiteral("Unbekannte Protokollversion"));
            m_gegenstelle.ManagerIdentifier = f.managerId;
            m_gegenstelle.ManagerText = f.managerText;
            m_fremdeNonce = f.nonce;
            m_eigeneNonce = frischeNonce();
            TTetherFrame c;
            c.typ = TTetherFrame::Challenge;
            c.managerId = m_eigeneId;
            c.managerText = m_eigenerText;
            c.nonce = m_eigeneNonce;
            schreibe(c);
            return;
        }
        if (m_rolle == Rolle::Client && f.typ == TTetherFrame::Challenge && m_fremdeNonce.isEmpty()) {
            if (f.version != TTetherFrame::kVersion)
                return fehler(QStringLiteral("Unbekannte Protokollversion"));
            m_gegenstelle.ManagerIdentifier = f.managerId;
            m_gegenstelle.ManagerText = f.managerText;
            m_fremdeNonce = f.nonce;
            TTetherFrame a;
            a.typ = TTetherFrame::Auth;
            a.proof = beweis(passwortFuer(), 'C', m_eigeneNonce, m_fremdeNonce);
            schreibe(a);
            return;
        }
        if (m_rolle == Rolle::Server && f.typ == TTetherFrame::Auth && !m_eigeneNonce.isEmpty()) {
            if (!gleich(f.proof, beweis(passwortFuer(), 'C', m_fremdeNonce, m_eigeneNonce))) {
                TTetherFrame nein;
                nein.typ = TTetherFrame::AuthFail;
                schreibe(nein);
                if (m_socket)
                    m_socket->flush();
                m_zustand = Zustand::Beendet;
                Q_EMIT authFehler(true);
                beenden();
                return;
            }
            TTetherFrame ok;
            ok.typ = TTetherFrame::AuthOk;
            ok.proof = beweis(passwortFuer(), 'S', m_eigeneNonce, m_fremdeNonce);
            schreibe(ok);
            m_zustand = Zustand::Gepaart;
            m_limit.stop();
            Q_EMIT gepaartSignal();
            return;
        }
        if (m_rolle == Rolle::Client && !m_fremdeNonce.isEmpty()
            && (f.typ == TTetherFrame::AuthOk || f.typ == TTetherFrame::AuthFail)) {
            if (f.typ == TTetherFrame::AuthFail
                || !gleich(f.proof, beweis(passwortFuer(), 'S', m_fremdeNonce, m_eigeneNonce))) {
                m_zustand = Zustand::Beendet;
                Q_EMIT authFehler(f.typ == TTetherFrame::AuthOk);
                beenden();
                return;
            }
            m_zustand = Zustand::Gepaart;
            m_limit.stop();
            Q_EMIT gepaartSignal();
            return;
        }
        // Anything else before the pairing is refused: nothing is exchanged unpaired.
        return fehler(QStringLiteral("Unerwartete Nachricht vor der Kopplung"));
    }
    if (m_zustand != Zustand::Gepaart)
        return;
    switch (f.typ) {
    case TTetherFrame::Profiles:
        m_profile = f.profiles;
        for (auto &p : m_profile)
            p.ManagerIdentifier = m_gegenstelle.ManagerIdentifier;
        Q_EMIT profileEmpfangen();
        return;
    case TTetherFrame::Resource:
    case TTetherFrame::Stream:
        Q_EMIT frameEmpfangen(f);
        return;
    case TTetherFrame::UnPair:
        m_zustand = Zustand::Beendet;
        Q_EMIT unpairEmpfangen();
        beenden();
        return;
    case TTetherFrame::Shutdown:
        m_zustand = Zustand::Beendet;
        Q_EMIT shutdownEmpfangen();
        beenden();
        return;
    case TTetherFrame::Error:
        Q_EMIT fehlerEmpfangen(f.text);
        return;
    default:
        return fehler(QStringLiteral("Unerwartete Nachricht"));
    }
}

void TTetherSession::fehler(const QString &text)
{
    if (m_zustand == Zustand::Beendet && m_geschlossenGemeldet)
        return;
    m_zustand = Zustand::Beendet;
    Q_EMIT commFehler(text);
    beenden();
}

void TTetherSession::beenden(TTetherFrame::Typ abschied)
{
    const bool warGepaart = m_zustand == Zustand::Gepaart;
    m_zustand = Zustand::Beendet;
    m_limit.stop();
    if (m_socket) {
        if (warGepaart && (abschied == TTetherFrame::UnPair || abschied == TTetherFrame::Shutdown)) {
            TTetherFrame f;
            f.typ = abschied;
            schreibe(f);
            m_socket->flush();
        }
        m_socket->disconnect(this);
        m_socket->disconnectFromHost();
    }
    if (!m_geschlossenGemeldet) {
        m_geschlossenGemeldet = true;
        Q_EMIT geschlossen();
    }
}

void TTetherSession::onDisconnected()
{
    if (m_zustand == Zustand::Beendet) {
        beenden();
        return;
    }
    // The remote vanished without a farewell (or in the middle of a frame).
    fehler(m_reader.gepuffert() > 0 ? QStringLiteral("Verbindung mitten im Datenblock verloren")
                                    : QStringLiteral("Verbindung verloren"));
}
