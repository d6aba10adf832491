// Pure conversions: Hamlib mode -> logbook mode, Hz -> MHz text, rotator
// headings.

#include "TRigFormat.h"

#include <QTest>

class TstRigFormat : public QObject
{
    Q_OBJECT
private slots:
    void mode_data();
    void mode();
    void frequenz_data();
    void frequenz();
    void richtung_data();
    void richtung();
};

// Each row gives Hamlib's mode text, the configured data mode and the expected logbook mode. An
// empty expectation means the mode has no logbook equivalent.
void TstRigFormat::mode_data()
{
    QTest::addColumn<QString>("hamlib");
    QTest::addColumn<QString>("datenmode");
    QTest::addColumn<QString>("erwartet");
    const QString ft8 = QStringLiteral("FT8");
    // Sideband and reversed variants collapse into one mode: USB and LSB give SSB, CWR gives CW
    // and RTTYR gives RTTY.
    QTest::newRow("USB") << "USB" << ft8 << "SSB";
    QTest::newRow("LSB") << "LSB" << ft8 << "SSB";
    QTest::newRow("CW") << "CW" << ft8 << "CW";
    QTest::newRow("CWR") << "CWR" << ft8 << "CW";
    QTest::newRow("AM") << "AM" << ft8 << "AM";
    QTest::newRow("SAM") << "SAM" << ft8 << "AM";
    QTest::newRow("DSB") << "DSB" << ft8 << "AM";
    QTest::newRow("FM") << "FM" << ft8 << "FM";
    QTest::newRow("FMN") << "FMN" << ft8 << "FM";
    QTest::newRow("WFM") << "WFM" << ft8 << "FM";
    QTest::newRow("RTTY") << "RTTY" << ft8 << "RTTY";
    QTest::newRow("RTTYR") << "RTTYR" << ft8 << "RTTY";
    // Packet modes take the data mode setting instead of a voice mode. PKTLSB with "JS8" gives
    // JS8, "ft4" is upper-cased to FT4, and an empty setting falls back to FT8.
    QTest::newRow("PKTUSB default") << "PKTUSB" << ft8 << "FT8";
    QTest::newRow("PKTLSB set") << "PKTLSB"
                                << "JS8"
                                << "JS8";
    QTest::newRow("PKTFM set, lower case") << "PKTFM"
                                           << "ft4"
                                           << "FT4";
    // "FM-D" counts as packet FM, but "AM-D" and ECSSUSB both give an empty string.
    QTest::newRow("packet FM as Hamlib prints it") << "FM-D" << ft8 << "FT8";
    QTest::newRow("PKTUSB, empty setting") << "PKTUSB"
                                           << ""
                                           << "FT8";
    // The radio's mode text is matched without regard to case.
    QTest::newRow("lower case from the radio") << "usb" << ft8 << "SSB";
    QTest::newRow("packet AM unchanged") << "AM-D" << ft8 << "";
    QTest::newRow("ECSSUSB unchanged") << "ECSSUSB" << ft8 << "";
    QTest::newRow("none") << "" << ft8 << "";
}

void TstRigFormat::mode()
{
    QFETCH(QString, hamlib);
    QFETCH(QString, datenmode);
    QFETCH(QString, erwartet);
    QCOMPARE(TRigFormat::ModeAusHamlib(hamlib, datenmode), erwartet);
}

void TstRigFormat::frequenz_data()
{
    QTest::addColumn<qint64>("hz");
    QTest::addColumn<QString>("text");
    // MHz are written with a decimal comma and at least three decimals. Zeros after the third
    // decimal are dropped, so 14074500 Hz gives "14,0745" while 144300000 Hz keeps "144,300".
    QTest::newRow("40 m FT8") << qint64(7074000) << "7,074";
    QTest::newRow("four decimals") << qint64(14074500) << "14,0745";
    QTest::newRow("three zeros kept") << qint64(144300000) << "144,300";
    QTest::newRow("whole MHz") << qint64(145000000) << "145,000";
    // Up to six decimals keep 1 Hz resolution: 7074001 gives "7,074001", and 3573010 gives
    // "3,57301".
    QTest::newRow("one Hz") << qint64(7074001) << "7,074001";
    QTest::newRow("10 Hz") << qint64(3573010) << "3,57301";
    QTest::newRow("below 1 MHz") << qint64(475500) << "0,4755";
    QTest::newRow("zero") << qint64(0) << "0,000";
    // 10368100000 Hz does not fit in 32 bits, hence qint64, and the MHz part has no width limit.
    QTest::newRow("10 GHz") << qint64(10368100000) << "10368,100";
    // A negative frequency gives empty text.
    QTest::newRow("negative") << qint64(-1) << "";
}

void TstRigFormat::frequenz()
{
    QFETCH(qint64, hz);
    QFETCH(QString, text);
    QCOMPARE(TRigFormat::FrequenzText(hz), text);
}

void TstRigFormat::richtung_data()
{
    QTest::addColumn<double>("azimut");
    QTest::addColumn<bool>("langerWeg");
    QTest::addColumn<double>("erwartet");
    // The long path adds 180° and the sum is wrapped into [0, 360). For example, 270 + 180 = 450
    // becomes 90, and 180 + 180 becomes 0.
    QTest::newRow("short") << 45.0 << false << 45.0;
    QTest::newRow("long") << 45.0 << true << 225.0;
    QTest::newRow("long wraps") << 270.0 << true << 90.0;
    QTest::newRow("360 is north") << 360.0 << false << 0.0;
    // A negative heading wraps forward: -90 becomes 270.
    QTest::newRow("negative") << -90.0 << false << 270.0;
    QTest::newRow("long of 180") << 180.0 << true << 0.0;
    // Adding 360 to -1e-15 rounds to exactly 360.0 in double, so this row checks that the result
    // still lands on 0.
    QTest::newRow("tiny negative") << -1e-15 << false << 0.0;
    // NaN gives 0 rather than propagating.
    QTest::newRow("not a number") << qQNaN() << false << 0.0;
}

void TstRigFormat::richtung()
{
    QFETCH(double, azimut);
    QFETCH(bool, langerWeg);
    QFETCH(double, erwartet);
    const double r = TRigFormat::Richtung(azimut, langerWeg);
    // The range is checked first, so a failure prints the returned value.
    QVERIFY2(r >= 0.0 && r < 360.0, qPrintable(QString::number(r)));
    QCOMPARE(r, erwartet);
}

QTEST_GUILESS_MAIN(TstRigFormat)
#include "tst_rigformat.moc"
