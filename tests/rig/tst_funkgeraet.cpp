// The radio service against Hamlib's dummy radio (model 1) in process and
// against rigctld on 127.0.0.1.

#include "GeraetAufzeichner.h"
#include "HamlibDaemon.h"
#include "RegistryStore.h"
#include "TFunkgeraet.h"
#include "THamlibRig.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using HamlibTest::Daemon;

namespace {
// Settings for Hamlib's network model 2 aimed at a host:port address, polled every 100 ms so
// changes show up quickly in the tests.
TGeraetEinstellung netz(const QString &adresse)
{
    TGeraetEinstellung e;
    e.modell = 2;
    e.anschluss = adresse;
    e.abfrageMs = 100;
    return e;
}
} // namespace

class TstFunkgeraet : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dummyAusEinstellungen();
    void aenderungenVonRigctld();
    void verlorenUndZurueck();
    void falscheEinstellung_data();
    void falscheEinstellung();
    void keinAufrufAufDemRufendenThread();

private:
    // Recreated in every init(); replacing it deletes the previous test's folder.
    std::unique_ptr<QTemporaryDir> m_conf;
};

// Each test writes its settings into a fresh temporary folder, split into user and system scope.
void TstFunkgeraet::init()
{
    m_conf = std::make_unique<QTemporaryDir>();
    RegistryStore::setScopeDirs(m_conf->path() + QStringLiteral("/user"), m_conf->path() + QStringLiteral("/sys"));
}

void TstFunkgeraet::cleanup()
{
    // Empty paths undo the redirection after each test.
    RegistryStore::setScopeDirs({}, {});
}

void TstFunkgeraet::dummyAusEinstellungen()
{
    TGeraetEinstellung e;
    e.modell = 1;
    e.abfrageMs = 100;
    // The settings are written under "Funkgeraet", where starteAusEinstellungen reads them.
    QVERIFY(e.schreibe(QStringLiteral("Funkgeraet")));

    TFunkgeraet rig;
    // Creating a TFunkgeraet makes it the object returned by oFunkgeraet().
    QCOMPARE(&oFunkgeraet(), &rig);
    QSignalSpy frequenz(&rig, &TFunkgeraet::frequenzGeaendert);
    QSignalSpy mode(&rig, &TFunkgeraet::modeGeaendert);
    rig.starteAusEinstellungen();
    QVERIFY(rig.aktiv());
    // The dummy radio starts at 145 MHz FM.
    QTRY_COMPARE(rig.zustandText(), QStringLiteral("Funkgerät: 145,000 MHz FM"));
    // Argument 1 of the frequency signal is the text form, with a comma as decimal separator.
    QCOMPARE(frequenz.first().at(1).toString(), QStringLiteral("145,000"));
    QCOMPARE(mode.first().at(0).toString(), QStringLiteral("FM"));
    QVERIFY(rig.fehler().isEmpty());

    // Polling the unchanged radio repeats nothing.
    QTest::qWait(350);
    // 350 ms covers about three polls at 100 ms, and still only one signal each.
    QCOMPARE(frequenz.size(), 1);
    QCOMPARE(mode.size(), 1);

    QSignalSpy zustand(&rig, &TFunkgeraet::zustandGeaendert);
    rig.stoppe();
    QVERIFY(!rig.aktiv());
    QVERIFY(rig.zustandText().isEmpty());
    // Stopping empties the status text and signals that change.
    QVERIFY(!zustand.isEmpty());
    rig.starteAusEinstellungen();
    QTRY_VERIFY(rig.erreichbar());
    // Model 0 switches the radio off.
    rig.starte(TGeraetEinstellung());
    QVERIFY(!rig.aktiv());
    QVERIFY(rig.zustandText().isEmpty());
}

void TstFunkgeraet::aenderungenVonRigctld()
{
    Daemon d("rigctld");
    QVERIFY2(d.starte(), "rigctld from libhamlib-utils is needed (scripts/setup)");
    TFunkgeraet rig;
    // FT4 is set as the data mode, which is what a data mode read from the radio becomes.
    TGeraetEinstellung e = netz(d.adresse());
    e.datenmode = QStringLiteral("FT4");
    QSignalSpy frequenz(&rig, &TFunkgeraet::frequenzGeaendert);
    QSignalSpy mode(&rig, &TFunkgeraet::modeGeaendert);
    rig.starte(e);
    QTRY_COMPARE(rig.zustandText(), QStringLiteral("Funkgerät: 145,000 MHz FM"));

    // The client prints nothing when the command succeeds, so an empty string means success.
    QCOMPARE(d.befehl({QStringLiteral("F"), QStringLiteral("7074000")}), QString());
    QCOMPARE(d.befehl({QStringLiteral("M"), QStringLiteral("USB"), QStringLiteral("2400")}), QString());
    // USB from the radio is shown as SSB.
    QTRY_COMPARE(rig.zustandText(), QStringLiteral("Funkgerät: 7,074 MHz SSB"));
    // Argument 0 carries the frequency in Hz: 7074000 Hz is shown as "7,074".
    QCOMPARE(frequenz.last().at(0).toLongLong(), 7074000);
    QCOMPARE(frequenz.last().at(1).toString(), QStringLiteral("7,074"));
    QCOMPARE(mode.last().at(0).toString(), QStringLiteral("SSB"));
    QCOMPARE(rig.frequenzText(), QStringLiteral("7,074"));

    // Data modes become the operator's data mode (packet FM reads back as "FM-D").
    QCOMPARE(d.befehl({QStringLiteral("M"), QStringLiteral("PKTFM"), QStringLiteral("12000")}), QString());
    // PKTFM becomes the configured data mode FT4, while hamlibMode() keeps the radio's own name.
    QTRY_COMPARE(rig.mode(), QStringLiteral("FT4"));
    QCOMPARE(rig.hamlibMode(), QStringLiteral("FM-D"));

    // A mode without a logbook counterpart leaves the mode as it was.
    const qsizetype modeVorher = mode.size();
    QCOMPARE(d.befehl({QStringLiteral("F"), QStringLiteral("14074500")}), QString());
    QCOMPARE(d.befehl({QStringLiteral("M"), QStringLiteral("PKTAM"), QStringLiteral("6000")}), QString());
    // 14074500 Hz is shown as "14,0745", with the digit needed beyond three decimals; no mode
    // follows, since AM-D has no counterpart.
    QTRY_COMPARE(rig.zustandText(), QStringLiteral("Funkgerät: 14,0745 MHz"));
    QCOMPARE(rig.hamlibMode(), QStringLiteral("AM-D"));
    QCOMPARE(rig.mode(), QStringLiteral("FT4"));
    // No mode signal is sent for the unknown mode.
    QCOMPARE(mode.size(), modeVorher);
}

void TstFunkgeraet::verlorenUndZurueck()
{
    auto d = std::make_unique<Daemon>("rigctld");
    QVERIFY(d->starte());
    // The port is kept so the new daemon listens where the radio service still connects.
    const quint16 port = d->port;
    TFunkgeraet rig;
    rig.starte(netz(d->adresse()));
    QTRY_VERIFY(rig.erreichbar());
    QCOMPARE(d->befehl({QStringLiteral("F"), QStringLiteral("7074000")}), QString());
    QTRY_COMPARE(rig.frequenzText(), QStringLiteral("7,074"));

    d.reset(); // kills rigctld
    // Longer timeout, because noticing the loss and retrying take more than a few polls.
    QTRY_COMPARE_WITH_TIMEOUT(rig.zustandText(), QStringLiteral("Funkgerät nicht erreichbar"), 15000);
    QVERIFY(!rig.erreichbar());
    // A lost radio is not a wrong setting: no error, the last values stay.
    QVERIFY(rig.fehler().isEmpty());
    QCOMPARE(rig.frequenzText(), QStringLiteral("7,074"));

    QSignalSpy frequenz(&rig, &TFunkgeraet::frequenzGeaendert);
    // The spy is set up before the restart, so it counts only the signals from the new daemon.
    d = std::make_unique<Daemon>("rigctld", port);
    QVERIFY(d->starte());
    // The new dummy starts at 145 MHz FM again.
    QTRY_COMPARE_WITH_TIMEOUT(rig.zustandText(), QStringLiteral("Funkgerät: 145,000 MHz FM"), 15000);
    // One frequency signal, for the return to 145 MHz.
    QCOMPARE(frequenz.size(), 1);
    QVERIFY(rig.fehler().isEmpty());
}

void TstFunkgeraet::falscheEinstellung_data()
{
    // Rows with "%1" in the address and the error get the free port filled in at run time.
    QTest::addColumn<int>("modell");
    QTest::addColumn<QString>("anschluss");
    QTest::addColumn<QString>("fehler");
    QTest::newRow("closed port") << 2 << "127.0.0.1:%1"
                                 << "Funkgerät an 127.0.0.1:%1 nicht erreichbar: Verbindung fehlgeschlagen.";
    QTest::newRow("no port number") << 2 << "127.0.0.1"
                                    << "Funkgerät: Anschluss „127.0.0.1“ ist keine Adresse der Form Rechner:Port.";
    // 70000 is above the largest port number, 65535.
    QTest::newRow("port out of range") << 2 << "127.0.0.1:70000"
                                       << "Funkgerät: Anschluss „127.0.0.1:70000“ ist keine Adresse der Form "
                                          "Rechner:Port.";
    QTest::newRow("unknown model") << 999999 << "/dev/null"
                                   << "Funkgerät: Hamlib kennt das Modell 999999 nicht.";
    // 1035 is a serial radio (Yaesu FT-991).
    QTest::newRow("serial without device") << 1035 << ""
                                           << "Funkgerät: Modell 1035 braucht einen Anschluss (z. B. /dev/ttyUSB0).";
    QTest::newRow("missing serial device") << 1035 << "/nonexistent/ttyUSB9"
                                           << "Funkgerät an /nonexistent/ttyUSB9 nicht erreichbar: "
                                              "Verbindung fehlgeschlagen.";
}

void TstFunkgeraet::falscheEinstellung()
{
    QFETCH(int, modell);
    QFETCH(QString, anschluss);
    QFETCH(QString, fehler);
    // A free port that nothing listens on, so the connection fails.
    const quint16 frei = HamlibTest::freierPort();
    if (anschluss.contains(u'%')) {
        anschluss = anschluss.arg(frei);
        fehler = fehler.arg(frei);
    }
    TFunkgeraet rig;
    TGeraetEinstellung e = netz(anschluss);
    e.modell = modell;
    QSignalSpy fehlerSpy(&rig, &TFunkgeraet::fehlerGeaendert);
    rig.starte(e);
    // Errors can appear only after a failed connection attempt, so this waits up to 10 s.
    QTRY_COMPARE_WITH_TIMEOUT(rig.fehler(), fehler, 10000);
    QCOMPARE(rig.zustandText(), QStringLiteral("Funkgerät nicht erreichbar"));
    // Retried quietly: the same error is not reported again at every poll.
    QTest::qWait(300);
    // 300 ms span about three polls at 100 ms, but fehlerGeaendert is sent once.
    QCOMPARE(fehlerSpy.size(), 1);
}

void TstFunkgeraet::keinAufrufAufDemRufendenThread()
{
    auto protokoll = std::make_shared<GeraetProtokoll>();
    // The recorder blocks in its open call until the semaphore is released (at most 10 s).
    protokoll->oeffnenHalten = true;
    TFunkgeraet rig;
    // Every connection attempt wraps a real Hamlib rig in a recorder that shares one log.
    rig.setZugangFabrik(
        [protokoll] { return std::make_unique<GeraetAufzeichner>(std::make_unique<THamlibRig>(), protokoll); });
    TGeraetEinstellung e;
    e.modell = 1;
    e.abfrageMs = 100;
    rig.starte(e);
    // The radio hangs in its open call; this thread's event loop still runs.
    QTRY_VERIFY(protokoll->imOeffnen.load());
    bool laeuft = false;
    // A zero-delay timer firing proves this thread's event loop runs while the open call is
    // blocked elsewhere.
    QTimer::singleShot(0, this, [&laeuft] { laeuft = true; });
    QTRY_VERIFY(laeuft);
    QVERIFY(protokoll->imOeffnen.load());
    // No answer and no failure yet: not reported as unreachable.
    QCOMPARE(rig.zustandText(), QStringLiteral("Funkgerät wird verbunden …"));
    QVERIFY(!rig.erreichbar());

    // Releasing the semaphore lets the open call finish; the dummy then reports 145 MHz.
    protokoll->freigabe.release();
    QTRY_COMPARE(rig.frequenzText(), QStringLiteral("145,000"));
    rig.stoppe();
    // Gives the worker time to close and destroy the access, so those calls are recorded too.
    QTest::qWait(200);

    const QList<QThread *> threads = protokoll->aufrufe();
    QVERIFY(!threads.isEmpty());
    // Every recorded call, from construction to destruction, ran on a thread other than the test
    // thread.
    for (QThread *t : threads)
        QVERIFY(t != QThread::currentThread());
}

// No window is needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TstFunkgeraet)
#include "tst_funkgeraet.moc"
