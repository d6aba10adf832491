#pragma once

#include "TWebObj.h"

// The web object's notices go to the program's message dialogs; file paths
// go to the clipboard.
class TWebOberflaeche : public TWebObj::Oberflaeche
{
public:
    void Hinweis(const QString &caption, const QString &ueberschrift, const QString &hinweis) override;
    void Weiter(const QString &caption, const QString &ueberschrift, const QString &hinweis) override;
    void Zwischenablage(const QStringList &dateien) override;
};
