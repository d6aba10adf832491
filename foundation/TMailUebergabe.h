#pragma once

#include <QString>

class TWebObj;

// The web object's part for handing a mail to the user's mail program
// (xdg-email; without it the mailto: link and the attachments on the
// clipboard). Reached through TWebObj::SendMail.
class TMailUebergabe
{
public:
    explicit TMailUebergabe(TWebObj &web);

    // See TWebObj::SendMail.
    bool SendMail(const QString &Subject, const QString &Mailtext, const QString &ToAdress,
                  const QString &AttachedFileName, const QString &AttachedFileName2);

private:
    TWebObj &m_web;
};
