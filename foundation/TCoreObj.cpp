#include "TCoreObj.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>

// Protocol lines are diagnostics only; enable with
// QT_LOGGING_RULES="brisko.prot.info=true".
Q_LOGGING_CATEGORY(lcProt, "brisko.prot", QtWarningMsg)

namespace {
// Set when a wait was ended by the application's exit (QCoreApplication::exit
// ends every running event loop) or when aboutToQuit was seen.
bool s_quitting = false;
QCoreApplication *s_watchedApp = nullptr;

// Notes the end of the main event loop once per application object, so that
// waits during shutdown (services being freed) return at once.
void watchApplication()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || app == s_watchedApp)
        return;
    s_watchedApp = app;
    s_quitting = false;
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { s_quitting = true; });
}
} // namespace

TCoreObj::TCoreObj(QObject *parent)
    : QObject(parent)
{
    watchApplication();
}

TCoreObj::~TCoreObj() = default;

void TCoreObj::ProtZeile(const QString &s, bool erzwingen)
{
    // erzwingen would override a caller's own switch; there is none here.
    Q_UNUSED(erzwingen)
    qCInfo(lcProt).noquote() << s;
}

void TCoreObj::MeldungAnAlle(int Meldung, int wp, quint32 lp, QString &s)
{
    Q_UNUSED(Meldung)
    Q_UNUSED(wp)
    Q_UNUSED(lp)
    Q_UNUSED(s)
}

bool TCoreObj::applicationQuitting()
{
    return s_quitting || QCoreApplication::closingDown();
}

void TCoreObj::waitms(int Milliseconds)
{
    if (Milliseconds <= 0)
        return;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        // No event loop to keep alive here: a plain sleep is all a wait can be.
        QThread::msleep(static_cast<unsigned long>(Milliseconds));
        return;
    }
    watchApplication();
    if (applicationQuitting())
        return;

    QEventLoop loop;
    bool timedOut = false;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    const auto conn = QObject::connect(app, &QCoreApplication::aboutToQuit, &loop, [&] {
        s_quitting = true;
        loop.quit();
    });
    timer.start(Milliseconds);
    loop.exec(QEventLoop::AllEvents);
    QObject::disconnect(conn);
    // Anything other than our own timer ending the loop is the application's
    // exit, which ends all event loops at once.
    if (!timedOut)
        s_quitting = true;
}
