/*
 * Runs the desktop end of the link. The constructor sets up a listening tethering manager and an
 * "AppTRV" profile and wires their signals. start() prepares the import folder and opens the
 * listening addresses, and every received resource then enters through empfangen. App logbooks are
 * checked and appended to import.adi by HaengeAn in two passes over the file, kept under a fresh
 * name by importiere and confirmed through the arrival text; file requests are answered from the
 * serve folder by liefere. Refusals and communication errors share one rate limit held in
 * m_letzteAblehnung and m_unterdrueckt, and all other events go to stderr with a time stamp.
 */
#include "TTarvanePeer.h"

#include "TTetherFrame.h"
#include "TTetheringAppProfile.h"
#include "TTetheringManager.h"
#include "TTetheringObj.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The same group the app's profile is created with.
const QString kGruppe = QStringLiteral("AppTRV");
// Largest piece jedeZeile reads at once (256 KiB), so a logbook that is one huge line never has to
// sit whole in memory.
constexpr qint64 kStueck = 256 * 1024;

// Text for the current errno; it must be called right after the failing system call, before
// anything else can change errno.
QString systemFehler()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Writes all n bytes, looping over partial writes and retrying when a signal interrupts. Any other
// error, or a write of zero bytes, ends with false, possibly after part of the data was written.
bool schreibeAlles(int fd, const char *p, qint64 n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, p, size_t(n));
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        p += w;
        n -= w;
    }
    return true;
}

// Walks the lines of a file in pieces of at most kStueck bytes; a longer line
// arrives as several pieces, the last one with ende set.
template<typename F>
bool jedeZeile(QFile &f, F &&f_zeile)
{
    while (!f.atEnd()) {
        QByteArray stueck = f.readLine(kStueck);
        // An empty read counts as a failure only when the device also reports an error.
        if (stueck.isEmpty() && f.error() != QFileDevice::NoError)
            return false;
        // A piece ends its line when it ends in a newline, or when it is the last piece of a file
        // whose final line has none.
        const bool ende = stueck.endsWith('\n') || f.atEnd();
        // A false from the callback stops the walk but still counts as success, so a caller that
        // stops on its own failure must keep that failure in a flag of its own, as HaengeAn does
        // with geschrieben.
        if (!f_zeile(stueck, ende))
            return true;
    }
    return f.error() == QFileDevice::NoError;
}
} // namespace

TTarvanePeer::TTarvanePeer(const Optionen &o, QObject *parent)
    : QObject(parent)
    , m_o(o)
    , m_manager(new TTetheringManager(this))
    , m_profil(new TTetheringAppProfile(this))
{
    m_manager->setText(QStringLiteral("TARVANE"));
    // Without an id the manager keeps its own identifier.
    if (!o.id.isEmpty())
        m_manager->setIdentifier(o.id);
    // The pairing password is derived from the callsign with the app's PasswortAusCall, so both
    // sides derive it the same way.
    m_manager->setPassword(TTetheringObj::PasswortAusCall(o.call));
    m_manager->setSchluessel(o.schluessel);
    m_manager->setHandshakeLimit(o.authTimeoutMs);
    m_manager->setLeerlaufLimit(o.leerlaufMs);
    // At most four sessions at once; queued writes are capped at kMaxWarteschlange (16 MiB).
    m_manager->setMaxSessions(4);
    m_manager->setMaxWarteschlange(kMaxWarteschlange);
    // Uploads are received into files next to import.adi, never whole into memory.
    m_manager->setStreamOrdner(o.importDir);
    // A port of 0 leaves the manager's own discovery port in place.
    if (o.port != 0)
        m_manager->setDiscoveryPort(o.port);
    m_profil->setManager(m_manager);
    m_profil->setText(QStringLiteral("TARVANE"));
    m_profil->setGroup(kGruppe);
    using K = TResourceKind;
    // The mirror image of the app's profile: what the app shares is mirrored here.
    const struct
    {
        const char *name;
        K kind;
    } resourcen[] = {
        {"LEKarte", K::Shared},
        {"LEWeb", K::Shared},
        {"ClusterMeldung", K::Shared},
        {"ClusterZustand", K::Shared},
        {"GetClusterZustand", K::Mirror},
        {"ClusterConnect", K::Mirror},
        {"Datenaustausch_DateiKommt", K::Shared},
        {"Datenaustausch_DateiZuApp", K::Mirror},
        {"ClusterUebernahme", K::Mirror},
        {"ClusterLetzteFuenf", K::Mirror},
        {"ClusterDummyApp1", K::Mirror},
        {"ClusterDummyApp2", K::Shared},
        {"Datenaustausch_DateiAngekommen", K::Shared},
        {"Datenaustausch_DateiZuTRV_Applogbuch", K::Mirror},
        {"Datenaustausch_DateiZuTRV_Logbuch", K::Mirror},
    };
    // Received resources are later told apart only by name in empfangen, so these names must match
    // the TTetheringObj constants exactly.
    for (const auto &r : resourcen)
        m_profil->addResource(QString::fromLatin1(r.name), r.kind);
    m_profil->setEnabled(true);

    // Every received resource enters through empfangen; the sender argument is not needed.
    connect(m_profil, &TTetheringAppProfile::OnResourceReceived, this,
            [this](QObject *, const TRemoteResource &r) { empfangen(r); });
    connect(m_manager, &TTetheringManager::OnPairedToRemote, this, [](const TTetheringManagerInfo &m) {
        log(QStringLiteral("gekoppelt mit %1 (%2)").arg(m.ManagerText, m.Address.toString()));
    });
    connect(m_manager, &TTetheringManager::OnUnPairManager, this,
            [](const TTetheringManagerInfo &m) { log(QStringLiteral("Kopplung beendet: %1").arg(m.ManagerText)); });
    connect(m_manager, &TTetheringManager::OnRemoteManagerShutdown, this,
            [](const QString &) { log(QStringLiteral("Gegenstelle beendet")); });
    // A wrong key, a refused pairing and a communication error all pass through the rate limit of
    // kopplungAbgelehnt, while OnError, a failure to save, is logged directly.
    connect(m_manager, &TTetheringManager::OnAuthErrorFromLocal, this, [this](const TTetheringManagerInfo &m) {
        kopplungAbgelehnt(QStringLiteral("Kopplung abgelehnt: falscher Schlüssel von %1").arg(m.Address.toString()));
    });
    connect(m_manager, &TTetheringManager::OnPairingRefused, this, [this](const TTetheringManagerInfo &m, int grund) {
        kopplungAbgelehnt(
            grund == TTetherFrame::GrundVersion
                ? QStringLiteral("Kopplung abgelehnt: ältere Protokollversion von %1").arg(m.Address.toString())
                : QStringLiteral("Kopplung abgelehnt: anderes Rufzeichen bei %1 von %2")
                      .arg(m.ManagerText, m.Address.toString()));
    });
    connect(m_manager, &TTetheringManager::OnError, this,
            [](const QString &t) { log(QStringLiteral("Datei kann nicht gespeichert werden: ") + t); });
    connect(m_manager, &TTetheringManager::OnCommError, this,
            [this](const QString &t) { kopplungAbgelehnt(QStringLiteral("Verbindungsfehler: ") + t); });
}

TTarvanePeer::~TTarvanePeer() = default;

void TTarvanePeer::log(const QString &text)
{
    // Each line gets a local time stamp with milliseconds and is flushed right away.
    const QByteArray z = (QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss.zzz ")) + text).toUtf8();
    std::fprintf(stderr, "%s\n", z.constData());
    std::fflush(stderr);
}

// Refused pairings and broken sessions are logged at most once a second, so a
// stranger cannot fill the log.
void TTarvanePeer::kopplungAbgelehnt(const QString &text)
{
    // The one-second window counts from the last message that was logged, not from the last
    // refusal. Refusals at 0, 0.3 and 0.8 s log only the first; one at 1.2 s first logs "(2
    // weitere …)" and then its own text.
    if (m_letzteAblehnung.isValid() && m_letzteAblehnung.elapsed() < 1000) {
        ++m_unterdrueckt;
        return;
    }
    if (m_unterdrueckt > 0)
        log(QStringLiteral("(%1 weitere Meldungen dieser Art unterdrückt)").arg(m_unterdrueckt));
    m_unterdrueckt = 0;
    m_letzteAblehnung.start();
    log(text);
}

bool TTarvanePeer::start()
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(m_o.importDir)) {
        log(QStringLiteral("Import-Ordner kann nicht angelegt werden: ") + m_o.importDir);
        return false;
    }
    // Uploads cut off by an earlier end of the program are not kept.
    const QDir import(m_o.importDir);
    // These leftovers carry names from freierName(".empfang", "tmp"), which empfangen writes
    // before importiere renames or removes them.
    for (const QString &rest : import.entryList({QStringLiteral(".empfang-*")}, QDir::Files | QDir::Hidden))
        QFile::remove(import.filePath(rest));
    // Every address is opened with the same port, and the first failure ends start with false.
    for (const QString &a : std::as_const(m_o.listen)) {
        QHostAddress adresse;
        if (!adresse.setAddress(a.trimmed())) {
            log(QStringLiteral("Ungültige Adresse: ") + a);
            return false;
        }
        if (!m_manager->Listen(adresse, m_o.port)) {
            log(QStringLiteral("Port kann nicht geöffnet werden (%1): %2").arg(a, m_manager->errorString()));
            return false;
        }
    }
    // listenPort() reports the port that was actually opened.
    log(QStringLiteral("bereit auf %1:%2").arg(m_o.listen.join(QLatin1Char(','))).arg(m_manager->listenPort()));
    return true;
}

bool TTarvanePeer::NameZulaessig(const QString &name)
{
    // Any ".." is refused, even inside a name such as "a..b". With no separator left, the name can
    // only point directly into the serve folder.
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QLatin1String(".."))
        && name != QLatin1String(".");
}

QString TTarvanePeer::freierName(const QString &basis, const QString &endung) const
{
    // Example: basis "applogbuch" and endung "adi" give applogbuch-STAMP.adi. If that name exists,
    // the loop tries applogbuch-STAMP-2.adi, then -3 and so on. The stamp has milliseconds, so the
    // counter matters only for names made within the same millisecond.
    const QString stempel = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString name = QStringLiteral("%1-%2.%3").arg(basis, stempel, endung);
    for (int i = 2; QFileInfo::exists(QDir(m_o.importDir).filePath(name)); ++i)
        name = QStringLiteral("%1-%2-%3.%4").arg(basis, stempel).arg(i).arg(endung);
    return QDir(m_o.importDir).filePath(name);
}

void TTarvanePeer::empfangen(const TRemoteResource &r)
{
    // Either logbook may arrive as a stream that was already written to a file in the stream
    // folder (AsFile), or inline in AsStream.
    if (r.Name == TTetheringObj::kDateiZuTRVApplogbuch || r.Name == TTetheringObj::kDateiZuTRVLogbuch) {
        QString datei = r.Value.AsFile;
        if (datei.isEmpty()) {
            // A small value that came in one frame: it takes the same way through a file.
            datei = freierName(QStringLiteral(".empfang"), QStringLiteral("tmp"));
            QFile f(datei);
            // NewOnly refuses to reuse an existing file. A short write or a failed flush removes
            // the partial file.
            if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)
                || f.write(r.Value.AsStream) != r.Value.AsStream.size() || !f.flush()) {
                f.remove();
                log(QStringLiteral("Datei kann nicht gespeichert werden: ") + f.errorString());
                return;
            }
        }
        // Only the app logbook is appended to import.adi (see importiere); the list of changes is
        // only kept under its own name.
        if (r.Name == TTetheringObj::kDateiZuTRVApplogbuch)
            importiere(datei, QStringLiteral("applogbuch"), QStringLiteral("adi"), TTetheringObj::kAppLogbuch);
        else
            importiere(datei, QStringLiteral("userlogbuchaenderungen"), QStringLiteral("csv"),
                       TTetheringObj::kUserLogbuchAenderungen);
    } else if (r.Name == TTetheringObj::kDateiZuApp) {
        // The value's text is the name of the requested file.
        liefere(r.Value.Text(), r);
    } else {
        if (!r.Value.AsFile.isEmpty())
            QFile::remove(r.Value.AsFile); // a stream nobody here asked for
        log(QStringLiteral("empfangen: %1").arg(r.Name));
    }
}

bool TTarvanePeer::HaengeAn(const QString &empfangen, const QString &import, QString &fehler)
{
    QFile ein(empfangen);
    if (!ein.open(QIODevice::ReadOnly)) {
        fehler = ein.errorString();
        return false;
    }
    // First pass: the header ends with the line that holds <EOH>, and a record <EOR> follows.
    bool kopf = true;
    bool satz = false;
    bool eohInZeile = false;
    QByteArray vor; // the end of the previous piece of the same line: a tag may straddle two
    // Tracks <EOH> across all pieces of one line and ends the header only when that line ends, so
    // the rest of the <EOH> line still counts as header.
    const auto kopfEnde = [&](const QByteArray &such, bool ende) {
        eohInZeile = eohInZeile || such.contains("<EOH>");
        if (ende && eohInZeile)
            kopf = false;
        if (ende)
            eohInZeile = false;
    };
    bool ok = jedeZeile(ein, [&](const QByteArray &stueck, bool ende) {
        // Case is ignored: each piece is searched upper-cased and prefixed with the last four
        // bytes of the previous piece of the same line, which is enough to catch a five-byte tag
        // split between two pieces.
        const QByteArray such = (vor + stueck).toUpper();
        vor = ende ? QByteArray() : stueck.right(4);
        if (kopf) {
            kopfEnde(such, ende);
            return true;
        }
        // The first <EOR> after the header stops the walk. An <EOR> before the header end does not
        // count, nor does one on the <EOH> line itself.
        satz = such.contains("<EOR>");
        return !satz;
    });
    if (!ok) {
        fehler = ein.errorString();
        return false;
    }
    if (kopf) {
        fehler = QStringLiteral("kein ADIF-Kopf (<EOH>) in der Datei");
        return false;
    }
    if (!satz) {
        fehler = QStringLiteral("keine QSOs in der Datei");
        return false;
    }

    // Second pass: append the records. O_NOFOLLOW: a symbolic link in place of
    // import.adi is refused, not followed; O_NONBLOCK: a FIFO there cannot stall.
    const QByteArray pfad = QFile::encodeName(import);
    // O_APPEND puts each write at the current end; the mode 0644 applies only when the file is
    // created.
    const int fd = ::open(pfad.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        fehler = systemFehler();
        return false;
    }
    struct stat st
    { };
    // fstat checks the descriptor that was opened, so the check applies to the very file that will
    // be written.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        fehler = QStringLiteral("import.adi ist keine gewöhnliche Datei");
        return false;
    }
    // The old size is kept so the file can be cut back if anything fails.
    const off_t vorher = st.st_size;
    // An empty or new import.adi first gets a bare header line, so the appended records always
    // follow a header.
    bool geschrieben = vorher > 0 || schreibeAlles(fd, "<EOH>\r\n", 7);
    // The second pass starts from the beginning and skips the header again by the same rule as the
    // first pass.
    ein.seek(0);
    kopf = true;
    vor.clear();
    bool leerSoWeit = true; // the current line so far has only blanks
    QByteArray zeile;
    ok = geschrieben && jedeZeile(ein, [&](const QByteArray &stueck, bool ende) {
             if (kopf) {
                 const QByteArray such = (vor + stueck).toUpper();
                 vor = ende ? QByteArray() : stueck.right(4);
                 kopfEnde(such, ende);
                 return true;
             }
             // The last piece loses its line end and gets CRLF back, so lines ending in LF or in
             // CRLF both end in CRLF. For example, "<CALL:4>TEST<EOR>\n" is written as
             // "<CALL:4>TEST<EOR>\r\n".
             QByteArray teil = stueck;
             if (ende) {
                 if (teil.endsWith('\n'))
                     teil.chop(1);
                 if (teil.endsWith('\r'))
                     teil.chop(1);
             }
             leerSoWeit = leerSoWeit && teil.trimmed().isEmpty();
             // Blank pieces wait until the line shows it has more than blanks.
             zeile += teil;
             // A non-blank line is written piece by piece as it arrives, together with any blank
             // pieces held before it. A line of only blanks is dropped when it ends.
             if (!leerSoWeit || ende) {
                 if (!leerSoWeit) {
                     if (ende)
                         zeile += "\r\n";
                     // A failed write stops the walk. jedeZeile still reports success, so
                     // geschrieben carries the failure.
                     if (!schreibeAlles(fd, zeile.constData(), zeile.size())) {
                         geschrieben = false;
                         return false;
                     }
                 }
                 zeile.clear();
             }
             if (ende)
                 leerSoWeit = true;
             return true;
         });
    // fsync makes the appended data durable before success is reported. On any failure, ftruncate
    // restores the size from before the append.
    if (!ok || !geschrieben || ::fsync(fd) != 0) {
        fehler = systemFehler();
        // Nothing half-appended stays behind.
        if (::ftruncate(fd, vorher) != 0)
            fehler += QStringLiteral(" (import.adi nicht zurückgesetzt)");
        ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}

void TTarvanePeer::importiere(const QString &datei, const QString &basis, const QString &endung,
                              const QString &meldeName)
{
    // The name is chosen here; nothing from the network names a file.
    const QString ziel = freierName(basis, endung);
    // The size is taken before the rename moves the file.
    const qint64 groesse = QFileInfo(datei).size();
    // Only the app logbook is appended. If the append fails, the received file is removed and no
    // confirmation is sent.
    if (meldeName == TTetheringObj::kAppLogbuch) {
        QString fehler;
        if (!HaengeAn(datei, QDir(m_o.importDir).filePath(QStringLiteral("import.adi")), fehler)) {
            QFile::remove(datei);
            log(QStringLiteral("%1 nicht übernommen: %2").arg(meldeName, fehler));
            return;
        }
    }
    // The file is kept under the fresh name only after a successful append.
    if (!QFile::rename(datei, ziel)) {
        QFile::remove(datei);
        log(QStringLiteral("Datei kann nicht gespeichert werden: ") + ziel);
        return;
    }
    log(QStringLiteral("%1 empfangen (%2 Bytes): %3").arg(meldeName).arg(groesse).arg(ziel));
    // Setting the shared arrival text to the logical name tells the app which file was taken.
    m_profil->setText(TTetheringObj::kDateiAngekommen, meldeName);
    log(QStringLiteral("Import bestätigt: ") + meldeName);
}

void TTarvanePeer::liefere(const QString &name, const TRemoteResource &r)
{
    TTetheringProfileInfo app;
    // A request is answered only to a connected profile whose identifier matches the sender; any
    // other request is dropped without a reply.
    for (const auto &p : m_profil->ConnectedProfiles()) {
        if (p.ProfileIdentifier == r.FromProfileIdentifier)
            app = p;
    }
    if (app.ProfileIdentifier.isEmpty())
        return;
    // Each refusal is logged and is also reported to the requesting app's manager, with the reason
    // and the name.
    const auto ablehnen = [&](const QString &grund) {
        log(QStringLiteral("Anforderung abgelehnt (%1): %2").arg(grund, name));
        m_manager->sendeFehler(app.ManagerIdentifier, grund + QStringLiteral(": ") + name);
    };
    if (m_o.serveDir.isEmpty())
        return ablehnen(QStringLiteral("kein Download-Ordner"));
    if (!NameZulaessig(name))
        return ablehnen(QStringLiteral("ungültiger Dateiname"));
    // Only a regular file directly in the folder, opened without following a link.
    const QByteArray pfad = QFile::encodeName(QDir(m_o.serveDir).filePath(name));
    // O_NONBLOCK keeps the open from waiting on a FIFO, and the fstat below refuses anything but a
    // regular file.
    const int fd = ::open(pfad.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return ablehnen(QStringLiteral("Datei nicht vorhanden"));
    struct stat st
    { };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ablehnen(QStringLiteral("Datei nicht vorhanden"));
    }
    // kMaxLieferung is 8 MiB.
    if (st.st_size > kMaxLieferung) {
        ::close(fd);
        return ablehnen(QStringLiteral("Datei zu groß"));
    }
    QFile f;
    // From here the QFile closes the descriptor (AutoCloseHandle).
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return ablehnen(QStringLiteral("Datei nicht lesbar"));
    // One byte more than the limit is read, so a file that grew past 8 MiB after fstat is refused
    // rather than sent cut short.
    const QByteArray daten = f.read(kMaxLieferung + 1);
    if (f.error() != QFileDevice::NoError || daten.size() > kMaxLieferung)
        return ablehnen(QStringLiteral("Datei nicht lesbar"));
    // The name is announced through the shared text first; the content follows as a stream named
    // with the DateiZuApp_ prefix.
    m_profil->setText(TTetheringObj::kDateiKommt, name);
    if (!m_profil->SendStream(app, TTetheringObj::kPrefixDateiZuApp + name, daten))
        return ablehnen(QStringLiteral("Datei nicht gesendet"));
    log(QStringLiteral("Datei gesendet (%1 Bytes): %2").arg(daten.size()).arg(name));
}
