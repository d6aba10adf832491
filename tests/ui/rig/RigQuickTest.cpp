// The Qt Quick tests of this folder keep the device settings they make in a
// BRISKO.conf of their own, so no other test starts a device from them.

#include "QuickTestZusatz.h"
#include "RegistryStore.h"

#include <QTemporaryDir>

static QuickTestZusatz zusatz([](QQmlEngine *, QObject *) {
    static QTemporaryDir ordner;
    RegistryStore::setScopeDirs(ordner.path() + QStringLiteral("/user"), ordner.path() + QStringLiteral("/sys"));
});
