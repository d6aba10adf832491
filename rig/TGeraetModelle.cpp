/*
 * Collects Hamlib's radio and rotator model lists. Each public function loads all backends and
 * walks the list under the shared Hamlib lock, the callbacks append one entry per model, and the
 * result is sorted after the lock is released.
 */
#include "TGeraetModelle.h"

#include "THamlibGlobal.h"

#include <hamlib/rig.h>
#include <hamlib/rotator.h>

#include <algorithm>

namespace {

QString text(const char *s)
{
    // A null name from a backend becomes an empty string; any other name loses its surrounding
    // spaces.
    return s ? QString::fromUtf8(s).trimmed() : QString();
}

int nimmRig(const rig_caps *caps, rig_ptr_t daten)
{
    static_cast<QList<TGeraetModell> *>(daten)->append(
        {int(caps->rig_model), text(caps->mfg_name), text(caps->model_name)});
    return 1; // go on
}

int nimmRot(const rot_caps *caps, rig_ptr_t daten)
{
    static_cast<QList<TGeraetModell> *>(daten)->append(
        {int(caps->rot_model), text(caps->mfg_name), text(caps->model_name)});
    return 1;
}

void sortiere(QList<TGeraetModell> &liste)
{
    std::sort(liste.begin(), liste.end(), [](const TGeraetModell &a, const TGeraetModell &b) {
        const int h = QString::compare(a.hersteller, b.hersteller, Qt::CaseInsensitive);
        if (h != 0)
            return h < 0;
        const int n = QString::compare(a.name, b.name, Qt::CaseInsensitive);
        // Orders by maker, then by model name, both ignoring case, and then by model number, so
        // that equal names still get a fixed order.
        return n != 0 ? n < 0 : a.modell < b.modell;
    });
}

} // namespace

QList<TGeraetModell> TGeraetModelle::Funkgeraete()
{
    // Sets the numeric locale and the debug level once, before any Hamlib call.
    THamlibGlobal::bereite();
    QList<TGeraetModell> liste;
    {
        // The backend registry is shared with the workers' rig_init.
        const auto sperre = THamlibGlobal::sperre();
        rig_load_all_backends();
        rig_list_foreach(nimmRig, &liste);
    }
    sortiere(liste);
    return liste;
}

QList<TGeraetModell> TGeraetModelle::Rotoren()
{
    THamlibGlobal::bereite();
    QList<TGeraetModell> liste;
    {
        const auto sperre = THamlibGlobal::sperre();
        rot_load_all_backends();
        rot_list_foreach(nimmRot, &liste);
    }
    sortiere(liste);
    return liste;
}
