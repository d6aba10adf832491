#pragma once

#include "TTetherFrame.h"
#include "TTetherTypes.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QTcpSocket;

// One TCP session between two tethering managers: frames, the password proof
// (HMAC-SHA256 over both fresh nonces; the password never travels) and, once
// paired, the messages of the profiles. A session that misbehaves (malformed or
// oversized frame, a message out of order) is closed with commError.
class TTetherSession : public QObject
{
    Q_OBJECT
public:
    enum class Rolle { Client, Server };
    enum class Zustand { Verbinde, Handshake, Gepaart, Beendet };

    // Takes over the socket (connected for a server, connecting for a client).
    TTetherSession(QTcpSocket *socket, Rolle rolle, const QString &eigeneId, const QString &eigenerText,
                   qint64 maxPayload, QObject *parent = nullptr);
    ~TTetherSession() override;

    // Asks for the password just before it is needed; the manager answers
    // with its own and lets its user override it.
    void setPasswortQuelle(std::function<QString(const TTetheringManagerInfo &)> quelle)
    {
        m_passwort = std::move(quelle);
    }
    // Ends an unpaired session after this time (0: never).
    void setHandshakeLimit(int ms);

    [[nodiscard]] Zustand zustand() const { return m_zustand; }
    [[nodiscard]] bool gepaart() const { return m_zustand == Zustand::Gepaart; }
    [[nodiscard]] const TTetheringManagerInfo &gegenstelle() const { return m_gegenstelle; }
    [[nodiscard]] const QList<TTetheringProfileInfo> &profile() const { return m_profile; }

    // Sends one frame when paired; false otherwise or when the socket refuses.
    bool senden(const TTetherFrame &frame);
    // Ends the session; with a farewell frame (UnPair or Shutdown) first when paired.
    void beenden(TTetherFrame::Typ abschied = TTetherFrame::Typ(0));

    // Proof of one side: HMAC-SHA256(password, label | first nonce | second nonce).
    static QByteArray beweis(const QString &passwort, char seite, const QByteArray &a, const QByteArray &b);

Q_SIGNALS:
    void gepaartSignal();
    // lokal: our check of the remote's proof failed; else the remote refused ours.
    void authFehler(bool lokal);
    void commFehler(const QString &text);
    void profileEmpfangen();
    void frameEmpfangen(const TTetherFrame &frame);
    void unpairEmpfangen();
    void shutdownEmpfangen();
    void fehlerEmpfangen(const QString &text);
    void geschlossen();

private:
    void onConnected();
    void onReadyRead();
    void onDisconnected();
    void verarbeite(const TTetherFrame &f);
    void schreibe(const TTetherFrame &f);
    void fehler(const QString &text);
    QString passwortFuer() const;

    QPointer<QTcpSocket> m_socket;
    Rolle m_rolle;
    Zustand m_zustand = Zustand::Verbinde;
    QString m_eigeneId;
    QString m_eigenerText;
    qint64 m_maxPayload;
    TTetherFrameReader m_reader;
    QByteArray m_eigeneNonce;
    QByteArray m_fremdeNonce;
    TTetheringManagerInfo m_gegenstelle;
    QList<TTetheringProfileInfo> m_profile;
    std::function<QString(const TTetheringManagerInfo &)> m_passwort;
    QTimer m_limit;
    bool m_geschlossenGemeldet = false;
};
