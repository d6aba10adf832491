// Qt Quick Test of the QSO entry screen: the real QML on a temporary data
// folder, messages recorded by a double that the test answers; the services
// are the shared Quick Test set-up's.
#include "QuickTestZusatz.h"
#include "TAppComboBoxTabelle.h"
#include "TLogbuch.h"
#include "TQSOEingabe.h"
#include "TQSOEingabeHost.h"
#include "TVorgabewerte.h"
#include "TestSupport.h"
#include "ToDates.h"

#include <QDir>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTimeZone>

#include <memory>

// QML singleton Umgebung: owns one entry with its own stores on a temporary folder and is that
// entry's host, so what the entry reports shows up as properties that notify through
// meldungChanged.
class EntryUmgebung
    : public QObject
    , public TQSOEingabeHost
{
    Q_OBJECT
    Q_PROPERTY(TQSOEingabe *eingabe READ eingabe NOTIFY neuChanged)
    Q_PROPERTY(QStringList hinweise MEMBER m_hinweise NOTIFY meldungChanged)
    Q_PROPERTY(QStringList gespeichert MEMBER m_gespeichert NOTIFY meldungChanged)
    Q_PROPERTY(QString frage MEMBER m_frage NOTIFY meldungChanged)
    Q_PROPERTY(QStringList ablauf MEMBER m_ablauf NOTIFY meldungChanged)
    Q_PROPERTY(QString qsoAnz READ lQSOanz NOTIFY meldungChanged)
    // Folder for screenshots (BRISKO_BILDER); empty: no screenshots.
    Q_PROPERTY(QString bildOrdner READ bildOrdner CONSTANT)
public:
    explicit EntryUmgebung(QObject *parent)
        : QObject(parent)
    {
        // The program's clock is fixed before the first entry exists, so every entry in the test
        // run sees the same time.
        oDates().setFixedNow(QDateTime(QDate(2026, 12, 13), QTime(3, 31), QTimeZone::utc()));
        neu();
    }
    TQSOEingabe *eingabe() const { return m_e.get(); }
    QString bildOrdner() const { return qEnvironmentVariable("BRISKO_BILDER"); }

    // A fresh data folder with operator data, and a new entry on it.
    Q_INVOKABLE void neu()
    {
        // The entry goes first because it holds pointers to the stores. Replacing m_dir removes
        // the old folder before the new stores are made.
        m_e.reset();
        m_tab.reset();
        m_dir = std::make_unique<QTemporaryDir>();
        const QString d = m_dir->path() + QLatin1Char('/');
        // Operator data is written before the stores that read the folder are built.
        TestSupport::writeBytes(d + QStringLiteral("eigdaten.txt"), "DL0XYZ\r\nJO62QM\r\n");
        m_tab = std::make_unique<TAppComboBoxTabelle>(d);
        m_v = std::make_unique<TVorgabewerte>(d);
        m_v->Lade();
        m_log = std::make_unique<TLogbuch>(d);
        m_e = std::make_unique<TQSOEingabe>(m_tab.get(), m_v.get(), m_log.get(), this);
        m_hinweise.clear();
        m_gespeichert.clear();
        m_frage.clear();
        m_ablauf.clear();
        // Goes through the override so the reset count is announced.
        setlQSOanz(QStringLiteral("0 QSO"));
        Q_EMIT neuChanged();
        Q_EMIT meldungChanged();
    }
    // File contents with CR and LF made visible as \r and \n.
    Q_INVOKABLE QString datei(const QString &name) const
    {
        // Latin-1 maps each byte to one character, so CR and LF show exactly where they are.
        QByteArray b = TestSupport::readBytes(m_dir->path() + QLatin1Char('/') + name);
        return QString::fromLatin1(b)
            .replace(QLatin1Char('\r'), QStringLiteral("\\r"))
            .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    }
    Q_INVOKABLE void schreibe(const QString &name, const QString &text)
    {
        TestSupport::writeBytes(m_dir->path() + QLatin1Char('/') + name, text.toLatin1());
    }
    Q_INVOKABLE void antworte(int code)
    {
        // The callback is moved out and the field cleared before the call, so a question asked
        // from inside the callback is kept instead of being wiped.
        auto f = std::move(m_antwort);
        m_antwort = nullptr;
        m_frage.clear();
        Q_EMIT meldungChanged();
        // With no open question this only clears the shown question.
        if (f)
            f(code);
    }

    // TQSOEingabeHost
    void Hinweis(const QString &ueberschrift, const QString &hinweis) override
    {
        m_hinweise << ueberschrift + QStringLiteral(" | ") + hinweis;
        Q_EMIT meldungChanged();
    }
    void Gespeichert(const QString &ueberschrift, const QString &text) override
    {
        m_gespeichert << ueberschrift + QStringLiteral(" | ") + text;
        Q_EMIT meldungChanged();
    }
    // The default is ignored; a new question replaces any that is still open.
    void JaNeinFrage(const QString &ueberschrift, const QString &frage, bool, std::function<void(int)> antwort) override
    {
        m_frage = ueberschrift + QStringLiteral(" | ") + frage;
        m_antwort = std::move(antwort);
        Q_EMIT meldungChanged();
    }
    void HideAll() override
    {
        m_ablauf << QStringLiteral("HideAll");
        Q_EMIT meldungChanged();
    }
    void StartQSOListe() override
    {
        m_ablauf << QStringLiteral("StartQSOListe");
        Q_EMIT meldungChanged();
    }
    void setlQSOanz(const QString &s) override
    {
        // The base keeps the value that lQSOanz reads back.
        TQSOEingabeHost::setlQSOanz(s);
        Q_EMIT meldungChanged();
    }

Q_SIGNALS:
    void neuChanged();
    void meldungChanged();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TAppComboBoxTabelle> m_tab;
    std::unique_ptr<TVorgabewerte> m_v;
    std::unique_ptr<TLogbuch> m_log;
    std::unique_ptr<TQSOEingabe> m_e;
    QStringList m_hinweise;
    QStringList m_gespeichert;
    QString m_frage;
    QStringList m_ablauf;
    std::function<void(int)> m_antwort;
};

// Registered once the engine exists; the object's parent is the set-up, which deletes its children
// before the shared services.
static QuickTestZusatz zusatz([](QQmlEngine *, QObject *eltern) {
    qmlRegisterSingletonInstance("BriskoTest", 1, 0, "Umgebung", new EntryUmgebung(eltern));
});

#include "qml_entry.moc"
