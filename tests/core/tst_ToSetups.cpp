#include "TFileBaseObj.h"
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
    void folderGivenByCaller_data();
    void folderGivenByCaller();
    void addBackSlash_data();
    void addBackSlash();

private:
    std::optional<QTemporaryDir> m_tmp;
    QString m_alterOrdner;
    ToStrings m_strings;
};

namespace {
const QString kKey = QString::fromLatin1(ToSetups::kRegistryKey);
const QString kWert = QString::fromLatin1(ToSetups::kRegistryWert);
} // namespace

void tst_ToSetups::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_alterOrdner = QDir::currentPath();
}

void tst_ToSetups::init()
{
    m_tmp.emplace();
    QVERIFY(m_tmp->isValid());
    QDir(m_tmp->path()).mkpath(QStringLiteral("user"));
    QDir(m_tmp->path()).mkpath(QStringLiteral("system"));
    QDir(m_tmp->path()).mkpath(QStringLiteral("arbeit"));
    RegistryStore::setScopeDirs(m_tmp->filePath(QStringLiteral("user")),
                                m_tmp->filePath(QStringLiteral("system")));
    QVERIFY(QDir::setCurrent(m_tmp->filePath(QStringLiteral("arbeit"))));
}

void tst_ToSetups::cleanup()
{
    QDir::setCurrent(m_alterOrdner);
    RegistryStore::setScopeDirs(QString(), QString());
    m_tmp.reset();
}

// user / system: value of "Datenverzeichnis" in that scope; "-" = not set.
// Expected: "<arbeit>" stands for the working directory.
void tst_ToSetups::dataDirectory_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("no registry value") << "-" << "-" << "<arbeit>/";
    QTest::newRow("user value, separator appended") << "/daten/brisko" << "-" << "/daten/brisko/";
    QTest::newRow("user value with separator kept") << "/daten/brisko/" << "-" << "/daten/brisko/";
    QTest::newRow("user wins over system") << "/u" << "/s" << "/u/";
    QTest::newRow("empty user value falls back to system") << "" << "/s" << "/s/";
    QTest::newRow("only system") << "-" << "/s" << "/s/";
    QTest::newRow("empty everywhere keeps working dir") << "" << "" << "<arbeit>/";
    QTest::newRow("blanks in the folder name") << "/mein Ordner/Logbuch" << "-" << "/mein Ordner/Logbuch/";
    QTest::newRow("comma in the folder name") << "/a,b" << "-" << "/a,b/";
    // ':' and '\\' are ordinary name characters here: the files belong inside
    // the folder, not next to it as "funk:logbuch.csv".
    QTest::newRow("folder name ending in a colon") << "/daten/funk:" << "-" << "/daten/funk:/";
    QTest::newRow("folder name ending in a backslash") << "/daten/funk\\" << "-" << "/daten/funk\\/";
}

void tst_ToSetups::dataDirectory()
{
    QFETCH(QString, user);
    QFETCH(QString, system);
    QFETCH(QString, erwartet);
    if (user != QLatin1String("-"))
        QVERIFY(RegistryStore::writeValue(RegistryStore::Scope::User, kKey, kWert, user));
    if (system != QLatin1String("-"))
        QVERIFY(RegistryStore::writeValue(RegistryStore::Scope::System, kKey, kWert, system));
    erwartet.replace(QStringLiteral("<arbeit>"), QDir::currentPath());

    ToSetups setups;
    QCOMPARE(setups.GetDirs().DirDaten, erwartet);
    QCOMPARE(setups.DirDaten(), erwartet);
    QVERIFY(setups.GetDirs().DirTemp.isEmpty());
}

void tst_ToSetups::defaults()
{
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
    QVERIFY(s.GlobCall.isEmpty());
    QCOMPARE(s.preloadserlaubt, false);
    QCOMPARE(s.keinflackern, false);
}

void tst_ToSetups::accessorAndReplace()
{
    ToSetups s(m_tmp->path());
    QCOMPARE(&oSetups(), &s);
    QCOMPARE(oSetups().DirDaten(), m_tmp->path() + QLatin1Char('/'));

    ToSetupApp app = s.GetApp();
    app.PC_IP = QStringLiteral("192.168.1.20");
    app.Bluetooth = true;
    s.setApp(app);
    QCOMPARE(oSetups().GetApp().PC_IP, QStringLiteral("192.168.1.20"));
    QCOMPARE(oSetups().GetApp().Bluetooth, true);
    // GetApp hands out a copy.
    ToSetupApp kopie = s.GetApp();
    kopie.PC_IP.clear();
    QCOMPARE(s.GetApp().PC_IP, QStringLiteral("192.168.1.20"));
}

// A folder handed in directly follows the same rule in the settings and in
// the stores that take a folder of their own.
void tst_ToSetups::folderGivenByCaller_data()
{
    QTest::addColumn<QString>("ordner");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("appended") << "/daten/funk" << "/daten/funk/";
    QTest::newRow("kept") << "/daten/funk/" << "/daten/funk/";
    QTest::newRow("ending in a colon") << "/daten/funk:" << "/daten/funk:/";
}

void tst_ToSetups::folderGivenByCaller()
{
    QFETCH(QString, ordner);
    QFETCH(QString, erwartet);
    ToSetups s(ordner);
    QCOMPARE(s.DirDaten(), erwartet);
    QCOMPARE(TLogbuch(ordner).Pfad(), erwartet + QStringLiteral("logbuch.csv"));
    QCOMPARE(TVorgabewerte(ordner).DirDaten(), erwartet);
    QCOMPARE(TVorgabewerte().DirDaten(), erwartet);
    QCOMPARE(TLogbuch().Pfad(), erwartet + QStringLiteral("logbuch.csv"));
}

void tst_ToSetups::addBackSlash_data()
{
    QTest::addColumn<QString>("ein");
    QTest::addColumn<QString>("aus");
    QTest::newRow("empty stays empty") << "" << "";
    QTest::newRow("root") << "/" << "/";
    QTest::newRow("appended") << "/a/b" << "/a/b/";
    QTest::newRow("kept") << "/a/b/" << "/a/b/";
    QTest::newRow("relative") << "daten" << "daten/";
}

void tst_ToSetups::addBackSlash()
{
    QFETCH(QString, ein);
    QFETCH(QString, aus);
    QCOMPARE(TFileBaseObj::AddBackSlash(ein), aus);
}

QTEST_GUILESS_MAIN(tst_ToSetups)
#include "tst_ToSetups.moc"
