// Format (%-directives with arguments) and the picture formatter (FormPrim,
// LongIntFormPrim, FormAnsi): any format, any arguments, bounded output.

#include "FuzzSupport.h"

#include <QVariantList>

#include <limits>

namespace {

// The type byte modulo 6 picks the kind of argument. Integers and doubles are raw input bytes,
// zero-filled when the input runs short, so NaN and infinities occur. Texts end at the next 0xFF.
// Case 4 picks one of six edge values.
QVariant argument(Fuzz::Input &in, bool raw)
{
    switch (in.byte() % 6) {
    case 0:
        return QVariant(in.integer<qint64>());
    case 1:
        return QVariant(in.integer<int>());
    case 2:
        return QVariant(in.integer<double>());
    case 3:
        return QVariant(Fuzz::text(in.chunk(), raw));
    case 4: {
        static const qint64 edges[] = {std::numeric_limits<qint64>::min(),
                                       std::numeric_limits<qint64>::max(),
                                       std::numeric_limits<int>::min(),
                                       std::numeric_limits<int>::max(),
                                       -1,
                                       0};
        return QVariant(edges[in.byte() % 6]);
    }
    default:
        return QVariant(bool(in.byte() & 1));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ToStrings &s = Fuzz::strings();
    Fuzz::Input in(data, size);
    const uint8_t mode = in.byte();
    const bool raw = mode & 1;

    // Mode bit 1 takes the picture formatter path and returns; otherwise Format and FormatBuf run.
    if (mode & 2) {
        // Picture formatter: mask, then a number.
        const QByteArray mask = in.chunk();
        const double r = in.integer<double>();
        const qint64 l = in.integer<qint64>();
        // The two ShortString calls get the mask cut to 255 bytes, while FormAnsi gets it whole
        // and must stay within the mask's length plus 64.
        const ShortString a = s.FormPrim(mask.left(255), r);
        Fuzz::require(a.size() <= 255, "a short string stays short");
        const ShortString b = s.LongIntFormPrim(mask.left(255), l);
        Fuzz::require(b.size() <= 255, "a short string stays short");
        const QByteArray c = s.FormAnsi(mask, r);
        Fuzz::require(c.size() <= mask.size() + 64, "the picture output follows the mask");
        return 0;
    }

    const QString fmt = Fuzz::text(in.chunk(), raw);
    QVariantList args;
    // Each pass uses at least the type byte, so the loop ends on a finite input, after at most 16
    // arguments.
    while (!in.empty() && args.size() < 16)
        args.append(argument(in, raw));
    // EConvertError is the accepted failure for a bad format or a mismatched argument. Any other
    // exception escapes and stops the fuzzer with the input saved.
    try {
        const QString out = s.Format(fmt, args);
        Fuzz::require(out.size() < 16 * 1024 * 1024, "bounded output");
    } catch (const EConvertError &) { }
    QChar buf[64];
    try {
        // The count FormatBuf returns must lie between 0 and the 64 QChars the buffer holds.
        const qsizetype n = s.FormatBuf(buf, 64, fmt, args);
        Fuzz::require(n >= 0 && n <= 64, "FormatBuf stays in its buffer");
    } catch (const EConvertError &) { }
    return 0;
}
