#include "TMailUebergabe.h"

#include "CommandRunner.h"
#include "FoundationLog.h"
#include "ShellOpener.h"
#include "TWebObj.h"

#include <QFileInfo>
#include <QStringList>
#include <QUrl>

#include <exception>

TMailUebergabe::TMailUebergabe(TWebObj &web)
    : m_web(web)
{ }

bool TMailUebergabe::SendMail(const QString &Subject, const QString &Mailtext, const QString &ToAdress,
                              const QString &AttachedFileName, const QString &AttachedFileName2)
{
    QStringList anhaenge;
    for (const QString &a : {AttachedFileName, AttachedFileName2}) {
        if (a.isEmpty())
            continue;
        if (!QFileInfo(a).isFile()) {
            m_web.zeigeHinweis(QStringLiteral("EMail"), QString(),
                               QStringLiteral("Datei nicht gefunden \"") + a + QLatin1Char('"'));
            return false;
        }
        anhaenge << QFileInfo(a).absoluteFilePath();
    }

    // xdg-email is the desktop's own way to open a new mail in the user's
    // mail program, attachments included. Every value follows its option,
    // so no text can pass for an option of its own.
    QStringList argumente{QStringLiteral("--utf8")};
    if (!Subject.isEmpty())
        argumente << QStringLiteral("--subject") << Subject;
    if (!Mailtext.isEmpty())
        argumente << QStringLiteral("--body") << Mailtext;
    for (const QString &a : std::as_const(anhaenge))
        argumente << QStringLiteral("--attach") << a;
    if (!ToAdress.isEmpty())
        argumente << QStringLiteral("--to") << ToAdress;
    // The command and shell seams are replaceable; one that throws counts as
    // not started, like a missing xdg-email.
    bool gestartet = false;
    try {
        gestartet = CommandRunner::current().startDetached(QStringLiteral("xdg-email"), argumente);
    } catch (const std::exception &ex) {
        qCWarning(lcFoundation) << "starting xdg-email failed:" << ex.what();
    }
    m_web.ProtZeile(QStringLiteral("Sendmail xdg-email ") + argumente.join(QLatin1Char(' '))
                    + (gestartet ? QString() : QStringLiteral(" (nicht gestartet)")));
    if (gestartet)
        return true;

    // Without xdg-email: the mail link, the attachments on the clipboard.
    // Subject and text are encoded, so a "&" or "#" in them cannot cut the
    // mail short or add header fields.
    QString link =
        QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(ToAdress, "@,+")) + QLatin1Char('?');
    if (!Subject.isEmpty())
        link += QStringLiteral("subject=") + QString::fromLatin1(QUrl::toPercentEncoding(Subject));
    if (!Mailtext.isEmpty())
        link += QStringLiteral("&Body=") + QString::fromLatin1(QUrl::toPercentEncoding(Mailtext));
    if (!anhaenge.isEmpty()) {
        m_web.zeigeWeiter(QStringLiteral("EMail"), QStringLiteral("Datei versenden"),
                          QStringLiteral("Im sich jetzt öffnenden EMail-Fenster fügen Sie die Datei mit den Tasten "
                                         "\"Strg+V\" oder mit rechter Maustaste und Auswahlmenü \"Einfügen\" ein."));
        m_web.inZwischenablage(anhaenge);
    }
    bool ok = false;
    try {
        ok = ShellOpener::current().open(link);
    } catch (const std::exception &ex) {
        qCWarning(lcFoundation) << "opening the mail link failed:" << ex.what();
    }
    m_web.ProtZeile(QStringLiteral("Sendmail ") + link);
    return ok;
}
