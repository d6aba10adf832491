#include "ErrorReport.h"

#include <QDebug>

namespace {
ErrorReport::Handler &currentHandler()
{
    static ErrorReport::Handler handler;
    return handler;
}
} // namespace

void ErrorReport::report(const QString &germanText)
{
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
