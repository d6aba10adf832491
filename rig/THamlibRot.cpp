/*
 * Opens one Hamlib rotator from a TGeraetEinstellung, reads its azimuth and turns it. It follows
 * the same steps as the radio: create the handle under the shared THamlibGlobal lock, check the
 * port, apply the settings, then open. Each failure after the handle exists ends in schliessen, so
 * m_rot is null. After a successful open the port name is kept for drehen's error text.
 */
#include "THamlibRot.h"

#include "THamlibGlobal.h"

#include <hamlib/rotator.h>

THamlibRot::THamlibRot()
{
    THamlibGlobal::bereite();
}

THamlibRot::~THamlibRot()
{
    schliessen();
}

bool THamlibRot::oeffnen(const TGeraetEinstellung &e, QString &fehler)
{
    schliessen();
    {
        const auto sperre = THamlibGlobal::sperre();
        m_rot = rot_init(rot_model_t(e.modell));
    }
    if (!m_rot) {
        fehler = QStringLiteral("Rotor: Hamlib kennt das Modell %1 nicht.").arg(e.modell);
        return false;
    }
    const bool seriell = m_rot->state.rotport.type.rig == RIG_PORT_SERIAL;
    fehler = PruefeAnschluss(QStringLiteral("Rotor"), e, seriell);
    if (!fehler.isEmpty()) {
        schliessen();
        return false;
    }
    const auto setze = [this](const char *name, const QByteArray &wert) {
        const token_t token = rot_token_lookup(m_rot, name);
        // A setting the backend does not know counts as done.
        return token == RIG_CONF_END || rot_set_conf(m_rot, token, wert.constData()) == RIG_OK;
    };
    if (!e.anschluss.isEmpty())
        setze("rot_pathname", e.anschluss.toLocal8Bit());
    if (seriell && e.baud > 0)
        setze("serial_speed", QByteArray::number(e.baud));
    setze("timeout", "2000");
    setze("retry", "0");
    const int rc = rot_open(m_rot);
    if (rc != RIG_OK) {
        fehler = QStringLiteral("Rotor an %1 nicht erreichbar: %2.").arg(AnschlussName(e), HamlibGrund(rc));
        schliessen();
        return false;
    }
    m_anschluss = AnschlussName(e);
    return true;
}

void THamlibRot::schliessen()
{
    if (!m_rot)
        return;
    rot_close(m_rot);
    const auto sperre = THamlibGlobal::sperre();
    // Freeing is serialised through the shared lock with the creating and freeing of other
    // handles.
    rot_cleanup(m_rot);
    m_rot = nullptr;
}

bool THamlibRot::abfragen(TGeraetWert &wert)
{
    if (!m_rot)
        return false;
    azimuth_t az = 0;
    elevation_t el = 0;
    if (rot_get_position(m_rot, &az, &el) != RIG_OK)
        return false;
    // Only the azimuth is passed on; the elevation that was read is dropped.
    wert.azimut = az;
    return true;
}

bool THamlibRot::drehen(double azimut, QString &fehler)
{
    // With no open handle, for example after a failed oeffnen, nothing is sent.
    if (!m_rot) {
        fehler = QStringLiteral("Rotor nicht erreichbar.");
        return false;
    }
    // The elevation is always requested as 0.
    const int rc = rot_set_position(m_rot, azimuth_t(azimut), 0);
    if (rc != RIG_OK) {
        fehler = QStringLiteral("Rotor an %1: Drehen fehlgeschlagen: %2.").arg(m_anschluss, HamlibGrund(rc));
        return false;
    }
    return true;
}
