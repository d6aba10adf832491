// The rotator service against Hamlib's dummy rotator (model 1) in process and
// against rotctld on 127.0.0.1.

#include "GeraetAufzeichner.h"
#include "HamlibDaemon.h"
#include "THamlibRot.h"
#include "TRotor.h"

#include <QSignalSpy>
#include <QTest>

using HamlibTest::Daemon;

namespace {
// A 100 ms poll interval keeps the QTRY waits short.
TGeraetEinstellung einstellung(int modell, const QString &anschluss)
{
    TGeraetEinstellung e;
    e.modell = modell;
    e.anschluss = anschluss;
    e.abfrageMs = 100;
    return e;
}
} // namespace

class TstRotor : public QObject
{
    Q_OBJECT
private slots:
    void dummyDrehtAufDerArbeitsseite();
    void langerWegUeberRotctld();
    void verlorenUndZurueck();
    void falscheEinstellung();
    void ohneRotorKeinDrehen();
};

void TstRotor::dummyDrehtAufDerArbeitsseite()
{
    auto protokoll = std::make_shared<GeraetProtokoll>();
    TRotor rot;
    // The global accessor oRotor() refers to the instance just constructed.
    QCOMPARE(&oRotor(), &rot);
    // Every Hamlib rotator access is wrapped in a GeraetAufzeichner that records into protokoll.
    // The end of the test checks which threads made the calls.
    rot.setZugangFabrik(
        [protokoll] { return std::make_unique<GeraetAufzeichner>(std::make_unique<THamlibRot>(), protokoll); });
    QSignalSpy gedreht(&rot, &TRotor::gedreht);
    rot.starte(einstellung(1, QString()));
    QTRY_COMPARE(rot.zustandText(), QStringLiteral("Rotor: 0°"));

    // -350° is accepted and reached as 10°. The first argument of gedreht is true on success.
    QVERIFY(rot.drehe(-350.0));
    QTRY_COMPARE(gedreht.size(), 1);
    QCOMPARE(gedreht.first().at(0).toBool(), true);
    // The dummy turns a few degrees per second.
    QTRY_COMPARE_WITH_TIMEOUT(rot.zustandText(), QStringLiteral("Rotor: 10°"), 10000);
    rot.stoppe();
    // The short wait lets pending device calls finish before the record is read.
    QTest::qWait(200);
    // Each recorded device call ran on a thread other than the test's thread.
    for (QThread *t : protokoll->aufrufe())
        QVERIFY(t != QThread::currentThread());
}

void TstRotor::langerWegUeberRotctld()
{
    Daemon d("rotctld");
    QVERIFY2(d.starte(), "rotctld from libhamlib-utils is needed (scripts/setup)");
    TRotor rot;
    // Model 2 with the daemon's address makes TRotor talk to rotctld over the network.
    rot.starte(einstellung(2, d.adresse()));
    QTRY_VERIFY(rot.erreichbar());
    QSignalSpy gedreht(&rot, &TRotor::gedreht);
    // The long path to a station at 188° is 8°.
    QVERIFY(rot.drehe(188.0, true));
    QTRY_COMPARE(gedreht.size(), 1);
    QVERIFY2(gedreht.first().at(0).toBool(), qPrintable(gedreht.first().at(1).toString()));
    QTRY_COMPARE_WITH_TIMEOUT(rot.azimut(), 8.0, 10000);
    // rotctld is also asked directly with "p"; the first line of its reply is the azimuth.
    QCOMPARE(d.befehl({QStringLiteral("p")}).section(u'\n', 0, 0).toDouble(), 8.0);
}

void TstRotor::verlorenUndZurueck()
{
    auto d = std::make_unique<Daemon>("rotctld");
    QVERIFY(d->starte());
    // The port is kept so the restarted daemon listens at the same address.
    const quint16 port = d->port;
    TRotor rot;
    rot.starte(einstellung(2, d->adresse()));
    QTRY_COMPARE(rot.zustandText(), QStringLiteral("Rotor: 0°"));
    // Destroying the Daemon stops rotctld.
    d.reset();
    QTRY_COMPARE_WITH_TIMEOUT(rot.zustandText(), QStringLiteral("Rotor nicht erreichbar"), 15000);
    // Losing a rotor that was reachable before changes only the state text, and fehler stays
    // empty.
    QVERIFY(rot.fehler().isEmpty());
    d = std::make_unique<Daemon>("rotctld", port);
    QVERIFY(d->starte());
    QTRY_COMPARE_WITH_TIMEOUT(rot.zustandText(), QStringLiteral("Rotor: 0°"), 15000);
}

void TstRotor::falscheEinstellung()
{
    // A free port where nothing listens, so the connection fails.
    const quint16 frei = HamlibTest::freierPort();
    TRotor rot;
    QSignalSpy gedreht(&rot, &TRotor::gedreht);
    rot.starte(einstellung(2, QStringLiteral("127.0.0.1:%1").arg(frei)));
    const QString fehler =
        QStringLiteral("Rotor an 127.0.0.1:%1 nicht erreichbar: Verbindung fehlgeschlagen.").arg(frei);
    QTRY_COMPARE(rot.fehler(), fehler);
    QCOMPARE(rot.zustandText(), QStringLiteral("Rotor nicht erreichbar"));
    // Turning fails with the same text, not silently.
    QVERIFY(rot.drehe(90.0));
    QTRY_COMPARE(gedreht.size(), 1);
    QCOMPARE(gedreht.first().at(0).toBool(), false);
    QCOMPARE(gedreht.first().at(1).toString(), fehler);
}

void TstRotor::ohneRotorKeinDrehen()
{
    TRotor rot;
    // Default settings leave the rotor inactive, so drehe refuses at once and returns false.
    rot.starte(TGeraetEinstellung());
    QVERIFY(!rot.aktiv());
    QVERIFY(rot.zustandText().isEmpty());
    QVERIFY(!rot.drehe(90.0));
    rot.starte(einstellung(1, QString()));
    // A NaN heading is refused even while the rotor is active.
    QVERIFY(!rot.drehe(qQNaN()));
}

QTEST_GUILESS_MAIN(TstRotor)
#include "tst_rotor.moc"
