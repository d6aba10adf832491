// A quit asked by a signal (logout, `kill`, Ctrl+C) reaches the event loop
// instead of ending the process, and the handlers that were there before
// come back when the object goes.

#include "TSignalBeender.h"

#include <QSignalSpy>
#include <QtTest>

#include <csignal>

class tst_TSignalBeender : public QObject
{
    Q_OBJECT

    static void (*handler(int signal))(int)
    {
        struct sigaction sa = {};
        ::sigaction(signal, nullptr, &sa);
        return sa.sa_handler;
    }

private Q_SLOTS:
    void signalReachesEventLoop_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void signalReachesEventLoop()
    {
        QFETCH(int, signal);
        // What was there before (here: ignore) is put back at the end.
        const auto vorher = std::signal(signal, SIG_IGN);
        {
            TSignalBeender beender;
            QVERIFY(beender.aktiv());
            QSignalSpy spy(&beender, &TSignalBeender::beendenAngefordert);
            QCOMPARE(::raise(signal), 0);
            // Nothing happens inside the handler: the event loop reports it.
            QCOMPARE(spy.size(), 0);
            QVERIFY(spy.wait(5000));
            QCOMPARE(spy.takeFirst().at(0).toInt(), signal);
            // Only the first of a kind is caught; another would end the process.
            QVERIFY(handler(signal) == SIG_DFL);
        }
        QVERIFY(handler(signal) == SIG_IGN);
        std::signal(signal, vorher);
    }

    // Signals that come before the event loop runs (the program's start)
    // are all reported once it does, in their order.
    void signalsBeforeEventLoopAreKept()
    {
        const auto term = std::signal(SIGTERM, SIG_IGN);
        const auto hup = std::signal(SIGHUP, SIG_IGN);
        {
            TSignalBeender beender;
            QSignalSpy spy(&beender, &TSignalBeender::beendenAngefordert);
            QCOMPARE(::raise(SIGTERM), 0);
            QCOMPARE(::raise(SIGHUP), 0);
            QTRY_COMPARE(spy.size(), 2);
            QCOMPARE(spy.at(0).at(0).toInt(), int(SIGTERM));
            QCOMPARE(spy.at(1).at(0).toInt(), int(SIGHUP));
        }
        std::signal(SIGTERM, term);
        std::signal(SIGHUP, hup);
    }
};

QTEST_GUILESS_MAIN(tst_TSignalBeender)
#include "tst_tsignalbeender.moc"
