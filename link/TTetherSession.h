#pragma once

#include "TTetherFrame.h"
#include "TTetherTypes.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

class QFile;
class QTcpSocket;

// One TCP session between two tethering managers (docs/link-protocol.md):
// the pairing proof over both nonces, both ids, both calls and the version
// (keyed BLAKE2b with the 128-bit pairing key, libsodium), then every frame
// encrypted and authenticated (ChaCha20-Poly1305 with one key and one counter
// per direction, so no replayed, reordered or altered frame is accepted).
// Stream values travel in pieces of at most one frame each; writes wait in a
// bounded queue. A session that misbehaves is closed with commError.
class TTetherSession : public QObject
{
    Q_OBJECT
public:
    enum class Rolle { Client, Server };
    enum class Zustand { Verbinde, Handshake, Gepaart, Beendet };

    // Takes over the socket (connected for a server, connecting for a client).
    TTetherSession(QTcpSocket *socket, Rolle rolle, const QString &eigeneId, const QString &eigenerText,
                   qint64 maxStream, QObject *parent = nullptr);
    ~TTetherSession() override;

    // The pairing key (16 bytes); without one the session never pairs.
    void setSchluessel(const QByteArray &k) { m_schluessel = k; }
    // Asks for the own callsign just before it is needed.
    void setRufzeichenQuelle(std::function<QString(const TTetheringManagerInfo &)> quelle)
    {
        m_call = std::move(quelle);
    }
    // Client: only this server id may pair (empty: any that proves the key).
    void setErwarteteId(const QString &id) { m_erwarteteId = id; }
    // Received stream values go to files in this folder instead of memory.
    void setStreamOrdner(const QString &ordner) { m_streamOrdner = ordner; }
    // Bytes that may wait to be sent; more ends the session.
    void setMaxWarteschlange(qint64 bytes) { m_maxWarte = bytes; }
    // Ends an unpaired session after this time (0: never).
    void setHandshakeLimit(int ms);
    // Ends a paired session after this long without a frame from the remote (0: never).
    void setLeerlaufLimit(int ms);

    [[nodiscard]] Zustand zustand() const { return m_zustand; }
    [[nodiscard]] bool gepaart() const { return m_zustand == Zustand::Gepaart; }
    [[nodiscard]] const TTetheringManagerInfo &gegenstelle() const { return m_gegenstelle; }
    [[nodiscard]] const QList<TTetheringProfileInfo> &profile() const { return m_profile; }
    // Bytes queued and not yet taken by the system.
    [[nodiscard]] qint64 wartend() const;

    // Sends one frame when paired (a stream value in pieces); false otherwise,
    // for a value above the stream cap, or when the queue is full.
    bool senden(const TTetherFrame &frame);
    // Ends the session; with a farewell frame (UnPair or Shutdown) first when paired.
    void beenden(TTetherFrame::Typ abschied = TTetherFrame::Typ(0));

    // The transcript both proofs and the session keys are bound to.
    static QByteArray protokoll(const QString &clientId, const QString &serverId, const QString &clientCall,
                                const QString &serverCall, const QByteArray &nonceC, const QByteArray &nonceS);
    // Keyed BLAKE2b (32 bytes) of label | transcript. Labels: "C", "S" (the
    // proofs), "R" (a refusal that names the call), "K-C2S", "K-S2C" (the keys
    // of the two directions).
    static QByteArray beweis(const QByteArray &schluessel, const char *label, const QByteArray &protokoll);
    // One encrypted frame (header and sealed payload) of a direction, and its opening.
    static QByteArray versiegle(const QByteArray &key, quint64 zaehler, const QByteArray &klar);
    static bool oeffne(const QByteArray &key, quint64 zaehler, const QByteArray &payload, QByteArray &klar);

Q_SIGNALS:
    void gepaartSignal();
    // lokal: our check of the remote's proof failed; else the remote refused ours.
    void authFehler(bool lokal);
    // The pairing was refused for another reason than the key (TTetherFrame::Grund).
    void abgelehnt(int grund);
    void commFehler(const QString &text);
    void profileEmpfangen();
    void frameEmpfangen(const TTetherFrame &frame);
    void unpairEmpfangen();
    void shutdownEmpfangen();
    void fehlerEmpfangen(const QString &text);
    // A received stream value could not be stored on this side and was dropped.
    void streamVerworfen(const QString &text);
    void geschlossen();

private:
    struct Ausgang
    {
        QByteArray payload; // a whole frame's payload, or
        QByteArray daten; // a stream's bytes, sent from offset in pieces
        qint64 offset = 0;
        bool strom = false;
    };
    struct Eingang
    {
        bool aktiv = false;
        TTetherFrame kopf;
        qint64 erhalten = 0;
        QByteArray puffer;
        std::unique_ptr<QFile> datei;
        QString pfad;
        QString fehler; // the value could not be stored here: its pieces are read and dropped
    };

    void onConnected();
    void onReadyRead();
    void onDisconnected();
    void verarbeite(const TTetherFrame &f);
    void verarbeiteGepaart(const TTetherFrame &f);
    void schreibe(const TTetherFrame &f);
    void fehler(const QString &text);
    void ablehnen(TTetherFrame::Grund grund, bool mitBeweis);
    void koppeln();
    void pumpe();
    bool stelleEin(Ausgang a);
    void verwirfEingang();
    QString eigenerCall() const;
    QByteArray eigenesProtokoll() const;

    QPointer<QTcpSocket> m_socket;
    Rolle m_rolle;
    Zustand m_zustand = Zustand::Verbinde;
    QString m_eigeneId;
    QString m_eigenerText;
    qint64 m_maxStream;
    qint64 m_maxWarte;
    TTetherFrameReader m_reader;
    QByteArray m_schluessel;
    QByteArray m_eigeneNonce;
    QByteArray m_fremdeNonce;
    QString m_fremderCall;
    QString m_erwarteteId;
    QString m_streamOrdner;
    QByteArray m_sendeKey;
    QByteArray m_empfangsKey;
    quint64 m_sendeZaehler = 0;
    quint64 m_empfangsZaehler = 0;
    std::deque<Ausgang> m_ausgang;
    qint64 m_warteBytes = 0;
    Eingang m_eingang;
    TTetheringManagerInfo m_gegenstelle;
    QList<TTetheringProfileInfo> m_profile;
    std::function<QString(const TTetheringManagerInfo &)> m_call;
    QTimer m_limit;
    QTimer m_leerlauf;
    bool m_geschlossenGemeldet = false;
};
