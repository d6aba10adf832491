#pragma once

#include "TCoreObj.h"
#include "TSingleton.h"

#include <QNetworkInformation>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class TDesktopEintrag;
class TFileBaseObj;
class TMailUebergabe;
class TWebDownload;
class TWebVerbindung;
class ToStrings;

// Everything that leaves the program towards the web or a mail program:
// opening links, the online test, downloads and mail hand-over. One instance
// lives from start to end; reach it through oWeb(). Only the UI thread calls it.
//
// The facade of focused parts, one per file pair: TWebVerbindung (links and
// online state), TWebDownload (downloads), TMailUebergabe (mail hand-over),
// TDesktopEintrag (desktop-file look-up). Here: the fields, the user side
// (notices, clipboard, protocol), reuse of earlier files and the encoders.
class TWebObj
    : public TCoreObj
    , public TSingleton<TWebObj, ToStrings, TFileBaseObj>
{
    Q_OBJECT
public:
    static constexpr const char kDienstName[] = "TWebObj";
    // Dialog results handed to the completion callback of a download.
    static constexpr int mrOK = 1;
    static constexpr int mrCancel = 2;
    using TCloseDialogProc = std::function<void(int)>;

    // Where the web object talks to the user. The program's dialog service
    // implements it; without one, notices become forced protocol lines and the
    // clipboard is the application's (when it has one).
    class Oberflaeche
    {
    public:
        virtual ~Oberflaeche();
        virtual void Hinweis(const QString &caption, const QString &ueberschrift, const QString &hinweis) = 0;
        virtual void Weiter(const QString &caption, const QString &ueberschrift, const QString &hinweis) = 0;
        // Puts the given file paths on the clipboard.
        virtual void Zwischenablage(const QStringList &dateien) = 0;
        // Puts a text on the clipboard.
        virtual void ZwischenablageText(const QString &text) { TWebObj::TextInZwischenablage(text); }
    };

    explicit TWebObj(QObject *parent = nullptr);
    ~TWebObj() override;
    TWebObj(const TWebObj &) = delete;
    TWebObj &operator=(const TWebObj &) = delete;

    // Fields.
    QString lastineturl; // lower-case address of the last file ReadFile reused
    QString lastinetfile; // local name of that file
    QString lastineturlqrz; // the same pair for addresses containing "qrz"
    QString lastinetfileqrz;
    int lastMyFileSize = 0; // bytes received by the last LadeDateiAsynchron
    QString lasterrormessage; // "ok <address> <file>" or the error of the last LadeDateiAsynchron

    // Inactivity limit of a transfer: a server that stops sending for this
    // long ends the download as failed instead of blocking it forever.
    int transferTimeoutMs = 30000;
    // Largest answer a download accepts; a bigger one fails and leaves any
    // older file as it was.
    qint64 maxDownloadBytes = qint64(100) << 20;

    void setOberflaeche(Oberflaeche *oberflaeche) { m_oberflaeche = oberflaeche; }
    // Puts file paths on the application's clipboard (as text and as file
    // URLs); does nothing without a GUI application.
    static void DateienInZwischenablage(const QStringList &dateien);
    // Puts a text on the application's clipboard; nothing without a GUI application.
    static void TextInZwischenablage(const QString &text);
    // Puts a text on the clipboard through the user side (Oberflaeche) when
    // there is one.
    void ZwischenablageText(const QString &text);
    [[nodiscard]] Oberflaeche *oberflaeche() const { return m_oberflaeche; }

    // Opens a web address, mail address or mail link with the desktop's
    // default program. "Ø" becomes "0"; a bare mail address gets "mailto:".
    // Anything but http, https and mailto is refused with a notice; raises
    // nothing and returns nothing.
    void Go2Internet(const QString &s);

    // True when the machine has a network connection (LAN counts).
    [[nodiscard]] bool IsOnline();
    // The decision behind IsOnline: the system's reachability where a backend
    // reports one, else whether a non-loopback interface is up with an address.
    [[nodiscard]] static bool OnlineAus(std::optional<QNetworkInformation::Reachability> erreichbarkeit,
                                        const std::function<bool()> &schnittstelleAktiv);
    [[nodiscard]] static bool SchnittstelleAktiv();

    // Downloads VonURL + Dateiname (VonURL alone for "htm?", "html?", "php?"
    // addresses) to ZuPfad/Dateiname and returns at once; the completion runs
    // later on the UI thread and calls OnOK with mrOK or mrCancel on every
    // path (a target that cannot be created, an address that is not http or
    // https, an answer beyond maxDownloadBytes included). With MitZIP the
    // archive is extracted on a worker thread. HTTPClient may be null (the
    // object's own client is used then). See TWebDownload.cpp.
    void LadeDateiAsynchron(QNetworkAccessManager *HTTPClient, const QString &Beschreibung, const QString &Dateiname,
                            const QString &VonURL, const QString &ZuPfad, bool MitZIP, bool MitHinweis,
                            TCloseDialogProc OnOK);

    // Blocking download of FileOnNet (http or https) to LocalFilename; true
    // only for "200 OK" within maxDownloadBytes. The body is streamed to a
    // temporary file, never held whole in memory. With neither client given
    // one is created (owned by this object) and handed back in httpclient.
    // Keeps processing events (not user input) while it waits.
    bool LadeDateiSynchron(QNetworkAccessManager *&httpclient, QNetworkAccessManager *netclient,
                           const QString &FileOnNet, const QString &LocalFilename);

    // Hands a mail to the user's mail program through xdg-email (subject,
    // text, attachments, address). When xdg-email cannot be started, the
    // mail link goes to the shell and the attachments onto the clipboard.
    bool SendMail(const QString &Subject, const QString &Mailtext, const QString &FromName, const QString &FromAdress,
                  const QString &ToName, const QString &ToAdress, const QString &AttachedFileName,
                  const QString &DisplayFileName, const QString &AttachedFileName2, const QString &DisplayFileName2,
                  bool ShowDialog);

    // The desktop's mailto handler as xdg-mime names it ("thunderbird.desktop"),
    // for display; empty when none is set or xdg-mime is missing.
    [[nodiscard]] QString GetDefaultMailApplication();

    // Reuses a file obtained earlier for the same address; no transfer.
    // lFortschritt and Fortschritt (progress display) are not used.
    bool ReadFile(const QString &fileURL, const QString &FileName, bool nutzeCache, const QString &caches,
                  int mittimeout, QObject *lFortschritt, QObject *Fortschritt, int asize, bool Neulesenerzwingen);

    // Percent-encoding of everything but ASCII letters, digits and "&-?_~".
    [[nodiscard]] QString htmlstr(const QString &s) const;
    // Standard URL encoding (UTF-8, only "-._~" and alphanumerics kept).
    [[nodiscard]] QString urlstr(const QString &s) const;
    // For texts that are already encoded: returned unchanged.
    [[nodiscard]] QString HTTPEncode(const QString &AStr) const;

    // Opens ACommandLine like Go2Internet's hand-over (the size is ignored);
    // non-zero when the desktop accepted it.
    quintptr Go2InternetWin(const QString &ACommandLine, int AWidth, int AHeight);
    // Blocking download of URL to Dateiname; 0 on success, -1 otherwise.
    int UrlDownloadFile(const QString &URL, const QString &Dateiname);
    // True for an invalid variant and for an empty text.
    [[nodiscard]] bool VarIsLeer(const QVariant &V) const;
    void resetLastURL();

    // Cache hooks of ReadFile; no cache by default.
    virtual void CacheIntern(const QString &fileurl, const QString &filename);
    [[nodiscard]] virtual QString CacheVorReadFile(const QString &URL);
    virtual void CacheNachReadFile(const QString &URL, const QString &filename);

    // Passes "webss " + s on only when erzwingen is set.
    void ProtZeile(const QString &s, bool erzwingen = false) override;

private:
    // The parts talk to the user through the facade.
    friend class TWebVerbindung;
    friend class TWebDownload;
    friend class TMailUebergabe;
    void zeigeHinweis(const QString &caption, const QString &ueberschrift, const QString &hinweis);
    void zeigeWeiter(const QString &caption, const QString &ueberschrift, const QString &hinweis);
    void inZwischenablage(const QStringList &dateien);

    Oberflaeche *m_oberflaeche = nullptr;
    std::unique_ptr<TWebVerbindung> m_verbindung;
    std::unique_ptr<TWebDownload> m_download;
    std::unique_ptr<TMailUebergabe> m_mail;
    std::unique_ptr<TDesktopEintrag> m_desktop;
};

inline TWebObj &oWeb()
{
    return TWebObj::dienst();
}
