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
        Hello = 1,     // client: version, manager id/text, nonce
        Challenge = 2, // server: version, manager id/text, nonce
        Auth = 3,      // client: proof
        AuthOk = 4,    // server: proof
        AuthFail = 5,  // server: wrong password, the session ends
        Profiles = 6,  // both: the enabled profiles with their resources
        Resource = 7,  // a shared resource's new value for a mirroring profile
        Stream = 8,    // a stream sent to one profile with a description
        UnPair = 9,    // the sender ends the pairing
        Shutdown = 10, // the sender's manager goes away
        Error = 11,    // the sender refuses a request; text says why
    };

    static constexpr quint16 kVersion = 1;
    static constexpr int kNonceBytes = 32;
    // Default cap of one payload; a larger length drops the session.
    static constexpr qint64 kMaxPayload = 64ll * 1024 * 1024;
    // Cap before the pairing: the handshake frames are a few hundred bytes,
    // and a stranger must not make a session hold megabytes.
    static constexpr qint64 kMaxHandshakePayload = 64 * 1024;

    Typ typ = Hello;
    quint16 version = kVersion;
    QString managerId;
    QString managerText;
    QByteArray nonce;     // Hello, Challenge
    QByteArray proof;     // Auth, AuthOk
    QList<TTetheringProfileInfo> profiles;
    QString zielProfil;   // Resource, Stream: receiving profile
    QString quellProfil;  // Resource, Stream: sending profile
    QString name;         // Resource
    QString hint;         // Resource hint, Stream description
    TResourceValue wert;  // Resource, Stream (always a stream there)
    QString text;         // Error

    // The complete frame: length header and payload.
    [[nodiscard]] QByteArray encode() const;
    // Reads one payload; false for an unknown type, missing or surplus bytes.
    [[nodiscard]] static bool decode(const QByteArray &payload, TTetherFrame &out);
};

// Collects the bytes of a session and cuts them into payloads.
class TTetherFrameReader
{
public:
    enum class Ergebnis { BrauchtMehr, Frame, ZuGross };

    explicit TTetherFrameReader(qint64 maxPayload = TTetherFrame::kMaxPayload)
        : m_max(maxPayload)
    {
    }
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
