#include "TADIFImportBefehl.h"

#include "ErrorReport.h"
#include "TADIFImport.h"
#include "TDatenLock.h"
#include "TFileBaseObj.h"
#include "TLogbuch.h"
#include "TSicherungen.h"
#include "ToDates.h"
#include "ToSetups.h"
#include "ToStrings.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstring>

namespace {

void aus(FILE *ziel, const QString &text)
{
    const QByteArray b = text.toUtf8() + '\n';
    std::fwrite(b.constData(), 1, size_t(b.size()), ziel);
    std::fflush(ziel);
}

} // namespace

bool TADIFImportBefehl::Angefordert(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], kSchalter) == 0)
            return true;
    }
    return false;
}

int TADIFImportBefehl::Ausfuehren(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    const qsizetype i = argumente.indexOf(QLatin1String(kSchalter));
    if (i < 0 || i + 1 >= argumente.size() || argumente.at(i + 1).isEmpty()) {
        aus(stderr, QStringLiteral("Aufruf: brisko %1 DATEI").arg(QLatin1String(kSchalter)));
        return 1;
    }
    // Relative to where the command was given, before anything else can
    // change the working directory.
    const QString datei = QDir::current().absoluteFilePath(argumente.at(i + 1));

    // The services the import needs, in the program's start order.
    ToStrings strings;
    ToDates dates;
    TFileBaseObj fileBase;
    ToSetups setups;
    TDatenLock sperre(setups.DirDaten());
    if (!sperre.tryLock()) {
        aus(stderr, QStringLiteral("Brisko läuft bereits mit diesem Datenordner."));
        return 2;
    }

    // This run's one store, as AppServices makes it for the window.
    TLogbuch logbuch(setups.DirDaten());
    TLogbuch::SetzeProgramm(&logbuch);
    // Many QSOs arrive at once: a copy of the log as it was comes first
    // (none when the newest copy is the same). Without it nothing is
    // imported, as on the import screen.
    TSicherungen sicherungen(setups.DirDaten());
    QString sicherungsFehler;
    if (sicherungen.Sichere(&sicherungsFehler) == TSicherungen::Fehler) {
        aus(stderr, TADIFImport::OhneSicherung() + u'\n' + sicherungsFehler);
        return 1;
    }

    QStringList gemeldet;
    ErrorReport::setHandler([&gemeldet](const QString &text) { gemeldet.append(text); });
    TADIFImport import(logbuch);
    TADIFImport::Ergebnis e;
    const bool ok = import.Importiere(datei, e);
    ErrorReport::setHandler(nullptr);

    if (!e.lesbar) {
        aus(stderr, e.fehler);
        return 1;
    }
    for (const TADIFImport::Abgelehnt &a : std::as_const(e.abgelehnt))
        aus(stderr, TADIFImport::AbgelehntText(a));
    if (!ok) {
        for (const QString &t : std::as_const(gemeldet))
            aus(stderr, t);
        aus(stderr, e.fehler);
        return 1;
    }
    aus(stdout, TADIFImport::Zusammenfassung(e));
    return 0;
}
