/*
 * Maps registry-style keys onto INI files under a user and a system folder. mapKey() turns a key
 * into a file and group, using keyParts() and scopeDir(). readString() and writeValue() then work
 * on that file through QSettings. When QSettings reads a comma value as a list, rawIniValue()
 * rescans the file. readUserThenSystem() and writeUserElseSystem() chain the two scopes, user
 * first.
 */
#include "RegistryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace {

QString g_userDir;
QString g_systemDir;

// Splits a registry key into its parts; "\" and "/" both separate.
QStringList keyParts(const QString &key)
{
    QString k = key;
    k.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList parts = k.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (QString &p : parts)
        p = p.trimmed();
    parts.removeAll(QString());
    if (!parts.isEmpty() && parts.first().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    return parts;
}

// QSettings reads an unquoted value holding a comma as a list. A folder name
// may well contain a comma, so such a value is taken literally from the file.
QString rawIniValue(const QString &file, const QString &group, const QString &name)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // QSettings keeps top-level values in a [General] section, so an empty group is looked up
    // there.
    const QString wanted = group.isEmpty() ? QStringLiteral("General") : group;
    bool inSection = false;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            QString section = line.mid(1, line.indexOf(QLatin1Char(']')) - 1).trimmed();
            // Section names are compared with "/" in place of "\", the same form as the group path
            // from mapKey().
            section.replace(QLatin1Char('\\'), QLatin1Char('/'));
            inSection = section == wanted;
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Skips lines without "=" or that start with "="; the name must match exactly, case
        // included.
        if (eq <= 0 || line.left(eq).trimmed() != name)
            continue;
        QString v = line.mid(eq + 1).trimmed();
        // Only a surrounding pair of quotes is removed; nothing inside is unescaped.
        if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
            v = v.mid(1, v.size() - 2);
        return v;
    }
    return {};
}

} // namespace

void RegistryStore::setScopeDirs(const QString &userDir, const QString &systemDir)
{
    g_userDir = userDir;
    g_systemDir = systemDir;
}

QString RegistryStore::defaultDir(Scope scope)
{
    if (scope == Scope::System)
        return QStringLiteral("/etc/xdg");
    // $XDG_CONFIG_HOME, else ~/.config
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString RegistryStore::scopeDir(Scope scope)
{
    const QString &set = scope == Scope::User ? g_userDir : g_systemDir;
    // An empty override means the default folder of that scope.
    return set.isEmpty() ? defaultDir(scope) : set;
}

bool RegistryStore::mapKey(Scope scope, const QString &key, QString &file, QString &group)
{
    const QStringList parts = keyParts(key);
    // A key such as "Software\Org" has no application part and maps nowhere.
    if (parts.size() < 2)
        return false;
    const QString dir = scopeDir(scope);
    if (dir.isEmpty())
        return false;
    // Example: scope folder ~/.config, key "Software\Org\App\a\b" gives file
    // ~/.config/Org/App.conf and group "a/b".
    file = QDir(dir).filePath(parts.at(0) + QLatin1Char('/') + parts.at(1) + QStringLiteral(".conf"));
    group = parts.mid(2).join(QLatin1Char('/'));
    return true;
}

bool RegistryStore::readString(Scope scope, const QString &key, const QString &name, QString &value)
{
    QString file, group;
    // Checking for the file first means reading never creates it.
    if (!mapKey(scope, key, file, group) || !QFileInfo(file).isFile())
        return false;
    QSettings ini(file, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return false;
    if (!group.isEmpty()) {
        // The key exists when its group (or a group below it) holds anything.
        const QString prefix = group + QLatin1Char('/');
        const QStringList keys = ini.allKeys();
        // A group with no values counts as missing; the top-level group exists whenever the file
        // does.
        const bool exists =
            std::any_of(keys.cbegin(), keys.cend(), [&](const QString &k) { return k.startsWith(prefix); });
        if (!exists)
            return false;
    }
    // An empty name only asks whether the key exists.
    if (name.isEmpty()) {
        value.clear();
        return true;
    }
    const QString path = group.isEmpty() ? name : group + QLatin1Char('/') + name;
    const QVariant v = ini.value(path);
    if (v.typeId() == QMetaType::QStringList)
        value = rawIniValue(file, group, name);
    else
        value = v.toString();
    return true;
}

bool RegistryStore::writeValue(Scope scope, const QString &key, const QString &name, const QVariant &value)
{
    QString file, group;
    if (name.isEmpty() || !mapKey(scope, key, file, group))
        return false;
    // Creates the organisation folder, because QSettings does not create it.
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    QSettings ini(file, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError || !ini.isWritable())
        return false;
    ini.setValue(group.isEmpty() ? name : group + QLatin1Char('/') + name, value);
    // sync() writes at once, so the status returned reflects the actual write.
    ini.sync();
    return ini.status() == QSettings::NoError;
}

bool RegistryStore::readUserThenSystem(const QString &key, const QString &name, QString &value)
{
    bool found = false;
    QString v;
    // An empty user value still replaces the caller's text, even when the system scope turns out
    // to have no key.
    if (readString(Scope::User, key, name, v)) {
        value = v;
        found = !v.isEmpty();
    }
    if (!found && readString(Scope::System, key, name, v)) {
        value = v;
        found = !v.isEmpty();
    }
    return found;
}

bool RegistryStore::writeUserElseSystem(const QString &key, const QString &name, const QVariant &value)
{
    // The system scope is only tried when the user write fails.
    return writeValue(Scope::User, key, name, value) || writeValue(Scope::System, key, name, value);
}
