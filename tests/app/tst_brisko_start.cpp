// Starts the real program: a second Brisko on the same data directory must
// refuse to run instead of writing the logbook behind the first one's back;
// the menu start finds its data folder; --help and --version need no display;
// a start backs up the logbook unless the newest backup is the same; a quit
// asked by a signal is a clean quit.

#include "ProgrammUmgebung.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

class tst_BriskoStart : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

    QProcessEnvironment umgebung() const
    {
        // Keep the real user's configuration out of reach.
        QProcessEnvironment env = TestSupport::programmUmgebung(m_home);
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

    // The start backup runs beside the window; the program waits for it before
    // it ends, so after a self-test the copy is there.
    void startBacksUpChangedLogbookOnce()
    {
        QTemporaryDir daten;
        const QString logbuch = daten.filePath(QStringLiteral("logbuch.csv"));
        const QString ordner = daten.filePath(QStringLiteral("Sicherungen"));
        const QByteArray erste = "DL1ABC;05.03.2021;07:09;SSB;14,074;59;57;;;;;;DK9XYZ;\r\n";
        const QByteArray zweite = erste + "OE3KLM;31.01.2021;23:59;CW;7,025;599;579;;;;;;DK9XYZ;\r\n";
        const auto schreibe = [&logbuch](const QByteArray &bytes) {
            QFile f(logbuch);
            return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
        };
        const auto starte = [this, &daten] {
            QProcess p;
            p.setProcessEnvironment(umgebung());
            p.setWorkingDirectory(daten.path());
            p.start(QStringLiteral(BRISKO_EXE), {QStringLiteral("--self-test")});
            return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        };
        const auto inhalte = [&ordner] {
            QStringList namen = QDir(ordner).entryList(QDir::Files | QDir::Hidden, QDir::Name);
            QList<QByteArray> r;
            for (const QString &n : namen) {
                QFile f(QDir(ordner).filePath(n));
                r.append(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?"));
            }
            return r;
        };

        QVERIFY(schreibe(erste));
        QVERIFY(starte());
        QCOMPARE(inhalte(), QList<QByteArray>{erste});
        // The same log again: no second copy.
        QVERIFY(starte());
        QCOMPARE(inhalte(), QList<QByteArray>{erste});
        // A changed log (copied over from another device) is kept beside the old copy.
        QVERIFY(schreibe(zweite));
        QVERIFY(starte());
        QCOMPARE(inhalte(), (QList<QByteArray>{erste, zweite}));
        QCOMPARE(QFile(logbuch).size(), qint64(zweite.size()));
    }

    // --help and --version print and end before a platform plugin loads: a
    // platform that does not exist would otherwise abort the program.
    void helpAndVersionWithoutDisplay_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("anfang");
        QTest::addColumn<QString>("enthaelt");
        QTest::newRow("--help") << "--help"
                                << "Aufruf: brisko [OPTION]..."
                                << "--adif-import DATEI";
        QTest::newRow("-h") << "-h"
                            << "Aufruf: brisko [OPTION]..."
                            << "--menue";
        QTest::newRow("--version") << "--version"
                                   << "brisko (Brisko) 1."
                                   << "Copyright (C)";
        QTest::newRow("-V") << "-V"
                            << "brisko (Brisko) 1."
                            << "Copyright (C)";
    }

    void helpAndVersionWithoutDisplay()
    {
        QFETCH(QString, option);
        QFETCH(QString, anfang);
        QFETCH(QString, enthaelt);
        QTemporaryDir arbeit;
        QProcessEnvironment env = umgebung();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("keine-anzeige"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(arbeit.path());
        p.start(QStringLiteral(BRISKO_EXE), {option});
        QVERIFY(p.waitForFinished(30000));
        const QString aus = QString::fromUtf8(p.readAllStandardOutput());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QVERIFY2(aus.startsWith(anfang), qPrintable(aus));
        QVERIFY2(aus.contains(enthaelt), qPrintable(aus));
        QVERIFY(p.readAllStandardError().isEmpty());
        // Nothing of a start happened in the working directory.
        QVERIFY(QDir(arbeit.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }

    // Started from the menu, Brisko works in the configured data folder, else
    // in ~/Brisko (created), never in the working directory it was given.
    void menuStartChoosesDataFolder_data()
    {
        QTest::addColumn<bool>("konfiguriert");
        QTest::newRow("nothing configured: ~/Brisko") << false;
        QTest::newRow("configured folder") << true;
    }

    void menuStartChoosesDataFolder()
    {
        QFETCH(bool, konfiguriert);
        QTemporaryDir arbeit;
        QTemporaryDir eingestellt;
        const QString standard = m_home.filePath(QStringLiteral("Brisko"));
        QDir(standard).removeRecursively();
        const QString conf = m_home.filePath(QStringLiteral("config/Quorvin/BRISKO.conf"));
        QFile::remove(conf);
        if (konfiguriert) {
            QVERIFY(QDir().mkpath(QFileInfo(conf).path()));
            QFile f(conf);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[1]\nDatenverzeichnis=" + eingestellt.path().toUtf8() + "\n");
        }
        const QString daten = konfiguriert ? eingestellt.path() : standard;

        QProcess p;
        p.setProcessEnvironment(umgebung());
        p.setWorkingDirectory(arbeit.path());
        p.start(QStringLiteral(BRISKO_EXE), {QStringLiteral("--menue")});
        QVERIFY(p.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(daten + QStringLiteral("/.brisko.lock")), 20000);
        QVERIFY(!QFileInfo::exists(arbeit.filePath(QStringLiteral(".brisko.lock"))));
        QCOMPARE(QFileInfo::exists(standard), !konfiguriert);
        p.terminate();
        QVERIFY(p.waitForFinished(10000));
        QFile::remove(conf);
    }

    // Logout, `kill` and Ctrl+C end the program as "Ja" to "App beenden?"
    // does (tst_Thauptwin checks the close step): exit code 0, the log
    // untouched and the data folder's lock gone (no stale lock for the next
    // start to judge).
    void signalQuitsCleanly_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void signalQuitsCleanly()
    {
        QFETCH(int, signal);
        QTemporaryDir daten;
        const QString logbuch = daten.filePath(QStringLiteral("logbuch.csv"));
        const QString sperre = daten.filePath(QStringLiteral(".brisko.lock"));
        const QByteArray inhalt = "DL1ABC;05.03.2021;07:09;SSB;14,074;59;57;;;;;;DK9XYZ;\r\n";
        {
            QFile f(logbuch);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size());
        }
        QProcess p;
        p.setProcessEnvironment(umgebung());
        p.setWorkingDirectory(daten.path());
        p.start(QStringLiteral(BRISKO_EXE), {});
        QVERIFY(p.waitForStarted());
        // Up: the lock taken and the start's backup of the log written.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(sperre), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(daten.filePath(QStringLiteral("Sicherungen"))).isEmpty(QDir::Files), 20000);
        QCOMPARE(::kill(pid_t(p.processId()), signal), 0);
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(sperre));
        QFile f(logbuch);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), inhalt);
        // No lock and nothing half-written left behind.
        QCOMPARE(QDir(daten.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{QStringLiteral("Sicherungen"), QStringLiteral("logbuch.csv")}));
    }
};

QTEST_GUILESS_MAIN(tst_BriskoStart)
#include "tst_brisko_start.moc"
