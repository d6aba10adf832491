/*
 * Drives the real CommandRunner::current() with small local programs to check its result flag,
 * captured output, time limit and detached start. The data rows cover success, a non-zero exit and
 * a program that does not exist. The cases need sh, sleep and true on the path.
 */
#include "CommandRunner.h"

#include <QtTest>

// The QProcess runner itself, with harmless local programs.
class tst_CommandRunner : public QObject
{
    Q_OBJECT
private slots:
    void run_data();
    void run();
    void hangingProgramIsStopped();
    void startDetached();
};

void tst_CommandRunner::run_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("output");

    QTest::newRow("output") << QStringLiteral("sh")
                            << QStringList{QStringLiteral("-c"), QStringLiteral("echo thunderbird.desktop")} << true
                            << QStringLiteral("thunderbird.desktop\n");
    // A non-zero exit makes run() return false, yet the output still holds what was printed before
    // exit 3.
    QTest::newRow("exit code") << QStringLiteral("sh")
                               << QStringList{QStringLiteral("-c"), QStringLiteral("echo teil; exit 3")} << false
                               << QStringLiteral("teil\n");
    // A program that cannot start gives false and an empty output rather than leaving the old
    // text.
    QTest::newRow("not installed") << QStringLiteral("brisko-gibt-es-nicht") << QStringList() << false << QString();
}

void tst_CommandRunner::run()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(bool, ok);
    QFETCH(QString, output);
    // Starting from "vorher" shows that run() replaces the output in every row, failures included.
    QString out = QStringLiteral("vorher");
    QCOMPARE(CommandRunner::current().run(program, arguments, 5000, out), ok);
    QCOMPARE(out, output);
}

void tst_CommandRunner::hangingProgramIsStopped()
{
    QString out;
    QElapsedTimer t;
    t.start();
    // sleep 30 with a 200 ms limit must come back false. The 20 s bound leaves room for slow
    // machines while staying well below the 30 s the program would run.
    QVERIFY(!CommandRunner::current().run(QStringLiteral("sleep"), {QStringLiteral("30")}, 200, out));
    // Stopped long before it would have ended by itself.
    QVERIFY(t.elapsed() < 20000);
}

void tst_CommandRunner::startDetached()
{
    QVERIFY(CommandRunner::current().startDetached(QStringLiteral("true"), {}));
    QVERIFY(!CommandRunner::current().startDetached(QStringLiteral("brisko-gibt-es-nicht"), {}));
}

QTEST_GUILESS_MAIN(tst_CommandRunner)
#include "tst_commandrunner.moc"
