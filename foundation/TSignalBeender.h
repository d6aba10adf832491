#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (logout, `kill`, systemd, Ctrl+C) into a
// Qt signal on the event loop, so the program can quit through its normal
// path: files written, settings saved, the data folder's lock removed.
// The handler only writes the signal's number to a socket pair; everything
// else runs on the event loop. One instance at a time; it puts the previous
// handlers back when it goes. On other systems than desktop Linux it does
// nothing.
class TSignalBeender : public QObject
{
    Q_OBJECT
public:
    explicit TSignalBeender(QObject *parent = nullptr);
    ~TSignalBeender() override;
    TSignalBeender(const TSignalBeender &) = delete;
    TSignalBeender &operator=(const TSignalBeender &) = delete;

    // False where the handlers could not be installed (or on other systems).
    [[nodiscard]] bool aktiv() const { return m_aktiv; }

Q_SIGNALS:
    // Once per signal received. A second signal of the same kind ends the
    // program at once (the default action), for a quit that hangs.
    void beendenAngefordert(int signal);

private:
    void lies();

    QSocketNotifier *m_notifier = nullptr;
    bool m_aktiv = false;
};
