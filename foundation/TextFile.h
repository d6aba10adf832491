#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// The one place that reads a file as a list of lines and writes a list back.
//
// Form: CR LF after every line, the last one too. Reading splits at CR, LF or
// CR LF; empty lines in the middle stay, nothing is added after the last break.
// A new file is Windows-1252 without byte-order mark; a file read with a UTF-8
// or UTF-16 mark is written back in that encoding with its mark. Text that
// Windows-1252 cannot hold is never replaced: such a file becomes UTF-8 with BOM.
// Every write replaces the whole file atomically (temporary file + rename).
class TextFile
{
public:
    enum class Encoding { Windows1252, Utf8Bom, Utf16LeBom, Utf16BeBom };

    struct Content
    {
        QStringList lines;
        Encoding encoding = Encoding::Windows1252;
        bool exists = false;
        // false when the file exists but could not be read (then lines is
        // empty and error says why): callers must not write over such a file
        // as if it were empty.
        bool ok = true;
        QString error;
    };

    // A missing file gives exists=false and an empty list.
    [[nodiscard]] static Content read(const QString &path);

    // Atomic whole-file write. A text Windows-1252 cannot hold makes the file
    // UTF-8 with BOM. On failure returns false, the old file stays byte for
    // byte, and *error gets a German text naming the file and the reason.
    [[nodiscard]] static bool write(const QString &path, const QStringList &lines,
                                    Encoding encoding = Encoding::Windows1252,
                                    QString *error = nullptr);

    // The same for a text that is already joined (it is written as given, no
    // line break is added). *written, when given, receives the encoding used.
    [[nodiscard]] static bool writeText(const QString &path, QStringView text,
                                        Encoding encoding = Encoding::Windows1252,
                                        QString *error = nullptr,
                                        Encoding *written = nullptr);

    // Atomic whole-file write of raw bytes, with the same error text.
    [[nodiscard]] static bool writeBytes(const QString &path, const QByteArray &bytes,
                                         QString *error = nullptr);

    // The same for bytes produced piece by piece, without a whole-file
    // buffer: produce hands each piece to the sink it gets. A false from the
    // sink (the write failed) or from produce cancels the write and the old
    // file stays. *error gets the German text of a write failure; it is left
    // alone when produce gives up on its own.
    using Sink = std::function<bool(QByteArrayView piece)>;
    [[nodiscard]] static bool writeStreamed(const QString &path,
                                            const std::function<bool(const Sink &sink)> &produce,
                                            QString *error = nullptr);

    // Building blocks.
    // Encoding from the byte-order mark; *bomLength gets the mark's size.
    [[nodiscard]] static Encoding detect(const QByteArray &bytes, qsizetype *bomLength = nullptr);
    // Decodes a whole file's bytes; malformed input becomes U+FFFD, never a crash.
    [[nodiscard]] static QString decode(const QByteArray &bytes, Encoding *encoding = nullptr);
    [[nodiscard]] static QStringList splitLines(QStringView text);
    // Every line followed by CR LF.
    [[nodiscard]] static QString joinLines(const QStringList &lines);
    // Bytes of the file including the mark. Windows-1252 falls back to UTF-8
    // with BOM when the text does not fit; encoding tells what was used.
    [[nodiscard]] static QByteArray encode(QStringView text, Encoding &encoding);
    // Whether every character has a Windows-1252 byte.
    [[nodiscard]] static bool fitsWindows1252(QStringView text);
    // Windows-1252 bytes of a text that fits; false (and *bytes untouched) otherwise.
    [[nodiscard]] static bool toWindows1252(QStringView text, QByteArray *bytes);
    [[nodiscard]] static QString fromWindows1252(QByteArrayView bytes);
};
