/*
 * Routes error texts: to the innermost Auffangen of the calling thread when one exists, else to
 * the handler set by setHandler(), else to qWarning.
 */
#include "ErrorReport.h"

#include <QDebug>

namespace {
ErrorReport::Handler &currentHandler()
{
    static ErrorReport::Handler handler;
    return handler;
}
// thread_local: a catcher on one thread never takes another thread's reports. Each catcher links
// to the one before, so they form a stack.
thread_local ErrorReport::Auffangen *t_auffangen = nullptr;
} // namespace

ErrorReport::Auffangen::Auffangen()
    : m_vorher(t_auffangen)
{
    t_auffangen = this;
}

ErrorReport::Auffangen::~Auffangen()
{
    // Restores the outer catcher; this relies on catchers ending in reverse order of creation.
    t_auffangen = m_vorher;
}

void ErrorReport::report(const QString &germanText)
{
    if (t_auffangen) {
        t_auffangen->m_texte.append(germanText);
        return;
    }
    // Copy first: a handler may replace itself while it runs.
    const Handler handler = currentHandler();
    if (handler)
        handler(germanText);
    else
        qWarning().noquote() << germanText;
}

void ErrorReport::setHandler(Handler handler)
{
    currentHandler() = std::move(handler);
}
