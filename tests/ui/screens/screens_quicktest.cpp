// Qt Quick Tests of the export, own-data and information screens in the real
// window: the shared UI test set-up plus a probe for files and the shell.

#include "ScreensProbe.h"
#include "UiTestUmgebung.h"

#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>
#include <QtQuickTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(BriskoPlugin)

class Setup : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        m_umgebung = std::make_unique<UiTestUmgebung>();
        m_probe = std::make_unique<ScreensProbe>();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        qmlRegisterSingletonInstance("BriskoTest", 1, 0, "TestUmgebung", m_umgebung.get());
        qmlRegisterSingletonInstance("ScreensTest", 1, 0, "Probe", m_probe.get());
    }
    void cleanupTestCase() {}

private:
    std::unique_ptr<UiTestUmgebung> m_umgebung;
    std::unique_ptr<ScreensProbe> m_probe;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_screens_qml, Setup)

#include "screens_quicktest.moc"
