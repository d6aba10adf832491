/*
 * Checks TFileObj across its file kinds: line lists that are read whole on open and written back
 * on close, text files whose writes reach the disk only on close, fixed-length record files and
 * byte streams, plus the rename, delete and file-date helpers. Each test works in a fresh
 * temporary directory that init creates. ErrorReport's handler is redirected into m_reports, so
 * reports raised with no caller to return to can be counted; a failed save in a destructor is one
 * such case. Files are seeded and checked byte for byte with TestSupport's writeBytes and
 * readBytes, so line breaks and encodings are compared exactly.
 */
#include "ErrorReport.h"
#include "TFileObj.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::readBytes;
using TestSupport::writeBytes;

class tst_TFileObj : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;
    // Texts handed to ErrorReport during the current test. They are cleared in init, so a count
    // such as the single report after a failed destructor save belongs to one test only.
    QStringList m_reports;
    // Builds a name inside the current temporary directory. It is valid only after init has
    // created m_dir.
    QString path(const QString &name) const { return m_dir->filePath(name); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_reports.clear();
        // The lambda captures this, so it must not outlive the test object; cleanup replaces it
        // after every test.
        ErrorReport::setHandler([this](const QString &t) { m_reports << t; });
    }
    // Qt Test calls this after each test function, failed ones included, so no later report
    // reaches a stale handler.
    void cleanup() { ErrorReport::setHandler({}); }

    void listWritesBackOnClose_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        // A list file is rewritten with CR LF breaks and a break after the last line, even when
        // the input had neither: "a\nb" comes back as "a\r\nb\r\n".
        QTest::newRow("LF file comes back in CR LF form") << QByteArray("a\nb") << QByteArray("a\r\nb\r\n");
        // With the BOM at the start the list is read and written as UTF-8, so the two-byte
        // character survives and the BOM is written again.
        QTest::newRow("utf-8 bom kept") << QByteArray("\xEF\xBB\xBFJ\xC3\xB6rg\n")
                                        << QByteArray("\xEF\xBB\xBFJ\xC3\xB6rg\r\n");
        // Without a BOM, a byte that is not valid UTF-8 is kept as the same single byte on
        // write-back.
        QTest::newRow("windows-1252 kept") << QByteArray("J\xF6rg\r\n") << QByteArray("J\xF6rg\r\n");
    }
    void listWritesBackOnClose()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QVERIFY(writeBytes(path("l.txt"), before));
        TFileObj f(path("l.txt"), eFileListe);
        QVERIFY(f.open());
        QVERIFY(f.close()); // nothing changed, still written
        QCOMPARE(readBytes(path("l.txt")), after);
    }

    void listWithoutNameWritesNothing()
    {
        // An empty name keeps the list in memory only: open and SetLn succeed and close writes
        // nowhere, which the empty directory listing then confirms.
        TFileObj f(QString(), eFileListe);
        QVERIFY(f.open());
        QVERIFY(f.SetLn("x"));
        QVERIFY(f.close());
        QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());

        // A missing file opens as an empty list and exists after close.
        TFileObj g(path("neu.txt"), eFileListe);
        QVERIFY(g.open());
        QCOMPARE(g.Liste()->size(), 0);
        QVERIFY(g.close());
        // The new file is created with no bytes at all, not even a line break.
        QCOMPARE(readBytes(path("neu.txt")), QByteArray());
        QVERIFY(QFile::exists(path("neu.txt")));
    }

    void listLines()
    {
        QVERIFY(writeBytes(path("l.txt"), "a\r\nb\r\n"));
        TFileObj f(path("l.txt"), eFileListe);
        QString s;
        QVERIFY(!f.GetLn(s)); // not open
        QVERIFY(f.open());
        QVERIFY(f.GetLn(s));
        QCOMPARE(s, QStringLiteral("a"));
        // ListenPosition counts the lines already read, so it is 1 after the first GetLn. Ende
        // turns true once it reaches the line count of 2.
        QCOMPARE(f.ListenPosition(), 1);
        QVERIFY(!f.Ende());
        QVERIFY(f.GetLn(s));
        QCOMPARE(s, QStringLiteral("b"));
        QVERIFY(f.Ende());
        QVERIFY(!f.GetLn(s));
        // The indexed GetLn gives an empty string for an index past the end instead of failing,
        // and index 0 still reads "a" after the sequential reads.
        QCOMPARE(f.GetLn(5, false), QString());
        QCOMPARE(f.GetLn(0, false), QStringLiteral("a"));
        // Index 1 replaces "b", so the list now holds "a" and "Müller".
        QVERIFY(f.SetLn("Müller", 1));
        QVERIFY(!f.SetLn("x", 2)); // replaces existing lines only
        QVERIFY(f.SetLn("c")); // -1 appends
        // reset puts the read position back to 0 without touching the lines.
        QVERIFY(f.reset());
        QCOMPARE(f.ListenPosition(), 0);
        QVERIFY(f.close());
        // The ü is written as one byte because the file had no BOM, matching the single-byte
        // write-back row above.
        QCOMPARE(readBytes(path("l.txt")), QByteArray("a\r\nM\xFCller\r\nc\r\n"));
    }

    void listDoesNotOverwriteWhatItCannotRead()
    {
        // A directory under the file's name makes reading fail; open must fail rather than treat
        // the name as a missing file and start an empty list.
        QVERIFY(QDir(m_dir->path()).mkdir("l.txt"));
        TFileObj f(path("l.txt"), eFileListe);
        QVERIFY(!f.open());
        QVERIFY(!f.IstOffen());
        // The directory is still there after the failed open, so nothing was written over it.
        QVERIFY(QFileInfo(path("l.txt")).isDir());
    }

    void failedSaveOnDestructionIsReported()
    {
        // The folder holding the file is removed while the list is open with an unsaved line, so
        // the save in the destructor must fail.
        QVERIFY(QDir(m_dir->path()).mkdir("sub"));
        {
            TFileObj f(path("sub/l.txt"), eFileListe);
            QVERIFY(f.open());
            QVERIFY(f.SetLn("QSO"));
            QVERIFY(QDir(path("sub")).removeRecursively());
        }
        // Exactly one report, naming the file, comes from the destructor, since there is no caller
        // to return false to.
        QCOMPARE(m_reports.size(), 1);
        QVERIFY2(m_reports.first().contains("l.txt"), qPrintable(m_reports.first()));
    }

    void textWriteIsAtomic()
    {
        QVERIFY(writeBytes(path("t.txt"), "old\r\n"));
        TFileObj f(path("t.txt"), eFileText, true);
        QVERIFY(f.open());
        QVERIFY(f.SetLn("Jörg"));
        // The third argument true leaves off the line break, so the next SetLn continues the same
        // line and the file gets "no break end".
        QVERIFY(f.SetLn("no break", -1, true));
        QVERIFY(f.SetLn(" end"));
        // Nothing reaches the file before it is closed.
        QCOMPARE(readBytes(path("t.txt")), QByteArray("old\r\n"));
        QVERIFY(f.close());
        // The old content is replaced, not appended to, and the ö is written as one byte.
        QCOMPARE(readBytes(path("t.txt")), QByteArray("J\xF6rg\r\nno break end\r\n"));

        // Text Windows-1252 cannot hold makes the file UTF-8 with BOM.
        TFileObj g(path("c.txt"), eFileText, true);
        QVERIFY(g.open());
        QVERIFY(g.SetLn("Иван"));
        QVERIFY(g.close());
        QCOMPARE(readBytes(path("c.txt")), QByteArray("\xEF\xBB\xBF\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\r\n"));

        // A new file in a missing folder does not open.
        TFileObj h(path("nofolder/t.txt"), eFileText, true);
        QVERIFY(!h.open());
        // The object never opened, so SetLn fails as well.
        QVERIFY(!h.SetLn("x"));
    }

    void textRead()
    {
        // The last line starts with the UTF-8 bytes of U+FEFF: content, kept.
        QVERIFY(writeBytes(path("t.txt"),
                           "K\xC3\xB6ln\r\nM\xFCller\r\n\r\nplain\r\n\xEF\xBB\xBF"
                           "A"));
        // The fourth constructor argument opens the file for reading only, as the refused SetLn
        // shows.
        TFileObj f(path("t.txt"), eFileText, false, true);
        QVERIFY(f.open());
        QVERIFY(!f.SetLn("x")); // opened for reading
        QStringList plain, utf8;
        QString s;
        // Ende is checked before each GetLn, so the loop collects exactly the five lines, the
        // empty one included.
        while (!f.Ende()) {
            QVERIFY(f.GetLn(s));
            plain << s;
        }
        QVERIFY(!f.GetLn(s)); // past the end
        QVERIFY(f.reset());
        while (!f.Ende())
            utf8 << f.GetLn(-1, true);
        // The plain reads map each byte to one character, so the UTF-8 ö of the first line appears
        // as two characters and the three BOM bytes as three.
        QCOMPARE(plain, (QStringList{"KÃ¶ln", "Müller", "", "plain", "ï»¿A"}));
        // Valid UTF-8 is decoded; a lone Windows-1252 umlaut stays as read.
        QCOMPARE(utf8, (QStringList{"Köln", "Müller", "", "plain", QStringLiteral("\uFEFFA")}));

        TFileObj missing(path("missing.txt"), eFileText);
        QVERIFY(!missing.open());
        // A failed open reports Ende as true, so a read loop like the one above stops at once.
        QVERIFY(missing.Ende());
    }

    // A file that opens but cannot be read is not opened for writing, so
    // nothing is written back over it on close; the reason is kept.
    void unreadableFileIsNotOpened_data()
    {
        // Five rows: every file kind with plain open, and eFileText also with open_append.
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("anhaengen");
        QTest::newRow("record file") << int(eFileFile) << false;
        QTest::newRow("stream") << int(eFileStream) << false;
        QTest::newRow("list") << int(eFileListe) << false;
        QTest::newRow("text") << int(eFileText) << false;
        QTest::newRow("text, append") << int(eFileText) << true;
    }
    void unreadableFileIsNotOpened()
    {
        QFETCH(int, art);
        QFETCH(bool, anhaengen);
        // /proc/self/mem opens and fails on every read, also as root.
        if (!QFileInfo(QStringLiteral("/proc/self/mem")).isFile())
            QSKIP("no /proc/self/mem");
        const QString name = path("kaputt.dat");
        // The link gives the unreadable file a name inside the temporary directory, so any
        // write-back would land where the listing below can see it.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), name));
        {
            TFileObj f(name, enumFileTyp(art));
            QVERIFY(!(anhaengen ? f.open_append() : f.open()));
            QVERIFY(!f.IstOffen());
            // fehlerText still holds the read failure's message after open has returned false.
            QVERIFY2(f.fehlerText().contains(QStringLiteral("konnte nicht gelesen werden")),
                     qPrintable(f.fehlerText()));
            QVERIFY(f.close()); // nothing open, nothing to write
        }
        QVERIFY(QFileInfo(name).isSymLink());
        // Hidden and System are included so a leftover dot file or a dangling link would also show
        // up; only the link itself may be there.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"kaputt.dat"});
    }

    // Opening a record file or stream for writing and closing it without a
    // write leaves the file alone (no rewrite, no new modification time).
    void unchangedRecordFileIsNotRewritten_data()
    {
        QTest::addColumn<int>("art");
        QTest::newRow("record file") << int(eFileFile);
        QTest::newRow("stream") << int(eFileStream);
    }
    void unchangedRecordFileIsNotRewritten()
    {
        QFETCH(int, art);
        const QString name = path("records.dat");
        QVERIFY(writeBytes(name, "ABCDEFGH"));
        // A fixed past modification time: any rewrite on close would replace it with the current
        // time.
        const QDateTime frueher(QDate(2001, 2, 3), QTime(4, 5, 6));
        {
            QFile f(name);
            // setFileTime needs an open file, hence the ReadWrite open in its own block, closed
            // again before TFileObj touches the file.
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(frueher, QFileDevice::FileModificationTime));
        }
        {
            // The fifth argument is the record length, here 4 bytes, so the 8-byte file holds two
            // records.
            TFileObj f(name, enumFileTyp(art), false, false, 4);
            QVERIFY(f.open());
            if (art == eFileFile) {
                char buf[4];
                // For a record file, one record is read into the 4-byte buffer; the stream row
                // skips this step.
                QVERIFY(f.GetBuf(buf, 1));
            }
            QVERIFY(f.close());
        }
        // close wrote nothing: both the time and the bytes are as before.
        QCOMPARE(QFileInfo(name).lastModified(), frueher);
        QCOMPARE(readBytes(name), QByteArray("ABCDEFGH"));

        // A write is saved.
        TFileObj f(name, enumFileTyp(art), false, false, 4);
        QVERIFY(f.open());
        // SetBuf counts records for eFileFile and bytes for eFileStream, so both rows write the 4
        // bytes WXYZ at the start and leave EFGH alone.
        QVERIFY(f.SetBuf("WXYZ", art == eFileFile ? 1 : 4));
        QVERIFY(f.close());
        QCOMPARE(readBytes(name), QByteArray("WXYZEFGH"));
    }

    void textAppend_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        // The missing file is created and "cä" is written with ä as one byte, since there is no
        // BOM to follow.
        QTest::newRow("missing file is created") << QByteArray() << QByteArray("c\xE4\r\n");
        QTest::newRow("continues after the last break") << QByteArray("a\r\n") << QByteArray("a\r\nc\xE4\r\n");
        // An unfinished last line is continued rather than closed with a break first, so "b" and
        // "cä" join.
        QTest::newRow("continues an unfinished line") << QByteArray("a\r\nb") << QByteArray("a\r\nbc\xE4\r\n");
        // With a BOM the appended text is written as UTF-8 too.
        QTest::newRow("keeps utf-8 with bom") << QByteArray("\xEF\xBB\xBF"
                                                            "a\r\n")
                                              << QByteArray("\xEF\xBB\xBF"
                                                            "a\r\nc\xC3\xA4\r\n");
    }
    void textAppend()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        // An empty row value leaves the file missing for the creation row.
        if (!before.isEmpty())
            QVERIFY(writeBytes(path("a.txt"), before));
        TFileObj f(path("a.txt"), eFileText);
        QVERIFY(f.open_append());
        QVERIFY(f.SetLn("cä"));
        QVERIFY(f.close());
        QCOMPARE(readBytes(path("a.txt")), after);

        TFileObj notText(path("a.txt"), eFileListe);
        // open_append is refused for a list, even on an existing file.
        QVERIFY(!notText.open_append());
    }

    void recordFile()
    {
        const char recs[] = "AAAABBBBCCCC";
        TFileObj w(path("r.dat"), eFileFile, true, false, 4);
        // Three records of 4 bytes make 12 bytes; SetBuf opens the closed object itself.
        QVERIFY(w.SetBuf(recs, 3)); // opens on demand
        QVERIFY(w.IstOffen());
        QVERIFY(w.close());
        QCOMPARE(readBytes(path("r.dat")), QByteArray("AAAABBBBCCCC"));
        // size() reports bytes (12), not records.
        QCOMPARE(w.size(), qint64(12));

        // Update one record in place; the others stay.
        TFileObj u(path("r.dat"), eFileFile, false, false, 4);
        QVERIFY(u.open());
        // seek takes a record index: record 1 starts at byte 4.
        QVERIFY(u.seek(1));
        QVERIFY(u.SetBuf("XXXX", 1));
        // Index 4 lies past the three records and is refused.
        QVERIFY(!u.seek(4)); // past the end
        QVERIFY(u.seek(0));
        char buf[16] = {};
        qint64 n = 0;
        // Four records are asked for; the call still returns true and n receives the three that
        // were there.
        QVERIFY(u.GetBuf(buf, 4, n));
        QCOMPARE(n, qint64(3));
        QCOMPARE(QByteArray(buf, 12), QByteArray("AAAAXXXXCCCC"));
        QVERIFY(u.Ende());
        // At the end a read fails and sets n to 0.
        QVERIFY(!u.GetBuf(buf, 1, n));
        QCOMPARE(n, qint64(0));
        QVERIFY(u.close());
        QCOMPARE(readBytes(path("r.dat")), QByteArray("AAAAXXXXCCCC"));

        // A torn record at the end is not read as a record.
        QVERIFY(writeBytes(path("torn.dat"), "AAAABB"));
        TFileObj t(path("torn.dat"), eFileFile, false, false, 4);
        // t was never opened, so GetBuf opens it. Of the six bytes only the first four form a
        // record, so n is 1.
        QVERIFY(t.GetBuf(buf, 2, n));
        QCOMPARE(n, qint64(1));

        // The raw read-only handle counts bytes and refuses writes.
        TFileObj raw(path("r.dat"), eFileFile, false, true);
        QVERIFY(raw.open());
        // Without a record length, seek and counts are in bytes: offset 8 leaves 4 of the 12
        // bytes, so asking for 10 returns n = 4.
        QVERIFY(raw.seek(8));
        QVERIFY(raw.GetBuf(buf, 10, n));
        QCOMPARE(n, qint64(4));
        QVERIFY(!raw.SetBuf("x", 1));

        TFileObj none(path("missing.dat"), eFileFile, false, false, 4);
        // With the third argument false, open on a missing record file fails.
        QVERIFY(!none.open());
    }

    void stream()
    {
        TFileObj w(path("s.bin"), eFileStream, true);
        QVERIFY(w.open());
        QVERIFY(w.SetBuf("hello", 5));
        // seek(0) on a stream moves to byte 0, so "J" overwrites the first byte of "hello".
        QVERIFY(w.seek(0));
        QVERIFY(w.SetBuf("J", 1));
        QVERIFY(w.close());
        QCOMPARE(readBytes(path("s.bin")), QByteArray("Jello"));

        // Opened for writing only: nothing can be read.
        TFileObj wo(path("s.bin"), eFileStream);
        // Without the extra arguments a stream is opened for writing only.
        QVERIFY(wo.open());
        char buf[8] = {};
        QVERIFY(!wo.GetBuf(buf, 5));
        // The write starts at byte 0 and keeps the remaining four bytes, giving "Yello".
        QVERIFY(wo.SetBuf("Y", 1));
        QVERIFY(wo.close());
        QCOMPARE(readBytes(path("s.bin")), QByteArray("Yello"));

        TFileObj r(path("s.bin"), eFileStream, false, true);
        qint64 n = 0;
        // GetBuf opens the read-only stream on demand; 8 bytes are requested and 5 are available.
        QVERIFY(r.GetBuf(buf, 8, n));
        QCOMPARE(n, qint64(5));
        QVERIFY(r.Ende());
        // reset rewinds to the start, so Ende is false again.
        QVERIFY(r.reset());
        QVERIFY(!r.Ende());
    }

    void renameAndCloseAs()
    {
        QVERIFY(writeBytes(path("a.txt"), "a\r\n"));
        TFileObj f(path("a.txt"), eFileListe);
        QVERIFY(f.open());
        QVERIFY(f.SetLn("b"));
        // Renaming an open file closes (and saves) it first.
        QVERIFY(f.renameTo(path("b.txt")));
        QVERIFY(!f.IstOffen());
        // GetFileName follows the rename.
        QCOMPARE(f.GetFileName(), path("b.txt"));
        QCOMPARE(readBytes(path("b.txt")), QByteArray("a\r\nb\r\n"));
        QVERIFY(!QFile::exists(path("a.txt")));
        // Renaming to the current name is accepted, while an empty name is refused.
        QVERIFY(f.renameTo(path("b.txt")));
        QVERIFY(!f.renameTo(QString()));

        // A list is saved under the new name, the old file stays as it was.
        QVERIFY(f.open());
        QVERIFY(f.SetLn("c"));
        QVERIFY(writeBytes(path("c.txt"), "to be replaced"));
        // closeAs writes the whole list, "c" included, under the new name, replacing "to be
        // replaced".
        QVERIFY(f.closeAs(path("c.txt")));
        QCOMPARE(readBytes(path("c.txt")), QByteArray("a\r\nb\r\nc\r\n"));
        // b.txt keeps what the earlier rename saved; the unsaved "c" never reaches it.
        QCOMPARE(readBytes(path("b.txt")), QByteArray("a\r\nb\r\n"));

        // A text file is closed and moved over an existing file.
        TFileObj t(path("t.txt"), eFileText, true);
        QVERIFY(t.open());
        QVERIFY(t.SetLn("neu"));
        QVERIFY(t.closeAs(path("c.txt")));
        QCOMPARE(readBytes(path("c.txt")), QByteArray("neu\r\n"));
        // The text file's old name is gone and t now refers to c.txt, so Exists and Delete below
        // act on c.txt.
        QVERIFY(!QFile::exists(path("t.txt")));

        QVERIFY(t.Exists());
        QVERIFY(t.Delete());
        QVERIFY(!t.Exists());
        // Deleting a file that is already gone fails.
        QVERIFY(!t.Delete());
    }

    void fileDate()
    {
        QVERIFY(writeBytes(path("d.txt"), "x"));
        TFileObj f(path("d.txt"), eFileFile);
        const QDateTime when(QDate(2023, 5, 17), QTime(10, 20, 30));
        // DOS packing: the years since 1980 start at bit 25 (2023 → 43), then month at bit 21, day
        // at bit 16, hour at bit 11 and minute at bit 5, with seconds halved in the low bits (30 →
        // 15). Only even seconds survive this form; 10:20:30 does, so fromDosDateTime gives `when`
        // back.
        const qint32 dos = TFileObj::toDosDateTime(when);
        QCOMPARE(quint32(dos), (43u << 25) | (5u << 21) | (17u << 16) | (10u << 11) | (20u << 5) | 15u);
        QCOMPARE(TFileObj::fromDosDateTime(dos), when);
        QVERIFY(f.setFileDate(dos));
        QCOMPARE(f.getFileDate(), dos);
        QCOMPARE(f.getFileDateDT(), when);
        // The DT setter keeps the odd second 05, so it does not go through the two-second DOS
        // form.
        QVERIFY(f.setFileDateDT(QDateTime(QDate(2001, 1, 2), QTime(3, 4, 5))));
        QCOMPARE(f.getFileDateDT(), QDateTime(QDate(2001, 1, 2), QTime(3, 4, 5)));

        TFileObj missing(path("missing"), eFileFile);
        // A missing file gives -1 as its date and refuses a new one.
        QCOMPARE(missing.getFileDate(), -1);
        QVERIFY(!missing.setFileDate(dos));
    }
};

QTEST_GUILESS_MAIN(tst_TFileObj)
#include "tst_tfileobj.moc"
