// Qt Quick Test of the value picker: a scene with real pickers of the
// program's table on a temporary data folder with a fixed clock, on the
// shared Quick Test set-up (its services).
#include "QuickTestZusatz.h"
#include "TAppComboBoxTabelle.h"
#include "TestSupport.h"
#include "ToDates.h"

#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTimeZone>

class PickerTestUmgebung : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TAppComboBoxTabelle *tabelle READ tabelle CONSTANT)
    Q_PROPERTY(QString ausfuehrungen READ ausfuehrungen NOTIFY ausfuehrungenChanged)
public:
    explicit PickerTestUmgebung(QObject *parent)
        : QObject(parent)
    {
        oDates().setFixedNow(QDateTime(QDate(2026, 12, 13), QTime(3, 30), QTimeZone::utc()));
        TestSupport::writeBytes(dir.path() + QStringLiteral("/QMode.txt"), "CW\r\nSSB\r\n\r\nFT8\r\n");
        m_tabelle = new TAppComboBoxTabelle(dir.path() + QLatin1Char('/'), this);
        for (TAppComboBox *c : m_tabelle->alle()) {
            connect(c, &TAppComboBox::DoExecute, this, [this](TAppComboBox *s) {
                m_ausf += s->objectName() + QLatin1Char(';');
                Q_EMIT ausfuehrungenChanged();
            });
        }
    }
    TAppComboBoxTabelle *tabelle() const { return m_tabelle; }
    QString ausfuehrungen() const { return m_ausf; }
    Q_INVOKABLE void reset()
    {
        m_ausf.clear();
        Q_EMIT ausfuehrungenChanged();
    }

Q_SIGNALS:
    void ausfuehrungenChanged();

private:
    QTemporaryDir dir;
    TAppComboBoxTabelle *m_tabelle = nullptr;
    QString m_ausf;
};

static QuickTestZusatz zusatz([](QQmlEngine *, QObject *eltern) {
    qmlRegisterSingletonInstance("BriskoTest", 1, 0, "Umgebung", new PickerTestUmgebung(eltern));
});

#include "qml_picker.moc"
