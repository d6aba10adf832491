// The link object without a network: status texts, transitions, the transfer
// list, the exchange rules and the mends for unreadable files and for an abort
// that empties the list under a running step.

#include "LinkTestSupport.h"
#include "TKopplungsSchluessel.h"
#include "TTetheringAppProfile.h"
#include "TTetheringObj.h"

#include <QThread>
#include <QtTest>

#include <stdexcept>

using namespace LinkTest;

// Exercises the link object without a network through a Qt Test class whose init builds a fresh
// Dienste and TTetheringObj, installs a new key, binds the AppTRV profile and then clears the
// recorded hints and progress reports. Callbacks made by recorder append a Bericht for each
// progress call, so a test can compare the exact order of status, file name and text. Data-driven
// slots set status fields, addresses or resources directly and compare texts, flags, timers and
// the transfer list. Slots that touch files drive the event loop with QTRY_VERIFY or qWaitFor,
// because file reads and writes happen in a later turn than the reported step. The metatype
// declarations let the enums serve as QTest data columns.
Q_DECLARE_METATYPE(enumTetherStatusPaired)
Q_DECLARE_METATYPE(enumTetherStatusVerbinde)
Q_DECLARE_METATYPE(enumTetherStatusConnectTest)
Q_DECLARE_METATYPE(enumTetherStatusError)
Q_DECLARE_METATYPE(enumTetherFortschritt)

namespace {
// One recorded progress callback. Equality compares all three fields, so QCOMPARE on a
// QList<Bericht> checks both the content and the order of the reports.
struct Bericht
{
    enumTetherFortschritt status;
    QString datei;
    QString text;
    bool operator==(const Bericht &o) const { return status == o.status && datei == o.datei && text == o.text; }
};

// Builds a resource identified by Name that carries a text value. The tests use it for the
// announcement and arrival messages that empfangsregeln and empfangAusAnderemThread feed in.
TRemoteResource text(const QString &name, const QString &wert)
{
    TRemoteResource r;
    r.Name = name;
    r.Value = TResourceValue::Text(wert);
    return r;
}

// Builds a resource identified only by Hint, with Name left at its default. The receipt rows show
// that a hint of the prefix followed by the entry's remote file name is what matches a download,
// and that a misplaced or missing prefix is ignored.
TRemoteResource stream(const QString &hint, const QByteArray &daten)
{
    TRemoteResource r;
    r.Hint = hint;
    r.Value = TResourceValue::Stream(daten);
    return r;
}
} // namespace

// Test class for TTetheringObj. Every slot starts from the state that init builds, and cleanup
// destroys the link and then the services, which is the reverse of the order in which they were
// created.
class tst_TetheringObj : public QObject
{
    Q_OBJECT

    std::unique_ptr<Dienste> d;
    // Object under test. Tests read and write its public status, timers and transfer list directly
    // instead of going through the network.
    std::unique_ptr<TTetheringObj> link;
    // Receives the user hints the object raises. Each element of liste is a title and text pair
    // that the failure tests compare.
    Hinweise hinweise;
    // Reports collected by every callback from recorder, in call order.
    QList<Bericht> berichte;

    // Returns a progress callback that captures this. It is valid only while the test object
    // lives, and each transfer entry that receives one writes into berichte.
    TTetherFortschrittProc recorder()
    {
        return [this](enumTetherFortschritt st, const QString &n, const QString &s) { berichte.append({st, n, s}); };
    }
    // Appends an entry straight to arrDateiholen and bypasses SendeDatei and LadeDatei, so a test
    // can place a transfer in any status without going through the exchange rules. An empty remote
    // name stands for an upload, as SendeDatei creates them in transferPass.
    std::shared_ptr<TTetherDateiHolen> eintrag(const QString &fern, const QString &lokal, enumTetherFortschritt st)
    {
        auto e = std::make_shared<TTetherDateiHolen>();
        e->FernDateiName = fern;
        e->LokalDateiName = lokal;
        e->Status = st;
        e->OnFortschritt = recorder();
        link->arrDateiholen.append(e);
        return e;
    }
    // Puts the link into the paired state with a good connectivity test. The getOpen rows show
    // that this counts as open while the target address is unchanged, so SendeDatei and LadeDatei
    // proceed at once.
    void offen()
    {
        link->Status.Paired = eTetherStatusPaired_Paired;
        link->Status.connected = eTetherStatusConnected_Testok;
    }

private Q_SLOTS:
    // Fixture for each slot. The hint sink and the online stub are set before the key and the
    // profile. The lists are cleared afterwards, so only what the slot itself causes is compared.
    void init()
    {
        d = std::make_unique<Dienste>();
        link = std::make_unique<TTetheringObj>();
        link->setHinweise(&hinweise);
        // The network is reported as present unless a slot replaces this stub, as checkConnection
        // does per row.
        link->setIstOnline([] { return true; });
        // QVERIFY aborts init if the new key is rejected, so every slot starts with a key
        // installed.
        QVERIFY(link->SchluesselEintragen(TKopplungsSchluessel::Neu()));
        // The profile is bound without a connect, so nothing leaves the process.
        link->InitTetheringProfile(link->TetheringAppProfileAppTRV(), QStringLiteral("AppTRV"));
        // Setup may already have produced hints or reports. Clearing them here keeps the later
        // size checks exact.
        hinweise.liste.clear();
        berichte.clear();
    }
    // The link is destroyed before d, because link was created after it.
    void cleanup()
    {
        link.reset();
        d.reset();
    }

    // Pins the defaults in milliseconds: 5000 for the send and fetch timer, 1000 for the
    // auto-connect, reset and connection-check timers, and 10000 for the auto-connect timeout. No
    // timer runs after construction.
    void anfangszustand()
    {
        QCOMPARE(link->TimerSendeHolen.interval(), 5000);
        QCOMPARE(link->TimerDoAutoconnect.interval(), 1000);
        QCOMPARE(link->TimerDoResetAll.interval(), 1000);
        QCOMPARE(link->timerCheckTetheringConnection.interval(), 1000);
        QCOMPARE(link->autoConnectTimeout(), 10000);
        QVERIFY(!link->TimerSendeHolen.isActive() && !link->TimerDoAutoconnect.isActive()
                && !link->TimerDoResetAll.isActive() && !link->timerCheckTetheringConnection.isActive());
        // The dash marks that no connection was made yet. The getOpen row "noch nie verbunden"
        // shows that this marker accepts any target address.
        QCOMPARE(link->LetzteConnectadresse, QStringLiteral("-"));
        QCOMPARE(link->Status.Paired, eTetherStatusPaired_None);
        QCOMPARE(link->Status.Verbinde, eTetherStatusVerbinde_NichtBeimVerbinden);
        QCOMPARE(link->Status.connected, eTetherStatusConnected_KeinTest);
        QCOMPARE(link->Status.Error, eTetherStatusError_None);
        // The manager stays disabled because init binds the profile without connecting.
        QVERIFY(!link->TetheringManager1()->Enabled());
        const auto *p = link->TetheringAppProfileAppTRV();
        // The profile holds 15 resources. Index 13 and index 12 are checked by position, so
        // reordering the resource list breaks these lines.
        QCOMPARE(p->Resources().size(), 15);
        QCOMPARE(p->Resources()[13].Name, QStringLiteral("Datenaustausch_DateiZuTRV_Applogbuch"));
        QCOMPARE(p->Resources()[12].Kind, TResourceKind::Mirror);
    }

    // The call is trimmed and then '/', ':' and '\\' each become '_'. For example, " DL1ABC/P"
    // trims to "DL1ABC/P" and becomes "DL1ABC_P". An all-blank call gives an empty password.
    void passwort_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("passwort");
        QTest::newRow("Blanks") << "  DL1ABC  "
                                << "DL1ABC";
        QTest::newRow("Schraegstrich") << " DL1ABC/P"
                                       << "DL1ABC_P";
        QTest::newRow("Doppelpunkt und Rueckstrich") << "A:B\\C "
                                                     << "A_B_C";
        QTest::newRow("leer") << "   "
                              << "";
    }
    // PasswortAusCall is static, so the link's state plays no part in it.
    void passwort()
    {
        QFETCH(QString, call);
        QFETCH(QString, passwort);
        QCOMPARE(TTetheringObj::PasswortAusCall(call), passwort);
    }

    // The rows show the order in which GetStatusHinweis chooses its text. A failed connectivity
    // test wins over any error and gives "beendet" when paired or "Keine Verbindung" otherwise.
    // With the network present, an error text comes next, then a Verbinde state, and last the
    // Paired state. AutoconnectMitResetIPWechsel has no text of its own and falls through to the
    // Paired text, as the DoUnpair and Shutdown rows show. KeinTest does not count as having no
    // network: the "Beendet" row yields the no-answer text.
    void statusHinweis_data()
    {
        QTest::addColumn<enumTetherStatusPaired>("paired");
        QTest::addColumn<enumTetherStatusVerbinde>("verbinde");
        QTest::addColumn<enumTetherStatusConnectTest>("connected");
        QTest::addColumn<enumTetherStatusError>("error");
        QTest::addColumn<QString>("text");
        using P = enumTetherStatusPaired;
        using V = enumTetherStatusVerbinde;
        const auto ok = eTetherStatusConnected_Testok;
        const auto nok = eTetherStatusConnected_Testnichtok;
        const auto kein = eTetherStatusError_None;
        QTest::newRow("gepaart ohne Netz, trotz Fehler")
            << P(eTetherStatusPaired_Paired) << V(eTetherStatusVerbinde_Abbruch) << nok
            << eTetherStatusError_OnAuthError << "Verbindung zu TARVANE (PC) beendet. [kein WLAN]";
        QTest::newRow("nicht gepaart ohne Netz")
            << P(eTetherStatusPaired_None) << V(eTetherStatusVerbinde_Autoconnect) << nok << eTetherStatusError_OnError
            << "Keine Verbindung zu TARVANE (PC). [kein WLAN]";
        QTest::newRow("Err") << P(eTetherStatusPaired_DoUnpair) << V(eTetherStatusVerbinde_Autoconnect) << ok
                             << eTetherStatusError_OnError << "Fehler bei Verbindung zu TARVANE (PC) [Err]";
        QTest::newRow("Comm") << P(eTetherStatusPaired_Paired) << V(eTetherStatusVerbinde_NichtBeimVerbinden) << ok
                              << eTetherStatusError_OnCommError << "Fehler bei Verbindung zu TARVANE (PC) [Comm]";
        QTest::newRow("Passwort") << P(eTetherStatusPaired_None) << V(eTetherStatusVerbinde_AutoconnectBeendet) << nok
                                  << eTetherStatusError_OnAuthError << "Keine Verbindung zu TARVANE (PC). [kein WLAN]";
        QTest::newRow("Passwort mit Netz")
            << P(eTetherStatusPaired_None) << V(eTetherStatusVerbinde_AutoconnectBeendet) << ok
            << eTetherStatusError_OnAuthError << "Fehler bei Verbindung zu TARVANE (PC) [PC-Schlüssel falsch]";
        QTest::newRow("kein Schluessel") << P(eTetherStatusPaired_None) << V(eTetherStatusVerbinde_NichtBeimVerbinden)
                                         << ok << eTetherStatusError_KeinSchluessel
                                         << "Kein PC-Schlüssel: bitte unter \"QSOs exportieren\" eintragen";
        QTest::newRow("anderes Rufzeichen")
            << P(eTetherStatusPaired_None) << V(eTetherStatusVerbinde_AutoconnectBeendet) << ok
            << eTetherStatusError_AnderesRufzeichen
            << "Fehler bei Verbindung zu TARVANE (PC) [anderes Rufzeichen am PC]";
        QTest::newRow("aelteres Protokoll")
            << P(eTetherStatusPaired_None) << V(eTetherStatusVerbinde_ManagerNichtGefunden) << ok
            << eTetherStatusError_AltesProtokoll << "Fehler bei Verbindung zu TARVANE (PC) [TARVANE (PC) zu alt]";
        QTest::newRow("Autoconnect") << P(eTetherStatusPaired_Paired) << V(eTetherStatusVerbinde_Autoconnect) << ok
                                     << kein << "Aufbau der Verbindung zu TARVANE (PC)";
        QTest::newRow("MitReset") << P(eTetherStatusPaired_DoUnpair) << V(eTetherStatusVerbinde_AutoconnectMitReset)
                                  << ok << kein << "Neuaufbau der Verbindung zu TARVANE (PC)";
        QTest::newRow("IPWechsel hat keinen eigenen Text")
            << P(eTetherStatusPaired_DoUnpair) << V(eTetherStatusVerbinde_AutoconnectMitResetIPWechsel) << ok << kein
            << "Verbindung wird beendet.";
        QTest::newRow("Beendet") << P(eTetherStatusPaired_None) << V(eTetherStatusVerbinde_AutoconnectBeendet)
                                 << eTetherStatusConnected_KeinTest << kein << "TARVANE (PC) antwortet nicht";
        QTest::newRow("Abbruch") << P(eTetherStatusPaired_DoUnpair) << V(eTetherStatusVerbinde_Abbruch) << ok << kein
                                 << "Verbindung abgebrochen";
        QTest::newRow("Manager gefunden") << P(eTetherStatusPaired_None) << V(eTetherStatusVerbinde_ManagerGefunden)
                                          << ok << kein << "Verbindungsaufbau (Manager gefunden)";
        QTest::newRow("Manager nicht gefunden")
            << P(eTetherStatusPaired_None) << V(eTetherStatusVerbinde_ManagerNichtGefunden) << ok << kein
            << "Verbindungsaufbau (Manager nicht gefunden)";
        QTest::newRow("None") << P(eTetherStatusPaired_None) << V(eTetherStatusVerbinde_NichtBeimVerbinden)
                              << eTetherStatusConnected_KeinTest << kein << "Keine Verbindung zu TARVANE (PC)";
        QTest::newRow("Paired") << P(eTetherStatusPaired_Paired) << V(eTetherStatusVerbinde_NichtBeimVerbinden) << ok
                                << kein << "Verbindung zu TARVANE (PC)";
        QTest::newRow("Unpaired") << P(eTetherStatusPaired_Unpaired) << V(eTetherStatusVerbinde_NichtBeimVerbinden)
                                  << nok << kein << "Verbindung beendet. [UnPair]";
        QTest::newRow("Shutdown") << P(eTetherStatusPaired_Shutdown)
                                  << V(eTetherStatusVerbinde_AutoconnectMitResetIPWechsel) << ok << kein
                                  << "Verbindung beendet. [ShutDown]";
    }
    // Sets the four status fields directly, without the event handlers, so each row checks only
    // the mapping from state to text.
    void statusHinweis()
    {
        QFETCH(enumTetherStatusPaired, paired);
        QFETCH(enumTetherStatusVerbinde, verbinde);
        QFETCH(enumTetherStatusConnectTest, connected);
        QFETCH(enumTetherStatusError, error);
        QFETCH(QString, text);
        link->Status.Paired = paired;
        link->Status.Verbinde = verbinde;
        link->Status.connected = connected;
        link->Status.Error = error;
        QCOMPARE(link->GetStatusHinweis(), text);
    }

    // The rows show that the link counts as open only when it is paired and the connectivity test
    // passed. The target must also equal the last connect address, or that address must still be
    // the dash. An empty target with an empty last address counts as equal.
    void getOpen_data()
    {
        QTest::addColumn<QString>("pcIp");
        QTest::addColumn<QString>("letzte");
        QTest::addColumn<bool>("gepaart");
        QTest::addColumn<bool>("netz");
        QTest::addColumn<bool>("offen");
        QTest::newRow("noch nie verbunden") << "10.0.0.2"
                                            << "-" << true << true << true;
        QTest::newRow("leeres Ziel") << ""
                                     << "" << true << true << true;
        QTest::newRow("Adresse gewechselt") << "10.0.0.3"
                                            << "10.0.0.2" << true << true << false;
        QTest::newRow("nicht gepaart") << ""
                                       << "" << false << true << false;
        QTest::newRow("ohne Netz") << ""
                                   << "" << true << false << false;
    }
    void getOpen()
    {
        QFETCH(QString, pcIp);
        QFETCH(QString, letzte);
        QFETCH(bool, gepaart);
        QFETCH(bool, netz);
        QFETCH(bool, offen);
        // The target address is set on d. The rows prove that getOpen depends on it.
        d->setPcIp(pcIp);
        link->LetzteConnectadresse = letzte;
        // "Not paired" is modelled as Unpaired rather than None.
        link->Status.Paired = gepaart ? eTetherStatusPaired_Paired : eTetherStatusPaired_Unpaired;
        link->Status.connected = netz ? eTetherStatusConnected_Testok : eTetherStatusConnected_Testnichtok;
        QCOMPARE(link->getOpen(), offen);
    }

    // The rows show that CheckConnection treats the Bluetooth setting as network. Only a change
    // from a failed test to a good one starts an auto-connect. A state that is already good stays
    // good without reconnecting, and KeinTest while offline becomes a failed test.
    void checkConnection_data()
    {
        QTest::addColumn<enumTetherStatusConnectTest>("vorher");
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("bluetooth");
        QTest::addColumn<enumTetherStatusConnectTest>("nachher");
        QTest::addColumn<bool>("verbindet");
        const auto ok = eTetherStatusConnected_Testok;
        const auto nok = eTetherStatusConnected_Testnichtok;
        QTest::newRow("weiter offline") << nok << false << false << nok << false;
        QTest::newRow("Netz zurueck") << nok << true << false << ok << true;
        QTest::newRow("Bluetooth zaehlt als Netz") << nok << false << true << ok << true;
        QTest::newRow("online") << ok << true << false << ok << false;
        QTest::newRow("Netz weg") << ok << false << false << nok << false;
        QTest::newRow("erster Test") << eTetherStatusConnected_KeinTest << false << false << nok << false;
    }
    void checkConnection()
    {
        QFETCH(enumTetherStatusConnectTest, vorher);
        QFETCH(bool, online);
        QFETCH(bool, bluetooth);
        QFETCH(enumTetherStatusConnectTest, nachher);
        QFETCH(bool, verbindet);
        // a is a local copy of the app setup, so the Bluetooth flag takes effect only after it is
        // written back through setApp.
        ToSetupApp a = d->setups().GetApp();
        a.Bluetooth = bluetooth;
        d->setups().setApp(a);
        link->setIstOnline([online] { return online; });
        link->Status.connected = vorher;
        // Unpaired beforehand makes the reset of Paired to None visible when a reconnect starts.
        link->Status.Paired = eTetherStatusPaired_Unpaired;
        link->CheckConnection();
        QCOMPARE(link->Status.connected, nachher);
        QCOMPARE(link->Status.Verbinde == eTetherStatusVerbinde_Autoconnect, verbindet);
        // A reconnect clears the last address to an empty string, not to the dash, and sets Paired
        // back to None.
        if (verbindet) {
            QCOMPARE(link->Status.Paired, eTetherStatusPaired_None);
            QCOMPARE(link->LetzteConnectadresse, QString());
        }
    }

    // When the link is paired and the target address has changed, AutoConnect_ does not connect
    // directly. It arms TimerDoResetAll and leaves the old address and the pairing untouched until
    // the reset runs.
    void autoConnectNachAdresswechselUeberReset()
    {
        link->LetzteConnectadresse = QStringLiteral("10.0.0.2");
        d->setPcIp(QStringLiteral("10.0.0.3"));
        link->Status.Paired = eTetherStatusPaired_Paired;
        link->AutoConnect_();
        QVERIFY(link->TimerDoResetAll.isActive());
        QCOMPARE(link->LetzteConnectadresse, QStringLiteral("10.0.0.2"));
        QCOMPARE(link->Status.Paired, eTetherStatusPaired_Paired);
    }

    // The timed reset keeps the transfer list silently, while the direct reset empties it and
    // reports Reset for each entry.
    void resets_data()
    {
        QTest::addColumn<bool>("behalten");
        QTest::newRow("zeitgesteuert behaelt die Liste") << true;
        QTest::newRow("Reset-Knopf leert die Liste") << false;
    }
    // Both variants start from a changed address, a comm error, a running send timer, a waiting
    // upload and a received download. Apart from the list, they must end in the same state.
    void resets()
    {
        QFETCH(bool, behalten);
        link->LetzteConnectadresse = QStringLiteral("10.0.0.2");
        d->setPcIp(QStringLiteral("10.0.0.3"));
        link->Status.Error = eTetherStatusError_OnCommError;
        link->TimerSendeHolen.start();
        eintrag(QString(), QStringLiteral("applogbuch.adi"), eTetherFortschritt_WarteAufVerbindung);
        eintrag(QStringLiteral("f"), QStringLiteral("/tmp/f"), eTetherFortschritt_Empfangen);
        if (behalten) {
            // Sets explicit intervals before the timed reset. The wait below allows 2000 ms for
            // TimerDoResetAll to fire and stop.
            link->setIntervalle(5000, 60000, 10, 1000, 10000);
            link->resetall(true);
            QVERIFY(link->TimerDoResetAll.isActive());
            QVERIFY(QTest::qWaitFor([this] { return !link->TimerDoResetAll.isActive(); }, 2000));
        } else {
            link->resetall(false);
        }
        QCOMPARE(link->Status.Paired, eTetherStatusPaired_DoUnpair);
        QCOMPARE(link->Status.Verbinde, eTetherStatusVerbinde_AutoconnectMitResetIPWechsel);
        QCOMPARE(link->Status.Error, eTetherStatusError_None);
        QCOMPARE(link->LetzteConnectadresse, QStringLiteral("10.0.0.3"));
        QCOMPARE(link->GetStatusHinweis(), QStringLiteral("Verbindung wird beendet."));
        QVERIFY(!link->TimerSendeHolen.isActive());
        QVERIFY(link->TimerDoAutoconnect.isActive());
        QCOMPARE(link->arrDateiholen.size(), behalten ? 2 : 0);
        if (behalten) {
            QVERIFY(berichte.isEmpty());
        } else {
            // The already received entry is reported too. The report names the remote file when
            // one is set ("f") and the local name when the remote name is empty
            // ("applogbuch.adi").
            QCOMPARE(
                berichte,
                (QList<Bericht>{{eTetherFortschritt_Reset, QStringLiteral("applogbuch.adi"), QStringLiteral("Reset")},
                                {eTetherFortschritt_Reset, QStringLiteral("f"), QStringLiteral("Reset")}}));
        }
    }

    // Each entry is named by the numeric value of its status, so the expected list depends on the
    // enum's numbering. That list follows the order in which entries were appended and leaves out
    // the statuses the abort treats as finished. Every report carries AbbruchDatenaustausch with
    // the text "Abbruch".
    void abbruchMeldetNurUnfertige()
    {
        const enumTetherFortschritt alle[] = {eTetherFortschritt_WarteAufVerbindung,
                                              eTetherFortschritt_Verbunden,
                                              eTetherFortschritt_Angefordert,
                                              eTetherFortschritt_StartEmpfang,
                                              eTetherFortschritt_Empfangen,
                                              eTetherFortschritt_Reset,
                                              eTetherFortschritt_LadeFehler,
                                              eTetherFortschritt_Gesendet,
                                              eTetherFortschritt_GesendetUndImportiert};
        for (auto st : alle)
            eintrag(QString::number(st), QStringLiteral("/x"), st);
        // Both timers are started so the test can show that the abort stops them.
        link->TimerDoResetAll.start();
        link->TimerDoAutoconnect.start();
        link->AbbruchDatenaustausch();
        // The abort empties the list, including the entries it does not report.
        QVERIFY(link->arrDateiholen.isEmpty());
        QVERIFY(!link->TimerDoResetAll.isActive() && !link->TimerDoAutoconnect.isActive());
        QStringList gemeldet;
        for (const auto &b : berichte) {
            QCOMPARE(b.status, eTetherFortschritt_AbbruchDatenaustausch);
            QCOMPARE(b.text, QStringLiteral("Abbruch"));
            gemeldet.append(b.datei);
        }
        QCOMPARE(gemeldet, (QStringList{"0", "1", "2", "3", "9", "8"}));
        QCOMPARE(link->Status.Verbinde, eTetherStatusVerbinde_Abbruch);
        // While aborted, neither a failed auto-connect nor a new manager schedules a reset.
        link->OnEndManagersDiscovery({});
        link->OnEndAutoConnect();
        link->OnNewManager({});
        QVERIFY(!link->TimerDoResetAll.isActive());
        QCOMPARE(link->GetStatusHinweis(), QStringLiteral("Verbindung abgebrochen"));
    }

    // Walks the handlers in connection order. Finding one manager sets ManagerGefunden. Pairing
    // clears the error, moves the waiting transfer to Verbunden, starts the send and
    // connection-check timers and emits gepaart once.
    void ereignisse()
    {
        QSignalSpy status(link.get(), &TTetheringObj::statusAnzeigen);
        QSignalSpy gepaart(link.get(), &TTetheringObj::gepaart);
        auto warten = eintrag(QString(), QStringLiteral("applogbuch.adi"), eTetherFortschritt_WarteAufVerbindung);
        link->OnEndManagersDiscovery({TTetheringManagerInfo{}});
        QCOMPARE(link->Status.Verbinde, eTetherStatusVerbinde_ManagerGefunden);
        // The error is set beforehand so the test can show that OnPaired clears it.
        link->Status.Error = eTetherStatusError_OnAuthError;
        link->OnPaired({});
        QCOMPARE(link->Status.Paired, eTetherStatusPaired_Paired);
        QCOMPARE(link->Status.Error, eTetherStatusError_None);
        QCOMPARE(warten->Status, eTetherFortschritt_Verbunden);
        QVERIFY(link->TimerSendeHolen.isActive());
        QVERIFY(link->timerCheckTetheringConnection.isActive());
        QCOMPARE(gepaart.size(), 1);
        // A failed auto-connect sets the waiting transfer back and schedules a reset.
        link->OnEndAutoConnect();
        QCOMPARE(warten->Status, eTetherFortschritt_WarteAufVerbindung);
        QCOMPARE(link->Status.Verbinde, eTetherStatusVerbinde_AutoconnectBeendet);
        QVERIFY(link->TimerDoResetAll.isActive());
        // The timer is stopped so the next checks can see whether OnNewManager starts it again.
        link->TimerDoResetAll.stop();
        // An answer from outside never resets a running pairing; once unpaired it reconnects.
        link->OnNewManager({});
        QVERIFY(!link->TimerDoResetAll.isActive());
        link->Status.Paired = eTetherStatusPaired_Unpaired;
        link->OnNewManager({});
        QVERIFY(link->TimerDoResetAll.isActive());
        // Each error handler records its own kind, and the latest call replaces the earlier one.
        link->OnError(QStringLiteral("x"));
        QCOMPARE(link->Status.Error, eTetherStatusError_OnError);
        link->OnCommError(QStringLiteral("x"));
        QCOMPARE(link->Status.Error, eTetherStatusError_OnCommError);
        link->OnAuthError({});
        QCOMPARE(link->Status.Error, eTetherStatusError_OnAuthError);
        // Only the pairing and the failed auto-connect report to the entry. The error handlers and
        // OnNewManager add nothing.
        QCOMPARE(berichte,
                 (QList<Bericht>{
                     {eTetherFortschritt_Verbunden, QStringLiteral("applogbuch.adi"), QStringLiteral("verbunden")},
                     {eTetherFortschritt_WarteAufVerbindung, QStringLiteral("applogbuch.adi"),
                      QStringLiteral("warte auf Verbindung...")}}));
    }

    // The rows show what OnUnpaired does with each entry. A connected entry goes back to waiting
    // and reports that. An entry in flight, failed or already reset becomes Reset and reports an
    // abort. Waiting and finished entries stay as they are and report nothing.
    void entkoppelt_data()
    {
        QTest::addColumn<enumTetherFortschritt>("vorher");
        QTest::addColumn<enumTetherFortschritt>("nachher");
        QTest::addColumn<int>("bericht"); // -1: none
        QTest::newRow("Verbunden") << eTetherFortschritt_Verbunden << eTetherFortschritt_WarteAufVerbindung
                                   << int(eTetherFortschritt_WarteAufVerbindung);
        // These rows are named by the numeric value of the starting status.
        for (auto st : {eTetherFortschritt_Angefordert, eTetherFortschritt_StartEmpfang, eTetherFortschritt_LadeFehler,
                        eTetherFortschritt_Reset, eTetherFortschritt_Sende})
            QTest::newRow(qPrintable(QString::number(st)))
                << st << eTetherFortschritt_Reset << int(eTetherFortschritt_AbbruchDatenaustausch);
        for (auto st : {eTetherFortschritt_WarteAufVerbindung, eTetherFortschritt_Empfangen,
                        eTetherFortschritt_Gesendet, eTetherFortschritt_GesendetUndImportiert})
            QTest::newRow(qPrintable(QString::number(st))) << st << st << -1;
    }
    // The bericht column holds the status of the single expected report, or -1 when there is none.
    void entkoppelt()
    {
        QFETCH(enumTetherFortschritt, vorher);
        QFETCH(enumTetherFortschritt, nachher);
        QFETCH(int, bericht);
        auto e = eintrag(QStringLiteral("f"), QStringLiteral("/x"), vorher);
        link->OnUnpaired({});
        QCOMPARE(e->Status, nachher);
        QCOMPARE(link->Status.Paired, eTetherStatusPaired_Unpaired);
        QCOMPARE(berichte.size(), bericht < 0 ? 0 : 1);
        if (bericht >= 0)
            QCOMPARE(int(berichte[0].status), bericht);
    }

    // SendeDatei refuses a second upload of the same local name while an earlier one is waiting,
    // connected or sending. A finished, failed or reset entry does not block it, and the new entry
    // is appended and reported once.
    void sendeDateiWirdAbgelehnt_data()
    {
        QTest::addColumn<enumTetherFortschritt>("vorhanden");
        QTest::addColumn<bool>("abgelehnt");
        QTest::newRow("wartet") << eTetherFortschritt_WarteAufVerbindung << true;
        QTest::newRow("verbunden") << eTetherFortschritt_Verbunden << true;
        QTest::newRow("sendet") << eTetherFortschritt_Sende << true;
        QTest::newRow("gesendet") << eTetherFortschritt_Gesendet << false;
        QTest::newRow("importiert") << eTetherFortschritt_GesendetUndImportiert << false;
        QTest::newRow("LadeFehler") << eTetherFortschritt_LadeFehler << false;
        QTest::newRow("ComFehler") << eTetherFortschritt_ComFehler << false;
        QTest::newRow("durch Entkoppeln beendet") << eTetherFortschritt_Reset << false;
    }
    void sendeDateiWirdAbgelehnt()
    {
        QFETCH(enumTetherFortschritt, vorhanden);
        QFETCH(bool, abgelehnt);
        eintrag(QString(), QStringLiteral("applogbuch.adi"), vorhanden);
        offen();
        link->SendeDatei(QStringLiteral("applogbuch.adi"), recorder());
        QCOMPARE(link->arrDateiholen.size(), abgelehnt ? 1 : 2);
        QCOMPARE(berichte.size(), abgelehnt ? 0 : 1);
        // A download of the same local name is another transfer.
        link->LadeDatei(QStringLiteral("x"), QStringLiteral("applogbuch.adi"), recorder());
        QCOMPARE(link->arrDateiholen.size(), abgelehnt ? 2 : 3);
        // The result is zero in every row. The pre-filled entry has no remote name, and
        // transferPass shows that a transfer added while the link is open is reported as
        // verbunden.
        QCOMPARE(link->WartendeDateien(), 0);
    }

    // Of the three entries, only the one with a remote name in the waiting status is counted.
    void wartendeDateienZaehltDownloads()
    {
        eintrag(QString(), QStringLiteral("a"), eTetherFortschritt_WarteAufVerbindung);
        eintrag(QStringLiteral("f"), QStringLiteral("b"), eTetherFortschritt_WarteAufVerbindung);
        eintrag(QStringLiteral("g"), QStringLiteral("c"), eTetherFortschritt_Verbunden);
        QCOMPARE(link->WartendeDateien(), 1);
    }

    // A single pass of OnTetherTimerSendeHolen handles both the upload and the download request
    // and stops the timer. The upload's stream is filled only after the event loop has run. The
    // download's name goes into the kDateiZuApp resource, and its entry becomes Angefordert.
    void transferPass()
    {
        QVERIFY(TestSupport::writeBytes(d->dir() + QStringLiteral("applogbuch.adi"), "ADIF"));
        offen();
        link->SendeDatei(QStringLiteral("applogbuch.adi"), recorder());
        link->LadeDatei(QStringLiteral("band.txt"), d->dir() + QStringLiteral("band.txt"), recorder());
        QVERIFY(link->TimerSendeHolen.isActive());
        // Called directly instead of waiting the 5000 ms interval.
        link->OnTetherTimerSendeHolen();
        QVERIFY(!link->TimerSendeHolen.isActive());
        auto *p = link->TetheringAppProfileAppTRV();
        // The step is reported first; the file goes in a later turn of the event loop.
        QCOMPARE(berichte.last(), (Bericht{eTetherFortschritt_Sende, "applogbuch.adi", "sende Datei"}));
        QVERIFY(p->FindByName(TTetheringObj::kDateiZuTRVApplogbuch)->Value.AsStream.isEmpty());
        // SchrittOffen reports whether a deferred file step is still pending. QTRY_VERIFY runs the
        // event loop until it is done.
        QTRY_VERIFY(!link->SchrittOffen());
        QCOMPARE(p->FindByName(TTetheringObj::kDateiZuTRVApplogbuch)->Value.AsStream, QByteArray("ADIF"));
        QCOMPARE(p->FindByName(TTetheringObj::kDateiZuApp)->Value.AsString, QStringLiteral("band.txt"));
        QCOMPARE(berichte,
                 (QList<Bericht>{
                     {eTetherFortschritt_Verbunden, "applogbuch.adi", "verbunden"},
                     {eTetherFortschritt_Verbunden, "band.txt", "verbunden"},
                     {eTetherFortschritt_Sende, "applogbuch.adi", "sende Datei"},
                     {eTetherFortschritt_Gesendet, "applogbuch.adi", "Datei gesendet"},
                     {eTetherFortschritt_Angefordert, "band.txt", "Datei angefordert"},
                 }));
        // Sende returns true even for a name the profile does not hold.
        QVERIFY(link->Sende(QStringLiteral("gibt es nicht"), QStringLiteral("x")));
    }

    // An upload file that cannot be read or carried is reported and finished; it does not block later sends.
    void unsendbareDateiBlockiertNicht_data()
    {
        QTest::addColumn<bool>("zuGross");
        QTest::addColumn<QString>("hinweis");
        QTest::newRow("nicht lesbar") << false << "Die Datei konnte nicht gelesen werden. (applogbuch.adi)";
        QTest::newRow("zu gross") << true << "Die Datei ist zu groß für die Übertragung. (applogbuch.adi)";
    }
    // The "nicht lesbar" row writes no file, so the read fails. The "zu gross" row caps the
    // payload at 10000 bytes and writes 20000. Either way the entry ends in LadeFehler with one
    // hint titled "Senden fehlgeschlagen".
    void unsendbareDateiBlockiertNicht()
    {
        QFETCH(bool, zuGross);
        QFETCH(QString, hinweis);
        if (zuGross) {
            link->TetheringManager1()->setMaxPayload(10000);
            QVERIFY(TestSupport::writeBytes(d->dir() + QStringLiteral("applogbuch.adi"), QByteArray(20000, 'x')));
        }
        offen();
        link->SendeDatei(QStringLiteral("applogbuch.adi"), recorder());
        link->OnTetherTimerSendeHolen();
        QTRY_VERIFY(!link->SchrittOffen());
        QCOMPARE(link->arrDateiholen[0]->Status, eTetherFortschritt_LadeFehler);
        QCOMPARE(berichte.last(), (Bericht{eTetherFortschritt_LadeFehler, "applogbuch.adi", "Datei nicht gesendet"}));
        QCOMPARE(hinweise.liste.size(), 1);
        QCOMPARE(hinweise.liste[0].first, QStringLiteral("Senden fehlgeschlagen"));
        QCOMPARE(hinweise.liste[0].second, hinweis);
        // Four bytes fit under the cap in both rows, so the second send can succeed.
        QVERIFY(TestSupport::writeBytes(d->dir() + QStringLiteral("applogbuch.adi"), "ADIF"));
        link->SendeDatei(QStringLiteral("applogbuch.adi"), recorder());
        link->OnTetherTimerSendeHolen();
        QTRY_VERIFY(!link->SchrittOffen());
        // The failed entry stays at index 0. Because LadeFehler does not block, the new upload is
        // appended at index 1 and sent.
        QCOMPARE(link->arrDateiholen.size(), 2);
        QCOMPARE(link->arrDateiholen[1]->Status, eTetherFortschritt_Gesendet);
    }

    // An abort or reset that comes in before a step's file is read or written ends that step untouched.
    void abbruchWaehrendDesSchritts_data()
    {
        QTest::addColumn<bool>("download");
        QTest::addColumn<bool>("reset");
        QTest::newRow("Transferlauf, Abbruch") << false << false;
        QTest::newRow("Transferlauf, Reset") << false << true;
        QTest::newRow("Empfang, Abbruch") << true << false;
        QTest::newRow("Empfang, Reset") << true << true;
    }
    // The callback on the interrupted entry posts an abort or a reset for the next event-loop turn
    // as soon as Sende or Empfangen is reported. This lands in the gap between reporting a step
    // and reading or writing its file. Capturing reset by reference stays valid because
    // QTRY_VERIFY runs the event loop before the slot returns.
    void abbruchWaehrendDesSchritts()
    {
        QFETCH(bool, download);
        QFETCH(bool, reset);
        QVERIFY(TestSupport::writeBytes(d->dir() + QStringLiteral("applogbuch.adi"), "ADIF"));
        const QString ziel = d->dir() + QStringLiteral("band.txt");
        auto e = download ? eintrag(QStringLiteral("band.txt"), ziel, eTetherFortschritt_StartEmpfang)
                          : eintrag(QString(), QStringLiteral("applogbuch.adi"), eTetherFortschritt_Verbunden);
        // A second upload queued behind the first must not be sent once the exchange has been
        // aborted or reset.
        auto zweiter = eintrag(QString(), QStringLiteral("userlogbuchaenderungen.csv"), eTetherFortschritt_Verbunden);
        // Replaces the recorder callback that eintrag installed.
        e->OnFortschritt = [&](enumTetherFortschritt st, const QString &n, const QString &s) {
            berichte.append({st, n, s});
            if (st == eTetherFortschritt_Sende || st == eTetherFortschritt_Empfangen)
                QTimer::singleShot(0, link.get(), [&] {
                    if (reset)
                        link->resetall(false);
                    else
                        link->AbbruchDatenaustausch();
                });
        };
        // The download path starts at StartEmpfang, so a matching stream moves it to Empfangen.
        // The upload path is started by one timer pass.
        if (download)
            link->OnResourceReceived(nullptr, stream(QStringLiteral("DateiZuApp_band.txt"), "Bandplan"));
        else
            link->OnTetherTimerSendeHolen();
        QTRY_VERIFY(!link->SchrittOffen());
        QVERIFY(link->arrDateiholen.isEmpty());
        QVERIFY(!QFile::exists(ziel));
        QVERIFY(link->TetheringAppProfileAppTRV()
                    ->FindByName(TTetheringObj::kDateiZuTRVApplogbuch)
                    ->Value.AsStream.isEmpty());
        // The interrupted entry gets the report of the abort or reset, and nothing after it.
        QList<enumTetherFortschritt> ist;
        for (const auto &b : berichte) {
            if (b.datei == (download ? QStringLiteral("band.txt") : QStringLiteral("applogbuch.adi")))
                ist.append(b.status);
        }
        // The step's own report comes first. A reset adds Reset, and an abort adds
        // AbbruchDatenaustausch only for an upload.
        QList<enumTetherFortschritt> soll{download ? eTetherFortschritt_Empfangen : eTetherFortschritt_Sende};
        if (reset)
            soll.append(eTetherFortschritt_Reset);
        else if (!download) // a received file counts as finished: the abort does not report it
            soll.append(eTetherFortschritt_AbbruchDatenaustausch);
        QCOMPARE(ist, soll);
        QVERIFY(zweiter->Status != eTetherFortschritt_Gesendet);
    }

    // The rows show the receipt rules. An announcement moves a requested download to StartEmpfang
    // only when its value names that entry's remote file. A stream is taken only with the prefix
    // at the start of its hint, and only after the announcement. An arrival message moves a sent
    // upload, matched by its local name, to GesendetUndImportiert, and is ignored before the
    // upload was sent.
    void empfangsregeln_data()
    {
        QTest::addColumn<QString>("fern");
        QTest::addColumn<QString>("lokal");
        QTest::addColumn<enumTetherFortschritt>("vorher");
        QTest::addColumn<TRemoteResource>("resource");
        QTest::addColumn<enumTetherFortschritt>("nachher");
        QTest::addColumn<QStringList>("texte");
        const QString kommt = TTetheringObj::kDateiKommt;
        const QString angekommen = TTetheringObj::kDateiAngekommen;
        QTest::newRow("Datei kommt") << "band.txt"
                                     << "x" << eTetherFortschritt_Angefordert << text(kommt, "band.txt")
                                     << eTetherFortschritt_StartEmpfang << QStringList{"empfange Datei..."};
        QTest::newRow("andere Datei kommt") << "band.txt"
                                            << "x" << eTetherFortschritt_Angefordert << text(kommt, "anders.txt")
                                            << eTetherFortschritt_Angefordert << QStringList{};
        QTest::newRow("Praefix nicht am Anfang")
            << "band.txt"
            << "x" << eTetherFortschritt_StartEmpfang << stream("xDateiZuApp_band.txt", "a")
            << eTetherFortschritt_StartEmpfang << QStringList{};
        QTest::newRow("ohne Praefix") << "band.txt"
                                      << "x" << eTetherFortschritt_StartEmpfang << stream("band.txt", "a")
                                      << eTetherFortschritt_StartEmpfang << QStringList{};
        QTest::newRow("noch nicht angekuendigt")
            << "band.txt"
            << "x" << eTetherFortschritt_Angefordert << stream("DateiZuApp_band.txt", "a")
            << eTetherFortschritt_Angefordert << QStringList{};
        QTest::newRow("Bestaetigung") << ""
                                      << "applogbuch.adi" << eTetherFortschritt_Gesendet
                                      << text(angekommen, "applogbuch.adi") << eTetherFortschritt_GesendetUndImportiert
                                      << QStringList{"Datei wurde verschickt"};
        QTest::newRow("Bestaetigung fuer andere Datei")
            << ""
            << "applogbuch.adi" << eTetherFortschritt_Gesendet << text(angekommen, "userlogbuchaenderungen.csv")
            << eTetherFortschritt_Gesendet << QStringList{};
        QTest::newRow("Bestaetigung vor dem Senden")
            << ""
            << "applogbuch.adi" << eTetherFortschritt_Verbunden << text(angekommen, "applogbuch.adi")
            << eTetherFortschritt_Verbunden << QStringList{};
    }
    void empfangsregeln()
    {
        QFETCH(QString, fern);
        QFETCH(QString, lokal);
        QFETCH(enumTetherFortschritt, vorher);
        QFETCH(TRemoteResource, resource);
        QFETCH(enumTetherFortschritt, nachher);
        QFETCH(QStringList, texte);
        // Remote and local names come from the row, so the rows can test matching by either name.
        auto e = eintrag(fern, lokal, vorher);
        QSignalSpy status(link.get(), &TTetheringObj::statusAnzeigen);
        link->OnResourceReceived(nullptr, resource);
        link->OnResourceReceived(nullptr, resource); // a second time changes nothing
        QCOMPARE(e->Status, nachher);
        QStringList ist;
        for (const auto &b : berichte)
            ist.append(b.text);
        // Only the report texts are compared. The status change is checked on e.
        QCOMPARE(ist, texte);
        // Every receipt marks the link alive, without a status refresh.
        QCOMPARE(link->Status.Paired, eTetherStatusPaired_Paired);
        QCOMPARE(link->Status.connected, eTetherStatusConnected_Testok);
        QCOMPARE(status.size(), 0);
    }

    // The fehler column selects the failure and also shows up as the number in the report text. 0
    // writes the file, 1 delivers text instead of a stream, 2 targets a missing directory, and 3
    // makes the writer throw. The %1 in the second row stands for the full target path.
    void speichernDesEmpfangs_data()
    {
        QTest::addColumn<int>("fehler");
        QTest::addColumn<QString>("hinweis");
        QTest::newRow("gespeichert") << 0 << QString();
        QTest::newRow("kein Stream") << 1 << "Beim Laden der Datei trat ein Fehler auf.(band.txt)";
        QTest::newRow("nicht schreibbar")
            << 2
            << "Beim Speichern der Datei trat ein Fehler auf. Evtl. ist nicht genügend Speicherplatz auf dem Gerät "
               "verfügbar. (%1)";
        QTest::newRow("anderer Fehler") << 3
                                        << "Beim Speichern der Datei trat ein Fehler auf. (Nr.3) Evtl. ist nicht "
                                           "genügend Speicherplatz auf dem Gerät verfügbar. (band.txt)";
    }
    void speichernDesEmpfangs()
    {
        QFETCH(int, fehler);
        QFETCH(QString, hinweis);
        // The subdirectory "fehlt" is never created, so writing to it fails.
        const QString ziel = fehler == 2 ? d->dir() + QStringLiteral("fehlt/band.txt") : d->dir() + "band.txt";
        if (fehler == 3) {
            // Replaces the file writer with one that throws. This drives the exception path, which
            // yields error 3.
            link->setDateiSchreiber(
                [](const QString &, const QByteArray &) -> bool { throw std::runtime_error("kein Speicher"); });
            // Reported to the user and logged.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("kein Speicher")));
        }
        auto e = eintrag(QStringLiteral("band.txt"), ziel, eTetherFortschritt_StartEmpfang);
        TRemoteResource r = stream(QStringLiteral("DateiZuApp_band.txt"), "Bandplan");
        // A text value where a stream is expected yields error 1.
        if (fehler == 1)
            r.Value = TResourceValue::Text(QStringLiteral("Bandplan"));
        link->OnResourceReceived(nullptr, r);
        // The entry reaches Empfangen at once even in the failing rows. The outcome arrives as the
        // second report.
        QCOMPARE(e->Status, eTetherFortschritt_Empfangen);
        // The step is reported first; the file is written in a later turn of the event loop.
        QCOMPARE(berichte.size(), 1);
        QVERIFY(!QFile::exists(ziel));
        QTRY_VERIFY(!link->SchrittOffen());
        QCOMPARE(berichte.size(), 2);
        QCOMPARE(berichte[0], (Bericht{eTetherFortschritt_Empfangen, "band.txt", "Datei wird gespeichert..."}));
        if (fehler == 0) {
            QCOMPARE(berichte[1], (Bericht{eTetherFortschritt_Gespeichert, "band.txt", "Datei geladen"}));
            QCOMPARE(TestSupport::readBytes(ziel), QByteArray("Bandplan"));
            QVERIFY(hinweise.liste.isEmpty());
            return;
        }
        QCOMPARE(berichte[1],
                 (Bericht{eTetherFortschritt_SpeicherFehler, "band.txt",
                          QStringLiteral("Datei nicht geladen (%1)").arg(fehler)}));
        QCOMPARE(hinweise.liste.size(), 1);
        QCOMPARE(hinweise.liste[0].first, QStringLiteral("Laden fehlgeschlagen"));
        // Only the second row's hint carries the full target path. The others name just the file.
        QCOMPARE(hinweise.liste[0].second, hinweis.contains(QLatin1String("%1")) ? hinweis.arg(ziel) : hinweis);
    }

    // A resource delivered on another thread is handled on the object's thread while the caller waits.
    void empfangAusAnderemThread()
    {
        // A sent upload that the arrival message on the worker thread moves to
        // GesendetUndImportiert.
        auto e = eintrag(QString(), QStringLiteral("applogbuch.adi"), eTetherFortschritt_Gesendet);
        QThread *behandelt = nullptr;
        // DirectConnection runs the lambda in the emitting thread, so behandelt records the thread
        // on which resourceEmpfangen was emitted.
        connect(
            link.get(), &TTetheringObj::resourceEmpfangen, link.get(), [&] { behandelt = QThread::currentThread(); },
            Qt::DirectConnection);
        bool fertigGesehen = false;
        // fertigGesehen is read on the worker right after the call. It can be true only if
        // OnResourceReceived returned after the handling had finished.
        QThread *t = QThread::create([&] {
            link->OnResourceReceived(nullptr, text(TTetheringObj::kDateiAngekommen, "applogbuch.adi"));
            fertigGesehen = e->Status == eTetherFortschritt_GesendetUndImportiert;
        });
        t->start();
        // qWaitFor keeps the main event loop running, so the object's thread can process the
        // handed-over call while the worker waits for it. A plain wait on the thread would block
        // both threads.
        QVERIFY(QTest::qWaitFor([&] { return t->isFinished(); }, 5000));
        delete t;
        QCOMPARE(behandelt, QThread::currentThread());
        QVERIFY(fertigGesehen);
    }
};

// QTEST_MAIN supplies main with the application object. The moc include is needed because the
// class with Q_OBJECT is declared in this source file.
QTEST_MAIN(tst_TetheringObj)
#include "tst_tetheringobj.moc"
