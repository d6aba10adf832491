// Qt Quick Tests of the export, own-data and information screens: the views
// of the Brisko module on controllers that work in a temporary data folder.

#include "ScreensProbe.h"
#include "ScreensTestSupport.h"
#include "TEigDatenCtrl.h"
#include "TExportCtrl.h"
#include "TInfosCtrl.h"

#include <QQmlEngine>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(BriskoPlugin)

class Setup : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    void applicationAvailable()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_u = std::make_unique<ScreensTest::Umgebung>();
        m_export = std::make_unique<TExportCtrl>(m_u->notices, m_u->link);
        m_export->exportADIF()->setDesktopOrdner(m_u->desktop);
        m_export->exportADIF()->setMeinCallQuelle([this] { return m_u->vorgabewerte.slastMeinCall; });
        m_eigDaten = std::make_unique<TEigDatenCtrl>(m_u->vorgabewerte);
        m_infos = std::make_unique<TInfosCtrl>();
        m_probe = std::make_unique<ScreensProbe>(*m_u);
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        qmlRegisterSingletonInstance("ScreensTest", 1, 0, "Probe", m_probe.get());
    }
    void cleanupTestCase()
    {
        m_probe.reset();
        m_infos.reset();
        m_eigDaten.reset();
        m_export.reset();
        m_u.reset();
    }

private:
    std::unique_ptr<ScreensTest::Umgebung> m_u;
    std::unique_ptr<TExportCtrl> m_export;
    std::unique_ptr<TEigDatenCtrl> m_eigDaten;
    std::unique_ptr<TInfosCtrl> m_infos;
    std::unique_ptr<ScreensProbe> m_probe;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_screens_qml, Setup)

#include "screens_quicktest.moc"
