// Qt Quick Test of the value picker: a scene with real pickers of the
// program's table on a temporary data folder with a fixed clock.
#include "TAppComboBoxTabelle.h"
#include "TFileBaseObj.h"
#include "TestSupport.h"
#include "ToDates.h"
#include "ToStrings.h"

#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(BriskoPlugin)

class PickerTestUmgebung : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TAppComboBoxTabelle *tabelle READ tabelle CONSTANT)
    Q_PROPERTY(QString ausfuehrungen READ ausfuehrungen NOTIFY ausfuehrungenChanged)
public:
    PickerTestUmgebung()
    {
        dates.setFixedNow(QDateTime(QDate(2026, 12, 13), QTime(3, 30), QTimeZone::utc()));
        TestSupport::writeBytes(dir.path() + QStringLiteral("/QMode.txt"), "CW\r\nSSB\r\n\r\nFT8\r\n");
        m_tabelle = new TAppComboBoxTabelle(dir.path() + QLatin1Char('/'), this);
        for (TAppComboBox *c : m_tabelle->alle()) {
            c->DoExecute = [this](TAppComboBox *s) {
                m_ausf += s->objectName() + QLatin1Char(';');
                Q_EMIT ausfuehrungenChanged();
            };
        }
    }
    TAppComboBoxTabelle *tabelle() const { return m_tabelle; }
    QString ausfuehrungen() const { return m_ausf; }
    Q_INVOKABLE void reset() { m_ausf.clear(); Q_EMIT ausfuehrungenChanged(); }

Q_SIGNALS:
    void ausfuehrungenChanged();

private:
    ToStrings strings;
    ToDates dates;
    TFileBaseObj files;
    QTemporaryDir dir;
    TAppComboBoxTabelle *m_tabelle = nullptr;
    QString m_ausf;
};

class Setup : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        static PickerTestUmgebung umgebung;
        qmlRegisterSingletonInstance("BriskoTest", 1, 0, "Umgebung", &umgebung);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qml_picker, Setup)
#include "qml_picker.moc"
