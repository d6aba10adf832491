// Shared main of the Qt Quick tests: sets up the services, the controllers and
// the QML module (see UiTestUmgebung.h for how a test folder uses it), then a
// folder's own singletons (QuickTestZusatz.h).
#include "LesbarkeitsPruefer.h"
#include "QuickTestZusatz.h"
#include "UiTestUmgebung.h"

#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>
#include <QtQuickTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(BriskoPlugin)

class QuickTestSetup : public QObject
{
    Q_OBJECT
public:
    ~QuickTestSetup() override
    {
        // A folder's own objects use the shared services: they go first.
        qDeleteAll(children());
    }

public Q_SLOTS:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        m_umgebung = std::make_unique<UiTestUmgebung>();
        m_pruefer = std::make_unique<LesbarkeitsPruefer>();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        qmlRegisterSingletonInstance("BriskoTest", 1, 0, "TestUmgebung", m_umgebung.get());
        qmlRegisterSingletonInstance("BriskoTest", 1, 0, "Lesbarkeit", m_pruefer.get());
        for (const QuickTestZusatz::Funktion &zusatz : QuickTestZusatz::alle())
            zusatz(engine, this);
    }
    void cleanupTestCase() { }

private:
    std::unique_ptr<UiTestUmgebung> m_umgebung;
    std::unique_ptr<LesbarkeitsPruefer> m_pruefer;
};

QUICK_TEST_MAIN_WITH_SETUP(brisko_quick, QuickTestSetup)

#include "QuickTestSetup.moc"
