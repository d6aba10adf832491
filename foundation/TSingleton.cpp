/*
 * Out-of-line stops for TSingleton: qFatal ends the program with a message naming the missing
 * service, or the service together with the one it needs first.
 */
#include "TSingleton.h"

#include <QtGlobal>

namespace TSingletonDetail {

void fehlt(const char *dienst)
{
    qFatal("Brisko: no %s exists; AppServices creates the services at start-up, before their first use", dienst);
}

void vorherFehlt(const char *dienst, const char *vorher)
{
    qFatal("Brisko: %s needs %s, which does not exist yet; create %s first (AppServices keeps the start order)", dienst,
           vorher, vorher);
}

} // namespace TSingletonDetail
