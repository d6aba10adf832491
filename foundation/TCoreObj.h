#pragma once

#include <QObject>
#include <QString>

// Base of the service objects (files, protocol, web, tethering, screen).
// Gives each of them the protocol hook, the broadcast hook and a wait that
// keeps the event loop running.
class TCoreObj : public QObject
{
    Q_OBJECT
public:
    explicit TCoreObj(QObject *parent = nullptr);
    ~TCoreObj() override;

    // Takes one finished protocol line. The base keeps nothing; the lines only
    // reach the disabled-by-default logging category "brisko.prot".
    // erzwingen asks for output even where the caller's own switch is off.
    virtual void ProtZeile(const QString &s, bool erzwingen = false);

    // Broadcast hook for a numbered message; the base does nothing.
    virtual void MeldungAnAlle(int Meldung, int wp, quint32 lp, QString &s);

    // Waits Milliseconds while events keep being processed (timers, input,
    // queued calls may run and re-enter the caller). Returns early when the
    // application is quitting; returns at once for 0 or less.
    void waitms(int Milliseconds);

    // True once the application has been asked to quit; waits end early then.
    [[nodiscard]] static bool applicationQuitting();
};
