// Qt Quick Tests of the export, own-data and information screens in the real
// window: the shared UI test set-up plus a probe for files and the shell.

#include "QuickTestZusatz.h"
#include "ScreensProbe.h"

#include <QQmlEngine>

static QuickTestZusatz zusatz([](QQmlEngine *, QObject *eltern) {
    auto *probe = new ScreensProbe;
    probe->setParent(eltern);
    qmlRegisterSingletonInstance("ScreensTest", 1, 0, "Probe", probe);
});
