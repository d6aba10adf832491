/*
 * Reads a data file, hands its bytes to the caller's reader, and turns a missing file, a read
 * error or an empty result into false with a German message.
 */
#include "TDatenDatei.h"

#include "TextFile.h"

bool TDatenDatei::Lies(const QString &pfad, QString *fehler, const QString &was,
                       const std::function<bool(const QByteArray &)> &lesen)
{
    const TextFile::Bytes b = TextFile::readBytes(pfad);
    if (!b.exists || !b.ok) {
        if (fehler)
            *fehler = b.ok ? QStringLiteral("Die Datei %1 gibt es nicht.").arg(pfad) : b.error;
        return false;
    }
    if (!lesen(b.bytes)) {
        if (fehler)
            *fehler = QStringLiteral("Die Datei %1 enthält keine %2.").arg(pfad, was);
        return false;
    }
    return true;
}
