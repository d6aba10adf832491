/*
 * Settings object behind oSetups(): the constructor picks the data directory, either the working
 * directory or a non-empty value read through RegistryStore, and init() resets every settings
 * group to its defaults around that folder. MenueStartOrdner() is meant to run before the default
 * constructor, because that constructor takes whatever working directory it finds.
 */
#include "ToSetups.h"

#include "RegistryStore.h"

#include <QDir>
#include <QtGlobal>

ToSetups::ToSetups()
{
    QString dir = MitTrenner(QDir::currentPath());
    QString wert;
    // An empty stored value counts as unset, so the working directory stays.
    if (RegistryStore::readUserThenSystem(QString::fromLatin1(kRegistryKey), QString::fromLatin1(kRegistryWert), wert)
        && !wert.isEmpty()) {
        dir = MitTrenner(wert);
    }
    init(dir);
}

ToSetups::ToSetups(const QString &dirDaten)
{
    init(MitTrenner(dirDaten));
}

ToSetups::~ToSetups() = default;

QString ToSetups::MitTrenner(const QString &dir)
{
    // Example: "/data" gives "/data/", "/data/" stays as it is, and "" stays empty rather than
    // turning into the root "/".
    if (dir.isEmpty() || dir.endsWith(u'/'))
        return dir;
    return dir + u'/';
}

bool ToSetups::MenueStartOrdner(const QString &home, QString &fehler)
{
    QString wert;
    if (RegistryStore::readUserThenSystem(QString::fromLatin1(kRegistryKey), QString::fromLatin1(kRegistryWert), wert)
        && !wert.isEmpty()) {
        return true;
    }
    const QString ordner = QDir(home).filePath(QStringLiteral("Brisko"));
    // mkpath() is also true for a folder that already exists; when it fails, setCurrent() is never
    // reached, so the working directory is untouched.
    if (!QDir().mkpath(ordner) || !QDir::setCurrent(ordner)) {
        fehler = QStringLiteral("Fehler beim Erstellen des Ordners %1").arg(ordner);
        return false;
    }
    return true;
}

void ToSetups::init(const QString &dirDaten)
{
    // Each group is reassigned from its defaults, so a second init() leaves nothing behind from
    // the first.
    dirs = ToSetupDirs();
    dirs.DirDaten = dirDaten;
    app = ToSetupApp();
    extern_ = ToSetupExtern();
    extern_.Web.https_alle = true;
    extern_.Programme.NutzeApp = true;
    GlobScale = 1.0;
}
