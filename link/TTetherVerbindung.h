#pragma once

#include "TTetherTypes.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class TKopplungsSpeicher;
class TTetheringAppProfile;
class TTetheringManager;
class TTetheringObj;

// The link object's connection part: binds the manager's and the profile's
// events, connects by auto-connect, watches the network, recovers from lost
// pairings by timed resets, keeps the pairing key and the link status and
// its text. What a connection event means for the transfer list it leaves to
// the transfer part (TTetherUebertragung). Reached through TTetheringObj.
class TTetherVerbindung
{
public:
    explicit TTetherVerbindung(TTetheringObj &link);
    ~TTetherVerbindung();
    TTetherVerbindung(const TTetherVerbindung &) = delete;
    TTetherVerbindung &operator=(const TTetherVerbindung &) = delete;

    // See the operations of the same names in TTetheringObj.
    void InitTetheringManager(TTetheringManager *tm, const QString &passwort_);
    void InitTetheringProfile(TTetheringAppProfile *tp, const QString &group);
    void AutoConnect_();
    [[nodiscard]] bool getOpen() const;
    void CheckConnection();
    void resetall(bool autoReset);
    void AbbruchDatenaustausch();
    [[nodiscard]] QString GetStatusHinweis() const;

    void OnNewManager(const TTetheringManagerInfo &manager);
    void OnEndManagersDiscovery(const QList<TTetheringManagerInfo> &managers);
    void OnEndProfilesDiscovery(const QList<TTetheringProfileInfo> &profiles);
    void OnEndAutoConnect();
    void OnPaired(const TTetheringManagerInfo &manager);
    void OnUnpaired(const TTetheringManagerInfo &manager);
    void OnShutdown(const QString &managerIdentifier);
    void OnError(const QString &text);
    void OnCommError(const QString &text);
    void OnAuthError(const TTetheringManagerInfo &manager);
    void OnRequestManagerPassword(const QString &managerIdentifier, QString &password);
    void OnPairingRefused(const TTetheringManagerInfo &manager, int grund);
    // Every receipt is a sign of life: the link counts as paired and connected.
    void OnReceivedAll(const TRemoteResource &AResource);

    [[nodiscard]] TKopplungsSpeicher &Kopplung();
    [[nodiscard]] bool HatSchluessel();
    bool SchluesselEintragen(const QByteArray &schluessel, QString *fehler);
    void KopplungAufheben();

    // Timer ends, bound by the link object.
    void OnTimerDoAutoconnect();
    void OnTimerDoResetAll();

private:
    void DoResetAll(bool ListeBehalten);
    void alleEntkoppeln();
    void kopplungAnwenden();

    TTetheringObj &m_link;
    std::unique_ptr<TKopplungsSpeicher> m_kopplung;
};
