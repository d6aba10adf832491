#include "THamlibGlobal.h"

#include <hamlib/rig.h>

#include <clocale>
#include <mutex>

namespace {
QMutex g_sperre;
}

void THamlibGlobal::bereite()
{
    static std::once_flag einmal;
    std::call_once(einmal, [] {
        // Hamlib's network backends save the numeric locale's name, set "C",
        // and restore the saved name, which setlocale has freed by then unless
        // the numeric locale already is "C". Qt formats numbers through
        // QLocale, not the C locale, so the process can keep "C" for numbers.
        std::setlocale(LC_NUMERIC, "C");
        rig_set_debug(RIG_DEBUG_NONE);
    });
}

QMutexLocker<QMutex> THamlibGlobal::sperre()
{
    return QMutexLocker<QMutex>(&g_sperre);
}
