#include "TSchreibReste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// QSaveFile's temporary name on Linux: the target, '.', then six characters
// from A-Z and a-z (Qt's template "<name>.XXXXXX").
constexpr qsizetype kZufallsLaenge = 6;

bool istGross(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

bool istKlein(QChar c)
{
    return c >= u'a' && c <= u'z';
}

} // namespace

const QStringList &TSchreibReste::Dateinamen()
{
    static const QStringList namen = {
        QStringLiteral("logbuch.csv"),     QStringLiteral("slast.txt"),      QStringLiteral("eigdaten.txt"),
        QStringLiteral("exportdaten.txt"), QStringLiteral("applogbuch.adi"), QStringLiteral("QFreq.txt"),
        QStringLiteral("QMode.txt"),       QStringLiteral("QRSTs.txt"),      QStringLiteral("QRSTr.txt"),
        QStringLiteral("Qloc.txt"),        QStringLiteral("QDOK.txt"),       QStringLiteral("meincall.txt"),
        QStringLiteral("meinloc.txt"),
    };
    return namen;
}

bool TSchreibReste::IstRest(const QString &name)
{
    const qsizetype basis = name.size() - kZufallsLaenge - 1;
    if (basis <= 0 || name.at(basis) != u'.')
        return false;
    int gross = 0;
    int klein = 0;
    for (qsizetype i = basis + 1; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (istGross(c))
            ++gross;
        else if (istKlein(c))
            ++klein;
        else
            return false;
    }
    // What a person types as a copy's ending is a word: all small, all
    // capitals or one capitalised word ("backup", "ALT", "Sicher"). Such a
    // name is never taken for a leftover, so a user's copy is never deleted;
    // the few random names of that shape simply stay.
    if (gross == 0 || klein == 0)
        return false;
    if (gross == 1 && istGross(name.at(basis + 1)))
        return false;
    return Dateinamen().contains(QStringView(name).left(basis));
}

QStringList TSchreibReste::Aufraeumen(const QString &dirDaten)
{
    QStringList entfernt;
    const QDir dir(dirDaten.isEmpty() ? QDir::currentPath() : dirDaten);
    const QStringList namen = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : namen) {
        if (!IstRest(name))
            continue;
        const QFileInfo info(dir.filePath(name));
        // A link or anything but a plain file was not made by a save.
        if (info.isSymLink() || !info.isFile())
            continue;
        if (QFile::remove(info.filePath()))
            entfernt.append(name);
    }
    return entfernt;
}
