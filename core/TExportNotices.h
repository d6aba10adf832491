#pragma once

#include <QString>

// Where the export tells the user what happened: one notice with a heading and
// a text. The program's dialog service implements it; tests record the calls.
class TExportNotices
{
public:
    virtual ~TExportNotices() = default;
    virtual void Hinweis(const QString &ueberschrift, const QString &hinweis) = 0;
};
