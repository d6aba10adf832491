// tarvane-peer: the desktop-side counterpart of the app's PC link.
#include "BriskoVersion.h"
#include "TKopplungsSchluessel.h"
#include "TKopplungsSpeicher.h"
#include "TTarvanePeer.h"
#include "ToStrings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>

#include <csignal>
#include <cstdio>

namespace {
// The only state the signal handler touches. A volatile sig_atomic_t is a type a handler may write
// to, and the timer in main polls it.
volatile std::sig_atomic_t s_ende = 0;
void beiSignal(int)
{
    s_ende = 1;
}

// Exit codes, as listed at the end of the help text.
enum Rueckgabe { kOk = 0, kLaufzeitfehler = 1, kFalscherAufruf = 2 };

const char kHilfe[] = "Aufruf: tarvane-peer [OPTION]...\n"
                      "Gegenstelle der Brisko-PC-Verbindung auf dem PC (TARVANE-Seite): koppelt mit\n"
                      "der App, nimmt gesendete App-Logbücher an und hängt ihre QSOs an import.adi an.\n"
                      "Beim ersten Start entsteht ein Kopplungsschlüssel; er wird bei jedem Start\n"
                      "gezeigt und einmal in der App unter \"QSOs exportieren\" als PC-Schlüssel\n"
                      "eingetragen.\n"
                      "\n"
                      "      --call=RUFZEICHEN     eigenes Rufzeichen, muss dem der App gleichen (nötig)\n"
                      "      --import-dir=ORDNER   Ordner für empfangene Dateien und import.adi\n"
                      "                            (Vorgabe: $XDG_DATA_HOME/tarvane-peer/import)\n"
                      "      --serve-dir=ORDNER    Ordner mit Dateien, die die App abholen darf\n"
                      "                            (Vorgabe: keiner)\n"
                      "      --listen=ADRESSEN     Adressen, an denen gelauscht wird, durch Kommas\n"
                      "                            getrennt (Vorgabe: 0.0.0.0, alle IPv4-Adressen)\n"
                      "      --port=PORT           UDP- und TCP-Port (Vorgabe: 47120)\n"
                      "      --auth-timeout=MS     Zeit für die Anmeldung einer Verbindung\n"
                      "                            (Vorgabe: 3000)\n"
                      "      --show-key            den Kopplungsschlüssel zeigen und beenden\n"
                      "      --new-key             einen neuen Kopplungsschlüssel erzeugen, zeigen und\n"
                      "                            beenden; bisherige Kopplungen gelten nicht mehr\n"
                      "  -h, --help                diese Hilfe zeigen und beenden\n"
                      "  -V, --version             Versionsangabe zeigen und beenden\n"
                      "\n"
                      "Die Optionen können auch in $XDG_CONFIG_HOME/tarvane-peer/tarvane-peer.conf\n"
                      "stehen (INI-Datei, Schlüssel wie die langen Optionen, z. B. \"call=DL1ABC\");\n"
                      "die Kommandozeile hat Vorrang. Schlüssel und Kennung liegen in\n"
                      "$XDG_CONFIG_HOME/tarvane-peer/kopplung.conf (nur für den Besitzer lesbar).\n"
                      "\n"
                      "Rückgabewerte: 0 in Ordnung, 1 Fehler beim Laufen (Port nicht zu öffnen,\n"
                      "Schlüssel nicht zu speichern), 2 falscher Aufruf.\n";

// Prints a usage error with a hint to --help and yields exit code 2.
int falscherAufruf(const QString &text)
{
    std::fprintf(stderr, "tarvane-peer: %s\nWeitere Informationen mit \"tarvane-peer --help\".\n",
                 text.toLocal8Bit().constData());
    return kFalscherAufruf;
}

QString konfigOrdner()
{
    // The per-user config folder plus "tarvane-peer"; tarvane-peer.conf and kopplung.conf both
    // live here.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/tarvane-peer");
}

// A value of the config file as text (a value with commas reads as a list there).
QString konfigWert(const QSettings &s, const QString &name)
{
    // The INI format of QSettings reads "listen=a,b" as a list of two. Joining them restores the
    // text, so main can split it the same way as a command-line value.
    const QVariant v = s.value(name);
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

bool sichereKopplung(TKopplungsSpeicher &k)
{
    // The folder is made accessible only to its owner before the key is written.
    QDir().mkpath(konfigOrdner());
    QFile::setPermissions(konfigOrdner(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QString fehler;
    // A failed save prints the path and the reason and returns false, which main turns into exit
    // code 1.
    if (!k.speichern(&fehler)) {
        std::fprintf(stderr, "tarvane-peer: Schlüssel kann nicht gespeichert werden (%s): %s\n",
                     k.pfad().toLocal8Bit().constData(), fehler.toLocal8Bit().constData());
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarvane-peer"));

    QCommandLineParser p;
    // Lets a single dash take a long option too, so -call=X works like --call=X.
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption call(QStringLiteral("call"), QString(), QStringLiteral("CALL"));
    const QCommandLineOption importDir(QStringLiteral("import-dir"), QString(), QStringLiteral("DIR"));
    const QCommandLineOption serveDir(QStringLiteral("serve-dir"), QString(), QStringLiteral("DIR"));
    const QCommandLineOption listen(QStringLiteral("listen"), QString(), QStringLiteral("ADDR"));
    const QCommandLineOption port(QStringLiteral("port"), QString(), QStringLiteral("N"));
    const QCommandLineOption authTimeout(QStringLiteral("auth-timeout"), QString(), QStringLiteral("MS"));
    const QCommandLineOption showKey(QStringLiteral("show-key"), QString());
    const QCommandLineOption newKey(QStringLiteral("new-key"), QString());
    const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version(QStringList{QStringLiteral("V"), QStringLiteral("version")}, QString());
    p.addOptions({call, importDir, serveDir, listen, port, authTimeout, showKey, newKey, hilfe, version});
    // parse fails on an unknown option or on an option given without its value; the first unknown
    // name is shown if there is one.
    if (!p.parse(QCoreApplication::arguments())) {
        if (!p.unknownOptionNames().isEmpty())
            return falscherAufruf(QStringLiteral("unbekannte Option: ") + p.unknownOptionNames().first());
        return falscherAufruf(QStringLiteral("Option ohne Wert"));
    }
    if (!p.positionalArguments().isEmpty())
        return falscherAufruf(QStringLiteral("unerwartetes Argument: ") + p.positionalArguments().first());
    // Help and version are answered before the pairing file is read, so neither of them creates a
    // key.
    if (p.isSet(hilfe)) {
        std::fputs(kHilfe, stdout);
        return kOk;
    }
    if (p.isSet(version)) {
        std::printf("tarvane-peer (Brisko) %s\n", BriskoVersion::text().toLatin1().constData());
        return kOk;
    }

    // The command line wins over the config file.
    const QSettings konf(konfigOrdner() + QStringLiteral("/tarvane-peer.conf"), QSettings::IniFormat);
    // Each value comes from the command line first, then from the config key with the option's
    // first name (for example "import-dir"), and otherwise from vorgabe.
    const auto wert = [&](const QCommandLineOption &o, const QString &vorgabe = QString()) {
        if (p.isSet(o))
            return p.value(o);
        const QString n = o.names().first();
        return konf.contains(n) ? konfigWert(konf, n) : vorgabe;
    };

    TKopplungsSpeicher kopplung(konfigOrdner() + QStringLiteral("/kopplung.conf"));
    kopplung.laden();
    // A key is made on the first start or on --new-key and saved at once. An existing id is kept,
    // so a new key does not change the peer's identifier.
    const bool neu = !kopplung.hatSchluessel() || p.isSet(newKey);
    if (neu) {
        kopplung.setSchluessel(TKopplungsSchluessel::Neu());
        if (kopplung.id().isEmpty())
            kopplung.setId(QUuid::createUuid().toString(QUuid::WithoutBraces));
        if (!sichereKopplung(kopplung))
            return kLaufzeitfehler;
    }
    // A stored key without an id gets one, saved at once so the id stays the same on later starts.
    if (kopplung.id().isEmpty()) {
        kopplung.setId(QUuid::createUuid().toString(QUuid::WithoutBraces));
        if (!sichereKopplung(kopplung))
            return kLaufzeitfehler;
    }
    const QString anzeige = TKopplungsSchluessel::Anzeige(kopplung.schluessel());
    // --show-key and --new-key print the key and end here, before --call is checked, so both work
    // without a callsign.
    if (p.isSet(showKey) || p.isSet(newKey)) {
        std::printf("%s\n", anzeige.toLatin1().constData());
        return kOk;
    }

    TTarvanePeer::Optionen o;
    o.call = wert(call).trimmed();
    if (o.call.isEmpty())
        return falscherAufruf(QStringLiteral("--call fehlt (das eigene Rufzeichen)"));
    o.importDir = wert(importDir);
    if (o.importDir.isEmpty())
        o.importDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/tarvane-peer/import");
    o.serveDir = wert(serveDir);
    // Empty parts are skipped: "a,,b" gives two addresses, and "," gives none, which is refused
    // below.
    o.listen = wert(listen, QStringLiteral("0.0.0.0")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (o.listen.isEmpty())
        return falscherAufruf(QStringLiteral("--listen ohne Adresse"));
    bool ok = false;
    const uint portNr = wert(port, QStringLiteral("47120")).toUInt(&ok);
    // Port 0 is refused here, so the peer always gets an explicit port.
    if (!ok || portNr == 0 || portNr > 65535)
        return falscherAufruf(QStringLiteral("ungültiger Port"));
    o.port = quint16(portNr);
    const int ms = wert(authTimeout, QStringLiteral("3000")).toInt(&ok);
    // Values below 100 ms are refused; there is no upper bound.
    if (!ok || ms < 100)
        return falscherAufruf(QStringLiteral("ungültige Zeit für --auth-timeout"));
    o.authTimeoutMs = ms;
    o.schluessel = kopplung.schluessel();
    o.id = kopplung.id();

    // Lives until main returns, so it outlasts the peer, which is deleted first.
    ToStrings strings;
    // Created without a parent so it can be deleted explicitly after the event loop, while the
    // application object still exists.
    auto *peer = new TTarvanePeer(o);
    // The key is shown on every start, as the help text describes.
    std::fprintf(stderr, "PC-Schlüssel für die App: %s\n", anzeige.toLatin1().constData());
    std::fflush(stderr);
    // A failed start has already logged its reason.
    if (!peer->start()) {
        delete peer;
        return kLaufzeitfehler;
    }

    // Ends cleanly on SIGINT/SIGTERM so that the app hears of the shutdown.
    std::signal(SIGINT, beiSignal);
    // Both signals only set s_ende; the handler itself does no Qt work.
    std::signal(SIGTERM, beiSignal);
    QTimer waechter;
    // Polled every 100 ms. Quitting the loop from here lets the peer be deleted normally after
    // exec returns, so a signalled run ends within about 0.1 s.
    QObject::connect(&waechter, &QTimer::timeout, &app, [] {
        if (s_ende)
            QCoreApplication::quit();
    });
    waechter.start(100);
    const int rc = app.exec();
    delete peer; // sends the shutdown to paired apps
    return rc;
}
