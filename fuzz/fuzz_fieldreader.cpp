// The field reader: FindeWertCSV on any line, and the logbook's two ways of
// splitting a record line, which must agree.

#include "FuzzSupport.h"
#include "TLogbuch.h"

#include <array>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ToStrings &s = Fuzz::strings();
    Fuzz::Input in(data, size);
    const uint8_t mode = in.byte();
    const QString zeile = Fuzz::text(in.rest(), mode & 1);
    const bool trim = mode & 2;
    // Casting to int8_t and then shifting keeps the sign and drops the two flag bits. For example,
    // 0xFF gives -1, 0x80 gives -32 and 0x7C gives 31.
    const int spalte = int(int8_t(mode)) >> 2; // -32..31, zero and negative included

    bool da = false;
    const QString wert = s.FindeWertCSVPrim(spalte, zeile, da, trim);
    Fuzz::require(wert.size() <= zeile.size() + 1, "a field is no longer than its line");
    Fuzz::require(s.FindeWertCSV(spalte, zeile, trim) == wert, "FindeWertCSV equals FindeWertCSVPrim");

    const QStringList felder = TLogbuch::QSOFelder(zeile);
    Fuzz::require(felder.size() == TLogbuch::kFelder, "a record has 14 fields");
    // Field i must equal column i + 1 read with trimming, so the columns here are counted from 1.
    for (int i = 0; i < TLogbuch::kFelder; ++i)
        Fuzz::require(felder.at(i) == s.FindeWertCSV(i + 1, zeile, true), "QSOFelder is the field reader");

    std::array<QStringView, TLogbuch::kFelder> views;
    // The check goes both ways: the fast split must succeed exactly when the line holds no double
    // quote.
    if (TLogbuch::QSOFelderOhneQuotes(zeile, views)) {
        Fuzz::require(!zeile.contains(u'"'), "the fast split only takes lines without quotes");
        for (int i = 0; i < TLogbuch::kFelder; ++i)
            Fuzz::require(views[size_t(i)] == felder.at(i), "the fast split agrees with QSOFelder");
    } else {
        Fuzz::require(zeile.contains(u'"'), "the fast split takes every line without quotes");
    }
    return 0;
}
