/*
 * Runs the connection side of the link object: it wires the manager's and the profile's signals to
 * the link object, connects by auto-connect to the PC address from the settings, recovers by timed
 * resets, keeps the pairing key store and builds the status text. All state except the key store
 * lives in the link object (Status, LetzteConnectadresse, the timers, the bound manager and
 * profile), so every method reads and writes that shared state. Recovery is a timer chain:
 * resetall(true) starts TimerDoResetAll, whose end runs DoResetAll, which starts
 * TimerDoAutoconnect, whose end runs AutoConnect_. Connection events first update Status and then
 * tell the transfer part what they mean for its list.
 */
#include "TTetherVerbindung.h"

#include "TKopplungsSpeicher.h"
#include "TProtObj.h"
#include "TTetherFrame.h"
#include "TTetherUebertragung.h"
#include "TTetheringAppProfile.h"
#include "TTetheringManager.h"
#include "TTetheringObj.h"
#include "ToSetups.h"

#include <QTime>

namespace {
// Shared start of the error texts in GetStatusHinweis; each error case appends its own bracketed
// reason.
const QString kVerbindungFehler = QStringLiteral("Fehler bei Verbindung zu TARVANE (PC)");
} // namespace

TTetherVerbindung::TTetherVerbindung(TTetheringObj &link)
    : m_link(link)
{ }

TTetherVerbindung::~TTetherVerbindung() = default;

// Password, key and pinned id are pushed to the manager on every call, but the signals are bound
// only when the manager differs from the one bound last. A new manager first has all of the old
// manager's connections to the link object removed, so events never arrive from two managers.
void TTetherVerbindung::InitTetheringManager(TTetheringManager *tm, const QString &passwort_)
{
    m_link.passwort = passwort_;
    tm->setPassword(passwort_);
    tm->setSchluessel(Kopplung().schluessel());
    tm->setGepinnteId(Kopplung().id());
    // The link is switched on by the export that needs it; nothing else enables it.
    tm->setEnabled(true);
    if (m_link.m_gebundenerManager == tm)
        return; // every export repeats the call; the events are bound once
    if (m_link.m_gebundenerManager)
        m_link.m_gebundenerManager->disconnect(&m_link);
    m_link.m_gebundenerManager = tm;
    QObject::connect(tm, &TTetheringManager::OnCommError, &m_link, &TTetheringObj::OnCommError);
    QObject::connect(tm, &TTetheringManager::OnAuthErrorFromLocal, &m_link, &TTetheringObj::OnAuthError);
    QObject::connect(tm, &TTetheringManager::OnAuthErrorFromRemote, &m_link, &TTetheringObj::OnAuthError);
    QObject::connect(tm, &TTetheringManager::OnEndAutoConnect, &m_link, &TTetheringObj::OnEndAutoConnect);
    QObject::connect(tm, &TTetheringManager::OnEndManagersDiscovery, &m_link, &TTetheringObj::OnEndManagersDiscovery);
    QObject::connect(tm, &TTetheringManager::OnEndProfilesDiscovery, &m_link, &TTetheringObj::OnEndProfilesDiscovery);
    QObject::connect(tm, &TTetheringManager::OnError, &m_link, &TTetheringObj::OnError);
    QObject::connect(tm, &TTetheringManager::OnNewManager, &m_link, &TTetheringObj::OnNewManager);
    QObject::connect(tm, &TTetheringManager::OnPairedFromLocal, &m_link, &TTetheringObj::OnPaired);
    QObject::connect(tm, &TTetheringManager::OnPairedToRemote, &m_link, &TTetheringObj::OnPaired);
    QObject::connect(tm, &TTetheringManager::OnRemoteManagerShutdown, &m_link, &TTetheringObj::OnShutdown);
    // Direct connection because the handler fills the password through a reference; it must run
    // inside the emit so that the manager has the password when the emit returns, which a queued
    // call cannot do.
    QObject::connect(tm, &TTetheringManager::OnRequestManagerPassword, &m_link,
                     &TTetheringObj::OnRequestManagerPassword, Qt::DirectConnection);
    QObject::connect(tm, &TTetheringManager::OnUnPairManager, &m_link, &TTetheringObj::OnUnpaired);
    QObject::connect(tm, &TTetheringManager::OnPairingRefused, &m_link, &TTetheringObj::OnPairingRefused);
}

// Same bind-once pattern as InitTetheringManager: the group and enabling are applied on each call,
// and the receive signal is bound only for a profile not bound before.
void TTetherVerbindung::InitTetheringProfile(TTetheringAppProfile *tp, const QString &group)
{
    m_link.ProfilGruppe = group;
    tp->setGroup(group);
    tp->setEnabled(true);
    if (m_link.m_gebundenesProfil == tp)
        return;
    if (m_link.m_gebundenesProfil)
        m_link.m_gebundenesProfil->disconnect(&m_link);
    m_link.m_gebundenesProfil = tp;
    QObject::connect(tp, &TTetheringAppProfile::OnResourceReceived, &m_link, &TTetheringObj::OnResourceReceived);
}

// The store is created lazily and created and loaded again whenever the data directory from the
// settings changes. Example: DirDaten changes from A to B, so the path no longer matches, and a
// store for B's file replaces the one for A.
TKopplungsSpeicher &TTetherVerbindung::Kopplung()
{
    const QString pfad = oSetups().DirDaten() + TTetheringObj::kKopplungsDatei;
    if (!m_kopplung || m_kopplung->pfad() != pfad) {
        m_kopplung = std::make_unique<TKopplungsSpeicher>(pfad);
        m_kopplung->laden();
    }
    return *m_kopplung;
}

bool TTetherVerbindung::HatSchluessel()
{
    return Kopplung().hatSchluessel();
}

// Both the manager member and the bound manager get the current key and pinned id; a null pointer
// is skipped, and the two may be the same object.
void TTetherVerbindung::kopplungAnwenden()
{
    TKopplungsSpeicher &k = Kopplung();
    for (TTetheringManager *m : {m_link.m_manager, m_link.m_gebundenerManager}) {
        if (!m)
            continue;
        m->setSchluessel(k.schluessel());
        m->setGepinnteId(k.id());
    }
}

// If saving fails, the store is loaded again from its file, so memory keeps matching disk and the
// managers keep the old key; only a saved key reaches them.
bool TTetherVerbindung::SchluesselEintragen(const QByteArray &schluessel, QString *fehler)
{
    TKopplungsSpeicher &k = Kopplung();
    if (k.schluessel() != schluessel)
        k.setId(QString()); // a new key may belong to another PC: pinned anew at the next pairing
    k.setSchluessel(schluessel);
    if (!k.speichern(fehler)) {
        k.laden();
        return false;
    }
    m_link.Prot(QStringLiteral("Schlüssel"), QStringLiteral("eingetragen"));
    kopplungAnwenden();
    // The bar changes only where it showed the missing or wrong key; before the first export it stays hidden.
    const bool warFehler = m_link.Status.Error == eTetherStatusError_KeinSchluessel
        || m_link.Status.Error == eTetherStatusError_OnAuthError;
    if (warFehler)
        m_link.Status.Error = eTetherStatusError_None;
    // With an entry waiting and a manager bound, the new key is used to connect at once; otherwise
    // the bar is redrawn only when the key error was cleared.
    if (m_link.m_uebertragung->EinerWartet() && m_link.m_gebundenerManager)
        AutoConnect_();
    else if (warFehler)
        m_link.ZeigeStatus();
    return true;
}

// Timers and a running auto-connect are stopped before the key is deleted, so no reset or
// reconnect starts afterwards; the managers are then given the emptied store's values.
// LetzteConnectadresse "-" marks a link that has never connected.
void TTetherVerbindung::KopplungAufheben()
{
    m_link.Prot(QStringLiteral("Schlüssel"), QStringLiteral("Kopplung aufgehoben"));
    m_link.TimerDoAutoconnect.stop();
    m_link.TimerDoResetAll.stop();
    if (m_link.m_gebundenerManager)
        m_link.m_gebundenerManager->AutoConnectAbbrechen();
    alleEntkoppeln();
    Kopplung().loeschen();
    kopplungAnwenden();
    if (m_link.LetzteConnectadresse == QLatin1String("-"))
        return; // the link was never used: no bar to show
    m_link.Status.Error = eTetherStatusError_KeinSchluessel;
    m_link.ZeigeStatus();
}

// A refusal while already paired is only logged. Otherwise GrundVersion maps to the old-protocol
// error and any other reason to the different-call-sign error.
void TTetherVerbindung::OnPairingRefused(const TTetheringManagerInfo &manager, int grund)
{
    m_link.Prot(QStringLiteral("OnPairingRefused"), manager.ManagerText + QStringLiteral(" ") + QString::number(grund));
    if (m_link.Status.Paired == eTetherStatusPaired_Paired)
        return;
    m_link.Status.Error =
        grund == TTetherFrame::GrundVersion ? eTetherStatusError_AltesProtokoll : eTetherStatusError_AnderesRufzeichen;
    m_link.ZeigeStatus();
}

void TTetherVerbindung::OnRequestManagerPassword(const QString &managerIdentifier, QString &password)
{
    Q_UNUSED(managerIdentifier)
    password = m_link.passwort;
}

// Example: the last connect went to address A and the settings now say B, so a timed reset runs
// instead; DoResetAll records B, so the AutoConnect_ after the reset passes this check. "-" means
// never connected, so the first call never resets here.
void TTetherVerbindung::AutoConnect_()
{
    const QString pcIp = oSetups().GetApp().PC_IP;
    if (pcIp != m_link.LetzteConnectadresse && m_link.LetzteConnectadresse != QLatin1String("-")) {
        // The address changed since the last connect: the reset connects to the new one.
        m_link.Prot(QStringLiteral("AutoConnect"), QStringLiteral("Adresse geändert, Reset"));
        resetall(true);
        return;
    }
    // An earlier unpair or shutdown is cleared, so a new attempt starts from the neutral pairing
    // state.
    if (m_link.Status.Paired == eTetherStatusPaired_Unpaired || m_link.Status.Paired == eTetherStatusPaired_Shutdown)
        m_link.Status.Paired = eTetherStatusPaired_None;
    if (!HatSchluessel()) {
        // Nothing to pair with: the status asks for the key, and no recovery cycle runs.
        m_link.Status.Verbinde = eTetherStatusVerbinde_NichtBeimVerbinden;
        m_link.Status.Error = eTetherStatusError_KeinSchluessel;
        // The address is recorded even without a key, so a later call to the same address is not
        // taken for an address change.
        m_link.LetzteConnectadresse = pcIp;
        m_link.ZeigeStatus();
        return;
    }
    m_link.Status.Verbinde = eTetherStatusVerbinde_Autoconnect;
    m_link.Status.Error = eTetherStatusError_None;
    m_link.ZeigeStatus();
    m_link.LetzteConnectadresse = pcIp;
    m_link.Prot(QStringLiteral("AutoConnect"), m_link.LetzteConnectadresse);
    if (m_link.m_gebundenerManager)
        m_link.m_gebundenerManager->AutoConnect(m_link.m_autoConnectTimeout, m_link.LetzteConnectadresse);
}

// True only when paired, the network test passed and the settings still point to the address last
// connected to (or no connect has happened yet). Example: paired, but PC_IP changed in the
// settings, so the result is false until the reset reconnects.
bool TTetherVerbindung::getOpen() const
{
    return m_link.Status.Paired == eTetherStatusPaired_Paired
        && m_link.Status.connected == eTetherStatusConnected_Testok
        && (oSetups().GetApp().PC_IP == m_link.LetzteConnectadresse
            || m_link.LetzteConnectadresse == QLatin1String("-"));
}

// Bluetooth counts as reachable without a network. Only the change from failed to passed starts an
// auto-connect; a passed state stays passed quietly, and a loss sets the failed state and redraws
// the bar.
void TTetherVerbindung::CheckConnection()
{
    const bool bluetooth = oSetups().GetApp().Bluetooth;
    if (m_link.Status.connected == eTetherStatusConnected_Testnichtok) {
        if (!m_link.m_istOnline() && !bluetooth)
            return;
        m_link.Status.connected = eTetherStatusConnected_Testok;
        m_link.ZeigeStatus();
        AutoConnect_();
    } else if (bluetooth || m_link.m_istOnline()) {
        m_link.Status.connected = eTetherStatusConnected_Testok;
    } else {
        m_link.Status.connected = eTetherStatusConnected_Testnichtok;
        m_link.ZeigeStatus();
    }
}

// An automatic reset is deferred through TimerDoResetAll and keeps the transfer list; a direct
// call resets at once and empties it.
void TTetherVerbindung::resetall(bool autoReset)
{
    if (autoReset)
        TTetheringObj::timerAn(m_link.TimerDoResetAll);
    else
        DoResetAll(false);
}

void TTetherVerbindung::OnTimerDoResetAll()
{
    m_link.TimerDoResetAll.stop();
    DoResetAll(true);
}

void TTetherVerbindung::alleEntkoppeln()
{
    if (!m_link.m_gebundenerManager)
        return;
    const auto gepaart = m_link.m_gebundenerManager->PairedManagers();
    // The loop walks a copy of the paired list from its last entry to its first, so unpairing
    // cannot change the list being walked.
    for (auto i = gepaart.size() - 1; i >= 0; --i)
        m_link.m_gebundenerManager->UnPairManager(gepaart.at(i));
}

// Order matters: the entries are told of the reset before the list is cleared, the send timer is
// stopped so no pass runs during the reset, the managers are unpaired, and only then is the
// reconnect timer started. The Verbinde kind records whether the address changed, judged before
// the new address is stored.
void TTetherVerbindung::DoResetAll(bool ListeBehalten)
{
    m_link.Prot(QStringLiteral("ResetAll"),
                ListeBehalten ? QStringLiteral("Liste behalten") : QStringLiteral("Liste leeren"));
    m_link.Status.Paired = eTetherStatusPaired_DoUnpair;
    const QString pcIp = oSetups().GetApp().PC_IP;
    if (pcIp != m_link.LetzteConnectadresse && m_link.LetzteConnectadresse != QLatin1String("-"))
        m_link.Status.Verbinde = eTetherStatusVerbinde_AutoconnectMitResetIPWechsel;
    else
        m_link.Status.Verbinde = eTetherStatusVerbinde_AutoconnectMitReset;
    m_link.Status.Error = eTetherStatusError_None;
    m_link.LetzteConnectadresse = pcIp;
    if (!ListeBehalten)
        m_link.m_uebertragung->ResetMelden();
    m_link.TimerSendeHolen.stop();
    m_link.ZeigeStatus();
    alleEntkoppeln();
    if (!ListeBehalten)
        m_link.arrDateiholen.clear();
    TTetheringObj::timerAn(m_link.TimerDoAutoconnect);
}

// The manager is switched off and on again before the new auto-connect.
void TTetherVerbindung::OnTimerDoAutoconnect()
{
    m_link.TimerDoAutoconnect.stop();
    if (m_link.m_gebundenerManager) {
        m_link.m_gebundenerManager->setEnabled(false);
        m_link.m_gebundenerManager->setEnabled(true);
    }
    AutoConnect_();
}

// Verbinde set to Abbruch is the mark that OnNewManager, OnEndManagersDiscovery and
// OnEndAutoConnect check so that late events do not start the link again.
void TTetherVerbindung::AbbruchDatenaustausch()
{
    m_link.Prot(QStringLiteral("Abbruch"), QString());
    m_link.TimerDoAutoconnect.stop();
    m_link.TimerDoResetAll.stop();
    // An auto-connect under way would otherwise end in a reset after the abort.
    if (m_link.m_gebundenerManager)
        m_link.m_gebundenerManager->AutoConnectAbbrechen();
    m_link.Status.Verbinde = eTetherStatusVerbinde_Abbruch;
    m_link.Status.Paired = eTetherStatusPaired_DoUnpair;
    m_link.ZeigeStatus();
    alleEntkoppeln();
    m_link.TimerSendeHolen.stop();
    m_link.m_uebertragung->Abbrechen();
}

// Priority: a lost network while paired or unpaired wins, then any error, then a connecting state,
// then the pairing state. Example: paired with network but Error OnCommError gives the error text
// with "[Comm]"; the IP-change reset and NichtBeimVerbinden fall through to the pairing text.
QString TTetherVerbindung::GetStatusHinweis() const
{
    const auto &st = m_link.Status;
    if (st.Paired == eTetherStatusPaired_Paired && st.connected == eTetherStatusConnected_Testnichtok)
        return QStringLiteral("Verbindung zu TARVANE (PC) beendet. [kein WLAN]");
    if (st.Paired == eTetherStatusPaired_None && st.connected == eTetherStatusConnected_Testnichtok)
        return QStringLiteral("Keine Verbindung zu TARVANE (PC). [kein WLAN]");
    switch (st.Error) {
    case eTetherStatusError_OnError:
        return kVerbindungFehler + QStringLiteral(" [Err]");
    case eTetherStatusError_OnCommError:
        return kVerbindungFehler + QStringLiteral(" [Comm]");
    case eTetherStatusError_OnAuthError:
        return kVerbindungFehler + QStringLiteral(" [PC-Schlüssel falsch]");
    case eTetherStatusError_KeinSchluessel:
        return QStringLiteral("Kein PC-Schlüssel: bitte unter \"QSOs exportieren\" eintragen");
    case eTetherStatusError_AnderesRufzeichen:
        return kVerbindungFehler + QStringLiteral(" [anderes Rufzeichen am PC]");
    case eTetherStatusError_AltesProtokoll:
        return kVerbindungFehler + QStringLiteral(" [TARVANE (PC) zu alt]");
    case eTetherStatusError_None:
        break;
    }
    switch (st.Verbinde) {
    case eTetherStatusVerbinde_Autoconnect:
        return QStringLiteral("Aufbau der Verbindung zu TARVANE (PC)");
    case eTetherStatusVerbinde_AutoconnectMitReset:
        return QStringLiteral("Neuaufbau der Verbindung zu TARVANE (PC)");
    case eTetherStatusVerbinde_AutoconnectBeendet:
        return QStringLiteral("TARVANE (PC) antwortet nicht");
    case eTetherStatusVerbinde_Abbruch:
        return QStringLiteral("Verbindung abgebrochen");
    case eTetherStatusVerbinde_ManagerGefunden:
        return QStringLiteral("Verbindungsaufbau (Manager gefunden)");
    case eTetherStatusVerbinde_ManagerNichtGefunden:
        return QStringLiteral("Verbindungsaufbau (Manager nicht gefunden)");
    case eTetherStatusVerbinde_NichtBeimVerbinden:
    case eTetherStatusVerbinde_AutoconnectMitResetIPWechsel:
        break;
    }
    switch (st.Paired) {
    case eTetherStatusPaired_None:
        return QStringLiteral("Keine Verbindung zu TARVANE (PC)");
    case eTetherStatusPaired_Paired:
        return QStringLiteral("Verbindung zu TARVANE (PC)");
    case eTetherStatusPaired_DoUnpair:
        return QStringLiteral("Verbindung wird beendet.");
    case eTetherStatusPaired_Unpaired:
        return QStringLiteral("Verbindung beendet. [UnPair]");
    case eTetherStatusPaired_Shutdown:
        return QStringLiteral("Verbindung beendet. [ShutDown]");
    }
    return {};
}

// An announcement while unpaired and not aborted starts a timed reset, which reconnects to the
// configured address.
void TTetherVerbindung::OnNewManager(const TTetheringManagerInfo &manager)
{
    m_link.Prot(QStringLiteral("OnNewManager"), manager.ManagerText);
    // A running pairing is never reset by an answer from outside.
    if (m_link.Status.Paired == eTetherStatusPaired_Paired)
        return;
    m_link.Status_SetLastEmpfang();
    m_link.ZeigeStatus();
    if (m_link.Status.Verbinde != eTetherStatusVerbinde_Abbruch)
        resetall(true);
}

void TTetherVerbindung::OnEndManagersDiscovery(const QList<TTetheringManagerInfo> &managers)
{
    m_link.Prot(QStringLiteral("OnEndManagersDiscovery"), QString::number(managers.size()));
    // After the abort the link stays stopped; a late end of a search does not revive it.
    if (m_link.Status.Verbinde != eTetherStatusVerbinde_Abbruch)
        m_link.Status.Verbinde =
            managers.isEmpty() ? eTetherStatusVerbinde_ManagerNichtGefunden : eTetherStatusVerbinde_ManagerGefunden;
    m_link.ZeigeStatus();
}

void TTetherVerbindung::OnEndProfilesDiscovery(const QList<TTetheringProfileInfo> &profiles)
{
    m_link.Prot(QStringLiteral("OnEndProfilesDiscovery"), QString::number(profiles.size()));
}

// Any paired manager means the auto-connect succeeded. Otherwise the transfer part is told there
// is no partner and, unless aborted, a timed reset starts, which connects again; this forms the
// retry loop.
void TTetherVerbindung::OnEndAutoConnect()
{
    const int gepaart = m_link.m_gebundenerManager ? int(m_link.m_gebundenerManager->PairedManagers().size()) : 0;
    m_link.Prot(QStringLiteral("OnEndAutoConnect"), QString::number(gepaart));
    if (gepaart > 0)
        return;
    const bool abbruch = m_link.Status.Verbinde == eTetherStatusVerbinde_Abbruch;
    if (!abbruch)
        m_link.Status.Verbinde = eTetherStatusVerbinde_AutoconnectBeendet;
    m_link.m_uebertragung->OhnePartner();
    m_link.ZeigeStatus();
    if (!abbruch)
        resetall(true);
}

// Pairing clears every connecting and error state and counts as a receipt.
void TTetherVerbindung::OnPaired(const TTetheringManagerInfo &manager)
{
    m_link.Prot(QStringLiteral("OnPaired"), manager.ManagerText);
    m_link.Status.Paired = eTetherStatusPaired_Paired;
    m_link.Status.Verbinde = eTetherStatusVerbinde_NichtBeimVerbinden;
    m_link.Status.connected = eTetherStatusConnected_Testok;
    m_link.Status.Error = eTetherStatusError_None;
    m_link.Status_SetLastEmpfang();
    // The first PC that proves the key is the one from now on.
    TKopplungsSpeicher &k = Kopplung();
    // The id is pinned only when a key exists, no id is pinned yet and the manager has an id. A
    // failed save is only logged; the id still stays in memory and is applied to the managers.
    if (k.hatSchluessel() && k.id().isEmpty() && !manager.ManagerIdentifier.isEmpty()) {
        k.setId(manager.ManagerIdentifier);
        if (!k.speichern())
            m_link.Prot(QStringLiteral("OnPaired"), QStringLiteral("PC-Kennung nicht gespeichert"));
        kopplungAnwenden();
    }
    // The transfer part starts waiting entries before the connection check timer starts and the
    // gepaart signal is sent.
    m_link.m_uebertragung->Gepaart();
    m_link.ZeigeStatus();
    TTetheringObj::timerAn(m_link.timerCheckTetheringConnection);
    Q_EMIT m_link.gepaart();
}

void TTetherVerbindung::OnUnpaired(const TTetheringManagerInfo &manager)
{
    m_link.Prot(QStringLiteral("OnUnpaired"), manager.ManagerText);
    m_link.Status.Paired = eTetherStatusPaired_Unpaired;
    m_link.Status.Verbinde = eTetherStatusVerbinde_NichtBeimVerbinden;
    m_link.Status.connected = eTetherStatusConnected_Testok;
    m_link.Status.Error = eTetherStatusError_None;
    m_link.m_uebertragung->Entkoppelt();
    m_link.ZeigeStatus();
}

// After the abort, Verbinde is overwritten with NichtBeimVerbinden and Paired with Shutdown, so
// with Error None the status text comes from the pairing switch and reads "[ShutDown]" instead of
// "Verbindung abgebrochen".
void TTetherVerbindung::OnShutdown(const QString &managerIdentifier)
{
    m_link.Prot(QStringLiteral("OnShutdown"), managerIdentifier);
    AbbruchDatenaustausch();
    m_link.Status.Paired = eTetherStatusPaired_Shutdown;
    m_link.Status.Verbinde = eTetherStatusVerbinde_NichtBeimVerbinden;
    m_link.Status.connected = eTetherStatusConnected_Testok;
    m_link.Status.Error = eTetherStatusError_None;
    m_link.ZeigeStatus();
}

// The error events only set their error kind and redraw; pairing and connecting states stay as
// they are.
void TTetherVerbindung::OnError(const QString &text)
{
    m_link.Prot(QStringLiteral("OnError"), text);
    m_link.Status.Error = eTetherStatusError_OnError;
    m_link.ZeigeStatus();
}

void TTetherVerbindung::OnCommError(const QString &text)
{
    m_link.Prot(QStringLiteral("OnCommError"), text);
    m_link.Status.Error = eTetherStatusError_OnCommError;
    m_link.ZeigeStatus();
}

void TTetherVerbindung::OnAuthError(const TTetheringManagerInfo &manager)
{
    m_link.Prot(QStringLiteral("OnAuthError"), manager.ManagerText);
    m_link.Status.Error = eTetherStatusError_OnAuthError;
    m_link.ZeigeStatus();
}

void TTetherVerbindung::OnReceivedAll(const TRemoteResource &AResource)
{
    m_link.Status_SetLastEmpfang();
    m_link.Status.Paired = eTetherStatusPaired_Paired;
    m_link.Status.Verbinde = eTetherStatusVerbinde_NichtBeimVerbinden;
    m_link.Status.connected = eTetherStatusConnected_Testok;
    m_link.Status.Error = eTetherStatusError_None;
    // File receipts are logged with name and hint; other receipts with name and their text value.
    if (AResource.Hint.startsWith(TTetheringObj::kPrefixDateiZuApp))
        m_link.Prot(QStringLiteral("Empfang"), AResource.Name + QStringLiteral("-") + AResource.Hint);
    else
        m_link.Prot(QStringLiteral("Empfang"), AResource.Name + QStringLiteral("-") + AResource.Value.Text());
}
