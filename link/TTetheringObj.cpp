#include "TTetheringObj.h"

#include "TExportNotices.h"
#include "TKopplungsSpeicher.h"
#include "TTetherFrame.h"
#include "TProtObj.h"
#include "TTetheringAppProfile.h"
#include "TTetheringManager.h"
#include "TWebObj.h"
#include "TextFile.h"
#include "ToSetups.h"
#include "ToStrings.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <QTime>

#include <exception>

namespace {
const QString kVerbindungFehler = QStringLiteral("Fehler bei Verbindung zu TARVANE (PC)");
const QString kLadenFehlgeschlagen = QStringLiteral("Laden fehlgeschlagen");

// The atomic whole-file write of the text-file layer: a buffered write would
// fail only inside the final commit, which does not check it, and a cut-off
// file on a full disk would pass as stored.
bool schreibeGanz(const QString &pfad, const QByteArray &daten)
{
    return TextFile::writeBytes(pfad, daten);
}
} // namespace

TTetheringObj::TTetheringObj(QObject *parent)
    : TCoreObj(parent)
{
    TimerSendeHolen.setInterval(5000);
    TimerDoAutoconnect.setInterval(1000);
    TimerDoResetAll.setInterval(1000);
    timerCheckTetheringConnection.setInterval(1000);
    connect(&TimerSendeHolen, &QTimer::timeout, this, &TTetheringObj::OnTetherTimerSendeHolen);
    connect(&TimerDoAutoconnect, &QTimer::timeout, this, &TTetheringObj::OnTimerDoAutoconnect);
    connect(&TimerDoResetAll, &QTimer::timeout, this, &TTetheringObj::OnTimerDoResetAll);
    connect(&timerCheckTetheringConnection, &QTimer::timeout, this, &TTetheringObj::CheckConnection);

    m_manager = new TTetheringManager(this);
    m_manager->setText(QStringLiteral("TetheringManager1"));
    m_manager->setAllowedAdapters(QStringLiteral("Network"));
    m_profil = new TTetheringAppProfile(this);
    m_profil->setManager(m_manager);
    m_profil->setText(QStringLiteral("TetheringAppProfileAppTRV"));
    m_profil->setGroup(QStringLiteral("AppTRV"));
    using K = TResourceKind;
    using T = TResourceType;
    const struct {
        const char *name;
        K kind;
        T typ;
    } resourcen[] = {
        {"LEKarte", K::Mirror, T::Data},
        {"LEWeb", K::Mirror, T::Data},
        {"ClusterMeldung", K::Mirror, T::Data},
        {"ClusterZustand", K::Mirror, T::Data},
        {"GetClusterZustand", K::Shared, T::Data},
        {"ClusterConnect", K::Shared, T::Data},
        {"Datenaustausch_DateiKommt", K::Mirror, T::Data},
        {"Datenaustausch_DateiZuApp", K::Shared, T::Data},
        {"ClusterUebernahme", K::Shared, T::Data},
        {"ClusterLetzteFuenf", K::Shared, T::Data},
        {"ClusterDummyApp1", K::Shared, T::Data},
        {"ClusterDummyApp2", K::Mirror, T::Data},
        {"Datenaustausch_DateiAngekommen", K::Mirror, T::Data},
        {"Datenaustausch_DateiZuTRV_Applogbuch", K::Shared, T::Stream},
        {"Datenaustausch_DateiZuTRV_Logbuch", K::Shared, T::Stream},
    };
    for (const auto &r : resourcen)
        m_profil->addResource(QString::fromLatin1(r.name), r.kind, r.typ);

    m_istOnline = [] { return oWeb().IsOnline(); };
    m_schreiber = schreibeGanz;
}

TTetheringObj::~TTetheringObj()
{
    // The components go first, so that nothing they report reaches a half-destroyed object.
    if (m_gebundenerManager)
        m_gebundenerManager->disconnect(this);
    if (m_gebundenesProfil)
        m_gebundenesProfil->disconnect(this);
    delete m_profil;
    delete m_manager;
}

void TTetheringObj::setIntervalle(int sendeHolenMs, int autoconnectMs, int resetMs, int checkMs,
                                  int autoConnectTimeoutMs)
{
    TimerSendeHolen.setInterval(sendeHolenMs);
    TimerDoAutoconnect.setInterval(autoconnectMs);
    TimerDoResetAll.setInterval(resetMs);
    timerCheckTetheringConnection.setInterval(checkMs);
    m_autoConnectTimeout = autoConnectTimeoutMs;
}

// Enabling a running timer leaves it running, as switching it on twice does.
void TTetheringObj::timerAn(QTimer &t)
{
    if (!t.isActive())
        t.start();
}

QString TTetheringObj::PasswortAusCall(const QString &call)
{
    return oStrings().Konvert2Filename(call.trimmed()).trimmed();
}

void TTetheringObj::Prot(const QString &s1, const QString &s2)
{
    oProt().ProtFile(QStringLiteral("Tether ") + s1 + QStringLiteral("  -  ") + s2);
}

void TTetheringObj::hinweis(const QString &ueberschrift, const QString &text)
{
    if (m_hinweise)
        m_hinweise->Hinweis(ueberschrift, text);
    else
        oProt().ProtFile(ueberschrift + QStringLiteral(": ") + text, true);
}

void TTetheringObj::ZeigeStatus()
{
    Q_EMIT statusAnzeigen();
}

void TTetheringObj::Status_SetLastEmpfang()
{
    const QTime t = QTime::currentTime();
    Status.Empfang_h = quint16(t.hour());
    Status.Empfang_m = quint16(t.minute());
    Status.Empfang_s = quint16(t.second());
    Status.Empfang_u = quint16(t.msec());
}

// ---------------------------------------------------------------- connecting

void TTetheringObj::InitTetheringManager(TTetheringManager *tm, const QString &passwort_)
{
    passwort = passwort_;
    tm->setPassword(passwort_);
    tm->setSchluessel(Kopplung().schluessel());
    tm->setGepinnteId(Kopplung().id());
    // The link is switched on by the export that needs it; nothing else enables it.
    tm->setEnabled(true);
    if (m_gebundenerManager == tm)
        return; // every export repeats the call; the events are bound once
    if (m_gebundenerManager)
        m_gebundenerManager->disconnect(this);
    m_gebundenerManager = tm;
    connect(tm, &TTetheringManager::OnCommError, this, &TTetheringObj::OnCommError);
    connect(tm, &TTetheringManager::OnAuthErrorFromLocal, this, &TTetheringObj::OnAuthError);
    connect(tm, &TTetheringManager::OnAuthErrorFromRemote, this, &TTetheringObj::OnAuthError);
    connect(tm, &TTetheringManager::OnEndAutoConnect, this, &TTetheringObj::OnEndAutoConnect);
    connect(tm, &TTetheringManager::OnEndManagersDiscovery, this, &TTetheringObj::OnEndManagersDiscovery);
    connect(tm, &TTetheringManager::OnEndProfilesDiscovery, this, &TTetheringObj::OnEndProfilesDiscovery);
    connect(tm, &TTetheringManager::OnError, this, &TTetheringObj::OnError);
    connect(tm, &TTetheringManager::OnNewManager, this, &TTetheringObj::OnNewManager);
    connect(tm, &TTetheringManager::OnPairedFromLocal, this, &TTetheringObj::OnPaired);
    connect(tm, &TTetheringManager::OnPairedToRemote, this, &TTetheringObj::OnPaired);
    connect(tm, &TTetheringManager::OnRemoteManagerShutdown, this, &TTetheringObj::OnShutdown);
    connect(tm, &TTetheringManager::OnRequestManagerPassword, this, &TTetheringObj::OnRequestManagerPassword,
            Qt::DirectConnection);
    connect(tm, &TTetheringManager::OnUnPairManager, this, &TTetheringObj::OnUnpaired);
    connect(tm, &TTetheringManager::OnPairingRefused, this, &TTetheringObj::OnPairingRefused);
}

void TTetheringObj::InitTetheringProfile(TTetheringAppProfile *tp, const QString &group)
{
    ProfilGruppe = group;
    tp->setGroup(group);
    tp->setEnabled(true);
    if (m_gebundenesProfil == tp)
        return;
    if (m_gebundenesProfil)
        m_gebundenesProfil->disconnect(this);
    m_gebundenesProfil = tp;
    connect(tp, &TTetheringAppProfile::OnResourceReceived, this, &TTetheringObj::OnResourceReceived);
}

TKopplungsSpeicher &TTetheringObj::Kopplung()
{
    const QString pfad = oSetups().DirDaten() + kKopplungsDatei;
    if (!m_kopplung || m_kopplung->pfad() != pfad) {
        m_kopplung = std::make_unique<TKopplungsSpeicher>(pfad);
        m_kopplung->laden();
    }
    return *m_kopplung;
}

bool TTetheringObj::HatSchluessel()
{
    return Kopplung().hatSchluessel();
}

void TTetheringObj::kopplungAnwenden()
{
    TKopplungsSpeicher &k = Kopplung();
    for (TTetheringManager *m : {m_manager, m_gebundenerManager}) {
        if (!m)
            continue;
        m->setSchluessel(k.schluessel());
        m->setGepinnteId(k.id());
    }
}

bool TTetheringObj::SchluesselEintragen(const QByteArray &schluessel, QString *fehler)
{
    TKopplungsSpeicher &k = Kopplung();
    if (k.schluessel() != schluessel)
        k.setId(QString()); // a new key may belong to another PC: pinned anew at the next pairing
    k.setSchluessel(schluessel);
    if (!k.speichern(fehler)) {
        k.laden();
        return false;
    }
    Prot(QStringLiteral("Schlüssel"), QStringLiteral("eingetragen"));
    kopplungAnwenden();
    // The bar changes only where it showed the missing or wrong key; before the first export it stays hidden.
    const bool warFehler =
        Status.Error == eTetherStatusError_KeinSchluessel || Status.Error == eTetherStatusError_OnAuthError;
    if (warFehler)
        Status.Error = eTetherStatusError_None;
    bool wartet = false;
    for (const auto &e : std::as_const(arrDateiholen))
        wartet = wartet || e->Status == eTetherFortschritt_WarteAufVerbindung;
    if (wartet && m_gebundenerManager)
        AutoConnect_();
    else if (warFehler)
        ZeigeStatus();
    return true;
}

void TTetheringObj::KopplungAufheben()
{
    Prot(QStringLiteral("Schlüssel"), QStringLiteral("Kopplung aufgehoben"));
    TimerDoAutoconnect.stop();
    TimerDoResetAll.stop();
    if (m_gebundenerManager)
        m_gebundenerManager->AutoConnectAbbrechen();
    alleEntkoppeln();
    Kopplung().loeschen();
    kopplungAnwenden();
    if (LetzteConnectadresse == QLatin1String("-"))
        return; // the link was never used: no bar to show
    Status.Error = eTetherStatusError_KeinSchluessel;
    ZeigeStatus();
}

void TTetheringObj::OnPairingRefused(const TTetheringManagerInfo &manager, int grund)
{
    Prot(QStringLiteral("OnPairingRefused"), manager.ManagerText + QStringLiteral(" ") + QString::number(grund));
    if (Status.Paired == eTetherStatusPaired_Paired)
        return;
    Status.Error = grund == TTetherFrame::GrundVersion ? eTetherStatusError_AltesProtokoll
                                                         : eTetherStatusError_AnderesRufzeichen;
    ZeigeStatus();
}

void TTetheringObj::sucheSchliessenWennFertig()
{
    for (const auto &e : std::as_const(arrDateiholen)) {
        switch (e->Status) {
        case eTetherFortschritt_WarteAufVerbindung:
        case eTetherFortschritt_Verbunden:
        case eTetherFortschritt_Angefordert:
        case eTetherFortschritt_StartEmpfang:
        case eTetherFortschritt_Sende:
            return;
        default:
            break;
        }
    }
    if (m_gebundenerManager)
        m_gebundenerManager->SucheSchliessen();
}

void TTetheringObj::OnRequestManagerPassword(const QString &managerIdentifier, QString &password)
{
    Q_UNUSED(managerIdentifier)
    password = passwort;
}

void TTetheringObj::AutoConnect_()
{
    const QString pcIp = oSetups().GetApp().PC_IP;
    if (pcIp != LetzteConnectadresse && LetzteConnectadresse != QLatin1String("-")) {
        // The address changed since the last connect: the reset connects to the new one.
        Prot(QStringLiteral("AutoConnect"), QStringLiteral("Adresse geändert, Reset"));
        resetall(true);
        return;
    }
    if (Status.Paired == eTetherStatusPaired_Unpaired || Status.Paired == eTetherStatusPaired_Shutdown)
        Status.Paired = eTetherStatusPaired_None;
    if (!HatSchluessel()) {
        // Nothing to pair with: the status asks for the key, and no recovery cycle runs.
        Status.Verbinde = eTetherStatusVerbinde_NichtBeimVerbinden;
        Status.Error = eTetherStatusError_KeinSchluessel;
        LetzteConnectadresse = pcIp;
        ZeigeStatus();
        return;
    }
    Status.Verbinde = eTetherStatusVerbinde_Autoconnect;
    Status.Error = eTetherStatusError_None;
    ZeigeStatus();
    LetzteConnectadresse = pcIp;
    Prot(QStringLiteral("AutoConnect"), LetzteConnectadresse);
    if (m_gebundenerManager)
        m_gebundenerManager->AutoConnect(m_autoConnectTimeout, LetzteConnectadresse);
}

bool TTetheringObj::getOpen() const
{
    return Status.Paired == eTetherStatusPaired_Paired && Status.connected == eTetherStatusConnected_Testok
        && (oSetups().GetApp().PC_IP == LetzteConnectadresse || LetzteConnectadresse == QLatin1String("-"));
}

void TTetheringObj::CheckConnection()
{
    const bool bluetooth = oSetups().GetApp().Bluetooth;
    if (Status.connected == eTetherStatusConnected_Testnichtok) {
        if (!m_istOnline() && !bluetooth)
            return;
        Status.connected = eTetherStatusConnected_Testok;
        ZeigeStatus();
        AutoConnect_();
    } else if (bluetooth || m_istOnline()) {
        Status.connected = eTetherStatusConnected_Testok;
    } else {
        Status.connected = eTetherStatusConnected_Testnichtok;
        ZeigeStatus();
    }
}

void TTetheringObj::resetall(bool autoReset)
{
    if (autoReset)
        timerAn(TimerDoResetAll);
    else
        DoResetAll(false);
}

void TTetheringObj::OnTimerDoResetAll()
{
    TimerDoResetAll.stop();
    DoResetAll(true);
}

void TTetheringObj::alleEntkoppeln()
{
    if (!m_gebundenerManager)
        return;
    const auto gepaart = m_gebundenerManager->PairedManagers();
    for (auto i = gepaart.size() - 1; i >= 0; --i)
        m_gebundenerManager->UnPairManager(gepaart.at(i));
}

void TTetheringObj::DoResetAll(bool ListeBehalten)
{
    Prot(QStringLiteral("ResetAll"), ListeBehalten ? QStringLiteral("Liste behalten") : QStringLiteral("Liste leeren"));
    Status.Paired = eTetherStatusPaired_DoUnpair;
    const QString pcIp = oSetups().GetApp().PC_IP;
    if (pcIp != LetzteConnectadresse && LetzteConnectadresse != QLatin1String("-"))
        Status.Verbinde = eTetherStatusVerbinde_AutoconnectMitResetIPWechsel;
    else
        Status.Verbinde = eTetherStatusVerbinde_AutoconnectMitReset;
    Status.Error = eTetherStatusError_None;
    LetzteConnectadresse = pcIp;
    if (!ListeBehalten) {
        const auto liste = arrDateiholen;
        for (const auto &e : liste)
            melde(e, eTetherFortschritt_Reset, QStringLiteral("Reset"));
    }
    TimerSendeHolen.stop();
    ZeigeStatus();
    alleEntkoppeln();
    if (!ListeBehalten)
        arrDateiholen.clear();
    timerAn(TimerDoAutoconnect);
}

void TTetheringObj::OnTimerDoAutoconnect()
{
    TimerDoAutoconnect.stop();
    if (m_gebundenerManager) {
        m_gebundenerManager->setEnabled(false);
        m_gebundenerManager->setEnabled(true);
    }
    AutoConnect_();
}

void TTetheringObj::AbbruchDatenaustausch()
{
    Prot(QStringLiteral("Abbruch"), QString());
    TimerDoAutoconnect.stop();
    TimerDoResetAll.stop();
    // An auto-connect under way would otherwise end in a reset after the abort.
    if (m_gebundenerManager)
        m_gebundenerManager->AutoConnectAbbrechen();
    Status.Verbinde = eTetherStatusVerbinde_Abbruch;
    Status.Paired = eTetherStatusPaired_DoUnpair;
    ZeigeStatus();
    alleEntkoppeln();
    TimerSendeHolen.stop();
    const auto liste = arrDateiholen;
    arrDateiholen.clear();
    if (m_gebundenerManager)
        m_gebundenerManager->SucheSchliessen();
    for (const auto &e : liste) {
        switch (e->Status) {
        case eTetherFortschritt_Empfangen:
        case eTetherFortschritt_Gespeichert:
        case eTetherFortschritt_SpeicherFehler:
        case eTetherFortschritt_Gesendet:
        case eTetherFortschritt_GesendetUndImportiert:
            break;
        default:
            melde(e, eTetherFortschritt_AbbruchDatenaustausch, QStringLiteral("Abbruch"));
        }
    }
}

QString TTetheringObj::GetStatusHinweis() const
{
    const auto &st = Status;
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

// ------------------------------------------------------------------- events

void TTetheringObj::OnNewManager(const TTetheringManagerInfo &manager)
{
    Prot(QStringLiteral("OnNewManager"), manager.ManagerText);
    // A running pairing is never reset by an answer from outside.
    if (Status.Paired == eTetherStatusPaired_Paired)
        return;
    Status_SetLastEmpfang();
    ZeigeStatus();
    if (Status.Verbinde != eTetherStatusVerbinde_Abbruch)
        resetall(true);
}

void TTetheringObj::OnEndManagersDiscovery(const QList<TTetheringManagerInfo> &managers)
{
    Prot(QStringLiteral("OnEndManagersDiscovery"), QString::number(managers.size()));
    // After the abort the link stays stopped; a late end of a search does not revive it.
    if (Status.Verbinde != eTetherStatusVerbinde_Abbruch)
        Status.Verbinde = managers.isEmpty() ? eTetherStatusVerbinde_ManagerNichtGefunden
                                             : eTetherStatusVerbinde_ManagerGefunden;
    ZeigeStatus();
}

void TTetheringObj::OnEndProfilesDiscovery(const QList<TTetheringProfileInfo> &profiles)
{
    Prot(QStringLiteral("OnEndProfilesDiscovery"), QString::number(profiles.size()));
}

void TTetheringObj::OnEndAutoConnect()
{
    const int gepaart = m_gebundenerManager ? int(m_gebundenerManager->PairedManagers().size()) : 0;
    Prot(QStringLiteral("OnEndAutoConnect"), QString::number(gepaart));
    if (gepaart > 0)
        return;
    const bool abbruch = Status.Verbinde == eTetherStatusVerbinde_Abbruch;
    if (!abbruch)
        Status.Verbinde = eTetherStatusVerbinde_AutoconnectBeendet;
    const auto liste = arrDateiholen;
    for (const auto &e : liste) {
        if (e->Status == eTetherFortschritt_Verbunden) {
            e->Status = eTetherFortschritt_WarteAufVerbindung;
            melde(e, eTetherFortschritt_WarteAufVerbindung, QStringLiteral("warte auf Verbindung..."));
        }
    }
    ZeigeStatus();
    if (!abbruch)
        resetall(true);
}

void TTetheringObj::OnPaired(const TTetheringManagerInfo &manager)
{
    Prot(QStringLiteral("OnPaired"), manager.ManagerText);
    Status.Paired = eTetherStatusPaired_Paired;
    Status.Verbinde = eTetherStatusVerbinde_NichtBeimVerbinden;
    Status.connected = eTetherStatusConnected_Testok;
    Status.Error = eTetherStatusError_None;
    Status_SetLastEmpfang();
    // The first PC that proves the key is the one from now on.
    TKopplungsSpeicher &k = Kopplung();
    if (k.hatSchluessel() && k.id().isEmpty() && !manager.ManagerIdentifier.isEmpty()) {
        k.setId(manager.ManagerIdentifier);
        if (!k.speichern())
            Prot(QStringLiteral("OnPaired"), QStringLiteral("PC-Kennung nicht gespeichert"));
        kopplungAnwenden();
    }
    const auto liste = arrDateiholen;
    for (const auto &e : liste) {
        if (e->Status == eTetherFortschritt_WarteAufVerbindung) {
            e->Status = eTetherFortschritt_Verbunden;
            melde(e, eTetherFortschritt_Verbunden, QStringLiteral("verbunden"));
            timerAn(TimerSendeHolen);
        }
    }
    ZeigeStatus();
    timerAn(timerCheckTetheringConnection);
    Q_EMIT gepaart();
}

void TTetheringObj::OnUnpaired(const TTetheringManagerInfo &manager)
{
    Prot(QStringLiteral("OnUnpaired"), manager.ManagerText);
    Status.Paired = eTetherStatusPaired_Unpaired;
    Status.Verbinde = eTetherStatusVerbinde_NichtBeimVerbinden;
    Status.connected = eTetherStatusConnected_Testok;
    Status.Error = eTetherStatusError_None;
    const auto liste = arrDateiholen;
    for (const auto &e : liste) {
        switch (e->Status) {
        case eTetherFortschritt_Verbunden:
            e->Status = eTetherFortschritt_WarteAufVerbindung;
            melde(e, eTetherFortschritt_WarteAufVerbindung, QStringLiteral("warte auf Verbindung..."));
            break;
        case eTetherFortschritt_Angefordert:
        case eTetherFortschritt_StartEmpfang:
        case eTetherFortschritt_ComFehler:
        case eTetherFortschritt_LadeFehler:
        case eTetherFortschritt_Reset:
        case eTetherFortschritt_Sende:
            e->Status = eTetherFortschritt_Reset;
            melde(e, eTetherFortschritt_AbbruchDatenaustausch, QStringLiteral("Abbruch"));
            break;
        default:
            break;
        }
    }
    ZeigeStatus();
}

void TTetheringObj::OnShutdown(const QString &managerIdentifier)
{
    Prot(QStringLiteral("OnShutdown"), managerIdentifier);
    AbbruchDatenaustausch();
    Status.Paired = eTetherStatusPaired_Shutdown;
    Status.Verbinde = eTetherStatusVerbinde_NichtBeimVerbinden;
    Status.connected = eTetherStatusConnected_Testok;
    Status.Error = eTetherStatusError_None;
    ZeigeStatus();
}

void TTetheringObj::OnError(const QString &text)
{
    Prot(QStringLiteral("OnError"), text);
    Status.Error = eTetherStatusError_OnError;
    ZeigeStatus();
}

void TTetheringObj::OnCommError(const QString &text)
{
    Prot(QStringLiteral("OnCommError"), text);
    Status.Error = eTetherStatusError_OnCommError;
    ZeigeStatus();
}

void TTetheringObj::OnAuthError(const TTetheringManagerInfo &manager)
{
    Prot(QStringLiteral("OnAuthError"), manager.ManagerText);
    Status.Error = eTetherStatusError_OnAuthError;
    ZeigeStatus();
}

// ------------------------------------------------------------ file exchange

void TTetheringObj::melde(const std::shared_ptr<TTetherDateiHolen> &e, enumTetherFortschritt st, const QString &s)
{
    if (!e->OnFortschritt)
        return;
    // A copy: the callback may reset the list and drop the entry that holds it.
    const TTetherFortschrittProc proc = e->OnFortschritt;
    proc(st, e->FernDateiName.isEmpty() ? e->LokalDateiName : e->FernDateiName, s);
}

bool TTetheringObj::inListe(const std::shared_ptr<TTetherDateiHolen> &e) const
{
    return arrDateiholen.contains(e);
}

void TTetheringObj::neuerEintrag(const std::shared_ptr<TTetherDateiHolen> &e)
{
    arrDateiholen.append(e);
    if (getOpen()) {
        e->Status = eTetherFortschritt_Verbunden;
        melde(e, eTetherFortschritt_Verbunden, QStringLiteral("verbunden"));
        timerAn(TimerSendeHolen);
    } else {
        AutoConnect_();
        e->Status = eTetherFortschritt_WarteAufVerbindung;
        melde(e, eTetherFortschritt_WarteAufVerbindung, QStringLiteral("warte auf Verbindung..."));
    }
}

void TTetheringObj::SendeDatei(const QString &LokalDateiName, TTetherFortschrittProc OnFortschritt)
{
    for (const auto &e : std::as_const(arrDateiholen)) {
        if (!e->FernDateiName.isEmpty() || e->LokalDateiName != LokalDateiName)
            continue;
        switch (e->Status) {
        case eTetherFortschritt_ComFehler:
        case eTetherFortschritt_LadeFehler:
        case eTetherFortschritt_Gesendet:
        case eTetherFortschritt_GesendetUndImportiert:
        case eTetherFortschritt_Reset: // ended by a lost pairing: it must not block new sends
            continue;
        default:
            Prot(QStringLiteral("SendeDatei"), LokalDateiName + QStringLiteral(" in progress"));
            return;
        }
    }
    auto e = std::make_shared<TTetherDateiHolen>();
    e->LokalDateiName = LokalDateiName;
    e->OnFortschritt = std::move(OnFortschritt);
    neuerEintrag(e);
}

void TTetheringObj::LadeDatei(const QString &FernDateiName, const QString &LokalDateiName,
                              TTetherFortschrittProc OnFortschritt)
{
    for (const auto &e : std::as_const(arrDateiholen)) {
        if (e->FernDateiName != FernDateiName || e->LokalDateiName != LokalDateiName)
            continue;
        switch (e->Status) {
        case eTetherFortschritt_Empfangen:
        case eTetherFortschritt_ComFehler:
        case eTetherFortschritt_LadeFehler:
        case eTetherFortschritt_Reset:
            continue;
        default:
            Prot(QStringLiteral("LadeDatei"), FernDateiName + QStringLiteral(" in progress"));
            return;
        }
    }
    auto e = std::make_shared<TTetherDateiHolen>();
    e->FernDateiName = FernDateiName;
    e->LokalDateiName = LokalDateiName;
    e->OnFortschritt = std::move(OnFortschritt);
    neuerEintrag(e);
}

void TTetheringObj::OnTetherTimerSendeHolen()
{
    TimerSendeHolen.stop();
    const auto liste = arrDateiholen;
    for (const auto &e : liste) {
        // An abort or reset during an earlier entry may have removed this one.
        if (!inListe(e) || e->Status != eTetherFortschritt_Verbunden)
            continue;
        if (!e->FernDateiName.isEmpty()) {
            Sende(kDateiZuApp, e->FernDateiName);
            e->Status = eTetherFortschritt_Angefordert;
            melde(e, eTetherFortschritt_Angefordert, QStringLiteral("Datei angefordert"));
            continue;
        }
        e->Status = eTetherFortschritt_Sende;
        melde(e, eTetherFortschritt_Sende, QStringLiteral("sende Datei"));
        QCoreApplication::processEvents();
        if (!inListe(e) || e->Status != eTetherFortschritt_Sende)
            continue; // ended meanwhile by an abort, a reset or a lost pairing
        QFile f(oSetups().DirDaten() + e->LokalDateiName);
        QByteArray daten;
        bool gelesen = f.open(QIODevice::ReadOnly);
        if (gelesen) {
            daten = f.readAll();
            gelesen = f.error() == QFileDevice::NoError;
        }
        if (!gelesen) {
            // Reported and finished, so a later send of the same file is not blocked.
            Prot(QStringLiteral("SendeHolen"), e->LokalDateiName + QStringLiteral(" ") + f.errorString());
            e->Status = eTetherFortschritt_LadeFehler;
            hinweis(QStringLiteral("Senden fehlgeschlagen"),
                    QStringLiteral("Die Datei konnte nicht gelesen werden. (") + e->LokalDateiName
                        + QStringLiteral(")"));
            melde(e, eTetherFortschritt_LadeFehler, QStringLiteral("Datei nicht gesendet"));
            continue;
        }
        QString resource;
        if (e->LokalDateiName == kAppLogbuch)
            resource = kDateiZuTRVApplogbuch;
        else if (e->LokalDateiName == kUserLogbuchAenderungen)
            resource = kDateiZuTRVLogbuch;
        // A name without a resource is ignored; a value the link cannot carry is reported.
        if (!resource.isEmpty() && m_gebundenesProfil && m_gebundenesProfil->FindByName(resource)
            && !m_gebundenesProfil->setStream(resource, daten)) {
            e->Status = eTetherFortschritt_LadeFehler;
            hinweis(QStringLiteral("Senden fehlgeschlagen"),
                    QStringLiteral("Die Datei ist zu groß für die Übertragung. (") + e->LokalDateiName
                        + QStringLiteral(")"));
            melde(e, eTetherFortschritt_LadeFehler, QStringLiteral("Datei nicht gesendet"));
            continue;
        }
        e->Status = eTetherFortschritt_Gesendet;
        melde(e, eTetherFortschritt_Gesendet, QStringLiteral("Datei gesendet"));
    }
}

void TTetheringObj::OnResourceReceived(QObject *Sender, const TRemoteResource &AResource)
{
    Q_UNUSED(Sender)
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, AResource] { VerteileEmpfang(AResource); },
                                  Qt::BlockingQueuedConnection);
        return;
    }
    VerteileEmpfang(AResource);
}

void TTetheringObj::VerteileEmpfang(const TRemoteResource &AResource)
{
    try {
        OnReceivedAll(AResource);
    } catch (const std::exception &ex) {
        Prot(QStringLiteral("OnReceivedAll"), QString::fromLocal8Bit(ex.what()));
    }
    try {
        Q_EMIT resourceEmpfangen(AResource);
    } catch (const std::exception &ex) {
        Prot(QStringLiteral("ResourceReceived"), QString::fromLocal8Bit(ex.what()));
    }
    try {
        OnReceivedDatenaustausch(AResource);
    } catch (const std::exception &ex) {
        Prot(QStringLiteral("OnReceivedDatenaustausch"), QString::fromLocal8Bit(ex.what()));
    }
}

void TTetheringObj::OnReceivedAll(const TRemoteResource &AResource)
{
    Status_SetLastEmpfang();
    Status.Paired = eTetherStatusPaired_Paired;
    Status.Verbinde = eTetherStatusVerbinde_NichtBeimVerbinden;
    Status.connected = eTetherStatusConnected_Testok;
    Status.Error = eTetherStatusError_None;
    if (AResource.Hint.startsWith(kPrefixDateiZuApp))
        Prot(QStringLiteral("Empfang"), AResource.Name + QStringLiteral("-") + AResource.Hint);
    else
        Prot(QStringLiteral("Empfang"), AResource.Name + QStringLiteral("-") + AResource.Value.Text());
}

void TTetheringObj::OnReceivedDatenaustausch(const TRemoteResource &AResource)
{
    // 1. The desktop program announces a requested file.
    if (AResource.Name == kDateiKommt) {
        const QString name = AResource.Value.Text();
        const auto liste = arrDateiholen;
        for (const auto &e : liste) {
            if (inListe(e) && e->Status == eTetherFortschritt_Angefordert && e->FernDateiName == name) {
                e->Status = eTetherFortschritt_StartEmpfang;
                melde(e, eTetherFortschritt_StartEmpfang, QStringLiteral("empfange Datei..."));
            }
        }
    }
    // 2. The file itself, as a stream described "DateiZuApp_" + name.
    if (AResource.Hint.startsWith(kPrefixDateiZuApp)) {
        const QString name = AResource.Hint.mid(kPrefixDateiZuApp.size());
        const auto liste = arrDateiholen;
        for (const auto &e : liste) {
            if (!inListe(e) || e->Status != eTetherFortschritt_StartEmpfang || e->FernDateiName != name)
                continue;
            melde(e, eTetherFortschritt_Empfangen, QStringLiteral("Datei wird gespeichert..."));
            e->Status = eTetherFortschritt_Empfangen;
            QCoreApplication::processEvents();
            if (!inListe(e))
                continue; // removed by an abort or reset meanwhile: nothing is written
            int fehler = 0;
            try {
                if (AResource.Value.DataType != TResourceType::Stream) {
                    fehler = 1;
                    hinweis(kLadenFehlgeschlagen, QStringLiteral("Beim Laden der Datei trat ein Fehler auf.(")
                                                      + e->FernDateiName + QStringLiteral(")"));
                } else {
                    const QByteArray kopie = AResource.Value.AsStream;
                    if (!m_schreiber(e->LokalDateiName, kopie)) {
                        fehler = 2;
                        hinweis(kLadenFehlgeschlagen,
                                QStringLiteral("Beim Speichern der Datei trat ein Fehler auf. Evtl. ist nicht "
                                               "genügend Speicherplatz auf dem Gerät verfügbar. (")
                                    + e->LokalDateiName + QStringLiteral(")"));
                    }
                }
            } catch (const std::exception &) {
                fehler = 3;
                hinweis(kLadenFehlgeschlagen,
                        QStringLiteral("Beim Speichern der Datei trat ein Fehler auf. (Nr.3) Evtl. ist nicht "
                                       "genügend Speicherplatz auf dem Gerät verfügbar. (")
                            + e->FernDateiName + QStringLiteral(")"));
            }
            if (fehler != 0)
                melde(e, eTetherFortschritt_SpeicherFehler,
                      QStringLiteral("Datei nicht geladen (") + QString::number(fehler) + QStringLiteral(")"));
            else
                melde(e, eTetherFortschritt_Gespeichert, QStringLiteral("Datei geladen"));
        }
    }
    // 3. The desktop program confirms the import of an uploaded file.
    if (AResource.Name == kDateiAngekommen) {
        const QString name = AResource.Value.Text();
        const auto liste = arrDateiholen;
        for (const auto &e : liste) {
            if (inListe(e) && e->Status == eTetherFortschritt_Gesendet && e->LokalDateiName == name) {
                melde(e, eTetherFortschritt_GesendetUndImportiert, QStringLiteral("Datei wurde verschickt"));
                e->Status = eTetherFortschritt_GesendetUndImportiert;
            }
        }
        sucheSchliessenWennFertig();
    }
}

int TTetheringObj::WartendeDateien() const
{
    int n = 0;
    for (const auto &e : arrDateiholen) {
        if (!e->FernDateiName.isEmpty() && e->Status == eTetherFortschritt_WarteAufVerbindung)
            ++n;
    }
    return n;
}

bool TTetheringObj::Sende(const QString &kennung, const QString &text)
{
    if (m_gebundenesProfil && m_gebundenesProfil->FindByName(kennung))
        m_gebundenesProfil->setText(kennung, text);
    return true;
}

void TTetheringObj::SendeStream(const QString &kennung, const QByteArray &LStream)
{
    if (!getOpen() || !m_gebundenesProfil)
        return;
    for (const auto &p : m_gebundenesProfil->ConnectedProfiles()) {
        if (p.ProfileGroup == ProfilGruppe)
            m_gebundenesProfil->SendStream(p, kennung, LStream); // a failure towards one is ignored
    }
}
