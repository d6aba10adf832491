#pragma once

// Reads the cells of a Markdown-style table row "| a | b | ... |" that a test
// pastes in as text: trimmed, without surrounding backticks or double quotes;
// a cell that equals one of the given words stands for the empty text.

#include <QString>
#include <QStringList>

namespace TestSupport {

inline QStringList tableCells(const QString &row, const QStringList &emptyWords)
{
    QString z = row.trimmed();
    z = z.mid(1, z.size() - 2);
    QStringList r;
    for (QString c : z.split(u'|')) {
        c = c.trimmed();
        if (c.startsWith(u'`') && c.endsWith(u'`'))
            c = c.mid(1, c.size() - 2);
        else if (c.startsWith(u'"') && c.endsWith(u'"') && c.size() >= 2)
            c = c.mid(1, c.size() - 2);
        if (emptyWords.contains(c))
            c.clear();
        r.append(c);
    }
    return r;
}

} // namespace TestSupport
