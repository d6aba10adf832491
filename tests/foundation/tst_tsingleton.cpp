// The one-instance pattern of the services: registration, the accessor, and
// the stop with a message naming the missing service when one is created or
// used too early. The stopping cases run in a child process (this program,
// started again with BRISKO_SINGLETON_FALL naming the case).

#include "TFileBaseObj.h"
#include "TSingleton.h"
#include "TWebObj.h"
#include "ToDates.h"
#include "ToStrings.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

#include <sys/resource.h>

namespace {

class DienstA : public TSingleton<DienstA>
{
public:
    static constexpr const char kDienstName[] = "DienstA";
};

class DienstB : public TSingleton<DienstB, DienstA>
{
public:
    static constexpr const char kDienstName[] = "DienstB";
};

// Runs one case in the child; returns only when nothing stopped the program.
int fuehreAus(const QByteArray &fall, int argc, char **argv)
{
    // A stopped child needs no core file.
    const rlimit keinKern{0, 0};
    setrlimit(RLIMIT_CORE, &keinKern);
    QCoreApplication app(argc, argv);
    if (fall == "B ohne A") {
        DienstB b;
    } else if (fall == "ToDates ohne ToStrings") {
        ToDates dates;
    } else if (fall == "TWebObj ohne TFileBaseObj") {
        ToStrings strings;
        TWebObj web;
    } else if (fall == "oStrings ohne ToStrings") {
        (void)oStrings();
    } else if (fall == "Startreihenfolge") {
        ToStrings strings;
        ToDates dates;
        TFileBaseObj fileBase;
        TWebObj web;
        DienstA a;
        DienstB b;
        return &oWeb() == &web && &DienstB::dienst() == &b ? 0 : 3;
    } else {
        return 2;
    }
    return 0;
}

} // namespace

class TstTSingleton : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void accessorFollowsTheNewestInstance();
    void tooEarlyStopsWithTheMissingName_data();
    void tooEarlyStopsWithTheMissingName();
};

void TstTSingleton::accessorFollowsTheNewestInstance()
{
    QVERIFY(DienstA::vorhanden() == nullptr);
    {
        DienstA a;
        QCOMPARE(&DienstA::dienst(), &a);
        DienstB b; // its dependency exists
        QCOMPARE(DienstB::vorhanden(), &b);
        {
            DienstA zweiter; // a test's second instance takes over while it lives
            QCOMPARE(&DienstA::dienst(), &zweiter);
        }
        QVERIFY(DienstA::vorhanden() == nullptr);
    }
    QVERIFY(DienstB::vorhanden() == nullptr);
}

void TstTSingleton::tooEarlyStopsWithTheMissingName_data()
{
    QTest::addColumn<QString>("fall");
    QTest::addColumn<bool>("stoppt");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("dependency missing") << "B ohne A" << true << "DienstB needs DienstA, which does not exist yet";
    QTest::newRow("service dependency missing")
        << "ToDates ohne ToStrings" << true << "ToDates needs ToStrings, which does not exist yet";
    QTest::newRow("second dependency missing")
        << "TWebObj ohne TFileBaseObj" << true << "TWebObj needs TFileBaseObj, which does not exist yet";
    QTest::newRow("accessor without instance") << "oStrings ohne ToStrings" << true << "no ToStrings exists";
    QTest::newRow("start order") << "Startreihenfolge" << false << "";
}

void TstTSingleton::tooEarlyStopsWithTheMissingName()
{
    QFETCH(QString, fall);
    QFETCH(bool, stoppt);
    QFETCH(QString, meldung);

    QProcess kind;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BRISKO_SINGLETON_FALL"), fall);
    kind.setProcessEnvironment(env);
    kind.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(kind.waitForFinished(30000));
    const QString fehler = QString::fromUtf8(kind.readAllStandardError());
    if (stoppt) {
        QCOMPARE(kind.exitStatus(), QProcess::CrashExit);
        QVERIFY2(fehler.contains(meldung), qPrintable(fehler));
    } else {
        QCOMPARE(kind.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kind.exitCode(), 0);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }
}

int main(int argc, char **argv)
{
    const QByteArray fall = qgetenv("BRISKO_SINGLETON_FALL");
    if (!fall.isEmpty())
        return fuehreAus(fall, argc, argv);
    QCoreApplication app(argc, argv);
    TstTSingleton t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_tsingleton.moc"
