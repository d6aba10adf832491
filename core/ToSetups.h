#pragma once

#include "TSingleton.h"

#include <QString>

// Application switches.
struct ToSetupApp
{
    bool ListBoxVollBtn = false;
    bool EingabenOhneUppercase = false;
    bool Bluetooth = false;
    QString PC_IP; // address of the PC that runs TARVANE, as typed; memory only
};

// Directories. DirDaten always ends in "/" (unless it could not be found at all).
struct ToSetupDirs
{
    QString DirTemp;
    QString DirDaten;
};

struct ToSetupExternWeb
{
    bool https_alle = false;
    bool asynchron = false;
};

struct ToSetupExternProgramme
{
    bool NutzeApp = false; // link to the desktop program switched on at start
};

// Switches for outside services.
struct ToSetupExtern
{
    ToSetupExternWeb Web;
    ToSetupExternProgramme Programme;
};

struct ToSetupAllg
{
    int setupid = 0; // dialogs drop a kept dialog object when this changes
};

// The settings object. One instance lives from start-up (after ToStrings,
// ToDates and TFileBaseObj, before ToBaender) to the end; reach it through
// oSetups(). Everything except the data directory is a constant held in memory.
class ToSetups : public TSingleton<ToSetups>
{
public:
    static constexpr const char kDienstName[] = "ToSetups";
    // Finds the data directory: the working directory, replaced by the
    // registry value "Datenverzeichnis" under kRegistryKey when that is set
    // (RegistryStore: user scope first, then system scope).
    ToSetups();
    // Uses the given data directory instead of looking for one (a "/" is
    // appended when missing). For tests and tools that work on a given folder.
    explicit ToSetups(const QString &dirDaten);
    ~ToSetups();
    ToSetups(const ToSetups &) = delete;
    ToSetups &operator=(const ToSetups &) = delete;

    static constexpr const char *kRegistryKey = "Software\\Quorvin\\BRISKO\\1";
    static constexpr const char *kRegistryWert = "Datenverzeichnis";

    [[nodiscard]] ToSetupDirs GetDirs() const { return dirs; }
    [[nodiscard]] ToSetupApp GetApp() const { return app; }
    void setApp(const ToSetupApp &a) { app = a; }
    [[nodiscard]] ToSetupExtern GetExtern() const { return extern_; }
    [[nodiscard]] int GetSetupAllg() const { return setupallg.setupid; }

    // A data folder with its trailing "/": empty stays empty, any other text
    // without a final "/" gets one. Unlike AddBackSlash a final ':' or '\\'
    // counts as part of the folder name (there is no drive letter here), so
    // the files go into the named folder and not next to it.
    [[nodiscard]] static QString MitTrenner(const QString &dir);

    // For a start from the desktop menu, where the working directory is
    // arbitrary: when no data directory is configured, "<home>/Brisko"
    // (created when missing) becomes the working directory, which ToSetups()
    // then takes. A configured folder is left to ToSetups() as it is. False,
    // with the German reason in fehler, when the folder cannot be made or
    // entered; the working directory is then unchanged.
    static bool MenueStartOrdner(const QString &home, QString &fehler);

    // Shorthand for GetDirs().DirDaten: every file of the program is this
    // joined with its name.
    [[nodiscard]] QString DirDaten() const { return dirs.DirDaten; }

    double GlobScale = 1.0; // bitmap scale of the layout helpers
    bool preloadserlaubt = false;
    bool keinflackern = false;

private:
    void init(const QString &dirDaten);

    ToSetupApp app;
    ToSetupDirs dirs;
    ToSetupExtern extern_; // "extern" is a C++ keyword
    ToSetupAllg setupallg;
};

// The program's settings object; qFatal()s when none exists.
inline ToSetups &oSetups()
{
    return ToSetups::dienst();
}
