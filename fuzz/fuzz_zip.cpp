// ZIP extraction: any archive bytes, and raw DEFLATE data. Nothing is ever
// written outside the target folder and inflating stays within its limit.

#include "FuzzSupport.h"
#include "ZipArchiv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace {

QTemporaryDir &scratch()
{
    static QTemporaryDir *dir = [] {
        const QString shm = QStringLiteral("/dev/shm");
        return QDir(shm).exists() ? new QTemporaryDir(shm + QStringLiteral("/brisko-fuzz-XXXXXX"))
                                  : new QTemporaryDir;
    }();
    return *dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Input in(data, size);
    const uint8_t mode = in.byte();
    const QByteArray bytes = in.rest();

    if (mode & 1) {
        constexpr qsizetype kLimit = 1 << 20;
        QByteArray out;
        if (ZipArchiv::Inflate(bytes, kLimit, out))
            Fuzz::require(out.size() <= kLimit, "inflating keeps its limit");
        return 0;
    }

    QDir base(scratch().path());
    const QString zip = base.filePath(QStringLiteral("archiv.zip"));
    const QString ziel = base.filePath(QStringLiteral("a/b/ziel"));
    {
        QFile f(zip);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(bytes);
    }
    QString fehler;
    const bool ok = ZipArchiv::Entpacken(zip, ziel, fehler);
    Fuzz::require(ok || !fehler.isEmpty(), "a failure says why");

    // Everything in the scratch folder is the archive or lies in the target.
    QDirIterator it(base.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const bool erlaubt = p == zip || ziel.startsWith(p + u'/') || p == ziel || p.startsWith(ziel + u'/');
        if (!erlaubt)
            fprintf(stderr, "written outside the target: %s\n", qPrintable(p));
        Fuzz::require(erlaubt, "nothing outside the target folder");
    }
    QDir(base.filePath(QStringLiteral("a"))).removeRecursively();
    return 0;
}
