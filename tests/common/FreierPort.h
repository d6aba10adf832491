#pragma once

// A port for the tests' loopback servers.

#include <QHostAddress>
#include <QTcpServer>
#include <QUdpSocket>

namespace TestSupport {

// A port free for TCP and UDP on 127.0.0.1 right now; 0 if none was found.
inline quint16 freierPort()
{
    for (int i = 0; i < 20; ++i) {
        QTcpServer t;
        if (!t.listen(QHostAddress::LocalHost, 0))
            continue;
        const quint16 p = t.serverPort();
        QUdpSocket u;
        if (u.bind(QHostAddress::LocalHost, p))
            return p;
    }
    return 0;
}

} // namespace TestSupport
