#pragma once

#include "TCoreObj.h"
#include "TSingleton.h"
#include "TTetherTypes.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class TExportNotices;
class TKopplungsSpeicher;
class TTetheringAppProfile;
class TTetheringManager;
class TTetherUebertragung;
class TTetherVerbindung;

enum enumTetherStatusPaired : quint8 {
    eTetherStatusPaired_None,
    eTetherStatusPaired_Paired,
    eTetherStatusPaired_DoUnpair,
    eTetherStatusPaired_Unpaired,
    eTetherStatusPaired_Shutdown,
};

enum enumTetherStatusVerbinde : quint8 {
    eTetherStatusVerbinde_NichtBeimVerbinden,
    eTetherStatusVerbinde_Autoconnect,
    eTetherStatusVerbinde_AutoconnectMitReset,
    eTetherStatusVerbinde_AutoconnectMitResetIPWechsel,
    eTetherStatusVerbinde_AutoconnectBeendet,
    eTetherStatusVerbinde_Abbruch,
    eTetherStatusVerbinde_ManagerGefunden,
    eTetherStatusVerbinde_ManagerNichtGefunden,
};

enum enumTetherStatusConnectTest : quint8 {
    eTetherStatusConnected_KeinTest,
    eTetherStatusConnected_Testok,
    eTetherStatusConnected_Testnichtok,
};

enum enumTetherStatusError : quint8 {
    eTetherStatusError_None,
    eTetherStatusError_OnError,
    eTetherStatusError_OnCommError,
    eTetherStatusError_OnAuthError,
    // The app has no pairing key yet.
    eTetherStatusError_KeinSchluessel,
    // The PC proved the key but names another callsign.
    eTetherStatusError_AnderesRufzeichen,
    // The PC speaks an older version of the link protocol.
    eTetherStatusError_AltesProtokoll,
};

// The link status; all zero at start.
struct TTetherStatus
{
    enumTetherStatusPaired Paired = eTetherStatusPaired_None;
    enumTetherStatusVerbinde Verbinde = eTetherStatusVerbinde_NichtBeimVerbinden;
    quint16 Empfang_h = 0; // local time of the last sign of life from the peer
    quint16 Empfang_m = 0;
    quint16 Empfang_s = 0;
    quint16 Empfang_u = 0;
    enumTetherStatusConnectTest connected = eTetherStatusConnected_KeinTest;
    bool connectchanged = false;
    bool doOnDiscoverProfiles = false;
    bool doOnDiscoverManager = false;
    enumTetherStatusError Error = eTetherStatusError_None;
};

enum enumTetherFortschritt : quint8 {
    eTetherFortschritt_WarteAufVerbindung,
    eTetherFortschritt_Verbunden,
    eTetherFortschritt_Angefordert,
    eTetherFortschritt_StartEmpfang,
    eTetherFortschritt_Empfangen,
    eTetherFortschritt_Gespeichert,
    eTetherFortschritt_SpeicherFehler,
    eTetherFortschritt_ComFehler,
    eTetherFortschritt_LadeFehler,
    eTetherFortschritt_Reset,
    eTetherFortschritt_AbbruchDatenaustausch,
    eTetherFortschritt_Sende,
    eTetherFortschritt_Gesendet,
    eTetherFortschritt_GesendetUndImportiert,
};

using TTetherFortschrittProc =
    std::function<void(enumTetherFortschritt Status, const QString &DateiName, const QString &s)>;

// One requested transfer. FernDateiName is empty for an upload.
struct TTetherDateiHolen
{
    QString FernDateiName;
    QString LokalDateiName;
    TTetherFortschrittProc OnFortschritt;
    enumTetherFortschritt Status = eTetherFortschritt_WarteAufVerbindung;
};

class ToStrings;
class ToSetups;
class TProtObj;
class TWebObj;

// The PC link to the desktop program: a front over two parts, one class per
// file pair. TTetherVerbindung connects by auto-connect, watches the network,
// recovers from lost pairings by timed resets and keeps the pairing key and
// the link status; TTetherUebertragung runs the file exchange (transfer list,
// transfer pass, received resources). The front keeps the fields, the
// components, the seams and the signals. One instance lives from start to
// end; reach it through oTethering(). Everything runs on the thread that owns
// it (the UI thread); received resources from other threads are handed over
// first.
class TTetheringObj
    : public TCoreObj
    , public TSingleton<TTetheringObj, ToStrings, ToSetups, TProtObj, TWebObj>
{
    Q_OBJECT
public:
    static constexpr const char kDienstName[] = "TTetheringObj";
    // Profile resources that form the protocol with the desktop program.
    static inline const QString kDateiKommt = QStringLiteral("Datenaustausch_DateiKommt");
    static inline const QString kDateiZuApp = QStringLiteral("Datenaustausch_DateiZuApp");
    static inline const QString kDateiAngekommen = QStringLiteral("Datenaustausch_DateiAngekommen");
    static inline const QString kDateiZuTRVApplogbuch = QStringLiteral("Datenaustausch_DateiZuTRV_Applogbuch");
    static inline const QString kDateiZuTRVLogbuch = QStringLiteral("Datenaustausch_DateiZuTRV_Logbuch");
    static inline const QString kAppLogbuch = QStringLiteral("applogbuch.adi");
    static inline const QString kUserLogbuchAenderungen = QStringLiteral("userlogbuchaenderungen.csv");
    static inline const QString kPrefixDateiZuApp = QStringLiteral("DateiZuApp_");
    static constexpr int kAutoConnectTimeout = 10000;
    // The PC's pairing key and the id of the paired PC, in the data folder.
    static inline const QString kKopplungsDatei = QStringLiteral("pc-kopplung.conf");

    explicit TTetheringObj(QObject *parent = nullptr);
    ~TTetheringObj() override;
    TTetheringObj(const TTetheringObj &) = delete;
    TTetheringObj &operator=(const TTetheringObj &) = delete;

    // Fields, in declaration order.
    QList<std::shared_ptr<TTetherDateiHolen>> arrDateiholen;
    QTimer TimerSendeHolen;
    QString passwort;
    QString ProfilGruppe;
    QString LetzteConnectadresse = QStringLiteral("-");
    QTimer TimerDoAutoconnect;
    QTimer TimerDoResetAll;
    TTetherStatus Status;
    // Network watch, every second once paired.
    QTimer timerCheckTetheringConnection;

    // The tethering manager and app profile, created disabled with the
    // adapters "Network", the group "AppTRV" and the resource list of the
    // exchange.
    [[nodiscard]] TTetheringManager *TetheringManager1() const { return m_manager; }
    [[nodiscard]] TTetheringAppProfile *TetheringAppProfileAppTRV() const { return m_profil; }
    // The pairing password for a station callsign: trimmed, made file-name safe, trimmed.
    [[nodiscard]] static QString PasswortAusCall(const QString &call);

    // --- connection side
    void InitTetheringManager(TTetheringManager *tm, const QString &passwort_);
    void InitTetheringProfile(TTetheringAppProfile *tp, const QString &group);
    void AutoConnect_();
    [[nodiscard]] bool getOpen() const;
    void CheckConnection();
    void resetall(bool autoReset);
    void AbbruchDatenaustausch();
    [[nodiscard]] QString GetStatusHinweis() const;
    void Status_SetLastEmpfang();
    void Prot(const QString &s1, const QString &s2);
    void Open() { }

    // Event handlers.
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
    // The PC proved the key but names another call, or speaks an older protocol.
    void OnPairingRefused(const TTetheringManagerInfo &manager, int grund);

    // --- pairing key
    // The kept pairing (loaded from the data folder on first use).
    [[nodiscard]] TKopplungsSpeicher &Kopplung();
    [[nodiscard]] bool HatSchluessel();
    // Keeps a typed key (a new one forgets the paired PC) and starts waiting transfers.
    bool SchluesselEintragen(const QByteArray &schluessel, QString *fehler = nullptr);
    // "Kopplung aufheben": ends the pairing and forgets key and PC.
    void KopplungAufheben();

    // --- file exchange
    void SendeDatei(const QString &LokalDateiName, TTetherFortschrittProc OnFortschritt);
    void LadeDatei(const QString &FernDateiName, const QString &LokalDateiName, TTetherFortschrittProc OnFortschritt);
    void OnTetherTimerSendeHolen();
    // May be called on any thread; waits until the UI thread has handled it
    // (a received file is saved in a later turn, see SchrittOffen).
    void OnResourceReceived(QObject *Sender, const TRemoteResource &AResource);
    void OnReceivedAll(const TRemoteResource &AResource);
    void OnReceivedDatenaustausch(const TRemoteResource &AResource);
    [[nodiscard]] int WartendeDateien() const;
    // A send or save step waits for its turn of the event loop: the entry's
    // report comes first, so the screen shows it before the file is read or written.
    [[nodiscard]] bool SchrittOffen() const;
    bool Sende(const QString &kennung, const QString &text);
    void SendeStream(const QString &kennung, const QByteArray &LStream);

    // --- seams and settings
    // Where notices go (the dialog service); without one they become protocol lines.
    void setHinweise(TExportNotices *hinweise) { m_hinweise = hinweise; }
    // The online test of the network watch (default: the web service's IsOnline).
    void setIstOnline(std::function<bool()> f) { m_istOnline = std::move(f); }
    // Writes a received file; may throw. Default: TextFile::writeBytes (atomic, unbuffered).
    void setDateiSchreiber(std::function<bool(const QString &, const QByteArray &)> f) { m_schreiber = std::move(f); }
    // Shorter waits for tests; the program keeps the defaults.
    void setIntervalle(int sendeHolenMs, int autoconnectMs, int resetMs, int checkMs, int autoConnectTimeoutMs);
    [[nodiscard]] int autoConnectTimeout() const { return m_autoConnectTimeout; }

Q_SIGNALS:
    // ZeigeStatus: the content form refreshes its status bar (TetheringShowHinweis).
    void statusAnzeigen();
    // After every pairing: the content form's TetheringPaired.
    void gepaart();
    // Every received resource, after the link's own first step.
    void resourceEmpfangen(const TRemoteResource &AResource);

private:
    friend class TTetherVerbindung;
    friend class TTetherUebertragung;

    void OnTimerDoAutoconnect();
    void OnTimerDoResetAll();
    void ZeigeStatus();
    void VerteileEmpfang(const TRemoteResource &AResource);
    void hinweis(const QString &ueberschrift, const QString &text);
    static void timerAn(QTimer &t);

    TTetheringManager *m_manager = nullptr;
    TTetheringAppProfile *m_profil = nullptr;
    TTetheringManager *m_gebundenerManager = nullptr;
    TTetheringAppProfile *m_gebundenesProfil = nullptr;
    TExportNotices *m_hinweise = nullptr;
    std::function<bool()> m_istOnline;
    std::function<bool(const QString &, const QByteArray &)> m_schreiber;
    int m_autoConnectTimeout = kAutoConnectTimeout;
    std::unique_ptr<TTetherVerbindung> m_verbindung;
    std::unique_ptr<TTetherUebertragung> m_uebertragung;
};

// The program's link object; qFatal()s when none exists.
inline TTetheringObj &oTethering()
{
    return TTetheringObj::dienst();
}
