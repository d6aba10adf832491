// `brisko --adif-import FILE` as a user runs it: without a display, in the
// data folder, with its lock; the summary on stdout, refused records on
// stderr, and the exit codes 0, 1 and 2.

#include "ProgrammUmgebung.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

class tst_AdifImportBefehl : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

    QProcessEnvironment umgebung() const
    {
        QProcessEnvironment env = TestSupport::programmUmgebung(m_home);
        // No display at all: a window system connection would fail here.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        return env;
    }

private Q_SLOTS:
    void aufruf_data();
    void aufruf();
    void abgebrochenBeimSchreiben();
};

void tst_AdifImportBefehl::aufruf_data()
{
    QTest::addColumn<QStringList>("argumente"); // "DATEI": the foreign logger's file, copied into the data folder
    QTest::addColumn<QString>(
        "hindernis"); // "sperre": another Brisko holds the folder; "sicherung": no backup possible
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<QString>("fehler");
    QTest::addColumn<int>("zeilen"); // logbook lines afterwards (1 before)

    QTest::newRow("import") << QStringList{"--adif-import", "DATEI"} << QString() << 0
                            << "4 QSOs gefunden, 0 schon im Logbuch, 1 fehlerhaft\n3 QSOs ins Logbuch übernommen.\n"
                               "1 QSO ohne Frequenz: die untere Bandgrenze aus BAND eingetragen.\n"
                            << "Datensatz 4: ungültige Uhrzeit TIME_ON \"2561\"\n"
                            << 4;
    QTest::newRow("path relative to the working folder")
        << QStringList{"--adif-import", "fremd.adi"} << QString() << 0 << "3 QSOs ins Logbuch übernommen."
        << "Datensatz 4" << 4;
    QTest::newRow("file missing") << QStringList{"--adif-import", "fehlt.adi"} << QString() << 1 << ""
                                  << "fehlt.adi gibt es nicht" << 1;
    QTest::newRow("no file named") << QStringList{"--adif-import"} << QString() << 1 << ""
                                   << "Aufruf: brisko --adif-import DATEI" << 1;
    QTest::newRow("data folder in use") << QStringList{"--adif-import", "DATEI"} << u"sperre"_s << 2 << ""
                                        << "Brisko läuft bereits mit diesem Datenordner.\n"
                                        << 1;
    QTest::newRow("no backup possible")
        << QStringList{"--adif-import", "DATEI"} << u"sicherung"_s << 1 << ""
        << "Das Logbuch konnte vor dem Import nicht gesichert werden. Es wurde nichts importiert.\n"
        << 1;
}

void tst_AdifImportBefehl::aufruf()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, hindernis);
    QFETCH(int, exitCode);
    QFETCH(QString, ausgabe);
    QFETCH(QString, fehler);
    QFETCH(int, zeilen);

    QTemporaryDir daten;
    QVERIFY(daten.isValid());
    const QString adif = daten.filePath(QStringLiteral("fremd.adi"));
    QVERIFY(QFile::copy(QStringLiteral(BRISKO_TEST_DATA "/fremd_logger.adi"), adif));
    const QByteArray alt = "DL1AB;05.03.2021;07:09;SSB;14,200;;;;;;;;;\r\n";
    const QString logbuch = daten.filePath(QStringLiteral("logbuch.csv"));
    {
        QFile f(logbuch);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(alt);
    }
    QLockFile sperre(daten.filePath(QStringLiteral(".brisko.lock")));
    if (hindernis == u"sperre")
        QVERIFY(sperre.tryLock(0));
    // A file where the backup folder belongs: no copy can be made.
    if (hindernis == u"sicherung") {
        QFile f(daten.filePath(QStringLiteral("Sicherungen")));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

    for (QString &a : argumente) {
        if (a == u"DATEI")
            a = adif;
    }
    QProcess p;
    p.setProcessEnvironment(umgebung());
    p.setWorkingDirectory(daten.path());
    p.start(QStringLiteral(BRISKO_EXE), argumente);
    QVERIFY(p.waitForFinished(60000));
    const QString aus = QString::fromUtf8(p.readAllStandardOutput());
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QVERIFY2(p.exitCode() == exitCode, qPrintable(QString::number(p.exitCode()) + u' ' + err));
    if (ausgabe.isEmpty())
        QVERIFY2(aus.isEmpty(), qPrintable(aus));
    else
        QVERIFY2(aus.contains(ausgabe), qPrintable(aus));
    QVERIFY2(err.contains(fehler), qPrintable(err));

    QFile f(logbuch);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray jetzt = f.readAll();
    QCOMPARE(int(jetzt.count("\r\n")), zeilen);
    QVERIFY(jetzt.startsWith(alt));

    // An import starts with a copy of the log as it was; a refused run
    // leaves the backups alone.
    const QDir sicherungen(daten.filePath(QStringLiteral("Sicherungen")));
    const QStringList kopien = sicherungen.entryList(QDir::Files);
    if (exitCode == 0) {
        QCOMPARE(kopien.size(), 1);
        QFile kopie(sicherungen.filePath(kopien.first()));
        QVERIFY(kopie.open(QIODevice::ReadOnly));
        QCOMPARE(kopie.readAll(), alt);
    } else if (exitCode == 2) {
        QVERIFY2(kopien.isEmpty(), qPrintable(kopien.join(u' ')));
    }
}

// A run ended by a signal while it writes the log (logout, `kill`; here the
// file-size limit's SIGXFSZ, which strikes at the same byte every time)
// leaves the old log as it was: the new one is written beside it and only
// then renamed over it. The next run imports everything.
void tst_AdifImportBefehl::abgebrochenBeimSchreiben()
{
    QTemporaryDir daten;
    QVERIFY(daten.isValid());
    const int anzahl = 5000;
    QByteArray adif = "<eoh>\n";
    for (int i = 0; i < anzahl; ++i) {
        const QByteArray call = "DL" + QByteArray::number(i);
        adif += "<call:" + QByteArray::number(call.size()) + '>' + call + "<qso_date:8>"
            + QDate(2020, 1, 1).addDays(i / 1440).toString(u"yyyyMMdd").toLatin1() + "<time_on:4>"
            + QTime(0, 0).addSecs(60 * (i % 1440)).toString(u"HHmm").toLatin1()
            + "<band:3>20m<mode:3>SSB<freq:6>14.200<eor>\n";
    }
    const QString datei = daten.filePath(QStringLiteral("gross.adi"));
    const QByteArray alt = "DL1AB;05.03.2021;07:09;SSB;14,200;;;;;;;;;\r\n";
    const QString logbuch = daten.filePath(QStringLiteral("logbuch.csv"));
    for (const auto &[pfad, bytes] : {std::pair{datei, adif}, std::pair{logbuch, alt}}) {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    }
    const auto lies = [&logbuch] {
        QFile f(logbuch);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    QProcess p;
    p.setProcessEnvironment(umgebung());
    p.setWorkingDirectory(daten.path());
    // Room for the backup of the old log, not for the new log (about 45
    // bytes a QSO): the kernel stops the program in the middle of it.
    p.setChildProcessModifier([] {
        const rlimit grenze{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &grenze);
    });
    p.start(QStringLiteral(BRISKO_EXE), {QStringLiteral("--adif-import"), datei});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::CrashExit);
    QCOMPARE(lies(), alt);

    // The lock of the ended run does not stand in the way.
    QProcess nochmal;
    nochmal.setProcessEnvironment(umgebung());
    nochmal.setWorkingDirectory(daten.path());
    nochmal.start(QStringLiteral(BRISKO_EXE), {QStringLiteral("--adif-import"), datei});
    QVERIFY(nochmal.waitForFinished(60000));
    QCOMPARE(nochmal.exitStatus(), QProcess::NormalExit);
    QVERIFY2(nochmal.exitCode() == 0, nochmal.readAllStandardError().constData());
    const QByteArray neu = lies();
    QVERIFY(neu.startsWith(alt));
    QCOMPARE(int(neu.count("\r\n")), 1 + anzahl);
}

QTEST_GUILESS_MAIN(tst_AdifImportBefehl)
#include "tst_adif_import_befehl.moc"
