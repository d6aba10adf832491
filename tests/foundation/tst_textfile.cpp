/*
 * Checks TextFile, which reads and writes line-based files in Windows-1252 (the default), UTF-8
 * with a mark, or UTF-16 with a mark, and detects the encoding from the leading mark. The in-house
 * Windows-1252 table is compared with ICU byte for byte and code point for code point. The tests
 * also cover falling back to UTF-8 when Windows-1252 cannot hold the text, U+FEFF directly behind
 * a mark, and odd or broken files. The quick utf8KeepsBytes and LineEnds checks are compared with
 * a full decode and encode. For the write-failure rows the executable starts itself again: main()
 * sees an environment variable, and the child writes under a file-size limit or as an unprivileged
 * user, then reports through its exit code and stdout.
 */
#include "ErrorReport.h"
#include "TestSupport.h"
#include "TextFile.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

using Enc = TextFile::Encoding;
using TestSupport::readBytes;
using TestSupport::writeBytes;

// Registering the enum lets it serve as a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(TextFile::Encoding)

namespace {

// Child mode: the test runs itself with this variable set to write a file
// under a small file-size limit (set in the child before exec).
constexpr char kChildEnv[] = "BRISKO_TEXTFILE_CHILD_TARGET";
// The child writes this many records. At 60 records the file is a little over 4096 bytes (see
// childMain).
constexpr char kChildLinesEnv[] = "BRISKO_TEXTFILE_CHILD_LINES";
// Set: the child gives up root for an unprivileged user first, so that
// folder permissions bind it.
constexpr char kChildNobodyEnv[] = "BRISKO_TEXTFILE_CHILD_NOBODY";
// The user and group id the child switches to when kChildNobodyEnv is set, so that folder
// permissions also bind a test run as root.
constexpr uid_t kNobody = 65534;

// Runs in the child before any QCoreApplication exists. It exits with 0 when write() succeeds, 1
// when write() fails and 3 when dropping root fails. Any error text goes to stdout for the parent
// to check.
int childMain()
{
    if (qEnvironmentVariableIsSet(kChildNobodyEnv) && geteuid() == 0) {
        // The groups and the gid must be dropped while the process is still root, because after
        // setresuid it can no longer change them.
        if (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0
            || setresuid(kNobody, kNobody, kNobody) != 0) {
            std::fputs("cannot drop root", stdout);
            return 3;
        }
    }
    const QString target = qEnvironmentVariable(kChildEnv);
    const int count = qEnvironmentVariableIntValue(kChildLinesEnv);
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("DL%1AB;01.02.2024;12:00;SSB;14,200;59;59;Jörg;Köln;JO30;G01;;DL1XYZ;JO31").arg(i);
    QString error;
    const bool ok = TextFile::write(target, lines, Enc::Windows1252, &error);
    // The error text is printed in every case; the parent only reads it after a failure.
    std::fputs(error.toUtf8().constData(), stdout);
    return ok ? 0 : 1;
}

// Stops at the first NUL, so rows with embedded zero bytes build their QByteArray with an explicit
// length instead.
QByteArray u8(const char *s)
{
    return QByteArray(s);
}

// What the file bytes were before the table converter: ICU for Windows-1252,
// UTF-8 with BOM for a text it cannot hold.
QByteArray icuFileBytes(const QString &text)
{
    // Stateless, so each call stands alone, and hasError() reports whether any character had no
    // Windows-1252 byte.
    QStringEncoder enc("windows-1252", QStringConverter::Flag::Stateless);
    const QByteArray bytes = enc.encode(text);
    if (!enc.hasError())
        return bytes;
    QStringEncoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The fallback encodes the whole text as UTF-8 behind the mark, not just the characters that
    // did not fit.
    return u8("\xEF\xBB\xBF") + QByteArray(utf8.encode(text));
}

// The reverse of icuFileBytes: after a UTF-8 mark the rest is UTF-8, otherwise every byte is
// Windows-1252.
QString icuFileText(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        return utf8.decode(QByteArrayView(bytes).sliced(3));
    }
    QStringDecoder dec("windows-1252", QStringConverter::Flag::Stateless);
    return dec.decode(bytes);
}

// Lines split at CR LF, CR or LF, nothing after the last break.
QStringList plainSplit(const QString &text)
{
    // The alternation tries \r\n first, so CR LF counts as one break, while "\n\r" gives two.
    QStringList lines = text.split(QRegularExpression("\r\n|\r|\n"));
    // split() always returns at least one element, so last() is valid here. Dropping an empty last
    // piece removes the piece after a final break and turns empty text into an empty list.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class tst_TextFile : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // All rows share one temporary folder, and each row overwrites the same file name.
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void windows1252CodecIsReal()
    {
        // Without ICU, Qt has no Windows-1252: fail loudly instead of writing "?".
        QStringDecoder dec("windows-1252");
        QVERIFY(dec.isValid());
        // Byte 0x80 is the euro sign in Windows-1252, which only a real Windows-1252 codec gets
        // right.
        QCOMPARE(QString(dec.decode(QByteArray("\x80"))), QStringLiteral("€"));
    }

    void windows1252TableMatchesIcu()
    {
        // Every byte decodes as ICU decodes it, alone and in one run.
        QByteArray all;
        // Each byte is decoded alone and then all 256 in one run, so an error that depends on
        // where a byte sits in a run also shows.
        for (int b = 0; b < 256; ++b) {
            const QByteArray one(1, char(b));
            QStringDecoder dec("windows-1252", QStringConverter::Flag::Stateless);
            const QString icu = dec.decode(one);
            QVERIFY(!dec.hasError());
            QCOMPARE(TextFile::fromWindows1252(one), icu);
            all += one;
        }
        QStringDecoder dec("windows-1252", QStringConverter::Flag::Stateless);
        const QString allText = dec.decode(all);
        QCOMPARE(TextFile::fromWindows1252(all), allText);
        // The five bytes the code page leaves open stay C1 controls.
        for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
            QCOMPARE(allText.at(b).unicode(), char16_t(b));

        // Every BMP code point: the same bytes where ICU has one, and "cannot
        // be held" exactly where ICU reports an error (surrogates included).
        int held = 0;
        // The loop covers every UTF-16 unit, including lone surrogates, which ICU rejects one by
        // one.
        for (int u = 0; u < 0x10000; ++u) {
            const QString ch{QChar(char16_t(u))};
            QStringEncoder enc("windows-1252", QStringConverter::Flag::Stateless);
            const QByteArray icu = enc.encode(ch);
            // The marker shows that toWindows1252 leaves its output untouched when it returns
            // false.
            QByteArray table = "untouched";
            const bool ok = TextFile::toWindows1252(ch, &table);
            QCOMPARE(ok, !enc.hasError());
            QCOMPARE(TextFile::fitsWindows1252(ch), ok);
            if (ok) {
                QCOMPARE(table, icu);
                ++held;
            } else {
                QCOMPARE(table, QByteArray("untouched"));
            }
        }
        // Exactly 256 code points have a byte, one per byte value. The five open bytes count too,
        // because they map to their C1 controls.
        QCOMPARE(held, 256);
        QByteArray back;
        // Encoding the decoded run of all 256 bytes must give those same bytes back.
        QVERIFY(TextFile::toWindows1252(allText, &back));
        QCOMPARE(back, all);
        // Beyond the BMP nothing is held.
        QVERIFY(!TextFile::fitsWindows1252(QStringLiteral("😀")));
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<Enc>("encoding");

        QTest::newRow("empty file") << QByteArray() << QStringList() << Enc::Windows1252;
        QTest::newRow("one line with break") << u8("a\r\n") << QStringList{"a"} << Enc::Windows1252;
        QTest::newRow("one line without break") << u8("a") << QStringList{"a"} << Enc::Windows1252;
        // A lone break gives one empty line, while an empty file gives none: a break ends the line
        // before it and does not start a new one.
        QTest::newRow("only a break") << u8("\r\n") << QStringList{""} << Enc::Windows1252;
        QTest::newRow("empty lines in the middle")
            << u8("a\r\n\r\n\r\nb\r\n") << QStringList{"a", "", "", "b"} << Enc::Windows1252;
        QTest::newRow("CR, LF and CR LF") << u8("a\rb\nc\r\nd") << QStringList{"a", "b", "c", "d"} << Enc::Windows1252;
        // LF followed by CR is two breaks, so an empty line lies between a and b.
        QTest::newRow("LF CR is two breaks") << u8("a\n\rb") << QStringList{"a", "", "b"} << Enc::Windows1252;
        QTest::newRow("trailing empty line kept") << u8("a\r\n\r\n") << QStringList{"a", ""} << Enc::Windows1252;
        QTest::newRow("windows-1252 umlauts and euro")
            << u8("M\xFCller \xE4\xF6\xDF \x80\r\n") << QStringList{"Müller äöß €"} << Enc::Windows1252;
        QTest::newRow("utf-8 bom") << u8("\xEF\xBB\xBF"
                                         "K\xC3\xB6ln\r\n\xD0\x96\r\n")
                                   << QStringList{"Köln", "Ж"} << Enc::Utf8Bom;
        // A file holding only the mark has no lines but still reports Utf8Bom, so writing it back
        // keeps the mark.
        QTest::newRow("utf-8 bom only") << u8("\xEF\xBB\xBF") << QStringList() << Enc::Utf8Bom;
        QTest::newRow("utf-16 le bom") << QByteArray("\xFF\xFE"
                                                     "a\0\xE4\0\r\0\n\0",
                                                     10)
                                       << QStringList{"aä"} << Enc::Utf16LeBom;
        QTest::newRow("utf-16 be bom") << QByteArray("\xFE\xFF\0a\0\xE4\0\r\0\n", 10) << QStringList{"aä"}
                                       << Enc::Utf16BeBom;
        // Without a mark UTF-8 is not detected: the bytes C3 B6 read as the two Windows-1252
        // characters Ã and ¶.
        QTest::newRow("utf-8 without bom is read as windows-1252")
            << u8("K\xC3\xB6ln") << QStringList{"KÃ¶ln"} << Enc::Windows1252;
    }

    // Each row writes the raw bytes, then checks the lines read back and the encoding that was
    // detected.
    void read()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QFETCH(Enc, encoding);
        const QString p = path("read.txt");
        QVERIFY(writeBytes(p, bytes));
        const TextFile::Content c = TextFile::read(p);
        QVERIFY(c.exists);
        QVERIFY(c.ok);
        QCOMPARE(c.lines, lines);
        QCOMPARE(c.encoding, encoding);
    }

    // A missing file is not an error: exists is false, ok stays true, there are no lines and the
    // encoding falls back to Windows-1252.
    void readMissingOrDirectory()
    {
        TextFile::Content c = TextFile::read(path("missing.txt"));
        QVERIFY(!c.exists);
        QVERIFY(c.ok);
        QVERIFY(c.lines.isEmpty());
        QCOMPARE(c.encoding, Enc::Windows1252);

        // A folder in place of the file makes ok false and sets an error message.
        c = TextFile::read(m_dir.path());
        QVERIFY(!c.exists);
        QVERIFY(!c.ok); // a folder in place of the file is not "no data yet"
        QVERIFY(!c.error.isEmpty());
    }

    // Every line written ends in CR LF, the last line too. With no lines the file is empty, apart
    // from the mark for the BOM encodings.
    void write_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<Enc>("encoding");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("nothing") << QStringList() << Enc::Windows1252 << QByteArray();
        QTest::newRow("one empty line") << QStringList{""} << Enc::Windows1252 << u8("\r\n");
        QTest::newRow("umlauts one byte each") << QStringList{"Jörg", "Straße", "€"} << Enc::Windows1252
                                               << u8("J\xF6rg\r\nStra\xDF"
                                                     "e\r\n\x80\r\n");
        QTest::newRow("utf-8 keeps its bom")
            << QStringList{"Jörg", ""} << Enc::Utf8Bom << u8("\xEF\xBB\xBFJ\xC3\xB6rg\r\n\r\n");
        QTest::newRow("utf-8 bom with no lines") << QStringList() << Enc::Utf8Bom << u8("\xEF\xBB\xBF");
        QTest::newRow("utf-16 le") << QStringList{"ö"} << Enc::Utf16LeBom << QByteArray("\xFF\xFE\xF6\0\r\0\n\0", 8);
        QTest::newRow("utf-16 be") << QStringList{"ö"} << Enc::Utf16BeBom << QByteArray("\xFE\xFF\0\xF6\0\r\0\n", 8);
        // Text Windows-1252 cannot hold must not become "?": UTF-8 with BOM instead.
        QTest::newRow("cyrillic falls back to utf-8")
            << QStringList{"Müller", "Иван"} << Enc::Windows1252
            << u8("\xEF\xBB\xBFM\xC3\xBCller\r\n\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\r\n");
        QTest::newRow("cjk falls back to utf-8")
            << QStringList{"東京"} << Enc::Windows1252 << u8("\xEF\xBB\xBF\xE6\x9D\xB1\xE4\xBA\xAC\r\n");
        QTest::newRow("emoji falls back to utf-8") << QStringList{"73 😀"} << Enc::Windows1252
                                                   << u8("\xEF\xBB\xBF"
                                                         "73 \xF0\x9F\x98\x80\r\n");
        // A lone high surrogate has no encoding, so the file falls back to UTF-8 and the surrogate
        // becomes U+FFFD (EF BF BD).
        QTest::newRow("lone surrogate at the end")
            << QStringList{QStringLiteral("a") + QChar(0xD800)} << Enc::Windows1252
            << u8("\xEF\xBB\xBF"
                  "a\xEF\xBF\xBD\r\n");
        QTest::newRow("typographic characters")
            << QStringList{"„Test“ – 50 ‰…"} << Enc::Windows1252 << u8("\x84Test\x93 \x96 50 \x89\x85\r\n");
        // U+0081, U+008D, U+008F, U+0090 and U+009D write back to the open bytes, mirroring how
        // they decode.
        QTest::newRow("open bytes as C1 controls") << QStringList{QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D")}
                                                   << Enc::Windows1252 << u8("\x81\x8D\x8F\x90\x9D\r\n");
        // U+0080 is not the euro sign and has no Windows-1252 byte. So the whole file becomes
        // UTF-8 with a mark, including the line "a" that would have fit.
        QTest::newRow("U+0080 has no byte") << QStringList{"a", QString(QChar(0x80))} << Enc::Windows1252
                                            << u8("\xEF\xBB\xBF"
                                                  "a\r\n\xC2\x80\r\n");
        // UTF-16 keeps the lone unit DC01 as the raw bytes 01 DC instead of replacing it.
        QTest::newRow("lone surrogate in utf-16 is kept")
            << QStringList{QString(QChar(0xDC01))} << Enc::Utf16LeBom << QByteArray("\xFF\xFE\x01\xDC\r\0\n\0", 8);
    }

    void write()
    {
        QFETCH(QStringList, lines);
        QFETCH(Enc, encoding);
        QFETCH(QByteArray, bytes);
        const QString p = path("write.txt");
        QString error = "untouched";
        // On success the error string must stay untouched.
        QVERIFY(TextFile::write(p, lines, encoding, &error));
        QCOMPARE(error, QStringLiteral("untouched"));
        QCOMPARE(readBytes(p), bytes);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            if (b != '\r' && b != '\n')
                all.append(char(b));
        // Every byte except CR and LF, on one line, which makes 254 bytes plus CR LF.
        QTest::newRow("every windows-1252 byte") << all + "\r\n";
        QTest::newRow("utf-8") << u8("\xEF\xBB\xBFJ\xC3\xB6rg\r\n\r\n\xD0\x96\xE2\x82\xAC\r\n");
        // The line "a" followed by Ж (U+0416) and then an empty line, all in UTF-16 LE.
        QTest::newRow("utf-16 le") << QByteArray("\xFF\xFE"
                                                 "a\0\x16\x04\r\0\n\0\r\0\n\0",
                                                 14);
        QTest::newRow("utf-16 be") << QByteArray("\xFE\xFF\0a\x04\x16\0\r\0\n", 10);
    }

    // Reading a file in the written form and writing its lines back with the detected encoding
    // must give the same bytes. This only holds because every line, the last included, ends in CR
    // LF.
    void roundTrip()
    {
        QFETCH(QByteArray, bytes);
        const QString p = path("round.txt");
        QVERIFY(writeBytes(p, bytes));
        const TextFile::Content c = TextFile::read(p);
        QVERIFY(TextFile::write(p, c.lines, c.encoding));
        QCOMPARE(readBytes(p), bytes);
    }

    // A U+FEFF right behind the byte-order mark is content, not a second
    // mark: decode, encode and decode again keep it.
    void contentFeffAfterMark_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Enc>("encoding");

        const QString feff(QChar(0xFEFF));
        QTest::newRow("utf-16 be mark alone") << u8("\xFE\xFF") << QString() << Enc::Utf16BeBom;
        // The first FE FF is the mark and the next two are U+FEFF characters of the content.
        QTest::newRow("utf-16 be mark + two U+FEFF")
            << u8("\xFE\xFF\xFE\xFF\xFE\xFF") << feff + feff << Enc::Utf16BeBom;
        QTest::newRow("utf-16 le mark alone") << u8("\xFF\xFE") << QString() << Enc::Utf16LeBom;
        QTest::newRow("utf-16 le mark + U+FEFF + a") << QByteArray("\xFF\xFE\xFF\xFE"
                                                                   "a\0",
                                                                   6)
                                                     << feff + "a" << Enc::Utf16LeBom;
        QTest::newRow("utf-8 mark alone") << u8("\xEF\xBB\xBF") << QString() << Enc::Utf8Bom;
        QTest::newRow("utf-8 mark + two U+FEFF + A") << u8("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF"
                                                           "A")
                                                     << feff + feff + "A" << Enc::Utf8Bom;
        // A U+FEFF line behind the mark is kept as the first line's content and not dropped as a
        // second mark.
        QTest::newRow("utf-8 mark + U+FEFF line") << u8("\xEF\xBB\xBF\xEF\xBB\xBF\r\nx\r\n") << feff + "\r\nx\r\n"
                                                  << Enc::Utf8Bom;
    }

    void contentFeffAfterMark()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(Enc, encoding);
        Enc found = Enc::Windows1252;
        // decode() reports the encoding it detected through the pointer. The preset Windows-1252
        // shows that it really wrote a value.
        const QString decoded = TextFile::decode(bytes, &found);
        QCOMPARE(found, encoding);
        QCOMPARE(decoded, text);
        Enc written = found;
        // encode() takes the encoding as an in/out argument. For these rows it must come back as
        // the detected encoding.
        const QByteArray encoded = TextFile::encode(decoded, written);
        QCOMPARE(written, encoding);
        QCOMPARE(encoded, bytes);
        QCOMPARE(TextFile::decode(encoded), text);

        // The same through the file: read, write back, read again.
        const QString p = path("feff.txt");
        QVERIFY(writeBytes(p, bytes));
        const TextFile::Content c = TextFile::read(p);
        // read() splits the decoded text the same way splitLines does.
        QCOMPARE(c.lines, TextFile::splitLines(text));
        QVERIFY(TextFile::write(p, c.lines, c.encoding));
        QCOMPARE(TextFile::read(p).lines, c.lines);
    }

    void feffInNewFileFallsBackToUtf8()
    {
        // Windows-1252 has no U+FEFF: the new file becomes UTF-8 with a mark
        // and the character behind it, and reads back with the character.
        const QString p = path("feff-new.txt");
        const QStringList lines{QString(QChar(0xFEFF)) + "x"};
        QVERIFY(TextFile::write(p, lines, Enc::Windows1252));
        // The first EF BB BF is the mark and the second is the U+FEFF of the content.
        QCOMPARE(readBytes(p), u8("\xEF\xBB\xBF\xEF\xBB\xBFx\r\n"));
        QCOMPARE(TextFile::read(p).lines, lines);
    }

    void everyPositionInALine_data()
    {
        QTest::addColumn<QString>("special");
        QTest::addColumn<bool>("survives");

        QTest::newRow("euro (0x80)") << QStringLiteral("€") << true;
        QTest::newRow("Ÿ (0x9F)") << QStringLiteral("Ÿ") << true;
        QTest::newRow("open byte 0x81") << QString(QChar(0x81)) << true;
        QTest::newRow("no-break space (0xA0)") << QString(QChar(0xA0)) << true;
        QTest::newRow("umlaut") << QStringLiteral("ä") << true;
        QTest::newRow("ÿ (0xFF)") << QStringLiteral("ÿ") << true;
        QTest::newRow("U+0080 has no byte") << QString(QChar(0x80)) << true;
        QTest::newRow("U+0100 has no byte") << QString(QChar(0x100)) << true;
        QTest::newRow("cyrillic") << QStringLiteral("Ж") << true;
        QTest::newRow("emoji") << QStringLiteral("😀") << true;
        // Rows marked false cannot come back unchanged. A lone surrogate turns into U+FFFD, and CR
        // or LF inside a line splits it into more lines when read.
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << false;
        QTest::newRow("CR") << QStringLiteral("\r") << false;
        QTest::newRow("LF") << QStringLiteral("\n") << false;
        QTest::newRow("CR LF") << QStringLiteral("\r\n") << false;
    }

    void everyPositionInALine()
    {
        // One character at every position of a line longer than the blocks
        // the converter works in: the file holds what ICU made of the text,
        // and reading gives what ICU and a plain split make of the file.
        QFETCH(QString, special);
        QFETCH(bool, survives);
        const QString p = path("position.txt");
        // The special text moves through every position 0–40 of a line of 41 other characters, so
        // it also lands on a block edge of the converter.
        for (int pos = 0; pos <= 40; ++pos) {
            const QStringList lines{QString(pos, 'x') + special + QString(40 - pos, 'y'), "z"};
            QVERIFY(TextFile::write(p, lines, Enc::Windows1252));
            const QByteArray bytes = readBytes(p);
            // joinLines ends every line with CR LF, and icuFileBytes shows what ICU makes of that
            // text, with or without the UTF-8 fallback.
            QCOMPARE(bytes, icuFileBytes(TextFile::joinLines(lines)));
            const TextFile::Content c = TextFile::read(p);
            // Reading must agree with an ICU decode followed by a plain split, even for rows where
            // the text does not survive.
            QCOMPARE(c.lines, plainSplit(icuFileText(bytes)));
            if (survives)
                QCOMPARE(c.lines, lines);
        }
    }

    void strangeFilesDoNotCrash_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QString>("lastLine");

        QByteArray binary;
        quint32 x = 12345;
        // A fixed linear congruential sequence gives the same 64 KiB every run, so the line count
        // of 488 stays valid. Only the top byte of each state is used.
        for (int i = 0; i < 65536; ++i) {
            x = x * 1103515245u + 12345u;
            binary.append(char(x >> 24));
        }
        // 488 lines: counted outside this program (a split at CR LF, CR or LF).
        QTest::newRow("binary") << binary << 488 << QString();
        // NUL is an ordinary character and stays inside the line.
        QTest::newRow("NUL kept") << QByteArray("a\0b\r\n", 5) << 1 << QStringLiteral("a") + QChar(0) + "b";
        // Ten MiB with no break read as one line of that length.
        QTest::newRow("10 MB line") << QByteArray(10 * 1024 * 1024, 'x') << 1 << QString(10 * 1024 * 1024, 'x');
        // Invalid and cut-off UTF-8 sequences read as replacement characters instead of failing.
        // The last line "b" plus a cut-off E2 82 gives two U+FFFD.
        QTest::newRow("invalid utf-8 after bom") << u8("\xEF\xBB\xBF"
                                                       "a\xFF\xC3(\r\nb\xE2\x82")
                                                 << 2 << QStringLiteral("b\uFFFD\uFFFD");
        // An odd last byte in UTF-16 becomes one U+FFFD.
        QTest::newRow("odd-length utf-16 le") << QByteArray("\xFF\xFE"
                                                            "a\0b",
                                                            5)
                                              << 1 << QStringLiteral("a\uFFFD");
        QTest::newRow("odd-length utf-16 be") << QByteArray("\xFE\xFF\0a\0", 5) << 1 << QStringLiteral("a\uFFFD");
        // Two of the three mark bytes are no mark, so the file reads as Windows-1252 and gives ï
        // and ».
        QTest::newRow("bom of one byte") << u8("\xEF\xBB") << 1 << QStringLiteral("ï»");
    }

    void strangeFilesDoNotCrash()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, lineCount);
        QFETCH(QString, lastLine);
        const QString p = path("strange.bin");
        QVERIFY(writeBytes(p, bytes));
        const TextFile::Content c = TextFile::read(p);
        QVERIFY(c.ok);
        QCOMPARE(c.lines.size(), lineCount);
        // A null lastLine, as in the binary row, means the last line is not checked.
        if (!lastLine.isNull())
            QCOMPARE(c.lines.last(), lastLine);
        // Whatever was read can be written again.
        QVERIFY(TextFile::write(path("strange-out.txt"), c.lines, c.encoding));
    }

    void writeIntoMissingFolderFails()
    {
        const QString p = path("nofolder/logbuch.csv");
        QString error;
        QVERIFY(!TextFile::write(p, {"a"}, Enc::Windows1252, &error));
        QVERIFY2(error.contains("logbuch.csv"), qPrintable(error));
        QVERIFY2(error.contains("Ordner"), qPrintable(error));
        // The failed write must not leave the target behind.
        QVERIFY(!QFile::exists(p));

        // A folder in place of the file is not replaced.
        QVERIFY(QDir(m_dir.path()).mkpath("isdir"));
        QVERIFY(!TextFile::write(path("isdir"), {"a"}, Enc::Windows1252, &error));
        // The folder must still be a folder after the failed write.
        QVERIFY(QFileInfo(path("isdir")).isDir());
    }

    void errorReportGoesToHandlerOrWarning()
    {
        QStringList seen;
        ErrorReport::setHandler([&](const QString &t) { seen << t; });
        ErrorReport::report("Schreibfehler");
        QCOMPARE(seen, QStringList{"Schreibfehler"});
        ErrorReport::setHandler({});
        // With no handler set, report() falls back to a warning. ignoreMessage fails the test if
        // exactly that warning does not appear.
        QTest::ignoreMessage(QtWarningMsg, "Fehler ohne Fenster");
        ErrorReport::report("Fehler ohne Fenster");
        // The cleared handler must not have received the second report.
        QCOMPARE(seen.size(), 1);
    }

    void failedWriteKeepsOldFile_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("folderReadOnly");
        // A real write failure: the child may write at most 4 KiB per file.
        // Far beyond the limit: the failure shows while writing.
        QTest::newRow("several hundred KiB") << 5000 << false;
        // Just beyond the limit and smaller than a write buffer: the short
        // write only shows when the buffer is flushed at commit time.
        QTest::newRow("a little over 4 KiB") << 60 << false;
        // No temporary file can be made: the write must fail, never fall
        // back to writing over the old file in place (the file itself is
        // writable). The child runs as an unprivileged user, so this holds
        // for root too.
        QTest::newRow("folder not writable") << 1 << true;
    }

    // The parent prepares a file with known old bytes and starts a child that must fail to replace
    // it. It then checks the exit code, the message, the unchanged bytes and that no other file is
    // left in the folder.
    void failedWriteKeepsOldFile()
    {
        QFETCH(int, lines);
        QFETCH(bool, folderReadOnly);
        // The folder must be reachable for the unprivileged child.
        QTemporaryDir top;
        QVERIFY(top.isValid());
        // The top folder is read and search only for others, so the unprivileged child can reach
        // the folder inside it.
        QVERIFY(QFile::setPermissions(
            top.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        const QString folder = top.filePath("limited");
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + "/logbuch.csv";
        const QByteArray old =
            folderReadOnly ? u8("alt\r\n") : u8("DL1ABC;01.01.2024;10:00;CW;7,010;599;599;J\xF6rg;;;;;;\r\n");
        QVERIFY(writeBytes(target, old));
        const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
            | QFile::WriteOther | QFile::ExeOther;
        // Write permission on the folder is restored on every way out, including an early QVERIFY
        // return, so the temporary folder can be removed.
        const auto restore = qScopeGuard([&] { QFile::setPermissions(folder, all); });
        if (folderReadOnly) {
            // The target itself stays writable for everyone. Only the missing write permission on
            // the folder blocks a temporary file beside it.
            QVERIFY(QFile::setPermissions(target,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
            QVERIFY(QFile::setPermissions(folder, all & ~(QFile::WriteOwner | QFile::WriteOther)));
        }

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kChildEnv, target);
        env.insert(kChildLinesEnv, QString::number(lines));
        if (folderReadOnly) {
            env.insert(kChildNobodyEnv, "1");
        } else {
            // SIGXFSZ is ignored so the write fails with EFBIG instead of
            // killing the child; root is bound too.
            child.setChildProcessModifier([] {
                // The modifier runs in the child before exec. The ignored signal and the size
                // limit carry over into the new program and do not touch this test process.
                std::signal(SIGXFSZ, SIG_IGN);
                // A soft and hard limit of 4096 bytes for every file the child writes.
                rlimit lim{4096, 4096};
                setrlimit(RLIMIT_FSIZE, &lim);
            });
        }
        child.setProcessEnvironment(env);
        // The child is this same executable started with no arguments, and main() sends it to
        // childMain through kChildEnv.
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        const QString error = QString::fromUtf8(child.readAllStandardOutput());
        // Exit code 1 means write() itself returned false, not that the child failed to drop root
        // (3).
        QCOMPARE(child.exitCode(), 1); // write() reported false
        // The old bytes must still be in place after the failed write.
        QCOMPARE(readBytes(target), old);
        QVERIFY2(error.contains("logbuch.csv"), qPrintable(error));
        QVERIFY2(error.contains("konnte nicht gespeichert werden"), qPrintable(error));
        // No temporary file is left behind next to the logbook.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"logbuch.csv"});
    }

    // utf8KeepsBytes promises that decoding and encoding give the bytes back;
    // where it says no, the round trip must really change them (or it would
    // send fine files the slow way).
    void utf8KeepsBytes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("keeps");
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("ASCII") << u8("DL1ABC;14,074\r\n") << true;
        QTest::newRow("umlauts, euro, Cyrillic") << u8("J\xC3\xBCrgen \xE2\x82\xAC \xD0\x94") << true;
        QTest::newRow("four-byte character") << u8("\xF0\x9F\x93\xBB") << true;
        QTest::newRow("U+10FFFF") << u8("\xF4\x8F\xBF\xBF") << true;
        QTest::newRow("non-characters U+FFFE U+FFFF U+FDD0") << u8("\xEF\xBF\xBE\xEF\xBF\xBF\xEF\xB7\x90") << true;
        // A mark inside the text is an ordinary U+FEFF and is kept.
        QTest::newRow("mark inside the text") << u8("a\xEF\xBB\xBF") << true;
        QTest::newRow("replacement character") << u8("\xEF\xBF\xBD") << true;
        // These bytes follow the file's own mark, so a second EF BB BF at the start of the body is
        // content and comes back unchanged.
        QTest::newRow("second mark at the start") << u8("\xEF\xBB\xBF"
                                                        "a")
                                                  << true;
        QTest::newRow("lone continuation byte") << u8("a\x80") << false;
        QTest::newRow("cut-off sequence at the end") << u8("a\xC3") << false;
        QTest::newRow("cut-off sequence before a break") << u8("\xE2\x82\r\n") << false;
        // Overlong forms, surrogates, code points above U+10FFFF and stray bytes decode to U+FFFD,
        // so encoding again changes the bytes.
        QTest::newRow("overlong slash") << u8("\xC0\xAF") << false;
        QTest::newRow("overlong three bytes") << u8("\xE0\x80\xAF") << false;
        QTest::newRow("surrogate") << u8("\xED\xA0\x80") << false;
        QTest::newRow("above U+10FFFF") << u8("\xF4\x90\x80\x80") << false;
        QTest::newRow("byte FF") << u8("\xFF") << false;
        QTest::newRow("Latin-1 umlaut") << u8("K\xF6ln") << false;
        // 16 ASCII bytes, then a broken sequence: the wide skip must stop there
        QTest::newRow("broken after a long ASCII run") << u8("0123456789abcdefghij\xC3(") << false;
    }

    void utf8KeepsBytes()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, keeps);
        // The quick answer must match what a real decode and encode behind a UTF-8 mark do to the
        // body.
        QCOMPARE(TextFile::utf8KeepsBytes(body), keeps);
        Enc e = Enc::Utf8Bom;
        const QByteArray again = TextFile::encode(TextFile::decode(u8("\xEF\xBB\xBF") + body), e);
        QCOMPARE(again == u8("\xEF\xBB\xBF") + body, keeps);
    }

    void utf8KeepsBytesRandom()
    {
        // Bytes near the UTF-8 boundaries, at every position relative to the
        // sixteen-byte steps.
        const unsigned char pool[] = {'a',  ' ',  '\r', '\n', 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0,
                                      0xC1, 0xC2, 0xDF, 0xE0, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF, 0xBB, 0xBD};
        // A fixed seed makes any failing body repeat on the next run.
        QRandomGenerator rng(424242);
        Enc e = Enc::Utf8Bom;
        int kept = 0;
        for (int k = 0; k < 20000; ++k) {
            QByteArray body(rng.bounded(40), 'x');
            for (char &c : body)
                c = rng.bounded(3) == 0 ? char(pool[rng.bounded(int(sizeof pool))]) : char('a' + rng.bounded(26));
            const bool keeps = TextFile::utf8KeepsBytes(body);
            const QByteArray file = u8("\xEF\xBB\xBF") + body;
            if (keeps) {
                ++kept;
                QCOMPARE(TextFile::encode(TextFile::decode(file), e), file);
            }
        }
        // Requiring over 1000 bodies that keep their bytes makes sure the round-trip check above
        // really ran often.
        QVERIFY(kept > 1000);
    }

    // LineEnds counts what read() splits, however the bytes come in pieces.
    void lineEndsMatchRead()
    {
        QRandomGenerator rng(777);
        // 0x85 is an ordinary Windows-1252 character, not a break. CR and LF appear twice so that
        // breaks are frequent.
        const char pool[] = {'a', 'b', '\r', '\n', '\r', '\n', ';', '\x85'};
        const QString p = path("lines.txt");
        int crlfFiles = 0;
        for (int k = 0; k < 3000; ++k) {
            // Every tenth file may be up to 700 bytes long, the others up to 70.
            QByteArray bytes(k % 10 ? rng.bounded(70) : rng.bounded(700), 'x');
            for (char &c : bytes)
                c = pool[rng.bounded(int(sizeof pool))];
            if (k % 3 == 0) { // files in the written form too
                // This builds the written form: old breaks are dropped, each ';' becomes CR LF and
                // the file ends with a break.
                bytes.replace('\r', "").replace('\n', "").replace(';', "\r\n");
                if (!bytes.isEmpty() && !bytes.endsWith('\n'))
                    bytes += "\r\n";
            }
            TextFile::Content c;
            if (k % 50 == 0) { // through the file now and then, the same split in memory otherwise
                QVERIFY(writeBytes(p, bytes));
                c = TextFile::read(p);
            } else {
                c.lines = TextFile::splitLines(TextFile::fromWindows1252(bytes));
            }
            TextFile::LineEnds ends;
            qsizetype pos = 0;
            while (pos < bytes.size()) {
                // Pieces of 1–20 or 1–200 bytes cut CR LF pairs apart, so LineEnds must carry a
                // trailing CR over to the next add().
                const qsizetype n = std::min<qsizetype>(bytes.size() - pos, 1 + rng.bounded(k % 2 ? 20 : 200));
                ends.add(QByteArrayView(bytes).sliced(pos, n));
                pos += n;
            }
            QCOMPARE(ends.lines(), c.lines.size());
            // crlfOnly: writing the lines back gives the very same bytes
            Enc e = Enc::Windows1252;
            // crlfOnly has to be true exactly when joining the lines and encoding them again gives
            // the original bytes.
            const bool crlfOnly = TextFile::encode(TextFile::joinLines(c.lines), e) == bytes;
            QCOMPARE(ends.crlfOnly(), crlfOnly);
            crlfFiles += crlfOnly;
        }
        // More than 500 files in the written form make sure the true case of crlfOnly is really
        // tested.
        QVERIFY(crlfFiles > 500);
    }
};

int main(int argc, char **argv)
{
    // The child check comes first, so a child run never creates a QCoreApplication or runs the
    // tests.
    if (qEnvironmentVariableIsSet(kChildEnv))
        return childMain();
    QCoreApplication app(argc, argv);
    tst_TextFile t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_textfile.moc"
