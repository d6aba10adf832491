#pragma once

#include "TTetherTypes.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QTcpServer;
class QUdpSocket;
class TTetherSession;
class TTetheringAppProfile;
struct TTetherFrame;

// The tethering manager: finds other managers by a UDP probe, pairs with them
// over TCP by a password proof and carries the messages of its app profiles.
// The app only connects out (AutoConnect); a manager that should be found
// (the desktop side) calls Listen. Wire format: docs/link-protocol.md.
// Everything runs on the thread that owns the manager.
class TTetheringManager : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kDiscoveryPort = 47120;

    // Sends one discovery datagram. rundruf marks a broadcast target (the
    // local network or a subnet). Replaced in tests, which must not send those.
    using TDatagramSender =
        std::function<bool(const QByteArray &daten, const QHostAddress &ziel, quint16 port, bool rundruf)>;

    explicit TTetheringManager(QObject *parent = nullptr);
    ~TTetheringManager() override;

    // Switching off ends every session (the remotes hear of the shutdown) and
    // any running auto-connect; switching on only makes the manager usable.
    [[nodiscard]] bool Enabled() const { return m_enabled; }
    void setEnabled(bool an);
    // The station callsign: both sides must name the same one (an identity
    // check, not a secret). Asked for through OnRequestManagerPassword.
    [[nodiscard]] QString Password() const { return m_password; }
    void setPassword(const QString &p) { m_password = p; }
    // The 128-bit pairing key; without one nothing pairs.
    void setSchluessel(const QByteArray &k) { m_schluessel = k; }
    [[nodiscard]] bool hatSchluessel() const { return m_schluessel.size() == 16; }
    // Client: the one peer id that counts (empty: the first that proves the key).
    void setGepinnteId(const QString &id) { m_gepinnt = id; }
    [[nodiscard]] QString gepinnteId() const { return m_gepinnt; }
    // A fixed id instead of a fresh one per start (tarvane-peer keeps its own).
    void setIdentifier(const QString &id) { m_id = id; }
    // Only "Network" is known; the text is kept for the caller.
    [[nodiscard]] QString AllowedAdapters() const { return m_adapters; }
    void setAllowedAdapters(const QString &a) { m_adapters = a; }
    [[nodiscard]] QString Text() const { return m_text; }
    void setText(const QString &t) { m_text = t; }
    [[nodiscard]] QString Identifier() const { return m_id; }

    // Port of the discovery probe; the session port of a listening manager is
    // the same number. Tests choose their own.
    void setDiscoveryPort(quint16 port) { m_discoveryPort = port; }
    [[nodiscard]] quint16 discoveryPort() const { return m_discoveryPort; }
    void setDatagramSender(TDatagramSender sender);
    // What the default sender does: one datagram from the manager's own socket,
    // so that answers come back to it.
    bool sendeDirekt(const QByteArray &daten, const QHostAddress &ziel, quint16 port);
    // How long the probe waits for answers at most (less when the time-out
    // of AutoConnect is shorter; a single address ends at its answer).
    void setDiscoveryWindow(int ms) { m_discoveryWindow = ms; }
    // Largest value (text or stream) sent or received; frames stay within
    // TTetherFrame::kMaxPayload, larger streams travel in pieces.
    void setMaxPayload(qint64 bytes) { m_maxPayload = bytes; }
    [[nodiscard]] qint64 maxPayload() const { return m_maxPayload; }
    // Whether a value can be sent.
    [[nodiscard]] bool passt(const TResourceValue &wert) const;
    // Received stream values go to files in this folder (the receiver owns them).
    void setStreamOrdner(const QString &ordner) { m_streamOrdner = ordner; }
    // Bytes one session may have waiting to be sent; more ends it.
    void setMaxWarteschlange(qint64 bytes) { m_maxWarte = bytes; }
    // Closes the discovery socket of a manager that does not listen.
    void SucheSchliessen();
    // The local port answers to a probe come back to (0 while closed).
    [[nodiscard]] quint16 suchPort() const;

    // Listening side: answers probes and accepts sessions on addr:port
    // (port 0 = kDiscoveryPort); call once per address. False with the
    // reason in errorString().
    bool Listen(const QHostAddress &addr, quint16 port = 0);
    [[nodiscard]] quint16 listenPort() const;
    [[nodiscard]] QString errorString() const { return m_errorString; }
    // At most this many paired sessions, and managers contacted per auto-connect.
    void setMaxSessions(int n) { m_maxSessions = n; }
    // Accepted sessions that have not paired yet: at most this many per remote address, and in all.
    void setMaxUngepaart(int proAdresse, int gesamt)
    {
        m_maxProAdresse = proAdresse;
        m_maxUngepaart = gesamt;
    }
    // An accepted session that has not paired within this time is dropped.
    void setHandshakeLimit(int ms) { m_handshakeLimit = ms; }
    // A paired session without a frame from the remote for this long is ended (0: never).
    void setLeerlaufLimit(int ms) { m_leerlaufLimit = ms; }
    // Probe answers per source address and second.
    void setAntwortRate(int proSekunde) { m_antwortRate = proSekunde; }

    // Finds the managers at target (empty: the local network; an address;
    // "a.b.c.0": that subnet), pairs with those that accept the password and
    // learns their profiles. Events: OnEndManagersDiscovery, OnPairedFromLocal
    // per pairing, OnEndProfilesDiscovery, then OnEndAutoConnect (at the latest
    // after timeoutMs).
    void AutoConnect(int timeoutMs, const QString &target);
    [[nodiscard]] bool autoConnectLaeuft() const { return m_ac.aktiv; }
    // Stops a running auto-connect without any further event.
    void AutoConnectAbbrechen() { beendeAutoConnect(false); }

    [[nodiscard]] QList<TTetheringManagerInfo> PairedManagers() const;
    // Ends the pairing; OnUnPairManager follows on both sides (here once the
    // caller has returned to the event loop).
    void UnPairManager(const TTetheringManagerInfo &manager);
    // Profiles of all paired managers.
    [[nodiscard]] QList<TTetheringProfileInfo> RemoteProfiles() const;

    // The broadcast addresses a probe with an empty target goes to.
    [[nodiscard]] static QList<QHostAddress> NetzRundrufAdressen();
    // Discovery addresses of a target; rundruf tells whether they are broadcasts.
    // Empty list: the text is no address.
    [[nodiscard]] static QList<QHostAddress> ZielAdressen(const QString &target, bool &rundruf);

    // The two discovery datagrams (for tools and tests that speak the protocol by hand).
    [[nodiscard]] static QByteArray ProbeDatagramm(const QString &managerId, const QString &managerText);
    [[nodiscard]] static QByteArray AntwortDatagramm(const QString &managerId, const QString &managerText,
                                                     quint16 sessionPort);

    // For the app profiles.
    void registriereProfil(TTetheringAppProfile *profil);
    void entferneProfil(TTetheringAppProfile *profil);
    int sendeResource(TTetheringAppProfile *profil, const QString &name, const QString &hint,
                      const TResourceValue &wert);
    bool sendeStream(TTetheringAppProfile *profil, const TTetheringProfileInfo &ziel, const QString &beschreibung,
                     const QByteArray &daten);
    // Tells every paired remote that the request could not be served.
    void sendeFehler(const QString &managerId, const QString &text);

Q_SIGNALS:
    // A manager answered after the probe had ended, or announced itself.
    void OnNewManager(const TTetheringManagerInfo &manager);
    void OnEndManagersDiscovery(const QList<TTetheringManagerInfo> &managers);
    void OnEndProfilesDiscovery(const QList<TTetheringProfileInfo> &profiles);
    void OnEndAutoConnect();
    // We paired with a remote (our connect), resp. a remote paired with us.
    void OnPairedFromLocal(const TTetheringManagerInfo &manager);
    void OnPairedToRemote(const TTetheringManagerInfo &manager);
    void OnUnPairManager(const TTetheringManagerInfo &manager);
    void OnRemoteManagerShutdown(const QString &managerIdentifier);
    // Asked before a proof is computed; the handler may change the password.
    void OnRequestManagerPassword(const QString &managerIdentifier, QString &password);
    void OnError(const QString &text);
    void OnCommError(const QString &text);
    // Local: the remote's proof did not match ours; remote: it refused ours.
    void OnAuthErrorFromLocal(const TTetheringManagerInfo &manager);
    void OnAuthErrorFromRemote(const TTetheringManagerInfo &manager);
    // The remote proved the key but names another callsign (grund
    // TTetherFrame::GrundRufzeichen), or speaks another protocol version
    // (GrundVersion, also for a discovery answer of an older version).
    void OnPairingRefused(const TTetheringManagerInfo &manager, int grund);
    // A paired remote refused a request (an Error frame).
    void OnRemoteError(const QString &managerIdentifier, const QString &text);

private:
    struct AutoConnectLauf
    {
        bool aktiv = false;
        bool sucht = false;
        bool einzelziel = false;
        quint64 nummer = 0;
        QList<TTetheringManagerInfo> gefunden;
        QList<QPointer<TTetherSession>> offen;
    };

    void stelleUdpBereit();
    void onDatagramme(QUdpSocket *udp);
    void beendeSuche();
    void pruefeAutoConnectEnde();
    void beendeAutoConnect(bool melden);
    TTetherSession *neueSession(class QTcpSocket *socket, bool client);
    void onNeueVerbindung(QTcpServer *server);
    void onFrame(TTetherSession *s, const TTetherFrame &f);
    void sendeProfile(TTetherSession *s);
    [[nodiscard]] QList<TTetherSession *> gepaarteSessions() const;
    [[nodiscard]] QByteArray eigenesAntwortDatagramm() const;

    [[nodiscard]] bool antwortErlaubt(const QHostAddress &quelle);
    [[nodiscard]] bool zielPasst(const QHostAddress &absender) const;

    bool m_enabled = false;
    QString m_password;
    QByteArray m_schluessel;
    QString m_gepinnt;
    QString m_streamOrdner;
    qint64 m_maxWarte = 0;
    int m_maxProAdresse = 2;
    int m_maxUngepaart = 32;
    int m_leerlaufLimit = 0;
    int m_antwortRate = 5;
    QHash<quint32, QPair<qint64, int>> m_antworten; // IPv4 source -> (second, answers)
    QList<QHostAddress> m_ziele;
    bool m_zieleRundruf = false;
    QString m_adapters = QStringLiteral("Network");
    QString m_text;
    QString m_id;
    QString m_errorString;
    quint16 m_discoveryPort = kDiscoveryPort;
    int m_discoveryWindow = 2000;
    qint64 m_maxPayload;
    int m_maxSessions = 8;
    int m_handshakeLimit = 3000;
    TDatagramSender m_sender;
    QUdpSocket *m_udp = nullptr; // the probing side's socket
    QList<QTcpServer *> m_servers; // the listening side: one server and one
    QList<QUdpSocket *> m_lauscher; // discovery socket per address

    QList<TTetherSession *> m_sessions;
    QList<TTetheringAppProfile *> m_profile;
    AutoConnectLauf m_ac;
    QTimer m_suchTimer;
    QTimer m_acTimer;
};
