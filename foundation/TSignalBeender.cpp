#include "TSignalBeender.h"

#include <QSocketNotifier>
#include <QtGlobal>

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kSignale[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kAnzahl = int(sizeof(kSignale) / sizeof(kSignale[0]));

// [0] is written by the handler, [1] read on the event loop.
int s_paar[2] = {-1, -1};
struct sigaction s_vorher[kAnzahl];

// Async-signal-safe only: write(2) to a non-blocking socket. A full buffer
// drops the byte; the quit it asks for is already on its way.
extern "C" void beiSignal(int signal)
{
    const int gesichert = errno;
    const unsigned char c = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t n = ::write(s_paar[0], &c, 1);
    errno = gesichert;
}

} // namespace

TSignalBeender::TSignalBeender(QObject *parent)
    : QObject(parent)
{
    if (s_paar[0] >= 0) {
        qWarning("TSignalBeender: only one instance at a time");
        return;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, s_paar) != 0) {
        qWarning("TSignalBeender: socketpair failed (%s)", strerror(errno));
        s_paar[0] = s_paar[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(s_paar[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TSignalBeender::lies);

    struct sigaction sa = {};
    sa.sa_handler = beiSignal;
    sigemptyset(&sa.sa_mask);
    // SA_RESETHAND: the second signal of a kind takes the default action.
    sa.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int i = 0; i < kAnzahl; ++i)
        ::sigaction(kSignale[i], &sa, &s_vorher[i]);
    m_aktiv = true;
}

TSignalBeender::~TSignalBeender()
{
    if (!m_aktiv)
        return;
    for (int i = 0; i < kAnzahl; ++i)
        ::sigaction(kSignale[i], &s_vorher[i], nullptr);
    delete m_notifier;
    ::close(s_paar[0]);
    ::close(s_paar[1]);
    s_paar[0] = s_paar[1] = -1;
}

void TSignalBeender::lies()
{
    unsigned char puffer[16];
    ssize_t n;
    while ((n = ::read(s_paar[1], puffer, sizeof puffer)) > 0) {
        for (ssize_t i = 0; i < n; ++i)
            Q_EMIT beendenAngefordert(int(puffer[i]));
    }
}

#else

TSignalBeender::TSignalBeender(QObject *parent)
    : QObject(parent)
{ }

TSignalBeender::~TSignalBeender() = default;

void TSignalBeender::lies()
{ }

#endif
