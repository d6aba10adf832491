// Large text: the factor follows the desktop's font size (also when it
// changes while the program runs) unless BRISKO.conf sets it.
#include "RegistryStore.h"
#include "TDarstellung.h"

#include <QFont>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

class TstTDarstellung : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        RegistryStore::setScopeDirs(m_dir.filePath(QStringLiteral("user")), m_dir.filePath(QStringLiteral("system")));
        m_schrift = QGuiApplication::font();
    }
    void cleanup()
    {
        QGuiApplication::setFont(m_schrift);
        QFile::remove(m_dir.filePath(QStringLiteral("user/Quorvin/BRISKO.conf")));
    }

    void ausSystemschrift_data()
    {
        QTest::addColumn<double>("punkte");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("faktor");
        // The desktops' defaults (9 to 11 pt) keep the screens as drawn.
        QTest::newRow("9 pt") << 9.0 << 96.0 << 1.0;
        QTest::newRow("11 pt") << 11.0 << 96.0 << 1.0;
        QTest::newRow("16,5 pt") << 16.5 << 96.0 << 1.5;
        QTest::newRow("14 pt, in 5-%-Schritten") << 14.0 << 96.0 << 1.25;
        // A desktop's "large text" raises the font DPI instead of the size.
        QTest::newRow("11 pt bei 120 dpi") << 11.0 << 120.0 << 1.25;
        QTest::newRow("22 pt: höchstens 150 %") << 22.0 << 96.0 << 1.5;
        QTest::newRow("keine Größe") << 0.0 << 96.0 << 1.0;
        QTest::newRow("keine dpi") << 16.5 << 0.0 << 1.0;
    }
    void ausSystemschrift()
    {
        QFETCH(double, punkte);
        QFETCH(double, dpi);
        QFETCH(double, faktor);
        QCOMPARE(TDarstellung::FaktorAusSystemschrift(punkte, dpi), faktor);
    }

    void ausEinstellung_data()
    {
        QTest::addColumn<QString>("prozent");
        QTest::addColumn<double>("faktor");
        QTest::newRow("130") << QStringLiteral("130") << 1.3;
        QTest::newRow("100") << QStringLiteral("100") << 1.0;
        QTest::newRow("150") << QStringLiteral("150") << 1.5;
        QTest::newRow("Leerzeichen") << QStringLiteral(" 125 ") << 1.25;
        QTest::newRow("zu klein") << QStringLiteral("90") << 0.0;
        QTest::newRow("zu groß") << QStringLiteral("175") << 0.0;
        QTest::newRow("kein Wert") << QString() << 0.0;
        QTest::newRow("keine Zahl") << QStringLiteral("groß") << 0.0;
    }
    void ausEinstellung()
    {
        QFETCH(QString, prozent);
        QFETCH(double, faktor);
        QCOMPARE(TDarstellung::FaktorAusEinstellung(prozent), faktor);
    }

    // The program follows the desktop's font, also when it changes later.
    void folgtSystemschrift()
    {
        QFont f = m_schrift;
        f.setPointSizeF(14);
        QGuiApplication::setFont(f);
        TDarstellung d;
        QCOMPARE(d.schriftFaktor(), 1.25);
        QSignalSpy spy(&d, &TDarstellung::schriftFaktorChanged);
        f.setPointSizeF(16.5);
        QGuiApplication::setFont(f);
        QCOMPARE(d.schriftFaktor(), 1.5);
        QCOMPARE(spy.count(), 1);
    }

    // BRISKO.conf's Schriftgroesse wins over the desktop's font; a value
    // that is no percentage of 100 ... 150 is ignored.
    void einstellungGewinnt_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<double>("faktor");
        // After the desktop's font grew to 16.5 pt.
        QTest::addColumn<double>("danach");
        QTest::newRow("125") << QStringLiteral("125") << 1.25 << 1.25;
        QTest::newRow("ungültig") << QStringLiteral("300") << 1.1 << 1.5;
    }
    void einstellungGewinnt()
    {
        QFETCH(QString, wert);
        QFETCH(double, faktor);
        QFETCH(double, danach);
        QVERIFY(RegistryStore::writeValue(RegistryStore::Scope::User, TDarstellung::RegistryKey(),
                                          QStringLiteral("Schriftgroesse"), wert));
        QFont f = m_schrift;
        f.setPointSizeF(12);
        QGuiApplication::setFont(f);
        TDarstellung d;
        QCOMPARE(d.schriftFaktor(), faktor);
        f.setPointSizeF(16.5);
        QGuiApplication::setFont(f);
        QCOMPARE(d.schriftFaktor(), danach);
    }

private:
    QTemporaryDir m_dir;
    QFont m_schrift;
};

QTEST_MAIN(TstTDarstellung)
#include "tst_tdarstellung.moc"
