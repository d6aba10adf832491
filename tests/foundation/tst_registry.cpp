/*
 * Checks RegistryStore and the registry calls of ToStrings against INI files in a fresh temporary
 * folder per test. init() points the user and system scopes at two subfolders of it, and cleanup()
 * resets the scopes and deletes the folder, so no test sees another's files. Lookups try the user
 * file before the system file. A backslash key maps to a conf file below a scope folder plus an
 * INI group. Writes go to the user scope and fall back to the system scope when the user one
 * cannot be created.
 */
#include "RegistryStore.h"
#include "TestSupport.h"
#include "ToStrings.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The settings store: user scope first, then system scope, on INI files in
// temporary folders (never the real configuration).
class TstRegistry : public QObject
{
    Q_OBJECT

private:
    // The last part, 1, becomes the INI group [1] used by the conf texts below.
    static constexpr auto kKey = "Software\\Quorvin\\BRISKO\\1";
    // Created in init() and deleted in cleanup(), so each test function starts with empty scope
    // folders.
    QTemporaryDir *m_dir = nullptr;
    QString userDir() const { return m_dir->filePath("user"); }
    QString systemDir() const { return m_dir->filePath("system"); }
    static void writeConf(const QString &scopeDir, const QByteArray &text)
    {
        // QVERIFY in this static helper only leaves the helper, so a failed write shows up as a
        // failure and the test's own checks then run on a missing file.
        QVERIFY(QDir().mkpath(scopeDir + "/Quorvin"));
        QVERIFY(TestSupport::writeBytes(scopeDir + "/Quorvin/BRISKO.conf", text));
    }

private Q_SLOTS:
    // Test mode makes QStandardPaths report test locations, so even the default user scope checked
    // in defaultScopeFolders avoids the real configuration.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        RegistryStore::setScopeDirs(userDir(), systemDir());
    }
    void cleanup()
    {
        // Empty folders bring back the default scope folders, as defaultScopeFolders relies on.
        RegistryStore::setScopeDirs(QString(), QString());
        delete m_dir;
        m_dir = nullptr;
    }

    void lookup_data();
    void lookup();
    void keyMapping_data();
    void keyMapping();
    void defaultScopeFolders();
    void writeThenRead();
    void writeFailsWhenNoScopeIsWritable();
};

void TstRegistry::lookup_data()
{
    QTest::addColumn<QByteArray>("user"); // "-" = no file
    QTest::addColumn<QByteArray>("system"); // "-" = no file
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("ergebnis");

    // Exactly the form the README documents.
    QTest::newRow("user value") << QByteArray("[1]\nDatenverzeichnis=/home/me/Brisko Daten\n") << QByteArray("-")
                                << true << "/home/me/Brisko Daten";
    QTest::newRow("user wins over system")
        << QByteArray("[1]\nDatenverzeichnis=/u\n") << QByteArray("[1]\nDatenverzeichnis=/s\n") << true << "/u";
    QTest::newRow("no user file") << QByteArray("-") << QByteArray("[1]\nDatenverzeichnis=/s\n") << true << "/s";
    // An empty user value counts as not found while a system value exists, so /s is returned.
    QTest::newRow("user empty value falls back")
        << QByteArray("[1]\nDatenverzeichnis=\n") << QByteArray("[1]\nDatenverzeichnis=/s\n") << true << "/s";
    QTest::newRow("user value missing falls back")
        << QByteArray("[1]\nAnderes=x\n") << QByteArray("[1]\nDatenverzeichnis=/s\n") << true << "/s";
    QTest::newRow("user group missing falls back")
        << QByteArray("[2]\nDatenverzeichnis=/u2\n") << QByteArray("[1]\nDatenverzeichnis=/s\n") << true << "/s";
    // The user key opened with an empty value: the result is false and
    // ergebnis holds what was read.
    QTest::newRow("user empty, no system") << QByteArray("[1]\nDatenverzeichnis=\n") << QByteArray("-") << false << "";
    QTest::newRow("both empty") << QByteArray("[1]\nDatenverzeichnis=\n") << QByteArray("[1]\nDatenverzeichnis=\n")
                                << false << "";
    // The key maps to group [1], the system file only has [7] and there is no user file. Nothing
    // is read, so got keeps the caller's value.
    QTest::newRow("neither has the key keeps caller value")
        << QByteArray("-") << QByteArray("[7]\nDatenverzeichnis=/x\n") << false << "vorher";
    // A comma must not split the value: the whole folder name comes back.
    QTest::newRow("comma in folder name") << QByteArray("[1]\nDatenverzeichnis=/home/me/Funk, Logs\n")
                                          << QByteArray("-") << true << "/home/me/Funk, Logs";
    // Surrounding double quotes are removed and the comma inside is kept.
    QTest::newRow("quoted value") << QByteArray("[1]\nDatenverzeichnis=\"/home/me/a,b\"\n") << QByteArray("-") << true
                                  << "/home/me/a,b";
    // UTF-8 bytes in the file must come back as the umlaut in the expected string.
    QTest::newRow("umlaut utf-8") << QByteArray("[1]\nDatenverzeichnis=/home/j\xc3\xbcrgen/Log\n") << QByteArray("-")
                                  << true << "/home/jürgen/Log";
    // A file that is not valid INI fails the lookup and leaves the caller's value untouched.
    QTest::newRow("garbage file") << QByteArray("\x00\x01[[[=\n\xff") << QByteArray("-") << false << "vorher";
}

void TstRegistry::lookup()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, system);
    QFETCH(bool, result);
    QFETCH(QString, ergebnis);
    if (user != "-")
        writeConf(userDir(), user);
    if (system != "-")
        writeConf(systemDir(), system);
    ToStrings s;
    // Starting from "vorher" tells a lookup that wrote nothing apart from one that wrote an empty
    // string.
    QString got = "vorher";
    QCOMPARE(s.LeseRegistryString(kKey, "Datenverzeichnis", got), result);
    QCOMPARE(got, ergebnis);
}

void TstRegistry::keyMapping_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("mapped");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("group");
    QTest::newRow("program key") << "Software\\Quorvin\\BRISKO\\1" << true << "Quorvin/BRISKO.conf"
                                 << "1";
    // Parts after the program key join with / into the group, so a\b becomes a/b, while the file
    // stays the same.
    QTest::newRow("nested") << "Software\\Quorvin\\BRISKO\\a\\b" << true << "Quorvin/BRISKO.conf"
                            << "a/b";
    QTest::newRow("no group") << "Software\\Quorvin\\BRISKO" << true << "Quorvin/BRISKO.conf"
                              << "";
    // The first part matches without regard to case.
    QTest::newRow("lower-case software") << "software\\Quorvin\\BRISKO\\1" << true << "Quorvin/BRISKO.conf"
                                         << "1";
    // Empty parts from doubled or trailing backslashes are skipped.
    QTest::newRow("doubled separators") << "Software\\\\Quorvin\\BRISKO\\1\\" << true << "Quorvin/BRISKO.conf"
                                        << "1";
    // A key shorter than the program key maps to no file, and mapKey returns false.
    QTest::newRow("organisation only") << "Software\\Quorvin" << false << ""
                                       << "";
    QTest::newRow("empty") << "" << false << ""
                           << "";
}

void TstRegistry::keyMapping()
{
    QFETCH(QString, key);
    QFETCH(bool, mapped);
    QFETCH(QString, file);
    QFETCH(QString, group);
    QString f, g;
    // Only the user scope is mapped here, so f must be the conf path below userDir().
    QCOMPARE(RegistryStore::mapKey(RegistryStore::Scope::User, key, f, g), mapped);
    if (mapped) {
        QCOMPARE(f, userDir() + "/" + file);
        QCOMPARE(g, group);
    }
    ToStrings s;
    QString v = "x";
    if (!mapped)
        QVERIFY(!s.LeseRegistryString(key, "Datenverzeichnis", v));
}

void TstRegistry::defaultScopeFolders()
{
    // Clearing the folders that init() set shows the defaults: /etc/xdg for system and the generic
    // config location for user.
    RegistryStore::setScopeDirs(QString(), QString());
    QCOMPARE(RegistryStore::scopeDir(RegistryStore::Scope::System), QString("/etc/xdg"));
    QCOMPARE(RegistryStore::scopeDir(RegistryStore::Scope::User),
             QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    // Only the mapping is checked here; nothing is read from the real folders.
    QString f, g;
    QVERIFY(RegistryStore::mapKey(RegistryStore::Scope::System, kKey, f, g));
    QCOMPARE(f, QString("/etc/xdg/Quorvin/BRISKO.conf"));
}

void TstRegistry::writeThenRead()
{
    ToStrings s;
    // The last argument chooses what is stored. With 0 the string is written. With 5 the string is
    // ignored and the number is stored, as the read-back of "5" shows.
    QVERIFY(s.SchreibeRegistryString(kKey, "Datenverzeichnis", "/data/log, 2", 0));
    QVERIFY(s.SchreibeRegistryString(kKey, "Zaehler", "ignored", 5));
    // A deeper key adds a nested group rather than a new file.
    QVERIFY(s.SchreibeRegistryString("Software\\Quorvin\\BRISKO\\1\\tief", "x", "y", 0));
    QVERIFY(QFile::exists(userDir() + "/Quorvin/BRISKO.conf"));
    // While the user scope is writable, nothing reaches the system scope.
    QVERIFY(!QFile::exists(systemDir() + "/Quorvin/BRISKO.conf"));
    QString v;
    QVERIFY(s.LeseRegistryString(kKey, "Datenverzeichnis", v));
    QCOMPARE(v, QString("/data/log, 2"));
    QVERIFY(s.LeseRegistryString(kKey, "Zaehler", v));
    QCOMPARE(v, QString("5"));
    QVERIFY(s.LeseRegistryString("Software\\Quorvin\\BRISKO\\1\\tief", "x", v));
    QCOMPARE(v, QString("y"));
    // The user file is INI text with the documented section and key.
    const QByteArray text = TestSupport::readBytes(userDir() + "/Quorvin/BRISKO.conf");
    QVERIFY(text.contains("[1]"));
    QVERIFY(text.contains("Datenverzeichnis="));
}

void TstRegistry::writeFailsWhenNoScopeIsWritable()
{
    // Both scope folders below a plain file: nothing can be created.
    QVERIFY(TestSupport::writeBytes(m_dir->filePath("blocker"), "x"));
    // Both scope folders lie below a plain file, so neither can be created and the write fails.
    RegistryStore::setScopeDirs(m_dir->filePath("blocker/u"), m_dir->filePath("blocker/s"));
    ToStrings s;
    QVERIFY(!s.SchreibeRegistryString(kKey, "Datenverzeichnis", "/x", 0));
    // Falls back to the system scope when only the user scope is blocked.
    RegistryStore::setScopeDirs(m_dir->filePath("blocker/u"), systemDir());
    QVERIFY(s.SchreibeRegistryString(kKey, "Datenverzeichnis", "/x", 0));
    // The value lands in the system file because the user scope still cannot be created.
    QVERIFY(QFile::exists(systemDir() + "/Quorvin/BRISKO.conf"));
}

QTEST_APPLESS_MAIN(TstRegistry)
#include "tst_registry.moc"
