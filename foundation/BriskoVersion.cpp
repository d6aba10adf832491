#include "BriskoVersion.h"

QString BriskoVersion::text()
{
    return QString::asprintf("%d.%d.%d.%d", BRISKO_VERSION_MAJOR, BRISKO_VERSION_MINOR, BRISKO_VERSION_PATCH,
                             BRISKO_VERSION_TWEAK);
}
