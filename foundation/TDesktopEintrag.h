#pragma once

#include <QString>

class TWebObj;

// The web object's part that looks up desktop files: which program the
// desktop starts for a kind of link. Reached through TWebObj.
class TDesktopEintrag
{
public:
    explicit TDesktopEintrag(TWebObj &web);

    // See TWebObj::GetDefaultMailApplication.
    [[nodiscard]] QString GetDefaultMailApplication();

private:
    TWebObj &m_web;
};
