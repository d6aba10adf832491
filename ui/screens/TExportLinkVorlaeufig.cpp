/*
 * Sending the app logbook only shows a notice that the file lies in the data directory and cannot
 * be sent yet.
 */
#include "TExportLinkVorlaeufig.h"

#include "TExportNotices.h"

void TExportLinkVorlaeufig::SendeAppLogbuch()
{
    m_notices.Hinweis(QStringLiteral("Verbindung zu TARVANE"),
                      QStringLiteral("Die Datei applogbuch.adi wurde im Datenverzeichnis abgelegt. "
                                     "Das Senden an TARVANE (PC) ist in diesem Programmstand noch nicht möglich."));
}
