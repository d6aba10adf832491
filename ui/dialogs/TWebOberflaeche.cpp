/*
 * Passes the web object's notices to the program's message object without the check flag, and its
 * file lists to the web object's own clipboard routine.
 */
#include "TWebOberflaeche.h"

#include "ToMessages.h"

void TWebOberflaeche::Hinweis(const QString &caption, const QString &ueberschrift, const QString &hinweis)
{
    oMessages().Hinweis(caption, ueberschrift, hinweis, false);
}

void TWebOberflaeche::Weiter(const QString &caption, const QString &ueberschrift, const QString &hinweis)
{
    oMessages().Weiter(caption, ueberschrift, hinweis, false);
}

void TWebOberflaeche::Zwischenablage(const QStringList &dateien)
{
    TWebObj::DateienInZwischenablage(dateien);
}
