#include "ToWinskal.h"

#include "TScreenObj.h"

#include <QQmlEngine>
#include <QtGlobal>

namespace {
ToWinskal *s_instance = nullptr;
}

ToWinskal::ToWinskal(QObject *parent)
    : QObject(parent)
{
    s_instance = this;
    GlobFontScaleVonWindows = true;
    InitHighDPI();
}

ToWinskal::~ToWinskal()
{
    if (s_instance == this)
        s_instance = nullptr;
}

ToWinskal *ToWinskal::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&oWinskal(), QJSEngine::CppOwnership);
    return &oWinskal();
}

void ToWinskal::InitHighDPI()
{
    SkalMode = enumSkalMode::eSkalModeNone;
}

int ToWinskal::getBildschirmAufloesung()
{
    if (Bildschirmaufloesung <= 0 || SkalMode == enumSkalMode::eSkalModeWin10)
        Bildschirmaufloesung = oScreen().pixelsperinch();
    return Bildschirmaufloesung;
}

bool ToWinskal::vergroessert()
{
    return getBildschirmAufloesung() > 96;
}

ToWinskal &oWinskal()
{
    if (!s_instance)
        qFatal("oWinskal(): no ToWinskal exists (create it at start-up before use)");
    return *s_instance;
}
