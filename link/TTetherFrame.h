#pragma once

#include "TTetherTypes.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One message of the tethering session protocol (docs/link-protocol.md) and
// its wire form: a 4-byte big-endian payload length, then the payload (one type
// byte followed by the type's fields in QDataStream form, Qt 6.0 layout).
struct TTetherFrame
{
    enum Typ : quint8 {
        Hello = 1, // client: version, manager id/text, call, nonce
        Challenge = 2, // server: version, manager id/text, call, nonce
        Auth = 3, // client: proof
        AuthOk = 4, // server: proof
        AuthFail = 5, // server: reason (and a proof for a verified refusal); the session ends
        Profiles = 6, // both: the enabled profiles with their resources
        Resource = 7, // a shared resource's new text for a mirroring profile
        Stream = 8, // only as the kind of a StreamStart
        UnPair = 9, // the sender ends the pairing
        Shutdown = 10, // the sender's manager goes away
        Error = 11, // the sender refuses a request; text says why
        StreamStart = 12, // a stream value follows: kind (Resource/Stream), profiles, name, hint, length
        StreamTeil = 13, // the next bytes of that stream
        StreamEnde = 14, // the stream is complete
    };
    // Why the server refused a pairing (AuthFail).
    enum Grund : quint8 { GrundSchluessel = 0, GrundRufzeichen = 1, GrundVersion = 2 };

    static constexpr quint16 kVersion = 2;
    static constexpr int kNonceBytes = 32;
    // Cap of one frame on the wire; larger values travel as a chunked stream.
    static constexpr qint64 kMaxPayload = 1024 * 1024;
    // Bytes of a stream per StreamTeil: with type, length field and the
    // authentication tag the frame stays within kMaxPayload.
    static constexpr qint64 kTeilBytes = kMaxPayload - 64;
    // Total cap of one stream value (100 000 QSOs are about 25 MB).
    static constexpr qint64 kMaxStream = 256ll * 1024 * 1024;
    // Cap before the pairing: the handshake frames are a few hundred bytes,
    // and a stranger must not make a session hold more.
    static constexpr qint64 kMaxHandshakePayload = 4 * 1024;

    Typ typ = Hello;
    quint16 version = kVersion;
    QString managerId;
    QString managerText;
    QString call; // Hello, Challenge: the station callsign of the side
    QByteArray nonce; // Hello, Challenge
    QByteArray proof; // Auth, AuthOk, AuthFail
    quint8 grund = 0; // AuthFail
    Typ art = Resource; // StreamStart: Resource or Stream
    quint64 laenge = 0; // StreamStart
    QByteArray teil; // StreamTeil
    QList<TTetheringProfileInfo> profiles;
    QString zielProfil; // Resource, Stream: receiving profile
    QString quellProfil; // Resource, Stream: sending profile
    QString name; // Resource
    QString hint; // Resource hint, Stream description
    TResourceValue wert; // Resource, Stream (always a stream there)
    QString text; // Error

    // The complete frame: length header and payload (the unencrypted form of the handshake).
    [[nodiscard]] QByteArray encode() const;
    // The payload alone: type byte and fields.
    [[nodiscard]] QByteArray payload() const;
    // Reads one payload; false for an unknown type, missing or surplus bytes.
    // A Hello or Challenge of another version reads as far as its version.
    [[nodiscard]] static bool decode(const QByteArray &payload, TTetherFrame &out);
};

// Collects the bytes of a session and cuts them into payloads.
class TTetherFrameReader
{
public:
    enum class Ergebnis { BrauchtMehr, Frame, ZuGross };

    explicit TTetherFrameReader(qint64 maxPayload = TTetherFrame::kMaxPayload)
        : m_max(maxPayload)
    { }
    void append(const QByteArray &bytes) { m_puffer.append(bytes); }
    // A new cap for the frames still to come.
    void setMax(qint64 maxPayload) { m_max = maxPayload; }
    // Takes the next complete payload. ZuGross as soon as a header announces
    // more than the cap, before any of the payload is buffered.
    Ergebnis next(QByteArray &payload);
    // Bytes that wait for the rest of their frame.
    [[nodiscard]] qint64 gepuffert() const { return m_puffer.size(); }

private:
    qint64 m_max;
    QByteArray m_puffer;
};
