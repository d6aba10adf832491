/*
 * TFileObj gives one file four access kinds: line-by-line text, fixed-size records or a raw
 * read-only handle, a whole in-memory string list, and a byte stream. open dispatches by kind to
 * openText, openBinary or a direct TextFile::read. The writable kinds first check through
 * prepareWrite that the file can later be replaced, then collect everything in memory (textOut, a
 * QBuffer or the list), and close commits it through commitWrite or TextFile::write. GetBuf and
 * SetBuf open on demand, while text and list lines need an explicit open first. lastError keeps
 * the German text of the last failed read or save.
 */
#include "TFileObj.h"

#include "ErrorReport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// Converts through the local 8-bit file name encoding, so std::filesystem sees the same bytes
// QFile would use.
std::filesystem::path fsPath(const QString &name)
{
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

bool isFile(const QString &name)
{
    // Empty names are rejected before QFileInfo is asked; directories and missing paths both give
    // false.
    return !name.isEmpty() && QFileInfo(name).isFile();
}

// A line read as Windows-1252 that really is UTF-8 (with at least one
// multi-byte sequence) is decoded as UTF-8; anything else stays as read.
QString utf8IfValid(const QString &line)
{
    // If the line cannot be turned back into Windows-1252 bytes, it is returned unchanged.
    QByteArray bytes;
    if (!TextFile::toWindows1252(line, &bytes))
        return line;
    bool ascii = true;
    for (char c : std::as_const(bytes))
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    // Pure ASCII decodes the same either way, so only a line with a byte of 0x80 or above is worth
    // trying as UTF-8.
    if (ascii)
        return line;
    // A leading U+FEFF is part of the line, not a mark.
    QStringDecoder dec(QStringConverter::Utf8,
                       QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    // Stateless decoding sees only this line, and any invalid sequence sets hasError so the
    // original line wins. Example: the bytes C3 A4 read as Windows-1252 show as "Ã¤" and decode
    // here to "ä".
    QString decoded = dec.decode(bytes);
    return dec.hasError() ? line : decoded;
}

// The whole file; false with a German reason when it cannot be read.
bool leseGanz(const QString &name, QByteArray &bytes, QString &fehler)
{
    QFile f(name);
    if (f.open(QIODevice::ReadOnly)) {
        bytes = f.readAll();
        // readAll can fail after a successful open, so the device error is checked rather than the
        // size; an empty file counts as read.
        if (f.error() == QFileDevice::NoError)
            return true;
    }
    // On failure bytes is emptied, and the errorString of whichever step failed goes into the
    // message.
    bytes.clear();
    fehler = QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden: %2")
                 .arg(QDir::toNativeSeparators(name), f.errorString());
    return false;
}

} // namespace

// A recordsize of zero or less becomes 1, so the record arithmetic in GetBuf, SetBuf and seek
// never multiplies by 0.
TFileObj::TFileObj(const QString &fname_, enumFileTyp filetyp_, bool neuerstellen_, bool readonly_, int recordsize_,
                   QObject *parent)
    : TCoreObj(parent)
    , fname(fname_)
    , filetyp(filetyp_)
    , readonly(readonly_)
    , neuerstellen(neuerstellen_)
    , recordsize(recordsize_ > 0 ? quint32(recordsize_) : 1u)
{ }

TFileObj::~TFileObj()
{
    // close commits pending writes; a destructor cannot return its failure, so it is reported
    // instead.
    if (isopen && !close())
        ErrorReport::report(lastError);
}

bool TFileObj::open()
{
    if (isopen)
        return true;
    // Error text from an earlier attempt is cleared, so fehlerText describes only this open.
    lastError.clear();
    switch (filetyp) {
    case eFileText:
        isopen = openText();
        break;
    case eFileFile:
    case eFileStream:
        isopen = openBinary();
        break;
    case eFileListe: {
        // The encoding found on reading is kept in listEncoding, so close writes the list back in
        // that same encoding.
        const TextFile::Content c = TextFile::read(fname);
        // A file that exists but cannot be read must not be written back empty.
        if (!c.ok) {
            lastError = c.error;
            return isopen = false;
        }
        ts = std::make_unique<QStringList>(c.lines);
        listEncoding = c.encoding;
        listeindex = 0;
        isopen = true;
        break;
    }
    }
    return isopen;
}

// Makes sure a later commit can succeed: the folder must take a new file.
// A missing file is created empty at once, as a fresh file would be.
bool TFileObj::prepareWrite()
{
    // An empty name could never be committed, so writing is refused up front.
    if (fname.isEmpty())
        return false;
    // Writing empty data creates the file now, so Exists and size see it even before anything is
    // committed.
    if (!QFileInfo::exists(fname))
        return TextFile::writeBytes(fname, {}, &lastError);
    // For an existing file, a Writer is opened and cancelled without writing, only to prove that
    // its replacement can be created; the file itself is not touched.
    TextFile::Writer probe(fname);
    if (!probe.open())
        return false;
    probe.cancel();
    return true;
}

bool TFileObj::openText()
{
    // All text state is reset so a reopen after close or reset starts clean, with Windows-1252 as
    // the encoding of a new file.
    textLines.clear();
    textOut.clear();
    textPos = 0;
    textEncoding = TextFile::Encoding::Windows1252;
    // With neuerstellen the old contents are never read; writing starts from an empty buffer.
    if (neuerstellen) {
        if (!prepareWrite())
            return false;
        textState = TextState::Writing;
        return true;
    }
    // A missing file fails without setting lastError, unlike a read error below.
    if (!isFile(fname))
        return false;
    const TextFile::Content c = TextFile::read(fname);
    if (!c.ok) {
        lastError = c.error;
        return false;
    }
    // The whole file is held in memory, and GetLn walks textLines through textPos.
    textLines = c.lines;
    textEncoding = c.encoding;
    textState = TextState::Reading;
    return true;
}

bool TFileObj::open_append()
{
    // Append mode exists only for text files.
    if (filetyp != eFileText)
        return false;
    // While already writing, appended lines go on into the same buffer, so nothing is reopened.
    if (isopen && textState == TextState::Writing)
        return true;
    // A reading session is closed first; if that close fails, lastError is set and appending is
    // abandoned.
    if (isopen && !close())
        return false;
    lastError.clear();
    textLines.clear();
    textOut.clear();
    textPos = 0;
    textEncoding = TextFile::Encoding::Windows1252;
    // For an existing file, textOut starts with its full decoded text and textEncoding with its
    // encoding, so commitWrite writes the old text plus the new lines as one file in that
    // encoding.
    if (isFile(fname)) {
        QByteArray bytes;
        if (!leseGanz(fname, bytes, lastError))
            return false;
        // The whole text is kept as it is, a last line without break included,
        // so appending continues exactly where the file ends.
        textOut = TextFile::decode(bytes, &textEncoding);
        if (!prepareWrite())
            return false;
    } else if (!prepareWrite()) {
        return false;
    }
    textState = TextState::Writing;
    return isopen = true;
}

bool TFileObj::openBinary()
{
    devWriting = false;
    devCanRead = true;
    // Read-only access uses the file directly, with no memory copy and nothing committed on close;
    // GetBuf and seek then count bytes, not records.
    if (readonly) {
        auto f = std::make_unique<QFile>(fname);
        if (fname.isEmpty() || QFileInfo(fname).isDir() || !f->open(QIODevice::ReadOnly))
            return false;
        dev = std::move(f);
        return true;
    }
    // Writable access works on a QBuffer: an existing file is loaded whole, while a new one starts
    // empty.
    QByteArray data;
    if (!neuerstellen) {
        // Record files and streams are opened on an existing file only.
        if (!isFile(fname))
            return false;
        // What could not be read must not be written back on close.
        if (!leseGanz(fname, data, lastError))
            return false;
        // A stream opened for writing only cannot be read.
        devCanRead = filetyp == eFileFile;
    }
    // prepareWrite runs in both cases, so a folder that cannot take the replacement fails at open
    // rather than at close.
    if (!prepareWrite())
        return false;
    auto buf = std::make_unique<QBuffer>();
    buf->setData(data);
    // Opening a QBuffer ReadWrite does not truncate it, so the loaded data stays and the position
    // starts at 0.
    buf->open(QIODevice::ReadWrite);
    dev = std::move(buf);
    devWriting = true;
    devGeaendert = neuerstellen; // a new file is written even when nothing goes in
    return true;
}

bool TFileObj::commitWrite()
{
    if (filetyp == eFileText && textState == TextState::Writing) {
        // exchange moves the buffer out, so textOut is empty afterwards whether or not writeText
        // succeeds.
        const QString text = std::exchange(textOut, QString());
        return TextFile::writeText(fname, text, textEncoding, &lastError);
    }
    // An unchanged record file or stream is left as it is on disk.
    if (devWriting && dev && devGeaendert) {
        // The static_cast holds because devWriting is set only when dev is the QBuffer made in
        // openBinary.
        auto *buf = static_cast<QBuffer *>(dev.get());
        return TextFile::writeBytes(fname, buf->data(), &lastError);
    }
    return true;
}

bool TFileObj::close(bool save)
{
    Q_UNUSED(save)
    if (!isopen)
        return true;
    bool ok = true;
    switch (filetyp) {
    case eFileText:
        ok = commitWrite();
        textState = TextState::None;
        textLines.clear();
        textOut.clear();
        break;
    case eFileFile:
    case eFileStream:
        ok = commitWrite();
        dev.reset();
        devWriting = false;
        devGeaendert = false;
        break;
    case eFileListe:
        // With an empty fname the list is dropped without being written.
        if (ts && !fname.isEmpty())
            ok = TextFile::write(fname, *ts, listEncoding, &lastError);
        ts.reset();
        break;
    }
    // isopen is cleared even after a failed commit, and the in-memory data is already gone; the
    // result and lastError are the only trace.
    isopen = false;
    return ok;
}

bool TFileObj::closeAs(const QString &newName)
{
    if (newName.isEmpty())
        return false;
    // A list is written straight to newName and the old file stays as it was; fname changes only
    // when that write succeeds.
    if (isopen && filetyp == eFileListe) {
        const bool ok = ts && TextFile::write(newName, *ts, listEncoding, &lastError);
        ts.reset();
        isopen = false;
        if (ok)
            fname = newName;
        return ok;
    }
    // Other kinds commit under the old name first, then move the file, replacing any file at
    // newName.
    if (!close())
        return false;
    return renameTo(newName);
}

bool TFileObj::reset()
{
    if (!isopen)
        return false;
    switch (filetyp) {
    case eFileText:
        if (textState == TextState::Writing) {
            // What was written is saved, then read from its start.
            if (!close())
                return false;
            // neuerstellen is cleared only for this reopen, so openText reads the just-saved file
            // instead of starting empty; it is then restored so a later open behaves as
            // constructed.
            const bool wasNew = std::exchange(neuerstellen, false);
            const bool ok = open();
            neuerstellen = wasNew;
            return ok;
        }
        // A text file being read only rewinds its line index; nothing is read again from disk.
        textPos = 0;
        return true;
    case eFileFile:
    case eFileStream:
        // For a writable device this seeks within the memory copy; the disk file changes only on
        // close.
        return dev && dev->seek(0);
    case eFileListe:
        listeindex = 0;
        return true;
    }
    return false;
}

bool TFileObj::GetBuf(void *buf, quint16 w)
{
    qint64 nread = 0;
    return GetBuf(buf, w, nread);
}

bool TFileObj::GetBuf(void *buf, quint16 w, qint64 &nread)
{
    // nread is zeroed first, so every false return reports 0.
    nread = 0;
    if (filetyp != eFileFile && filetyp != eFileStream)
        return false;
    if (!open() || !dev || !devCanRead || !buf)
        return false;
    // Record files proper count whole records; a raw handle and a stream count bytes.
    const qint64 unit = (filetyp == eFileFile && !readonly) ? recordsize : 1;
    // Example: recordsize 128 and w 3 request 384 bytes.
    const qint64 want = qint64(w) * unit;
    const qint64 pos = dev->pos();
    qint64 got = dev->read(static_cast<char *>(buf), want);
    if (got < 0)
        return false;
    // Example: with recordsize 128, a read of 300 bytes keeps 256 and seeks back to pos+256, so
    // the 44 leftover bytes are not consumed; 2 records are reported.
    if (unit > 1 && got % unit != 0) {
        // A torn record at the end of the file is not a record.
        got -= got % unit;
        dev->seek(pos + got);
    }
    nread = got / unit;
    // End of data gives false just like an error does, and so does a w of 0.
    return nread > 0;
}

bool TFileObj::SetBuf(const void *buf, quint16 w)
{
    if (filetyp != eFileFile && filetyp != eFileStream)
        return false;
    // readonly is checked before open, so a write attempt never opens a read-only object.
    if (readonly || !buf)
        return false;
    if (!open() || !dev || !devWriting)
        return false;
    // Unlike GetBuf, every eFileFile write counts in records, because read-only handles were
    // already refused.
    const qint64 unit = filetyp == eFileFile ? recordsize : 1;
    const qint64 bytes = qint64(w) * unit;
    // devGeaendert is set before the write, so even a short write makes close commit the buffer.
    devGeaendert = true;
    return dev->write(static_cast<const char *>(buf), bytes) == bytes;
}

bool TFileObj::GetLn(QString &s, int lineindex, bool mitutf8)
{
    // s is cleared first, so a false return always leaves it empty.
    s.clear();
    if (!isopen)
        return false;
    switch (filetyp) {
    case eFileText:
        // Text lines are only read forward from textPos; lineindex plays no part.
        if (textState != TextState::Reading || textPos >= textLines.size())
            return false;
        s = textLines.at(textPos++);
        // The UTF-8 check runs only when the file as a whole was read as Windows-1252.
        if (mitutf8 && textEncoding == TextFile::Encoding::Windows1252)
            s = utf8IfValid(s);
        return true;
    case eFileListe: {
        if (!ts)
            return false;
        // Example: reading index 5 sets listeindex to 6, so the next GetLn with -1 continues after
        // it.
        const int idx = lineindex == -1 ? listeindex : lineindex;
        if (idx < 0 || idx >= ts->size())
            return false;
        s = ts->at(idx);
        listeindex = idx + 1;
        return true;
    }
    default:
        return false;
    }
}

QString TFileObj::GetLn(int lineindex, bool mitutf8)
{
    QString s;
    // The success flag is dropped, so a failed read cannot be told apart from an empty line.
    GetLn(s, lineindex, mitutf8);
    return s;
}

bool TFileObj::SetLn(const QString &s, int lineindex, bool nobreak)
{
    if (!isopen)
        return false;
    switch (filetyp) {
    case eFileText:
        if (textState != TextState::Writing)
            return false;
        // Lines build up in memory with CRLF breaks; nothing reaches the disk before close.
        textOut += s;
        if (!nobreak)
            textOut += QLatin1String("\r\n");
        return true;
    case eFileListe:
        if (!ts)
            return false;
        if (lineindex == -1) {
            ts->append(s);
            return true;
        }
        // Only existing indices are replaced; no gaps can be created.
        if (lineindex < 0 || lineindex >= ts->size())
            return false;
        (*ts)[lineindex] = s;
        return true;
    default:
        return false;
    }
}

qint64 TFileObj::size() const
{
    // Reports the file on disk, not unsaved data in memory; a directory counts as 0.
    if (fname.isEmpty())
        return 0;
    const QFileInfo info(fname);
    return info.isFile() ? info.size() : 0;
}

bool TFileObj::Delete()
{
    // Open state is dropped without committing, so pending writes are lost and close will not
    // write the file again.
    if (isopen) {
        // The contents are going away; nothing needs to be saved first.
        ts.reset();
        textOut.clear();
        textState = TextState::None;
        dev.reset();
        devWriting = false;
        devGeaendert = false;
        isopen = false;
    }
    if (!isFile(fname))
        return false;
    return QFile::remove(fname);
}

bool TFileObj::moveReplacing(const QString &from, const QString &to)
{
    // Both names must be given, the source must be an existing regular file and the target must
    // not be a directory.
    if (from.isEmpty() || to.isEmpty() || !isFile(from) || QFileInfo(to).isDir())
        return false;
    std::error_code ec;
    // rename() replaces an existing target in one step.
    std::filesystem::rename(fsPath(from), fsPath(to), ec);
    if (!ec)
        return true;
    // Only a cross-device error falls back to copying; any other rename error fails with both
    // files left as they were.
    if (ec != std::errc::cross_device_link)
        return false;
    // Another file system: copy to the target atomically, then drop the source.
    QFile src(from);
    if (!src.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = src.readAll();
    if (src.error() != QFileDevice::NoError)
        return false;
    src.close();
    if (!TextFile::writeBytes(to, data))
        return false;
    // The source is removed only after the target is fully written, so a failure before that
    // leaves the source in place.
    QFile::setPermissions(to, QFile::permissions(from));
    return QFile::remove(from);
}

bool TFileObj::renameTo(const QString &fname_neu)
{
    // The same name counts as success without touching anything, even when the file does not
    // exist.
    if (fname_neu == fname)
        return true;
    if (fname_neu.isEmpty())
        return false;
    // Pending writes are committed under the old name first, so the move carries them along.
    if (isopen && !close())
        return false;
    if (!isFile(fname))
        return false;
    if (!moveReplacing(fname, fname_neu))
        return false;
    fname = fname_neu;
    return true;
}

bool TFileObj::seek(int pos)
{
    if (!isopen || !dev || pos < 0)
        return false;
    if (filetyp == eFileFile) {
        // A read-only record file is a raw handle, so positions are bytes; otherwise pos counts
        // records. Example: recordsize 64 and pos 10 seek byte 640. Positions up to the current
        // size are allowed, so seeking to the end for appending works.
        const qint64 unit = readonly ? 1 : recordsize;
        const qint64 byte = qint64(pos) * unit;
        if (byte > dev->size())
            return false;
        return dev->seek(byte);
    }
    if (filetyp == eFileStream)
        return dev->seek(pos);
    return false;
}

bool TFileObj::Ende() const
{
    if (!isopen)
        return true;
    switch (filetyp) {
    case eFileText:
        // A text file being written is always at its end.
        return textState != TextState::Reading || textPos >= textLines.size();
    case eFileListe:
        return !ts || listeindex >= ts->size();
    case eFileFile:
    case eFileStream:
        return !dev || dev->atEnd();
    }
    return true;
}

bool TFileObj::Exists() const
{
    return isFile(fname);
}

qint32 TFileObj::toDosDateTime(const QDateTime &dt)
{
    // Invalid input and years outside 1980..2107, the span of the 7-bit year field, give -1.
    if (!dt.isValid())
        return -1;
    const QDateTime local = dt.toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    if (d.year() < 1980 || d.year() > 2107)
        return -1;
    // From high to low bits: year-1980 (7), month (4), day (5), hour (5), minute (6) and seconds/2
    // (5). Example: 2024-03-15 10:30:45 packs 44, 3, 15, 10, 30 and 22, so the odd second is
    // rounded down.
    const quint32 v = (quint32(d.year() - 1980) << 25) | (quint32(d.month()) << 21) | (quint32(d.day()) << 16)
        | (quint32(t.hour()) << 11) | (quint32(t.minute()) << 5) | quint32(t.second() / 2);
    // Years from 2044 set the top bit and give a negative qint32, but never -1, which would need
    // month 15.
    return qint32(v);
}

QDateTime TFileObj::fromDosDateTime(qint32 d)
{
    const quint32 v = quint32(d);
    const QDate date(int(v >> 25) + 1980, int((v >> 21) & 0x0F), int((v >> 16) & 0x1F));
    const QTime time(int((v >> 11) & 0x1F), int((v >> 5) & 0x3F), int(v & 0x1F) * 2);
    // Fields that form no real date or time, as in -1 or 0, give an invalid QDateTime.
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

QDateTime TFileObj::getFileDateDT()
{
    // Closing first commits pending writes, so the timestamp is that of the saved file; a failed
    // save is reported, not returned.
    if (isopen && !close())
        ErrorReport::report(lastError);
    if (!isFile(fname))
        return {};
    return QFileInfo(fname).lastModified();
}

bool TFileObj::setFileDateDT(const QDateTime &d)
{
    if (isopen && !close())
        ErrorReport::report(lastError);
    if (!d.isValid() || !isFile(fname))
        return false;
    QFile f(fname);
    // setFileTime works on an open file, so the file is opened read-only just for that.
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return f.setFileTime(d, QFileDevice::FileModificationTime);
}

qint32 TFileObj::getFileDate()
{
    // An unknown date comes back as -1.
    return toDosDateTime(getFileDateDT());
}

bool TFileObj::setFileDate(qint32 d)
{
    return setFileDateDT(fromDosDateTime(d));
}
