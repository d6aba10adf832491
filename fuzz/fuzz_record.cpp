// The store's record round trip: any 14 texts written as a record line read
// back as their Lesewert, and the line is found again by those values.

#include "FuzzSupport.h"
#include "TLogbuch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::strings();
    Fuzz::Input in(data, size);
    const bool raw = in.byte() & 1;
    QStringList felder;
    while (felder.size() < TLogbuch::kFelder && !in.empty())
        felder.append(Fuzz::text(in.chunk(), raw));

    const QString zeile = TLogbuch::QSOZeile(felder);
    Fuzz::require(zeile.count(u';') == TLogbuch::kFelder - 1, "13 separators");
    Fuzz::require(!zeile.contains(u'\r') && !zeile.contains(u'\n'), "one line");

    QStringList erwartet;
    for (int i = 0; i < TLogbuch::kFelder; ++i)
        erwartet.append(TLogbuch::Lesewert(i < felder.size() ? felder.at(i) : QString()));
    Fuzz::require(TLogbuch::QSOFelder(zeile) == erwartet, "a written record reads back as saved");
    Fuzz::require(TLogbuch::FindeQSOZeile({QStringLiteral(";X;"), zeile}, erwartet) == 1,
                  "the record is found by its values");
    // Writing what was read changes nothing.
    Fuzz::require(TLogbuch::QSOZeile(erwartet) == TLogbuch::QSOZeile(TLogbuch::QSOFelder(TLogbuch::QSOZeile(erwartet))),
                  "rewriting read values is stable");
    return 0;
}
