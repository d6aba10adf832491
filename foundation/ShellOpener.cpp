#include "ShellOpener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

class DesktopShellOpener final : public ShellOpener
{
public:
    bool open(const QString &target) override
    {
        const QUrl url = erlaubteUrl(target);
        if (url.isEmpty())
            return false;
        // Without a GUI application Qt refuses with a warning and false.
        return QDesktopServices::openUrl(url);
    }
};

ShellOpener *s_installed = nullptr;

} // namespace

ShellOpener::~ShellOpener() = default;

ShellOpener &ShellOpener::current()
{
    static DesktopShellOpener desktop;
    return s_installed ? *s_installed : desktop;
}

ShellOpener *ShellOpener::install(ShellOpener *opener)
{
    ShellOpener *previous = s_installed;
    s_installed = opener;
    return previous;
}

QUrl ShellOpener::toUrl(const QString &target)
{
    const QString t = target.trimmed();
    if (t.isEmpty())
        return {};

    // An existing file wins over any other reading ("notes:1.txt" is a file
    // name on Linux, not a scheme).
    const QFileInfo fi(t);
    if (fi.exists())
        return QUrl::fromLocalFile(fi.absoluteFilePath());

    // A scheme of two or more characters; a single letter before ":" would be
    // a drive letter of a foreign path, never a scheme worth opening.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(t).hasMatch()) {
        if (t.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) {
            // A mail link has no fragment: a "#" belongs to subject or body
            // and must reach the mail program instead of being cut off.
            QString link = t;
            link.replace(QLatin1Char('#'), QLatin1String("%23"));
            return QUrl(link, QUrl::TolerantMode);
        }
        return QUrl(t, QUrl::TolerantMode);
    }
    return QUrl::fromUserInput(t, QDir::currentPath());
}

QUrl ShellOpener::erlaubteUrl(const QString &target, QString *grund)
{
    const QUrl url = toUrl(target);
    const QString scheme = url.scheme().toLower();
    const bool web = (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
    if (url.isValid() && (web || scheme == QLatin1String("mailto")))
        return url;
    if (grund) {
        *grund = target.trimmed().isEmpty()
            ? QStringLiteral("Es wurde keine Adresse angegeben.")
            : QStringLiteral("„%1“ wird nicht geöffnet: Nur Web-Adressen (http, https) und "
                             "E-Mail-Adressen (mailto) sind erlaubt.")
                  .arg(target.trimmed().left(200));
    }
    return {};
}
