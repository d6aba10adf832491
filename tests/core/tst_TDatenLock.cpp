/*
 * Tests the lock on a data folder: a first holder gets it, any other instance on the same folder
 * is refused with a message naming the folder, and the lock file is removed on unlock or
 * destruction. A lock file left by a process that no longer runs is taken over, while a live
 * holder's lock counts however old its file is. A folder that does not exist lets the program
 * start without a lock and without being created.
 */
#include "TDatenLock.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class tst_TDatenLock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondHolderIsRefused();
    void releasedLockCanBeTakenAgain();
    void staleLockOfDeadProcessIsTakenOver();
    void oldLockOfLiveHolderStaysValid();
    void missingFolderDoesNotBlockStart();
};

void tst_TDatenLock::secondHolderIsRefused()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The trailing slash is kept; the message must contain this path in native separators.
    const QString daten = dir.path() + QLatin1Char('/');

    TDatenLock erste(daten);
    QVERIFY(erste.tryLock());
    QVERIFY(erste.gesperrt());
    QVERIFY(erste.Meldung().isEmpty());
    QVERIFY(QFile::exists(erste.Pfad()));

    TDatenLock zweite(daten);
    QVERIFY(!zweite.tryLock());
    QVERIFY(!zweite.gesperrt());
    QVERIFY2(zweite.Meldung().startsWith(QStringLiteral("Brisko läuft bereits mit diesem Datenverzeichnis:\n")),
             qPrintable(zweite.Meldung()));
    QVERIFY(zweite.Meldung().contains(QDir::toNativeSeparators(daten)));

    // The refused one must not have removed the holder's lock.
    QVERIFY(erste.gesperrt());
    QVERIFY(QFile::exists(erste.Pfad()));
    // A refused instance leaves the first lock in place, so yet another attempt is refused too.
    QVERIFY(!TDatenLock(daten).tryLock());
}

void tst_TDatenLock::releasedLockCanBeTakenAgain()
{
    QTemporaryDir dir;
    {
        TDatenLock erste(dir.path());
        QVERIFY(erste.tryLock());
    }
    // Leaving the scope releases the lock and deletes its file in the folder.
    QVERIFY(!QFile::exists(QDir(dir.path()).filePath(QString::fromLatin1(TDatenLock::kDateiname))));
    TDatenLock zweite(dir.path());
    QVERIFY(zweite.tryLock());
    zweite.unlock();
    QVERIFY(!zweite.gesperrt());
    TDatenLock dritte(dir.path());
    QVERIFY(dritte.tryLock());
}

void tst_TDatenLock::staleLockOfDeadProcessIsTakenOver()
{
    QTemporaryDir dir;
    const QString pfad = QDir(dir.path()).filePath(QString::fromLatin1(TDatenLock::kDateiname));

    // A process id that surely no longer runs.
    QProcess p;
    // The finished process's id stands for a holder that has exited.
    p.start(QStringLiteral("true"), {});
    QVERIFY(p.waitForStarted());
    const qint64 totePid = p.processId();
    QVERIFY(p.waitForFinished());

    // A lock file as a crashed Brisko leaves it: written by QLockFile, then
    // the holder's id replaced by the dead one and the file left behind.
    QByteArray inhalt;
    {
        // QLockFile writes the file in its own format. It is read while held, because unlock
        // deletes it, and then written back with only the first line, the process id, replaced.
        QLockFile l(pfad);
        QVERIFY(l.tryLock(0));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        inhalt = f.readAll();
        l.unlock();
    }
    QList<QByteArray> zeilen = inhalt.split('\n');
    // At least the id line and one more must be there, or the rewritten file would not have the
    // format QLockFile writes.
    QVERIFY(zeilen.size() >= 2);
    zeilen[0] = QByteArray::number(totePid);
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(zeilen.join('\n'));
    f.close();

    TDatenLock sperre(dir.path());
    // On failure the refusal message is printed.
    QVERIFY2(sperre.tryLock(), qPrintable(sperre.Meldung()));
    QVERIFY(sperre.gesperrt());
    QVERIFY(!TDatenLock(dir.path()).tryLock());
}

void tst_TDatenLock::oldLockOfLiveHolderStaysValid()
{
    // The program holds the lock for hours; its age alone must not let a
    // second instance in.
    QTemporaryDir dir;
    TDatenLock erste(dir.path());
    QVERIFY(erste.tryLock());
    QFile f(erste.Pfad());
    QVERIFY(f.open(QIODevice::ReadWrite));
    // Setting the file two days back mimics a long session; because the holder is still alive, a
    // second instance must still be refused.
    QVERIFY(f.setFileTime(QDateTime::currentDateTimeUtc().addDays(-2), QFileDevice::FileModificationTime));
    f.close();
    TDatenLock zweite(dir.path());
    QVERIFY(!zweite.tryLock());
}

void tst_TDatenLock::missingFolderDoesNotBlockStart()
{
    QTemporaryDir dir;
    const QString fehlt = dir.path() + QStringLiteral("/gibtesnicht/");
    TDatenLock sperre(fehlt);
    // tryLock succeeds without holding anything, so a missing folder does not stop the start;
    // gesperrt stays false and there is no message.
    QVERIFY(sperre.tryLock());
    QVERIFY(!sperre.gesperrt());
    QVERIFY(sperre.Meldung().isEmpty());
    QVERIFY(!QFileInfo::exists(fehlt)); // not created
}

QTEST_GUILESS_MAIN(tst_TDatenLock)
#include "tst_TDatenLock.moc"
