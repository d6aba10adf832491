// Starts the real program: a second Brisko on the same data directory must
// refuse to run instead of writing the logbook behind the first one's back.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class tst_BriskoStart : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

    QProcessEnvironment umgebung() const
    {
        // Keep the real user's configuration out of reach.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), m_home.filePath(QStringLiteral("etc")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

private Q_SLOTS:
    void secondInstanceOnSameDataDirectoryExits()
    {
        QTemporaryDir daten;
        QProcess erste;
        erste.setProcessEnvironment(umgebung());
        erste.setWorkingDirectory(daten.path());
        erste.start(QStringLiteral(BRISKO_EXE), {});
        QVERIFY(erste.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(daten.filePath(QStringLiteral(".brisko.lock"))), 20000);

        QProcess zweite;
        zweite.setProcessEnvironment(umgebung());
        zweite.setWorkingDirectory(daten.path());
        zweite.start(QStringLiteral(BRISKO_EXE), {QStringLiteral("--self-test")});
        QVERIFY(zweite.waitForFinished(30000));
        const QString fehler = QString::fromUtf8(zweite.readAllStandardError());
        QCOMPARE(zweite.exitCode(), 1);
        QVERIFY2(fehler.contains(QStringLiteral("Brisko läuft bereits mit diesem Datenverzeichnis")),
                 qPrintable(fehler));

        erste.terminate();
        QVERIFY(erste.waitForFinished(10000));

        // Once the first one is gone, the folder is free again.
        QProcess dritte;
        dritte.setProcessEnvironment(umgebung());
        dritte.setWorkingDirectory(daten.path());
        dritte.start(QStringLiteral(BRISKO_EXE), {QStringLiteral("--self-test")});
        QVERIFY(dritte.waitForFinished(30000));
        QCOMPARE(dritte.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_BriskoStart)
#include "tst_brisko_start.moc"
