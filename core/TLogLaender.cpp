/*
 * Collects the (call, band) pairs of the logbook's QSOs, which Gearbeitet hands to
 * TGearbeiteteLaender::AusRufen. The text overload splits each line with TLogbuch::QSOFelder. The
 * byte overload splits quote-free lines in place and sends UTF-16 files, and lines that need
 * decoding, through the text overload.
 */
#include "TLogLaender.h"

#include "TLogbuch.h"
#include "TRufIndex.h"
#include "TextFile.h"

#include <QStringDecoder>

#include <array>

QList<TGearbeiteteLaender::RufBand> TLogLaender::RufeUndBaender(const QStringList &zeilen)
{
    QList<TGearbeiteteLaender::RufBand> out;
    out.reserve(zeilen.size());
    for (const QString &zeile : zeilen) {
        const QStringList f = TLogbuch::QSOFelder(zeile);
        const QString ruf = f.value(TLogbuch::kCall).trimmed();
        if (ruf.isEmpty())
            continue;
        out.push_back({ruf, TRufIndex::BandAusFrequenz(f.value(TLogbuch::kFreq))});
    }
    return out;
}

QList<TGearbeiteteLaender::RufBand> TLogLaender::RufeUndBaender(const QByteArray &logbuch)
{
    qsizetype marke = 0;
    const TextFile::Encoding encoding = TextFile::detect(logbuch, &marke);
    // Lines of a UTF-16 file cannot be found on single bytes, so the whole file is decoded and
    // split as text.
    if (encoding == TextFile::Encoding::Utf16LeBom || encoding == TextFile::Encoding::Utf16BeBom)
        return RufeUndBaender(TextFile::splitLines(TextFile::decode(logbuch)));
    const bool utf8 = encoding == TextFile::Encoding::Utf8Bom;
    const QByteArrayView rumpf = QByteArrayView(logbuch).sliced(marke);
    QList<TGearbeiteteLaender::RufBand> out;
    std::array<QByteArrayView, TLogbuch::kFelder> f;
    qsizetype pos = 0;
    QByteArrayView z;
    while (TextFile::nextLine(rumpf, pos, z)) {
        bool hoch = false;
        for (const char c : z)
            hoch = hoch || quint8(c) >= 0x80;
        // A line with a double quote fails the quick split and is decoded below, so the reader can
        // take its quoted fields apart.
        if (!(utf8 && hoch) && TLogbuch::QSOFelderOhneQuotes(z, f)) {
            // Windows-1252, or ASCII bytes of a UTF-8 file: one byte each.
            const QString ruf = TextFile::fromWindows1252(f[TLogbuch::kCall]).trimmed();
            if (!ruf.isEmpty())
                out.push_back({ruf, TRufIndex::BandAusFrequenz(f[TLogbuch::kFreq])});
            continue;
        }
        QString text;
        if (utf8) {
            // Decoded with its break, as inside the whole text: a sequence
            // cut off at the line's end meets the break there too.
            const qsizetype anfang = z.data() - rumpf.data();
            // Example: for "AB\r\n" at anfang 0, z has 2 bytes and bis is 3, so "AB\r" is decoded
            // and the CR chopped. A last line without a break ends at the body's end, and nothing
            // is chopped.
            const qsizetype bis = std::min(anfang + z.size() + 1, rumpf.size());
            QStringDecoder dec(QStringConverter::Utf8,
                               QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
            text = dec.decode(rumpf.sliced(anfang, bis - anfang));
            if (bis > anfang + z.size())
                text.chop(1);
        } else {
            text = TextFile::fromWindows1252(z);
        }
        out.append(RufeUndBaender(QStringList{text}));
    }
    return out;
}

TGearbeiteteLaender TLogLaender::Gearbeitet(const TLaenderDatei &laender, const TLogbuch &logbuch)
{
    bool exists = false;
    // exists is not looked at: a missing or unreadable logbook comes back as empty bytes.
    return TGearbeiteteLaender::AusRufen(laender, RufeUndBaender(logbuch.LadeLogbuchBytes(exists)));
}
