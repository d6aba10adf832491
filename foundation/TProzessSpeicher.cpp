/*
 * Reads one kB-valued field of /proc/self/status; an unreadable file or a missing field gives 0.
 */
#include "TProzessSpeicher.h"

#include <QByteArray>
#include <QFile>

qint64 TProzessSpeicher::StatusKb(const char *feld)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray name = QByteArray(feld) + ':';
    for (const QByteArray &zeile : f.readAll().split('\n')) {
        // Example: "VmRSS:   1234 kB" yields 1234.
        if (zeile.startsWith(name))
            return zeile.mid(name.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}
