#pragma once

#include "TExportLink.h"

class TExportNotices;

// The export's way to the desktop program while the program has no PC link
// built in: the app logbook is written, and the user is told that it cannot
// be sent yet. The content form uses the link object in its place once the
// PC link is part of the program.
class TExportLinkVorlaeufig : public TExportLink
{
public:
    explicit TExportLinkVorlaeufig(TExportNotices &notices) : m_notices(notices) {}

    void InitTetheringManager() override {}
    void InitTetheringProfile(const QString &) override {}
    void SendeAppLogbuch() override;

private:
    TExportNotices &m_notices;
};
