#pragma once

#include "TCoreObj.h"
#include "TextFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;

// Access kind of a TFileObj.
enum enumFileTyp : quint8 {
    eFileText = 0, // text file, read or written line by line
    eFileFile = 1, // record file of recordsize-byte records, or a raw read-only handle
    eFileListe = 2, // the whole file as a string list in memory, written back on close
    eFileStream = 3, // byte stream on the file
};

// One file opened in one of four kinds. Nothing is opened on construction.
//
// Writing never touches the file in place: whatever is written goes to a
// temporary file next to it (or to memory first) and replaces the file
// atomically on close, so a failed write leaves the old file as it was.
class TFileObj : public TCoreObj
{
    Q_OBJECT
public:
    TFileObj(const QString &fname, enumFileTyp filetyp, bool neuerstellen = false, bool readonly = false,
             int recordsize = 1, QObject *parent = nullptr);
    // Closes (and so saves) the file; a save that fails there is reported
    // through ErrorReport, since nobody is left to see a result.
    ~TFileObj() override;

    // Opens in the mode of the kind; true at once if already open.
    bool open();
    // eFileText only: open for appending, creating the file if it is missing.
    bool open_append();
    // Closes; eFileListe writes its list back to fname (unless fname is empty),
    // written text, records and streams are committed (a record file or
    // stream only when something was written to it or it was created new).
    // false when that fails. save has no effect. A file that could not be
    // read is never opened, so nothing is written back over it.
    bool close(bool save = true);
    // Closes and leaves the contents under newName, replacing a file there.
    bool closeAs(const QString &newName);
    // Back to the start (text and record files, list index, stream position).
    bool reset();

    // Reads w records (record file) or w bytes (raw handle, stream); opens if
    // needed. True when at least one unit was read; nread gets the count.
    bool GetBuf(void *buf, quint16 w);
    bool GetBuf(void *buf, quint16 w, qint64 &nread);
    // Writes w records or bytes; opens if needed; false when readonly.
    bool SetBuf(const void *buf, quint16 w);

    // eFileText: the next line (lineindex is ignored); with mitutf8 a line that
    // is valid UTF-8 read as Windows-1252 is decoded as UTF-8. False at the end.
    // eFileListe: lineindex -1 reads at listeindex; false past the end.
    bool GetLn(QString &s, int lineindex = -1, bool mitutf8 = false);
    QString GetLn(int lineindex, bool mitutf8);
    // eFileText: writes s and a line break (none with nobreak).
    // eFileListe: lineindex -1 appends, otherwise replaces an existing line.
    bool SetLn(const QString &s, int lineindex = -1, bool nobreak = false);

    // Byte size of fname on disk, 0 if there is none; need not be open.
    [[nodiscard]] qint64 size() const;
    // Closes if open and deletes the file; true if it was deleted.
    bool Delete();
    // Renames (moves) the file, replacing an existing target; same name is true.
    bool renameTo(const QString &fname_neu);
    // Record file: record pos; raw handle and stream: byte pos.
    bool seek(int pos);
    // End of data; true when not open.
    [[nodiscard]] bool Ende() const;
    // fname is not empty and names an existing file.
    [[nodiscard]] bool Exists() const;

    // Modification time as packed DOS date-time (-1 when unknown); close first.
    qint32 getFileDate();
    bool setFileDate(qint32 d);
    QDateTime getFileDateDT();
    bool setFileDateDT(const QDateTime &d);

    [[nodiscard]] QString GetFileName() const { return fname; }
    [[nodiscard]] enumFileTyp DateiTyp() const { return filetyp; }
    [[nodiscard]] bool IstOffen() const { return isopen; }
    [[nodiscard]] bool isReadonly() const { return readonly; }
    [[nodiscard]] int ListenPosition() const { return listeindex; }
    // The lines in eFileListe mode while open, else nullptr.
    [[nodiscard]] QStringList *Liste() { return ts.get(); }
    // German text of the last failed read or save, empty when none failed.
    [[nodiscard]] QString fehlerText() const { return lastError; }

    // Packed DOS date-time <-> local date-time.
    [[nodiscard]] static qint32 toDosDateTime(const QDateTime &dt);
    [[nodiscard]] static QDateTime fromDosDateTime(qint32 d);
    // Moves a file onto newName, replacing a file there atomically; the target
    // is never deleted before the move has succeeded.
    [[nodiscard]] static bool moveReplacing(const QString &from, const QString &to);

private:
    enum class TextState { None, Reading, Writing };

    bool openText();
    bool openBinary();
    bool prepareWrite();
    bool commitWrite();

    QString fname;
    enumFileTyp filetyp;
    bool readonly;
    bool neuerstellen;
    bool isopen = false;
    quint32 recordsize;
    int listeindex = 0;

    std::unique_ptr<QStringList> ts; // eFileListe lines while open
    TextFile::Encoding listEncoding = TextFile::Encoding::Windows1252;

    TextState textState = TextState::None; // eFileText
    QStringList textLines; // lines being read
    int textPos = 0;
    QString textOut; // text being written
    TextFile::Encoding textEncoding = TextFile::Encoding::Windows1252;

    std::unique_ptr<QIODevice> dev; // eFileFile, eFileStream
    bool devCanRead = false;
    bool devWriting = false; // dev is a memory copy to commit on close
    bool devGeaendert = false; // something was written (or the file is new)

    QString lastError;
};
