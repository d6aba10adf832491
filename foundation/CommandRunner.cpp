/*
 * Chooses how helper programs run. current() hands out either the runner set by install(), or a
 * function-local QProcess runner. The QProcess runner waits synchronously and reads only standard
 * output. install() swaps a single global pointer, and Scope uses it to restore the previous
 * runner.
 */
#include "CommandRunner.h"

#include <QProcess>

namespace {

class ProcessRunner final : public CommandRunner
{
public:
    bool run(const QString &program, const QStringList &arguments, int timeoutMs, QString &output) override
    {
        output.clear();
        QProcess p;
        // Separate channels keep standard error out of output.
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(program, arguments, QIODevice::ReadOnly);
        if (!p.waitForStarted(timeoutMs))
            return false;
        p.closeWriteChannel();
        // timeoutMs applies once to the start and again to the end, so a call can block for up to
        // about twice that.
        if (!p.waitForFinished(timeoutMs)) {
            // A helper that hangs must not hang the caller.
            p.kill();
            // A short wait after kill() lets the process end, so whatever it wrote so far can
            // still be read.
            p.waitForFinished(1000);
            output = QString::fromLocal8Bit(p.readAllStandardOutput());
            return false;
        }
        output = QString::fromLocal8Bit(p.readAllStandardOutput());
        // A crash counts as failure even when the exit code reads 0.
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        return QProcess::startDetached(program, arguments);
    }
};

CommandRunner *s_installed = nullptr;

} // namespace

CommandRunner::~CommandRunner() = default;

CommandRunner &CommandRunner::current()
{
    static ProcessRunner process;
    return s_installed ? *s_installed : process;
}

CommandRunner *CommandRunner::install(CommandRunner *runner)
{
    CommandRunner *previous = s_installed;
    // No ownership is taken: the runner must outlive its installation.
    s_installed = runner;
    return previous;
}
