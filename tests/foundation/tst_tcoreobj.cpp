#include "TCoreObj.h"
#include "TProtObj.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTimer>
#include <QtTest>

namespace {
QStringList g_messages;
QtMessageHandler g_previous = nullptr;
void recordMessage(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (ctx.category && QByteArray(ctx.category) == "brisko.prot")
        g_messages << msg;
    else if (g_previous)
        g_previous(type, ctx, msg);
}

} // namespace

class tst_TCoreObj : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { g_previous = qInstallMessageHandler(recordMessage); }
    void cleanupTestCase() { qInstallMessageHandler(g_previous); }

    void protLinesAreDiscardedByDefault()
    {
        g_messages.clear();
        TCoreObj o;
        o.ProtZeile("Tether Verbunden  -  x", false);
        o.ProtZeile("webss y", true);
        QVERIFY(g_messages.isEmpty());

        // The optional diagnostics channel carries them when switched on.
        QLoggingCategory::setFilterRules("brisko.prot.info=true");
        o.ProtZeile("webss z", false);
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(g_messages, QStringList{"webss z"});
    }

    void protSinkPassesLinesOn()
    {
        TProtObj prot;
        QCOMPARE(&oProt(), &prot);
        g_messages.clear();
        oProt().ProtFile("Tether Verbindung  -  getrennt", false);
        QVERIFY(g_messages.isEmpty()); // discarded by default
        QLoggingCategory::setFilterRules("brisko.prot.info=true");
        oProt().ProtFile("Tether Verbindung  -  getrennt", false);
        oProt().ProtZeile("Tether Pairing  -  ok", false);
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(g_messages, (QStringList{"Tether Verbindung  -  getrennt", "Tether Pairing  -  ok"}));
    }

    void waitZeroReturnsWithoutProcessingEvents()
    {
        TCoreObj o;
        bool ran = false;
        QTimer::singleShot(0, this, [&] { ran = true; });
        o.waitms(0);
        QVERIFY(!ran);
        o.waitms(-5);
        QVERIFY(!ran);
        // A real wait keeps the event loop alive: the pending call runs.
        o.waitms(30);
        QVERIFY(ran);
    }

    void waitAllowsReentry()
    {
        TCoreObj o;
        int depth = 0, maxDepth = 0;
        QTimer::singleShot(5, this, [&] {
            ++depth;
            maxDepth = qMax(maxDepth, depth);
            o.waitms(10); // nested wait inside a timer that fired during a wait
            --depth;
        });
        o.waitms(60);
        QCOMPARE(maxDepth, 1);
        QCOMPARE(depth, 0);
    }

    // Must stay last: once the application quits, every later wait is skipped.
    void waitEndsWhenApplicationQuits()
    {
        TCoreObj o;
        QVERIFY(!TCoreObj::applicationQuitting());
        QElapsedTimer t;
        qint64 waited = -1;
        // The program's real path: a wait inside the running event loop, and
        // the user closes the program meanwhile. (The instance is a
        // QCoreApplication: qApp would cast it to QGuiApplication here.)
        QTimer::singleShot(0, QCoreApplication::instance(), [&] {
            t.start();
            o.waitms(60000);
            waited = t.elapsed();
        });
        QTimer::singleShot(20, QCoreApplication::instance(), [] { QCoreApplication::quit(); });
        QCoreApplication::exec();
        QVERIFY(waited >= 0);
        QVERIFY2(waited < 30000, "wait did not end when the application quit");
        QVERIFY(TCoreObj::applicationQuitting());

        // Waits during shutdown (services being freed) return at once.
        bool ran = false;
        QTimer::singleShot(0, this, [&] { ran = true; });
        t.restart();
        o.waitms(60000);
        QVERIFY(t.elapsed() < 30000);
        QVERIFY(!ran);
    }
};

QTEST_GUILESS_MAIN(tst_TCoreObj)
#include "tst_tcoreobj.moc"
