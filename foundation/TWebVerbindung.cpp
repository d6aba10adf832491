#include "TWebVerbindung.h"

#include "FoundationLog.h"
#include "ShellOpener.h"
#include "TFileBaseObj.h"
#include "TWebObj.h"
#include "ToStrings.h"

#include <QCoreApplication>
#include <QNetworkInterface>

#include <exception>

TWebVerbindung::TWebVerbindung(TWebObj &web)
    : m_web(web)
{ }

// ---- links ----------------------------------------------------------------------

void TWebVerbindung::Go2Internet(const QString &s)
{
    // The slashed zero goes everywhere, a mail link's subject and body too.
    QString t = oStrings().EntferneStrichNull(s);
    // "HTTPS://" in any letter case is a web address: it must not become
    // a mail link just because it holds an "@".
    if (t.contains(QLatin1Char('@')) && !t.contains(QLatin1String("http://"), Qt::CaseInsensitive)
        && !t.contains(QLatin1String("https://"), Qt::CaseInsensitive)
        && !t.toUpper().contains(QLatin1String("MAILTO")))
        t.prepend(QLatin1String("mailto:"));
    QString grund;
    if (ShellOpener::erlaubteUrl(t, &grund).isEmpty()) {
        m_web.zeigeHinweis(QString(), QStringLiteral("Link"), grund);
        return;
    }
    // The caller learns nothing of the outcome, by design: a missing
    // browser must not disturb the screen that offered the link, not even
    // an opener that throws (the shell seam is replaceable).
    try {
        oFileBase().MimeAusfuehren(t);
    } catch (const std::exception &ex) {
        qCWarning(lcFoundation) << "opening a link failed:" << ex.what();
    }
}

quintptr TWebVerbindung::Go2InternetWin(const QString &ACommandLine)
{
    try {
        return oFileBase().MimeAusfuehren(ACommandLine) ? 1 : 0;
    } catch (const std::exception &ex) {
        qCWarning(lcFoundation) << "opening failed:" << ex.what();
        return 0;
    }
}

// ---- online state ---------------------------------------------------------------

bool TWebVerbindung::OnlineAus(std::optional<QNetworkInformation::Reachability> erreichbarkeit,
                               const std::function<bool()> &schnittstelleAktiv)
{
    using R = QNetworkInformation::Reachability;
    if (erreichbarkeit) {
        switch (*erreichbarkeit) {
        case R::Online:
        case R::Site:
        case R::Local: // the desktop program sits on the LAN: that is enough
            return true;
        case R::Disconnected:
            return false;
        case R::Unknown:
            break;
        }
    }
    return schnittstelleAktiv();
}

bool TWebVerbindung::SchnittstelleAktiv()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &ni : interfaces) {
        const auto f = ni.flags();
        if (!(f & QNetworkInterface::IsUp) || !(f & QNetworkInterface::IsRunning)
            || (f & QNetworkInterface::IsLoopBack))
            continue;
        const auto entries = ni.addressEntries();
        for (const QNetworkAddressEntry &e : entries)
            if (!e.ip().isNull() && !e.ip().isLoopback())
                return true;
    }
    return false;
}

bool TWebVerbindung::IsOnline()
{
    // Backends are looked for once; the network watch asks every second.
    static bool versucht = false;
    if (!versucht && QCoreApplication::instance()) {
        versucht = true;
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    }
    std::optional<QNetworkInformation::Reachability> r;
    if (QNetworkInformation *ni = QNetworkInformation::instance();
        ni && ni->supports(QNetworkInformation::Feature::Reachability))
        r = ni->reachability();
    return OnlineAus(r, &TWebVerbindung::SchnittstelleAktiv);
}
