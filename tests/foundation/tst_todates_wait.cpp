#include "ToDates.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

// Waiting while events go on. The quit case runs last: once the application
// is told to quit, every later event loop of this process ends at once.
class TstToDatesWait : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void waitKeepsEventsRunning_data();
    void waitKeepsEventsRunning();
    void waitEndsWhenTheApplicationQuits();
};

void TstToDatesWait::waitKeepsEventsRunning_data()
{
    QTest::addColumn<bool>("second");
    QTest::newRow("waitms") << false;
    QTest::newRow("waitms2") << true;
}

void TstToDatesWait::waitKeepsEventsRunning()
{
    QFETCH(bool, second);
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    QElapsedTimer clock;
    clock.start();
    second ? ToDates::waitms2(60) : ToDates::waitms(60);
    QVERIFY(ran);
    QVERIFY2(clock.elapsed() >= 55, qPrintable(QString::number(clock.elapsed())));
}

void TstToDatesWait::waitEndsWhenTheApplicationQuits()
{
    QTimer::singleShot(20, [] { QCoreApplication::exit(3); });
    QElapsedTimer clock;
    clock.start();
    ToDates::waitms2(20'000);
    QVERIFY2(clock.elapsed() < 10'000, qPrintable(QString::number(clock.elapsed())));

    // The quit request is still in force: a wait after it ends at once, and so
    // does any other event loop (the application's main loop included).
    clock.restart();
    ToDates::waitms(20'000);
    QVERIFY2(clock.elapsed() < 10'000, qPrintable(QString::number(clock.elapsed())));
    QEventLoop loop;
    QTimer::singleShot(20'000, &loop, [&loop] { loop.exit(7); });
    QCOMPARE(loop.exec(), -1);
}

QTEST_GUILESS_MAIN(TstToDatesWait)
#include "tst_todates_wait.moc"
