// ToStrings, the topic "short strings": one-byte texts (ShortString), the
// fixed key record (TKeyStr), fixed byte fields of records and the
// conversions between one-byte characters and text.

#include "ToStrings.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace {

// One byte per character: the low byte of the code unit.
QByteArray lowBytes(QStringView s, qsizetype max)
{
    // Each character keeps only the low byte of its code unit, so U+20AC becomes byte 0xAC. At
    // most max characters are taken.
    const qsizetype n = qMin(s.size(), max);
    QByteArray r(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        r[i] = char(s[i].unicode() & 0xFF);
    return r;
}

char latin1Case(char b, bool upper)
{
    // The byte is read as Latin-1 and mapped with Unicode case rules. A mapping that leaves one
    // byte, as 0xFF whose capital is U+0178, keeps the original byte.
    const char32_t c = uchar(b);
    const char32_t m = upper ? QChar::toUpper(c) : QChar::toLower(c);
    return m <= 0xFF ? char(m) : b;
}

} // namespace

ShortString ToStrings::AnsiUpperCase(const ShortString &S) const
{
    // The input is first capped at the 255 bytes of a short string, as in the other short-string
    // methods.
    ShortString r = S.left(255);
    for (char &b : r) {
        const char32_t u = QChar::toUpper(char32_t(uchar(b)));
        if (u <= 0xFF) // a capital outside one byte keeps the small letter
            b = char(u);
    }
    return r;
}

ShortString ToStrings::CharStr(char Ch, int Len) const
{
    // Len is clamped to 0..255, so a negative length gives an empty string.
    return ShortString(qBound(0, Len, 255), Ch);
}

ShortString ToStrings::TrimSpacesPrim(const ShortString &s) const
{
    qsizetype b = 0;
    qsizetype e = s.size();
    // Spaces and tabs are cut at both ends; an all-blank input gives an empty string.
    while (b < e && (s.at(b) == ' ' || s.at(b) == '\t'))
        ++b;
    while (e > b && (s.at(e - 1) == ' ' || s.at(e - 1) == '\t'))
        --e;
    return s.mid(b, e - b).left(255);
}

ShortString ToStrings::TrimLastSpacesPrim(const ShortString &s) const
{
    qsizetype e = s.size();
    while (e > 0 && (s.at(e - 1) == ' ' || s.at(e - 1) == '\t'))
        --e;
    return s.left(qMin<qsizetype>(e, 255));
}

ShortString ToStrings::TrimSpacesmit0(const ShortString &s) const
{
    qsizetype b = 0;
    qsizetype e = s.size();
    // Only spaces are cut at the end, but spaces and NUL bytes at the start; tabs stay. Trimming
    // the end first keeps the start scan inside what is left.
    while (e > 0 && s.at(e - 1) == ' ')
        --e;
    while (b < e && (s.at(b) == ' ' || s.at(b) == '\0'))
        ++b;
    return s.mid(b, e - b).left(255);
}

ShortString ToStrings::StUpcase(const ShortString &s) const
{
    ShortString r = s.left(255);
    for (char &b : r)
        b = latin1Case(b, true);
    return r;
}

ShortString ToStrings::StLocase(const ShortString &s) const
{
    ShortString r = s.left(255);
    for (char &b : r)
        b = latin1Case(b, false);
    return r;
}

ShortString ToStrings::CenterCh(const ShortString &S, char Ch, int Width) const
{
    const ShortString s = S.left(255);
    // Width is capped at 255, and a text at least that wide comes back uncut. The odd extra
    // character goes to the right: "ab" in width 5 gives " ab  ".
    Width = qMin(Width, 255);
    if (s.size() >= Width)
        return s;
    const qsizetype total = Width - s.size();
    const qsizetype left = total / 2;
    return ShortString(left, Ch) + s + ShortString(total - left, Ch);
}

ShortString ToStrings::Center(const ShortString &S, int Width) const
{
    return CenterCh(S, ' ', Width);
}

QString ToStrings::char2str(char c) const
{
    // A NUL byte gives an empty string rather than a one-character one.
    return c == 0 ? QString() : QString(QChar(char16_t(uchar(c))));
}

char ToStrings::str2ansichar(const QString &s) const
{
    // Only the first character counts, reduced to its low byte; empty text gives NUL.
    return s.isEmpty() ? '\0' : char(s.at(0).unicode() & 0xFF);
}

char ToStrings::Char2Ansichar(QChar c) const
{
    return char(c.unicode() & 0xFF);
}

QChar ToStrings::Ansichar2Char(char c) const
{
    return QChar(char16_t(uchar(c)));
}

QString ToStrings::Ansichar2Char(const ShortString &s) const
{
    return QString::fromLatin1(s);
}

ShortString ToStrings::PadCut(const ShortString &s, int Laenge, bool isam) const
{
    // Without isam the text comes back unchanged and uncapped. With isam it is cut, or padded with
    // spaces, to exactly Laenge bytes, clamped to 0..255.
    if (!isam)
        return s;
    Laenge = qBound(0, Laenge, 255);
    ShortString r = s.left(Laenge);
    if (r.size() < Laenge)
        r.append(ShortString(Laenge - r.size(), ' '));
    return r;
}

TKeyStr ToStrings::PadCut(const TKeyStr &s, int Laenge, bool isam) const
{
    if (!isam)
        return s;
    // Characters from the current length up to Laenge become spaces, and laenge is set to Laenge,
    // clamped to 0..kMax.
    Laenge = qBound(0, Laenge, TKeyStr::kMax);
    TKeyStr r = s;
    for (int i = StrLen(s); i < Laenge; ++i)
        r.zeichen[i] = ' ';
    r.laenge = Laenge;
    return r;
}

QString ToStrings::dbStr(const char *buf, int anz) const
{
    // The result always has anz characters; NUL bytes show as spaces, and other bytes map as
    // Latin-1.
    if (!buf || anz <= 0)
        return {};
    QString r(anz, Qt::Uninitialized);
    for (int i = 0; i < anz; ++i)
        r[i] = buf[i] == '\0' ? QChar(u' ') : QChar(char16_t(uchar(buf[i])));
    return r;
}

void ToStrings::dbStrmove(QString &ziel, const char *buf, int anz) const
{
    ziel = dbStr(buf, anz);
}

void ToStrings::putdbStr(char *buf, int anz, const QString &s) const
{
    if (!buf)
        return;
    // Exactly anz bytes are written: the text's low bytes, cut when longer and padded with spaces
    // when shorter.
    for (int i = 0; i < anz; ++i)
        buf[i] = i < s.size() ? char(s.at(i).unicode() & 0xFF) : ' ';
}

void ToStrings::SetLenAnsi(QByteArray &s, int len) const
{
    const qsizetype old = s.size();
    // QByteArray::resize leaves grown bytes uninitialised, so they are zeroed. A negative length
    // empties the string.
    s.resize(qMax(0, len));
    if (s.size() > old)
        std::fill(s.begin() + old, s.end(), '\0');
}

void ToStrings::SetLenShort(ShortString &s, int len) const
{
    SetLenAnsi(s, qBound(0, len, 255));
}

TKeyStr ToStrings::link2KeyStr(const QString &s, bool isam) const
{
    return Str2KeyStr(str2link(s, isam));
}

void ToStrings::strDelete1(ShortString &s, int index, int count) const
{
    // index is 1-based. An index outside the text, or a count of zero or less, does nothing; a
    // count past the end removes up to the end.
    if (index < 1 || index > s.size() || count <= 0)
        return;
    s.remove(index - 1, count);
}

void ToStrings::strDelete1(TKeyStr &s, int index, int count) const
{
    const int len = StrLen(s);
    if (index < 1 || index > len || count <= 0)
        return;
    // The tail is shifted left over the deleted part and the freed bytes are zeroed: "ABCDE" with
    // index 2 and count 2 leaves "ADE" with laenge 3.
    count = qMin(count, len - index + 1);
    std::copy(s.zeichen + index - 1 + count, s.zeichen + len, s.zeichen + index - 1);
    std::fill(s.zeichen + len - count, s.zeichen + len, '\0');
    s.laenge = len - count;
}

TKeyStr ToStrings::Str2KeyStr(const QString &s) const
{
    TKeyStr k;
    // The text is cut to kMax characters, each keeping only its low byte.
    const QByteArray b = lowBytes(s, TKeyStr::kMax);
    std::copy(b.cbegin(), b.cend(), k.zeichen);
    k.laenge = qint32(b.size());
    return k;
}

TKeyStr ToStrings::Str2KeyStr(const ShortString &s) const
{
    TKeyStr k;
    const qsizetype n = qMin<qsizetype>(s.size(), TKeyStr::kMax);
    std::copy_n(s.constData(), n, k.zeichen);
    k.laenge = qint32(n);
    return k;
}

QString ToStrings::KeyStr2Str(const TKeyStr &k) const
{
    return QString::fromLatin1(k.zeichen, StrLen(k));
}

int ToStrings::strCmp(const ShortString &a, const ShortString &b) const
{
    // Bytes are compared as stored, and the result is reduced to -1, 0 or 1.
    const int c = a.compare(b, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

ShortString ToStrings::Str2ShortString(const QString &s, int max) const
{
    return lowBytes(s, qBound(0, max, 255));
}

QString ToStrings::Str(const ShortString &s) const
{
    return QString::fromLatin1(s);
}

ShortString ToStrings::Short(const QString &s) const
{
    return Str2ShortString(s, 255);
}
