#pragma once

#include <QChar>

// Helpers shared by the topic files of ToStrings; not for other classes.
namespace ToStringsIntern {

constexpr bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

} // namespace ToStringsIntern
