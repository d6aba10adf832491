/*
 * Loads and stores one device's settings under a per-group registry key through RegistryStore.
 * lese falls back to the default value by value, and schreibe tries every key even after one has
 * failed.
 */
#include "TGeraetEinstellung.h"

#include "RegistryStore.h"

namespace {
int leseZahl(const QString &key, const char *name, int standard)
{
    QString text;
    if (!RegistryStore::readUserThenSystem(key, QString::fromLatin1(name), text))
        return standard;
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok);
    return ok ? wert : standard;
}
} // namespace

QString TGeraetEinstellung::registryKey(const QString &gruppe)
{
    return QStringLiteral("Software\\Quorvin\\BRISKO\\") + gruppe;
}

TGeraetEinstellung TGeraetEinstellung::lese(const QString &gruppe)
{
    const QString key = registryKey(gruppe);
    TGeraetEinstellung e;
    // Negative numbers are clamped, so Modell=-3 reads as 0, which means off.
    e.modell = qMax(0, leseZahl(key, "Modell", 0));
    QString text;
    if (RegistryStore::readUserThenSystem(key, QStringLiteral("Anschluss"), text))
        e.anschluss = text.trimmed();
    e.baud = qMax(0, leseZahl(key, "Baud", 0));
    // Example: Abfrage=20 becomes 100 ms (kAbfrageMinimum), and a missing value gives 1000.
    e.abfrageMs = qMax(kAbfrageMinimum, leseZahl(key, "Abfrage", kAbfrageStandard));
    text.clear();
    // A blank value keeps the default FT8; any other value is trimmed and stored in upper case, so
    // " ft4 " becomes FT4.
    if (RegistryStore::readUserThenSystem(key, QStringLiteral("Datenmode"), text) && !text.trimmed().isEmpty())
        e.datenmode = text.trimmed().toUpper();
    return e;
}

bool TGeraetEinstellung::schreibe(const QString &gruppe) const
{
    const QString key = registryKey(gruppe);
    bool ok = RegistryStore::writeUserElseSystem(key, QStringLiteral("Modell"), modell);
    // The write comes before && ok, so later keys are still written after an earlier write failed.
    ok = RegistryStore::writeUserElseSystem(key, QStringLiteral("Anschluss"), anschluss) && ok;
    ok = RegistryStore::writeUserElseSystem(key, QStringLiteral("Baud"), baud) && ok;
    ok = RegistryStore::writeUserElseSystem(key, QStringLiteral("Abfrage"), abfrageMs) && ok;
    ok = RegistryStore::writeUserElseSystem(key, QStringLiteral("Datenmode"), datenmode) && ok;
    return ok;
}
