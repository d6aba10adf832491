// The lenient number readers: any text, both decimal separators.

#include "FuzzSupport.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ToStrings &s = Fuzz::strings();
    Fuzz::Input in(data, size);
    const uint8_t mode = in.byte();
    // Bit 1 of the mode byte picks US English, otherwise German, so both '.' and ',' are tried as
    // decimal separator; bit 0 is passed unchanged to Fuzz::text with the remaining bytes.
    s.setLocale(mode & 2 ? QLocale(QLocale::English, QLocale::UnitedStates)
                         : QLocale(QLocale::German, QLocale::Germany));
    const QString t = Fuzz::text(in.rest(), mode & 1);

    bool ok = false;
    const double f = s.StrToFloat(t, ok);
    if (!ok)
        Fuzz::require(f == 0, "a rejected text reads as 0");
    bool threw = false;
    double g = 0;
    try {
        g = s.StrToFloat(t);
    } catch (const EConvertError &) {
        threw = true;
    }
    // The throwing form must fail for exactly the texts that the ok-flag form rejects.
    Fuzz::require(threw == !ok, "StrToFloat throws exactly when the text is rejected");
    if (ok)
        Fuzz::require(std::isnan(f) ? std::isnan(g) : f == g, "both StrToFloat forms agree");

    // These readers only have to return without crashing; their results are not checked.
    double r = 1;
    (void)s.vals(t, r);
    (void)s.Str2Double(t);
    (void)s.IstZahl(t, true);
    (void)s.IstZahl(t, false);

    bool iok = false;
    const int i = s.StrToInt(t, iok);
    if (!iok)
        Fuzz::require(i == 0, "a rejected integer reads as 0");
    try {
        Fuzz::require(s.StrToInt(t) == i, "both StrToInt forms agree");
    } catch (const EConvertError &) {
        Fuzz::require(!iok, "StrToInt throws only for rejected text");
    }
    return 0;
}
