#include "ToDates.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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
    // The program's path: waits inside the running main loop, and the user
    // ends the program during the first one. Every wait ends at once from
    // then on, and the program ends with the code it was given: a later wait
    // must not put another code in its place.
    qint64 firstWait = -1;
    qint64 laterWaits = -1;
    QElapsedTimer clock;
    QTimer::singleShot(0, QCoreApplication::instance(), [&] {
        clock.start();
        ToDates::waitms2(20'000);
        firstWait = clock.restart();
        ToDates::waitms2(20'000);
        ToDates::waitms(20'000);
        laterWaits = clock.elapsed();
    });
    QTimer::singleShot(20, QCoreApplication::instance(), [] { QCoreApplication::exit(3); });
    QCOMPARE(QCoreApplication::exec(), 3);
    QVERIFY2(firstWait >= 0 && firstWait < 10'000, qPrintable(QString::number(firstWait)));
    QVERIFY2(laterWaits >= 0 && laterWaits < 10'000, qPrintable(QString::number(laterWaits)));

    // Waits while services are freed after the main loop return at once too.
    clock.restart();
    ToDates::waitms2(20'000);
    ToDates::waitms(20'000);
    QVERIFY2(clock.elapsed() < 10'000, qPrintable(QString::number(clock.elapsed())));
}

QTEST_GUILESS_MAIN(TstToDatesWait)
#include "tst_todates_wait.moc"
