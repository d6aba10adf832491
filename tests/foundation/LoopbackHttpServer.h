#pragma once

// A tiny HTTP/1.1 server on 127.0.0.1 for download tests: answers each
// request with a canned response for its path (404 for unknown paths) and
// records what was asked. "Schweigen" accepts and never answers.

#include <QHash>
#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

class LoopbackHttpServer : public QTcpServer
{
public:
    enum Art { Antworten, Schweigen };

    LoopbackHttpServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several queued sockets, so the loop drains
            // all of them. Each socket deletes itself on disconnect, which also ends its readyRead
            // connection.
            while (QTcpSocket *s = nextPendingConnection()) {
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                connect(s, &QTcpSocket::readyRead, s, [this, s] { lies(s); });
            }
        });
    }

    // Port 0 lets the system pick a free port, and serverPort() reads it back for basis().
    bool starten() { return listen(QHostAddress::LocalHost, 0); }
    QString basis() const { return QStringLiteral("http://127.0.0.1:%1/").arg(serverPort()); }

    static QByteArray antwort(int status, const QByteArray &grund, const QByteArray &body,
                              qsizetype angeblicheLaenge = -1)
    {
        // angeblicheLaenge lets a test announce a wrong length. For example, antwort(200, "OK",
        // "abc", 10) claims 10 bytes but sends 3, so the client sees a short body when the
        // connection closes.
        return "HTTP/1.1 " + QByteArray::number(status) + ' ' + grund + "\r\n"
            + "Content-Type: application/octet-stream\r\n"
            + "Content-Length: " + QByteArray::number(angeblicheLaenge < 0 ? body.size() : angeblicheLaenge)
            + "\r\nConnection: close\r\n\r\n" + body;
    }

    void setze(const QString &pfad, const QByteArray &roh, Art art = Antworten)
    {
        // A later setze() for the same target replaces the earlier entry. The key must match the
        // request target exactly, query included.
        m_antworten.insert(pfad, {roh, art});
    }

    QStringList anfragen; // request targets, e.g. "/files/x.txt" or "/get.php?id=7"

private:
    struct Eintrag
    {
        QByteArray roh;
        Art art = Antworten;
    };

    void lies(QTcpSocket *s)
    {
        // A request can arrive over several readyRead signals, so its bytes gather in m_puffer
        // under the socket until the blank line appears.
        QByteArray &puffer = m_puffer[s];
        puffer += s->readAll();
        if (!puffer.contains("\r\n\r\n"))
            return;
        // Only the request line is parsed: "GET /a?b=1 HTTP/1.1" splits on spaces and its second
        // part, "/a?b=1", is the target. Headers and any body are ignored.
        const QList<QByteArray> teile = puffer.left(puffer.indexOf("\r\n")).split(' ');
        m_puffer.remove(s);
        // A request line without a space gives an empty target, which is still recorded.
        const QString pfad = teile.size() >= 2 ? QString::fromLatin1(teile.at(1)) : QString();
        anfragen << pfad;
        const auto it = m_antworten.constFind(pfad);
        if (it == m_antworten.constEnd()) {
            s->write(antwort(404, "Not Found", "<html>404</html>"));
            s->disconnectFromHost();
            return;
        }
        // Nothing is written and the socket stays open, so the client waits until its own timeout.
        if (it->art == Schweigen)
            return;
        // The stored bytes go out verbatim, so roh must already be a whole response such as
        // antwort() builds.
        s->write(it->roh);
        s->disconnectFromHost();
    }

    QHash<QString, Eintrag> m_antworten;
    QHash<QTcpSocket *, QByteArray> m_puffer;
};
