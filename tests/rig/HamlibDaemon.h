#pragma once

// Hamlib's network daemons (rigctld/rotctld with the dummy model 1) started
// by a test on 127.0.0.1, and the command-line clients that change them.

#include "FreierPort.h"

#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>

namespace HamlibTest {

using TestSupport::freierPort;

inline QString programm(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

struct Daemon
{
    QString name; // "rigctld" or "rotctld"
    quint16 port = 0;
    QProcess prozess;

    explicit Daemon(const char *n, quint16 p = 0)
        : name(QString::fromLatin1(n))
        , port(p ? p : freierPort())
    { }
    ~Daemon() { stoppe(); }

    QString adresse() const { return QStringLiteral("127.0.0.1:%1").arg(port); }

    // Starts the dummy model on the loopback port and waits until it accepts.
    bool starte()
    {
        const QString bin = programm(name.toLatin1().constData());
        if (bin.isEmpty())
            return false;
        prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // A test that dies must not leave the daemon holding its output open.
        prozess.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        prozess.start(bin,
                      {QStringLiteral("-m"), QStringLiteral("1"), QStringLiteral("-T"), QStringLiteral("127.0.0.1"),
                       QStringLiteral("-t"), QString::number(port)});
        if (!prozess.waitForStarted(5000))
            return false;
        for (int i = 0; i < 100; ++i) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, port);
            if (s.waitForConnected(200))
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    void stoppe()
    {
        if (prozess.state() != QProcess::NotRunning) {
            prozess.kill();
            prozess.waitForFinished(5000);
        }
    }

    // Runs the matching client (rigctl/rotctl -m 2) with one command.
    QString befehl(const QStringList &argumente)
    {
        QProcess client;
        const QString bin = programm(name == u"rigctld" ? "rigctl" : "rotctl");
        client.start(
            bin, QStringList{QStringLiteral("-m"), QStringLiteral("2"), QStringLiteral("-r"), adresse()} + argumente);
        if (!client.waitForFinished(10000) || client.exitCode() != 0)
            return QStringLiteral("FEHLER");
        return QString::fromLatin1(client.readAllStandardOutput()).trimmed();
    }
};

} // namespace HamlibTest
