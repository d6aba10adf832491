#include "AppServices.h"

#include "TDatenLock.h"
#include "TFileBaseObj.h"
#include "TLogeingamFkt.h"
#include "TProtObj.h"
#include "TTetheringObj.h"
#include "TWebObj.h"
#include "ToBaender.h"
#include "ToDates.h"
#include "ToModi.h"
#include "ToSetups.h"
#include "ToStrings.h"

#include <memory>

// Members are created in declaration order and destroyed in reverse, which
// gives the start order directly. Services of the window (messages, screen
// helpers, scaling) and the PC link take their places here when they exist:
// ToStrings, ToDates, TFileBaseObj, ToSetups, ToBaender, ToMessages,
// TScreenObj, TAppCtrl, TProtObj, ToWinskal, TWebObj, TTetheringObj, ToModi,
// TLogeingamFkt.
struct AppServices::Impl
{
    ToStrings strings;
    ToDates dates;
    TFileBaseObj fileBase;
    ToSetups setups;
    TDatenLock sperre{setups.DirDaten()};
    bool frei = sperre.tryLock();
    ToBaender baender;
    TProtObj prot;
    TWebObj web;
    TTetheringObj tethering;
    ToModi modi;
    TLogeingamFkt logeingamFkt;
};

AppServices::AppServices()
    : d(new Impl)
{
}

AppServices::~AppServices()
{
    delete d;
}

bool AppServices::datenverzeichnisFrei() const
{
    return d->frei;
}

QString AppServices::sperrMeldung() const
{
    return d->sperre.Meldung();
}
