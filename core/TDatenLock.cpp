#include "TDatenLock.h"

#include "TSchreibReste.h"

#include <QDir>
#include <QLockFile>

TDatenLock::TDatenLock(const QString &dirDaten)
    : m_dir(dirDaten.isEmpty() ? QDir::currentPath() : dirDaten)
    , m_pfad(QDir(m_dir).filePath(QString::fromLatin1(kDateiname)))
    , m_lock(std::make_unique<QLockFile>(m_pfad))
{
    // The lock is held for the whole run, so age must never make it stale;
    // only a holder that no longer runs does.
    m_lock->setStaleLockTime(0);
}

TDatenLock::~TDatenLock()
{
    unlock();
}

bool TDatenLock::tryLock()
{
    m_meldung.clear();
    if (m_lock->isLocked())
        return true;
    if (m_lock->tryLock(0)) {
        // Now no other Brisko writes here: copies left by a save that a
        // crash cut short can go.
        m_reste = TSchreibReste::Aufraeumen(m_dir);
        return true;
    }
    if (m_lock->error() == QLockFile::LockFailedError) {
        m_meldung = QStringLiteral("Brisko läuft bereits mit diesem Datenverzeichnis:\n%1\n"
                                   "Das Programm wird beendet.")
                        .arg(QDir::toNativeSeparators(m_dir));
        return false;
    }
    return true;
}

bool TDatenLock::gesperrt() const
{
    return m_lock->isLocked();
}

void TDatenLock::unlock()
{
    if (m_lock && m_lock->isLocked())
        m_lock->unlock();
}
