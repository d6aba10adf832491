#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

class QSaveFile;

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
    // Only the lines: false (lines untouched) for a missing or unreadable
    // file. Reading takes no lock, so others may go on reading and writing.
    static bool readLines(const QString &path, QStringList &lines)
    {
        Content c = read(path);
        if (!c.exists || !c.ok)
            return false;
        lines = std::move(c.lines);
        return true;
    }

    // The file's bytes as stored (mark included), with the same exists / ok /
    // error rules as read().
    struct Bytes
    {
        QByteArray bytes;
        bool exists = false;
        bool ok = true;
        QString error;
    };
    [[nodiscard]] static Bytes readBytes(const QString &path);

    // Atomic whole-file write. A text Windows-1252 cannot hold makes the file
    // UTF-8 with BOM. On failure returns false, the old file stays byte for
    // byte, and *error gets a German text naming the file and the reason.
    [[nodiscard]] static bool write(const QString &path, const QStringList &lines,
                                    Encoding encoding = Encoding::Windows1252, QString *error = nullptr);

    // The same for a text that is already joined (it is written as given, no
    // line break is added). *written, when given, receives the encoding used.
    [[nodiscard]] static bool writeText(const QString &path, QStringView text,
                                        Encoding encoding = Encoding::Windows1252, QString *error = nullptr,
                                        Encoding *written = nullptr);

    // Atomic whole-file write of raw bytes, with the same error text.
    [[nodiscard]] static bool writeBytes(const QString &path, const QByteArray &bytes, QString *error = nullptr);
    // The same for a file made of pieces written one after the other, so a
    // changed part of a large file needs no joined copy.
    [[nodiscard]] static bool writeParts(const QString &path, std::initializer_list<QByteArrayView> parts,
                                         QString *error = nullptr);

    // The same atomic write for a file produced piece by piece (no whole
    // copy of it in memory): open, write the pieces, commit. Nothing
    // replaces the old file before commit(); a failure or cancel() leaves it
    // byte for byte; the error texts are those of writeBytes.
    class Writer
    {
    public:
        explicit Writer(const QString &path);
        ~Writer();
        [[nodiscard]] bool open(QString *error = nullptr);
        // False once a write has failed (commit then reports why).
        bool write(QByteArrayView bytes);
        // Open and no write has failed.
        [[nodiscard]] bool ok() const { return m_ok; }
        [[nodiscard]] bool commit(QString *error = nullptr);
        void cancel();
        // The system's reason of the last failure (open, write or commit),
        // for callers that word their own message.
        [[nodiscard]] QString systemGrund() const { return m_grund; }
        // Given to the new file before it takes the old one's place (a copy
        // keeps its source's permissions and modification time).
        void setDateiAngaben(QFileDevice::Permissions rechte, const QDateTime &geaendert);

    private:
        QString m_path;
        std::unique_ptr<QSaveFile> m_file;
        bool m_ok = false;
        QString m_grund;
        std::optional<QFileDevice::Permissions> m_rechte;
        QDateTime m_geaendert;
    };

    // The same for bytes produced piece by piece, without a whole-file
    // buffer: produce hands each piece to the sink it gets. A false from the
    // sink (the write failed) or from produce cancels the write and the old
    // file stays. *error gets the German text of a write failure; it is left
    // alone when produce gives up on its own.
    using Sink = std::function<bool(QByteArrayView piece)>;
    [[nodiscard]] static bool writeStreamed(const QString &path, const std::function<bool(const Sink &sink)> &produce,
                                            QString *error = nullptr);

    // Building blocks.
    // Encoding from the byte-order mark; *bomLength gets the mark's size.
    [[nodiscard]] static Encoding detect(const QByteArray &bytes, qsizetype *bomLength = nullptr);
    // Decodes a whole file's bytes; malformed input becomes U+FFFD, never a crash.
    [[nodiscard]] static QString decode(const QByteArray &bytes, Encoding *encoding = nullptr);
    // Decodes a piece of a file after its mark (a line, say) as decode would.
    [[nodiscard]] static QString decode(QByteArrayView body, Encoding encoding);
    [[nodiscard]] static QStringList splitLines(QStringView text);
    // The line of text starting at pos, pos moved past its break; false at
    // the end. Walks the lines splitLines gives without copying them.
    [[nodiscard]] static bool nextLine(QStringView text, qsizetype &pos, QStringView &line);
    // The same on the bytes of a Windows-1252 or UTF-8 body.
    [[nodiscard]] static bool nextLine(QByteArrayView bytes, qsizetype &pos, QByteArrayView &line);
    // Without leading and trailing bytes up to 0x20: in Windows-1252 and
    // UTF-8 exactly the characters up to U+0020 that ToStrings::trimView takes off.
    [[nodiscard]] static QByteArrayView trimBlanks(QByteArrayView bytes)
    {
        qsizetype b = 0;
        qsizetype e = bytes.size();
        while (b < e && static_cast<unsigned char>(bytes[b]) <= ' ')
            ++b;
        while (e > b && static_cast<unsigned char>(bytes[e - 1]) <= ' ')
            --e;
        return bytes.sliced(b, e - b);
    }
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

    // Working on a file's bytes without decoding it. A Windows-1252 body and
    // a UTF-8 body for which utf8KeepsBytes holds decode and encode back to
    // the very same bytes, and CR and LF are single bytes in both; so when
    // every line ends in CR LF (LineEnds::crlfOnly), rewriting the decoded
    // lines with one line changed gives the old bytes with only that line's
    // bytes replaced.

    // Line ends of a Windows-1252 or UTF-8 body, counted piece by piece.
    class LineEnds
    {
    public:
        void add(QByteArrayView piece);
        // Number of lines as read() splits them.
        [[nodiscard]] qsizetype lines() const;
        // Every line ends in CR LF, the last one too, and no other line
        // break occurs: the form write() gives.
        [[nodiscard]] bool crlfOnly() const;

    private:
        qsizetype m_cr = 0;
        qsizetype m_lf = 0;
        qsizetype m_crlf = 0;
        char m_last = 0;
        bool m_any = false;
    };

    // Whether a UTF-8 body (after the mark) decodes and encodes back to
    // exactly these bytes: well-formed (a second mark is kept as a character).
    [[nodiscard]] static bool utf8KeepsBytes(QByteArrayView body);
    // The bytes of one line followed by CR LF, as write() encodes them (no
    // mark); false when the encoding is Windows-1252 and cannot hold the line.
    [[nodiscard]] static bool encodeLine(QStringView line, Encoding encoding, QByteArray &bytes);
    // Appends the bytes of text in the encoding (no mark); false, and bytes
    // unchanged, when the encoding is Windows-1252 and cannot hold the text.
    // For writing a large file piece by piece without one text of it all.
    [[nodiscard]] static bool appendEncoded(QStringView text, Encoding encoding, QByteArray &bytes);
};
