#include "TWebObj.h"

#include "CommandRunner.h"
#include "ShellOpener.h"
#include "TFileBaseObj.h"
#include "ToStrings.h"
#include "ZipArchiv.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <QUrl>

#include <limits>
#include <memory>

namespace {

const QString kFehlerErstellen = QStringLiteral("Fehler beim Erstellen");
const QString kFehlerLaden = QStringLiteral("Fehler beim Laden");

// An answer came back in full (possibly with an error status), as opposed to
// a transfer that broke off or never reached a server.
bool antwortVollstaendig(const QNetworkReply *reply)
{
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false;
    const int e = reply->error();
    return e == QNetworkReply::NoError || (e >= 201 && e < 300) || e >= 401;
}

QNetworkRequest anfrage(const QString &adresse, int transferTimeoutMs)
{
    QNetworkRequest req{QUrl(adresse, QUrl::TolerantMode)};
    req.setTransferTimeout(transferTimeoutMs);
    return req;
}

} // namespace

// ---- singleton ------------------------------------------------------------------

TWebObj::Oberflaeche::~Oberflaeche() = default;

TWebObj::TWebObj(QObject *parent)
    : TCoreObj(parent)
{
}

TWebObj::~TWebObj()
{
}

// ---- protocol, user side ------------------------------------------------------

void TWebObj::ProtZeile(const QString &s, bool erzwingen)
{
    // The web object's own protocol switch is off: only forced lines go on.
    if (erzwingen)
        TCoreObj::ProtZeile(QStringLiteral("webss ") + s, erzwingen);
}

void TWebObj::zeigeHinweis(const QString &caption, const QString &ueberschrift, const QString &hinweis)
{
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
    if (m_oberflaeche) {
        m_oberflaeche->Zwischenablage(dateien);
        return;
    }
    DateienInZwischenablage(dateien);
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
    QGuiApplication::clipboard()->setMimeData(mime);
}

// ---- links ----------------------------------------------------------------------

void TWebObj::Go2Internet(const QString &s)
{
    try {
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
            zeigeHinweis(QString(), QStringLiteral("Link"), grund);
            return;
        }
        oFileBase().MimeAusfuehren(t);
    } catch (...) {
        // The caller learns nothing of the outcome, by design: a missing
        // browser must not disturb the screen that offered the link.
    }
}

quintptr TWebObj::Go2InternetWin(const QString &ACommandLine, int AWidth, int AHeight)
{
    Q_UNUSED(AWidth)
    Q_UNUSED(AHeight)
    try {
        return oFileBase().MimeAusfuehren(ACommandLine) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

// ---- online state ---------------------------------------------------------------

bool TWebObj::OnlineAus(std::optional<QNetworkInformation::Reachability> erreichbarkeit,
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

bool TWebObj::SchnittstelleAktiv()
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

bool TWebObj::IsOnline()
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
    return OnlineAus(r, &TWebObj::SchnittstelleAktiv);
}

// ---- downloads ------------------------------------------------------------------

QNetworkAccessManager *TWebObj::eigenerClient()
{
    if (!m_client)
        m_client = new QNetworkAccessManager(this);
    return m_client;
}

struct TWebObj::DownloadJob
{
    QString Beschreibung;
    QString ZuPfad;
    bool MitZIP = false;
    bool MitHinweis = false;
    TCloseDialogProc OnOK;
    QString localFileName;
    QString webFileName;
    std::unique_ptr<QSaveFile> MyFile;
    bool vorherVorhanden = false;
    bool schreibFehler = false;
    bool zuGross = false;
    bool success = false;
    qint64 myfilesize = -1;
    qint64 geschrieben = 0;
    QString errormessage;
};

namespace {

// Downloads fetch web addresses only: no file:, ftp: or other schemes.
bool istWebAdresse(const QString &adresse)
{
    const QUrl url(adresse, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

QString nurWebAdressen(const QString &adresse)
{
    return QStringLiteral("Nur Web-Adressen (http, https) können geladen werden: ") + adresse;
}

QString zuGrossText(qint64 grenze, const QString &adresse)
{
    const QString menge = grenze >= (qint64(1) << 20) ? QStringLiteral("%1 MiB").arg(grenze >> 20)
                                                       : QStringLiteral("%1 Bytes").arg(grenze);
    return QStringLiteral("Die Datei ist größer als %1 und wird nicht geladen: ").arg(menge) + adresse;
}

// The length the server announces, -1 when it announces none.
qint64 angekuendigteLaenge(const QNetworkReply *reply)
{
    const QVariant v = reply->header(QNetworkRequest::ContentLengthHeader);
    return v.isValid() ? v.toLongLong() : -1;
}

} // namespace

// Completion of a download on the UI thread: every path ends here, so the
// caller always hears of the outcome.
void TWebObj::downloadAbschluss(const std::shared_ptr<DownloadJob> &job)
{
    lastMyFileSize = int(qMin<qint64>(job->myfilesize, std::numeric_limits<int>::max()));
    if (job->success) {
        lasterrormessage = QStringLiteral("ok ") + job->webFileName + QLatin1Char(' ') + job->localFileName;
        ProtZeile(QStringLiteral("LadeDateiAsynchron ") + lasterrormessage);
        if (job->OnOK)
            job->OnOK(mrOK);
        if (job->MitHinweis)
            zeigeHinweis(QString(), QStringLiteral("Download"), job->Beschreibung + QStringLiteral(" geladen"));
    } else {
        lasterrormessage = job->errormessage;
        ProtZeile(QStringLiteral("LadeDateiAsynchron ") + lasterrormessage);
        if (job->OnOK)
            job->OnOK(mrCancel);
        if (job->MitHinweis)
            zeigeHinweis(QString(), QStringLiteral("Download"),
                         job->Beschreibung + QStringLiteral(" nicht geladen. (") + QString::number(job->myfilesize)
                             + QLatin1Char('#') + job->errormessage + QLatin1Char(')'));
    }
}

// The target is written through a temporary file: a download that succeeds
// replaces an older file in one step, and one that fails keeps it. Only when
// there was no file before does a failure leave what arrived (possibly
// nothing), so the caller sees how far it got; an answer beyond
// maxDownloadBytes leaves nothing.
void TWebObj::LadeDateiAsynchron(QNetworkAccessManager *HTTPClient, const QString &Beschreibung,
                                 const QString &Dateiname, const QString &VonURL, const QString &ZuPfad,
                                 bool MitZIP, bool MitHinweis, TCloseDialogProc OnOK)
{
    auto job = std::make_shared<DownloadJob>();
    job->Beschreibung = Beschreibung;
    job->ZuPfad = ZuPfad;
    job->MitZIP = MitZIP;
    job->MitHinweis = MitHinweis;
    job->OnOK = std::move(OnOK);
    job->localFileName = QDir(ZuPfad).filePath(Dateiname);
    const bool nurAdresse = VonURL.contains(QLatin1String("htm?")) || VonURL.contains(QLatin1String("html?"))
                            || VonURL.contains(QLatin1String("php?"));
    job->webFileName = nurAdresse ? VonURL : VonURL + Dateiname;

    QPointer<TWebObj> self(this);
    // Failures before the transfer are reported like any other, after the
    // call has returned (the caller expects the completion later).
    const auto abbrechen = [this, self, job](const QString &text) {
        job->errormessage = text;
        lasterrormessage = text;
        ProtZeile(QStringLiteral("LadeDateiAsynchron ") + text);
        QMetaObject::invokeMethod(
            this,
            [self, job] {
                if (self)
                    self->downloadAbschluss(job);
            },
            Qt::QueuedConnection);
    };
    if (!istWebAdresse(job->webFileName)) {
        abbrechen(nurWebAdressen(job->webFileName));
        return;
    }

    job->vorherVorhanden = QFileInfo::exists(job->localFileName);
    job->MyFile = std::make_unique<QSaveFile>(job->localFileName);
    if (QFileInfo(job->localFileName).isDir() || !job->MyFile->open(QIODevice::WriteOnly)) {
        const QString grund = QFileInfo(job->localFileName).isDir() ? QStringLiteral("Ist ein Ordner")
                                                                      : job->MyFile->errorString();
        abbrechen(grund + QLatin1Char(' ') + kFehlerErstellen + QLatin1Char(' ') + job->localFileName);
        return;
    }

    QNetworkAccessManager *client = HTTPClient ? HTTPClient : eigenerClient();
    QNetworkReply *reply = client->get(anfrage(job->webFileName, transferTimeoutMs));
    ProtZeile(QStringLiteral("LadeDateiAsynchron ") + job->webFileName + QStringLiteral(" -> ") + job->localFileName);
    const qint64 grenze = maxDownloadBytes;

    const auto schreibe = [job, reply, grenze](const QByteArray &teil) {
        if (teil.isEmpty() || job->schreibFehler || job->zuGross)
            return;
        // An error page is not the file asked for.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status < 200 || status >= 300)
            return;
        if (job->geschrieben + teil.size() > grenze) {
            job->zuGross = true;
            job->errormessage = zuGrossText(grenze, job->webFileName);
            reply->abort();
            return;
        }
        if (job->MyFile->write(teil) != teil.size()) {
            job->schreibFehler = true;
            job->errormessage = job->MyFile->errorString() + QLatin1Char(' ') + kFehlerLaden + QLatin1Char(' ')
                                + job->webFileName + QStringLiteral(" nach ") + job->localFileName;
            reply->abort();
            return;
        }
        job->geschrieben += teil.size();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [job, reply, grenze] {
        // A server that announces too much is not waited for.
        if (!job->zuGross && angekuendigteLaenge(reply) > grenze) {
            job->zuGross = true;
            job->errormessage = zuGrossText(grenze, job->webFileName);
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, schreibe] { schreibe(reply->readAll()); });

    QObject::connect(reply, &QNetworkReply::finished, this, [self, job, reply, schreibe] {
        reply->deleteLater();
        if (reply->isOpen())
            schreibe(reply->readAll());

        job->success = !job->schreibFehler && !job->zuGross && reply->error() == QNetworkReply::NoError;
        if (!job->success && !job->schreibFehler && !job->zuGross)
            job->errormessage = reply->errorString() + QLatin1Char(' ') + kFehlerLaden + QLatin1Char(' ')
                                + job->webFileName + QStringLiteral(" nach ") + job->localFileName;
        job->myfilesize = job->geschrieben;

        // commit() does not check its own final flush: without this a short
        // write there (disk full) would pass as a complete download.
        if (job->success && !job->MyFile->flush()) {
            job->success = false;
            job->errormessage = job->MyFile->errorString() + QLatin1Char(' ') + kFehlerLaden + QLatin1Char(' ')
                                + job->webFileName + QStringLiteral(" nach ") + job->localFileName;
        }
        if (job->success || (!job->vorherVorhanden && !job->zuGross)) {
            if (!job->MyFile->commit() && job->success) {
                job->success = false;
                job->errormessage = job->MyFile->errorString() + QLatin1Char(' ') + kFehlerErstellen
                                    + QLatin1Char(' ') + job->localFileName;
            }
        }
        job->MyFile.reset(); // uncommitted: the temporary file goes, the old file stays

        if (!QFileInfo::exists(job->localFileName)) {
            // Tell the caller in every case; silence would leave it waiting.
            job->success = false;
            if (job->errormessage.isEmpty())
                job->errormessage = QStringLiteral("File not exists ") + job->localFileName;
        } else if (job->success && job->MitZIP && self) {
            // Off the UI thread: a big archive must not freeze the window.
            ZipArchiv::Grenzen grenzen;
            ZipArchiv::EntpackenImHintergrund(
                job->localFileName, job->ZuPfad, grenzen, self, [self, job](bool ok, const QString &fehler) {
                    job->success = ok;
                    if (!ok)
                        job->errormessage = fehler + QStringLiteral(" Fehler beim Entpacken ") + job->localFileName;
                    if (self)
                        self->downloadAbschluss(job);
                });
            return;
        }
        if (self)
            self->downloadAbschluss(job);
    });
}

bool TWebObj::LadeDateiSynchron(QNetworkAccessManager *&httpclient, QNetworkAccessManager *netclient,
                                const QString &FileOnNet, const QString &LocalFilename)
{
    if (!istWebAdresse(FileOnNet)) {
        ProtZeile(QStringLiteral("LadeDatei nein ") + nurWebAdressen(FileOnNet) + QLatin1Char(' ') + LocalFilename);
        return false;
    }
    if (!httpclient && !netclient)
        httpclient = eigenerClient();
    QNetworkAccessManager *client = httpclient ? httpclient : netclient;

    bool ok = false;
    QString zeile;
    try {
        const bool vorherVorhanden = QFileInfo::exists(LocalFilename);
        // The body goes straight into a temporary file: at most a bounded
        // piece of it is ever held in memory.
        QSaveFile out(LocalFilename);
        out.setDirectWriteFallback(false);
        const bool offen = !QFileInfo(LocalFilename).isDir() && out.open(QIODevice::WriteOnly);
        bool schreibFehler = !offen;
        bool zuGross = false;
        qint64 geschrieben = 0;
        const qint64 grenze = maxDownloadBytes;

        QNetworkReply *reply = client->get(anfrage(FileOnNet, transferTimeoutMs));
        std::unique_ptr<QNetworkReply> halter(reply);
        reply->setReadBufferSize(1 << 20);
        const auto schreibe = [&] {
            const QByteArray teil = reply->isOpen() ? reply->readAll() : QByteArray();
            if (teil.isEmpty() || schreibFehler || zuGross)
                return;
            if (geschrieben + teil.size() > grenze) {
                zuGross = true;
                reply->abort();
                return;
            }
            if (out.write(teil) != teil.size()) {
                schreibFehler = true;
                reply->abort();
                return;
            }
            geschrieben += teil.size();
        };
        if (!reply->isFinished()) {
            QEventLoop loop;
            QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
                if (angekuendigteLaenge(reply) > grenze) {
                    zuGross = true;
                    reply->abort();
                }
            });
            QObject::connect(reply, &QNetworkReply::readyRead, &loop, schreibe);
            QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            if (!reply->isFinished())
                loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        schreibe();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QString text = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        // HTTP/2 carries no reason phrase; its 200 is as good as "200 OK".
        ok = reply->error() == QNetworkReply::NoError && status.toInt() == 200
             && (text == QLatin1String("OK") || text.isEmpty()) && !zuGross && !schreibFehler;

        if (!zuGross && !schreibFehler && antwortVollstaendig(reply) && (ok || !vorherVorhanden)) {
            // A failed answer never replaces a file that was there before.
            if (!out.flush() || !out.commit())
                ok = false;
        } else if (offen) {
            out.cancelWriting();
        }
        if (zuGross)
            zeile = zuGrossText(grenze, FileOnNet);
        else if (status.isValid())
            zeile = QString::number(status.toInt()) + QLatin1Char(' ') + text;
        else
            zeile = QStringLiteral("iResponse=nil");
    } catch (...) {
        ok = false;
        zeile = QStringLiteral("iResponse=nil");
    }
    ProtZeile(QStringLiteral("LadeDatei ") + (ok ? QStringLiteral("ja") : QStringLiteral("nein")) + QLatin1Char(' ')
              + zeile + QLatin1Char(' ') + LocalFilename);
    return ok;
}

int TWebObj::UrlDownloadFile(const QString &URL, const QString &Dateiname)
{
    ProtZeile(QStringLiteral("UDF: ") + URL);
    QNetworkAccessManager *client = eigenerClient();
    const bool ok = LadeDateiSynchron(client, nullptr, URL, Dateiname);
    ProtZeile(QStringLiteral("UDF: ") + Dateiname + (ok ? QStringLiteral(" ok") : QStringLiteral(" Fehler")));
    return ok ? 0 : -1;
}

// ---- mail -----------------------------------------------------------------------

QString TWebObj::GetDefaultMailApplication()
{
    // Only for display: the mail itself goes through xdg-email.
    QString ausgabe;
    const bool gelaufen = CommandRunner::current().run(
        QStringLiteral("xdg-mime"),
        {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/mailto")}, 3000,
        ausgabe);
    const QString id = ausgabe.section(QLatin1Char('\n'), 0, 0).trimmed();
    ProtZeile(QStringLiteral("GetDefaultMailApplication xdg-mime ")
              + (gelaufen ? id : QStringLiteral("nicht verfügbar")));
    return gelaufen ? id : QString();
}

bool TWebObj::SendMail(const QString &Subject, const QString &Mailtext, const QString &FromName,
                       const QString &FromAdress, const QString &ToName, const QString &ToAdress,
                       const QString &AttachedFileName, const QString &DisplayFileName,
                       const QString &AttachedFileName2, const QString &DisplayFileName2, bool ShowDialog)
{
    Q_UNUSED(FromName)
    Q_UNUSED(FromAdress)
    Q_UNUSED(ToName)
    Q_UNUSED(DisplayFileName)
    Q_UNUSED(DisplayFileName2)
    Q_UNUSED(ShowDialog)

    QStringList anhaenge;
    for (const QString &a : {AttachedFileName, AttachedFileName2}) {
        if (a.isEmpty())
            continue;
        if (!QFileInfo(a).isFile()) {
            zeigeHinweis(QStringLiteral("EMail"), QString(),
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
    bool gestartet = false;
    try {
        gestartet = CommandRunner::current().startDetached(QStringLiteral("xdg-email"), argumente);
    } catch (...) {
        gestartet = false;
    }
    ProtZeile(QStringLiteral("Sendmail xdg-email ") + argumente.join(QLatin1Char(' '))
              + (gestartet ? QString() : QStringLiteral(" (nicht gestartet)")));
    if (gestartet)
        return true;

    // Without xdg-email: the mail link, the attachments on the clipboard.
    // Subject and text are encoded, so a "&" or "#" in them cannot cut the
    // mail short or add header fields.
    QString link = QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(ToAdress, "@,+"))
                   + QLatin1Char('?');
    if (!Subject.isEmpty())
        link += QStringLiteral("subject=") + QString::fromLatin1(QUrl::toPercentEncoding(Subject));
    if (!Mailtext.isEmpty())
        link += QStringLiteral("&Body=") + QString::fromLatin1(QUrl::toPercentEncoding(Mailtext));
    if (!anhaenge.isEmpty()) {
        zeigeWeiter(QStringLiteral("EMail"), QStringLiteral("Datei versenden"),
                    QStringLiteral("Im sich jetzt öffnenden EMail-Fenster fügen Sie die Datei mit den Tasten "
                                   "\"Strg+V\" oder mit rechter Maustaste und Auswahlmenü \"Einfügen\" ein."));
        inZwischenablage(anhaenge);
    }
    bool ok = false;
    try {
        ok = ShellOpener::current().open(link);
    } catch (...) {
        ok = false;
    }
    ProtZeile(QStringLiteral("Sendmail ") + link);
    return ok;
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
    lastineturl.clear();
}

// File names are compared as they are: Linux file names are case-sensitive,
// only the address is compared in lower case.
bool TWebObj::ReadFile(const QString &fileURL, const QString &FileName, bool nutzeCache, const QString &caches,
                       int mittimeout, QObject *lFortschritt, QObject *Fortschritt, int asize,
                       bool Neulesenerzwingen)
{
    Q_UNUSED(lFortschritt)
    Q_UNUSED(Fortschritt)
    const QString adresse = fileURL.toLower();
    const auto prot = [&](const QString &ausgang) {
        ProtZeile(QStringLiteral("readfile: ") + fileURL + QStringLiteral(" -> ") + ausgang
                  + QStringLiteral(" (timeout %1, size %2)").arg(mittimeout).arg(asize));
    };

    const QString quelle = nutzeCache ? CacheVorReadFile(fileURL) : caches;
    if (!quelle.isEmpty()) {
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
        if ((u < 128 && (c.isLetterOrNumber())) || frei.contains(c)) {
            r += c;
        } else if (u <= 0xFF) {
            hex(u);
        } else {
            // Beyond Latin-1 a bare code ("%20AC") would read as other
            // characters; such characters go out as their UTF-8 bytes.
            qsizetype n = 1;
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
    return QString::fromLatin1(QUrl::toPercentEncoding(s));
}

QString TWebObj::HTTPEncode(const QString &AStr) const
{
    return AStr;
}

bool TWebObj::VarIsLeer(const QVariant &V) const
{
    if (!V.isValid() || V.isNull())
        return true;
    if (V.metaType().id() == QMetaType::QString)
        return V.toString().isEmpty();
    return false;
}
