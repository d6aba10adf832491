// Qt Quick Test main of the link's views: the shared UI test set-up and the
// singleton LinkTest, which puts the link into a given status.
#include "TTetheringObj.h"
#include "UiTestUmgebung.h"

#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>
#include <QtQuickTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(BriskoPlugin)

class LinkTest : public QObject
{
    Q_OBJECT
public:
    // Sets the four status fields and lets the content form refresh its bar.
    Q_INVOKABLE void status(int paired, int verbinde, int connected, int error)
    {
        TTetherStatus &st = oTethering().Status;
        st.Paired = enumTetherStatusPaired(paired);
        st.Verbinde = enumTetherStatusVerbinde(verbinde);
        st.connected = enumTetherStatusConnectTest(connected);
        st.Error = enumTetherStatusError(error);
        Q_EMIT oTethering().statusAnzeigen();
    }
    Q_INVOKABLE void stoppeTimer()
    {
        oTethering().TimerDoAutoconnect.stop();
        oTethering().TimerDoResetAll.stop();
    }
};

class LinkQuickTestSetup : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        m_umgebung = std::make_unique<UiTestUmgebung>();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        qmlRegisterSingletonInstance("BriskoTest", 1, 0, "TestUmgebung", m_umgebung.get());
        qmlRegisterSingletonInstance("BriskoTest", 1, 0, "LinkTest", &m_link);
    }

private:
    std::unique_ptr<UiTestUmgebung> m_umgebung;
    LinkTest m_link;
};

QUICK_TEST_MAIN_WITH_SETUP(brisko_link_quick, LinkQuickTestSetup)

#include "LinkQuickTest.moc"
