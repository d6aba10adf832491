// The pairing key: its typed form (Base32 with a check character) and the
// file that keeps it.

#include "TKopplungsSchluessel.h"
#include "TKopplungsSpeicher.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class tst_KopplungsSchluessel : public QObject
{
    Q_OBJECT

    static QByteArray beispiel() { return QByteArray::fromHex("00112233445566778899aabbccddeeff"); }

private Q_SLOTS:
    void anzeigeUndZurueck()
    {
        const QByteArray k = TKopplungsSchluessel::Neu();
        QCOMPARE(k.size(), 16);
        QVERIFY(k != TKopplungsSchluessel::Neu());
        const QString a = TKopplungsSchluessel::Anzeige(k);
        // 27 characters in groups of four.
        QCOMPARE(a.size(), 27 + 6);
        QVERIFY(QRegularExpression(QStringLiteral("^([A-Z2-7]{4}-){6}[A-Z2-7]{3}$")).match(a).hasMatch());
        QByteArray zurueck;
        QCOMPARE(TKopplungsSchluessel::Lies(a, zurueck), TKopplungsSchluessel::Pruefung::Ok);
        QCOMPARE(zurueck, k);
        QCOMPARE(TKopplungsSchluessel::Anzeige(beispiel()), QStringLiteral("AAIS-EM2E-KVTH-PCEZ-VK54-ZXPO-74L"));
    }

    void eingabe_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<int>("ergebnis");
        const QString a = TKopplungsSchluessel::Anzeige(beispiel());
        using P = TKopplungsSchluessel::Pruefung;
        QTest::newRow("as shown") << a << int(P::Ok);
        QTest::newRow("lower case, blanks, no dashes") << a.toLower().replace(u'-', u' ') << int(P::Ok);
        QTest::newRow("run together") << QString(a).remove(u'-') << int(P::Ok);
        QTest::newRow("empty") << " - " << int(P::Leer);
        QTest::newRow("digit 1 is no Base32") << QString(a).replace(0, 1, u'1') << int(P::UngueltigesZeichen);
        QTest::newRow("one character short") << a.left(a.size() - 1) << int(P::FalscheLaenge);
        QTest::newRow("one character more") << a + u'A' << int(P::FalscheLaenge);
        // Typos are named, never tried against the PC.
        QTest::newRow("one character changed") << QString(a).replace(5, 1, u'N') << int(P::Tippfehler);
        QTest::newRow("neighbours swapped") << QString(a).replace(5, 2, QStringLiteral("2M")) << int(P::Tippfehler);
        QTest::newRow("check character changed") << QString(a).replace(a.size() - 1, 1, u'K') << int(P::Tippfehler);
        // The last key character carries three bits; the two unused ones are zero.
        // (The first 26 characters are RFC 4648 Base32 of the key bytes.)
        QTest::newRow("unused bits set") << QString(a).replace(a.size() - 2, 1, u'5') << int(P::Tippfehler);
    }
    void eingabe()
    {
        QFETCH(QString, eingabe);
        QFETCH(int, ergebnis);
        QByteArray k;
        QCOMPARE(int(TKopplungsSchluessel::Lies(eingabe, k)), ergebnis);
        if (ergebnis == int(TKopplungsSchluessel::Pruefung::Ok))
            QCOMPARE(k, beispiel());
        else
            QVERIFY(!TKopplungsSchluessel::Meldung(TKopplungsSchluessel::Pruefung(ergebnis)).isEmpty());
    }

    // Every change of a single character and every swap of two different
    // neighbours is caught by the check character.
    void tippfehlerWerdenErkannt()
    {
        const QString a = QString(TKopplungsSchluessel::Anzeige(TKopplungsSchluessel::Neu())).remove(u'-');
        const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ234567");
        QByteArray k;
        for (int i = 0; i < a.size(); ++i) {
            for (QChar c : alphabet) {
                if (c == a[i])
                    continue;
                QString b = a;
                b[i] = c;
                QVERIFY2(TKopplungsSchluessel::Lies(b, k) != TKopplungsSchluessel::Pruefung::Ok, qPrintable(b));
            }
        }
    }

    void speicher()
    {
        QTemporaryDir tmp;
        const QString pfad = tmp.filePath(QStringLiteral("ordner/kopplung.conf"));
        TKopplungsSpeicher s(pfad);
        QVERIFY(!s.laden());
        QVERIFY(!s.speichern()); // no key, nothing written
        QVERIFY(!QFile::exists(pfad));
        s.setSchluessel(beispiel());
        s.setId(QStringLiteral("pc-1"));
        QVERIFY(s.speichern());
        // Readable and writable by the owner only.
        struct stat st
        { };
        QCOMPARE(::stat(QFile::encodeName(pfad).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0600u);
        TKopplungsSpeicher t(pfad);
        QVERIFY(t.laden());
        QCOMPARE(t.schluessel(), beispiel());
        QCOMPARE(t.id(), QStringLiteral("pc-1"));
        // A damaged key counts as none (and takes the id with it).
        QVERIFY(TestSupport::writeBytes(pfad, "key=AAIS-EM2E-KVTH-OEEZ-VK54-ZXO6-74L\nid=pc-1\n"));
        QVERIFY(!t.laden());
        QVERIFY(!t.hatSchluessel());
        QVERIFY(t.id().isEmpty());
        QVERIFY(s.loeschen());
        QVERIFY(!QFile::exists(pfad));
    }
};

QTEST_MAIN(tst_KopplungsSchluessel)
#include "tst_kopplungsschluessel.moc"
