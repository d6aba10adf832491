/*
 * Sets up the tethering object: its timers, a tethering manager, and one app profile with a fixed
 * set of named resources. Connection work (pairing, auto-connect, key storage, manager events) is
 * forwarded to a TTetherVerbindung component, and file and stream transfer to a
 * TTetherUebertragung component. Both components are built before the constructor body runs and
 * get a reference to this object. Received resources may arrive on any thread. They are moved onto
 * the object's own thread and then passed through three steps in a fixed order.
 */
#include "TTetheringObj.h"

#include "LinkLog.h"
#include "TExportNotices.h"
#include "TKopplungsSpeicher.h"
#include "TProtObj.h"
#include "TTetherUebertragung.h"
#include "TTetherVerbindung.h"
#include "TTetheringAppProfile.h"
#include "TTetheringManager.h"
#include "TWebObj.h"
#include "TextFile.h"
#include "ToSetups.h"
#include "ToStrings.h"

#include <QThread>
#include <QTime>

#include <exception>

namespace {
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
    , m_verbindung(std::make_unique<TTetherVerbindung>(*this))
    , m_uebertragung(std::make_unique<TTetherUebertragung>(*this))
{
    // Default periods in milliseconds: fetch/send every 5 s, and auto-connect, reset and
    // connection check every second; setIntervalle can replace all four.
    TimerSendeHolen.setInterval(5000);
    TimerDoAutoconnect.setInterval(1000);
    TimerDoResetAll.setInterval(1000);
    timerCheckTetheringConnection.setInterval(1000);
    connect(&TimerSendeHolen, &QTimer::timeout, this, &TTetheringObj::OnTetherTimerSendeHolen);
    connect(&TimerDoAutoconnect, &QTimer::timeout, this, &TTetheringObj::OnTimerDoAutoconnect);
    connect(&TimerDoResetAll, &QTimer::timeout, this, &TTetheringObj::OnTimerDoResetAll);
    connect(&timerCheckTetheringConnection, &QTimer::timeout, this, &TTetheringObj::CheckConnection);

    // The manager and profile get this object as parent, but the destructor deletes them
    // explicitly. Deleting a child QObject removes it from its parent's list, so it is not deleted
    // twice.
    m_manager = new TTetheringManager(this);
    m_manager->setText(QStringLiteral("TetheringManager1"));
    m_manager->setAllowedAdapters(QStringLiteral("Network"));
    m_profil = new TTetheringAppProfile(this);
    m_profil->setManager(m_manager);
    m_profil->setText(QStringLiteral("TetheringAppProfileAppTRV"));
    m_profil->setGroup(QStringLiteral("AppTRV"));
    using K = TResourceKind;
    using T = TResourceType;
    // Each entry names a resource and sets its kind and type. Only the two logbook transfers are
    // streams; every other resource carries data.
    const struct
    {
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

    // Stored as callables: by default the online check asks oWeb on each call, and files are
    // written through schreibeGanz.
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
    // The profile is deleted before the manager it was given through setManager.
    delete m_profil;
    delete m_manager;
}

// All values are in milliseconds. The last one is not a timer period: it is only stored for
// auto-connect runs.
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
    // QTimer::start on an active timer would restart its countdown; the check keeps an already
    // running timer on its current schedule.
    if (!t.isActive())
        t.start();
}

QString TTetheringObj::PasswortAusCall(const QString &call)
{
    // Trimmed before and after the conversion, so surrounding blanks in the call and any produced
    // by the conversion both vanish.
    return oStrings().Konvert2Filename(call.trimmed()).trimmed();
}

void TTetheringObj::Prot(const QString &s1, const QString &s2)
{
    oProt().ProtFile(QStringLiteral("Tether ") + s1 + QStringLiteral("  -  ") + s2);
}

void TTetheringObj::hinweis(const QString &ueberschrift, const QString &text)
{
    // Without a notice handler the text goes to the protocol file, prefixed by its heading.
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
    // One wall-clock reading is split into four 16-bit fields, e.g. 14:05:09.250 gives 14, 5, 9
    // and 250. Taking a single reading keeps the fields consistent with each other.
    const QTime t = QTime::currentTime();
    Status.Empfang_h = quint16(t.hour());
    Status.Empfang_m = quint16(t.minute());
    Status.Empfang_s = quint16(t.second());
    Status.Empfang_u = quint16(t.msec());
}

// ------------------------------------------------ connection part (TTetherVerbindung)

void TTetheringObj::InitTetheringManager(TTetheringManager *tm, const QString &passwort_)
{
    // Each method in this part only forwards to m_verbindung with unchanged arguments.
    m_verbindung->InitTetheringManager(tm, passwort_);
}

void TTetheringObj::InitTetheringProfile(TTetheringAppProfile *tp, const QString &group)
{
    m_verbindung->InitTetheringProfile(tp, group);
}

void TTetheringObj::AutoConnect_()
{
    m_verbindung->AutoConnect_();
}

bool TTetheringObj::getOpen() const
{
    return m_verbindung->getOpen();
}

void TTetheringObj::CheckConnection()
{
    m_verbindung->CheckConnection();
}

void TTetheringObj::resetall(bool autoReset)
{
    m_verbindung->resetall(autoReset);
}

void TTetheringObj::AbbruchDatenaustausch()
{
    m_verbindung->AbbruchDatenaustausch();
}

QString TTetheringObj::GetStatusHinweis() const
{
    return m_verbindung->GetStatusHinweis();
}

void TTetheringObj::OnNewManager(const TTetheringManagerInfo &manager)
{
    m_verbindung->OnNewManager(manager);
}

void TTetheringObj::OnEndManagersDiscovery(const QList<TTetheringManagerInfo> &managers)
{
    m_verbindung->OnEndManagersDiscovery(managers);
}

void TTetheringObj::OnEndProfilesDiscovery(const QList<TTetheringProfileInfo> &profiles)
{
    m_verbindung->OnEndProfilesDiscovery(profiles);
}

void TTetheringObj::OnEndAutoConnect()
{
    m_verbindung->OnEndAutoConnect();
}

void TTetheringObj::OnPaired(const TTetheringManagerInfo &manager)
{
    m_verbindung->OnPaired(manager);
}

void TTetheringObj::OnUnpaired(const TTetheringManagerInfo &manager)
{
    m_verbindung->OnUnpaired(manager);
}

void TTetheringObj::OnShutdown(const QString &managerIdentifier)
{
    m_verbindung->OnShutdown(managerIdentifier);
}

void TTetheringObj::OnError(const QString &text)
{
    m_verbindung->OnError(text);
}

void TTetheringObj::OnCommError(const QString &text)
{
    m_verbindung->OnCommError(text);
}

void TTetheringObj::OnAuthError(const TTetheringManagerInfo &manager)
{
    m_verbindung->OnAuthError(manager);
}

void TTetheringObj::OnRequestManagerPassword(const QString &managerIdentifier, QString &password)
{
    m_verbindung->OnRequestManagerPassword(managerIdentifier, password);
}

void TTetheringObj::OnPairingRefused(const TTetheringManagerInfo &manager, int grund)
{
    m_verbindung->OnPairingRefused(manager, grund);
}

TKopplungsSpeicher &TTetheringObj::Kopplung()
{
    return m_verbindung->Kopplung();
}

bool TTetheringObj::HatSchluessel()
{
    return m_verbindung->HatSchluessel();
}

bool TTetheringObj::SchluesselEintragen(const QByteArray &schluessel, QString *fehler)
{
    return m_verbindung->SchluesselEintragen(schluessel, fehler);
}

void TTetheringObj::KopplungAufheben()
{
    m_verbindung->KopplungAufheben();
}

void TTetheringObj::OnTimerDoAutoconnect()
{
    m_verbindung->OnTimerDoAutoconnect();
}

void TTetheringObj::OnTimerDoResetAll()
{
    m_verbindung->OnTimerDoResetAll();
}

void TTetheringObj::OnReceivedAll(const TRemoteResource &AResource)
{
    m_verbindung->OnReceivedAll(AResource);
}

// -------------------------------------------------- transfer part (TTetherUebertragung)

void TTetheringObj::SendeDatei(const QString &LokalDateiName, TTetherFortschrittProc OnFortschritt)
{
    // Each method in this part only forwards to m_uebertragung; progress callbacks are moved, not
    // copied.
    m_uebertragung->SendeDatei(LokalDateiName, std::move(OnFortschritt));
}

void TTetheringObj::LadeDatei(const QString &FernDateiName, const QString &LokalDateiName,
                              TTetherFortschrittProc OnFortschritt)
{
    m_uebertragung->LadeDatei(FernDateiName, LokalDateiName, std::move(OnFortschritt));
}

void TTetheringObj::OnTetherTimerSendeHolen()
{
    m_uebertragung->OnTetherTimerSendeHolen();
}

void TTetheringObj::OnReceivedDatenaustausch(const TRemoteResource &AResource)
{
    m_uebertragung->OnReceivedDatenaustausch(AResource);
}

int TTetheringObj::WartendeDateien() const
{
    return m_uebertragung->WartendeDateien();
}

bool TTetheringObj::SchrittOffen() const
{
    return m_uebertragung->SchrittOffen();
}

bool TTetheringObj::Sende(const QString &kennung, const QString &text)
{
    return m_uebertragung->Sende(kennung, text);
}

void TTetheringObj::SendeStream(const QString &kennung, const QByteArray &LStream)
{
    m_uebertragung->SendeStream(kennung, LStream);
}

void TTetheringObj::OnResourceReceived(QObject *Sender, const TRemoteResource &AResource)
{
    Q_UNUSED(Sender)
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, AResource] { VerteileEmpfang(AResource); }, Qt::BlockingQueuedConnection);
        return;
    }
    VerteileEmpfang(AResource);
}

void TTetheringObj::VerteileEmpfang(const TRemoteResource &AResource)
{
    // Each step runs even when one before it failed; a failure is logged and protocolled.
    const auto schritt = [this](const QString &name, const auto &tun) {
        try {
            tun();
        } catch (const std::exception &ex) {
            qCWarning(lcLink) << name << "failed:" << ex.what();
            Prot(name, QString::fromLocal8Bit(ex.what()));
        }
    };
    // Order matters: the connection part sees the resource first, then listeners of
    // resourceEmpfangen, then the data-exchange handler. Only std::exception is caught, so any
    // other thrown type leaves the remaining steps unrun.
    schritt(QStringLiteral("OnReceivedAll"), [&] { OnReceivedAll(AResource); });
    schritt(QStringLiteral("ResourceReceived"), [&] { Q_EMIT resourceEmpfangen(AResource); });
    schritt(QStringLiteral("OnReceivedDatenaustausch"), [&] { OnReceivedDatenaustausch(AResource); });
}
