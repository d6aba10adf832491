// tarvane-peer: the desktop-side counterpart of the app's PC link.
#include "TTarvanePeer.h"
#include "ToStrings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {
volatile std::sig_atomic_t s_ende = 0;
void beiSignal(int)
{
    s_ende = 1;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarvane-peer"));

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Gegenstelle der Brisko-PC-Verbindung (TARVANE-Seite)"));
    p.addHelpOption();
    const QCommandLineOption call(QStringLiteral("call"), QStringLiteral("Rufzeichen (Kopplungspasswort)"),
                                  QStringLiteral("CALL"));
    const QCommandLineOption importDir(QStringLiteral("import-dir"), QStringLiteral("Ordner für empfangene Dateien"),
                                       QStringLiteral("DIR"));
    const QCommandLineOption listen(QStringLiteral("listen"), QStringLiteral("Adresse (Vorgabe 0.0.0.0)"),
                                    QStringLiteral("ADDR"), QStringLiteral("0.0.0.0"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port (Vorgabe 47120)"),
                                  QStringLiteral("N"), QStringLiteral("47120"));
    const QCommandLineOption serveDir(QStringLiteral("serve-dir"), QStringLiteral("Ordner für Dateien zur App"),
                                      QStringLiteral("DIR"));
    const QCommandLineOption authTimeout(QStringLiteral("auth-timeout"),
                                         QStringLiteral("ms bis eine ungekoppelte Verbindung getrennt wird"),
                                         QStringLiteral("MS"), QStringLiteral("10000"));
    p.addOptions({call, importDir, listen, port, serveDir, authTimeout});
    p.process(app);

    if (!p.isSet(call) || !p.isSet(importDir)) {
        std::fprintf(stderr, "tarvane-peer: --call und --import-dir sind nötig (siehe --help)\n");
        return 2;
    }
    bool ok = false;
    const uint portNr = p.value(port).toUInt(&ok);
    if (!ok || portNr == 0 || portNr > 65535) {
        std::fprintf(stderr, "tarvane-peer: ungültiger Port\n");
        return 2;
    }

    ToStrings strings;
    TTarvanePeer::Optionen o;
    o.call = p.value(call);
    o.importDir = p.value(importDir);
    o.serveDir = p.value(serveDir);
    o.listen = p.value(listen);
    o.port = quint16(portNr);
    o.authTimeoutMs = qMax(100, p.value(authTimeout).toInt());
    auto *peer = new TTarvanePeer(o);
    if (!peer->start())
        return 1;

    // Ends cleanly on SIGINT/SIGTERM so that the app hears of the shutdown.
    std::signal(SIGINT, beiSignal);
    std::signal(SIGTERM, beiSignal);
    QTimer waechter;
    QObject::connect(&waechter, &QTimer::timeout, &app, [] {
        if (s_ende)
            QCoreApplication::quit();
    });
    waechter.start(100);
    const int rc = app.exec();
    delete peer; // sends the shutdown to paired apps
    return rc;
}
