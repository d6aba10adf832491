// The device settings in BRISKO.conf: groups [Funkgeraet] and [Rotor].

#include "RegistryStore.h"
#include "TGeraetEinstellung.h"
#include "TestSupport.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Each test points RegistryStore at two fresh temporary directories, the user scope and the system
// scope, so no test reads a file written by another.
class TstGeraetEinstellung : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fehlendeGruppeGibtStandard();
    void schreibenUndLesen();
    void werteAusDerDatei_data();
    void werteAusDerDatei();
    void systemWeitWennNutzerFehlt();

private:
    // Both scopes keep the settings file at the same relative path, so one helper serves the user
    // and the system directory.
    QString conf(const QString &dir) const { return dir + QStringLiteral("/Quorvin/BRISKO.conf"); }
    std::unique_ptr<QTemporaryDir> m_nutzer;
    std::unique_ptr<QTemporaryDir> m_system;
};

void TstGeraetEinstellung::init()
{
    // Assigning new directories destroys the previous test's QTemporaryDir objects, which removes
    // their directories.
    m_nutzer = std::make_unique<QTemporaryDir>();
    m_system = std::make_unique<QTemporaryDir>();
    // The user directory comes first and the system directory second; the later tests write into
    // m_nutzer or m_system to choose a scope.
    RegistryStore::setScopeDirs(m_nutzer->path(), m_system->path());
}

void TstGeraetEinstellung::cleanup()
{
    // Empty scope paths are set so that no later code keeps using directories that are about to be
    // deleted.
    RegistryStore::setScopeDirs({}, {});
}

void TstGeraetEinstellung::fehlendeGruppeGibtStandard()
{
    // Neither scope has a file, so lese must return exactly a default-constructed value: inactive,
    // 1000 ms polling and data mode FT8.
    const TGeraetEinstellung e = TGeraetEinstellung::lese(QStringLiteral("Funkgeraet"));
    QCOMPARE(e, TGeraetEinstellung());
    QVERIFY(!e.aktiv());
    QCOMPARE(e.abfrageMs, 1000);
    QCOMPARE(e.datenmode, QStringLiteral("FT8"));
}

void TstGeraetEinstellung::schreibenUndLesen()
{
    TGeraetEinstellung rig;
    rig.modell = 2;
    rig.anschluss = QStringLiteral("127.0.0.1:4532");
    rig.abfrageMs = 500;
    rig.datenmode = QStringLiteral("FT4");
    TGeraetEinstellung rot;
    rot.modell = 603;
    rot.anschluss = QStringLiteral("/dev/ttyUSB1");
    rot.baud = 9600;
    // schreibe reports success; both groups end up in the same user-scope file.
    QVERIFY(rig.schreibe(QStringLiteral("Funkgeraet")));
    QVERIFY(rot.schreibe(QStringLiteral("Rotor")));

    QCOMPARE(TGeraetEinstellung::lese(QStringLiteral("Funkgeraet")), rig);
    QCOMPARE(TGeraetEinstellung::lese(QStringLiteral("Rotor")), rot);

    // The file a person edits: one group per device, the documented keys.
    QSettings ini(conf(m_nutzer->path()), QSettings::IniFormat);
    // Numbers come back as their decimal text, and abfrageMs is stored under the key Abfrage.
    QCOMPARE(ini.value(QStringLiteral("Funkgeraet/Modell")).toString(), QStringLiteral("2"));
    QCOMPARE(ini.value(QStringLiteral("Funkgeraet/Anschluss")).toString(), QStringLiteral("127.0.0.1:4532"));
    QCOMPARE(ini.value(QStringLiteral("Funkgeraet/Abfrage")).toString(), QStringLiteral("500"));
    QCOMPARE(ini.value(QStringLiteral("Funkgeraet/Datenmode")).toString(), QStringLiteral("FT4"));
    QCOMPARE(ini.value(QStringLiteral("Rotor/Baud")).toString(), QStringLiteral("9600"));
}

void TstGeraetEinstellung::werteAusDerDatei_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<int>("modell");
    QTest::addColumn<QString>("anschluss");
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("abfrage");
    QTest::addColumn<QString>("datenmode");
    // Blanks around values are trimmed and the data mode is upper-cased, so " 3073 " becomes 3073
    // and "js8" becomes "JS8".
    QTest::newRow("by hand, with blanks")
        << QByteArray("[Funkgeraet]\nModell= 3073 \nAnschluss= /dev/ttyUSB0 \nBaud=38400\nAbfrage=250\nDatenmode=js8\n")
        << 3073 << "/dev/ttyUSB0" << 38400 << 250 << "JS8";
    // Values that do not parse as numbers keep the defaults 0, 0 and 1000, and an empty Datenmode
    // falls back to FT8. Anschluss is absent and stays empty.
    QTest::newRow("not numbers keep defaults")
        << QByteArray("[Funkgeraet]\nModell=abc\nBaud=schnell\nAbfrage=oft\nDatenmode=\n") << 0 << "" << 0 << 1000
        << "FT8";
    // Negative model and baud values become 0. Abfrage=-1 is not reset to 1000 but raised to 100,
    // the lowest interval the reader allows.
    QTest::newRow("negative values") << QByteArray("[Funkgeraet]\nModell=-5\nBaud=-9600\nAbfrage=-1\n") << 0 << "" << 0
                                     << 100 << "FT8";
    // A zero interval would poll without pause and load the radio's CAT port.
    QTest::newRow("interval raised to the minimum")
        << QByteArray("[Funkgeraet]\nModell=1\nAbfrage=0\n") << 1 << "" << 0 << 100 << "FT8";
}

void TstGeraetEinstellung::werteAusDerDatei()
{
    QFETCH(QByteArray, inhalt);
    // The scope directory must exist before the file can be written into it.
    QVERIFY(QDir().mkpath(m_nutzer->path() + QStringLiteral("/Quorvin")));
    QVERIFY(TestSupport::writeBytes(conf(m_nutzer->path()), inhalt));
    const TGeraetEinstellung e = TGeraetEinstellung::lese(QStringLiteral("Funkgeraet"));
    // QTEST compares each field with the column of the same name in the current data row.
    QTEST(e.modell, "modell");
    QTEST(e.anschluss, "anschluss");
    QTEST(e.baud, "baud");
    QTEST(e.abfrageMs, "abfrage");
    QTEST(e.datenmode, "datenmode");
}

void TstGeraetEinstellung::systemWeitWennNutzerFehlt()
{
    QVERIFY(QDir().mkpath(m_system->path() + QStringLiteral("/Quorvin")));
    // Only the system scope holds a file, so lese falls back to it for the Rotor group.
    QVERIFY(TestSupport::writeBytes(conf(m_system->path()), "[Rotor]\nModell=2\nAnschluss=127.0.0.1:4533\n"));
    const TGeraetEinstellung e = TGeraetEinstellung::lese(QStringLiteral("Rotor"));
    QCOMPARE(e.modell, 2);
    QCOMPARE(e.anschluss, QStringLiteral("127.0.0.1:4533"));
    // The system file has no Funkgeraet group, so that device stays inactive.
    QVERIFY(!TGeraetEinstellung::lese(QStringLiteral("Funkgeraet")).aktiv());
}

QTEST_GUILESS_MAIN(TstGeraetEinstellung)
#include "tst_geraeteinstellung.moc"
