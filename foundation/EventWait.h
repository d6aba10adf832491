#pragma once

// The one wait that keeps the event loop running, behind TCoreObj::waitms and
// ToDates::waitms/waitms2.
//
// QCoreApplication::exit() ends every event loop of the thread at once, the
// main loop included, so a quit that ends a wait needs no passing on: it
// already ends the program, with the code it was given. Passing it on again
// would only risk replacing that code. Once the application is quitting,
// waits return at once, so services freed during shutdown do not linger.
class EventWait
{
public:
    // Waits ms milliseconds while events keep being processed (timers, input
    // and queued calls may run and re-enter the caller). Returns at once for
    // 0 or less and once the application is quitting; ends early when it is
    // told to quit meanwhile. Off the application's thread, or without an
    // application, it is a plain sleep.
    static void forMs(int ms);

    // True once the current application has been told to quit.
    [[nodiscard]] static bool quitting();

    // Starts noting the current application's quit, so a quit outside of any
    // wait is seen as well. Idempotent; a new application object starts afresh.
    static void watchApplication();
};
