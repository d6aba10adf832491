#include "TTarvanePeer.h"

#include "TTetheringAppProfile.h"
#include "TTetheringManager.h"
#include "TTetheringObj.h"
#include "TextFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {
const QString kGruppe = QStringLiteral("AppTRV");
}

TTarvanePeer::TTarvanePeer(const Optionen &o, QObject *parent)
    : QObject(parent)
    , m_o(o)
    , m_manager(new TTetheringManager(this))
    , m_profil(new TTetheringAppProfile(this))
{
    m_manager->setText(QStringLiteral("TARVANE"));
    m_manager->setPassword(TTetheringObj::PasswortAusCall(o.call));
    m_manager->setHandshakeLimit(o.authTimeoutMs);
    if (o.port != 0)
        m_manager->setDiscoveryPort(o.port);
    m_profil->setManager(m_manager);
    m_profil->setText(QStringLiteral("TARVANE"));
    m_profil->setGroup(kGruppe);
    using K = TResourceKind;
    // The mirror image of the app's profile: what the app shares is mirrored here.
    const struct {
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
    for (const auto &r : resourcen)
        m_profil->addResource(QString::fromLatin1(r.name), r.kind);
    m_profil->setEnabled(true);

    connect(m_profil, &TTetheringAppProfile::OnResourceReceived, this,
            [this](QObject *, const TRemoteResource &r) { empfangen(r); });
    connect(m_manager, &TTetheringManager::OnPairedToRemote, this, [](const TTetheringManagerInfo &m) {
        log(QStringLiteral("gekoppelt mit %1 (%2)").arg(m.ManagerText, m.Address.toString()));
    });
    connect(m_manager, &TTetheringManager::OnUnPairManager, this, [](const TTetheringManagerInfo &m) {
        log(QStringLiteral("Kopplung beendet: %1").arg(m.ManagerText));
    });
    connect(m_manager, &TTetheringManager::OnRemoteManagerShutdown, this,
            [](const QString &) { log(QStringLiteral("Gegenstelle beendet")); });
    connect(m_manager, &TTetheringManager::OnAuthErrorFromLocal, this, [](const TTetheringManagerInfo &m) {
        log(QStringLiteral("Kopplung abgelehnt: falsches Passwort von %1").arg(m.Address.toString()));
    });
    connect(m_manager, &TTetheringManager::OnCommError, this,
            [](const QString &t) { log(QStringLiteral("Verbindungsfehler: ") + t); });
}

TTarvanePeer::~TTarvanePeer() = default;

void TTarvanePeer::log(const QString &text)
{
    const QByteArray z = (QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss.zzz ")) + text).toUtf8();
    std::fprintf(stderr, "%s\n", z.constData());
    std::fflush(stderr);
}

bool TTarvanePeer::start()
{
    if (!QDir().mkpath(m_o.importDir)) {
        log(QStringLiteral("Import-Ordner kann nicht angelegt werden: ") + m_o.importDir);
        return false;
    }
    QHostAddress adresse;
    if (!adresse.setAddress(m_o.listen)) {
        log(QStringLiteral("Ungültige Adresse: ") + m_o.listen);
        return false;
    }
    if (!m_manager->Listen(adresse, m_o.port)) {
        log(QStringLiteral("Port kann nicht geöffnet werden: ") + m_manager->errorString());
        return false;
    }
    log(QStringLiteral("bereit auf %1:%2").arg(m_o.listen).arg(m_manager->listenPort()));
    return true;
}

bool TTarvanePeer::NameZulaessig(const QString &name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QLatin1String(".."))
        && name != QLatin1String(".");
}

QString TTarvanePeer::freierName(const QString &basis, const QString &endung) const
{
    const QString stempel = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString name = QStringLiteral("%1-%2.%3").arg(basis, stempel, endung);
    for (int i = 2; QFileInfo::exists(QDir(m_o.importDir).filePath(name)); ++i)
        name = QStringLiteral("%1-%2-%3.%4").arg(basis, stempel).arg(i).arg(endung);
    return QDir(m_o.importDir).filePath(name);
}

void TTarvanePeer::empfangen(const TRemoteResource &r)
{
    if (r.Name == TTetheringObj::kDateiZuTRVApplogbuch) {
        importiere(r.Value.AsStream, QStringLiteral("applogbuch"), QStringLiteral("adi"), TTetheringObj::kAppLogbuch);
    } else if (r.Name == TTetheringObj::kDateiZuTRVLogbuch) {
        importiere(r.Value.AsStream, QStringLiteral("userlogbuchaenderungen"), QStringLiteral("csv"),
                   TTetheringObj::kUserLogbuchAenderungen);
    } else if (r.Name == TTetheringObj::kDateiZuApp) {
        liefere(r.Value.Text(), r);
    } else {
        log(QStringLiteral("empfangen: %1").arg(r.Name));
    }
}

void TTarvanePeer::importiere(const QByteArray &daten, const QString &basis, const QString &endung,
                              const QString &meldeName)
{
    // The name is chosen here; nothing from the network names a file.
    const QString ziel = freierName(basis, endung);
    if (!TextFile::writeBytes(ziel, daten)) {
        log(QStringLiteral("Datei kann nicht gespeichert werden: ") + ziel);
        return;
    }
    log(QStringLiteral("%1 empfangen (%2 Bytes): %3").arg(meldeName).arg(daten.size()).arg(ziel));
    if (meldeName == TTetheringObj::kAppLogbuch) {
        // The records (everything after the header line) go to the collected import file.
        QList<QByteArray> zeilen = daten.split('\n');
        QByteArray saetze;
        bool kopf = true;
        for (QByteArray z : zeilen) {
            if (z.endsWith('\r'))
                z.chop(1);
            if (kopf) {
                if (z.trimmed().toUpper() == "<EOH>")
                    kopf = false;
                continue;
            }
            if (!z.trimmed().isEmpty())
                saetze += z + "\r\n";
        }
        QFile import(QDir(m_o.importDir).filePath(QStringLiteral("import.adi")));
        const bool neu = !import.exists();
        if (!import.open(QIODevice::WriteOnly | QIODevice::Append)
            || (neu && import.write("<EOH>\r\n") < 0) || import.write(saetze) != saetze.size()) {
            log(QStringLiteral("import.adi kann nicht geschrieben werden"));
            return;
        }
    }
    m_profil->setText(TTetheringObj::kDateiAngekommen, meldeName);
    log(QStringLiteral("Import bestätigt: ") + meldeName);
}

void TTarvanePeer::liefere(const QString &name, const TRemoteResource &r)
{
    TTetheringProfileInfo app;
    for (const auto &p : m_profil->ConnectedProfiles()) {
        if (p.ProfileIdentifier == r.FromProfileIdentifier)
            app = p;
    }
    if (app.ProfileIdentifier.isEmpty())
        return;
    const auto ablehnen = [&](const QString &grund) {
        log(QStringLiteral("Anforderung abgelehnt (%1): %2").arg(grund, name));
        m_manager->sendeFehler(app.ManagerIdentifier, grund + QStringLiteral(": ") + name);
    };
    if (m_o.serveDir.isEmpty())
        return ablehnen(QStringLiteral("kein Download-Ordner"));
    if (!NameZulaessig(name))
        return ablehnen(QStringLiteral("ungültiger Dateiname"));
    const QFileInfo info(QDir(m_o.serveDir).filePath(name));
    if (!info.isFile() || info.isSymLink() || info.absolutePath() != QDir(m_o.serveDir).absolutePath())
        return ablehnen(QStringLiteral("Datei nicht vorhanden"));
    QFile f(info.absoluteFilePath());
    if (!f.open(QIODevice::ReadOnly))
        return ablehnen(QStringLiteral("Datei nicht lesbar"));
    const QByteArray daten = f.readAll();
    m_profil->setText(TTetheringObj::kDateiKommt, name);
    if (!m_profil->SendStream(app, TTetheringObj::kPrefixDateiZuApp + name, daten))
        return ablehnen(QStringLiteral("Datei zu groß"));
    log(QStringLiteral("Datei gesendet (%1 Bytes): %2").arg(daten.size()).arg(name));
}
