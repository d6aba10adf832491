/*
 * Asks xdg-mime for the desktop's default mailto handler, writes the result to the web object's
 * protocol hook, and returns the handler's desktop id, or an empty string when the command did not
 * run.
 */
#include "TDesktopEintrag.h"

#include "CommandRunner.h"
#include "TWebObj.h"

TDesktopEintrag::TDesktopEintrag(TWebObj &web)
    : m_web(web)
{ }

QString TDesktopEintrag::GetDefaultMailApplication()
{
    // Only for display: the mail itself goes through xdg-email.
    QString ausgabe;
    const bool gelaufen = CommandRunner::current().run(
        QStringLiteral("xdg-mime"),
        {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/mailto")}, 3000, ausgabe);
    // Only the first output line counts, trimmed: output "mail.desktop\n" gives "mail.desktop".
    const QString id = ausgabe.section(QLatin1Char('\n'), 0, 0).trimmed();
    m_web.ProtZeile(QStringLiteral("GetDefaultMailApplication xdg-mime ")
                    + (gelaufen ? id : QStringLiteral("nicht verfügbar")));
    return gelaufen ? id : QString();
}
