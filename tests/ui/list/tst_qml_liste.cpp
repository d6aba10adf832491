// Qt Quick Tests of the logbook screen. The list works on a temporary data
// directory; the test helper "ListeTest" writes the logbook and records the
// messages, and answers questions as told.
#include "TLogbuch.h"
#include "TQSOListe.h"
#include "TQSOListeMeldungen.h"
#include "TestSupport.h"
#include "TextFile.h"
#include "ToStrings.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(BriskoPlugin)

class ListeTest : public QObject, public TQSOListeMeldungen
{
    Q_OBJECT
    Q_PROPERTY(QStringList meldungen READ meldungen NOTIFY meldungenChanged)
    Q_PROPERTY(int antwort MEMBER m_antwort)

public:
    // Keeps the full file path that TLogbuch derives from the folder, so writing, removing,
    // copying and reading here all touch the same file the list under test loads.
    explicit ListeTest(const QString &dir)
        : m_pfad(TLogbuch(dir).Pfad())
    {
    }

    void Hinweis(const QString &u, const QString &t) override
    {
        // Each note is stored as "title | text" so QML can compare whole strings; the signal lets
        // bound views and waits in the tests see the new entry.
        m_meldungen.append(u + QStringLiteral(" | ") + t);
        Q_EMIT meldungenChanged();
    }
    void JaNeinFrage(const QString &u, const QString &t, bool ja, std::function<void(int)> antwort) override
    {
        // The recorded text ends in " | ja" or " | nein" after the given default, so a test can
        // tell which default was offered as well as what was asked.
        m_meldungen.append(u + QStringLiteral(" | ") + t + (ja ? QStringLiteral(" | ja") : QStringLiteral(" | nein")));
        Q_EMIT meldungenChanged();
        // The callback runs at once, inside the call, with the preset answer, so the list carries
        // on as if the question had been answered before it returns.
        antwort(m_antwort);
    }

    QStringList meldungen() const { return m_meldungen; }

    Q_INVOKABLE void leereMeldungen()
    {
        m_meldungen.clear();
        Q_EMIT meldungenChanged();
    }
    Q_INVOKABLE bool schreibe(const QStringList &zeilen) { return TextFile::write(m_pfad, zeilen); }
    Q_INVOKABLE bool entferne() { return QFile::remove(m_pfad); }
    Q_INVOKABLE bool vorhanden() const { return QFile::exists(m_pfad); }
    Q_INVOKABLE QStringList zeilen() const
    {
        bool exists = false;
        // Reads through the store's own reader on the folder of the path, giving the lines as the
        // program sees them; whether the file existed is dropped.
        return TLogbuch(QFileInfo(m_pfad).path()).LadeLogbuchZeilen(exists);
    }
    // A logbook written elsewhere (BRISKO_LOGBUCH) for looking at the list.
    Q_INVOKABLE QString fremdesLogbuch() const { return qEnvironmentVariable("BRISKO_LOGBUCH"); }
    Q_INVOKABLE bool uebernimm(const QString &quelle)
    {
        // The target is removed first because QFile::copy does not overwrite an existing file.
        QFile::remove(m_pfad);
        return QFile::copy(quelle, m_pfad);
    }
    Q_INVOKABLE QString bildOrdner() const { return qEnvironmentVariable("BRISKO_BILDER"); }

Q_SIGNALS:
    void meldungenChanged();

private:
    QString m_pfad;
    QStringList m_meldungen;
    // Starts as kJa; QML changes it through the antwort property before the step that asks.
    int m_antwort = kJa;
};

class Setup : public QObject
{
    Q_OBJECT

public:
    // The style is set here, before the test runner creates any QML engine, because QQuickStyle
    // has no effect once an engine has loaded controls.
    Setup() { QQuickStyle::setStyle(QStringLiteral("Material")); }

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        // The helper is made first because the list gets a pointer to it as the receiver of its
        // notes and questions; both live in the same temporary folder.
        m_test = std::make_unique<ListeTest>(m_dir.path());
        m_liste = std::make_unique<TQSOListe>(m_dir.path(), m_test.get());
        // The instance stays owned by the unique_ptr; QML only sees it as the singleton ListeTest
        // in module BriskoTest 1.0.
        qmlRegisterSingletonInstance("BriskoTest", 1, 0, "ListeTest", m_test.get());
    }

private:
    ToStrings m_strings;
    // Declared before the two pointers, so members are destroyed in reverse order: the list, then
    // the helper, and only then is the temporary folder removed.
    QTemporaryDir m_dir;
    std::unique_ptr<ListeTest> m_test;
    std::unique_ptr<TQSOListe> m_liste;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_liste, Setup)
#include "tst_qml_liste.moc"
