/*
 * Builds and tears down the protocol sink; ProtFile simply forwards each line to ProtZeile.
 */
#include "TProtObj.h"

#include <QtGlobal>

TProtObj::TProtObj(QObject *parent)
    : TCoreObj(parent)
{ }

TProtObj::~TProtObj() = default;

void TProtObj::ProtFile(const QString &s, bool erzwingen)
{
    ProtZeile(s, erzwingen);
}
