#include "ErrorReport.h"

#include <QThread>
#include <QtTest>

// Reports of work off the screen thread are kept for its owner: a catcher
// takes the reports of its own thread only, the innermost one wins, and
// without one the handler gets them.
class tst_ErrorReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void auffangenNurImEigenenThread();
};

void tst_ErrorReport::auffangenNurImEigenenThread()
{
    QStringList handler;
    ErrorReport::setHandler([&](const QString &t) { handler.append(t); });

    QStringList aussen;
    QStringList innen;
    std::unique_ptr<QThread> arbeit(QThread::create([&] {
        ErrorReport::Auffangen a;
        {
            ErrorReport::Auffangen i;
            ErrorReport::report(QStringLiteral("innen"));
            innen = i.texte();
        }
        ErrorReport::report(QStringLiteral("außen"));
        aussen = a.texte();
    }));
    {
        // A catcher on this thread does not take the worker's reports.
        ErrorReport::Auffangen hier;
        arbeit->start();
        QVERIFY(arbeit->wait(10000));
        QVERIFY(hier.texte().isEmpty());
    }
    ErrorReport::report(QStringLiteral("danach"));
    ErrorReport::setHandler({});

    QCOMPARE(innen, QStringList{QStringLiteral("innen")});
    QCOMPARE(aussen, QStringList{QStringLiteral("außen")});
    QCOMPARE(handler, QStringList{QStringLiteral("danach")});
}

QTEST_GUILESS_MAIN(tst_ErrorReport)
#include "tst_errorreport.moc"
