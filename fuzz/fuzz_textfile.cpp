// The text-file layer: any bytes, with or without a byte-order mark. The file
// reader and the building blocks agree, and decode -> encode -> decode gives
// the same text; lines split, joined and split again stay the same.

#include "FuzzSupport.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QString scratchFile()
{
    static QTemporaryDir *dir = [] {
        const QString shm = QStringLiteral("/dev/shm");
        auto *d =
            QDir(shm).exists() ? new QTemporaryDir(shm + QStringLiteral("/brisko-fuzz-XXXXXX")) : new QTemporaryDir;
        return d;
    }();
    return dir->filePath(QStringLiteral("datei.txt"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Input in(data, size);
    const uint8_t mode = in.byte();
    QByteArray bytes = in.rest();
    // Put a mark in front of some inputs so every decoder gets random bytes.
    static const QByteArray marks[] = {QByteArray(), QByteArray("\xEF\xBB\xBF"), QByteArray("\xFF\xFE"),
                                       QByteArray("\xFE\xFF")};
    bytes.prepend(marks[mode & 3]);

    TextFile::Encoding enc = TextFile::Encoding::Windows1252;
    const QString text = TextFile::decode(bytes, &enc);
    Fuzz::require(enc == TextFile::detect(bytes), "decode reports the detected encoding");

    TextFile::Encoding enc2 = enc;
    const QByteArray again = TextFile::encode(text, enc2);
    TextFile::Encoding enc3 = TextFile::Encoding::Windows1252;
    Fuzz::require(TextFile::decode(again, &enc3) == text, "decode -> encode -> decode keeps the text");
    Fuzz::require(enc3 == enc2, "the written encoding is read back");

    const QStringList lines = TextFile::splitLines(text);
    Fuzz::require(TextFile::splitLines(TextFile::joinLines(lines)) == lines, "split -> join -> split is stable");

    if (mode & 4) {
        const QString path = scratchFile();
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            f.write(bytes);
            f.close();
            const TextFile::Content c = TextFile::read(path);
            Fuzz::require(c.exists && c.ok, "a readable file is read");
            Fuzz::require(c.encoding == enc, "the reader finds the same encoding");
            Fuzz::require(c.lines == lines, "the reader gives the lines of the decoded text");
        }
    }
    return 0;
}
