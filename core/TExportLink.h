#pragma once

#include <QString>

// The export's way into the PC link. The tethering object implements it; the
// export only says when: manager and profile are prepared before the app
// logbook is built, and the send is requested once "applogbuch.adi" is written.
class TExportLink
{
public:
    virtual ~TExportLink() = default;

    // Prepares the tethering manager with the pairing password; the link owns
    // the manager and derives the password from the operator callsign given.
    virtual void InitTetheringManager(const QString &rufzeichen) = 0;

    // Prepares the app profile with its group ("AppTRV" for the desktop program).
    virtual void InitTetheringProfile(const QString &gruppe) = 0;

    // Starts sending "applogbuch.adi" from the data directory.
    virtual void SendeAppLogbuch() = 0;
};
