/*
 * Downloads a web address into a local file, either asynchronously with a completion callback or
 * synchronously by running a local event loop. Both paths check the address first, stream the body
 * chunk by chunk into a TextFile::Writer, and abort the reply once the announced or written size
 * passes the web object's maxDownloadBytes. The temporary file is committed only under the rules
 * given at each method. The asynchronous path keeps its state in a shared DownloadJob captured by
 * every lambda and always ends in abschluss, which writes lasterrormessage and lastMyFileSize into
 * the TWebObj and calls OnOK. A client is taken from the caller or created once and parented to
 * the web object.
 */
#include "TWebDownload.h"

#include "TWebObj.h"
#include "TextFile.h"
#include "ZipArchiv.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

#include <limits>

namespace {

const QString kFehlerErstellen = QStringLiteral("Fehler beim Erstellen");
const QString kFehlerLaden = QStringLiteral("Fehler beim Laden");

// An answer came back in full (possibly with an error status), as opposed to
// a transfer that broke off or never reached a server.
bool antwortVollstaendig(const QNetworkReply *reply)
{
    // No HTTP status means no server answer was parsed, so the reply counts as incomplete whatever
    // its error code.
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false;
    const int e = reply->error();
    // In Qt's error enum, 201–299 are content errors (ContentNotFoundError for a 404) and 401
    // onward are server errors (InternalServerError for a 500), so a full answer arrived; network
    // and proxy errors (up to 199) and protocol errors (301–399) mean it did not.
    return e == QNetworkReply::NoError || (e >= 201 && e < 300) || e >= 401;
}

QNetworkRequest anfrage(const QString &adresse, int transferTimeoutMs)
{
    QNetworkRequest req{QUrl(adresse, QUrl::TolerantMode)};
    // The transfer timeout aborts the reply when no data moves for that many milliseconds, not
    // after a fixed total time.
    req.setTransferTimeout(transferTimeoutMs);
    return req;
}

} // namespace

TWebDownload::TWebDownload(TWebObj &web)
    : m_web(web)
{ }

TWebDownload::~TWebDownload() = default;

QNetworkAccessManager *TWebDownload::eigenerClient()
{
    // Created on first need with the web object as parent, so later downloads reuse it and it goes
    // with that object.
    if (!m_client)
        m_client = new QNetworkAccessManager(&m_web);
    return m_client;
}

// State of one asynchronous download, shared by the lambdas of its reply so it outlives the call.
// schreibFehler and zuGross are sticky: once set, no further chunk is written.
struct TWebDownload::DownloadJob
{
    QString Beschreibung;
    QString ZuPfad;
    bool MitZIP = false;
    bool MitHinweis = false;
    std::function<void(int)> OnOK;
    QString localFileName;
    QString webFileName;
    std::unique_ptr<TextFile::Writer> MyFile;
    // Decides in the finished handler whether a failed download may still commit what arrived.
    bool vorherVorhanden = false;
    bool schreibFehler = false;
    bool zuGross = false;
    bool success = false;
    // Stays -1 for failures before the transfer; otherwise set to the bytes written when the reply
    // finishes.
    qint64 myfilesize = -1;
    // Compared against maxDownloadBytes before each chunk is written.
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
    // At or above 1 MiB the limit is shown in whole MiB, rounded down: 1572864 bytes reads "1
    // MiB", while 500000 reads "500000 Bytes".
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
void TWebDownload::abschluss(const std::shared_ptr<DownloadJob> &job)
{
    // Clamped so sizes past the int range stay at the int maximum instead of wrapping in the
    // conversion; failures from abbrechen report -1.
    m_web.lastMyFileSize = int(qMin<qint64>(job->myfilesize, std::numeric_limits<int>::max()));
    if (job->success) {
        m_web.lasterrormessage = QStringLiteral("ok ") + job->webFileName + QLatin1Char(' ') + job->localFileName;
        m_web.ProtZeile(QStringLiteral("LadeDateiAsynchron ") + m_web.lasterrormessage);
        // OnOK may be empty; when set it gets mrOK here and mrCancel on failure.
        if (job->OnOK)
            job->OnOK(TWebObj::mrOK);
        if (job->MitHinweis)
            m_web.zeigeHinweis(QString(), QStringLiteral("Download"), job->Beschreibung + QStringLiteral(" geladen"));
    } else {
        m_web.lasterrormessage = job->errormessage;
        m_web.ProtZeile(QStringLiteral("LadeDateiAsynchron ") + m_web.lasterrormessage);
        if (job->OnOK)
            job->OnOK(TWebObj::mrCancel);
        if (job->MitHinweis)
            m_web.zeigeHinweis(QString(), QStringLiteral("Download"),
                               job->Beschreibung + QStringLiteral(" nicht geladen. (")
                                   + QString::number(job->myfilesize) + QLatin1Char('#') + job->errormessage
                                   + QLatin1Char(')'));
    }
}

// The target is written through a temporary file: a download that succeeds
// replaces an older file in one step, and one that fails keeps it. Only when
// there was no file before does a failure leave what arrived (possibly
// nothing), so the caller sees how far it got; an answer beyond
// maxDownloadBytes leaves nothing.
void TWebDownload::LadeDateiAsynchron(QNetworkAccessManager *HTTPClient, const QString &Beschreibung,
                                      const QString &Dateiname, const QString &VonURL, const QString &ZuPfad,
                                      bool MitZIP, bool MitHinweis, std::function<void(int)> OnOK)
{
    // Shared by the reply's lambdas and the queued completion, so the job lives until the last of
    // them has run.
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

    // The parts live as long as the web object: self guards both.
    QPointer<TWebObj> self(&m_web);
    // Failures before the transfer are reported like any other, after the
    // call has returned (the caller expects the completion later).
    const auto abbrechen = [this, self, job](const QString &text) {
        job->errormessage = text;
        // Set at once as well, before the queued completion sets it again.
        m_web.lasterrormessage = text;
        m_web.ProtZeile(QStringLiteral("LadeDateiAsynchron ") + text);
        // Queued on the web object, so OnOK never runs inside LadeDateiAsynchron itself; self
        // skips abschluss if the web object has gone in the meantime.
        QMetaObject::invokeMethod(
            &m_web,
            [this, self, job] {
                if (self)
                    abschluss(job);
            },
            Qt::QueuedConnection);
    };
    if (!istWebAdresse(job->webFileName)) {
        abbrechen(nurWebAdressen(job->webFileName));
        return;
    }

    // Checked before the writer opens anything, so it reflects the state the caller left.
    job->vorherVorhanden = QFileInfo::exists(job->localFileName);
    job->MyFile = std::make_unique<TextFile::Writer>(job->localFileName);
    // A folder at the target path is refused before any request is sent; otherwise the writer's
    // own reason is reported.
    if (QFileInfo(job->localFileName).isDir() || !job->MyFile->open()) {
        const QString grund =
            QFileInfo(job->localFileName).isDir() ? QStringLiteral("Ist ein Ordner") : job->MyFile->systemGrund();
        abbrechen(grund + QLatin1Char(' ') + kFehlerErstellen + QLatin1Char(' ') + job->localFileName);
        return;
    }

    QNetworkAccessManager *client = HTTPClient ? HTTPClient : eigenerClient();
    QNetworkReply *reply = client->get(anfrage(job->webFileName, m_web.transferTimeoutMs));
    m_web.ProtZeile(QStringLiteral("LadeDateiAsynchron ") + job->webFileName + QStringLiteral(" -> ")
                    + job->localFileName);
    // Captured by value, so changing maxDownloadBytes during the transfer does not affect this
    // download.
    const qint64 grenze = m_web.maxDownloadBytes;

    const auto schreibe = [job, reply, grenze](const QByteArray &teil) {
        // This also drops data still buffered after abort(), because the sticky flags are already
        // set by then.
        if (teil.isEmpty() || job->schreibFehler || job->zuGross)
            return;
        // An error page is not the file asked for.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status < 200 || status >= 300)
            return;
        // Checked before writing, so the file never holds more than the limit: with a limit of
        // 1000 and 900 written, a 200-byte chunk aborts the reply and leaves 900 bytes.
        if (job->geschrieben + teil.size() > grenze) {
            job->zuGross = true;
            job->errormessage = zuGrossText(grenze, job->webFileName);
            // abort() leads on to finished, where the flag makes the result a failure and keeps
            // this size message.
            reply->abort();
            return;
        }
        if (!job->MyFile->write(teil)) {
            job->schreibFehler = true;
            job->errormessage = job->MyFile->systemGrund() + QLatin1Char(' ') + kFehlerLaden + QLatin1Char(' ')
                + job->webFileName + QStringLiteral(" nach ") + job->localFileName;
            reply->abort();
            return;
        }
        job->geschrieben += teil.size();
    };
    // The reply is the context of these connections, so the lambdas go with it when deleteLater
    // removes it.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [job, reply, grenze] {
        // A server that announces too much is not waited for.
        if (!job->zuGross && angekuendigteLaenge(reply) > grenze) {
            job->zuGross = true;
            job->errormessage = zuGrossText(grenze, job->webFileName);
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, schreibe] { schreibe(reply->readAll()); });

    // With m_web as context this never runs once the web object is destroyed; self covers its loss
    // during the unpacking.
    QObject::connect(reply, &QNetworkReply::finished, &m_web, [this, self, job, reply, schreibe] {
        reply->deleteLater();
        // Writes whatever is still buffered after the last readyRead; an aborted reply is closed
        // and is skipped.
        if (reply->isOpen())
            schreibe(reply->readAll());

        // All three must hold; an HTTP 404 is a Qt error too (ContentNotFoundError), so it fails
        // here.
        job->success = !job->schreibFehler && !job->zuGross && reply->error() == QNetworkReply::NoError;
        // The reply's text is used only when the write or size checks left no more specific
        // message.
        if (!job->success && !job->schreibFehler && !job->zuGross)
            job->errormessage = reply->errorString() + QLatin1Char(' ') + kFehlerLaden + QLatin1Char(' ')
                + job->webFileName + QStringLiteral(" nach ") + job->localFileName;
        job->myfilesize = job->geschrieben;

        // Commits on success, and also on a failure when there was no earlier file and the size
        // was within bounds, so the partial data stays; an oversize answer or an existing file
        // keeps the old state.
        if (job->success || (!job->vorherVorhanden && !job->zuGross)) {
            // A failed commit turns success into failure; after a failed download it keeps the
            // earlier message.
            if (!job->MyFile->commit() && job->success) {
                job->success = false;
                job->errormessage = job->MyFile->systemGrund() + QLatin1Char(' ') + kFehlerErstellen + QLatin1Char(' ')
                    + job->localFileName;
            }
        }
        job->MyFile.reset(); // uncommitted: the temporary file goes, the old file stays

        // Checked on disk, so an uncommitted failure with no earlier file still reports a reason.
        if (!QFileInfo::exists(job->localFileName)) {
            // Tell the caller in every case; silence would leave it waiting.
            job->success = false;
            if (job->errormessage.isEmpty())
                job->errormessage = QStringLiteral("File not exists ") + job->localFileName;
        } else if (job->success && job->MitZIP && self) {
            // Off the UI thread: a big archive must not freeze the window.
            ZipArchiv::Grenzen grenzen;
            // Unpacks into ZuPfad with default Grenzen; abschluss then reports the unpack result
            // instead of the download result.
            ZipArchiv::EntpackenImHintergrund(
                job->localFileName, job->ZuPfad, grenzen, self, [this, self, job](bool ok, const QString &fehler) {
                    job->success = ok;
                    if (!ok)
                        job->errormessage = fehler + QStringLiteral(" Fehler beim Entpacken ") + job->localFileName;
                    if (self)
                        abschluss(job);
                });
            // Returns so that abschluss runs once, from the unpack callback.
            return;
        }
        if (self)
            abschluss(job);
    });
}

// Blocks until the reply finishes. When both given clients are null, httpclient is set to the web
// object's own client so the caller can reuse it.
bool TWebDownload::LadeDateiSynchron(QNetworkAccessManager *&httpclient, QNetworkAccessManager *netclient,
                                     const QString &FileOnNet, const QString &LocalFilename)
{
    if (!istWebAdresse(FileOnNet)) {
        m_web.ProtZeile(QStringLiteral("LadeDatei nein ") + nurWebAdressen(FileOnNet) + QLatin1Char(' ')
                        + LocalFilename);
        return false;
    }
    if (!httpclient && !netclient)
        httpclient = eigenerClient();
    QNetworkAccessManager *client = httpclient ? httpclient : netclient;

    bool ok = false;
    QString zeile;
    const bool vorherVorhanden = QFileInfo::exists(LocalFilename);
    // The body goes straight into a temporary file: at most a bounded
    // piece of it is ever held in memory.
    TextFile::Writer out(LocalFilename);
    // A folder or a writer that will not open counts as a write error: the request still runs and
    // is logged, but nothing is written.
    const bool offen = !QFileInfo(LocalFilename).isDir() && out.open();
    bool schreibFehler = !offen;
    bool zuGross = false;
    qint64 geschrieben = 0;
    const qint64 grenze = m_web.maxDownloadBytes;

    QNetworkReply *reply = client->get(anfrage(FileOnNet, m_web.transferTimeoutMs));
    // Owns the reply, so it is deleted on every return path.
    std::unique_ptr<QNetworkReply> halter(reply);
    // Caps Qt's buffer at 1 MiB, so the body is drained into the file in pieces.
    reply->setReadBufferSize(1 << 20);
    const auto schreibe = [&] {
        // A closed reply, as after abort(), gives nothing to write.
        const QByteArray teil = reply->isOpen() ? reply->readAll() : QByteArray();
        if (teil.isEmpty() || schreibFehler || zuGross)
            return;
        if (geschrieben + teil.size() > grenze) {
            zuGross = true;
            reply->abort();
            return;
        }
        if (!out.write(teil)) {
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
        // Checked again after connecting, so exec never waits for a finished signal that has
        // already gone.
        if (!reply->isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Drains what arrived after the last readyRead.
    schreibe();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QString text = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    // HTTP/2 carries no reason phrase; its 200 is as good as "200 OK".
    ok = reply->error() == QNetworkReply::NoError && status.toInt() == 200
        && (text == QLatin1String("OK") || text.isEmpty()) && !zuGross && !schreibFehler;

    // Commits a complete answer within bounds when it is ok or there was no earlier file. Unlike
    // the asynchronous path, every status's body is written, so a 404 page becomes the new file
    // when nothing was there before.
    if (!zuGross && !schreibFehler && antwortVollstaendig(reply) && (ok || !vorherVorhanden)) {
        // A failed answer never replaces a file that was there before.
        if (!out.commit())
            ok = false;
    } else {
        // cancel drops the temporary file; the target keeps what it had.
        out.cancel();
    }
    // The log names the size limit, the status and reason such as "404 Not Found", or
    // "iResponse=nil" when no status arrived.
    if (zuGross)
        zeile = zuGrossText(grenze, FileOnNet);
    else if (status.isValid())
        zeile = QString::number(status.toInt()) + QLatin1Char(' ') + text;
    else
        zeile = QStringLiteral("iResponse=nil");
    m_web.ProtZeile(QStringLiteral("LadeDatei ") + (ok ? QStringLiteral("ja") : QStringLiteral("nein"))
                    + QLatin1Char(' ') + zeile + QLatin1Char(' ') + LocalFilename);
    return ok;
}

// Always uses the web object's own client and returns 0 for success and -1 for failure.
int TWebDownload::UrlDownloadFile(const QString &URL, const QString &Dateiname)
{
    m_web.ProtZeile(QStringLiteral("UDF: ") + URL);
    QNetworkAccessManager *client = eigenerClient();
    const bool ok = LadeDateiSynchron(client, nullptr, URL, Dateiname);
    m_web.ProtZeile(QStringLiteral("UDF: ") + Dateiname + (ok ? QStringLiteral(" ok") : QStringLiteral(" Fehler")));
    return ok ? 0 : -1;
}
