#pragma once

// A file-system entry that exists but cannot be opened for reading or
// writing by anyone, root included: a Unix socket bound at the path. Used
// where a test needs "the file is there but unreadable". Removed again at
// the end of the scope.

#include <QFile>
#include <QString>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class UnixSocketFile
{
public:
    explicit UnixSocketFile(const QString &path)
        : m_path(path)
    {
        const QByteArray p = QFile::encodeName(path);
        sockaddr_un addr{};
        if (p.size() >= qsizetype(sizeof(addr.sun_path)))
            return;
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (m_fd < 0)
            return;
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path, p.constData(), size_t(p.size()));
        if (::bind(m_fd, reinterpret_cast<const sockaddr *>(&addr), sizeof(addr)) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~UnixSocketFile()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
            QFile::remove(m_path);
        }
    }
    UnixSocketFile(const UnixSocketFile &) = delete;
    UnixSocketFile &operator=(const UnixSocketFile &) = delete;

    [[nodiscard]] bool isValid() const { return m_fd >= 0; }

private:
    QString m_path;
    int m_fd = -1;
};
