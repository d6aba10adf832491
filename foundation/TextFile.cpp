#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr char kBomUtf8[] = "\xEF\xBB\xBF";
constexpr char kBomUtf16Le[] = "\xFF\xFE";
constexpr char kBomUtf16Be[] = "\xFE\xFF";

// Stateless: a truncated sequence at the end of the input becomes U+FFFD
// (decoding) or an error (encoding) instead of silently disappearing.
constexpr auto kFlags = QStringConverter::Flag::Stateless;

QString fileLabel(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

bool isAscii(QStringView text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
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
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    QStringDecoder dec("windows-1252", kFlags);
    return dec.decode(bytes);
}

bool TextFile::toWindows1252(QStringView text, QByteArray *bytes)
{
    if (isAscii(text)) {
        if (bytes)
            *bytes = text.toLatin1();
        return true;
    }
    QStringEncoder enc("windows-1252", kFlags);
    QByteArray out = enc.encode(text);
    // hasError covers unmappable characters and lone surrogates; an invalid
    // encoder (a Qt without ICU) must not pass silently either.
    if (!enc.isValid() || enc.hasError())
        return false;
    if (bytes)
        *bytes = std::move(out);
    return true;
}

bool TextFile::fitsWindows1252(QStringView text)
{
    return toWindows1252(text, nullptr);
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
        QStringDecoder dec(QStringConverter::Utf8, kFlags);
        return dec.decode(body);
    }
    case Encoding::Utf16LeBom: {
        QStringDecoder dec(QStringConverter::Utf16LE, kFlags);
        return dec.decode(body);
    }
    case Encoding::Utf16BeBom: {
        QStringDecoder dec(QStringConverter::Utf16BE, kFlags);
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
    const QChar *p = text.data();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.sliced(start, i - start).toString());
        if (c == u'\r' && i + 1 < n && p[i + 1].unicode() == u'\n')
            ++i;
        start = i + 1;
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
    QByteArray out;
    switch (encoding) {
    case Encoding::Utf8Bom: {
        // Lone surrogates become U+FFFD here; UTF-8 has no form for them.
        QStringEncoder enc(QStringConverter::Utf8, kFlags);
        out = kBomUtf8;
        out += QByteArray(enc.encode(text));
        break;
    }
    case Encoding::Utf16LeBom: {
        QStringEncoder enc(QStringConverter::Utf16LE, kFlags);
        out = QByteArray(kBomUtf16Le, 2);
        out += QByteArray(enc.encode(text));
        break;
    }
    case Encoding::Utf16BeBom: {
        QStringEncoder enc(QStringConverter::Utf16BE, kFlags);
        out = QByteArray(kBomUtf16Be, 2);
        out += QByteArray(enc.encode(text));
        break;
    }
    case Encoding::Windows1252:
        break;
    }
    return out;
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
    c.lines = splitLines(decode(bytes, &c.encoding));
    return c;
}

bool TextFile::writeBytes(const QString &path, const QByteArray &bytes, QString *error)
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
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 n = f.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += n;
    }
    if (done != bytes.size() || !f.commit()) {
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
    return writeText(path, joinLines(lines), encoding, error);
}
