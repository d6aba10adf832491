// The ADIF export of a logbook file's bytes, any bytes with or without a
// mark: no crash, and the file is the one made from the logbook's decoded
// lines one record at a time (the text path), encoded as Windows-1252 or,
// when a record does not fit, all of it as UTF-8 with BOM.

#include "FuzzSupport.h"
#include "TADIFSchreiber.h"
#include "TLogbuch.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::dates();
    const QByteArray logbuch(reinterpret_cast<const char *>(data), qsizetype(size));
    static const QString pfad =
        QDir(QDir::tempPath()).filePath(QStringLiteral("brisko-fuzz-export-%1.adi").arg(qint64(getpid())));
    QFile::remove(pfad);

    QStringList zeilen{QStringLiteral("<EOH>")};
    for (const QString &z : TextFile::splitLines(TextFile::decode(logbuch))) {
        if (!ToStrings::trimView(z).isEmpty())
            zeilen.append(TADIFSchreiber::Zeile(TLogbuch::QSOFelder(z)));
    }
    TextFile::Encoding kodierung = TextFile::Encoding::Windows1252;
    const QByteArray erwartet = TextFile::encode(TextFile::joinLines(zeilen), kodierung);

    const TADIFSchreiber::Ergebnis e = TADIFSchreiber::SchreibeDatei(pfad, logbuch, TADIFSchreiber::Bereich());
    Fuzz::require(e.ok, "the file is written");
    Fuzz::require(e.records == zeilen.size() - 1, "one record per line that is not blank");
    if (e.records == 0) {
        Fuzz::require(!QFile::exists(pfad), "no file without a record");
        return 0;
    }
    QFile f(pfad);
    Fuzz::require(f.open(QIODevice::ReadOnly), "the file can be read");
    Fuzz::require(f.readAll() == erwartet, "the same bytes as the text path");
    f.close();
    QFile::remove(pfad);
    return 0;
}
