// Kills a process that changes the logbook at random moments (SIGKILL, as a
// power loss or a crash would end it) and checks after every kill that
// logbuch.csv holds exactly the content before or after the change that was
// running, and that a restart (taking the data folder's lock) leaves no
// temporary copy behind.
//
// BRISKO_CRASH_KILLS sets the number of kills (default 5, a few seconds);
// BRISKO_CRASH_QSOS the logbook's size (default 20000 QSOs).

#include "TDatenLock.h"
#include "TLogbuch.h"
#include "TSchreibReste.h"
#include "TextFile.h"
#include "ToStrings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

QByteArray hashOfFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "missing";
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
}

QStringList leftovers(const QString &dir)
{
    QStringList r;
    for (const QString &n : QDir(dir).entryList(QDir::Files | QDir::Hidden)) {
        if (n.startsWith(QLatin1String("logbuch.csv.")))
            r.append(n);
    }
    return r;
}

} // namespace

class tst_crashsafety : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedWhileChangingLogbook();
};

void tst_crashsafety::killedWhileChangingLogbook()
{
    const int kills = envInt("BRISKO_CRASH_KILLS", 5);
    const int qsos = envInt("BRISKO_CRASH_QSOS", 20000);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString daten = dir.path() + QLatin1Char('/');
    const QString pfad = daten + QStringLiteral("logbuch.csv");

    {
        ToStrings strings;
        QStringList zeilen;
        zeilen.reserve(qsos);
        for (int i = 0; i < qsos; ++i) {
            zeilen.append(TLogbuch::QSOZeile(
                {QStringLiteral("DL%1XYZ").arg(i), QStringLiteral("01.02.2020"), QStringLiteral("12:34"),
                 QStringLiteral("CW"), QStringLiteral("7,012"), QStringLiteral("599"), QStringLiteral("579"),
                 QStringLiteral("Grüße"), QStringLiteral("Ort %1").arg(i), QStringLiteral("JO40"), QString(),
                 QStringLiteral("Bemerkung"), QStringLiteral("DK9XY"), QStringLiteral("JO31AB")}));
        }
        QVERIFY(TextFile::write(pfad, zeilen));
    }

    QRandomGenerator rng(20240101);
    QByteArray known = hashOfFile(pfad);
    int landedOld = 0, landedNew = 0, betweenChanges = 0, leftoversRemoved = 0, changes = 0;
    int dauerMs = 100;
    QElapsedTimer timer;
    timer.start();
    for (int k = 0; k < kills; ++k) {
        QProcess child;
        child.setProgram(QStringLiteral(BRISKO_CRASH_WRITER));
        child.setArguments({daten, QString::number(rng.generate())});
        child.start();
        QVERIFY(child.waitForStarted());
        // Aim at the changes: wait until one has begun, then kill at a random
        // moment within about the time a change takes.
        QByteArray ausgabe;
        while (!ausgabe.contains("BEGIN")) {
            QVERIFY2(child.waitForReadyRead(30000), "the writer reported no change");
            ausgabe += child.readAllStandardOutput();
        }
        QTest::qSleep(int(rng.bounded(qMax(2, dauerMs * 6 / 5))));
        child.kill();
        QVERIFY(child.waitForFinished(30000));
        QVERIFY2(child.exitStatus() == QProcess::CrashExit,
                 qPrintable(QStringLiteral("the writer ended by itself with %1").arg(child.exitCode())));
        ausgabe += child.readAllStandardOutput();

        // Replay the writer's reports: every change must start from the last
        // completed content.
        QByteArray pendingOld, pendingNew;
        bool pending = false;
        const QList<QByteArray> lines = ausgabe.split('\n');
        for (const QByteArray &line : lines) {
            const QList<QByteArray> w = line.split(' ');
            if (w.value(0) == "BEGIN") {
                QCOMPARE(w.value(2), known);
                pendingOld = w.value(2);
                pendingNew = w.value(3);
                pending = true;
            } else if (w.value(0) == "DONE") {
                QVERIFY(pending);
                known = pendingNew;
                pending = false;
                ++changes;
                // A running average of how long a change takes.
                dauerMs = (dauerMs * 3 + w.value(2).toInt()) / 4;
            }
        }
        const QByteArray now = hashOfFile(pfad);
        if (pending) {
            QVERIFY2(now == pendingOld || now == pendingNew,
                     qPrintable(QStringLiteral("kill %1: logbuch.csv is neither the old nor the new content").arg(k)));
            (now == pendingOld ? landedOld : landedNew)++;
        } else {
            QCOMPARE(now, known);
            ++betweenChanges;
        }
        known = now;

        // Restart: taking the lock removes copies a cut-off save left.
        const QStringList vorher = leftovers(daten);
        {
            TDatenLock sperre(daten);
            QVERIFY(sperre.tryLock());
            QCOMPARE(sperre.EntfernteReste(), vorher);
        }
        QVERIFY2(leftovers(daten).isEmpty(), qPrintable(leftovers(daten).join(u' ')));
        leftoversRemoved += int(vorher.size());
        QCOMPARE(hashOfFile(pfad), known);
    }

    ToStrings strings;
    bool exists = false;
    QVERIFY(TLogbuch(daten).ZaehleQSO(exists) > 0);
    QVERIFY(exists);
    qInfo("%d kills in %.1f s on %d QSOs: %d during a change (%d left the old content, %d the new), "
          "%d between changes; %d changes completed (%d ms each on average); %d temporary copies removed at restart",
          kills, double(timer.elapsed()) / 1000.0, qsos, landedOld + landedNew, landedOld, landedNew, betweenChanges,
          changes, dauerMs, leftoversRemoved);
}

QTEST_GUILESS_MAIN(tst_crashsafety)
#include "tst_crashsafety.moc"
