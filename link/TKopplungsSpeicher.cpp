/*
 * Keeps one pairing in a small text file made of key= and id= lines. laden parses the file, keeps
 * a key only if Lies accepts it, and drops the id when no key survives. speichern writes both
 * values through QSaveFile, so the old file stays in place until commit. loeschen clears the
 * values in memory and removes the file.
 */
#include "TKopplungsSpeicher.h"

#include "TKopplungsSchluessel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
constexpr qint64 kMaxDatei = 4096;
}

bool TKopplungsSpeicher::laden()
{
    m_schluessel.clear();
    m_id.clear();
    QFile f(m_pfad);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Only the first kMaxDatei bytes are read, and anything after them is ignored; a later valid
    // key= line, or any later id= line, replaces the value read earlier.
    const QByteArray inhalt = f.read(kMaxDatei);
    for (const QByteArray &zeile : inhalt.split('\n')) {
        const QByteArray z = zeile.trimmed();
        if (z.startsWith("key=")) {
            QByteArray k;
            if (TKopplungsSchluessel::Lies(QString::fromLatin1(z.mid(4)), k) == TKopplungsSchluessel::Pruefung::Ok)
                m_schluessel = k;
        } else if (z.startsWith("id=")) {
            m_id = QString::fromUtf8(z.mid(3)).left(64);
        }
    }
    if (!hatSchluessel()) {
        m_id.clear();
        return false;
    }
    return true;
}

bool TKopplungsSpeicher::speichern(QString *fehler)
{
    const auto scheitern = [fehler](const QString &t) {
        if (fehler)
            *fehler = t;
        return false;
    };
    if (!hatSchluessel())
        return scheitern(QStringLiteral("kein gültiger Schlüssel"));
    if (!QDir().mkpath(QFileInfo(m_pfad).absolutePath()))
        return scheitern(QStringLiteral("Ordner kann nicht angelegt werden"));
    QSaveFile f(m_pfad);
    if (!f.open(QIODevice::WriteOnly))
        return scheitern(f.errorString());
    // The temporary file gets its mode before the key is written into it.
    if (!f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return scheitern(QStringLiteral("Rechte können nicht gesetzt werden"));
    const QByteArray inhalt =
        "key=" + TKopplungsSchluessel::Anzeige(m_schluessel).toLatin1() + "\nid=" + m_id.toUtf8() + "\n";
    if (f.write(inhalt) != inhalt.size() || !f.flush())
        return scheitern(f.errorString());
    if (!f.commit())
        return scheitern(f.errorString());
    return true;
}

bool TKopplungsSpeicher::loeschen()
{
    m_schluessel.clear();
    m_id.clear();
    // A missing file counts as success, so loeschen can be called more than once.
    return !QFile::exists(m_pfad) || QFile::remove(m_pfad);
}
