#include "THamlibGlobal.h"

#include <hamlib/rig.h>

#include <mutex>

namespace {
QMutex g_sperre;
}

void THamlibGlobal::bereite()
{
    static std::once_flag einmal;
    std::call_once(einmal, [] { rig_set_debug(RIG_DEBUG_NONE); });
}

QMutexLocker<QMutex> THamlibGlobal::sperre()
{
    return QMutexLocker<QMutex>(&g_sperre);
}
