// The radio reaching the entry's pickers, the rotator turned from the entry,
// and the devices' settings from the drawer: the real window's controllers
// against rigctld/rotctld (Hamlib's dummy models) on 127.0.0.1.

#include "HamlibDaemon.h"
#include "RegistryStore.h"
#include "TAppComboBox.h"
#include "TAppComboBoxTabelle.h"
#include "TFunkgeraet.h"
#include "TFunkgeraetCtrl.h"
#include "TGeraetModellListe.h"
#include "TGeraetModelle.h"
#include "TQSOEingabe.h"
#include "TRotor.h"
#include "Thaupt2win.h"
#include "Thauptwin.h"
#include "UiTestUmgebung.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using HamlibTest::Daemon;
using namespace Qt::StringLiterals;

class tst_TFunkgeraetCtrl : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void folgtDemFunkgeraet();
    void nutzerWertGiltBisZurNaechstenAenderung();
    void nichtInsBearbeiteteFeld();
    void nichtInsFremdeQSO_data();
    void nichtInsFremdeQSO();
    void schalterAus();
    void falscherAnschluss();
    void antenneDrehen();
    void modellListe_data();
    void modellListe();
    void hamlibsModelle();

private:
    // Points the radio at the daemon through the drawer's settings.
    void verbinde(Daemon &d);
    // The frequency and mode pickers of the main window's entry table.
    TAppComboBox *freq() const { return oHaupt2win().picker()->comboeditFreq; }
    TAppComboBox *mode() const { return oHaupt2win().picker()->comboeditMode; }
    // What a user does: into the field, type, out of it.
    static void tippe(TAppComboBox *c, const QString &text)
    {
        c->setFocus();
        c->eingabe(text);
        c->ResetFocus();
    }

    // m_conf's folder holds the settings for one slot, and m_u is the window set-up that reads
    // them.
    std::unique_ptr<QTemporaryDir> m_conf;
    std::unique_ptr<UiTestUmgebung> m_u;
};

void tst_TFunkgeraetCtrl::init()
{
    // BRISKO.conf of the test's own, so no device setting outlives a test.
    m_conf = std::make_unique<QTemporaryDir>();
    // The scope folders are set before UiTestUmgebung is created, so the windows read and write
    // their settings in the fresh folder.
    RegistryStore::setScopeDirs(m_conf->path() + u"/user"_s, m_conf->path() + u"/sys"_s);
    m_u = std::make_unique<UiTestUmgebung>();
    oHauptwin().ShowWin();
}

// The environment goes first, so nothing writes settings after the scope folders are cleared and
// the folder is deleted.
void tst_TFunkgeraetCtrl::cleanup()
{
    m_u.reset();
    RegistryStore::setScopeDirs({}, {});
    m_conf.reset();
}

void tst_TFunkgeraetCtrl::verbinde(Daemon &d)
{
    TGeraetEinstellungCtrl *e = oFunkgeraetCtrl().funkgeraet();
    // Model 2 is "Hamlib NET rigctl (2)" (see hamlibsModelle), with the daemon's address and a
    // poll every 100 ms.
    e->setModell(2);
    e->setAnschluss(d.adresse());
    e->setAbfrage(100);
    // Editing marks the drawer as changed; uebernehmen applies the values and clears the mark.
    QVERIFY(e->geaendert());
    QVERIFY(e->uebernehmen());
    QVERIFY(!e->geaendert());
    QVERIFY(oFunkgeraetCtrl().funkgeraetGesetzt());
    // Kept for the next start.
    const TGeraetEinstellung gelesen = TGeraetEinstellung::lese(u"Funkgeraet"_s);
    QCOMPARE(gelesen.modell, 2);
    QCOMPARE(gelesen.anschluss, d.adresse());
    QCOMPARE(gelesen.abfrageMs, 100);
    // Polling can start only after the daemon answers, so the wait allows up to 10 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(oFunkgeraet().erreichbar(), 10000);
}

void tst_TFunkgeraetCtrl::folgtDemFunkgeraet()
{
    Daemon d("rigctld");
    if (!d.starte())
        QSKIP("rigctld (libhamlib-utils) is not installed");
    // A CW QSO's report: the radio's SSB turns it into the SSB default.
    mode()->setText(u"CW"_s);
    oHaupt2win().picker()->comboeditRSTs->setText(u"599"_s);
    verbinde(d);
    // The dummy radio starts at 145 MHz FM.
    QTRY_COMPARE(freq()->getText(), u"145,000"_s);
    QTRY_COMPARE(mode()->getText(), u"FM"_s);

    // befehl sends a rigctl command and returns its reply, which is empty on success. 7074000 Hz
    // appears as "7,074" MHz, and USB appears as SSB.
    QCOMPARE(d.befehl({u"F"_s, u"7074000"_s}), QString());
    QCOMPARE(d.befehl({u"M"_s, u"USB"_s, u"2400"_s}), QString());
    QTRY_COMPARE(freq()->getText(), u"7,074"_s);
    QTRY_COMPARE(mode()->getText(), u"SSB"_s);
    QCOMPARE(oHaupt2win().picker()->comboeditRSTs->getText(), u"59"_s);
    QCOMPARE(oFunkgeraetCtrl().zustandText(), u"Funkgerät: 7,074 MHz SSB"_s);
    QVERIFY(!oFunkgeraetCtrl().zustandFehler());
    // The summary and the next QSO's values follow, as after a user's choice.
    TQSOEingabe *e = oHaupt2win().eingabe();
    QCOMPARE(e->Zusammenfassung().Freq, u"7,074"_s);
    QCOMPARE(e->Zusammenfassung().Mode, u"SSB"_s);
    QCOMPARE(oHaupt2win().Vorgabewerte().slastFreq, u"7,074"_s);

    // Saved, the record holds the radio's values.
    oHaupt2win().picker()->comboeditDatum->setText(u"13.12.2026"_s);
    oHaupt2win().picker()->comboeditUTC->setText(u"18:30"_s);
    e->seteCall(u"DL1ABC"_s);
    e->setcbQSOEingabeAbfrage(false);
    // Saves the QSO; its record is the last line of logbuch.csv, split at ';'.
    e->ToolBtn2Click();
    const QStringList zeilen = m_u->leseZeilen(u"logbuch.csv"_s);
    QVERIFY(!zeilen.isEmpty());
    const TQSO q = TQSO::AusWerten(zeilen.last().split(u';'));
    QCOMPARE(q.Call, u"DL1ABC"_s);
    QCOMPARE(q.Freq, u"7,074"_s);
    QCOMPARE(q.Mode, u"SSB"_s);
}

void tst_TFunkgeraetCtrl::nutzerWertGiltBisZurNaechstenAenderung()
{
    Daemon d("rigctld");
    if (!d.starte())
        QSKIP("rigctld (libhamlib-utils) is not installed");
    verbinde(d);
    QTRY_COMPARE(freq()->getText(), u"145,000"_s);
    tippe(freq(), u"145,500"_s);
    tippe(mode(), u"SSTV"_s);
    // Several polls of the unchanged radio leave the typed values alone.
    QTest::qWait(500);
    QCOMPARE(freq()->getText(), u"145,500"_s);
    QCOMPARE(mode()->getText(), u"SSTV"_s);

    // A change of the radio's frequency takes the frequency only.
    QCOMPARE(d.befehl({u"F"_s, u"144300000"_s}), QString());
    QTRY_COMPARE(freq()->getText(), u"144,300"_s);
    // The mode stays as typed because the radio changed only its frequency.
    QCOMPARE(mode()->getText(), u"SSTV"_s);
    QCOMPARE(d.befehl({u"M"_s, u"CW"_s, u"500"_s}), QString());
    QTRY_COMPARE(mode()->getText(), u"CW"_s);
}

void tst_TFunkgeraetCtrl::nichtInsBearbeiteteFeld()
{
    Daemon d("rigctld");
    if (!d.starte())
        QSKIP("rigctld (libhamlib-utils) is not installed");
    verbinde(d);
    QTRY_COMPARE(freq()->getText(), u"145,000"_s);

    // Focus alone is no edit: the radio still writes.
    freq()->setFocus();
    QCOMPARE(d.befehl({u"F"_s, u"14074000"_s}), QString());
    QTRY_COMPARE(freq()->getText(), u"14,074"_s);
    // Typing under way: the radio's change does not overwrite it.
    freq()->eingabe(u"14,2"_s);
    QCOMPARE(d.befehl({u"F"_s, u"21074000"_s}), QString());
    // Waiting until the controller holds 21,074 makes sure the radio's change has arrived before
    // the field is checked.
    QTRY_COMPARE(oFunkgeraet().frequenzText(), u"21,074"_s);
    QTest::qWait(300);
    QCOMPARE(freq()->getText(), u"14,2"_s);
    freq()->ResetFocus();
    QTest::qWait(300);
    // Even after the field is left, the typed value stays, because the radio has not changed
    // since.
    QCOMPARE(freq()->getText(), u"14,2"_s);
}

void tst_TFunkgeraetCtrl::nichtInsFremdeQSO_data()
{
    QTest::addColumn<bool>("aendern");
    // The rows cover a stored QSO that is only viewed and one that is being changed.
    QTest::newRow("viewed") << false;
    QTest::newRow("changed") << true;
}

void tst_TFunkgeraetCtrl::nichtInsFremdeQSO()
{
    QFETCH(bool, aendern);
    Daemon d("rigctld");
    if (!d.starte())
        QSKIP("rigctld (libhamlib-utils) is not installed");
    verbinde(d);
    QTRY_COMPARE(freq()->getText(), u"145,000"_s);

    TQSO gespeichert;
    gespeichert.Call = u"OE1XYZ"_s;
    gespeichert.Datum = u"01.02.2026"_s;
    gespeichert.UTC = u"10:00"_s;
    gespeichert.Freq = u"3,650"_s;
    gespeichert.Mode = u"CW"_s;
    gespeichert.RSTs = u"599"_s;
    gespeichert.vorhanden = true;
    TQSOEingabe *e = oHaupt2win().eingabe();
    if (aendern)
        e->AendereQSO(gespeichert);
    else
        e->QSOInEingabe(gespeichert);
    QVERIFY(e->FremdesQSO());
    QCOMPARE(e->aendernqso(), aendern);

    QCOMPARE(d.befehl({u"F"_s, u"7074000"_s}), QString());
    QCOMPARE(d.befehl({u"M"_s, u"USB"_s, u"2400"_s}), QString());
    QTRY_COMPARE(oFunkgeraet().mode(), u"SSB"_s);
    // Waits for a few polls after the radio's change; the stored QSO's frequency, mode and report
    // must stay.
    QTest::qWait(300);
    QCOMPARE(freq()->getText(), u"3,650"_s);
    QCOMPARE(mode()->getText(), u"CW"_s);
    QCOMPARE(oHaupt2win().picker()->comboeditRSTs->getText(), u"599"_s);
    QCOMPARE(e->Felder().Freq, u"3,650"_s);

    // The entry its own again: what the radio changed meanwhile comes in.
    e->FremdesQSOBeenden();
    // Ending the foreign QSO takes the radio's latest values at once, with no poll to wait for.
    QCOMPARE(freq()->getText(), u"7,074"_s);
    QCOMPARE(mode()->getText(), u"SSB"_s);
}

void tst_TFunkgeraetCtrl::schalterAus()
{
    Daemon d("rigctld");
    if (!d.starte())
        QSKIP("rigctld (libhamlib-utils) is not installed");
    TFunkgeraetCtrl &c = oFunkgeraetCtrl();
    // The switch for taking values is on and no radio is set at the start.
    QVERIFY(c.uebernehmen());
    QVERIFY(!c.funkgeraetGesetzt());
    verbinde(d);
    QTRY_COMPARE(freq()->getText(), u"145,000"_s);

    c.setUebernehmen(false);
    QCOMPARE(d.befehl({u"F"_s, u"7074000"_s}), QString());
    QTRY_COMPARE(oFunkgeraet().frequenzText(), u"7,074"_s);
    QTest::qWait(200);
    QCOMPARE(freq()->getText(), u"145,000"_s);
    QString gespeichert;
    QVERIFY(RegistryStore::readUserThenSystem(TGeraetEinstellung::registryKey(u"Funkgeraet"_s), u"Uebernehmen"_s,
                                              gespeichert));
    // Switching off is kept in the settings as "0" under the Funkgeraet key.
    QCOMPARE(gespeichert, u"0"_s);

    // On again: the radio's values at once.
    c.setUebernehmen(true);
    QCOMPARE(freq()->getText(), u"7,074"_s);
    // The mode is FM again because only the frequency changed while the switch was off.
    QCOMPARE(mode()->getText(), u"FM"_s);
}

void tst_TFunkgeraetCtrl::falscherAnschluss()
{
    // freierPort returns 0 when no free port was found, which the next check rejects.
    const quint16 port = TestSupport::freierPort(); // nobody listens there
    QVERIFY(port != 0);
    TGeraetEinstellungCtrl *e = oFunkgeraetCtrl().funkgeraet();
    e->setModell(2);
    e->setAnschluss(u"127.0.0.1:%1"_s.arg(port));
    e->setAbfrage(100);
    QVERIFY(e->uebernehmen());
    const QString adresse = u"127.0.0.1:%1"_s.arg(port);
    QTRY_VERIFY_WITH_TIMEOUT(oFunkgeraetCtrl().zustandText().contains(adresse), 10000);
    QVERIFY(oFunkgeraetCtrl().zustandFehler());
    // The drawer's error and the status line carry the same text, which names the address.
    QCOMPARE(e->fehler(), oFunkgeraetCtrl().zustandText());
    QVERIFY(e->fehler().startsWith(u"Funkgerät"_s));

    // Switched off: no line, no error.
    e->setModell(0);
    QVERIFY(e->uebernehmen());
    QVERIFY(!oFunkgeraetCtrl().funkgeraetGesetzt());
    QCOMPARE(oFunkgeraetCtrl().zustandText(), QString());
    QCOMPARE(e->fehler(), QString());
}

void tst_TFunkgeraetCtrl::antenneDrehen()
{
    Daemon d("rotctld");
    if (!d.starte())
        QSKIP("rotctld (libhamlib-utils) is not installed");
    TFunkgeraetCtrl &c = oFunkgeraetCtrl();
    c.setPeilung(37.0);
    // No rotator set: no button.
    QVERIFY(!c.drehenSichtbar());
    QVERIFY(!c.antenneDrehen(false));

    TGeraetEinstellungCtrl *e = c.rotor();
    e->setModell(2);
    e->setAnschluss(d.adresse());
    e->setAbfrage(100);
    QVERIFY(e->uebernehmen());
    // The button shows only with a rotator set and a valid bearing; a negative bearing or NaN
    // hides it.
    QVERIFY(c.drehenSichtbar());
    c.setPeilung(-1.0);
    QVERIFY(!c.drehenSichtbar());
    c.setPeilung(qQNaN());
    QVERIFY(!c.drehenSichtbar());
    c.setPeilung(37.0);
    QVERIFY(c.drehenSichtbar());
    QTRY_VERIFY_WITH_TIMEOUT(oRotor().erreichbar(), 10000);

    // The dummy rotator turns a few degrees a second: small turns only.
    QSignalSpy gedreht(&oRotor(), &TRotor::gedreht);
    c.setPeilung(5.0);
    QVERIFY(c.antenneDrehen(false));
    QTRY_COMPARE(gedreht.size(), 1);
    QVERIFY(gedreht.first().at(0).toBool());
    QTRY_COMPARE_WITH_TIMEOUT(oRotor().azimut(), 5.0, 15000);
    // Long path: the opposite heading.
    c.setPeilung(192.0);
    // Long path turns to the opposite heading: 192 + 180 = 372, which is 12 after subtracting 360.
    QVERIFY(c.antenneDrehen(true));
    QTRY_COMPARE(gedreht.size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(oRotor().azimut(), 12.0, 15000);
    QCOMPARE(c.drehMeldung(), QString());
}

void tst_TFunkgeraetCtrl::modellListe_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("zeilen");
    // "Aus" comes first only with an empty filter. Each word of the filter must match the maker,
    // the name or the model number, in any case.
    QTest::newRow("empty: off first") << QString()
                                      << QStringList{u"Aus"_s, u"Hamlib Dummy (1)"_s, u"Yaesu FT-991 (1035)"_s,
                                                     u"Yaesu FT-DX10 (1042)"_s};
    QTest::newRow("maker and name, any case") << u"yaesu 991"_s << QStringList{u"Yaesu FT-991 (1035)"_s};
    QTest::newRow("maker only") << u"YAESU"_s << QStringList{u"Yaesu FT-991 (1035)"_s, u"Yaesu FT-DX10 (1042)"_s};
    QTest::newRow("model number") << u"1042"_s << QStringList{u"Yaesu FT-DX10 (1042)"_s};
    QTest::newRow("number in the name") << u"991"_s << QStringList{u"Yaesu FT-991 (1035)"_s};
    QTest::newRow("nothing") << u"Icom"_s << QStringList{};
}

void tst_TFunkgeraetCtrl::modellListe()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, zeilen);
    TGeraetModellListe l(nullptr);
    l.setModelle({{1, u"Hamlib"_s, u"Dummy"_s}, {1035, u"Yaesu"_s, u"FT-991"_s}, {1042, u"Yaesu"_s, u"FT-DX10"_s}});
    l.setFilter(filter);
    QStringList gezeigt;
    for (int i = 0; i < l.rowCount(); ++i)
        gezeigt << l.data(l.index(i), TGeraetModellListe::AnzeigeRolle).toString();
    QCOMPARE(gezeigt, zeilen);
    QCOMPARE(l.Anzeige(0), u"Aus"_s);
    // Number 0 reads "Aus", and a number not in the list reads "Modell" followed by the number.
    QCOMPARE(l.Anzeige(4711), u"Modell 4711"_s);
}

void tst_TFunkgeraetCtrl::hamlibsModelle()
{
    // Hamlib's own lists, read off the screen thread by the drawer.
    TGeraetEinstellungCtrl *e = oFunkgeraetCtrl().funkgeraet();
    QSignalSpy geladen(e->modelle(), &TGeraetModellListe::geladenChanged);
    e->ladeModelle();
    // Loading runs in the background: right after the call the list is not loaded yet, and
    // geladenChanged arrives once when it is.
    QVERIFY(!e->modelle()->geladen());
    QTRY_COMPARE(geladen.size(), 1);
    e->setModell(2);
    QCOMPARE(e->modellText(), u"Hamlib NET rigctl (2)"_s);
    const QList<TGeraetModell> rotoren = TGeraetModelle::Rotoren();
    QVERIFY(rotoren.contains(TGeraetModell{1, u"Hamlib"_s, u"Dummy"_s}));
}

QTEST_MAIN(tst_TFunkgeraetCtrl)
#include "tst_tfunkgeraetctrl.moc"
