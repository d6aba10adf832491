#pragma once

#include "TCoreObj.h"
#include "TSingleton.h"

#include <QDateTime>
#include <QFileInfoList>
#include <QString>

#include <functional>

// Progress steps of a copy.
enum enumKopieFortschritt : quint8 {
    eKopieFInit,
    eKopieFProgress,
    eKopieFEnd,
    eKopieFKonvInit,
    eKopieFKonvProgress,
    eKopieFKonvEnd,
};

// Progress callback of Kopiere. Byte counts are 64-bit so files over 2 GiB
// report correctly. Setting abbruchangefordert stops the copy.
using PFortschrittKopie =
    std::function<void(enumKopieFortschritt mode, qint64 aktuellakt, qint64 aktuellges, const QString &aktuelltext,
                       qint64 gesamtakt, qint64 gesamtges, const QString &gesamttext, bool &abbruchangefordert)>;

// Directory entry attributes as the enumeration reports them.
enum : int {
    faReadOnly = 0x01,
    faHidden = 0x02,
    faSysFile = 0x04,
    faVolumeID = 0x08,
    faDirectory = 0x10,
    faArchive = 0x20,
    faNormal = 0x80,
    faSymLink = 0x400,
    faAnyFile = 0x1FF,
};

// One result of FindFirst/FindNext.
struct TSearchRec
{
    qint32 Time = 0; // modification time, packed DOS date-time
    qint64 Size = 0;
    int Attr = 0;
    QString Name;
    int ExcludeAttr = 0;
    QDateTime TimeStamp; // modification time
    // Enumeration state.
    QFileInfoList entries;
    qsizetype next = 0;
};

// Settings of a file dialog (what a dialog component would hold).
struct TFileDialogSettings
{
    QString FileName;
    QString DefaultExt;
    QString Title;
    QString Filter; // "Beschreibung|*.ext|Beschreibung|*.ext"
    QString InitialDir;
};

// A request handed to the program's file dialog, if one is installed.
// The dialog hides a read-only option, leaves the current directory alone and
// asks before overwriting when saving.
struct TFileDialogRequest
{
    TFileDialogSettings settings;
    bool isOpenDialog = true;
    quintptr parentHandle = 0;
};

// The file-system service: existence tests, copying, renaming, deleting,
// directories, path and extension operations, dialogs and the shell.
// Path splitting treats "/", "\" and ":" as separators; paths built here end in "/".
class TFileBaseObj
    : public TCoreObj
    , public TSingleton<TFileBaseObj>
{
    Q_OBJECT
public:
    static constexpr const char kDienstName[] = "TFileBaseObj";
    explicit TFileBaseObj(QObject *parent = nullptr);
    ~TFileBaseObj() override;

    // The five operations the rest of the program uses.
    // An existing file (not a directory); symbolic links are followed.
    [[nodiscard]] bool fileexists(const QString &name) const;
    // Copies source to dest, replacing dest atomically; true on success.
    bool CopyFile(const QString &source, const QString &dest);
    // Renames a file, replacing an existing target. Same name: true, no change.
    // Missing source: false, an existing target is left alone.
    bool RenameDat(const QString &altname, const QString &neuname);
    // Hands a web address (http, https) or mail link to the desktop's
    // default action through the program's ShellOpener; false when it is
    // refused. Anything else (files, other schemes) is refused with a German
    // error report and never reaches the desktop.
    bool MimeAusfuehren(const QString &Dateiname);
    // The directory name with a trailing separator; "" stays "", a name ending
    // in "\", "/", ":" or NUL stays as it is, otherwise "/" is appended.
    [[nodiscard]] static QString AddBackSlash(const QString &DirName);

    // A file name inside dir found without regard to case: the existing entry
    // whose name equals name exactly or, failing that, ignoring case (the
    // first in name order). Returns dir joined with that entry, or with name
    // as given when nothing matches (so a new file gets the given name).
    [[nodiscard]] QString ResolveCaseInsensitive(const QString &dir, const QString &name) const;
    [[nodiscard]] QString ResolveCaseInsensitive(const QString &path) const;

    // The other operations of the service.
    [[nodiscard]] bool IsWindowsNT() const { return true; } // callers branch on it; always true here
    bool EraseDat(const QString &name);
    [[nodiscard]] qint64 SizeDat(const QString &name) const;
    [[nodiscard]] bool directoryexists(const QString &name) const;

    // Copies in 8192-byte blocks, reporting sourcekurz and the bytes copied.
    bool KopiereMitAnzeige(const QString &source, const QString &dest, const QString &sourcekurz,
                           const std::function<void(const QString &)> &lprogress,
                           const std::function<void(qint64 akt, qint64 ges)> &progressbar);
    bool Kopiere(const QString &source, const QString &dest, const QString &sourcekurz,
                 const PFortschrittKopie &OnFortschritt);

    bool ChDir(const QString &s, bool erstellen);
    [[nodiscard]] QString GetDir() const;
    bool MkDir(const QString &s);
    bool CreateDir(const QString &s);
    bool RemoveDir(const QString &s);
    bool ForceDirectories(const QString &Dir);

    // Directory enumeration: 0 when an entry was found, else an error code
    // (2 no match, 3 no such folder, 18 no more entries).
    int FindFirst(const QString &Path, int Attr, TSearchRec &F);
    int FindNext(TSearchRec &F);
    void FindClose(TSearchRec &F);

    [[nodiscard]] QString ExtractFileName(const QString &FileName) const;
    [[nodiscard]] QString ExtractFileDir(const QString &FileName) const;
    [[nodiscard]] QString ExtractFilePath(const QString &FileName) const;
    [[nodiscard]] QString ExtractFilePathOhneLW(const QString &FileName) const;
    // Extension without its dot; "" when there is none.
    [[nodiscard]] QString JustExtension(const QString &Name) const;
    // Directory part without the trailing separator (a root keeps it).
    [[nodiscard]] QString JustPathname(const QString &PathName) const;
    bool HasExtension(const QString &Name, quint16 &DotPos) const;
    [[nodiscard]] QString changeextension(const QString &filename, const QString &newext) const;
    [[nodiscard]] QString GetNurDateiname(const QString &Dateiname) const;

    // CopyFile / a move by copy and delete; without overwrite an existing
    // toFile stays and the result is false. title and whandle have no effect.
    bool CopyFileXP(const QString &fromFile, const QString &toFile, const QString &title, bool overwrite,
                    quintptr whandle);
    bool MoveFileXP(const QString &fromFile, const QString &toFile, const QString &title, bool overwrite,
                    quintptr whandle);
    bool RenameDirXP(const QString &DirFrom, const QString &DirTo);
    // The files of fromDir into toDir: one level, with komplett the whole
    // tree. Without overwrite existing targets stay (a move then keeps those
    // sources and reports false). A move removes the sub-folders it emptied.
    bool CopyDirXP(const QString &fromDir, const QString &toDir, bool komplett, bool overwrite, quintptr whandle);
    bool MoveDirXP(const QString &fromDir, const QString &toDir, bool komplett, bool overwrite, quintptr whandle);
    // Has no effect (deleting folders goes through LoescheVerzeichnis).
    bool DelDirXP(const QString &dir, bool still, quintptr whandle);
    // Deletes a folder, with its contents when rekursiv. Refuses "" and "/".
    bool LoescheVerzeichnis(const QString &v, bool rekursiv);
    // Deletes every file whose name ends with Endung (ignoring case), then
    // renames the first ".SAV" file to the same name ending in "DAT".
    // Returns the number of files deleted.
    int LoescheDateien(const QString &Verzeichnis, const QString &Endung,
                       const std::function<void(const QString &)> &lgefunden,
                       const std::function<void(int akt, int ges)> &progress);
    [[nodiscard]] qint64 OrdnerGroesse(const QString &Verzeichnis) const;
    // Files whose extension is one of those named in endungen (".JPG;.PNG",
    // any case, any separator).
    [[nodiscard]] int AnzDateienImOrdner(const QString &ordner, const QString &endungen) const;
    // Name of the adirbildnr-th (1-based, name order) such file, or "".
    [[nodiscard]] QString DateiImOrdner(const QString &ordner, int adirbildnr, const QString &endungen) const;
    // A path with a drive (":"), a network share ("\\") or from the root ("/").
    [[nodiscard]] bool IstRootDir(const QString &adir) const;
    // Modification time as local date-time text; "" for a missing file.
    [[nodiscard]] QString FileAge(const QString &dateiname) const;

    // File dialogs go to the handler the user interface installs; without
    // one they give false.
    bool OpenSaveFileDialog(quintptr ParentHandle, const QString &DefExt, const QString &Filter,
                            const QString &InitialDir, const QString &Title, QString &FileName, bool IsOpenDialog);
    bool OpenFileOrOpenDialog(quintptr Parenthandle, TFileDialogSettings &opendialog, const QString &frage,
                              const QString &dateiendung);
    bool SaveFileOrSaveDialog(quintptr Parenthandle, TFileDialogSettings &savedialog, const QString &frage,
                              const QString &dateiendung);
    // No directory picker here: neudir is cleared unless it names a folder
    // with entries; false (nothing was picked). The current directory stays.
    bool SelectDirectory(const QString &caption, QString &neudir);
    // No dialog here: empty results.
    QString AdvSelectDirectory(const QString &caption, const QString &initialDir);
    QString HoleDateinameDlg(const QString &title, const QString &filter, const QString &initialDir);
    QString SaveDateinameDlg(const QString &title, const QString &filter, const QString &initialDir);

    // The file dialog seam, installed by the user interface (and by tests).
    using FileDialogHandler = std::function<bool(const TFileDialogRequest &, QString &FileName)>;
    static void setFileDialogHandler(FileDialogHandler handler);

private:
    bool dirXP(const QString &fromDir, const QString &toDir, bool komplett, bool overwrite, bool verschieben);
    bool copyBlocks(const QString &source, const QString &dest, qint64 blockSize,
                    const std::function<bool(qint64 done, qint64 total)> &progress);
    [[nodiscard]] QFileInfoList filesWithExtensions(const QString &ordner, const QString &endungen) const;

    QString m_lastCopyFailure; // message of the last failed copy, empty after an abort
};

// The one instance of the program.
inline TFileBaseObj &oFileBase()
{
    return TFileBaseObj::dienst();
}
