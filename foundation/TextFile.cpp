#include "TextFile.h"
#include "TProzessor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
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

// Windows-1252 exactly as the ICU converter maps it: 0x80-0x9F hold 27
// typographic characters, and the five bytes the code page leaves open (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 controls of the same number, so
// every byte survives a read and a write. All other bytes are Latin-1. A
// table instead of ICU: ICU's converter takes most of the time of a large
// logbook.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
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
    const auto it =
        std::lower_bound(kHighByChar.begin(), kHighByChar.end(), u, [](HighByte x, char16_t c) { return x.ch < c; });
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
            const __m128i below100 =
                _mm_cmpeq_epi16(_mm_and_si128(v, _mm_set1_epi16(static_cast<short>(0xFF00))), _mm_setzero_si128());
            const __m128i c1 =
                _mm_cmpeq_epi16(_mm_and_si128(v, _mm_set1_epi16(static_cast<short>(0xFFE0))), _mm_set1_epi16(0x80));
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
    return QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden: %2").arg(fileLabel(path), reason);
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
            *bytes = text.toLatin1(); // a null text gives a null array, an empty one an empty array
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
    return decode(QByteArrayView(bytes).sliced(bom), enc);
}

QString TextFile::decode(QByteArrayView body, Encoding encoding)
{
    switch (encoding) {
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
            const __m128i brk =
                _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16('\r')), _mm_cmpeq_epi16(v, _mm_set1_epi16('\n')));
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

bool TextFile::nextLine(QStringView text, qsizetype &pos, QStringView &line)
{
    const qsizetype n = text.size();
    if (pos >= n)
        return false;
    const char16_t *const p = text.utf16();
    qsizetype i = pos;
    while (i < n) {
#if defined(__SSE2__)
        if (n - i >= 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
            const __m128i brk =
                _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16('\r')), _mm_cmpeq_epi16(v, _mm_set1_epi16('\n')));
            const unsigned m = unsigned(_mm_movemask_epi8(brk));
            if (m == 0) {
                i += 8;
                continue;
            }
            i += std::countr_zero(m) / 2;
            break;
        }
#endif
        if (p[i] == u'\r' || p[i] == u'\n')
            break;
        ++i;
    }
    line = text.sliced(pos, i - pos);
    if (i < n && p[i] == u'\r' && i + 1 < n && p[i + 1] == u'\n')
        ++i;
    pos = i + 1;
    return true;
}

bool TextFile::nextLine(QByteArrayView bytes, qsizetype &pos, QByteArrayView &line)
{
    const qsizetype n = bytes.size();
    if (pos >= n)
        return false;
    const char *const p = bytes.data();
    qsizetype i = pos;
    while (i < n) {
#if defined(__SSE2__)
        if (n - i >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
            const unsigned m = unsigned(_mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n')))));
            if (m == 0) {
                i += 16;
                continue;
            }
            i += std::countr_zero(m);
            break;
        }
#endif
        if (p[i] == '\r' || p[i] == '\n')
            break;
        ++i;
    }
    line = bytes.sliced(pos, i - pos);
    if (i < n && p[i] == '\r' && i + 1 < n && p[i + 1] == '\n')
        ++i;
    pos = i + 1;
    return true;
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

TextFile::Bytes TextFile::readBytes(const QString &path)
{
    Bytes b;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return b;
    if (info.isDir()) {
        b.ok = false;
        b.error = QStringLiteral("„%1“ ist ein Ordner, keine Datei.").arg(fileLabel(path));
        return b;
    }
    b.exists = true;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        b.ok = false;
        b.error =
            QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden: %2").arg(fileLabel(path), f.errorString());
        return b;
    }
    b.bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        b.ok = false;
        b.bytes.clear();
        b.error =
            QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden: %2").arg(fileLabel(path), f.errorString());
    }
    return b;
}

TextFile::Content TextFile::read(const QString &path)
{
    Content c;
    Bytes b = readBytes(path);
    c.exists = b.exists;
    c.ok = b.ok;
    c.error = std::move(b.error);
    if (!b.exists || !b.ok)
        return c;
    const QByteArray bytes = std::move(b.bytes);
    c.encoding = detect(bytes);
    c.lines = c.encoding == Encoding::Windows1252 ? cp1252Lines(bytes) : splitLines(decode(bytes));
    return c;
}

bool TextFile::writeBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    return writeParts(path, {QByteArrayView(bytes)}, error);
}

bool TextFile::writeParts(const QString &path, std::initializer_list<QByteArrayView> parts, QString *error)
{
    Writer w(path);
    if (!w.open(error))
        return false;
    for (const QByteArrayView part : parts) {
        if (!w.write(part))
            break;
    }
    return w.commit(error);
}

TextFile::Writer::Writer(const QString &path)
    : m_path(path)
{ }

TextFile::Writer::~Writer()
{
    cancel();
}

bool TextFile::Writer::open(QString *error)
{
    m_ok = false;
    if (m_path.isEmpty()) {
        if (error)
            *error = QStringLiteral("Es wurde kein Dateiname angegeben.");
        return false;
    }
    m_file = std::make_unique<QSaveFile>(m_path);
    m_file->setDirectWriteFallback(false);
    // Unbuffered: a buffered short write would only happen inside commit(),
    // which does not check the final flush and would put a cut-off file in
    // place of the old one.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_grund = m_file->errorString();
        if (error)
            *error = writeFailure(m_path, openFailureReason(m_path, *m_file));
        m_file.reset();
        return false;
    }
    m_ok = true;
    return true;
}

void TextFile::Writer::setDateiAngaben(QFileDevice::Permissions rechte, const QDateTime &geaendert)
{
    m_rechte = rechte;
    m_geaendert = geaendert;
}

bool TextFile::Writer::write(QByteArrayView bytes)
{
    if (!m_ok)
        return false;
    // A short write is retried so that a lasting failure (disk full, size
    // limit) surfaces with the system's reason.
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 n = m_file->write(bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += n;
    }
    m_ok = done == bytes.size();
    if (!m_ok)
        m_grund = m_file->errorString();
    return m_ok;
}

bool TextFile::Writer::commit(QString *error)
{
    if (!m_file) {
        if (error && error->isEmpty())
            *error = writeFailure(m_path, QStringLiteral("Die Datei war nicht geöffnet."));
        return false;
    }
    if (m_ok && m_rechte)
        m_file->setPermissions(*m_rechte);
    // Nothing is buffered (the file is unbuffered), so no later write moves this time.
    if (m_ok && m_geaendert.isValid())
        m_file->setFileTime(m_geaendert, QFileDevice::FileModificationTime);
    if (!m_ok || !m_file->commit()) {
        m_grund = m_file->errorString();
        if (error) {
            const QString reason = m_file->error() == QFileDevice::RenameError
                ? QStringLiteral("Die neue Fassung konnte nicht an die Stelle der alten Datei gesetzt werden (%1).")
                : QStringLiteral("Schreibfehler, Datenträger voll oder Datei zu groß? (%1)");
            *error = writeFailure(m_path, reason.arg(m_file->errorString()));
        }
        cancel();
        return false;
    }
    m_file.reset();
    m_ok = false;
    return true;
}

void TextFile::Writer::cancel()
{
    if (m_file) {
        m_file->cancelWriting();
        m_file.reset();
    }
    m_ok = false;
}

bool TextFile::writeStreamed(const QString &path, const std::function<bool(const Sink &)> &produce, QString *error)
{
    Writer w(path);
    if (!w.open(error))
        return false;
    const Sink sink = [&w](QByteArrayView piece) { return w.write(piece); };
    if (!produce(sink) && w.ok()) {
        w.cancel(); // produce gave up on its own: no error text
        return false;
    }
    return w.commit(error);
}

bool TextFile::writeText(const QString &path, QStringView text, Encoding encoding, QString *error, Encoding *written)
{
    const QByteArray bytes = encode(text, encoding);
    if (written)
        *written = encoding;
    return writeBytes(path, bytes, error);
}

bool TextFile::write(const QString &path, const QStringList &lines, Encoding encoding, QString *error)
{
    if (encoding == Encoding::Windows1252) {
        QByteArray bytes;
        if (cp1252FromLines(lines, bytes))
            return writeBytes(path, bytes, error);
        encoding = Encoding::Utf8Bom; // what encode() falls back to
    }
    return writeText(path, joinLines(lines), encoding, error);
}

namespace {

struct BreakCounts
{
    qsizetype cr = 0;
    qsizetype lf = 0;
    qsizetype crlf = 0; // CR right before LF
};

#if defined(__x86_64__) && defined(__GNUC__)
#define BRISKO_BREAKS_AVX2 1
// The sum of the byte counters of an accumulator.
__attribute__((target("avx2"))) qsizetype byteSum(__m256i acc)
{
    const __m256i s = _mm256_sad_epu8(acc, _mm256_setzero_si256());
    return qsizetype(_mm256_extract_epi64(s, 0) + _mm256_extract_epi64(s, 1) + _mm256_extract_epi64(s, 2)
                     + _mm256_extract_epi64(s, 3));
}

// Counts without a branch per block: each compare gives -1 per hit, taken
// off byte counters that are summed before they could overflow. The byte
// after each block is looked at for the LF of a pair. Returns how far the
// bytes were counted.
__attribute__((target("avx2"))) qsizetype countBreaksAvx2(const unsigned char *p, qsizetype n, BreakCounts &c)
{
    const __m256i cr = _mm256_set1_epi8('\r');
    const __m256i lf = _mm256_set1_epi8('\n');
    qsizetype i = 0;
    while (n - i >= 33) {
        __m256i acr = _mm256_setzero_si256();
        __m256i alf = _mm256_setzero_si256();
        __m256i apair = _mm256_setzero_si256();
        const qsizetype blocks = std::min<qsizetype>((n - i - 1) / 32, 255);
        for (qsizetype k = 0; k < blocks; ++k, i += 32) {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + i));
            const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + i + 1));
            const __m256i isCr = _mm256_cmpeq_epi8(v, cr);
            acr = _mm256_sub_epi8(acr, isCr);
            alf = _mm256_sub_epi8(alf, _mm256_cmpeq_epi8(v, lf));
            apair = _mm256_sub_epi8(apair, _mm256_and_si256(isCr, _mm256_cmpeq_epi8(next, lf)));
        }
        c.cr += byteSum(acr);
        c.lf += byteSum(alf);
        c.crlf += byteSum(apair);
    }
    return i;
}
#endif

#if defined(__SSE2__)
qsizetype byteSum(__m128i acc)
{
    const __m128i s = _mm_sad_epu8(acc, _mm_setzero_si128());
    return qsizetype(_mm_cvtsi128_si64(s) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(s, s)));
}

// The same sixteen bytes at a time.
qsizetype countBreaksSse2(const unsigned char *p, qsizetype n, BreakCounts &c)
{
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    qsizetype i = 0;
    while (n - i >= 17) {
        __m128i acr = _mm_setzero_si128();
        __m128i alf = _mm_setzero_si128();
        __m128i apair = _mm_setzero_si128();
        const qsizetype blocks = std::min<qsizetype>((n - i - 1) / 16, 255);
        for (qsizetype k = 0; k < blocks; ++k, i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i + 1));
            const __m128i isCr = _mm_cmpeq_epi8(v, cr);
            acr = _mm_sub_epi8(acr, isCr);
            alf = _mm_sub_epi8(alf, _mm_cmpeq_epi8(v, lf));
            apair = _mm_sub_epi8(apair, _mm_and_si128(isCr, _mm_cmpeq_epi8(next, lf)));
        }
        c.cr += byteSum(acr);
        c.lf += byteSum(alf);
        c.crlf += byteSum(apair);
    }
    return i;
}
#endif

qsizetype countBreaks(const unsigned char *p, qsizetype n, BreakCounts &c)
{
#if defined(BRISKO_BREAKS_AVX2)
    if (TProzessor::HatAvx2())
        return countBreaksAvx2(p, n, c);
#endif
#if defined(__SSE2__)
    return countBreaksSse2(p, n, c);
#else
    Q_UNUSED(p);
    Q_UNUSED(n);
    Q_UNUSED(c);
    return 0;
#endif
}

} // namespace

void TextFile::LineEnds::add(QByteArrayView piece)
{
    const auto *p = reinterpret_cast<const unsigned char *>(piece.data());
    const qsizetype n = piece.size();
    if (n == 0)
        return;
    if (m_any && m_last == '\r' && p[0] == '\n')
        ++m_crlf;
    BreakCounts c;
    qsizetype i = countBreaks(p, n, c);
    for (; i < n; ++i) {
        if (p[i] == '\r') {
            ++c.cr;
            if (i + 1 < n && p[i + 1] == '\n')
                ++c.crlf;
        } else if (p[i] == '\n') {
            ++c.lf;
        }
    }
    m_cr += c.cr;
    m_lf += c.lf;
    m_crlf += c.crlf;
    m_last = char(p[n - 1]);
    m_any = true;
}

qsizetype TextFile::LineEnds::lines() const
{
    if (!m_any)
        return 0;
    // Each CR LF pair ends one line, each lone CR or LF one more; text after
    // the last break is a line of its own.
    return m_lf + m_cr - m_crlf + (m_last != '\n' && m_last != '\r' ? 1 : 0);
}

bool TextFile::LineEnds::crlfOnly() const
{
    return m_cr == m_crlf && m_lf == m_crlf && (!m_any || m_last == '\n');
}

namespace {

// Length of the well-formed UTF-8 sequence at p[i] (a byte above 0x7F), 0
// when it is not: no overlong forms, no surrogates, nothing above U+10FFFF
// (the second byte's range says it).
int utf8Sequence(const unsigned char *p, qsizetype i, qsizetype n)
{
    const unsigned c = p[i];
    int length = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0)
            low = 0xA0;
        else if (c == 0xED)
            high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0)
            low = 0x90;
        else if (c == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (n - i < length || p[i + 1] < low || p[i + 1] > high)
        return 0;
    for (int k = 2; k < length; ++k) {
        if ((p[i + k] & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

} // namespace

bool TextFile::utf8KeepsBytes(QByteArrayView body)
{
    const auto *p = reinterpret_cast<const unsigned char *>(body.data());
    const qsizetype n = body.size();
    qsizetype i = 0; // first byte not yet checked
    while (i < n) {
#if defined(__SSE2__)
        if (n - i >= 16) {
            // Sixteen bytes at a time; in a block with bytes above 0x7F each
            // sequence starting there is checked, its continuation bytes
            // passed over, without loading the block again.
            const qsizetype block = i;
            unsigned high = unsigned(_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + block))));
            for (; high; high &= high - 1) {
                const qsizetype j = block + std::countr_zero(high);
                if (j < i)
                    continue; // inside the sequence just checked
                const int length = utf8Sequence(p, j, n);
                if (!length)
                    return false;
                i = j + length;
            }
            i = std::max(i, block + 16);
            continue;
        }
#endif
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const int length = utf8Sequence(p, i, n);
        if (!length)
            return false;
        i += length;
    }
    return true;
}

bool TextFile::appendEncoded(QStringView text, Encoding encoding, QByteArray &bytes)
{
    const qsizetype old = bytes.size();
    if (encoding == Encoding::Windows1252) {
        bytes.resize(old + text.size());
        char *end = encodeCp1252(text, bytes.data() + old);
        if (!end) {
            bytes.resize(old);
            return false;
        }
        return true;
    }
    const QStringConverter::Encoding to = encoding == Encoding::Utf8Bom ? QStringConverter::Utf8
        : encoding == Encoding::Utf16LeBom                              ? QStringConverter::Utf16LE
                                                                        : QStringConverter::Utf16BE;
    QStringEncoder enc(to, kFlags);
    bytes.resize(old + enc.requiredSpace(text.size()));
    const char *end = enc.appendToBuffer(bytes.data() + old, text);
    bytes.resize(end - bytes.constData());
    return true;
}

bool TextFile::encodeLine(QStringView line, Encoding encoding, QByteArray &bytes)
{
    if (encoding == Encoding::Windows1252) {
        QByteArray out(line.size() + 2, Qt::Uninitialized);
        char *end = encodeCp1252(line, out.data());
        if (!end)
            return false;
        end[0] = '\r';
        end[1] = '\n';
        bytes = std::move(out);
        return true;
    }
    // Encoded together with its break, as inside the whole text: a lone
    // surrogate at the end of the line meets the CR there too.
    QString text;
    text.reserve(line.size() + 2);
    text += line;
    text += QLatin1StringView("\r\n");
    const QStringConverter::Encoding to = encoding == Encoding::Utf8Bom ? QStringConverter::Utf8
        : encoding == Encoding::Utf16LeBom                              ? QStringConverter::Utf16LE
                                                                        : QStringConverter::Utf16BE;
    bytes = withMark(QByteArrayView(kBomUtf8, 0), to, text);
    return true;
}
