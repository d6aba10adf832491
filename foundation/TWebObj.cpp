/*
 * Front object for web tasks: it owns four parts, each built with a reference back to it, and
 * forwards links, online checks, downloads, mail and desktop queries to them. Notices and
 * clipboard actions go to an installed Oberflaeche when there is one; otherwise they go to the
 * protocol or straight to the Qt clipboard. ReadFile decides whether a file fetched earlier may be
 * reused, keeping the last address and file name, with a second pair for addresses containing
 * "qrz". The encoders turn strings into percent-escaped text for addresses.
 */
#include "TWebObj.h"

#include "TDesktopEintrag.h"
#include "TFileBaseObj.h"
#include "TMailUebergabe.h"
#include "TWebDownload.h"
#include "TWebVerbindung.h"
#include "ToStrings.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

// ---- parts ----------------------------------------------------------------------

TWebObj::Oberflaeche::~Oberflaeche() = default;

// The parts are built in declaration order and destroyed in reverse by their unique_ptrs; each
// holds a reference to this object, so none may outlive it.
TWebObj::TWebObj(QObject *parent)
    : TCoreObj(parent)
    , m_verbindung(std::make_unique<TWebVerbindung>(*this))
    , m_download(std::make_unique<TWebDownload>(*this))
    , m_mail(std::make_unique<TMailUebergabe>(*this))
    , m_desktop(std::make_unique<TDesktopEintrag>(*this))
{ }

TWebObj::~TWebObj() = default;

// ---- protocol, user side ------------------------------------------------------

void TWebObj::ProtZeile(const QString &s, bool erzwingen)
{
    // The web object's own protocol switch is off: only forced lines go on.
    if (erzwingen)
        TCoreObj::ProtZeile(QStringLiteral("webss ") + s, erzwingen);
}

void TWebObj::zeigeHinweis(const QString &caption, const QString &ueberschrift, const QString &hinweis)
{
    // Without an interface the notice is logged as a forced line, so it still appears in the
    // protocol.
    if (m_oberflaeche)
        m_oberflaeche->Hinweis(caption, ueberschrift, hinweis);
    else
        ProtZeile(QStringLiteral("Hinweis ") + ueberschrift + QStringLiteral(": ") + hinweis, true);
}

void TWebObj::zeigeWeiter(const QString &caption, const QString &ueberschrift, const QString &hinweis)
{
    if (m_oberflaeche)
        m_oberflaeche->Weiter(caption, ueberschrift, hinweis);
    else
        ProtZeile(QStringLiteral("Weiter ") + ueberschrift + QStringLiteral(": ") + hinweis, true);
}

void TWebObj::inZwischenablage(const QStringList &dateien)
{
    // An installed interface takes over entirely; otherwise the clipboard is set directly.
    if (m_oberflaeche) {
        m_oberflaeche->Zwischenablage(dateien);
        return;
    }
    DateienInZwischenablage(dateien);
}

void TWebObj::ZwischenablageText(const QString &text)
{
    if (m_oberflaeche) {
        m_oberflaeche->ZwischenablageText(text);
        return;
    }
    TextInZwischenablage(text);
}

void TWebObj::TextInZwischenablage(const QString &text)
{
    // Only a QGuiApplication has a clipboard; under a plain QCoreApplication the call does
    // nothing.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::clipboard()->setText(text);
}

void TWebObj::DateienInZwischenablage(const QStringList &dateien)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    // As text for pasting into the message, as file URLs for mail programs
    // that attach dropped or pasted files.
    auto *mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString &d : dateien)
        urls << QUrl::fromLocalFile(QFileInfo(d).absoluteFilePath());
    mime->setUrls(urls);
    mime->setText(dateien.join(QLatin1Char('\n')));
    // The clipboard takes ownership of mime.
    QGuiApplication::clipboard()->setMimeData(mime);
}

// ---- links and online state (TWebVerbindung) -----------------------------------------

void TWebObj::Go2Internet(const QString &s)
{
    m_verbindung->Go2Internet(s);
}

quintptr TWebObj::Go2InternetWin(const QString &ACommandLine, int AWidth, int AHeight)
{
    // The size arguments are accepted and dropped; only the command line reaches TWebVerbindung.
    Q_UNUSED(AWidth)
    Q_UNUSED(AHeight)
    return m_verbindung->Go2InternetWin(ACommandLine);
}

bool TWebObj::IsOnline()
{
    return TWebVerbindung::IsOnline();
}

bool TWebObj::OnlineAus(std::optional<QNetworkInformation::Reachability> erreichbarkeit,
                        const std::function<bool()> &schnittstelleAktiv)
{
    return TWebVerbindung::OnlineAus(erreichbarkeit, schnittstelleAktiv);
}

bool TWebObj::SchnittstelleAktiv()
{
    return TWebVerbindung::SchnittstelleAktiv();
}

// ---- downloads (TWebDownload) -----------------------------------------------------

void TWebObj::LadeDateiAsynchron(QNetworkAccessManager *HTTPClient, const QString &Beschreibung,
                                 const QString &Dateiname, const QString &VonURL, const QString &ZuPfad, bool MitZIP,
                                 bool MitHinweis, TCloseDialogProc OnOK)
{
    m_download->LadeDateiAsynchron(HTTPClient, Beschreibung, Dateiname, VonURL, ZuPfad, MitZIP, MitHinweis,
                                   std::move(OnOK));
}

bool TWebObj::LadeDateiSynchron(QNetworkAccessManager *&httpclient, QNetworkAccessManager *netclient,
                                const QString &FileOnNet, const QString &LocalFilename)
{
    return m_download->LadeDateiSynchron(httpclient, netclient, FileOnNet, LocalFilename);
}

int TWebObj::UrlDownloadFile(const QString &URL, const QString &Dateiname)
{
    return m_download->UrlDownloadFile(URL, Dateiname);
}

// ---- mail (TMailUebergabe, TDesktopEintrag) -----------------------------------------

QString TWebObj::GetDefaultMailApplication()
{
    return m_desktop->GetDefaultMailApplication();
}

bool TWebObj::SendMail(const QString &Subject, const QString &Mailtext, const QString &FromName,
                       const QString &FromAdress, const QString &ToName, const QString &ToAdress,
                       const QString &AttachedFileName, const QString &DisplayFileName,
                       const QString &AttachedFileName2, const QString &DisplayFileName2, bool ShowDialog)
{
    // Only the subject, text, recipient address and the two attachment paths reach TMailUebergabe.
    Q_UNUSED(FromName)
    Q_UNUSED(FromAdress)
    Q_UNUSED(ToName)
    Q_UNUSED(DisplayFileName)
    Q_UNUSED(DisplayFileName2)
    Q_UNUSED(ShowDialog)
    return m_mail->SendMail(Subject, Mailtext, ToAdress, AttachedFileName, AttachedFileName2);
}

// ---- reuse of earlier files -----------------------------------------------------

void TWebObj::CacheIntern(const QString &fileurl, const QString &filename)
{
    Q_UNUSED(fileurl)
    Q_UNUSED(filename)
}

QString TWebObj::CacheVorReadFile(const QString &URL)
{
    Q_UNUSED(URL)
    return {};
}

void TWebObj::CacheNachReadFile(const QString &URL, const QString &filename)
{
    Q_UNUSED(URL)
    Q_UNUSED(filename)
}

void TWebObj::resetLastURL()
{
    // Only the address is cleared, so the next ReadFile cannot match it; the file name stays.
    lastineturl.clear();
}

// File names are compared as they are: Linux file names are case-sensitive,
// only the address is compared in lower case.
bool TWebObj::ReadFile(const QString &fileURL, const QString &FileName, bool nutzeCache, const QString &caches,
                       int mittimeout, QObject *lFortschritt, QObject *Fortschritt, int asize, bool Neulesenerzwingen)
{
    Q_UNUSED(lFortschritt)
    Q_UNUSED(Fortschritt)
    const QString adresse = fileURL.toLower();
    const auto prot = [&](const QString &ausgang) {
        ProtZeile(QStringLiteral("readfile: ") + fileURL + QStringLiteral(" -> ") + ausgang
                  + QStringLiteral(" (timeout %1, size %2)").arg(mittimeout).arg(asize));
    };

    // With nutzeCache the copy source comes from CacheVorReadFile, without it from caches; an
    // empty source skips copying.
    const QString quelle = nutzeCache ? CacheVorReadFile(fileURL) : caches;
    if (!quelle.isEmpty()) {
        // A failed copy leaves the remembered address and file unchanged.
        if (!oFileBase().CopyFile(quelle, FileName)) {
            prot(QStringLiteral("Kopie von ") + quelle + QStringLiteral(" fehlgeschlagen"));
            return false;
        }
        lastineturl = adresse;
        lastinetfile = FileName;
        CacheNachReadFile(fileURL, FileName);
        prot(QStringLiteral("Kopie von ") + quelle);
        return true;
    }

    const auto wiederverwenden = [&](const QString &url, QString &datei) {
        if (adresse != url || Neulesenerzwingen || !oFileBase().fileexists(datei))
            return false;
        if (FileName == datei)
            return true;
        if (!oFileBase().RenameDat(datei, FileName))
            return false;
        datei = FileName;
        return true;
    };

    if (wiederverwenden(lastineturl, lastinetfile)) {
        prot(QStringLiteral("wiederverwendet ") + FileName);
        return true;
    }
    // For such addresses a miss records the address and target in the second pair and returns
    // false, leaving the general pair untouched.
    if (adresse.contains(QLatin1String("qrz"))) {
        if (wiederverwenden(lastineturlqrz, lastinetfileqrz)) {
            prot(QStringLiteral("wiederverwendet (qrz) ") + FileName);
            return true;
        }
        lastineturlqrz = adresse;
        lastinetfileqrz = FileName;
        prot(QStringLiteral("nicht vorhanden (qrz)"));
        return false;
    }

    // A general miss forgets the last address and file, so a later call cannot match a file that
    // was never fetched, then calls MeldungAnAlle with 459.
    lastineturl.clear();
    lastinetfile.clear();
    QString leer;
    MeldungAnAlle(459, 0, 0, leer);
    prot(QStringLiteral("nicht vorhanden"));
    return false;
}

// ---- encoders -------------------------------------------------------------------

QString TWebObj::htmlstr(const QString &s) const
{
    // Kept unescaped besides ASCII letters and digits.
    static const QString frei = QStringLiteral("&-?_~");
    QString r;
    r.reserve(s.size() * 3);
    const auto hex = [&r](uint v) {
        r += QLatin1Char('%');
        r += QString::number(v, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        const ushort u = c.unicode();
        // For example "a b" gives "a%20b", and "ä" (U+00E4) gives "%E4" as a single Latin-1 code.
        if ((u < 128 && (c.isLetterOrNumber())) || frei.contains(c)) {
            r += c;
        } else if (u <= 0xFF) {
            hex(u);
        } else {
            // Beyond Latin-1 a bare code ("%20AC") would read as other
            // characters; such characters go out as their UTF-8 bytes.
            qsizetype n = 1;
            // A surrogate pair is converted as one character, so U+1F600 becomes "%F0%9F%98%80";
            // the next line makes i skip the low half.
            if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
                n = 2;
            const QByteArray utf8 = QStringView(s).mid(i, n).toUtf8();
            for (const char b : utf8)
                hex(uchar(b));
            i += n - 1;
        }
    }
    return r;
}

QString TWebObj::urlstr(const QString &s) const
{
    // Encodes the UTF-8 bytes and keeps only letters, digits and "-._~", so "ä" gives "%C3%A4"
    // here but "%E4" in htmlstr.
    return QString::fromLatin1(QUrl::toPercentEncoding(s));
}

QString TWebObj::HTTPEncode(const QString &AStr) const
{
    return AStr;
}

bool TWebObj::VarIsLeer(const QVariant &V) const
{
    // Invalid and null variants are empty, and so is a string with no characters; any other value,
    // even 0 or an empty list, is not.
    if (!V.isValid() || V.isNull())
        return true;
    if (V.metaType().id() == QMetaType::QString)
        return V.toString().isEmpty();
    return false;
}
