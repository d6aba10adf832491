#pragma once

#include <QString>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class TWebObj;

// The web object's part for downloads (http and https only, bounded by
// TWebObj::maxDownloadBytes). The bytes go through TextFile::Writer, so a
// download replaces an older file in one step or not at all. Results and
// limits are the fields of the TWebObj it belongs to; reached through it.
class TWebDownload
{
public:
    explicit TWebDownload(TWebObj &web);
    ~TWebDownload();

    // See TWebObj::LadeDateiAsynchron.
    void LadeDateiAsynchron(QNetworkAccessManager *HTTPClient, const QString &Beschreibung, const QString &Dateiname,
                            const QString &VonURL, const QString &ZuPfad, bool MitZIP, bool MitHinweis,
                            std::function<void(int)> OnOK);
    // See TWebObj::LadeDateiSynchron.
    bool LadeDateiSynchron(QNetworkAccessManager *&httpclient, QNetworkAccessManager *netclient,
                           const QString &FileOnNet, const QString &LocalFilename);
    // See TWebObj::UrlDownloadFile.
    int UrlDownloadFile(const QString &URL, const QString &Dateiname);

private:
    struct DownloadJob;
    void abschluss(const std::shared_ptr<DownloadJob> &job);
    QNetworkAccessManager *eigenerClient();

    TWebObj &m_web;
    QNetworkAccessManager *m_client = nullptr; // a child of m_web
};
