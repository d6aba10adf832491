#pragma once

// `brisko --adif-import FILE`: imports an ADIF file into the data folder's
// logbook without a window (no display needed), holding the data folder's
// lock meanwhile. Prints the German summary on stdout and each refused
// record on stderr. Exit codes: 0 imported (refused records do not count as
// failure), 1 the file or the logbook could not be read or the logbook not
// written (it keeps its old bytes), 2 another Brisko holds the data folder.
class TADIFImportBefehl
{
public:
    static constexpr const char *kSchalter = "--adif-import";

    // Whether the command line asks for the import.
    [[nodiscard]] static bool Angefordert(int argc, char **argv);
    // Runs it before any other application object exists; returns the exit code.
    [[nodiscard]] static int Ausfuehren(int argc, char **argv);
};
