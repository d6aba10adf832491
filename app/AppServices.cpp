#include "AppServices.h"

#include "TAppCtrl.h"
#include "TDatenLock.h"
#include "TFileBaseObj.h"
#include "TLogeingamFkt.h"
#include "TProtObj.h"
#include "TTetheringObj.h"
#include "TWebObj.h"
#include "ToBaender.h"
#include "ToDates.h"
#include "ToMessages.h"
#include "ToModi.h"
#include "ToSetups.h"
#include "ToStrings.h"
#include "ToWinskal.h"
#include "TScreenObj.h"

#include <memory>

// Members are created in declaration order and destroyed in reverse, which
// gives the start order directly: ToStrings, ToDates, TFileBaseObj, ToSetups,
// ToBaender, ToMessages, TScreenObj, TAppCtrl, TProtObj, ToWinskal, TWebObj,
// TTetheringObj, ToModi, TLogeingamFkt.
struct AppServices::Impl
{
    ToStrings strings;
    ToDates dates;
    TFileBaseObj fileBase;
    ToSetups setups;
    TDatenLock sperre{setups.DirDaten()};
    bool frei = sperre.tryLock();
    ToBaender baender;
    ToMessages messages{nullptr};
    TScreenObj screen{nullptr};
    TAppCtrl appCtrl{nullptr};
    TProtObj prot;
    ToWinskal winskal{nullptr};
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
