#pragma once

#include <QString>
#include <QStringList>

// Leftovers of the program's own atomic writes. Every file is written to a
// temporary copy beside it and renamed over the target (QSaveFile); a crash
// between the copy's creation and the rename leaves "<name>.XXXXXX" behind
// (the target name, a dot, six random letters), which nothing would ever
// remove. Only that exact form next to a file the program writes in the data
// directory counts as a leftover, and only when the six letters mix small and
// capital letters unlike a word; every other file is left alone.
class TSchreibReste
{
public:
    // The files the program writes in the data directory.
    [[nodiscard]] static const QStringList &Dateinamen();
    // Whether a file name is a leftover copy of one of them.
    [[nodiscard]] static bool IstRest(const QString &name);
    // Removes the leftover copies (plain files only) from the data directory
    // and returns the names removed. Call it only while holding the data
    // directory's lock, so no other Brisko is in the middle of a write.
    static QStringList Aufraeumen(const QString &dirDaten);
};
