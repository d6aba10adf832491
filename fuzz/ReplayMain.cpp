// Runs a fuzz target over files without libFuzzer: every file named on the
// command line, or every file inside a named folder, is fed to the target once.
// Used by the test suite to replay the checked-in corpora with any compiler.

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char **argv)
{
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(arg).isDir()) {
            QDirIterator it(arg, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files.append(it.next());
        } else {
            files.append(arg);
        }
    }
    std::sort(files.begin(), files.end());
    if (files.isEmpty()) {
        fprintf(stderr, "replay: no input files\n");
        return 2;
    }
    for (const QString &f : files) {
        QFile file(f);
        if (!file.open(QIODevice::ReadOnly)) {
            fprintf(stderr, "replay: cannot read %s\n", qPrintable(f));
            return 2;
        }
        const QByteArray bytes = file.readAll();
        fprintf(stderr, "replay: %s (%lld bytes)\n", qPrintable(f), static_cast<long long>(bytes.size()));
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
    }
    printf("replay: %lld inputs ran\n", static_cast<long long>(files.size()));
    return 0;
}
