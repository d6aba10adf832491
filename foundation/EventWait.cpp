#include "EventWait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace {
bool s_quitting = false;
QCoreApplication *s_watchedApp = nullptr;
} // namespace

void EventWait::watchApplication()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || app == s_watchedApp)
        return;
    s_watchedApp = app;
    s_quitting = false;
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { s_quitting = true; });
}

bool EventWait::quitting()
{
    return s_quitting || QCoreApplication::closingDown();
}

void EventWait::forMs(int ms)
{
    if (ms <= 0)
        return;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        // No event loop to keep alive here: a plain sleep is all a wait can be.
        QThread::msleep(static_cast<unsigned long>(ms));
        return;
    }
    watchApplication();
    if (quitting())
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
    timer.start(ms);
    // exec() returns at once when a quit is already in force, and ends with
    // every other event loop when QCoreApplication::exit() is called meanwhile.
    loop.exec(QEventLoop::AllEvents);
    if (!timedOut)
        s_quitting = true;
}
