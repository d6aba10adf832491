// The import screen's controller without a window: a full disk during the
// import (run on its worker thread) leaves the logbook as it was and ends in
// a German error on the screen instead of a dialog from that thread; with
// room again the import goes through, and what it signals takes it back.
// Every import first makes a backup of the logbook as it is; without one
// nothing is imported.

#include "TADIFImportCtrl.h"

#include "ErrorReport.h"
#include "FileSizeLimit.h"
#include "TLogbuch.h"
#include "TSicherungen.h"
#include "TestDienste.h"
#include "TestSupport.h"
#include "TextFile.h"
#include "ToStrings.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class tst_TADIFImportCtrl : public QObject
{
    Q_OBJECT

    TestDienste<ToStrings> m_dienste;

private Q_SLOTS:
    void pfadAusEingabe_data();
    void pfadAusEingabe();
    void volleFestplatte();
    void sicherungVorDemImport();
    void ohneSicherungKeinImport();
};

namespace {

// A logbook of 100 QSOs and an ADIF file of 300 others in dir.
void legeAn(const QTemporaryDir &dir, TLogbuch &logbuch, QString &datei)
{
    QStringList alt;
    for (int i = 0; i < 100; ++i)
        alt.append(u"DL%1ABC;24.12.2023;18:05;SSB;14,205;;;;;;;;;"_s.arg(i));
    QVERIFY(TextFile::write(logbuch.Pfad(), alt));
    QByteArray adif = "<EOH>\r\n";
    for (int i = 0; i < 300; ++i)
        adif += "<CALL:6>OK" + QByteArray::number(1000 + i) + "<QSO_DATE:8>20240101<TIME_ON:4>1200<MODE:2>CW<EOR>\r\n";
    datei = dir.filePath(u"neu.adi"_s);
    QVERIFY(TestSupport::writeBytes(datei, adif));
}

} // namespace

void tst_TADIFImportCtrl::pfadAusEingabe_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("pfad");
    QTest::newRow("blanks around") << u"  /tmp/log.adi \t"_s << u"/tmp/log.adi"_s;
    QTest::newRow("quoted, with a blank") << u"\"/tmp/mein log.adi\""_s << u"/tmp/mein log.adi"_s;
    QTest::newRow("single quotes") << u"'/tmp/log.adi'"_s << u"/tmp/log.adi"_s;
    QTest::newRow("file URL") << u"file:///tmp/mein%20log.adi"_s << u"/tmp/mein log.adi"_s;
    QTest::newRow("home folder") << u"~/log.adi"_s << QDir::homePath() + u"/log.adi"_s;
    QTest::newRow("a quote inside stays") << u"/tmp/a\"b.adi"_s << u"/tmp/a\"b.adi"_s;
}

void tst_TADIFImportCtrl::pfadAusEingabe()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, pfad);
    QCOMPARE(TADIFImportCtrl::PfadAusEingabe(eingabe), pfad);
}

void tst_TADIFImportCtrl::volleFestplatte()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QStringList dialoge;
    ErrorReport::setHandler([&](const QString &t) { dialoge.append(t); });

    TLogbuch logbuch(tmp.path());
    QStringList alt;
    for (int i = 0; i < 100; ++i)
        alt.append(u"DL%1ABC;24.12.2023;18:05;SSB;14,205;;;;;;;;;"_s.arg(i));
    QVERIFY(TextFile::write(logbuch.Pfad(), alt));
    const QByteArray altBytes = TestSupport::readBytes(logbuch.Pfad());
    QByteArray adif = "<EOH>\r\n";
    for (int i = 0; i < 300; ++i)
        adif += "<CALL:6>OK" + QByteArray::number(1000 + i) + "<QSO_DATE:8>20240101<TIME_ON:4>1200<MODE:2>CW<EOR>\r\n";
    const QString datei = tmp.filePath(u"neu.adi"_s);
    QVERIFY(TestSupport::writeBytes(datei, adif));

    TADIFImportCtrl ctrl(logbuch);
    QSignalSpy importiert(&ctrl, &TADIFImportCtrl::importiert);
    ctrl.setPfad(datei);
    ctrl.Pruefe();
    QTRY_VERIFY(!ctrl.laeuft());
    QVERIFY(ctrl.kannImportieren());
    {
        const FileSizeLimit voll(rlim_t(altBytes.size() + 10));
        ctrl.Importiere();
        ctrl.WarteAufEnde();
    }
    QTRY_VERIFY(!ctrl.laeuft());
    QVERIFY(ctrl.meldungFehler());
    QVERIFY2(ctrl.meldung().contains(u"Das Logbuch wurde nicht verändert."_s), qPrintable(ctrl.meldung()));
    // The store's reason (file and system error) is part of the notice.
    QVERIFY2(ctrl.meldung().count(u"logbuch.csv"_s) >= 2, qPrintable(ctrl.meldung()));
    QCOMPARE(TestSupport::readBytes(logbuch.Pfad()), altBytes);
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{u"logbuch.csv"_s, u"neu.adi"_s}));
    QVERIFY(dialoge.isEmpty());
    QCOMPARE(importiert.size(), 0);
    QVERIFY(!ctrl.kannRueckgaengig());

    // Room again: the same file imports, and the record it signals takes
    // the whole import back to the old bytes.
    ctrl.Pruefe();
    QTRY_VERIFY(!ctrl.laeuft());
    ctrl.Importiere();
    QTRY_COMPARE(importiert.size(), 1);
    QVERIFY(!ctrl.meldungFehler());
    QVERIFY2(ctrl.meldung().contains(u"300 QSOs ins Logbuch übernommen."_s), qPrintable(ctrl.meldung()));
    bool exists = false;
    QCOMPARE(logbuch.ZaehleQSO(exists), 400);
    auto r = importiert.at(0).at(0).value<TLogbuch::Anhang>();
    QString fehler;
    QCOMPARE(logbuch.NimmAnhangZurueck(r, fehler), 100);
    QCOMPARE(TestSupport::readBytes(logbuch.Pfad()), altBytes);
    QVERIFY(dialoge.isEmpty());
    ErrorReport::setHandler({});
}

// The backup holds the logbook's old bytes before the import writes.
void tst_TADIFImportCtrl::sicherungVorDemImport()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    TLogbuch logbuch(tmp.path());
    QString datei;
    legeAn(tmp, logbuch, datei);
    if (QTest::currentTestFailed())
        return;
    const QByteArray altBytes = TestSupport::readBytes(logbuch.Pfad());
    const QDir ordner(tmp.filePath(TSicherungen::kOrdnerName));

    // What the backup folder holds when the import is about to write.
    QStringList vorher;
    QByteArray gesichert;
    TLogbuch::SetzeVorDemSchreiben([&](const QString &) {
        vorher = ordner.entryList(QDir::Files);
        if (vorher.size() == 1)
            gesichert = TestSupport::readBytes(ordner.filePath(vorher.first()));
    });
    TADIFImportCtrl ctrl(logbuch);
    QSignalSpy importiert(&ctrl, &TADIFImportCtrl::importiert);
    ctrl.setPfad(datei);
    ctrl.Importiere();
    ctrl.WarteAufEnde();
    TLogbuch::SetzeVorDemSchreiben({});
    QTRY_COMPARE(importiert.size(), 1);
    QVERIFY2(!ctrl.meldungFehler(), qPrintable(ctrl.meldung()));
    QCOMPARE(vorher.size(), 1);
    QVERIFY(TSicherungen::IstSicherungsname(vorher.first()));
    QCOMPARE(gesichert, altBytes);
    bool exists = false;
    QCOMPARE(logbuch.ZaehleQSO(exists), 400);
}

// A backup that cannot be written (the backup folder's name is taken by a
// file) stops the import with a German notice; the logbook keeps its bytes
// and the preview stays for another try.
void tst_TADIFImportCtrl::ohneSicherungKeinImport()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QStringList dialoge;
    ErrorReport::setHandler([&](const QString &t) { dialoge.append(t); });
    TLogbuch logbuch(tmp.path());
    QString datei;
    legeAn(tmp, logbuch, datei);
    if (QTest::currentTestFailed())
        return;
    const QByteArray altBytes = TestSupport::readBytes(logbuch.Pfad());
    QVERIFY(TestSupport::writeBytes(tmp.filePath(TSicherungen::kOrdnerName), "kein Ordner"));

    TADIFImportCtrl ctrl(logbuch);
    QSignalSpy importiert(&ctrl, &TADIFImportCtrl::importiert);
    ctrl.setPfad(datei);
    ctrl.Importiere();
    ctrl.WarteAufEnde();
    QTRY_VERIFY(!ctrl.laeuft());
    QVERIFY(ctrl.meldungFehler());
    QVERIFY2(ctrl.meldung().startsWith(
                 u"Das Logbuch konnte vor dem Import nicht gesichert werden. Es wurde nichts importiert."_s),
             qPrintable(ctrl.meldung()));
    QCOMPARE(TestSupport::readBytes(logbuch.Pfad()), altBytes);
    QCOMPARE(importiert.size(), 0);
    QVERIFY(!ctrl.kannRueckgaengig());
    QVERIFY(ctrl.kannImportieren());
    QVERIFY(dialoge.isEmpty());
    ErrorReport::setHandler({});
}

QTEST_GUILESS_MAIN(tst_TADIFImportCtrl)
#include "tst_tadifimportctrl.moc"
