/*
 * Unit tests for TExportCtrl, built in init() on a fresh Umgebung with the recording notices and
 * PC link, its ADIF export aimed at the temporary desktop folder. Each test writes logbuch.csv
 * into the data folder, sets the check boxes (at most one stays checked) and the date range, then
 * presses a tool button. It then looks at the desktop file, the recorded notices, the targets
 * handed to the shell or the link's calls. Data-driven tests cover the check box logic, the
 * cleaning of the IP field and the notices of exports that yield nothing.
 */
#include "TExportCtrl.h"

#include "ScreensTestSupport.h"
#include "TestSupport.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace ScreensTest;

class tst_TExportCtrl : public QObject
{
    Q_OBJECT

private:
    // On failure QVERIFY returns only from this helper, so the calling test goes on running.
    void schreibeLogbuch(const QByteArray &inhalt)
    {
        QVERIFY(TestSupport::writeBytes(m_u->datei(QStringLiteral("logbuch.csv")), inhalt));
    }

    std::unique_ptr<Umgebung> m_u;
    std::unique_ptr<TExportCtrl> m_ctrl;

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        m_u = std::make_unique<Umgebung>();
        m_ctrl = std::make_unique<TExportCtrl>(m_u->notices, m_u->link);
        // BRISKO_EXPORT.ADI is then written into the Umgebung's desktop folder, where the tests
        // look for it.
        m_ctrl->exportADIF()->setDesktopOrdner(m_u->desktop);
    }
    void cleanup()
    {
        // The controller is destroyed before the Umgebung whose notices and link it was built
        // with.
        m_ctrl.reset();
        m_u.reset();
    }

    void optionen_data();
    void optionen();
    void datumTexte();
    void editIPBereinigt_data();
    void editIPBereinigt();
    void exportDatei();
    void exportMeldungen_data();
    void exportMeldungen();
    void emailSenden();
    void tarvane();
};

// Clicks on the three check boxes ("L" letztes QSO, "A" alle, "B" Bereich;
// lower case switches off) and what the screen shows afterwards.
void tst_TExportCtrl::optionen_data()
{
    QTest::addColumn<QString>("klicks");
    QTest::addColumn<QString>("an");
    QTest::addColumn<bool>("datumEnabled");
    QTest::addColumn<QString>("toolBtn2");

    const QString datei = QStringLiteral("Exportdatei erstellen");
    const QString mail = QStringLiteral("EMail senden");
    QTest::newRow("start") << ""
                           << "" << false << datei;
    // Only "letztes QSO" turns the second button into mail sending; every other state shown here
    // creates a file.
    QTest::newRow("letztes QSO") << "L"
                                 << "L" << false << mail;
    QTest::newRow("alle nach letztem") << "LA"
                                       << "A" << false << datei;
    QTest::newRow("letztes nach alle") << "AL"
                                       << "L" << false << mail;
    QTest::newRow("bereich") << "B"
                             << "B" << true << datei;
    QTest::newRow("bereich nach letztem") << "LB"
                                          << "B" << true << datei;
    QTest::newRow("bereich aus") << "Bb"
                                 << "" << false << datei;
    QTest::newRow("bereich wieder an") << "BbB"
                                       << "B" << true << datei;
    QTest::newRow("letztes aus") << "Ll"
                                 << "" << false << datei;
    QTest::newRow("alle nach bereich") << "BA"
                                       << "A" << false << datei;
    // Unchecking a box that is not checked leaves the checked one as it was.
    QTest::newRow("fremdes aus aendert nichts") << "Al"
                                                << "A" << false << datei;
    // Checking an already checked box changes nothing.
    QTest::newRow("zweimal an") << "BB"
                                << "B" << true << datei;
}

void tst_TExportCtrl::optionen()
{
    QFETCH(QString, klicks);
    QFETCH(QString, an);
    QFETCH(bool, datumEnabled);
    QFETCH(QString, toolBtn2);

    TExportCtrl *ex = m_ctrl.get();
    QSignalSpy spy(m_ctrl.get(), &TExportCtrl::toolBtn2TextChanged);
    // Upper case checks a box and lower case unchecks it; the switch maps both cases to the same
    // setter.
    for (const QChar k : klicks) {
        const bool ein = k.isUpper();
        switch (k.toUpper().unicode()) {
        case u'L':
            ex->setCbExportLetztesQSO(ein);
            break;
        case u'A':
            ex->setCbExportAlle(ein);
            break;
        case u'B':
            ex->setCbExportBereich(ein);
            break;
        }
    }
    // Rebuilds the checked boxes as letters in L, A, B order to compare with the row.
    QString ist;
    if (ex->cbExportLetztesQSO())
        ist += u'L';
    if (ex->cbExportAlle())
        ist += u'A';
    if (ex->cbExportBereich())
        ist += u'B';
    QCOMPARE(ist, an);
    QCOMPARE(ex->datumEnabled(), datumEnabled);
    QCOMPARE(m_ctrl->toolBtn2Text(), toolBtn2);
    // The same text read through the Qt property system, as QML reads it.
    QCOMPARE(m_ctrl->property("toolBtn2Text").toString(), toolBtn2);
    // The "start" row makes no clicks, so only rows with clicks must see toolBtn2TextChanged.
    if (!klicks.isEmpty())
        QVERIFY(!spy.isEmpty());
}

void tst_TExportCtrl::datumTexte()
{
    QSignalSpy optionen(m_ctrl.get(), &TExportCtrl::optionenChanged);
    QSignalSpy von(m_ctrl.get(), &TExportCtrl::slastexportvonChanged);
    QSignalSpy bis(m_ctrl.get(), &TExportCtrl::slastexportbisChanged);

    m_ctrl->setCbExportBereich(true);
    QCOMPARE(optionen.count(), 1);
    // Setting the value it already has emits no second optionenChanged.
    m_ctrl->setCbExportBereich(true);
    QCOMPARE(optionen.count(), 1);

    m_ctrl->setSlastexportvon(QStringLiteral("01.01.2021"));
    m_ctrl->setSlastexportbis(QStringLiteral("31.01.2021"));
    QCOMPARE(m_ctrl->slastexportvon(), QStringLiteral("01.01.2021"));
    QCOMPARE(m_ctrl->slastexportbis(), QStringLiteral("31.01.2021"));
    QCOMPARE(von.count(), 1);
    QCOMPARE(bis.count(), 1);

    // Switching the range off keeps the texts; they still count as a range.
    m_ctrl->setCbExportBereich(false);
    QCOMPARE(m_ctrl->slastexportvon(), QStringLiteral("01.01.2021"));
    QCOMPARE(m_ctrl->auswahl().von, QStringLiteral("01.01.2021"));
    QCOMPARE(m_ctrl->auswahl().bis, QStringLiteral("31.01.2021"));
    m_ctrl->setSlastexportvon(QString());
    // Clearing the from-date is a change, so it emits a second time.
    QCOMPARE(von.count(), 2);
}

void tst_TExportCtrl::editIPBereinigt_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("feld");

    QTest::newRow("adresse") << "192.168.1.20"
                             << "192.168.1.20";
    QTest::newRow("buchstabe") << "192.168.1.2a"
                               << "192.168.1.2";
    // A comma is not kept, so "192,168" runs together as "192168".
    QTest::newRow("komma") << "192,168"
                           << "192168";
    // Everything except digits, dots and blanks is dropped: "IP:" and the newline go, but the
    // blank after the colon stays.
    QTest::newRow("eingefuegt mit text") << "IP: 10.0.0.7\n"
                                         << " 10.0.0.7";
    // Cleaned before cut: a long pasted text keeps its whole address.
    QTest::newRow("lang eingefuegt") << "Adresse: 192.168.178.200"
                                     << " 192.168.178.20";
    // At most 15 characters are kept, so the sixteenth digit is cut.
    QTest::newRow("16 zeichen") << "1234567890123456"
                                << "123456789012345";
    QTest::newRow("leer") << ""
                          << "";
}

void tst_TExportCtrl::editIPBereinigt()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, feld);
    QCOMPARE(TExportCtrl::EditIPBereinigt(eingabe), feld);
    // On leaving, the blanks around the address fall away.
    QCOMPARE(TExportCtrl::EditIPAdresse(feld), feld.trimmed());
}

void tst_TExportCtrl::exportDatei()
{
    // Three QSOs, on 1 and 15 January and on 1 February; the January range must export only the
    // first two.
    schreibeLogbuch("DL1AAA;01.01.2021;10:00;SSB;14,200;59;59;;;;;;DK9XYZ;JO31AB\r\n"
                    "DL2BBB;15.01.2021;11:30;CW;7,010;599;599;Eva;;;;;DK9XYZ;JO31AB\r\n"
                    "DL3CCC;01.02.2021;12:00;FT8;14,074;-01;-05;;;;;;DK9XYZ;JO31AB\r\n");
    TExportCtrl *ex = m_ctrl.get();
    ex->setCbExportBereich(true);
    ex->setSlastexportvon(QStringLiteral("01.01.2021"));
    ex->setSlastexportbis(QStringLiteral("31.01.2021"));

    QVERIFY(m_ctrl->ToolBtn2Click());
    const QByteArray adi = TestSupport::readBytes(m_u->desktop + QStringLiteral("/BRISKO_EXPORT.ADI"));
    const QList<QByteArray> zeilen = adi.split('\n');
    QCOMPARE(zeilen.size(), 4); // "<EOH>", two records, nothing after the last CR LF
    QCOMPARE(zeilen.at(0), QByteArray("<EOH>\r"));
    // Dates go from DD.MM.YYYY to YYYYMMDD and times lose their colon: "01.01.2021" and "10:00"
    // give 20210101 and 1000.
    QVERIFY(zeilen.at(1).startsWith("<CALL:6>DL1AAA  <QSO_DATE:8>20210101  <TIME_ON:4>1000  "));
    QVERIFY(zeilen.at(2).startsWith("<CALL:6>DL2BBB  "));
    // The CSV frequency "7,010" is written with a decimal point, and the tag gives its length of
    // 5.
    QVERIFY(zeilen.at(2).contains("<FREQ:5>7.010  "));
    QVERIFY(zeilen.at(2).endsWith("<EOR> \r"));
    QCOMPARE(m_u->notices.notizen,
             QStringList{QStringLiteral("Export | Die Datei BRISKO_EXPORT.ADI wurde auf dem Desktop abgelegt.")});
    // A file export makes no call on the PC link.
    QVERIFY(m_u->link.aufrufe.isEmpty());
}

// Runs without a result: the export's notice, nothing written, and the screen
// still exports afterwards.
void tst_TExportCtrl::exportMeldungen_data()
{
    QTest::addColumn<QByteArray>("logbuch");
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<bool>("bereich");
    QTest::addColumn<QString>("meldung");

    const QByteArray zwei = "DL1AAA;01.01.2021;10:00;SSB;14,200;59;59;;;;;;;\r\n"
                            "DL2BBB;15.01.2021;11:30;CW;7,010;599;599;;;;;;;\r\n";
    // No box checked and no dates, so the export has no period to use.
    QTest::newRow("kein zeitraum") << zwei << ""
                                   << "" << false << "Export | Kein Exportzeitraum angegeben";
    QTest::newRow("bereich ohne daten") << zwei << ""
                                        << "" << true << "Export | Kein Exportzeitraum angegeben";
    // A from-date after the to-date gets past the period check but matches no QSO.
    QTest::newRow("von nach bis") << zwei << "20.01.2021"
                                  << "10.01.2021" << true << "Export | Kein QSO im angegebenen Zeitraum.";
    // A from-date alone is enough to pass the period check; the empty log then has no QSO to
    // export.
    QTest::newRow("leeres logbuch") << QByteArray() << "01.01.2021"
                                    << "" << true << "Export | Kein QSO im angegebenen Zeitraum.";
}

void tst_TExportCtrl::exportMeldungen()
{
    QFETCH(QByteArray, logbuch);
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(bool, bereich);
    QFETCH(QString, meldung);

    schreibeLogbuch(logbuch);
    TExportCtrl *ex = m_ctrl.get();
    ex->setCbExportBereich(bereich);
    ex->setSlastexportvon(von);
    ex->setSlastexportbis(bis);
    QVERIFY(!m_ctrl->ToolBtn2Click());
    QCOMPARE(m_u->notices.notizen, QStringList{meldung});
    const QString datei = m_u->desktop + QStringLiteral("/BRISKO_EXPORT.ADI");
    QVERIFY(!QFile::exists(datei));

    // Checking "alle" needs no dates, so the new one-line log is exported.
    schreibeLogbuch("DL9ZZZ;05.03.2021;07:09;SSB;14,200;59;59;;;;;;;\r\n");
    ex->setCbExportAlle(true);
    QVERIFY(m_ctrl->ToolBtn2Click());
    QVERIFY(QFile::exists(datei));
}

void tst_TExportCtrl::emailSenden()
{
    schreibeLogbuch("DL1AAA;01.01.2021;10:00;SSB;14,200;59;59;;;;;;DK9XYZ;JO31AB\r\n"
                    "DL2BBB;15.01.2021;11:30;CW;7,010;599;579;Eva;;;;;DK9XYZ;JO31AB\r\n");
    m_u->vorgabewerte.slastMeinCall = QStringLiteral("DK9XYZ");
    // The export gets the own callsign through this callback, so the subject shows DK9XYZ from the
    // default values.
    m_ctrl->exportADIF()->setMeinCallQuelle([this] { return m_u->vorgabewerte.slastMeinCall; });
    // Only the last QSO, DL2BBB, goes into the mail.
    m_ctrl->setCbExportLetztesQSO(true);
    QCOMPARE(m_ctrl->toolBtn2Text(), QStringLiteral("EMail senden"));

    QVERIFY(m_ctrl->ToolBtn2Click());
    // The mail is handed to the shell as a mailto link with fields separated by %0A, and the
    // frequency keeps its CSV spelling 7,010.
    QCOMPARE(m_u->shell.geoeffnet,
             QStringList{QStringLiteral("mailto:?Subject=QSO von DK9XYZ&Body=CALL : DL2BBB%0ADATUM : 15.01.2021%0A"
                                        "UTC : 11:30%0AMODE : CW%0AFREQ : 7,010%0ARSTS : 599%0ARSTR : 579%0A"
                                        "NAME : Eva%0AMY CALL : DK9XYZ%0AMY GRIDSQUARE : JO31AB%0A")});
    // Sending mail writes no export file and gives no notice.
    QVERIFY(!QFile::exists(m_u->desktop + QStringLiteral("/BRISKO_EXPORT.ADI")));
    QVERIFY(m_u->notices.notizen.isEmpty());
}

void tst_TExportCtrl::tarvane()
{
    schreibeLogbuch("DL1AAA;01.01.2021;10:00;SSB;14,200;59;59;;;;;;DK9XYZ;JO31AB\r\n");
    m_ctrl->setCbExportAlle(true);

    // The first button sends the log over the link: manager set-up, then the AppTRV profile, then
    // the send, in that order.
    QVERIFY(m_ctrl->ToolBtn1Click());
    QCOMPARE(m_u->link.aufrufe,
             (QStringList{QStringLiteral("InitTetheringManager"), QStringLiteral("InitTetheringProfile AppTRV"),
                          QStringLiteral("SendeAppLogbuch")}));
    // The log for the app is written as ADIF into the data folder as applogbuch.adi.
    QVERIFY(TestSupport::readBytes(m_u->datei(QStringLiteral("applogbuch.adi"))).startsWith("<EOH>\r\n<CALL:6>DL1AAA"));
}

QTEST_GUILESS_MAIN(tst_TExportCtrl)
#include "tst_texportctrl.moc"
