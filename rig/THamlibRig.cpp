/*
 * Opens one Hamlib radio from a TGeraetEinstellung, reads its current frequency and mode, and
 * closes it again. oeffnen creates the handle under the shared THamlibGlobal lock, checks the
 * port, applies the port, speed, timeout and retry settings, and then opens the radio. Each
 * failure after the handle exists goes through schliessen, so m_rig is null afterwards and
 * abfragen returns false. A radio cannot be turned, so drehen refuses.
 */
#include "THamlibRig.h"

#include "THamlibGlobal.h"

#include <hamlib/rig.h>

#include <cmath>

THamlibRig::THamlibRig()
{
    THamlibGlobal::bereite();
}

THamlibRig::~THamlibRig()
{
    schliessen();
}

bool THamlibRig::oeffnen(const TGeraetEinstellung &e, QString &fehler)
{
    // Reopening first drops any handle left from an earlier open.
    schliessen();
    const QString geraet = QStringLiteral("Funkgerät");
    {
        const auto sperre = THamlibGlobal::sperre();
        m_rig = rig_init(rig_model_t(e.modell));
    }
    if (!m_rig) {
        fehler = QStringLiteral("Funkgerät: Hamlib kennt das Modell %1 nicht.").arg(e.modell);
        return false;
    }
    const bool seriell = m_rig->state.rigport.type.rig == RIG_PORT_SERIAL;
    fehler = PruefeAnschluss(geraet, e, seriell);
    if (!fehler.isEmpty()) {
        schliessen();
        return false;
    }
    const auto setze = [this](const char *name, const QByteArray &wert) {
        const token_t token = rig_token_lookup(m_rig, name);
        // An option this backend does not know is skipped rather than counted as a failure.
        return token == RIG_CONF_END || rig_set_conf(m_rig, token, wert.constData()) == RIG_OK;
    };
    if (!e.anschluss.isEmpty())
        setze("rig_pathname", e.anschluss.toLocal8Bit());
    if (seriell && e.baud > 0)
        setze("serial_speed", QByteArray::number(e.baud));
    // A lost radio must not hold the worker for long: one try, two seconds.
    setze("timeout", "2000");
    setze("retry", "0");
    const int rc = rig_open(m_rig);
    if (rc != RIG_OK) {
        fehler = QStringLiteral("Funkgerät an %1 nicht erreichbar: %2.").arg(AnschlussName(e), HamlibGrund(rc));
        schliessen();
        return false;
    }
    return true;
}

void THamlibRig::schliessen()
{
    if (!m_rig)
        return;
    rig_close(m_rig);
    const auto sperre = THamlibGlobal::sperre();
    // Only freeing the handle takes the shared lock; closing the port does not.
    rig_cleanup(m_rig);
    m_rig = nullptr;
}

bool THamlibRig::abfragen(TGeraetWert &wert)
{
    if (!m_rig)
        return false;
    freq_t freq = 0;
    if (rig_get_freq(m_rig, RIG_VFO_CURR, &freq) != RIG_OK || !std::isfinite(freq) || freq < 0)
        return false;
    rmode_t mode = RIG_MODE_NONE;
    pbwidth_t breite = 0;
    if (rig_get_mode(m_rig, RIG_VFO_CURR, &mode, &breite) != RIG_OK)
        return false;
    // The frequency is rounded to the nearest hertz, so 14074000.4 becomes 14074000. wert is
    // written only after both the frequency and the mode were read.
    wert.hz = qint64(std::llround(freq));
    wert.mode = QString::fromLatin1(rig_strrmode(mode));
    return true;
}

bool THamlibRig::drehen(double, QString &fehler)
{
    fehler = QStringLiteral("Ein Funkgerät lässt sich nicht drehen.");
    return false;
}
