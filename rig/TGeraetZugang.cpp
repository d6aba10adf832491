/*
 * Static helpers that device accesses share to turn failures into German messages. HamlibGrund
 * maps Hamlib error codes, AnschlussName fills in a placeholder for an empty port, and
 * PruefeAnschluss rejects unusable port settings before Hamlib sees them.
 */
#include "TGeraetZugang.h"

#include <hamlib/rig.h>

QString TGeraetZugang::HamlibGrund(int code)
{
    // The sign is dropped, so -RIG_ETIMEOUT and RIG_ETIMEOUT give the same text; an unknown code
    // shows the number exactly as it was passed.
    switch (code < 0 ? -code : code) {
    case RIG_EINVAL:
    case RIG_ECONF:
        return QStringLiteral("ungültige Einstellung");
    case RIG_ENOMEM:
        return QStringLiteral("kein Speicher");
    case RIG_ENIMPL:
    case RIG_ENAVAIL:
        return QStringLiteral("vom Gerät nicht unterstützt");
    case RIG_ETIMEOUT:
        return QStringLiteral("keine Antwort (Zeitüberschreitung)");
    case RIG_EIO:
        return QStringLiteral("Verbindung fehlgeschlagen");
    case RIG_EPROTO:
    case RIG_ERJCTED:
        return QStringLiteral("das Gerät antwortet nicht wie erwartet");
    case RIG_EPOWER:
        return QStringLiteral("Gerät ausgeschaltet");
    case RIG_ETRUNC:
        return QStringLiteral("unvollständige Antwort");
    case RIG_EINTERNAL:
    case RIG_BUSERROR:
    case RIG_BUSBUSY:
        return QStringLiteral("Fehler am Anschluss");
    default:
        return QStringLiteral("Hamlib-Fehler %1").arg(code);
    }
}

QString TGeraetZugang::AnschlussName(const TGeraetEinstellung &einstellung)
{
    return einstellung.anschluss.isEmpty() ? QStringLiteral("(kein Anschluss)") : einstellung.anschluss;
}

QString TGeraetZugang::PruefeAnschluss(const QString &geraet, const TGeraetEinstellung &einstellung, bool seriell)
{
    if (einstellung.modell == 2) {
        const qsizetype doppelpunkt = einstellung.anschluss.lastIndexOf(u':');
        bool ok = false;
        const int port = doppelpunkt > 0 ? einstellung.anschluss.mid(doppelpunkt + 1).toInt(&ok) : 0;
        if (!ok || port < 1 || port > 65535)
            return QStringLiteral("%1: Anschluss „%2“ ist keine Adresse der Form Rechner:Port.")
                .arg(geraet, einstellung.anschluss);
        return {};
    }
    // Only serial models require a port here; for other models an empty port passes.
    if (seriell && einstellung.anschluss.isEmpty())
        return QStringLiteral("%1: Modell %2 braucht einen Anschluss (z. B. /dev/ttyUSB0).")
            .arg(geraet)
            .arg(einstellung.modell);
    return {};
}
