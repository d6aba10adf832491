#pragma once

#include <QString>

// The options the program answers before any window or platform plugin
// exists, so that they work without a display: --help and --version print
// and end the program; --menue (the desktop entry's start) chooses the data
// folder through ToSetups::MenueStartOrdner.
class TBefehlszeile
{
public:
    // -1 to go on starting the window, otherwise the exit code to end with.
    static int ohneFenster(int argc, char *argv[]);

    // GNU-style texts (German help).
    [[nodiscard]] static QString hilfe();
    [[nodiscard]] static QString version();
};
