#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr char kBomUtf8[] = "\xEF\xBB\xBF";
constexpr char kBomUtf16Le[] = "\xFF\xFE";
constexpr char kBomUtf16Be[] = "\xFE\xFF";

// Stateless: a truncated sequence at the end of the input becomes U+FFFD
// (decoding) or an error (encoding) instead of silently disappearing.
constexpr auto kFlags = QStringConverter::Flag::Stateless;
// The mark is cut off before decoding; a U+FEFF after it is content and
// must not be dropped as a second mark.
constexpr auto kDecodeFlags = QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

QString fileLabel(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Windows-1252 exactly as the ICU converter maps it, which is how every file
// so far was read and written: 0x80-0x9F hold 27 typographic characters, and
// the five bytes the code page leaves open (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// stand for the C1 controls of the same number, so every byte survives a read
// and a write. All other bytes are Latin-1. A table instead of ICU because
// ICU's converter was most of the time spent on a large logbook.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

struct HighByte
{
    char16_t ch;
    unsigned char byte;
};

// kHigh turned round, sorted by character.
constexpr std::array<HighByte, 32> kHighByChar = [] {
    std::array<HighByte, 32> a{};
    for (int i = 0; i < 32; ++i)
        a[i] = {kHigh[i], static_cast<unsigned char>(0x80 + i)};
    std::sort(a.begin(), a.end(), [](HighByte x, HighByte y) { return x.ch < y.ch; });
    return a;
}();

// The byte for a character, -1 when there is none (lone surrogates and
// everything beyond the BMP included).
int cp1252Byte(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    if (u < 0xA0)
        return kHigh[u - 0x80] == u ? u : -1;
    const auto it = std::lower_bound(kHighByChar.begin(), kHighByChar.end(), u,
                                     [](HighByte x, char16_t c) { return x.ch < c; });
    return it != kHighByChar.end() && it->ch == u ? it->byte : -1;
}

// Writes the bytes of text to out, which has room for text.size() bytes.
// Returns the end of what was written, nullptr when a character has no byte.
char *encodeCp1252(QStringView text, char *out)
{
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    while (p != end) {
#if defined(__SSE2__)
        // Eight characters at a time while all of them are their own byte
        // (below U+0100 and not U+0080-U+009F), which is nearly every line.
        if (end - p >= 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            const __m128i below100 = _mm_cmpeq_epi16(
                _mm_and_si128(v, _mm_set1_epi16(static_cast<short>(0xFF00))), _mm_setzero_si128());
            const __m128i c1 = _mm_cmpeq_epi16(_mm_and_si128(v, _mm_set1_epi16(static_cast<short>(0xFFE0))),
                                               _mm_set1_epi16(0x80));
            if (_mm_movemask_epi8(_mm_andnot_si128(c1, below100)) == 0xFFFF) {
                _mm_storel_epi64(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(v, v));
                p += 8;
                out += 8;
                continue;
            }
        }
#endif
        const char16_t u = *p++;
        if (u < 0x80) {
            *out++ = static_cast<char>(u);
            continue;
        }
        const int b = cp1252Byte(u);
        if (b < 0)
            return nullptr;
        *out++ = static_cast<char>(b);
    }
    return out;
}

// Latin-1 first (fast), then the bytes 0x80-0x9F put right where they occur.
QString decodeCp1252(QByteArrayView bytes, bool mayHoldHigh = true)
{
    QString s = QString::fromLatin1(bytes);
    if (mayHoldHigh && !s.isEmpty()) {
        char16_t *p = reinterpret_cast<char16_t *>(s.data());
        char16_t *const end = p + s.size();
        for (; p != end; ++p)
            if ((*p & 0xFFE0) == 0x80)
                *p = kHigh[*p - 0x80];
    }
    return s;
}

// Byte classes for splitting a Windows-1252 file without decoding it first:
// a line break, or a byte Latin-1 reads differently.
enum : unsigned char { kPlain = 0, kBreak = 1, kHighRange = 2 };
constexpr std::array<unsigned char, 256> kByteClass = [] {
    std::array<unsigned char, 256> a{};
    a['\r'] = kBreak;
    a['\n'] = kBreak;
    for (int b = 0x80; b < 0xA0; ++b)
        a[b] = kHighRange;
    return a;
}();

// splitLines(fromWindows1252(bytes)) in one pass: CR and LF are single bytes
// and no other byte decodes to them, so the split can happen on the bytes.
QStringList cp1252Lines(QByteArrayView bytes)
{
    QStringList lines;
    const char *const p = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    bool high = false;
    qsizetype i = 0;
    while (i < n) {
#if defined(__SSE2__)
        // Skip sixteen plain bytes at a time.
        if (n - i >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
            const __m128i special = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))),
                _mm_cmpeq_epi8(_mm_and_si128(v, _mm_set1_epi8(static_cast<char>(0xE0))),
                               _mm_set1_epi8(static_cast<char>(0x80))));
            if (_mm_movemask_epi8(special) == 0) {
                i += 16;
                continue;
            }
        }
#endif
        const unsigned char k = kByteClass[static_cast<unsigned char>(p[i])];
        if (k == kPlain) {
            ++i;
            continue;
        }
        if (k == kHighRange) {
            high = true;
            ++i;
            continue;
        }
        lines.append(decodeCp1252(QByteArrayView(p + start, i - start), high));
        high = false;
        if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n')
            ++i;
        start = ++i;
    }
    if (start < n)
        lines.append(decodeCp1252(QByteArrayView(p + start, n - start), high));
    return lines;
}

// joinLines + Windows-1252 in one pass, straight into the file's bytes;
// false when a character has no byte.
bool cp1252FromLines(const QStringList &lines, QByteArray &bytes)
{
    qsizetype total = 0;
    for (const QString &l : lines)
        total += l.size() + 2;
    QByteArray out(total, Qt::Uninitialized);
    char *o = out.data();
    for (const QString &l : lines) {
        o = encodeCp1252(l, o);
        if (!o)
            return false;
        *o++ = '\r';
        *o++ = '\n';
    }
    bytes = std::move(out);
    return true;
}

// The mark, then the text converted straight behind it (no second copy of
// a whole file).
QByteArray withMark(QByteArrayView mark, QStringConverter::Encoding to, QStringView text)
{
    QStringEncoder enc(to, kFlags);
    QByteArray out(mark.size() + enc.requiredSpace(text.size()), Qt::Uninitialized);
    std::memcpy(out.data(), mark.data(), size_t(mark.size()));
    const char *end = enc.appendToBuffer(out.data() + mark.size(), text);
    out.truncate(end - out.constData());
    return out;
}

QString writeFailure(const QString &path, const QString &reason)
{
    return QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden: %2")
        .arg(fileLabel(path), reason);
}

QString openFailureReason(const QString &path, const QSaveFile &file)
{
    const QFileInfo info(path);
    const QString dir = info.absolutePath();
    if (!QFileInfo(dir).isDir())
        return QStringLiteral("Der Ordner „%1“ existiert nicht.").arg(fileLabel(dir));
    if (info.isDir())
        return QStringLiteral("Unter diesem Namen gibt es bereits einen Ordner.");
    return QStringLiteral("Die Datei kann nicht angelegt werden, keine Schreibberechtigung? (%1)")
        .arg(file.errorString());
}

} // namespace

TextFile::Encoding TextFile::detect(const QByteArray &bytes, qsizetype *bomLength)
{
    qsizetype len = 0;
    Encoding enc = Encoding::Windows1252;
    if (bytes.startsWith(kBomUtf8)) {
        enc = Encoding::Utf8Bom;
        len = 3;
    } else if (bytes.startsWith(kBomUtf16Le)) {
        enc = Encoding::Utf16LeBom;
        len = 2;
    } else if (bytes.startsWith(kBomUtf16Be)) {
        enc = Encoding::Utf16BeBom;
        len = 2;
    }
    if (bomLength)
        *bomLength = len;
    return enc;
}

QString TextFile::fromWindows1252(QByteArrayView bytes)
{
    return decodeCp1252(bytes);
}

bool TextFile::toWindows1252(QStringView text, QByteArray *bytes)
{
    if (text.isEmpty()) {
        if (bytes)
            *bytes = text.toLatin1(); // null stays null, as it always did
        return true;
    }
    QByteArray out(text.size(), Qt::Uninitialized);
    if (!encodeCp1252(text, out.data()))
        return false;
    if (bytes)
        *bytes = std::move(out);
    return true;
}

bool TextFile::fitsWindows1252(QStringView text)
{
    for (QChar c : text)
        if (cp1252Byte(c.unicode()) < 0)
            return false;
    return true;
}

QString TextFile::decode(const QByteArray &bytes, Encoding *encoding)
{
    qsizetype bom = 0;
    const Encoding enc = detect(bytes, &bom);
    if (encoding)
        *encoding = enc;
    const QByteArrayView body = QByteArrayView(bytes).sliced(bom);
    switch (enc) {
    case Encoding::Utf8Bom: {
        QStringDecoder dec(QStringConverter::Utf8, kDecodeFlags);
        return dec.decode(body);
    }
    case Encoding::Utf16LeBom: {
        QStringDecoder dec(QStringConverter::Utf16LE, kDecodeFlags);
        return dec.decode(body);
    }
    case Encoding::Utf16BeBom: {
        QStringDecoder dec(QStringConverter::Utf16BE, kDecodeFlags);
        return dec.decode(body);
    }
    case Encoding::Windows1252:
        break;
    }
    return fromWindows1252(body);
}

QStringList TextFile::splitLines(QStringView text)
{
    QStringList lines;
    const char16_t *const p = text.utf16();
    const qsizetype n = text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < n) {
#if defined(__SSE2__)
        // Skip eight characters at a time that hold no line break.
        if (n - i >= 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
            const __m128i brk = _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16('\r')),
                                             _mm_cmpeq_epi16(v, _mm_set1_epi16('\n')));
            if (_mm_movemask_epi8(brk) == 0) {
                i += 8;
                continue;
            }
        }
#endif
        const char16_t c = p[i];
        if (c != u'\r' && c != u'\n') {
            ++i;
            continue;
        }
        lines.append(text.sliced(start, i - start).toString());
        if (c == u'\r' && i + 1 < n && p[i + 1] == u'\n')
            ++i;
        start = ++i;
    }
    if (start < n)
        lines.append(text.sliced(start).toString());
    return lines;
}

QString TextFile::joinLines(const QStringList &lines)
{
    qsizetype total = 0;
    for (const QString &l : lines)
        total += l.size() + 2;
    QString text;
    text.reserve(total);
    for (const QString &l : lines) {
        text += l;
        text += QLatin1String("\r\n");
    }
    return text;
}

QByteArray TextFile::encode(QStringView text, Encoding &encoding)
{
    if (encoding == Encoding::Windows1252) {
        QByteArray bytes;
        if (toWindows1252(text, &bytes))
            return bytes;
        encoding = Encoding::Utf8Bom;
    }
    switch (encoding) {
    case Encoding::Utf8Bom:
        // Lone surrogates become U+FFFD here; UTF-8 has no form for them.
        return withMark(QByteArrayView(kBomUtf8, 3), QStringConverter::Utf8, text);
    case Encoding::Utf16LeBom:
        return withMark(QByteArrayView(kBomUtf16Le, 2), QStringConverter::Utf16LE, text);
    case Encoding::Utf16BeBom:
        return withMark(QByteArrayView(kBomUtf16Be, 2), QStringConverter::Utf16BE, text);
    case Encoding::Windows1252:
        break;
    }
    return {};
}

TextFile::Content TextFile::read(const QString &path)
{
    Content c;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return c;
    if (info.isDir()) {
        c.ok = false;
        c.error = QStringLiteral("„%1“ ist ein Ordner, keine Datei.").arg(fileLabel(path));
        return c;
    }
    c.exists = true;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        c.ok = false;
        c.error = QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden: %2")
                      .arg(fileLabel(path), f.errorString());
        return c;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        c.ok = false;
        c.error = QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden: %2")
                      .arg(fileLabel(path), f.errorString());
        return c;
    }
    c.encoding = detect(bytes);
    c.lines = c.encoding == Encoding::Windows1252 ? cp1252Lines(bytes)
                                                   : splitLines(decode(bytes));
    return c;
}

bool TextFile::writeBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    return writeStreamed(path, [&bytes](const Sink &sink) { return sink(bytes); }, error);
}

bool TextFile::writeStreamed(const QString &path, const std::function<bool(const Sink &)> &produce,
                             QString *error)
{
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("Es wurde kein Dateiname angegeben.");
        return false;
    }
    QSaveFile f(path);
    f.setDirectWriteFallback(false);
    // Unbuffered: a buffered short write would only happen inside commit(),
    // which does not check the final flush and would put a cut-off file in
    // place of the old one.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = writeFailure(path, openFailureReason(path, f));
        return false;
    }
    // A short write is retried so that a lasting failure (disk full, size
    // limit) surfaces with the system's reason.
    bool writeFailed = false;
    const Sink sink = [&f, &writeFailed](QByteArrayView piece) {
        qsizetype done = 0;
        while (done < piece.size()) {
            const qint64 n = f.write(piece.data() + done, piece.size() - done);
            if (n <= 0) {
                writeFailed = true;
                return false;
            }
            done += n;
        }
        return true;
    };
    const bool produced = produce(sink);
    if (!produced && !writeFailed) {
        f.cancelWriting();
        return false;
    }
    if (writeFailed || !f.commit()) {
        if (error) {
            const QString reason =
                f.error() == QFileDevice::RenameError
                    ? QStringLiteral("Die neue Fassung konnte nicht an die Stelle der alten Datei gesetzt werden (%1).")
                    : QStringLiteral("Schreibfehler, Datenträger voll oder Datei zu groß? (%1)");
            *error = writeFailure(path, reason.arg(f.errorString()));
        }
        f.cancelWriting();
        return false;
    }
    return true;
}

bool TextFile::writeText(const QString &path, QStringView text, Encoding encoding,
                         QString *error, Encoding *written)
{
    const QByteArray bytes = encode(text, encoding);
    if (written)
        *written = encoding;
    return writeBytes(path, bytes, error);
}

bool TextFile::write(const QString &path, const QStringList &lines, Encoding encoding,
                     QString *error)
{
    if (encoding == Encoding::Windows1252) {
        QByteArray bytes;
        if (cp1252FromLines(lines, bytes))
            return writeBytes(path, bytes, error);
        encoding = Encoding::Utf8Bom; // what encode() falls back to
    }
    return writeText(path, joinLines(lines), encoding, error);
}
