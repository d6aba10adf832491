/*
 * Runs one tethering session over a TCP socket: first a plain handshake, then encrypted frames.
 * The client sends Hello, the server answers with Challenge, the client proves the shared key with
 * Auth, and the server answers with AuthOk or AuthFail. koppeln then derives one key per direction
 * from the pairing key and a transcript of both ids, calls and nonces. After pairing, senden
 * queues frames in m_ausgang, and pumpe seals and writes them as the socket drains; onReadyRead
 * cuts incoming bytes with m_reader, opens and decodes each frame, and passes it to verarbeite.
 * Error paths go through fehler or beenden, which close the socket and emit geschlossen once.
 */
#include "TTetherSession.h"

#include <QDataStream>
#include <QDir>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QtEndian>

#include <sodium.h>

namespace {
// What the socket may hold before the queue stops feeding it.
constexpr qint64 kSocketPuffer = 2 * 1024 * 1024;
// Every sealed frame carries this 16-byte Poly1305 tag after its ciphertext.
constexpr qint64 kTag = crypto_aead_chacha20poly1305_ietf_ABYTES;

// Each side draws a fresh nonce per handshake, so every session has a different transcript and
// therefore different direction keys.
QByteArray frischeNonce()
{
    QByteArray n(TTetherFrame::kNonceBytes, '\0');
    randombytes_buf(n.data(), size_t(n.size()));
    return n;
}

bool gleich(const QByteArray &a, const QByteArray &b)
{
    // Constant-time comparison in which two empty arrays do not count as equal, so an empty proof
    // (beweis returns one for a short key) never matches.
    return a.size() == b.size() && !a.isEmpty() && sodium_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

QByteArray nonceAus(quint64 zaehler)
{
    // The 12-byte AEAD nonce holds the frame counter in little endian in its first 8 bytes, and
    // the rest is zero; each direction has its own key, so the two counters may take the same
    // values.
    QByteArray n(crypto_aead_chacha20poly1305_ietf_NPUBBYTES, '\0');
    qToLittleEndian<quint64>(zaehler, n.data());
    return n;
}

QByteArray kopfFuer(qint64 laenge)
{
    QByteArray k(4, '\0');
    // The same 4-byte big-endian length header as TTetherFrame::encode, built here so it can serve
    // as authenticated data.
    qToBigEndian<quint32>(quint32(laenge), k.data());
    return k;
}
} // namespace

TTetherSession::TTetherSession(QTcpSocket *socket, Rolle rolle, const QString &eigeneId, const QString &eigenerText,
                               qint64 maxStream, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_rolle(rolle)
    , m_eigeneId(eigeneId)
    , m_eigenerText(eigenerText)
    , m_maxStream(maxStream)
    , m_maxWarte(maxStream + 4 * TTetherFrame::kMaxPayload)
    , m_reader(TTetherFrame::kMaxHandshakePayload)
{
    if (sodium_init() < 0)
        m_schluessel.clear();
    // With the session as parent, the socket is destroyed together with the session.
    socket->setParent(this);
    m_limit.setSingleShot(true);
    m_leerlauf.setSingleShot(true);
    // The handshake limit only fails a session that is not yet paired when it fires.
    connect(&m_limit, &QTimer::timeout, this, [this] {
        if (!gepaart())
            fehler(QStringLiteral("Zeitlimit der Anmeldung überschritten"));
    });
    // The idle timer ends a paired session with a farewell UnPair; verarbeite restarts it on every
    // frame received.
    connect(&m_leerlauf, &QTimer::timeout, this, [this] {
        if (gepaart())
            beenden(TTetherFrame::UnPair);
    });
    connect(socket, &QTcpSocket::readyRead, this, &TTetherSession::onReadyRead);
    connect(socket, &QTcpSocket::bytesWritten, this, &TTetherSession::pumpe);
    connect(socket, &QTcpSocket::disconnected, this, &TTetherSession::onDisconnected);
    connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        // A remote close is left to the disconnected signal, so it is handled once, in
        // onDisconnected.
        if (e == QAbstractSocket::RemoteHostClosedError)
            return; // disconnected follows
        if (m_zustand != Zustand::Beendet)
            fehler(m_socket ? m_socket->errorString() : QStringLiteral("Socket-Fehler"));
    });
    m_gegenstelle.Address = socket->peerAddress();
    m_gegenstelle.Port = socket->peerPort();
    // The client starts the handshake itself once connected; the server waits for Hello, and a
    // queued call reads any bytes that arrived before its slots were connected.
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

TTetherSession::~TTetherSession()
{
    // A half-received stream file is removed, and both direction keys are zeroed before their
    // memory is freed.
    verwirfEingang();
    if (!m_sendeKey.isEmpty())
        sodium_memzero(m_sendeKey.data(), size_t(m_sendeKey.size()));
    if (!m_empfangsKey.isEmpty())
        sodium_memzero(m_empfangsKey.data(), size_t(m_empfangsKey.size()));
}

void TTetherSession::setHandshakeLimit(int ms)
{
    // Calling start again restarts the countdown; a limit of 0 or less, or a session that is
    // already paired, stops the timer.
    if (ms > 0 && !gepaart())
        m_limit.start(ms);
    else
        m_limit.stop();
}

void TTetherSession::setLeerlaufLimit(int ms)
{
    // The interval is kept even before pairing, because koppeln starts the timer only when an
    // interval is set.
    m_leerlauf.setInterval(ms);
    if (ms > 0 && gepaart())
        m_leerlauf.start();
    else if (ms <= 0)
        m_leerlauf.stop();
}

// The transcript binds every proof and both direction keys to this one exchange: a label, the
// protocol version, both ids, both calls and both nonces, always in client-then-server order so
// that both sides build the same bytes.
QByteArray TTetherSession::protokoll(const QString &clientId, const QString &serverId, const QString &clientCall,
                                     const QString &serverCall, const QByteArray &nonceC, const QByteArray &nonceS)
{
    QByteArray t;
    QDataStream s(&t, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_0);
    s << QByteArray("BRISKO-TETHER") << TTetherFrame::kVersion << clientId.toUtf8() << serverId.toUtf8()
      << clientCall.toUtf8() << serverCall.toUtf8() << nonceC << nonceS;
    return t;
}

QByteArray TTetherSession::beweis(const QByteArray &schluessel, const char *label, const QByteArray &protokoll)
{
    // A key shorter than libsodium's minimum for keyed BLAKE2b gives an empty proof, which gleich
    // never accepts.
    if (schluessel.size() < int(crypto_generichash_KEYBYTES_MIN))
        return {};
    // The label and a zero byte come first, so the proofs C, S and R and the keys K-C2S and K-S2C
    // are different hashes of the same transcript.
    const QByteArray nachricht = QByteArray(label) + '\0' + protokoll;
    QByteArray out(crypto_generichash_BYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char *>(out.data()), size_t(out.size()),
                       reinterpret_cast<const unsigned char *>(nachricht.constData()), size_t(nachricht.size()),
                       reinterpret_cast<const unsigned char *>(schluessel.constData()), size_t(schluessel.size()));
    return out;
}

QString TTetherSession::eigenerCall() const
{
    // The own callsign is asked of m_call each time, with the peer as argument; without m_call it
    // is empty.
    return m_call ? m_call(m_gegenstelle) : QString();
}

QByteArray TTetherSession::eigenesProtokoll() const
{
    // The own and the remote values go into the client and server slots by role, so both sides
    // compute the same transcript.
    if (m_rolle == Rolle::Client)
        return protokoll(m_eigeneId, m_gegenstelle.ManagerIdentifier, eigenerCall(), m_fremderCall, m_eigeneNonce,
                         m_fremdeNonce);
    return protokoll(m_gegenstelle.ManagerIdentifier, m_eigeneId, m_fremderCall, eigenerCall(), m_fremdeNonce,
                     m_eigeneNonce);
}

void TTetherSession::onConnected()
{
    m_gegenstelle.Address = m_socket->peerAddress();
    m_gegenstelle.Port = m_socket->peerPort();
    // The peer address is read again here, because the socket may still have been connecting when
    // the constructor ran.
    m_zustand = Zustand::Handshake;
    m_eigeneNonce = frischeNonce();
    TTetherFrame hello;
    hello.typ = TTetherFrame::Hello;
    hello.managerId = m_eigeneId;
    hello.managerText = m_eigenerText;
    hello.call = eigenerCall();
    hello.nonce = m_eigeneNonce;
    schreibe(hello);
}

// Handshake frames only; once paired everything goes through the queue.
void TTetherSession::schreibe(const TTetherFrame &f)
{
    // Handshake frames are written unencrypted and straight to the socket; a frame for a socket
    // that is not connected is dropped.
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->write(f.encode());
}

qint64 TTetherSession::wartend() const
{
    // Counts both the unsealed bytes still queued and what the socket still has to send.
    return m_warteBytes + (m_socket ? m_socket->bytesToWrite() : 0);
}

bool TTetherSession::stelleEin(Ausgang a)
{
    // A stream entry counts all of its data at once, even though pumpe sends it piece by piece.
    const qint64 n = a.strom ? a.daten.size() : a.payload.size();
    if (wartend() + n > m_maxWarte) {
        // A remote that does not read must not make this side hold ever more.
        fehler(QStringLiteral("Gegenstelle nimmt keine Daten an"));
        return false;
    }
    // pumpe lowers m_warteBytes by the same amounts as it writes entries out, so the count covers
    // only what is still in m_ausgang.
    m_warteBytes += n;
    m_ausgang.push_back(std::move(a));
    return true;
}

bool TTetherSession::senden(const TTetherFrame &frame)
{
    if (!gepaart() || !m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return false;
    // Stream values, and Resource frames that carry a stream, go out as StreamStart, then the
    // chunks, then StreamEnde; every other frame goes out as one sealed frame.
    const bool strom = frame.typ == TTetherFrame::Stream
        || (frame.typ == TTetherFrame::Resource && frame.wert.DataType == TResourceType::Stream);
    if (!strom) {
        Ausgang a;
        a.payload = frame.payload();
        // A payload that would not fit in one sealed frame together with its tag is refused.
        if (a.payload.size() + kTag > TTetherFrame::kMaxPayload)
            return false;
        if (!stelleEin(std::move(a)))
            return false;
        pumpe();
        return true;
    }
    // A stream larger than this session's cap is refused before anything is queued.
    if (frame.wert.AsStream.size() > m_maxStream)
        return false;
    TTetherFrame start;
    start.typ = TTetherFrame::StreamStart;
    start.art = frame.typ;
    start.zielProfil = frame.zielProfil;
    start.quellProfil = frame.quellProfil;
    start.name = frame.name;
    start.hint = frame.hint;
    start.laenge = quint64(frame.wert.AsStream.size());
    Ausgang kopf;
    kopf.payload = start.payload();
    if (kopf.payload.size() + kTag > TTetherFrame::kMaxPayload)
        return false;
    Ausgang daten;
    daten.strom = true;
    daten.daten = frame.wert.AsStream;
    TTetherFrame ende;
    ende.typ = TTetherFrame::StreamEnde;
    Ausgang schluss;
    schluss.payload = ende.payload();
    // The three entries go in this order; if stelleEin fails on the second or third, fehler has
    // already ended the session and cleared the queue.
    if (!stelleEin(std::move(kopf)) || !stelleEin(std::move(daten)) || !stelleEin(std::move(schluss)))
        return false;
    pumpe();
    return true;
}

void TTetherSession::pumpe()
{
    // Sealing happens at send time, so the counter order is the write order; the loop stops once
    // the socket holds kSocketPuffer bytes and resumes on bytesWritten.
    while (gepaart() && m_socket && !m_ausgang.empty() && m_socket->bytesToWrite() < kSocketPuffer) {
        Ausgang &a = m_ausgang.front();
        QByteArray klar;
        if (a.strom) {
            // Each StreamTeil carries at most kTeilBytes; e.g. a 2.5 MiB stream goes out as chunks
            // of 1 048 512, 1 048 512 and 524 416 bytes.
            const qint64 n = qMin(TTetherFrame::kTeilBytes, a.daten.size() - a.offset);
            TTetherFrame teil;
            teil.typ = TTetherFrame::StreamTeil;
            teil.teil = a.daten.mid(a.offset, n);
            klar = teil.payload();
            a.offset += n;
            m_warteBytes -= n;
            // The entry stays at the front until its last chunk is out, so no other frame comes
            // between the chunks of a stream.
            if (a.offset >= a.daten.size())
                m_ausgang.pop_front();
        } else {
            klar = std::move(a.payload);
            m_warteBytes -= klar.size();
            m_ausgang.pop_front();
        }
        // The post-increment gives each frame its own counter value, and oeffne on the other side
        // expects exactly the same sequence.
        const QByteArray frame = versiegle(m_sendeKey, m_sendeZaehler++, klar);
        m_socket->write(frame);
    }
}

QByteArray TTetherSession::versiegle(const QByteArray &key, quint64 zaehler, const QByteArray &klar)
{
    // The header announces ciphertext plus tag and is passed as additional data, so the length
    // itself is authenticated.
    const QByteArray kopf = kopfFuer(klar.size() + kTag);
    QByteArray frame = kopf;
    // The frame is sized for header, ciphertext and tag, and encryption writes straight into the
    // bytes after the header.
    frame.resize(4 + klar.size() + kTag);
    unsigned long long len = 0;
    const QByteArray nonce = nonceAus(zaehler);
    crypto_aead_chacha20poly1305_ietf_encrypt(
        reinterpret_cast<unsigned char *>(frame.data() + 4), &len,
        reinterpret_cast<const unsigned char *>(klar.constData()), size_t(klar.size()),
        reinterpret_cast<const unsigned char *>(kopf.constData()), size_t(kopf.size()), nullptr,
        reinterpret_cast<const unsigned char *>(nonce.constData()),
        reinterpret_cast<const unsigned char *>(key.constData()));
    return frame;
}

bool TTetherSession::oeffne(const QByteArray &key, quint64 zaehler, const QByteArray &payload, QByteArray &klar)
{
    // A payload shorter than a tag, or a key of the wrong size (it stays empty until koppeln sets
    // it), fails without calling libsodium.
    if (payload.size() < kTag || key.size() != crypto_aead_chacha20poly1305_ietf_KEYBYTES)
        return false;
    // The length header is authenticated too: the counter is the nonce, so a
    // replayed, reordered or altered frame fails here.
    const QByteArray kopf = kopfFuer(payload.size());
    const QByteArray nonce = nonceAus(zaehler);
    // The plaintext is the payload minus the tag.
    klar = QByteArray(payload.size() - kTag, '\0');
    unsigned long long len = 0;
    return crypto_aead_chacha20poly1305_ietf_decrypt(
               reinterpret_cast<unsigned char *>(klar.data()), &len, nullptr,
               reinterpret_cast<const unsigned char *>(payload.constData()), size_t(payload.size()),
               reinterpret_cast<const unsigned char *>(kopf.constData()), size_t(kopf.size()),
               reinterpret_cast<const unsigned char *>(nonce.constData()),
               reinterpret_cast<const unsigned char *>(key.constData()))
        == 0;
}

void TTetherSession::onReadyRead()
{
    if (!m_socket)
        return;
    QByteArray payload;
    while (m_zustand != Zustand::Beendet && m_socket) {
        // Read only what the next frame can need, so a flood is not buffered whole.
        const qint64 cap = gepaart() ? TTetherFrame::kMaxPayload : TTetherFrame::kMaxHandshakePayload;
        // The cap is set again on every pass, because a handshake frame handled in this loop may
        // have paired the session.
        m_reader.setMax(cap);
        auto e = m_reader.next(payload);
        if (e == TTetherFrameReader::Ergebnis::BrauchtMehr) {
            // At most one cap plus header is read per pass; the rest waits in the socket until the
            // loop asks again.
            const QByteArray mehr = m_socket->read(cap + 4);
            if (mehr.isEmpty())
                return;
            m_reader.append(mehr);
            continue;
        }
        if (e == TTetherFrameReader::Ergebnis::ZuGross) {
            fehler(QStringLiteral("Datenblock zu groß"));
            return;
        }
        if (gepaart()) {
            QByteArray klar;
            // The receive counter only advances for frames that open, and any failure ends the
            // session.
            if (!oeffne(m_empfangsKey, m_empfangsZaehler, payload, klar)) {
                fehler(QStringLiteral("Datenblock verfälscht"));
                return;
            }
            ++m_empfangsZaehler;
            payload = klar;
        }
        TTetherFrame f;
        // Once paired, decode sees the decrypted bytes; before that, the plain handshake payload.
        if (!TTetherFrame::decode(payload, f)) {
            fehler(QStringLiteral("Ungültiger Datenblock"));
            return;
        }
        // verarbeite may end the session, and the loop condition then stops the loop.
        verarbeite(f);
    }
}

void TTetherSession::ablehnen(TTetherFrame::Grund grund, bool mitBeweis)
{
    TTetherFrame nein;
    nein.typ = TTetherFrame::AuthFail;
    nein.grund = grund;
    // Only a refusal made after the key was proven carries proof R, and that proof lets the client
    // trust the reason given.
    if (mitBeweis)
        nein.proof = beweis(m_schluessel, "R", eigenesProtokoll());
    schreibe(nein);
    // flush pushes the refusal out before beenden disconnects the socket.
    if (m_socket)
        m_socket->flush();
    // Beendet is set before the signals, so their slots see a finished session.
    m_zustand = Zustand::Beendet;
    // A wrong key is reported as authFehler(true); a refused call or version as abgelehnt.
    if (grund == TTetherFrame::GrundSchluessel)
        Q_EMIT authFehler(true);
    else
        Q_EMIT abgelehnt(grund);
    beenden();
}

void TTetherSession::koppeln()
{
    const QByteArray t = eigenesProtokoll();
    // One transcript yields two different keys, one per direction: the client's sending key is the
    // server's receiving key, and no key is used both ways.
    const QByteArray cs = beweis(m_schluessel, "K-C2S", t);
    const QByteArray sc = beweis(m_schluessel, "K-S2C", t);
    m_sendeKey = m_rolle == Rolle::Client ? cs : sc;
    m_empfangsKey = m_rolle == Rolle::Client ? sc : cs;
    m_zustand = Zustand::Gepaart;
    // The handshake limit no longer applies once the session is paired.
    m_limit.stop();
    if (m_leerlauf.interval() > 0)
        m_leerlauf.start();
    Q_EMIT gepaartSignal();
}

void TTetherSession::verarbeite(const TTetherFrame &f)
{
    if (m_zustand == Zustand::Gepaart) {
        // Every frame received while paired restarts the idle timer.
        if (m_leerlauf.interval() > 0)
            m_leerlauf.start();
        return verarbeiteGepaart(f);
    }
    if (m_zustand != Zustand::Handshake)
        return;
    // Each handshake step is accepted once: the server's empty nonce means it has not yet answered
    // a Hello, and the client's empty m_fremdeNonce means it has seen no Challenge yet.
    if (m_rolle == Rolle::Server && f.typ == TTetherFrame::Hello && m_eigeneNonce.isEmpty()) {
        // A version mismatch is refused without a proof, because no key has been checked yet.
        if (f.version != TTetherFrame::kVersion)
            return ablehnen(TTetherFrame::GrundVersion, false);
        m_gegenstelle.ManagerIdentifier = f.managerId;
        m_gegenstelle.ManagerText = f.managerText;
        m_fremderCall = f.call;
        m_fremdeNonce = f.nonce;
        m_eigeneNonce = frischeNonce();
        TTetherFrame c;
        c.typ = TTetherFrame::Challenge;
        c.managerId = m_eigeneId;
        c.managerText = m_eigenerText;
        c.call = eigenerCall();
        c.nonce = m_eigeneNonce;
        schreibe(c);
        return;
    }
    if (m_rolle == Rolle::Client && f.typ == TTetherFrame::Challenge && m_fremdeNonce.isEmpty()) {
        // The client gives up on a server of another version itself and reports GrundVersion,
        // without sending anything.
        if (f.version != TTetherFrame::kVersion) {
            m_zustand = Zustand::Beendet;
            Q_EMIT abgelehnt(TTetherFrame::GrundVersion);
            beenden();
            return;
        }
        // When a particular PC is expected, a Challenge from any other manager id ends the session
        // before the key is used.
        if (!m_erwarteteId.isEmpty() && f.managerId != m_erwarteteId)
            return fehler(QStringLiteral("Nicht der gekoppelte PC"));
        m_gegenstelle.ManagerIdentifier = f.managerId;
        m_gegenstelle.ManagerText = f.managerText;
        m_fremderCall = f.call;
        m_fremdeNonce = f.nonce;
        TTetherFrame a;
        a.typ = TTetherFrame::Auth;
        a.proof = beweis(m_schluessel, "C", eigenesProtokoll());
        schreibe(a);
        return;
    }
    if (m_rolle == Rolle::Server && f.typ == TTetherFrame::Auth && !m_eigeneNonce.isEmpty()) {
        // The server checks proof C against its own transcript, so any difference in key, ids,
        // calls or nonces makes the check fail.
        if (!gleich(f.proof, beweis(m_schluessel, "C", eigenesProtokoll())))
            return ablehnen(TTetherFrame::GrundSchluessel, false);
        // The key is proven; the calls must still be the same station.
        if (m_fremderCall != eigenerCall())
            return ablehnen(TTetherFrame::GrundRufzeichen, true);
        TTetherFrame ok;
        ok.typ = TTetherFrame::AuthOk;
        ok.proof = beweis(m_schluessel, "S", eigenesProtokoll());
        schreibe(ok);
        koppeln();
        return;
    }
    if (m_rolle == Rolle::Client && !m_fremdeNonce.isEmpty()
        && (f.typ == TTetherFrame::AuthOk || f.typ == TTetherFrame::AuthFail)) {
        // Beendet is set first, so every refusal path below leaves the session finished.
        m_zustand = Zustand::Beendet;
        if (f.typ == TTetherFrame::AuthFail) {
            // Only a refusal that proves the key names the call; any other reads as a wrong key.
            if (f.grund == TTetherFrame::GrundRufzeichen
                && gleich(f.proof, beweis(m_schluessel, "R", eigenesProtokoll())))
                Q_EMIT abgelehnt(TTetherFrame::GrundRufzeichen);
            else
                Q_EMIT authFehler(false);
            beenden();
            return;
        }
        // AuthOk must carry proof S, showing that the server holds the key too; a wrong proof is
        // reported as a key failure.
        if (!gleich(f.proof, beweis(m_schluessel, "S", eigenesProtokoll()))) {
            Q_EMIT authFehler(true);
            beenden();
            return;
        }
        // The client checks that the calls match as well, but only after the server's proof has
        // been verified.
        if (m_fremderCall != eigenerCall()) {
            Q_EMIT abgelehnt(TTetherFrame::GrundRufzeichen);
            beenden();
            return;
        }
        m_zustand = Zustand::Handshake;
        koppeln();
        return;
    }
    // Anything else before the pairing is refused: nothing is exchanged unpaired.
    fehler(QStringLiteral("Unerwartete Nachricht vor der Kopplung"));
}

void TTetherSession::verwirfEingang()
{
    // A partly written receive file is closed and deleted, and then its path is dropped.
    if (m_eingang.datei) {
        m_eingang.datei->close();
        QFile::remove(m_eingang.pfad);
        m_eingang.datei.reset();
    }
    m_eingang.pfad.clear();
    m_eingang.puffer.clear();
    m_eingang.aktiv = false;
    m_eingang.erhalten = 0;
    m_eingang.fehler.clear();
}

void TTetherSession::verarbeiteGepaart(const TTetherFrame &f)
{
    switch (f.typ) {
    case TTetherFrame::Profiles:
        // The received list replaces the previous one, and each entry is tagged with the peer's
        // manager id.
        m_profile = f.profiles;
        for (auto &p : m_profile)
            p.ManagerIdentifier = m_gegenstelle.ManagerIdentifier;
        Q_EMIT profileEmpfangen();
        return;
    case TTetherFrame::Resource:
    case TTetherFrame::Stream:
        Q_EMIT frameEmpfangen(f);
        return;
    case TTetherFrame::StreamStart: {
        // A second StreamStart before StreamEnde, or an announced length above the own cap, ends
        // the session.
        if (m_eingang.aktiv || qint64(f.laenge) > m_maxStream)
            return fehler(QStringLiteral("Datenstrom zu groß"));
        m_eingang.aktiv = true;
        m_eingang.kopf = f;
        m_eingang.erhalten = 0;
        m_eingang.fehler.clear();
        // With a stream folder set, the chunks go to a temporary file there whose name starts with
        // .empfang-; without one they collect in memory.
        if (!m_streamOrdner.isEmpty()) {
            auto datei =
                std::make_unique<QTemporaryFile>(QDir(m_streamOrdner).filePath(QStringLiteral(".empfang-XXXXXX")));
            if (datei->open()) {
                // Auto-remove is off so the file survives being handed over as AsFile; while the
                // stream is still open, verwirfEingang deletes it.
                datei->setAutoRemove(false);
                m_eingang.pfad = datei->fileName(); // gives the file its name now
                m_eingang.datei = std::move(datei);
            } else {
                // If the file cannot be created, the stream is still read and counted to its end,
                // then dropped at StreamEnde with this reason.
                m_eingang.fehler = QStringLiteral("Empfangsdatei kann nicht angelegt werden: ") + datei->errorString();
            }
        }
        return;
    }
    case TTetherFrame::StreamTeil: {
        // Chunks beyond the announced length end the session; a stream that ends short is caught
        // at StreamEnde.
        if (!m_eingang.aktiv || m_eingang.erhalten + f.teil.size() > qint64(m_eingang.kopf.laenge))
            return fehler(QStringLiteral("Datenstrom ungültig"));
        m_eingang.erhalten += f.teil.size();
        if (m_eingang.datei) {
            if (m_eingang.datei->write(f.teil) != f.teil.size()) {
                // A full disk here is no fault of the remote: the value is dropped, the session stays.
                m_eingang.fehler =
                    QStringLiteral("Empfangsdatei kann nicht gespeichert werden: ") + m_eingang.datei->errorString();
                m_eingang.datei->close();
                QFile::remove(m_eingang.pfad);
                m_eingang.datei.reset();
            }
        } else if (m_eingang.fehler.isEmpty()) {
            m_eingang.puffer.append(f.teil);
        }
        return;
    }
    case TTetherFrame::StreamEnde: {
        if (!m_eingang.aktiv || m_eingang.erhalten != qint64(m_eingang.kopf.laenge))
            return fehler(QStringLiteral("Datenstrom ungültig"));
        // A local failure drops only this value: streamVerworfen reports it, and the session stays
        // open.
        if (!m_eingang.fehler.isEmpty()) {
            const QString text = m_eingang.fehler;
            verwirfEingang();
            Q_EMIT streamVerworfen(text);
            return;
        }
        TTetherFrame fertig;
        fertig.typ = m_eingang.kopf.art;
        fertig.zielProfil = m_eingang.kopf.zielProfil;
        fertig.quellProfil = m_eingang.kopf.quellProfil;
        fertig.name = m_eingang.kopf.name;
        fertig.hint = m_eingang.kopf.hint;
        fertig.wert.DataType = TResourceType::Stream;
        if (m_eingang.datei) {
            if (!m_eingang.datei->flush()) {
                const QString text =
                    QStringLiteral("Empfangsdatei kann nicht gespeichert werden: ") + m_eingang.datei->errorString();
                verwirfEingang();
                Q_EMIT streamVerworfen(text);
                return;
            }
            m_eingang.datei->close();
            // After the reset below, the session no longer deletes the file; the receiver gets its
            // path.
            fertig.wert.AsFile = m_eingang.pfad;
            m_eingang.datei.reset();
        } else {
            // A value received in memory moves into the frame without a copy of the buffer.
            fertig.wert.AsStream = std::move(m_eingang.puffer);
        }
        m_eingang.puffer.clear();
        m_eingang.aktiv = false;
        Q_EMIT frameEmpfangen(fertig);
        return;
    }
    case TTetherFrame::UnPair:
        // A remote UnPair or Shutdown ends the session without a farewell of its own, because
        // Beendet is set before beenden runs.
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
        // An Error frame is only reported, and the session stays paired.
        Q_EMIT fehlerEmpfangen(f.text);
        return;
    default:
        // Handshake types that arrive after pairing are unexpected and end the session.
        return fehler(QStringLiteral("Unerwartete Nachricht"));
    }
}

void TTetherSession::fehler(const QString &text)
{
    // Once the close has been reported, later errors are ignored; errors raised before that still
    // reach commFehler.
    if (m_zustand == Zustand::Beendet && m_geschlossenGemeldet)
        return;
    m_zustand = Zustand::Beendet;
    Q_EMIT commFehler(text);
    beenden();
}

void TTetherSession::beenden(TTetherFrame::Typ abschied)
{
    // The state is read before it is overwritten, because a farewell is only sent from a paired
    // session.
    const bool warGepaart = m_zustand == Zustand::Gepaart;
    m_limit.stop();
    m_leerlauf.stop();
    if (m_socket) {
        if (warGepaart && (abschied == TTetherFrame::UnPair || abschied == TTetherFrame::Shutdown)) {
            // The farewell goes after what is queued, but a full queue is not waited for.
            m_ausgang.clear();
            m_warteBytes = 0;
            TTetherFrame f;
            f.typ = abschied;
            Ausgang a;
            a.payload = f.payload();
            m_ausgang.push_back(std::move(a));
            // The state is set to Beendet only further down, so pumpe still seals the farewell
            // with the next send counter.
            pumpe();
            m_socket->flush();
        }
        // Detaching the socket's signals first keeps the disconnect from calling back into this
        // session.
        m_socket->disconnect(this);
        m_socket->disconnectFromHost();
    }
    m_zustand = Zustand::Beendet;
    m_ausgang.clear();
    m_warteBytes = 0;
    verwirfEingang();
    // geschlossen is emitted at most once, however often beenden runs, e.g. from fehler and then
    // again from onDisconnected.
    if (!m_geschlossenGemeldet) {
        m_geschlossenGemeldet = true;
        Q_EMIT geschlossen();
    }
}

void TTetherSession::onDisconnected()
{
    // A disconnect after an orderly end only completes beenden; otherwise it is an error, worded
    // by whether a frame or a stream was cut off.
    if (m_zustand == Zustand::Beendet) {
        beenden();
        return;
    }
    // The remote vanished without a farewell (or in the middle of a frame).
    fehler(m_reader.gepuffert() > 0 || m_eingang.aktiv ? QStringLiteral("Verbindung mitten im Datenblock verloren")
                                                       : QStringLiteral("Verbindung verloren"));
}
