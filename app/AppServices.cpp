#include "AppServices.h"

#include <memory>

// Start order: ToStrings, ToDates, TFileBaseObj, ToSetups, ToBaender, ToMessages,
// TScreenObj, TAppCtrl, TProtObj, ToWinskal, TWebObj, TTetheringObj, ToModi,
// TLogeingamFkt. Members are declared in that order; C++ destroys them in reverse.
struct AppServices::Impl
{
};

AppServices::AppServices()
    : d(new Impl)
{
}

AppServices::~AppServices()
{
    delete d;
}
