/*
 * Implements the file-system service on top of Qt's file classes, treating "/", "\" and ":" as
 * path delimiters when splitting names. Every file copy, including whole-folder copies and moves
 * through dirXP, runs through copyBlocks, which writes into a TextFile::Writer and commits it only
 * when every block was written; the outcome's message is kept in m_lastCopyFailure, and only
 * Kopiere and KopiereMitAnzeige report it. Enumeration keeps its state inside the TSearchRec:
 * FindFirst must come first and collects all matches, FindNext hands them out one by one, and
 * FindClose drops the list. File dialogs go to one handler shared by every instance, installed
 * through setFileDialogHandler; without it the dialog calls return false.
 */
#include "TFileBaseObj.h"

#include "ErrorReport.h"
#include "ShellOpener.h"
#include "TFileObj.h"
#include "TextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace {

// Function-local static, so it is created on first use and shared by all instances; it stays empty
// until setFileDialogHandler is called.
TFileBaseObj::FileDialogHandler &dialogHandler()
{
    static TFileBaseObj::FileDialogHandler handler;
    return handler;
}

bool isPathDelim(QChar c)
{
    return c == u'/' || c == u'\\';
}

// Counting ":" lets drive prefixes split off like folders; isPathDelim alone is used where only
// real separators matter.
bool isDelim(QChar c)
{
    return isPathDelim(c) || c == u':';
}

// Index of the last "/", "\" or ":", or -1 when there is none: "C:\a\b.txt" gives 4.
qsizetype lastDelimiter(const QString &s)
{
    for (qsizetype i = s.size() - 1; i >= 0; --i)
        if (isDelim(s.at(i)))
            return i;
    return -1;
}

// The message text comes first, then the path on its own line with native separators.
void reportWithPath(const QString &text, const QString &path)
{
    ErrorReport::report(text + u'\n' + QDir::toNativeSeparators(path));
}

QString withoutTrailingSeparator(QString dir)
{
    // The size check keeps a lone "/" from being emptied: "a//" becomes "a", but "/" stays "/".
    while (dir.size() > 1 && isPathDelim(dir.back()))
        dir.chop(1);
    return dir;
}

bool sameFile(const QString &a, const QString &b)
{
    // canonicalFilePath is empty for a missing file, so a missing first path always gives false,
    // and two missing paths never count as the same.
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// Each failure maps to one message in copyBlocks; Aborted has none, so a cancelled copy is not
// reported.
enum class CopyResult { Ok, SourceOpen, DestOpen, ReadFailed, WriteFailed, Aborted };

} // namespace

TFileBaseObj::TFileBaseObj(QObject *parent)
    : TCoreObj(parent)
{ }

TFileBaseObj::~TFileBaseObj() = default;

// ---- the five operations used elsewhere ----

bool TFileBaseObj::fileexists(const QString &name) const
{
    return !name.isEmpty() && QFileInfo(name).isFile();
}

bool TFileBaseObj::CopyFile(const QString &source, const QString &dest)
{
    // One-MiB blocks (1 << 20 = 1048576 bytes) and no progress callback; a failure leaves its
    // message in m_lastCopyFailure without reporting it.
    return copyBlocks(source, dest, 1 << 20, {});
}

bool TFileBaseObj::RenameDat(const QString &altname, const QString &neuname)
{
    TFileObj f(altname, eFileFile, false, false, 1);
    return f.renameTo(neuname);
}

bool TFileBaseObj::MimeAusfuehren(const QString &Dateiname)
{
    // Only web and mail addresses leave the program: a downloaded or
    // hostile text must not start a program or open a local file.
    QString grund;
    // An empty result means refused; grund then holds the reason, which is reported before
    // returning false.
    if (ShellOpener::erlaubteUrl(Dateiname, &grund).isEmpty()) {
        ErrorReport::report(grund);
        return false;
    }
    return ShellOpener::current().open(Dateiname);
}

QString TFileBaseObj::AddBackSlash(const QString &DirName)
{
    if (DirName.isEmpty())
        return DirName;
    const QChar last = DirName.back();
    // A trailing ":" or NUL counts as already terminated, so "C:" stays "C:" while "data" becomes
    // "data/".
    if (isDelim(last) || last == QChar(0))
        return DirName;
    return DirName + u'/';
}

QString TFileBaseObj::ResolveCaseInsensitive(const QString &dir, const QString &name) const
{
    // With an empty dir, base is empty too, so the name is looked up relative to the current
    // directory.
    const QString base = AddBackSlash(dir);
    const QString exact = base + name;
    // An exact hit skips listing the folder; an empty name gives back just the base.
    if (name.isEmpty() || QFileInfo::exists(exact))
        return exact;
    // The listing is sorted by name, so when several entries differ only in case, the first in
    // that order is returned.
    const QStringList entries =
        QDir(dir.isEmpty() ? QStringLiteral(".") : dir)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return base + e;
    return exact;
}

QString TFileBaseObj::ResolveCaseInsensitive(const QString &path) const
{
    // Splits after the last delimiter and keeps it on the folder side: "data/Save.dat" becomes
    // "data/" and "Save.dat"; with no delimiter the current directory is searched.
    const qsizetype i = lastDelimiter(path);
    if (i < 0)
        return ResolveCaseInsensitive(QString(), path);
    return ResolveCaseInsensitive(path.left(i + 1), path.mid(i + 1));
}

// ---- files ----

bool TFileBaseObj::EraseDat(const QString &name)
{
    // Missing files and directories give false without any removal attempt.
    return fileexists(name) && QFile::remove(name);
}

qint64 TFileBaseObj::SizeDat(const QString &name) const
{
    return TFileObj(name, eFileFile, false, false, 1).size();
}

bool TFileBaseObj::directoryexists(const QString &name) const
{
    return !name.isEmpty() && QFileInfo(name).isDir();
}

// Copies through a temporary file that replaces dest only when complete.
// progress is called once at the start (0) and after each block; returning
// false from it aborts the copy and leaves dest as it was.
bool TFileBaseObj::copyBlocks(const QString &source, const QString &dest, qint64 blockSize,
                              const std::function<bool(qint64 done, qint64 total)> &progress)
{
    CopyResult r = CopyResult::Ok;
    QFile src(source);
    // The writer exists before the checks so that every branch below can finish with it.
    TextFile::Writer dst(dest);
    // Directories and anything else that is not a regular file are refused as sources.
    if (source.isEmpty() || !QFileInfo(source).isFile() || !src.open(QIODevice::ReadOnly)) {
        r = CopyResult::SourceOpen;
    } else if (dest.isEmpty() || QFileInfo(dest).isDir() || !dst.open()) {
        r = CopyResult::DestOpen;
    } else {
        const qint64 total = src.size();
        qint64 done = 0;
        // One buffer serves every read; only the first n bytes of each read are written.
        QByteArray block(blockSize, Qt::Uninitialized);
        // The first progress call comes before any data is read, so the callback can stop the copy
        // before dest is touched.
        if (progress && !progress(0, total))
            r = CopyResult::Aborted;
        // A 20000-byte file in 8192-byte blocks reports 0, 8192, 16384 and 20000, then the read
        // returns 0 and the loop ends with Ok.
        while (r == CopyResult::Ok) {
            const qint64 n = src.read(block.data(), blockSize);
            if (n < 0) {
                r = CopyResult::ReadFailed;
                break;
            }
            // A read of 0 bytes means end of file, also for an empty source, which yields an empty
            // dest.
            if (n == 0)
                break;
            if (!dst.write(QByteArrayView(block.constData(), n))) {
                r = CopyResult::WriteFailed;
                break;
            }
            done += n;
            if (progress && !progress(done, total))
                r = CopyResult::Aborted;
        }
        if (r == CopyResult::Ok) {
            // Like a platform copy: same permissions and modification time.
            dst.setDateiAngaben(src.permissions(), QFileInfo(src).lastModified());
            if (!dst.commit())
                r = CopyResult::WriteFailed;
        } else {
            // Any failure or abort discards the partial output, so an existing dest keeps its old
            // content.
            dst.cancel();
        }
    }
    // Cleared on every call, so after success or an abort it is empty and the callers below report
    // nothing.
    m_lastCopyFailure.clear();
    switch (r) {
    case CopyResult::Ok:
        return true;
    case CopyResult::SourceOpen:
        m_lastCopyFailure = QStringLiteral("Fehler beim Öffnen von") + u'\n' + QDir::toNativeSeparators(source);
        break;
    case CopyResult::DestOpen:
        m_lastCopyFailure = QStringLiteral("Fehler beim Öffnen von") + u'\n' + QDir::toNativeSeparators(dest);
        break;
    case CopyResult::ReadFailed:
        m_lastCopyFailure = QStringLiteral("Fehler beim Lesen von") + u'\n' + QDir::toNativeSeparators(source);
        break;
    case CopyResult::WriteFailed:
        m_lastCopyFailure = QStringLiteral("Fehler beim Schreiben von") + u'\n' + QDir::toNativeSeparators(dest);
        break;
    case CopyResult::Aborted:
        break;
    }
    return false;
}

bool TFileBaseObj::KopiereMitAnzeige(const QString &source, const QString &dest, const QString &sourcekurz,
                                     const std::function<void(const QString &)> &lprogress,
                                     const std::function<void(qint64 akt, qint64 ges)> &progressbar)
{
    if (lprogress)
        lprogress(sourcekurz);
    // The callback always returns true, so this copy cannot be stopped; the bar first gets (0,
    // total).
    const bool ok = copyBlocks(source, dest, 8192, [&](qint64 done, qint64 total) {
        if (progressbar)
            progressbar(done, total);
        return true;
    });
    if (!ok && !m_lastCopyFailure.isEmpty())
        ErrorReport::report(m_lastCopyFailure);
    return ok;
}

bool TFileBaseObj::Kopiere(const QString &source, const QString &dest, const QString &sourcekurz,
                           const PFortschrittKopie &OnFortschritt)
{
    bool abbruch = false;
    const bool ok = copyBlocks(source, dest, 8192, [&](qint64 done, qint64 total) {
        if (OnFortschritt)
            OnFortschritt(done == 0 ? eKopieFInit : eKopieFProgress, done, total, sourcekurz, done, total, sourcekurz,
                          abbruch);
        // Setting abbruch in the callback makes this return false, so copyBlocks aborts and
        // nothing is reported.
        return !abbruch;
    });
    if (ok && OnFortschritt) {
        // The end step takes its size from the committed dest.
        const qint64 total = QFileInfo(dest).size();
        OnFortschritt(eKopieFEnd, total, total, sourcekurz, total, total, sourcekurz, abbruch);
    }
    if (!ok && !m_lastCopyFailure.isEmpty())
        ErrorReport::report(m_lastCopyFailure);
    return ok;
}

bool TFileBaseObj::CopyFileXP(const QString &fromFile, const QString &toFile, const QString &title, bool overwrite,
                              quintptr whandle)
{
    Q_UNUSED(title)
    Q_UNUSED(whandle)
    // Without overwrite an existing target stays and the copy fails.
    if (!overwrite && QFileInfo::exists(toFile) && !sameFile(fromFile, toFile))
        return false;
    return CopyFile(fromFile, toFile);
}

bool TFileBaseObj::MoveFileXP(const QString &fromFile, const QString &toFile, const QString &title, bool overwrite,
                              quintptr whandle)
{
    Q_UNUSED(title)
    Q_UNUSED(whandle)
    // Moving a file onto itself must not end with deleting it.
    if (sameFile(fromFile, toFile))
        return true;
    if (!overwrite && QFileInfo::exists(toFile))
        return false;
    // A move is a copy followed by removing the source; if the copy fails the source stays, and if
    // removal fails both files remain and the result is false.
    if (!copyBlocks(fromFile, toFile, 1 << 20, {}))
        return false;
    return QFile::remove(fromFile);
}

// ---- directories ----

bool TFileBaseObj::ChDir(const QString &s, bool erstellen)
{
    // With erstellen a missing folder is created with all its parents; an empty name or a failed
    // creation is reported. Without erstellen only setCurrent's result counts.
    if (erstellen && !directoryexists(s) && (s.isEmpty() || !QDir().mkpath(s))) {
        reportWithPath(QStringLiteral("Fehler beim Erstellen des Ordners"), s);
        return false;
    }
    return QDir::setCurrent(s);
}

QString TFileBaseObj::GetDir() const
{
    return QDir::currentPath();
}

bool TFileBaseObj::MkDir(const QString &s)
{
    if (directoryexists(s))
        return true;
    // mkdir creates a single level, so a missing parent ends in the error report; an existing
    // folder gives true with no report.
    if (s.isEmpty() || !QDir().mkdir(s)) {
        reportWithPath(QStringLiteral("Fehler beim Erstellen des Ordners"), s);
        return false;
    }
    return true;
}

bool TFileBaseObj::CreateDir(const QString &s)
{
    // The same check as MkDir but without any report.
    return directoryexists(s) || (!s.isEmpty() && QDir().mkdir(s));
}

bool TFileBaseObj::RemoveDir(const QString &s)
{
    // rmdir removes only an empty folder.
    return !s.isEmpty() && QDir().rmdir(s);
}

bool TFileBaseObj::ForceDirectories(const QString &Dir)
{
    // Trailing separators are stripped first ("a/b/" becomes "a/b"); the report shows Dir as
    // given.
    const QString d = withoutTrailingSeparator(Dir);
    if (d.isEmpty() || !QDir().mkpath(d)) {
        reportWithPath(QStringLiteral("Verzeichnis konnte nicht erstellt werden."), Dir);
        return false;
    }
    return true;
}

bool TFileBaseObj::RenameDirXP(const QString &DirFrom, const QString &DirTo)
{
    // Trailing separators are cut on both sides before renaming.
    return directoryexists(DirFrom) && !DirTo.isEmpty()
        && QDir().rename(withoutTrailingSeparator(DirFrom), withoutTrailingSeparator(DirTo));
}

bool TFileBaseObj::CopyDirXP(const QString &fromDir, const QString &toDir, bool komplett, bool overwrite,
                             quintptr whandle)
{
    Q_UNUSED(whandle)
    return dirXP(fromDir, toDir, komplett, overwrite, false);
}

bool TFileBaseObj::MoveDirXP(const QString &fromDir, const QString &toDir, bool komplett, bool overwrite,
                             quintptr whandle)
{
    Q_UNUSED(whandle)
    return dirXP(fromDir, toDir, komplett, overwrite, true);
}

// Copies or moves the files of fromDir into toDir: one level, or with
// komplett the whole tree (folders are created as needed; linked folders are
// not followed). Without overwrite an existing target stays: a copy counts
// that as done, a move as not done (the source stays). A move removes the
// sub-folders it emptied; fromDir itself stays.
bool TFileBaseObj::dirXP(const QString &fromDir, const QString &toDir, bool komplett, bool overwrite, bool verschieben)
{
    // The target is created with its parents first; if that fails, nothing is copied.
    if (!directoryexists(fromDir) || toDir.isEmpty() || !QDir().mkpath(toDir))
        return false;
    const QDir von(fromDir);
    const QDir nach(toDir);
    // The empty entry stands for fromDir itself and stays first.
    QStringList ordner{QString()}; // relative to fromDir, parents before children
    if (komplett) {
        // NoSymLinks keeps linked folders out of the list, so the walk never enters them.
        QDirIterator it(fromDir, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            ordner << von.relativeFilePath(it.next());
        // Sorting from the second entry keeps "" first, and sorting by text puts a parent before
        // its children: "b/c", "a", "b" becomes "a", "b", "b/c".
        std::sort(ordner.begin() + 1, ordner.end());
    }
    bool ok = true;
    for (const QString &rel : std::as_const(ordner)) {
        const QString quelle = rel.isEmpty() ? fromDir : von.filePath(rel);
        const QString ziel = rel.isEmpty() ? toDir : nach.filePath(rel);
        // A target inside the source would be copied into itself again.
        if (sameFile(quelle, toDir))
            continue;
        // A folder that cannot be created marks failure, but the remaining folders are still
        // processed.
        if (!QDir().mkpath(ziel)) {
            ok = false;
            continue;
        }
        // Files only; sub-folders are handled through their own entry in ordner.
        const QFileInfoList files = QDir(quelle).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QFileInfo &fi : files) {
            const QString target = AddBackSlash(ziel) + fi.fileName();
            // A file that already is its target, e.g. when both trees meet through a link, is left
            // alone.
            if (sameFile(fi.filePath(), target))
                continue;
            if (!overwrite && QFileInfo::exists(target)) {
                if (verschieben)
                    ok = false; // not moved: the source stays
                continue;
            }
            // A move removes a source file only after its copy succeeded.
            if (!CopyFile(fi.filePath(), target))
                ok = false;
            else if (verschieben && !QFile::remove(fi.filePath()))
                ok = false;
        }
    }
    if (verschieben && komplett) {
        // Deepest first, so a parent is empty when its turn comes.
        for (auto it = ordner.crbegin(); it != ordner.crend(); ++it)
            if (!it->isEmpty())
                QDir(fromDir).rmdir(*it); // keeps folders that still hold something
    }
    return ok;
}

bool TFileBaseObj::DelDirXP(const QString &dir, bool still, quintptr whandle)
{
    // Always false and touches nothing.
    Q_UNUSED(dir)
    Q_UNUSED(still)
    Q_UNUSED(whandle)
    return false;
}

bool TFileBaseObj::LoescheVerzeichnis(const QString &v, bool rekursiv)
{
    if (!directoryexists(v))
        return false;
    // Never wipe the whole file system by an empty or root path.
    const QString canonical = QFileInfo(v).canonicalFilePath();
    if (canonical.isEmpty() || canonical == QLatin1String("/"))
        return false;
    if (rekursiv)
        return QDir(v).removeRecursively();
    return QDir().rmdir(v);
}

int TFileBaseObj::LoescheDateien(const QString &Verzeichnis, const QString &Endung,
                                 const std::function<void(const QString &)> &lgefunden,
                                 const std::function<void(int akt, int ges)> &progress)
{
    // An empty ending would match every file of the folder.
    if (Endung.isEmpty() || !directoryexists(Verzeichnis))
        return 0;
    const QDir dir(Verzeichnis);
    // The folder is listed once and filtered before deleting, so removals do not disturb the
    // listing; Endung ".tmp" matches both "a.tmp" and "b.TMP".
    const QFileInfoList all = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    QFileInfoList hits;
    for (const QFileInfo &fi : all)
        if (fi.fileName().endsWith(Endung, Qt::CaseInsensitive))
            hits << fi;
    int deleted = 0;
    for (int i = 0; i < hits.size(); ++i) {
        if (lgefunden)
            lgefunden(hits.at(i).fileName());
        // A file that cannot be removed is not counted but still advances progress: three hits
        // report (1,3), (2,3), (3,3).
        if (QFile::remove(hits.at(i).filePath()))
            ++deleted;
        if (progress)
            progress(i + 1, int(hits.size()));
    }
    // Listed again after deleting, so a ".SAV" file removed above is not renamed.
    const QFileInfoList rest = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &fi : rest) {
        const QString name = fi.fileName();
        if (name.endsWith(QLatin1String(".SAV"), Qt::CaseInsensitive)) {
            // "x.dat" is the same file as "x.DAT" where names ignore case.
            const QString target =
                ResolveCaseInsensitive(fi.path(), name.left(name.size() - 3) + QStringLiteral("DAT"));
            RenameDat(fi.filePath(), target);
            // Only the first ".SAV" file in name order is renamed.
            break;
        }
    }
    return deleted;
}

qint64 TFileBaseObj::OrdnerGroesse(const QString &Verzeichnis) const
{
    // A missing folder counts as size 0.
    if (!directoryexists(Verzeichnis))
        return 0;
    qint64 total = 0;
    // Links are not followed: a link to a parent folder would never end.
    QDirIterator it(Verzeichnis, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

QFileInfoList TFileBaseObj::filesWithExtensions(const QString &ordner, const QString &endungen) const
{
    QFileInfoList out;
    if (!directoryexists(ordner))
        return out;
    // Both sides are upper-cased, so extensions match in any case.
    const QString wanted = endungen.toUpper();
    const QFileInfoList files = QDir(ordner).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &fi : files) {
        quint16 dot = 0;
        if (!HasExtension(fi.fileName(), dot))
            continue;
        // HasExtension's position points past the dot, so dot - 1 starts at the dot: "a.jpg" gives
        // ".JPG".
        const QString ext = fi.fileName().mid(dot - 1).toUpper(); // ".JPG"
        // A bare "." (name ending in a dot) is skipped.
        if (ext.size() < 2)
            continue;
        // The extension must occur as a whole: ".J" does not match ".JPG".
        qsizetype from = 0;
        for (;;) {
            const qsizetype at = wanted.indexOf(ext, from);
            if (at < 0)
                break;
            const qsizetype end = at + ext.size();
            // A hit counts only when followed by the end of the list or a non-alphanumeric
            // character: in ".JPG;.PNG", ".J" is followed by "P" and fails, ".JPG" is followed by
            // ";" and matches.
            if (end >= wanted.size() || !wanted.at(end).isLetterOrNumber()) {
                out << fi;
                break;
            }
            // Searching again one position further finds a later, complete occurrence of the same
            // text.
            from = at + 1;
        }
    }
    return out;
}

int TFileBaseObj::AnzDateienImOrdner(const QString &ordner, const QString &endungen) const
{
    // The folder is listed afresh on each call.
    return int(filesWithExtensions(ordner, endungen).size());
}

QString TFileBaseObj::DateiImOrdner(const QString &ordner, int adirbildnr, const QString &endungen) const
{
    const QFileInfoList files = filesWithExtensions(ordner, endungen);
    // Positions are 1-based in name order; 0, negatives and numbers past the end give "".
    if (adirbildnr < 1 || adirbildnr > files.size())
        return {};
    return files.at(adirbildnr - 1).fileName();
}

bool TFileBaseObj::IstRootDir(const QString &adir) const
{
    // Only the text is checked: a ":" anywhere counts, so "C:foo" is true and "foo/bar" false.
    return adir.contains(u':') || adir.startsWith(QLatin1String("\\\\")) || adir.startsWith(u'/');
}

QString TFileBaseObj::FileAge(const QString &dateiname) const
{
    if (!fileexists(dateiname))
        return {};
    const QDateTime dt = QFileInfo(dateiname).lastModified();
    const QLocale locale;
    // The date follows the locale's short format; the time is always 24-hour hh:mm:ss.
    return locale.toString(dt.date(), QLocale::ShortFormat) + u' ' + dt.time().toString(QStringLiteral("hh:mm:ss"));
}

// ---- enumeration ----

namespace {
// Sets only directory or archive, hidden, read-only and symlink bits; faSysFile and faVolumeID are
// never set. "." and ".." are never marked hidden.
int attributesOf(const QFileInfo &fi)
{
    int a = 0;
    if (fi.isDir())
        a |= faDirectory;
    else
        a |= faArchive;
    if (fi.isHidden() && fi.fileName() != QLatin1String(".") && fi.fileName() != QLatin1String(".."))
        a |= faHidden;
    // Read-only means not writable for this process.
    if (!fi.isWritable())
        a |= faReadOnly;
    if (fi.isSymLink())
        a |= faSymLink;
    return a;
}

void fillSearchRec(TSearchRec &F, const QFileInfo &fi)
{
    F.Name = fi.fileName();
    F.Attr = attributesOf(fi);
    // Directories report size 0.
    F.Size = fi.isDir() ? 0 : fi.size();
    F.TimeStamp = fi.lastModified();
    F.Time = TFileObj::toDosDateTime(F.TimeStamp);
}
} // namespace

int TFileBaseObj::FindFirst(const QString &Path, int Attr, TSearchRec &F)
{
    // Resetting drops any entries left from an earlier search.
    F = TSearchRec();
    QString dir = ExtractFilePath(Path);
    QString mask = ExtractFileName(Path);
    if (dir.isEmpty())
        dir = QStringLiteral(".");
    // "*.*" becomes "*" so names without a dot also match.
    if (mask.isEmpty() || mask == QLatin1String("*.*"))
        mask = QStringLiteral("*");
    if (!directoryexists(dir))
        return 3;
    // The hidden, system and directory bits not asked for in Attr are excluded: faAnyFile excludes
    // nothing, while 0 leaves out hidden entries and folders but keeps plain files.
    F.ExcludeAttr = ~Attr & (faHidden | faSysFile | faDirectory);
    QDir::Filters filters = QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System;
    // Dirs without NoDotAndDotDot lists "." and "..", so they are returned whenever folders are
    // included; names are sorted ignoring case.
    const QFileInfoList all = QDir(dir).entryInfoList({mask}, filters, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &fi : all)
        if ((attributesOf(fi) & F.ExcludeAttr) == 0)
            F.entries << fi;
    if (F.entries.isEmpty())
        return 2;
    fillSearchRec(F, F.entries.at(0));
    // Entry 0 is already in F, so FindNext starts at 1.
    F.next = 1;
    return 0;
}

int TFileBaseObj::FindNext(TSearchRec &F)
{
    // At the end F keeps the last entry's fields.
    if (F.next >= F.entries.size())
        return 18;
    fillSearchRec(F, F.entries.at(F.next++));
    return 0;
}

void TFileBaseObj::FindClose(TSearchRec &F)
{
    // After this FindNext returns 18 until a new FindFirst.
    F.entries.clear();
    F.next = 0;
}

// ---- path text ----

QString TFileBaseObj::ExtractFileName(const QString &FileName) const
{
    // Without a delimiter the whole string is the name: "C:\a\b.txt" gives "b.txt", "b.txt" stays
    // "b.txt".
    return FileName.mid(lastDelimiter(FileName) + 1);
}

QString TFileBaseObj::ExtractFilePath(const QString &FileName) const
{
    // Keeps the delimiter: "C:\a\b.txt" gives "C:\a\"; no delimiter gives "".
    return FileName.left(lastDelimiter(FileName) + 1);
}

QString TFileBaseObj::ExtractFileDir(const QString &FileName) const
{
    qsizetype i = lastDelimiter(FileName);
    // The separator of a root ("/", "C:\") stays; any other is cut.
    if (i > 0 && isPathDelim(FileName.at(i)) && !isDelim(FileName.at(i - 1)))
        --i;
    return FileName.left(i + 1);
}

QString TFileBaseObj::ExtractFilePathOhneLW(const QString &FileName) const
{
    const QString path = ExtractFilePath(FileName);
    // Drops everything up to the first ":": "C:\a\b.txt" gives "\a\"; without ":" indexOf is -1
    // and the whole path stays.
    return path.mid(path.indexOf(u':') + 1);
}

bool TFileBaseObj::HasExtension(const QString &Name, quint16 &DotPos) const
{
    const qsizetype dot = Name.lastIndexOf(u'.');
    // DotPos is the index just after the last dot, capped at 0xFFFF, and 0 without a dot:
    // "x.tar.gz" gives 6.
    DotPos = dot < 0 ? 0 : quint16(qMin<qsizetype>(dot + 1, 0xFFFF));
    if (dot < 0)
        return false;
    // A dot in a folder name does not count: "a.b/c" has no extension.
    for (qsizetype i = dot + 1; i < Name.size(); ++i)
        if (isPathDelim(Name.at(i)))
            return false;
    return true;
}

QString TFileBaseObj::JustExtension(const QString &Name) const
{
    quint16 dot = 0;
    // Starts after the dot: "x.tar.gz" gives "gz".
    return HasExtension(Name, dot) ? Name.mid(dot) : QString();
}

QString TFileBaseObj::JustPathname(const QString &PathName) const
{
    return ExtractFileDir(PathName);
}

QString TFileBaseObj::changeextension(const QString &filename, const QString &newext) const
{
    quint16 dot = 0;
    if (HasExtension(filename, dot))
        return filename.left(dot - 1) + newext;
    return filename + newext;
}

QString TFileBaseObj::GetNurDateiname(const QString &Dateiname) const
{
    const QString name = ExtractFileName(Dateiname);
    quint16 dot = 0;
    // Only the last extension goes: "dir/x.tar.gz" gives "x.tar".
    return HasExtension(name, dot) ? name.left(dot - 1) : name;
}

// ---- dialogs ----

void TFileBaseObj::setFileDialogHandler(FileDialogHandler handler)
{
    // Replaces the handler for every instance; an empty function turns dialogs off again.
    dialogHandler() = std::move(handler);
}

bool TFileBaseObj::OpenSaveFileDialog(quintptr ParentHandle, const QString &DefExt, const QString &Filter,
                                      const QString &InitialDir, const QString &Title, QString &FileName,
                                      bool IsOpenDialog)
{
    // A copy is called, so a handler replaced while the dialog runs does not destroy the running
    // one.
    const FileDialogHandler handler = dialogHandler();
    if (!handler)
        return false;
    TFileDialogRequest req;
    req.settings = {FileName, DefExt, Title, Filter, InitialDir};
    req.isOpenDialog = IsOpenDialog;
    req.parentHandle = ParentHandle;
    // The current directory is restored afterwards, whatever the handler did to it.
    const QString cwd = QDir::currentPath();
    QString chosen = FileName;
    const bool ok = handler(req, chosen);
    QDir::setCurrent(cwd);
    // FileName changes only when the handler confirmed.
    if (ok)
        FileName = chosen;
    return ok;
}

namespace {
// The dialog settings' defaults, overridden by a given question and extension;
// the chosen name is stored back only when the dialog was confirmed.
bool dialogMitVorgaben(TFileBaseObj &fb, quintptr Parenthandle, TFileDialogSettings &dialog, const QString &frage,
                       const QString &dateiendung, bool IsOpenDialog)
{
    // An empty question or extension falls back to the settings; on cancel the settings stay
    // untouched.
    const QString ext = dateiendung.isEmpty() ? dialog.DefaultExt : dateiendung;
    const QString title = frage.isEmpty() ? dialog.Title : frage;
    QString name = dialog.FileName;
    if (!fb.OpenSaveFileDialog(Parenthandle, ext, dialog.Filter, dialog.InitialDir, title, name, IsOpenDialog))
        return false;
    dialog.FileName = name;
    return true;
}
} // namespace

bool TFileBaseObj::OpenFileOrOpenDialog(quintptr Parenthandle, TFileDialogSettings &opendialog, const QString &frage,
                                        const QString &dateiendung)
{
    return dialogMitVorgaben(*this, Parenthandle, opendialog, frage, dateiendung, true);
}

bool TFileBaseObj::SaveFileOrSaveDialog(quintptr Parenthandle, TFileDialogSettings &savedialog, const QString &frage,
                                        const QString &dateiendung)
{
    return dialogMitVorgaben(*this, Parenthandle, savedialog, frage, dateiendung, false);
}

bool TFileBaseObj::SelectDirectory(const QString &caption, QString &neudir)
{
    Q_UNUSED(caption) // the prompt would be "Ordner wählen:"
    const QString cwd = QDir::currentPath();
    const QDir d(neudir);
    // Shows no picker and always returns false; neudir survives only when it names an existing
    // folder that holds at least one entry.
    if (neudir.isEmpty() || !d.exists()
        || d.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        neudir.clear();
    QDir::setCurrent(cwd);
    return false;
}

QString TFileBaseObj::AdvSelectDirectory(const QString &caption, const QString &initialDir)
{
    // Always returns an empty string.
    Q_UNUSED(caption)
    Q_UNUSED(initialDir)
    return {};
}

QString TFileBaseObj::HoleDateinameDlg(const QString &title, const QString &filter, const QString &initialDir)
{
    // Always returns an empty string without any dialog.
    Q_UNUSED(title)
    Q_UNUSED(filter)
    Q_UNUSED(initialDir)
    return {};
}

QString TFileBaseObj::SaveDateinameDlg(const QString &title, const QString &filter, const QString &initialDir)
{
    // Always returns an empty string without any dialog.
    Q_UNUSED(title)
    Q_UNUSED(filter)
    Q_UNUSED(initialDir)
    return {};
}
