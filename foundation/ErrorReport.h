#pragma once

#include <QString>

#include <functional>

// Default report for errors the program cannot handle where they happen
// (a failed write of the logbook or a value file): the user is told and the
// program goes on. The window installs a German message dialog; until then,
// and in tests without a handler, the text goes to qWarning.
class ErrorReport
{
public:
    using Handler = std::function<void(const QString &)>;

    static void report(const QString &germanText);
    // An empty handler restores the default (qWarning).
    static void setHandler(Handler handler);
};
