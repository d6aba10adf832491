#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// The settings store: registry-style keys and values kept in QSettings INI
// files.
//
// A key "Software\<Organisation>\<Application>[\<group>...]" lives in the file
// "<scope dir>/<Organisation>/<Application>.conf"; the parts after the
// application are nested groups, a value is a key inside the innermost group.
// Example: key "Software\Quorvin\BRISKO\1", value "Datenverzeichnis" is
//     ~/.config/Quorvin/BRISKO.conf
//     [1]
//     Datenverzeichnis=/home/me/Brisko
// The user scope is $XDG_CONFIG_HOME (default ~/.config), the system scope
// /etc/xdg. Both folders can be redirected (tests never touch the real ones).
class RegistryStore
{
public:
    enum class Scope { User, System };

    // Redirects both scope folders; an empty text restores that default.
    static void setScopeDirs(const QString &userDir, const QString &systemDir);
    [[nodiscard]] static QString scopeDir(Scope scope);

    // Where a key is stored: INI file and group path ("1", "a/b"); false for
    // a key that has no organisation and application part.
    static bool mapKey(Scope scope, const QString &key, QString &file, QString &group);

    // Opens the key without creating it: false when the file or group is
    // missing (value then untouched). A missing value reads as empty text.
    static bool readString(Scope scope, const QString &key, const QString &name, QString &value);

    // Writes one value (creating file and group as needed); true when the
    // file was written.
    static bool writeValue(Scope scope, const QString &key, const QString &name, const QVariant &value);

    // The user scope first, then the system scope when the user scope has
    // no such key or an empty value. True only for a non-empty value; value
    // keeps the caller's text when neither scope has the key.
    static bool readUserThenSystem(const QString &key, const QString &name, QString &value);

    // Into the user scope, into the system scope when that fails.
    static bool writeUserElseSystem(const QString &key, const QString &name, const QVariant &value);

private:
    static QString defaultDir(Scope scope);
};
