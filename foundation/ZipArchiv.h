#pragma once

#include <QString>

#include <functional>

class QObject;

// Reads ZIP archives as downloads deliver them: stored and deflated entries
// (zlib), no encryption, no ZIP64. Extraction never writes outside the target
// folder and is bounded, so a hostile archive ends quickly with a German error.
class ZipArchiv
{
public:
    // Limits of one extraction. The sizes the archive declares are checked
    // before anything is written; while inflating, an entry that grows beyond
    // its declared size is stopped at once.
    struct Grenzen
    {
        qint64 maxGesamt = qint64(512) << 20; // uncompressed bytes of all entries
        int maxEintraege = 10000;
        // Uncompressed : compressed of one entry. DEFLATE cannot pack better
        // than about 1032 : 1; only bombs come near it.
        int maxVerhaeltnis = 500;
        // Entries up to this size are not held to the ratio (tiny files of one
        // repeated character pack very well and harm nobody).
        qint64 verhaeltnisAb = qint64(1) << 20;
    };

    // Extracts every entry of zipDatei into zielOrdner (created if missing),
    // replacing files of the same name. The whole archive is checked first
    // (names, methods, encryption, ZIP64, limits, overlapping entries): one
    // bad entry refuses it before anything is written. Each file is written
    // whole or not at all, streamed through a bounded buffer. False with a
    // German reason in fehler; when an entry's data turns out damaged while
    // inflating, the entries before it stay extracted.
    static bool Entpacken(const QString &zipDatei, const QString &zielOrdner, QString &fehler);
    static bool Entpacken(const QString &zipDatei, const QString &zielOrdner, QString &fehler, const Grenzen &grenzen);

    // The same on a worker thread, so the window keeps working. fertig runs
    // afterwards on the application's main thread, unless kontext (when
    // given) has been deleted by then. Needs a running event loop.
    using Fertig = std::function<void(bool ok, const QString &fehler)>;
    static void EntpackenImHintergrund(const QString &zipDatei, const QString &zielOrdner, const Grenzen &grenzen,
                                       QObject *kontext, Fertig fertig);
};
