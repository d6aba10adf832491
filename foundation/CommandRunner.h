#pragma once

#include <QString>
#include <QStringList>

// Runs helper programs of the desktop (xdg-mime, the mail program). The
// program uses QProcess; tests install a double that answers from a script,
// so they neither depend on what is installed nor start anything.
class CommandRunner
{
public:
    virtual ~CommandRunner();

    // Runs program with arguments and waits at most timeoutMs for it to end.
    // True when it ran and exited with code 0; its standard output is in
    // output either way (empty when it could not be started).
    virtual bool run(const QString &program, const QStringList &arguments, int timeoutMs, QString &output) = 0;

    // Starts program detached from this one; true when it was started.
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;

    // The runner in use: the installed one, else the QProcess implementation.
    [[nodiscard]] static CommandRunner &current();

    // Installs runner (nullptr restores QProcess) and returns the previous
    // one. The caller keeps ownership.
    static CommandRunner *install(CommandRunner *runner);

    class Scope
    {
    public:
        explicit Scope(CommandRunner *runner)
            : m_previous(install(runner))
        { }
        ~Scope() { install(m_previous); }
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        CommandRunner *m_previous;
    };
};
