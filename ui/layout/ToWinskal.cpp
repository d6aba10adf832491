/*
 * Keeps a cached pixels-per-inch value read from the screen singleton, and sets the scale mode to
 * none at construction.
 */
#include "ToWinskal.h"

#include "QmlSingleton.h"
#include "TScreenObj.h"

#include <QQmlEngine>
#include <QtGlobal>

ToWinskal::ToWinskal(QObject *parent)
    : QObject(parent)
{
    GlobFontScaleVonWindows = true;
    InitHighDPI();
}

ToWinskal::~ToWinskal() = default;

ToWinskal *ToWinskal::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton<ToWinskal>();
}

void ToWinskal::InitHighDPI()
{
    SkalMode = enumSkalMode::eSkalModeNone;
}

int ToWinskal::getBildschirmAufloesung()
{
    // The value is read while it is 0 or less, and on every call in Win10 mode; otherwise the
    // first reading, e.g. 144, stays cached. vergroessert then gives true for 120 but false for
    // 96.
    if (Bildschirmaufloesung <= 0 || SkalMode == enumSkalMode::eSkalModeWin10)
        Bildschirmaufloesung = oScreen().pixelsperinch();
    return Bildschirmaufloesung;
}

bool ToWinskal::vergroessert()
{
    return getBildschirmAufloesung() > 96;
}
