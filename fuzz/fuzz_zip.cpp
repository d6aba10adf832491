// ZIP extraction: any archive bytes, with the default limits or small ones.
// Nothing is ever written outside the target folder, and no more than the
// limits allow.

#include "FuzzSupport.h"
#include "ZipArchiv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// One folder is created on the first call and kept for every later run, under /dev/shm when that
// exists so the writes go to a memory file system.
QTemporaryDir &scratch()
{
    static QTemporaryDir *dir = [] {
        const QString shm = QStringLiteral("/dev/shm");
        return QDir(shm).exists() ? new QTemporaryDir(shm + QStringLiteral("/brisko-fuzz-XXXXXX")) : new QTemporaryDir;
    }();
    return *dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Input in(data, size);
    const uint8_t mode = in.byte();
    const QByteArray bytes = in.rest();

    ZipArchiv::Grenzen grenzen;
    // Bit 0 of the mode byte swaps in small limits, so that short inputs already reach the limit
    // checks.
    if (mode & 1) {
        grenzen.maxGesamt = 64 * 1024;
        grenzen.maxEintraege = 8;
        grenzen.maxVerhaeltnis = 20;
        grenzen.verhaeltnisAb = 1024;
    }

    QDir base(scratch().path());
    const QString zip = base.filePath(QStringLiteral("archiv.zip"));
    // The target sits two folders deep, so an entry that climbs out with '..' lands in a/ or a/b
    // and is caught by the walk below.
    const QString ziel = base.filePath(QStringLiteral("a/b/ziel"));
    {
        QFile f(zip);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(bytes);
    }
    QString fehler;
    const bool ok = ZipArchiv::Entpacken(zip, ziel, fehler, grenzen);
    Fuzz::require(ok || !fehler.isEmpty(), "a failure says why");
    qint64 gesamt = 0;
    int eintraege = 0;

    // Everything in the scratch folder is the archive or lies in the target.
    QDirIterator it(base.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        // Allowed are the archive, the target's parent folders a and a/b, the target and anything
        // under it; the trailing '/' keeps a sibling such as ziel2 from matching.
        const bool erlaubt = p == zip || ziel.startsWith(p + u'/') || p == ziel || p.startsWith(ziel + u'/');
        if (!erlaubt)
            fprintf(stderr, "written outside the target: %s\n", qPrintable(p));
        Fuzz::require(erlaubt, "nothing outside the target folder");
        const QFileInfo info(p);
        if (info.isFile() && p != zip) {
            gesamt += info.size();
            ++eintraege;
        }
    }
    Fuzz::require(gesamt <= grenzen.maxGesamt, "no more bytes than the limit");
    Fuzz::require(eintraege <= grenzen.maxEintraege, "no more files than the limit");
    // Removing a/ clears the extraction before the next run; the archive file itself is
    // overwritten through Truncate next time.
    QDir(base.filePath(QStringLiteral("a"))).removeRecursively();
    return 0;
}
