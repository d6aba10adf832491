/*
 * Unit tests for TEigDatenCtrl, run without a GUI on a fresh Umgebung for each test. Each test
 * builds a TAppComboBoxTabelle on the temporary data folder, which loads the history files, and
 * hands it to the controller together with the default values. The tests check four things: a
 * setter updates the remembered value at once, while Bestaetigt or Verlassen writes the history
 * file and eigdaten.txt; the history is reordered and kept to ten entries; an unreadable history
 * survives a failed save; and entry text is cleaned.
 */
#include "TAppComboBox.h"
#include "TAppComboBoxTabelle.h"
#include "TEigDatenCtrl.h"

#include "ScreensTestSupport.h"
#include "TestSupport.h"
#include "TextFile.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace ScreensTest;

class tst_TEigDatenCtrl : public QObject
{
    Q_OBJECT

private:
    // Reads a file from the test's data folder back as its list of lines, so comparisons do not
    // depend on the CR LF line ends.
    QStringList zeilen(const QString &name) const { return TextFile::read(m_u->datei(name)).lines; }
    // The picker table on the test's data directory (loads the histories).
    std::unique_ptr<TAppComboBoxTabelle> picker()
    {
        return std::make_unique<TAppComboBoxTabelle>(m_u->daten + QLatin1Char('/'));
    }

    // Recreated in init() and dropped in cleanup(), so each test starts with an empty temporary
    // data folder and fresh services.
    std::unique_ptr<Umgebung> m_u;

private Q_SLOTS:
    // Test mode points QStandardPaths at test locations instead of the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { m_u = std::make_unique<Umgebung>(); }
    void cleanup() { m_u.reset(); }

    void bestaetigen();
    void verlassen();
    void historie_data();
    void historie();
    void unlesbareHistorie();
    void bereinigt_data();
    void bereinigt();
};

void tst_TEigDatenCtrl::bestaetigen()
{
    // Two callsigns already stored; the picker must offer them in file order.
    QVERIFY(TestSupport::writeBytes(m_u->datei(QStringLiteral("meincall.txt")), "DL1ABC\r\nDK9XYZ\r\n"));
    m_u->vorgabewerte.slastMeinLoc = QStringLiteral("JO31AB");
    // The picker is built after the history file exists, because it loads the histories when it is
    // constructed.
    const auto p = picker();
    TEigDatenCtrl ctrl(m_u->vorgabewerte, *p);
    QCOMPARE(p->comboeditMeinCall->TSAuswahl(), (QStringList{QStringLiteral("DL1ABC"), QStringLiteral("DK9XYZ")}));

    QSignalSpy zusammenfassung(&ctrl, &TEigDatenCtrl::zusammenfassungGeaendert);
    ctrl.setMeinCall(QStringLiteral("DO1NEU"));
    // Every change is remembered for the entry at once; files wait for Enter.
    QCOMPARE(m_u->vorgabewerte.slastMeinCall, QStringLiteral("DO1NEU"));
    QCOMPARE(p->comboeditMeinCall->getText(), QStringLiteral("DO1NEU"));
    QVERIFY(!QFile::exists(m_u->datei(QStringLiteral("eigdaten.txt"))));

    // Confirming the callsign returns the field that comes next, here the locator. It also puts
    // the new call at the top of the history and writes eigdaten.txt as a call line and a locator
    // line, the locator taken from slastMeinLoc.
    QCOMPARE(ctrl.Bestaetigt(TEigDatenCtrl::MeinCall), int(TEigDatenCtrl::MeinLoc));
    QCOMPARE(zeilen(QStringLiteral("meincall.txt")),
             (QStringList{QStringLiteral("DO1NEU"), QStringLiteral("DL1ABC"), QStringLiteral("DK9XYZ")}));
    QCOMPARE(TestSupport::readBytes(m_u->datei(QStringLiteral("eigdaten.txt"))), QByteArray("DO1NEU\r\nJO31AB\r\n"));
    QCOMPARE(zusammenfassung.size(), 1);
    // The picker's list is refreshed as well, so the confirmed call is offered first.
    QCOMPARE(p->comboeditMeinCall->TSAuswahl().value(0), QStringLiteral("DO1NEU"));

    ctrl.setMeinLoc(QStringLiteral("JN58TD"));
    // Confirming the locator leads back to the callsign field, and eigdaten.txt now pairs DO1NEU
    // with JN58TD.
    QCOMPARE(ctrl.Bestaetigt(TEigDatenCtrl::MeinLoc), int(TEigDatenCtrl::MeinCall));
    QCOMPARE(zeilen(QStringLiteral("meinloc.txt")), QStringList{QStringLiteral("JN58TD")});
    QCOMPARE(TestSupport::readBytes(m_u->datei(QStringLiteral("eigdaten.txt"))), QByteArray("DO1NEU\r\nJN58TD\r\n"));
    QCOMPARE(zusammenfassung.size(), 2);
}

void tst_TEigDatenCtrl::verlassen()
{
    const auto p = picker();
    TEigDatenCtrl ctrl(m_u->vorgabewerte, *p);
    QSignalSpy zusammenfassung(&ctrl, &TEigDatenCtrl::zusammenfassungGeaendert);
    ctrl.setMeinLoc(QStringLiteral("JO31AB"));
    // Leaving a field saves as confirming does, but zusammenfassungGeaendert is not emitted.
    ctrl.Verlassen(TEigDatenCtrl::MeinLoc);
    QCOMPARE(zeilen(QStringLiteral("meinloc.txt")), QStringList{QStringLiteral("JO31AB")});
    // No callsign was set, so the first line of eigdaten.txt is empty and the file starts with a
    // bare CR LF.
    QCOMPARE(TestSupport::readBytes(m_u->datei(QStringLiteral("eigdaten.txt"))), QByteArray("\r\nJO31AB\r\n"));
    QCOMPARE(zusammenfassung.size(), 0);

    // An empty callsign does not enter the history, the file is written anyway.
    ctrl.Verlassen(TEigDatenCtrl::MeinCall);
    QCOMPARE(zeilen(QStringLiteral("meincall.txt")), QStringList());
}

// History file before, the value confirmed, the file after.
void tst_TEigDatenCtrl::historie_data()
{
    QTest::addColumn<QStringList>("vorher");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<QStringList>("nachher");

    QTest::newRow("neu") << QStringList() << "DL1ABC" << QStringList{"DL1ABC"};
    QTest::newRow("nach oben") << QStringList{"DL1ABC", "DK9XYZ"} << "DK9XYZ" << QStringList{"DK9XYZ", "DL1ABC"};
    // Equal without regard to case: moves up with its stored spelling.
    QTest::newRow("gross klein") << QStringList{"DL1ABC", "dk9xyz"} << "DK9XYZ" << QStringList{"dk9xyz", "DL1ABC"};
    // Eleven calls, DL1A to DL11A, are stored. Confirming a new call keeps it plus the first nine
    // (DL1A to DL9A), ten lines in all, so DL10A and DL11A fall off.
    QStringList elf;
    for (int i = 1; i <= 11; ++i)
        elf.append(QStringLiteral("DL%1A").arg(i));
    QStringList zehn = QStringList{"DO1NEU"} + elf.mid(0, 9);
    QTest::newRow("hoechstens zehn") << elf << "DO1NEU" << zehn;
}

void tst_TEigDatenCtrl::historie()
{
    QFETCH(QStringList, vorher);
    QFETCH(QString, wert);
    QFETCH(QStringList, nachher);

    const QString pfad = m_u->datei(QStringLiteral("meincall.txt"));
    // An empty "before" list means no history file at all, which tests the very first write.
    if (!vorher.isEmpty())
        QVERIFY(TextFile::write(pfad, vorher));
    const auto p = picker();
    TEigDatenCtrl ctrl(m_u->vorgabewerte, *p);
    ctrl.setMeinCall(wert);
    ctrl.Bestaetigt(TEigDatenCtrl::MeinCall);
    QCOMPARE(zeilen(QStringLiteral("meincall.txt")), nachher);
}

// A history that exists but cannot be read is never replaced by a short one.
void tst_TEigDatenCtrl::unlesbareHistorie()
{
    const QString pfad = m_u->datei(QStringLiteral("meincall.txt"));
    QVERIFY(TestSupport::writeBytes(pfad, "DL1ABC\r\n"));
    // Write-only permission leaves the file in place but makes it fail to open for reading.
    QVERIFY(QFile::setPermissions(pfad, QFileDevice::WriteOwner));
    // Root can read any file whatever its permissions, so the case cannot be produced then.
    if (QFile(pfad).open(QIODevice::ReadOnly))
        QSKIP("files stay readable for this user (root)");
    const auto p = picker();
    p->comboeditMeinCall->setText(QStringLiteral("DO1NEU"));
    p->comboeditMeinCall->AddText();
    QString fehler;
    // SaveFile must refuse and report through fehler rather than overwrite the unread history with
    // the one new entry.
    QVERIFY(!p->comboeditMeinCall->SaveFile(TAppComboBoxTabelle::kMaxWerte, &fehler));
    // Read permission is given back so the unchanged content can be read and compared.
    QVERIFY(QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(TestSupport::readBytes(pfad), QByteArray("DL1ABC\r\n"));
}

void tst_TEigDatenCtrl::bereinigt_data()
{
    QTest::addColumn<int>("feld");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("text");

    QTest::newRow("call klein") << int(TEigDatenCtrl::MeinCall) << "dl1abc/p"
                                << "DL1ABC/P";
    // In a callsign, letters are upper-cased and hyphen and blank stay, while underscore and
    // semicolon are dropped.
    QTest::newRow("call zeichen") << int(TEigDatenCtrl::MeinCall) << "dl-1 a_b;c"
                                  << "DL-1 ABC";
    QTest::newRow("loc") << int(TEigDatenCtrl::MeinLoc) << "jo31ab"
                         << "JO31AB";
    // In a locator, Y, Z and blanks are dropped and the rest is upper-cased: "yz31 ab" becomes
    // "31AB".
    QTest::newRow("loc ohne y z") << int(TEigDatenCtrl::MeinLoc) << "yz31 ab"
                                  << "31AB";
}

void tst_TEigDatenCtrl::bereinigt()
{
    QFETCH(int, feld);
    QFETCH(QString, eingabe);
    QFETCH(QString, text);
    QCOMPARE(TEigDatenCtrl::Bereinigt(feld, eingabe), text);
}

QTEST_GUILESS_MAIN(tst_TEigDatenCtrl)
#include "tst_teigdatenctrl.moc"
