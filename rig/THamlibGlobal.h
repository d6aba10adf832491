#pragma once

#include <QMutex>
#include <QMutexLocker>

// Process-wide Hamlib state: debug output off once, and one lock around
// creating and freeing handles (Hamlib's backend registry is shared by the
// radio's and the rotator's worker threads).
class THamlibGlobal
{
public:
    // Once per process, on the owner's thread before any worker starts.
    static void bereite();
    [[nodiscard]] static QMutexLocker<QMutex> sperre();
};
