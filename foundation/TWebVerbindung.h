#pragma once

#include <QNetworkInformation>
#include <QString>

#include <functional>
#include <optional>

class TWebObj;

// The web object's part for links and the online state: hands web and mail
// addresses to the desktop (through ShellOpener's check) and tells whether
// the machine has a network connection. Reached through TWebObj.
class TWebVerbindung
{
public:
    explicit TWebVerbindung(TWebObj &web);

    // See TWebObj::Go2Internet.
    void Go2Internet(const QString &s);
    // See TWebObj::Go2InternetWin.
    quintptr Go2InternetWin(const QString &ACommandLine);

    [[nodiscard]] static bool IsOnline();
    [[nodiscard]] static bool OnlineAus(std::optional<QNetworkInformation::Reachability> erreichbarkeit,
                                        const std::function<bool()> &schnittstelleAktiv);
    [[nodiscard]] static bool SchnittstelleAktiv();

private:
    TWebObj &m_web;
};
