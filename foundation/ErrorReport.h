#pragma once

#include <QString>
#include <QStringList>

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

    // While one exists on a thread, reports made on that thread are kept in
    // it instead of going to the handler: work off the screen thread must
    // not open a dialog, its owner shows the texts. Nested ones: the
    // innermost keeps them.
    class Auffangen
    {
    public:
        Auffangen();
        ~Auffangen();
        Auffangen(const Auffangen &) = delete;
        Auffangen &operator=(const Auffangen &) = delete;
        [[nodiscard]] const QStringList &texte() const { return m_texte; }

    private:
        friend class ErrorReport;
        QStringList m_texte;
        Auffangen *m_vorher;
    };
};
