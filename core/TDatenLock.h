#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;

// Keeps a second Brisko away from a data directory that one already uses:
// two programs appending to and rewriting the same logbook would lose QSOs.
//
// Usage at start-up, right after ToSetups exists:
//     TDatenLock sperre(oSetups().DirDaten());
//     if (!sperre.tryLock()) { show sperre.Meldung(); return 1; }
// and keep the object alive until the program ends (the destructor releases
// the lock). A lock left behind by a crashed Brisko is taken over. Taking
// the lock removes the temporary copies a crashed save left (TSchreibReste).
class TDatenLock
{
public:
    static constexpr const char *kDateiname = ".brisko.lock";

    explicit TDatenLock(const QString &dirDaten);
    ~TDatenLock();
    TDatenLock(const TDatenLock &) = delete;
    TDatenLock &operator=(const TDatenLock &) = delete;

    // False only when another running Brisko holds the data directory; then
    // Meldung() is the German text to show before exiting. When no lock file
    // can be made at all (folder missing or read-only) the result is true
    // without holding the lock: nothing can be written there anyway, and the
    // program starts with empty values as it would without the lock.
    [[nodiscard]] bool tryLock();
    // True while this object holds the lock.
    [[nodiscard]] bool gesperrt() const;
    void unlock();

    [[nodiscard]] QString Meldung() const { return m_meldung; }
    [[nodiscard]] QString Pfad() const { return m_pfad; }
    // Leftover copies removed when the lock was taken.
    [[nodiscard]] QStringList EntfernteReste() const { return m_reste; }

private:
    QString m_dir;
    QString m_pfad;
    QString m_meldung;
    QStringList m_reste;
    std::unique_ptr<QLockFile> m_lock;
};
