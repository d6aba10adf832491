#pragma once

#include "TextFile.h"

#include <QString>
#include <QStringList>

// The value history behind one picker: a text file of one value per line,
// the most recent first. Used by the own-data screen for "meincall.txt" and
// "meinloc.txt" as long as its pickers are plain edits.
class THistorieDatei
{
public:
    THistorieDatei() = default;
    explicit THistorieDatei(const QString &dateiname) : m_dateiname(dateiname) {}

    // Reads the file as it is (empty lines and duplicates included); a
    // missing file gives an empty list.
    void LoadFile(const QString &dateiname);

    // Puts a non-empty text at the top; a value equal to it without regard to
    // case moves up instead, keeping its stored letter case.
    void AddText(const QString &text);

    // Cuts the list to maxanz values and writes the file. Without a file name
    // nothing happens; a failed write is reported through ErrorReport.
    bool SaveFile(int maxanz);

    [[nodiscard]] QStringList werte() const { return m_werte; }
    [[nodiscard]] QString dateiname() const { return m_dateiname; }

private:
    QString m_dateiname;
    QStringList m_werte;
    TextFile::Encoding m_encoding = TextFile::Encoding::Windows1252;
    // The file exists but could not be read: it is never written over.
    bool m_unlesbar = false;
};
