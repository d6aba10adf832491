#include "AppServices.h"

#include "TAppCtrl.h"
#include "TDatenLock.h"
#include "TDialogServiceQml.h"
#include "TFileBaseObj.h"
#include "TFunkgeraet.h"
#include "TLogbuch.h"
#include "TLogeingamFkt.h"
#include "TProtObj.h"
#include "TRotor.h"
#include "TScreenObj.h"
#include "TSicherungen.h"
#include "TSicherungenCtrl.h"
#include "TStationsDaten.h"
#include "TTetheringObj.h"
#include "TWebObj.h"
#include "Thauptwin.h"
#include "ToBaender.h"
#include "ToDates.h"
#include "ToMessages.h"
#include "ToModi.h"
#include "ToSetups.h"
#include "ToStrings.h"
#include "ToWinskal.h"

AppServices::AppServices(Hintergrund hintergrund)
{
    erstelle(nullptr);
    if (hintergrund == Hintergrund::Sofort)
        starteHintergrund();
}

AppServices::AppServices(const QString &datenverzeichnis)
{
    erstelle(&datenverzeichnis);
    starteHintergrund();
}

AppServices::~AppServices()
{
    // Nothing may show a dialog through a service that goes before the
    // messages (the QML one, or a test's double).
    if (m_messages)
        m_messages->setDialogService(nullptr);
}

void AppServices::erstelle(const QString *datenverzeichnis)
{
    m_strings = std::make_unique<ToStrings>();
    m_dates = std::make_unique<ToDates>();
    m_fileBase = std::make_unique<TFileBaseObj>();
    m_setups = datenverzeichnis ? std::make_unique<ToSetups>(*datenverzeichnis) : std::make_unique<ToSetups>();
    m_sperre = std::make_unique<TDatenLock>(m_setups->DirDaten());
    m_frei = m_sperre->tryLock();
    m_baender = std::make_unique<ToBaender>();
    m_messages = std::make_unique<ToMessages>(nullptr);
    m_screen = std::make_unique<TScreenObj>(nullptr);
    m_appCtrl = std::make_unique<TAppCtrl>(nullptr);
    m_prot = std::make_unique<TProtObj>();
    m_winskal = std::make_unique<ToWinskal>(nullptr);
    m_web = std::make_unique<TWebObj>();
    m_tethering = std::make_unique<TTetheringObj>();
    m_modi = std::make_unique<ToModi>();
    m_logeingamFkt = std::make_unique<TLogeingamFkt>();
    m_logbuch = std::make_unique<TLogbuch>(m_setups->DirDaten());
    TLogbuch::SetzeProgramm(m_logbuch.get());
    // Another Brisko owns a locked folder's backups.
    if (m_frei) {
        m_sicherungen = std::make_unique<TSicherungen>(m_setups->DirDaten());
        m_sicherungen->Anmelden();
        // A restore goes through the store, so its listeners follow.
        m_sicherungen->SetzeLogbuch(m_logbuch.get());
    }
    m_stationsDaten = std::make_unique<TStationsDaten>(m_setups->DirDaten());
    TStationsDaten::SetzeProgramm(m_stationsDaten.get());
    m_funkgeraet = std::make_unique<TFunkgeraet>(nullptr);
    m_rotor = std::make_unique<TRotor>(nullptr);
    // A second Brisko on a locked folder only shows its notice and ends: the
    // first one talks to the devices.
    if (m_frei) {
        m_funkgeraet->starteAusEinstellungen();
        m_rotor->starteAusEinstellungen();
    }
}

void AppServices::erstelleFenster()
{
    if (m_hauptwin)
        return;
    m_dialoge = std::make_unique<TDialogServiceQml>(nullptr);
    m_messages->setDialogService(m_dialoge.get());
    m_sicherungenCtrl = std::make_unique<TSicherungenCtrl>(m_sicherungen.get(), nullptr);
    m_hauptwin = std::make_unique<Thauptwin>(nullptr);
    m_hauptwin->SetzeHintergrundFrei(m_hintergrundLaeuft);
}

void AppServices::starteHintergrund()
{
    if (m_hintergrundLaeuft)
        return;
    m_hintergrundLaeuft = true;
    // The day's backup; a write before it is covered by the backup before
    // the first write of each day.
    if (m_sicherungen)
        m_sicherungen->SichereImHintergrund();
    // The station hint gathers the worked countries once these are ready.
    m_stationsDaten->Starte();
    if (m_hauptwin)
        m_hauptwin->SetzeHintergrundFrei(true);
}

bool AppServices::datenverzeichnisFrei() const
{
    return m_frei;
}

QString AppServices::sperrMeldung() const
{
    return m_sperre->Meldung();
}
