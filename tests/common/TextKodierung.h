#pragma once

// A text in each file form the program reads, for fixtures.

#include "TextFile.h"

#include <QByteArray>
#include <QString>

namespace TestSupport {

// text in the given form, with its byte-order mark; Windows-1252 as the
// program writes it.
inline QByteArray kodiert(const QString &text, TextFile::Encoding enc)
{
    switch (enc) {
    case TextFile::Encoding::Utf8Bom:
        return "\xEF\xBB\xBF" + text.toUtf8();
    case TextFile::Encoding::Utf16LeBom:
    case TextFile::Encoding::Utf16BeBom: {
        const bool le = enc == TextFile::Encoding::Utf16LeBom;
        QByteArray b = le ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
        for (QChar c : text) {
            const char hi = char(c.unicode() >> 8);
            const char lo = char(c.unicode() & 0xFF);
            b.append(le ? lo : hi);
            b.append(le ? hi : lo);
        }
        return b;
    }
    case TextFile::Encoding::Windows1252:
        break;
    }
    QByteArray b;
    (void)TextFile::toWindows1252(text, &b);
    return b;
}

} // namespace TestSupport
