/*
 * Tests the file and folder helpers of TFileBaseObj, each against a fresh temporary folder. init
 * creates that folder and sends every ErrorReport text into m_reports, so tests can check whether,
 * and with which words, the user is told about a failure. cleanup removes the report handler and
 * the file-dialog handler again. The copy and move tests compare the whole tree before and after
 * through inhalte, which gives sorted "path=content" lines. The table-driven tests take their rows
 * from the matching _data function, and QtTest runs the test once per row.
 */
#include "ErrorReport.h"
#include "FileSizeLimit.h"
#include "ShellOpener.h"
#include "TFileBaseObj.h"
#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::readBytes;
using TestSupport::writeBytes;

// The single fb member lives for the whole test object, so any state it keeps carries over between
// test functions, while the folder and the reports are renewed in init.
class tst_TFileBaseObj : public QObject
{
    Q_OBJECT
    TFileBaseObj fb;
    // Replaced in every init, so each test function and each data row starts in an empty folder;
    // the previous QTemporaryDir is destroyed and its folder removed.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Filled by the ErrorReport handler set in init; an empty list proves that a call did not talk
    // to the user.
    QStringList m_reports;

    // Joins a name below the current test folder; names with '/' such as "a/b/c" address
    // subfolders.
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // "relative/path=content" of every file below the test folder, sorted.
    QStringList inhalte() const
    {
        QStringList r;
        // QDir::Hidden makes dot files and hidden leftovers count too. Only files are listed, so
        // an emptied folder never shows up here; the folder tests check folders with
        // directoryexists instead.
        QDirIterator it(m_dir->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            // Paths are relative to the test folder with '/' separators, e.g. "to/sub/3.txt=old3".
            r << QDir(m_dir->path()).relativeFilePath(f) + u'=' + QString::fromUtf8(readBytes(f));
        }
        // Sorting makes the result independent of directory iteration order, so the expected lists
        // in the _data functions are written in sorted order.
        r.sort();
        return r;
    }

private slots:
    void init()
    {
        // Assigning the new pointer destroys the previous QTemporaryDir, which deletes the
        // previous test's files.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_reports.clear();
        // The lambda captures this, which is why cleanup must clear the handler before the test
        // object goes away.
        ErrorReport::setHandler([this](const QString &t) { m_reports << t; });
    }
    void cleanup()
    {
        ErrorReport::setHandler({});
        // fileDialogsGoThroughTheHandler installs a handler that captures its locals by reference;
        // resetting it keeps later calls from reaching those dead stack variables.
        TFileBaseObj::setFileDialogHandler({});
    }

    // The global accessor must hand out this very member, so the tests here exercise the same
    // object as other code that uses oFileBase.
    void accessorIsTheInstance() { QCOMPARE(&oFileBase(), &fb); }

    // A '/' is appended only to a non-empty name that does not already end in a separator; a bare
    // drive "C:", the root "/" and a name ending in NUL stay as they are.
    void addBackSlash_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("bare drive") << "C:"
                                    << "C:";
        QTest::newRow("windows separator") << "C:\\Daten\\"
                                           << "C:\\Daten\\";
        QTest::newRow("linux separator") << "/home/op/Brisko/"
                                         << "/home/op/Brisko/";
        QTest::newRow("linux dir gets one") << "/home/op/Brisko"
                                            << "/home/op/Brisko/";
        QTest::newRow("relative dir") << "daten"
                                      << "daten/";
        QTest::newRow("root") << "/"
                              << "/";
        QTest::newRow("ends in NUL") << QStringLiteral("a") + QChar(0) << QStringLiteral("a") + QChar(0);
    }
    void addBackSlash()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(fb.AddBackSlash(in), out);
    }

    // Creates a 5-byte file and checks existence and size against a folder, a missing name, an
    // empty name and symbolic links.
    void fileExistsAndSize()
    {
        QVERIFY(writeBytes(path("a.txt"), "12345"));
        QVERIFY(fb.fileexists(path("a.txt")));
        QVERIFY(!fb.fileexists(m_dir->path())); // a directory is no file
        QVERIFY(!fb.fileexists(path("missing.txt")));
        QVERIFY(!fb.fileexists(QString()));
        // A link to an existing file counts as a file, so the link is followed.
        QVERIFY(QFile::link(path("a.txt"), path("link.txt")));
        QVERIFY(fb.fileexists(path("link.txt")));
        // The link target gone.txt is never created, so this link dangles and must not count as an
        // existing file.
        QVERIFY(QFile::link(path("gone.txt"), path("dangling.txt")));
        QVERIFY(!fb.fileexists(path("dangling.txt")));

        QCOMPARE(fb.SizeDat(path("a.txt")), qint64(5));
        // A missing name and a folder both report size 0, not an error value.
        QCOMPARE(fb.SizeDat(path("missing.txt")), qint64(0));
        QCOMPARE(fb.SizeDat(m_dir->path()), qint64(0));
    }

    void renameDat()
    {
        QVERIFY(writeBytes(path("old.txt"), "old"));
        // Same name: true, nothing changes.
        QVERIFY(fb.RenameDat(path("old.txt"), path("old.txt")));
        QCOMPARE(readBytes(path("old.txt")), QByteArray("old"));

        // Missing source: false, the existing target is left alone.
        QVERIFY(writeBytes(path("target.txt"), "target"));
        QVERIFY(!fb.RenameDat(path("missing.txt"), path("target.txt")));
        QCOMPARE(readBytes(path("target.txt")), QByteArray("target"));

        // Existing target is replaced.
        QVERIFY(fb.RenameDat(path("old.txt"), path("target.txt")));
        QCOMPARE(readBytes(path("target.txt")), QByteArray("old"));
        QVERIFY(!QFile::exists(path("old.txt")));

        // Empty new name and a folder as target fail without loss.
        QVERIFY(!fb.RenameDat(path("target.txt"), QString()));
        QVERIFY(QDir(m_dir->path()).mkdir("sub"));
        QVERIFY(!fb.RenameDat(path("target.txt"), path("sub")));
        QCOMPARE(readBytes(path("target.txt")), QByteArray("old"));
    }

    void copyFile()
    {
        // The length 11 is passed so that the embedded NUL byte is kept; the 11-byte source
        // replaces a 27-byte target, so the check also proves that the target is shortened and not
        // just overwritten at the front.
        QVERIFY(writeBytes(path("src.bin"), QByteArray("new\0content", 11)));
        QVERIFY(writeBytes(path("dst.bin"), "an older and longer content"));
        QVERIFY(fb.CopyFile(path("src.bin"), path("dst.bin")));
        QCOMPARE(readBytes(path("dst.bin")), QByteArray("new\0content", 11));
        QCOMPARE(readBytes(path("src.bin")), QByteArray("new\0content", 11));

        // Copying onto itself keeps the file.
        QVERIFY(fb.CopyFile(path("src.bin"), path("src.bin")));
        QCOMPARE(readBytes(path("src.bin")), QByteArray("new\0content", 11));

        QVERIFY(!fb.CopyFile(path("missing"), path("dst.bin")));
        QCOMPARE(readBytes(path("dst.bin")), QByteArray("new\0content", 11));
        // The target's folder nofolder does not exist, so the copy fails.
        QVERIFY(!fb.CopyFile(path("src.bin"), path("nofolder/x")));
        QVERIFY(m_reports.isEmpty()); // CopyFile itself does not talk to the user
    }

    // A copy keeps its source's permissions and modification time, also
    // when it replaces an older file.
    void copyKeepsPermissionsAndTime()
    {
        QVERIFY(writeBytes(path("src.sh"), "#!/bin/sh\n"));
        QVERIFY(writeBytes(path("dst.sh"), "older"));
        // Only owner and user bits are set and later compared through the same mask, so group and
        // other bits that the system adds or removes do not matter.
        const auto rechte = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
            | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
        QVERIFY(QFile::setPermissions(path("src.sh"), rechte));
        // A fixed UTC time with 'Z' makes the later comparison independent of the local time zone.
        const QDateTime zeit = QDateTime::fromString(QStringLiteral("2021-06-01T12:34:56Z"), Qt::ISODate);
        {
            // The file is opened and closed in its own block so that the set time is in place
            // before the copy reads it.
            QFile f(path("src.sh"));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(zeit, QFileDevice::FileModificationTime));
        }
        QVERIFY(fb.CopyFile(path("src.sh"), path("dst.sh")));
        QCOMPARE(readBytes(path("dst.sh")), QByteArray("#!/bin/sh\n"));
        QCOMPARE(int(QFileInfo(path("dst.sh")).permissions() & rechte), int(rechte));
        // lastModified gives local time, so it is converted to UTC before the comparison with
        // zeit.
        QCOMPARE(QFileInfo(path("dst.sh")).lastModified().toUTC(), zeit);
    }

    void kopiereReportsProgressAndCanAbort()
    {
        // 20000 bytes copied in blocks of 8192 give progress at 8192, 16384 and 20000, as the
        // expected lists below show.
        const QByteArray data(20000, 'x');
        QVERIFY(writeBytes(path("big.bin"), data));
        QList<enumKopieFortschritt> modes;
        QList<qint64> done;
        // The callback checks that every call gets the total 20000 and the display text passed in.
        QVERIFY(fb.Kopiere(path("big.bin"), path("copy.bin"), "big.bin",
                           [&](enumKopieFortschritt m, qint64 akt, qint64 ges, const QString &text, qint64, qint64,
                               const QString &, bool &) {
                               modes << m;
                               done << akt;
                               QCOMPARE(ges, qint64(20000));
                               QCOMPARE(text, QStringLiteral("big.bin"));
                           }));
        QCOMPARE(readBytes(path("copy.bin")), data);
        QCOMPARE(
            modes,
            (QList<enumKopieFortschritt>{eKopieFInit, eKopieFProgress, eKopieFProgress, eKopieFProgress, eKopieFEnd}));
        // Trace: eKopieFInit at 0, three eKopieFProgress calls at 8192, 16384 and 20000 (the last
        // block holds 3616 bytes), then eKopieFEnd repeating 20000.
        QCOMPARE(done, (QList<qint64>{0, 8192, 16384, 20000, 20000}));

        // An abort after the first block leaves the old target untouched.
        QVERIFY(writeBytes(path("copy.bin"), "old"));
        // Setting abbruch in the first progress call makes Kopiere return false; copy.bin must
        // keep "old" and nothing is reported to the user.
        QVERIFY(!fb.Kopiere(path("big.bin"), path("copy.bin"), "big.bin",
                            [&](enumKopieFortschritt m, qint64, qint64, const QString &, qint64, qint64,
                                const QString &, bool &abbruch) {
                                if (m == eKopieFProgress)
                                    abbruch = true;
                            }));
        QCOMPARE(readBytes(path("copy.bin")), QByteArray("old"));
        QVERIFY(m_reports.isEmpty());

        // A missing source is told to the user with the file name.
        QVERIFY(!fb.Kopiere(path("missing.bin"), path("copy.bin"), "missing.bin", {}));
        QCOMPARE(m_reports.size(), 1);
        QCOMPARE(m_reports.first(), "Fehler beim Öffnen von\n" + path("missing.bin"));

        // The label and progress-bar form.
        QStringList labels;
        qint64 last = -1;
        // This form gets one label callback and one progress callback; the label is set once with
        // the text, and the last progress value equals the file size.
        QVERIFY(fb.KopiereMitAnzeige(
            path("big.bin"), path("copy2.bin"), "big.bin", [&](const QString &l) { labels << l; },
            [&](qint64 akt, qint64) { last = akt; }));
        QCOMPARE(labels, QStringList{"big.bin"});
        QCOMPARE(last, qint64(20000));
        QCOMPARE(readBytes(path("copy2.bin")), data);
    }

    // Covers copy and move, with and without overwrite, onto an existing b.txt or a new name;
    // without overwrite an existing target makes the call fail and leaves both files as they were.
    void copyAndMoveFileXP_data()
    {
        QTest::addColumn<bool>("verschieben");
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<bool>("zielDa");
        QTest::addColumn<bool>("ergebnis");
        QTest::addColumn<QStringList>("danach"); // "name=content" of every file afterwards

        QTest::newRow("copy onto existing, overwrite")
            << false << true << true << true << QStringList{"a.txt=A", "b.txt=A"};
        QTest::newRow("copy onto existing, no overwrite")
            << false << false << true << false << QStringList{"a.txt=A", "b.txt=B"};
        QTest::newRow("copy to a new name, no overwrite")
            << false << false << false << true << QStringList{"a.txt=A", "b.txt=A"};
        QTest::newRow("move onto existing, overwrite") << true << true << true << true << QStringList{"b.txt=A"};
        QTest::newRow("move onto existing, no overwrite")
            << true << false << true << false << QStringList{"a.txt=A", "b.txt=B"};
        QTest::newRow("move to a new name, no overwrite") << true << false << false << true << QStringList{"b.txt=A"};
    }
    void copyAndMoveFileXP()
    {
        QFETCH(bool, verschieben);
        QFETCH(bool, overwrite);
        QFETCH(bool, zielDa);
        QFETCH(bool, ergebnis);
        QFETCH(QStringList, danach);
        QVERIFY(writeBytes(path("a.txt"), "A"));
        if (zielDa)
            QVERIFY(writeBytes(path("b.txt"), "B"));
        // Both calls get an empty text and 0 as their last argument; only the move/copy choice and
        // overwrite vary between rows.
        const bool ok = verschieben ? fb.MoveFileXP(path("a.txt"), path("b.txt"), "", overwrite, 0)
                                    : fb.CopyFileXP(path("a.txt"), path("b.txt"), "", overwrite, 0);
        QCOMPARE(ok, ergebnis);
        QCOMPARE(inhalte(), danach);
    }

    void moveFileOntoItself()
    {
        QVERIFY(writeBytes(path("b.txt"), "A"));
        // "./b.txt" names the same file in another spelling; both overwrite settings must succeed
        // without deleting the file.
        QVERIFY(fb.MoveFileXP(path("b.txt"), path("./b.txt"), "", false, 0));
        QVERIFY(fb.MoveFileXP(path("b.txt"), path("./b.txt"), "", true, 0));
        QCOMPARE(readBytes(path("b.txt")), QByteArray("A"));
    }

    // A source that opens but fails while being read is reported as a read
    // error of the source, not as a write error of the target.
    void readErrorIsReportedAsReadError()
    {
        const QString quelle = QStringLiteral("/proc/self/mem"); // opens, every read fails (also as root)
        if (!QFileInfo(quelle).isFile())
            QSKIP("no /proc/self/mem");
        // The target already exists so the test can show it is left with "old"; the entry list
        // afterwards shows no second file left behind in the folder.
        QVERIFY(writeBytes(path("ziel.bin"), "old"));
        QVERIFY(!fb.Kopiere(quelle, path("ziel.bin"), "mem", {}));
        QCOMPARE(m_reports, QStringList{"Fehler beim Lesen von\n/proc/self/mem"});
        QCOMPARE(readBytes(path("ziel.bin")), QByteArray("old"));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ziel.bin"});
    }

    void failedCopyWriteKeepsTarget_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("CopyFile") << "CopyFile";
        QTest::newRow("Kopiere") << "Kopiere";
        QTest::newRow("MoveFileXP") << "MoveFileXP";
    }
    void failedCopyWriteKeepsTarget()
    {
        // Smaller than a write buffer: the short write shows only when the
        // buffer is flushed before the copy replaces the target.
        QFETCH(QString, operation);
        // 6000 bytes exceed the 4096-byte limit, so the copy cannot be written in full.
        const QByteArray data(6000, 'q');
        QVERIFY(writeBytes(path("src.bin"), data));
        QVERIFY(writeBytes(path("dst.bin"), "old"));
        bool ok = true;
        {
            // The block limits the FileSizeLimit object's lifetime to the call under test, so the
            // reads below run after it is destroyed.
            FileSizeLimit limit(4096);
            if (operation == "CopyFile")
                ok = fb.CopyFile(path("src.bin"), path("dst.bin"));
            else if (operation == "Kopiere")
                ok = fb.Kopiere(path("src.bin"), path("dst.bin"), "src.bin", {});
            else
                ok = fb.MoveFileXP(path("src.bin"), path("dst.bin"), "", true, 0);
        }
        QVERIFY(!ok);
        QCOMPARE(readBytes(path("dst.bin")), QByteArray("old"));
        QCOMPARE(readBytes(path("src.bin")), data); // a failed move keeps its source
        // Exactly the two original files remain, so no partial or temporary copy is left in the
        // folder.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"dst.bin", "src.bin"}));
    }

    void resolveCaseInsensitive()
    {
        // Only the spelling "Qloc.txt" exists at first; every lookup below in another case must
        // return that spelling.
        QVERIFY(writeBytes(path("Qloc.txt"), "JO31"));
        const QString dir = m_dir->path();
        QCOMPARE(fb.ResolveCaseInsensitive(dir, "QLoc.txt"), dir + "/Qloc.txt");
        // A trailing '/' on the folder and a single combined path are both accepted and give the
        // same result.
        QCOMPARE(fb.ResolveCaseInsensitive(dir + "/", "qloc.TXT"), dir + "/Qloc.txt");
        QCOMPARE(fb.ResolveCaseInsensitive(dir + "/QLOC.txt"), dir + "/Qloc.txt");
        // Nothing there: the name as given, so a new file gets that name.
        QCOMPARE(fb.ResolveCaseInsensitive(dir, "QDOK.txt"), dir + "/QDOK.txt");
        // An exact match wins over another spelling.
        QVERIFY(writeBytes(path("QLoc.txt"), "other"));
        QCOMPARE(fb.ResolveCaseInsensitive(dir, "QLoc.txt"), dir + "/QLoc.txt");
        // With both spellings present, each exact name maps to itself.
        QCOMPARE(fb.ResolveCaseInsensitive(dir, "Qloc.txt"), dir + "/Qloc.txt");
    }

    void mimeAusfuehrenGoesToTheShell()
    {
        // Records each target handed to the shell and answers with answer, so no real application
        // is started.
        struct Recorder : ShellOpener
        {
            QStringList targets;
            bool answer = true;
            bool open(const QString &t) override
            {
                targets << t;
                return answer;
            }
        } rec;
        // With the recorder given to the scope object, the MimeAusfuehren calls below reach
        // rec.open, as the recorded targets show.
        ShellOpener::Scope scope(&rec);
        // A mailto address with spaces and a comma is passed on unchanged, as the recorded list
        // shows.
        const QString mail = "mailto:?Subject=Brisko Export&Body=DL1ABC 14,200";
        QVERIFY(fb.MimeAusfuehren(mail));
        QVERIFY(fb.MimeAusfuehren("https://example.org"));
        QCOMPARE(rec.targets, (QStringList{mail, "https://example.org"}));
        // No application for it: the desktop refuses, the result is false.
        rec.answer = false;
        QVERIFY(!fb.MimeAusfuehren("https://example.org/x"));
        // A refused open returns false without a report; only the rejected addresses below produce
        // a message.
        QVERIFY(m_reports.isEmpty());

        // Files and other schemes never reach the desktop; the user is told.
        QVERIFY(writeBytes(path("export.adi"), "<EOH>\r\n"));
        // A local file path, a file URL, a javascript URL and an empty string are each refused
        // before the opener; every case gives exactly one report.
        for (const QString &t : {path("export.adi"), QStringLiteral("file:///etc/passwd"),
                                 QStringLiteral("javascript:alert(1)"), QString()}) {
            rec.targets.clear();
            m_reports.clear();
            QVERIFY(!fb.MimeAusfuehren(t));
            QVERIFY(rec.targets.isEmpty());
            QCOMPARE(m_reports.size(), 1);
        }
        // m_reports is cleared in each round, so this is the message for the last case, the empty
        // string.
        QCOMPARE(m_reports.first(), QStringLiteral("Es wurde keine Adresse angegeben."));
    }

    // Each row gives a path and the expected file name, path with trailing separator, folder
    // without it, extension without dot and name without extension; Windows and Linux separators
    // are both handled, and a root folder keeps its separator.
    void pathText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("filePath");
        QTest::addColumn<QString>("fileDir");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("nurName");
        QTest::newRow("linux") << "/home/op/logbuch.csv"
                               << "logbuch.csv"
                               << "/home/op/"
                               << "/home/op"
                               << "csv"
                               << "logbuch";
        QTest::newRow("windows") << "C:\\Daten\\QFreq.txt"
                                 << "QFreq.txt"
                                 << "C:\\Daten\\"
                                 << "C:\\Daten"
                                 << "txt"
                                 << "QFreq";
        QTest::newRow("drive root") << "C:\\a.b.c"
                                    << "a.b.c"
                                    << "C:\\"
                                    << "C:\\"
                                    << "c"
                                    << "a.b";
        QTest::newRow("linux root") << "/x"
                                    << "x"
                                    << "/"
                                    << "/"
                                    << ""
                                    << "x";
        QTest::newRow("dot in folder only") << "/a.d/file"
                                            << "file"
                                            << "/a.d/"
                                            << "/a.d"
                                            << ""
                                            << "file";
        QTest::newRow("bare name") << "name"
                                   << "name"
                                   << ""
                                   << ""
                                   << ""
                                   << "name";
    }
    void pathText()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        QFETCH(QString, filePath);
        QFETCH(QString, fileDir);
        QFETCH(QString, ext);
        QFETCH(QString, nurName);
        QCOMPARE(fb.ExtractFileName(name), fileName);
        QCOMPARE(fb.ExtractFilePath(name), filePath);
        QCOMPARE(fb.ExtractFileDir(name), fileDir);
        QCOMPARE(fb.JustPathname(name), fileDir);
        QCOMPARE(fb.JustExtension(name), ext);
        QCOMPARE(fb.GetNurDateiname(name), nurName);
        // HasExtension sets dot to the 1-based position of the last '.', e.g.
        // "/home/op/logbuch.csv" has '.' at index 16, so dot is 17 and name.left(16) + ".adi"
        // gives "/home/op/logbuch.adi".
        quint16 dot = 0;
        QCOMPARE(fb.HasExtension(name, dot), !ext.isEmpty());
        if (!ext.isEmpty()) {
            QCOMPARE(name.at(dot - 1), QChar('.'));
            QCOMPARE(fb.changeextension(name, ".adi"), name.left(dot - 1) + ".adi");
        } else {
            QCOMPARE(fb.changeextension(name, ".adi"), name + ".adi");
        }
    }

    void pathMisc()
    {
        // The drive letter and colon are dropped from a Windows path; a Linux path has none and
        // comes back as the plain path part.
        QCOMPARE(fb.ExtractFilePathOhneLW("C:\\Daten\\x.txt"), QStringLiteral("\\Daten\\"));
        QCOMPARE(fb.ExtractFilePathOhneLW("/home/op/x.txt"), QStringLiteral("/home/op/"));
        // Per these checks, a path starting at a drive, a UNC share or '/' is accepted, and a
        // relative one is not.
        QVERIFY(fb.IstRootDir("C:\\Daten"));
        QVERIFY(fb.IstRootDir("\\\\server\\share"));
        QVERIFY(fb.IstRootDir("/home"));
        QVERIFY(!fb.IstRootDir("daten\\x"));
    }

    void directories()
    {
        const QString deep = path("a/b/c/");
        // The trailing '/' is accepted and all three levels are created at once.
        QVERIFY(fb.ForceDirectories(deep));
        QVERIFY(fb.directoryexists(path("a/b/c")));
        // MkDir on an existing folder counts as success.
        QVERIFY(fb.MkDir(path("a/b/c"))); // exists already
        QVERIFY(fb.CreateDir(path("a/d")));
        QVERIFY(fb.RemoveDir(path("a/d")));
        QVERIFY(!fb.directoryexists(path("a/d")));
        QVERIFY(m_reports.isEmpty());

        // A file in the way: the user is told, with the path.
        QVERIFY(writeBytes(path("file"), "x"));
        QVERIFY(!fb.ForceDirectories(path("file/sub")));
        QCOMPARE(m_reports.size(), 1);
        // ForceDirectories and MkDir report the same failure with different texts, each followed
        // by the path.
        QCOMPARE(m_reports.last(), "Verzeichnis konnte nicht erstellt werden.\n" + path("file/sub"));
        QVERIFY(!fb.MkDir(path("file/sub")));
        QCOMPARE(m_reports.last(), "Fehler beim Erstellen des Ordners\n" + path("file/sub"));

        const QString cwd = QDir::currentPath();
        // With true, ChDir creates the missing folder and then makes it the current folder.
        QVERIFY(fb.ChDir(path("new/dir"), true));
        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link, so plain strings could differ.
        QCOMPARE(QFileInfo(fb.GetDir()).canonicalFilePath(), QFileInfo(path("new/dir")).canonicalFilePath());
        // The previous current folder is restored so later tests and the removal of the temporary
        // folder are not affected.
        QVERIFY(QDir::setCurrent(cwd));

        QVERIFY(writeBytes(path("a/b/c/f.txt"), "12345"));
        QVERIFY(writeBytes(path("a/g.txt"), "123"));
        // The size counts files in all subfolders: 5 bytes in a/b/c/f.txt plus 3 in a/g.txt gives
        // 8.
        QCOMPARE(fb.OrdnerGroesse(path("a")), qint64(8));
        // Without the recursive flag a non-empty folder is kept and false is returned; with it,
        // the whole tree goes.
        QVERIFY(!fb.LoescheVerzeichnis(path("a"), false)); // not empty
        QVERIFY(fb.LoescheVerzeichnis(path("a"), true));
        QVERIFY(!fb.directoryexists(path("a")));
        QVERIFY(!fb.LoescheVerzeichnis(QString(), true));
    }

    // Tree: from/1.txt, from/2.txt, from/sub/3.txt, from/sub/deep/4.txt;
    // to/2.txt and to/sub/3.txt exist with other contents.
    void copyAndMoveFolders_data()
    {
        QTest::addColumn<bool>("verschieben");
        QTest::addColumn<bool>("komplett");
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<bool>("ergebnis");
        QTest::addColumn<QStringList>("danach"); // "path=content" of every file afterwards

        // The four source files are never changed by a copy, so the copy rows list them plus what
        // ends up under to.
        const QStringList quelle{"from/1.txt=1", "from/2.txt=2", "from/sub/3.txt=3", "from/sub/deep/4.txt=4"};
        // komplett chooses between the top level only and the whole tree; without overwrite, the
        // existing to/2.txt and to/sub/3.txt keep "old" and "old3".
        QTest::newRow("copy one level") << false << false << false << true
                                        << quelle + QStringList{"to/1.txt=1", "to/2.txt=old", "to/sub/3.txt=old3"};
        QTest::newRow("copy one level, overwrite")
            << false << false << true << true << quelle + QStringList{"to/1.txt=1", "to/2.txt=2", "to/sub/3.txt=old3"};
        QTest::newRow("copy whole tree") << false << true << false << true
                                         << quelle
                + QStringList{"to/1.txt=1", "to/2.txt=old", "to/sub/3.txt=old3", "to/sub/deep/4.txt=4"};
        QTest::newRow("copy whole tree, overwrite")
            << false << true << true << true
            << quelle + QStringList{"to/1.txt=1", "to/2.txt=2", "to/sub/3.txt=3", "to/sub/deep/4.txt=4"};
        // A one-level move takes only 1.txt and 2.txt; the sub tree stays under from, and
        // to/sub/3.txt is not replaced.
        QTest::newRow("move one level, overwrite") << true << false << true << true
                                                   << QStringList{"from/sub/3.txt=3", "from/sub/deep/4.txt=4",
                                                                  "to/1.txt=1", "to/2.txt=2", "to/sub/3.txt=old3"};
        QTest::newRow("move whole tree, overwrite")
            << true << true << true << true
            << QStringList{"to/1.txt=1", "to/2.txt=2", "to/sub/3.txt=3", "to/sub/deep/4.txt=4"};
        // Targets that exist keep their sources; everything else moves.
        QTest::newRow("move whole tree, no overwrite")
            << true << true << false << false
            << QStringList{"from/2.txt=2", "from/sub/3.txt=3",  "to/1.txt=1",
                           "to/2.txt=old", "to/sub/3.txt=old3", "to/sub/deep/4.txt=4"};
    }
    void copyAndMoveFolders()
    {
        QFETCH(bool, verschieben);
        QFETCH(bool, komplett);
        QFETCH(bool, overwrite);
        QFETCH(bool, ergebnis);
        QFETCH(QStringList, danach);
        // Builds the tree described above the _data function; ForceDirectories creates from/sub
        // along with from/sub/deep.
        QVERIFY(fb.ForceDirectories(path("from/sub/deep")));
        QVERIFY(writeBytes(path("from/1.txt"), "1"));
        QVERIFY(writeBytes(path("from/2.txt"), "2"));
        QVERIFY(writeBytes(path("from/sub/3.txt"), "3"));
        QVERIFY(writeBytes(path("from/sub/deep/4.txt"), "4"));
        QVERIFY(fb.ForceDirectories(path("to/sub")));
        QVERIFY(writeBytes(path("to/2.txt"), "old"));
        QVERIFY(writeBytes(path("to/sub/3.txt"), "old3"));

        const bool ok = verschieben ? fb.MoveDirXP(path("from"), path("to"), komplett, overwrite, 0)
                                    : fb.CopyDirXP(path("from"), path("to"), komplett, overwrite, 0);
        QCOMPARE(ok, ergebnis);
        QCOMPARE(inhalte(), danach);
        // The source folder itself always remains, even after every file has been moved out.
        QVERIFY(fb.directoryexists(path("from")));
        // A whole-tree move leaves no emptied folders behind.
        if (verschieben && komplett && overwrite)
            QVERIFY(!fb.directoryexists(path("from/sub")));
    }

    void renameFolder()
    {
        QVERIFY(fb.ForceDirectories(path("moved")));
        QVERIFY(writeBytes(path("moved/2.txt"), "2"));
        // The folder is renamed with its content, so the file is reachable under the new name.
        QVERIFY(fb.RenameDirXP(path("moved"), path("renamed")));
        QCOMPARE(readBytes(path("renamed/2.txt")), QByteArray("2"));
    }

    void filesByExtension()
    {
        // The names mix upper and lower case, a shorter ending "d.j", a name with no ending and
        // "f.jpeg".
        for (const char *n : {"b.JPG", "a.jpg", "c.png", "d.j", "e", "f.jpeg", "g.txt"})
            QVERIFY(writeBytes(path(n), "x"));
        // The list ".jpg;.PNG" is matched without regard to case: a.jpg, b.JPG and c.png give 3;
        // d.j and f.jpeg do not match ".jpg".
        QCOMPARE(fb.AnzDateienImOrdner(m_dir->path(), ".jpg;.PNG"), 3);
        // Positions count from 1 over the matching files in name order, so 1 is a.jpg and 3 is
        // c.png; 0 and 4 fall outside and give an empty string.
        QCOMPARE(fb.DateiImOrdner(m_dir->path(), 1, ".jpg;.PNG"), QStringLiteral("a.jpg"));
        QCOMPARE(fb.DateiImOrdner(m_dir->path(), 3, ".jpg;.PNG"), QStringLiteral("c.png"));
        QCOMPARE(fb.DateiImOrdner(m_dir->path(), 4, ".jpg;.PNG"), QString());
        QCOMPARE(fb.DateiImOrdner(m_dir->path(), 0, ".jpg;.PNG"), QString());
        // ".JPEG" matches only f.jpeg, so an ending must match as a whole and not by prefix.
        QCOMPARE(fb.AnzDateienImOrdner(m_dir->path(), ".JPEG"), 1);
    }

    void loescheDateien()
    {
        // Each file holds its own name as content, so the later read of x.dat shows whose bytes it
        // carries.
        for (const char *n : {"a.tmp", "B.TMP", "keep.txt", "x.sav", "x.dat"})
            QVERIFY(writeBytes(path(n), n));
        QStringList seen;
        int lastAkt = 0;
        // Both .tmp files go, whatever their case; the name callback sees each deleted file, the
        // progress callback ends at 2, and the return value is the count 2.
        QCOMPARE(fb.LoescheDateien(
                     m_dir->path(), ".tmp", [&](const QString &n) { seen << n; }, [&](int akt, int) { lastAkt = akt; }),
                 2);
        // Upper case sorts before lower case here, so "B.TMP" is reported before "a.tmp".
        QCOMPARE(seen, (QStringList{"B.TMP", "a.tmp"}));
        QCOMPARE(lastAkt, 2);
        // After the call x.sav is gone and, by the next check, x.dat holds the bytes that were
        // written to x.sav.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files, QDir::Name), (QStringList{"keep.txt", "x.dat"}));
        QCOMPARE(readBytes(path("x.dat")), QByteArray("x.sav"));
        // An empty ending deletes nothing.
        QCOMPARE(fb.LoescheDateien(m_dir->path(), "", {}, {}), 0);
        QVERIFY(QFile::exists(path("keep.txt")));
    }

    void findFirstNext()
    {
        // Among the .csv names: two plain files, a hidden file and a folder named dir.csv;
        // other.txt must never match.
        QVERIFY(writeBytes(path("Log1.CSV"), "1"));
        QVERIFY(writeBytes(path("log2.csv"), "22"));
        QVERIFY(writeBytes(path("other.txt"), "3"));
        QVERIFY(writeBytes(path(".hidden.csv"), "4"));
        QVERIFY(fb.ForceDirectories(path("dir.csv")));

        TSearchRec sr;
        QStringList names;
        // faArchive yields only the two plain files; the hidden file and the folder are left out.
        // Each hit carries a non-zero size and time.
        for (int r = fb.FindFirst(path("*.csv"), faArchive, sr); r == 0; r = fb.FindNext(sr)) {
            names << sr.Name;
            QVERIFY(sr.Size > 0);
            QVERIFY(sr.Time > 0);
        }
        fb.FindClose(sr);
        QCOMPARE(names, (QStringList{"Log1.CSV", "log2.csv"}));

        names.clear();
        // faAnyFile adds the hidden file and the folder; the expected order ignores case, since
        // plain byte order would put "Log1.CSV" before "dir.csv".
        for (int r = fb.FindFirst(path("*.csv"), faAnyFile, sr); r == 0; r = fb.FindNext(sr))
            names << sr.Name;
        QCOMPARE(names, (QStringList{".hidden.csv", "dir.csv", "Log1.CSV", "log2.csv"}));

        // A pattern with no match returns 2, a pattern in a missing folder returns 3; 0 means a
        // hit.
        QCOMPARE(fb.FindFirst(path("*.adi"), faAnyFile, sr), 2);
        QCOMPARE(fb.FindFirst(path("nodir/*.*"), faAnyFile, sr), 3);
    }

    void fileDialogsGoThroughTheHandler()
    {
        TFileDialogSettings dlg{"alt.adi", ".adi", "Export", "ADIF|*.adi", "/tmp"};
        // With no handler installed the save fails and the file name in dlg stays as it was.
        QVERIFY(!fb.SaveFileOrSaveDialog(0, dlg, QString(), QString())); // no dialog installed
        QCOMPARE(dlg.FileName, QStringLiteral("alt.adi"));

        TFileDialogRequest seen;
        // The handler records the request and picks a name; the title and default extension passed
        // to SaveFileOrSaveDialog replace those in dlg, and the filter comes from dlg.
        TFileBaseObj::setFileDialogHandler([&](const TFileDialogRequest &r, QString &name) {
            seen = r;
            name = "/tmp/neu.adi";
            return true;
        });
        QVERIFY(fb.SaveFileOrSaveDialog(0, dlg, "Speichern unter", ".ADI"));
        QCOMPARE(dlg.FileName, QStringLiteral("/tmp/neu.adi"));
        QCOMPARE(seen.settings.Title, QStringLiteral("Speichern unter"));
        QCOMPARE(seen.settings.DefaultExt, QStringLiteral(".ADI"));
        QCOMPARE(seen.settings.Filter, QStringLiteral("ADIF|*.adi"));
        QVERIFY(!seen.isOpenDialog);

        QString neudir = path("empty");
        QVERIFY(fb.ForceDirectories(neudir));
        // Neither call reports success here: with an empty folder the name is cleared, and with
        // the test folder it comes back unchanged.
        QVERIFY(!fb.SelectDirectory("Ordner wählen:", neudir));
        QVERIFY(neudir.isEmpty());
        neudir = m_dir->path();
        QVERIFY(!fb.SelectDirectory("Ordner wählen:", neudir));
        QCOMPARE(neudir, m_dir->path());
    }

    void fileAge()
    {
        QVERIFY(writeBytes(path("a.txt"), "x"));
        // An existing file gives a non-empty text and a missing one an empty text; EraseDat fails
        // on a file already erased and on a folder.
        QVERIFY(!fb.FileAge(path("a.txt")).isEmpty());
        QVERIFY(fb.FileAge(path("missing")).isEmpty());
        QVERIFY(fb.EraseDat(path("a.txt")));
        QVERIFY(!fb.EraseDat(path("a.txt")));
        QVERIFY(!fb.EraseDat(m_dir->path()));
    }
};

// QTEST_GUILESS_MAIN runs the tests with a QCoreApplication, so no window system is needed.
QTEST_GUILESS_MAIN(tst_TFileBaseObj)
#include "tst_tfilebaseobj.moc"
