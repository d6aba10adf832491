#pragma once

#include <QString>

// Owns the program's service singletons. They are created in one fixed order
// (each exactly once) and deleted in the reverse order, so that every service
// can rely on the ones created before it for its whole lifetime.
//
// Right after the settings object has found the data directory, the data
// directory is locked: a second Brisko on the same folder would overwrite the
// logbook behind the first one's back.
class AppServices
{
public:
    AppServices();
    ~AppServices();

    AppServices(const AppServices &) = delete;
    AppServices &operator=(const AppServices &) = delete;

    // False when another running Brisko holds the data directory.
    [[nodiscard]] bool datenverzeichnisFrei() const;
    // The German text to show in that case.
    [[nodiscard]] QString sperrMeldung() const;

private:
    struct Impl;
    Impl *d;
};
