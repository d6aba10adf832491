/*
 * Answers the command-line options that need no window: help and version text go to stdout with
 * exit code 0, a failed menu-start folder choice goes to stderr with code 1, and -1 tells the
 * caller to go on starting. The scan reads argv directly with strcmp, so it works before any Qt
 * application object exists.
 */
#include "TBefehlszeile.h"

#include "BriskoVersion.h"
#include "ToSetups.h"

#include <QDir>

#include <cstdio>
#include <cstring>

// The first --help/-h or --version/-V returns at once, even when --menue comes earlier, so
// "--menue --help" only prints the help and never touches a folder. --menue is only noted during
// the scan. Other arguments, such as --adif-import or --self-test, are passed over here.
int TBefehlszeile::ohneFenster(int argc, char *argv[])
{
    bool menue = false;
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
            std::fputs(hilfe().toUtf8().constData(), stdout);
            return 0;
        }
        if (std::strcmp(a, "--version") == 0 || std::strcmp(a, "-V") == 0) {
            std::fputs(version().toUtf8().constData(), stdout);
            return 0;
        }
        menue = menue || std::strcmp(a, "--menue") == 0;
    }
    QString fehler;
    // The folder is chosen only after the whole scan, from the home directory. On failure
    // MenueStartOrdner fills fehler, which is printed after the "brisko: " prefix.
    if (menue && !ToSetups::MenueStartOrdner(QDir::homePath(), fehler)) {
        std::fprintf(stderr, "brisko: %s\n", fehler.toUtf8().constData());
        return 1;
    }
    return -1;
}

QString TBefehlszeile::hilfe()
{
    // The German text holds umlauts, so callers print it through toUtf8(). Every line ends in \n,
    // so fputs adds nothing.
    return QStringLiteral("Aufruf: brisko [OPTION]...\n"
                          "Logbuch für Funkamateure: QSOs erfassen, auflisten, als ADIF exportieren\n"
                          "und an TARVANE auf dem PC senden.\n"
                          "\n"
                          "Datenordner ist das Arbeitsverzeichnis, außer der Wert Datenverzeichnis in\n"
                          "Gruppe [1] von $XDG_CONFIG_HOME/Quorvin/BRISKO.conf (sonst\n"
                          "/etc/xdg/Quorvin/BRISKO.conf) nennt einen anderen Ordner.\n"
                          "\n"
                          "Optionen:\n"
                          "      --menue              Start aus dem Anwendungsmenü: den eingestellten\n"
                          "                           Datenordner nutzen, sonst ~/Brisko (wird angelegt)\n"
                          "      --adif-import DATEI  ADIF-Datei in das Logbuch des Datenordners\n"
                          "                           importieren und beenden\n"
                          "      --self-test          Fenster mit allen Ansichten laden und beenden\n"
                          "  -h, --help               diese Hilfe anzeigen und beenden\n"
                          "  -V, --version            Versionsinformation anzeigen und beenden\n"
                          "\n"
                          "Rückgabewert:\n"
                          "  0  in Ordnung\n"
                          "  1  Fehler: Datenordner von einem anderen Brisko belegt oder nicht anlegbar,\n"
                          "     Fenster nicht ladbar, Selbsttest fehlgeschlagen;\n"
                          "     bei --adif-import: Datei nicht lesbar\n"
                          "  2  bei --adif-import: Datenordner von einem anderen Brisko belegt\n"
                          "\n"
                          "Handbuch: man brisko\n");
}

QString TBefehlszeile::version()
{
    // %1 takes BriskoVersion::text(); the trailing newline lets fputs print the text as it is.
    return QStringLiteral("brisko (Brisko) %1\n"
                          "Copyright (C) 2026 Quorvin\n")
        .arg(BriskoVersion::text());
}
