/*
 * Tests how ToSetups picks the data folder and holds its settings. init points RegistryStore at
 * per-test user and system folders and moves the working directory into the temporary folder.
 * cleanup restores both, so registry values and "<arbeit>" refer only to the current test. The
 * data-folder table checks the order user, then system, then working directory, plus the trailing
 * separator and folder names with odd characters. It also checks that TLogbuch and TVorgabewerte
 * follow the same folder. Further tests cover default settings, oSetups() reaching the ToSetups
 * just built, and MenueStartOrdner creating or refusing <home>/Brisko.
 */
#include "TLogbuch.h"
#include "TVorgabewerte.h"
#include "ToSetups.h"

#include "RegistryStore.h"
#include "ToStrings.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

class tst_ToSetups : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void dataDirectory_data();
    void dataDirectory();
    void defaults();
    void accessorAndReplace();
    void menueStartOrdner_data();
    void menueStartOrdner();

private:
    std::optional<QTemporaryDir> m_tmp;
    QString m_alterOrdner;
    ToStrings m_strings;
};

namespace {
// ToSetups' own key and value name, so the tests write exactly where it reads.
const QString kKey = QString::fromLatin1(ToSetups::kRegistryKey);
const QString kWert = QString::fromLatin1(ToSetups::kRegistryWert);
} // namespace

void tst_ToSetups::initTestCase()
{
    // Test mode makes QStandardPaths use test locations instead of the user's real ones.
    QStandardPaths::setTestModeEnabled(true);
    // Saved once, so that cleanup can return to it after each test has changed it.
    m_alterOrdner = QDir::currentPath();
}

void tst_ToSetups::init()
{
    m_tmp.emplace();
    QVERIFY(m_tmp->isValid());
    QDir(m_tmp->path()).mkpath(QStringLiteral("user"));
    QDir(m_tmp->path()).mkpath(QStringLiteral("system"));
    QDir(m_tmp->path()).mkpath(QStringLiteral("arbeit"));
    RegistryStore::setScopeDirs(m_tmp->filePath(QStringLiteral("user")), m_tmp->filePath(QStringLiteral("system")));
    // The working directory becomes "arbeit", which is the fallback data folder when nothing is
    // configured.
    QVERIFY(QDir::setCurrent(m_tmp->filePath(QStringLiteral("arbeit"))));
}

void tst_ToSetups::cleanup()
{
    QDir::setCurrent(m_alterOrdner);
    // The scope folders are reset before m_tmp deletes the folders they pointed to.
    RegistryStore::setScopeDirs(QString(), QString());
    m_tmp.reset();
}

// user / system: value of "Datenverzeichnis" in that scope; aufruf: the
// folder handed to the constructor directly (which the stores that take a
// folder of their own follow too); "-" = not set. Expected: "<arbeit>"
// stands for the working directory.
void tst_ToSetups::dataDirectory_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("aufruf");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("no registry value") << "-"
                                       << "-"
                                       << "-"
                                       << "<arbeit>/";
    QTest::newRow("user value, separator appended") << "/daten/brisko"
                                                    << "-"
                                                    << "-"
                                                    << "/daten/brisko/";
    QTest::newRow("user value with separator kept") << "/daten/brisko/"
                                                    << "-"
                                                    << "-"
                                                    << "/daten/brisko/";
    QTest::newRow("user wins over system") << "/u"
                                           << "/s"
                                           << "-"
                                           << "/u/";
    // An empty user value counts as not set, so the system value is used.
    QTest::newRow("empty user value falls back to system") << ""
                                                           << "/s"
                                                           << "-"
                                                           << "/s/";
    QTest::newRow("only system") << "-"
                                 << "/s"
                                 << "-"
                                 << "/s/";
    // An empty value in both scopes falls back to the working directory, just as when nothing is
    // set.
    QTest::newRow("empty everywhere keeps working dir") << ""
                                                        << ""
                                                        << "-"
                                                        << "<arbeit>/";
    QTest::newRow("blanks in the folder name") << "/mein Ordner/Logbuch"
                                               << "-"
                                               << "-"
                                               << "/mein Ordner/Logbuch/";
    QTest::newRow("comma in the folder name") << "/a,b"
                                              << "-"
                                              << "-"
                                              << "/a,b/";
    // ':' and '\\' are ordinary name characters here: the files belong inside
    // the folder, not next to it as "funk:logbuch.csv".
    QTest::newRow("folder name ending in a colon") << "/daten/funk:"
                                                   << "-"
                                                   << "-"
                                                   << "/daten/funk:/";
    QTest::newRow("folder name ending in a backslash") << "/daten/funk\\"
                                                       << "-"
                                                       << "-"
                                                       << "/daten/funk\\/";
    // In the rows where the caller gives a folder, no registry value is written.
    QTest::newRow("given by the caller, separator appended") << "-"
                                                             << "-"
                                                             << "/daten/funk"
                                                             << "/daten/funk/";
    QTest::newRow("given by the caller, separator kept") << "-"
                                                         << "-"
                                                         << "/daten/funk/"
                                                         << "/daten/funk/";
    QTest::newRow("given by the caller, ending in a colon") << "-"
                                                            << "-"
                                                            << "/daten/funk:"
                                                            << "/daten/funk:/";
}

void tst_ToSetups::dataDirectory()
{
    QFETCH(QString, user);
    QFETCH(QString, system);
    QFETCH(QString, aufruf);
    QFETCH(QString, erwartet);
    if (user != QLatin1String("-"))
        QVERIFY(RegistryStore::writeValue(RegistryStore::Scope::User, kKey, kWert, user));
    if (system != QLatin1String("-"))
        QVERIFY(RegistryStore::writeValue(RegistryStore::Scope::System, kKey, kWert, system));
    // Replaced only after init has changed the working directory, so <arbeit> means the temporary
    // "arbeit" folder.
    erwartet.replace(QStringLiteral("<arbeit>"), QDir::currentPath());

    if (aufruf == QLatin1String("-")) {
        ToSetups setups;
        QCOMPARE(setups.GetDirs().DirDaten, erwartet);
        QCOMPARE(setups.DirDaten(), erwartet);
        // No row sets a temp folder, so DirTemp stays empty.
        QVERIFY(setups.GetDirs().DirTemp.isEmpty());
        return;
    }
    ToSetups s(aufruf);
    QCOMPARE(s.DirDaten(), erwartet);
    QCOMPARE(TLogbuch(aufruf).Pfad(), erwartet + QStringLiteral("logbuch.csv"));
    QCOMPARE(TVorgabewerte(aufruf).DirDaten(), erwartet);
    // Built without a folder, TVorgabewerte and TLogbuch still use the folder of the ToSetups
    // above, with logbuch.csv inside it.
    QCOMPARE(TVorgabewerte().DirDaten(), erwartet);
    QCOMPARE(TLogbuch().Pfad(), erwartet + QStringLiteral("logbuch.csv"));
}

void tst_ToSetups::defaults()
{
    // No folder argument and no registry value here. These checks fix the start values of the app,
    // extern and general settings.
    ToSetups s;
    const ToSetupApp app = s.GetApp();
    QCOMPARE(app.ListBoxVollBtn, false);
    QCOMPARE(app.EingabenOhneUppercase, false);
    QCOMPARE(app.Bluetooth, false);
    QVERIFY(app.PC_IP.isEmpty());
    const ToSetupExtern ex = s.GetExtern();
    QCOMPARE(ex.Web.https_alle, true);
    QCOMPARE(ex.Web.asynchron, false);
    QCOMPARE(ex.Programme.NutzeApp, true);
    QCOMPARE(s.GetSetupAllg(), 0);
    QCOMPARE(s.GlobScale, 1.0);
    QCOMPARE(s.preloadserlaubt, false);
    QCOMPARE(s.keinflackern, false);
}

void tst_ToSetups::accessorAndReplace()
{
    ToSetups s(m_tmp->path());
    // Building a ToSetups makes oSetups() return that same object, so code that uses the accessor
    // sees this instance.
    QCOMPARE(&oSetups(), &s);
    QCOMPARE(oSetups().DirDaten(), m_tmp->path() + QLatin1Char('/'));

    ToSetupApp app = s.GetApp();
    app.PC_IP = QStringLiteral("192.168.1.20");
    app.Bluetooth = true;
    // setApp replaces the app settings as a whole. Read back through oSetups(), both changed
    // fields are seen.
    s.setApp(app);
    QCOMPARE(oSetups().GetApp().PC_IP, QStringLiteral("192.168.1.20"));
    QCOMPARE(oSetups().GetApp().Bluetooth, true);
}

// A start from the menu: the configured folder wins; otherwise <home>/Brisko
// is made (keeping what is in it) and taken; a file in its place is refused
// without leaving the working directory. vorher: what <home>/Brisko is
// before ("-" missing, "ordner" with a logbook, "datei" a plain file).
void tst_ToSetups::menueStartOrdner_data()
{
    QTest::addColumn<QString>("konfiguriert");
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("nothing configured, folder missing") << ""
                                                        << "-" << true << "<home>/Brisko/";
    QTest::newRow("nothing configured, folder with a logbook") << ""
                                                               << "ordner" << true << "<home>/Brisko/";
    QTest::newRow("configured folder wins") << "/daten/funk"
                                            << "-" << true << "/daten/funk/";
    QTest::newRow("a file where the folder belongs") << ""
                                                     << "datei" << false << "<arbeit>/";
}

void tst_ToSetups::menueStartOrdner()
{
    QFETCH(QString, konfiguriert);
    QFETCH(QString, vorher);
    QFETCH(bool, ok);
    QFETCH(QString, erwartet);
    if (!konfiguriert.isEmpty())
        QVERIFY(RegistryStore::writeValue(RegistryStore::Scope::User, kKey, kWert, konfiguriert));
    // A home folder inside the temporary folder, handed to MenueStartOrdner directly.
    const QString home = m_tmp->filePath(QStringLiteral("home"));
    const QString ordner = home + QStringLiteral("/Brisko");
    QVERIFY(QDir().mkpath(home));
    const QString logbuch = ordner + QStringLiteral("/logbuch.csv");
    if (vorher == QLatin1String("ordner")) {
        QVERIFY(QDir().mkpath(ordner));
        QFile f(logbuch);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Five bytes; the size check at the end shows that the logbook survived.
        f.write("1;x\r\n");
    } else if (vorher == QLatin1String("datei")) {
        // An empty plain file named Brisko blocks creating the folder.
        QFile f(ordner);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    erwartet.replace(QStringLiteral("<home>"), home);
    erwartet.replace(QStringLiteral("<arbeit>"), QDir::currentPath());

    QString fehler;
    QCOMPARE(ToSetups::MenueStartOrdner(home, fehler), ok);
    // Success comes with an empty error text, and a refusal fills fehler with a text naming the
    // blocked path.
    QCOMPARE(fehler.isEmpty(), ok);
    if (!ok)
        QVERIFY2(fehler.contains(ordner), qPrintable(fehler));
    // A ToSetups built after the call reads the folder that was set, or the working directory
    // after a refusal.
    QCOMPARE(ToSetups().DirDaten(), erwartet);
    // Only the unconfigured start makes the folder.
    QCOMPARE(QFileInfo(ordner).isDir(), konfiguriert.isEmpty() && ok);
    if (vorher == QLatin1String("ordner"))
        QCOMPARE(QFileInfo(logbuch).size(), qint64(5));
}

QTEST_GUILESS_MAIN(tst_ToSetups)
#include "tst_ToSetups.moc"
