// The ADIF import: the mapping of a record to the 14 fields, the round trip
// of the program's own export, a file as other loggers write it, dupes,
// the order of the appended QSOs, the one write of the store's bulk append
// (encodings, observers), and files that cannot be read at all.

#include "ErrorReport.h"
#include "TADIFImport.h"
#include "TExportADIF.h"
#include "TLogbuch.h"
#include "TestDienste.h"
#include "TextFile.h"
#include "ToDates.h"
#include "ToStrings.h"
#include "UnixSocketFile.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreibeDatei(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QStringList logZeilen(const TLogbuch &logbuch)
{
    bool exists = false;
    return logbuch.LadeLogbuchZeilen(exists);
}

} // namespace

class tst_TADIFImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void abbilden_data();
    void abbilden();
    void rundreiseDesExports();
    void rundreiseUtf8();
    void andererLogger();
    void dupesUndReihenfolge();
    void dupesInJederKodierung_data();
    void dupesInJederKodierung();
    void zusammenfassung_data();
    void zusammenfassung();
    void nichtLesbar_data();
    void nichtLesbar();
    void logbuchNichtLesbar();
    void sammelAnhaengen_data();
    void sammelAnhaengen();
    void dupesInVielenKurzenSaetzen();
    void bytewegWieTextweg_data();
    void bytewegWieTextweg();

private:
    std::unique_ptr<TestDienste<ToStrings, ToDates>> m_dienste; // ToDates: the export's date pictures
    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_gemeldet;
};

void tst_TADIFImport::init()
{
    m_dienste = std::make_unique<TestDienste<ToStrings, ToDates>>();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_gemeldet.clear();
    ErrorReport::setHandler([this](const QString &t) { m_gemeldet.append(t); });
}

void tst_TADIFImport::cleanup()
{
    ErrorReport::setHandler({});
    m_dir.reset();
    m_dienste.reset();
}

void tst_TADIFImport::abbilden_data()
{
    QTest::addColumn<QByteArray>("satz");
    QTest::addColumn<QString>("zeile"); // the record line, empty when refused
    QTest::addColumn<QString>("grund");
    QTest::addColumn<bool>("ausBand");

    QTest::newRow("every field") << QByteArray(
        "<CALL:6>DL1ABC<QSO_DATE:8>20210305<TIME_ON:4>0709<MODE:3>SSB<FREQ:6>14.200<RST_SENT:2>59"
        "<RST_RCVD:2>57<NAME:4>Hans<QTH:4>Bonn<GRIDSQUARE:6>JO30NR<DARC_DOK:3>G01<COMMENT:3>tnx"
        "<STATION_CALLSIGN:6>DK9XYZ<MY_GRIDSQUARE:6>JO31AB<EOR>")
                                 << "DL1ABC;05.03.2021;07:09;SSB;14,200;59;57;Hans;Bonn;JO30NR;G01;tnx;DK9XYZ;JO31AB"
                                 << "" << false;
    QTest::newRow("only the call") << QByteArray("<CALL:5>DL1AB<EOR>") << "DL1AB;;;;;;;;;;;;;"
                                   << "" << false;
    QTest::newRow("time with seconds") << QByteArray("<CALL:5>DL1AB<TIME_ON:6>235959<EOR>") << "DL1AB;;23:59;;;;;;;;;;;"
                                       << "" << false;
    QTest::newRow("values trimmed") << QByteArray("<CALL:7> DL1AB <NAME:6>  Max <EOR>") << "DL1AB;;;;;;;Max;;;;;;"
                                    << "" << false;
    QTest::newRow("unknown fields ignored")
        << QByteArray("<CALL:5>DL1AB<APP_X_Y:3>abc<QSL_RCVD:1>Y<EOR>") << "DL1AB;;;;;;;;;;;;;"
        << "" << false;

    // Mode and submode.
    QTest::newRow("MFSK + FT4") << QByteArray("<CALL:5>DL1AB<MODE:4>MFSK<SUBMODE:3>FT4<EOR>") << "DL1AB;;;FT4;;;;;;;;;;"
                                << "" << false;
    QTest::newRow("PSK + PSK31") << QByteArray("<CALL:5>DL1AB<MODE:3>PSK<SUBMODE:5>PSK31<EOR>")
                                 << "DL1AB;;;PSK31;;;;;;;;;;"
                                 << "" << false;
    QTest::newRow("SSB + USB") << QByteArray("<CALL:5>DL1AB<MODE:3>SSB<SUBMODE:3>USB<EOR>") << "DL1AB;;;SSB;;;;;;;;;;"
                               << "" << false;
    QTest::newRow("SSB + LSB, lower case")
        << QByteArray("<CALL:5>DL1AB<MODE:3>ssb<SUBMODE:3>LSB<EOR>") << "DL1AB;;;ssb;;;;;;;;;;"
        << "" << false;
    QTest::newRow("CW + PCW") << QByteArray("<CALL:5>DL1AB<MODE:2>CW<SUBMODE:3>PCW<EOR>") << "DL1AB;;;CW;;;;;;;;;;"
                              << "" << false;
    QTest::newRow("mode without submode") << QByteArray("<CALL:5>DL1AB<MODE:3>FT8<EOR>") << "DL1AB;;;FT8;;;;;;;;;;"
                                          << "" << false;
    QTest::newRow("submode without mode") << QByteArray("<CALL:5>DL1AB<SUBMODE:3>FT4<EOR>") << "DL1AB;;;FT4;;;;;;;;;;"
                                          << "" << false;

    // Frequency and band.
    QTest::newRow("FREQ wins over BAND") << QByteArray("<CALL:5>DL1AB<BAND:3>40m<FREQ:5>7.010<EOR>")
                                         << "DL1AB;;;;7,010;;;;;;;;;"
                                         << "" << false;
    QTest::newRow("BAND only") << QByteArray("<CALL:5>DL1AB<BAND:3>20M<EOR>") << "DL1AB;;;;14,000;;;;;;;;;"
                               << "" << true;
    QTest::newRow("BAND 2190m") << QByteArray("<CALL:5>DL1AB<BAND:5>2190m<EOR>") << "DL1AB;;;;0,1357;;;;;;;;;"
                                << "" << true;
    QTest::newRow("unknown BAND") << QByteArray("<CALL:5>DL1AB<BAND:4>99cm<EOR>") << "DL1AB;;;;;;;;;;;;;"
                                  << "" << false;

    // Alternatives and texts the store changes.
    QTest::newRow("NOTES when no COMMENT")
        << QByteArray("<CALL:5>DL1AB<NOTES:12>line1\r\nline2<EOR>") << "DL1AB;;;;;;;;;;;line1  line2;;"
        << "" << false;
    QTest::newRow("COMMENT before NOTES")
        << QByteArray("<CALL:5>DL1AB<NOTES:1>n<COMMENT:1>c<EOR>") << "DL1AB;;;;;;;;;;;c;;"
        << "" << false;
    QTest::newRow("';' becomes ','") << QByteArray("<CALL:5>DL1AB<COMMENT:5>a;b;c<EOR>") << "DL1AB;;;;;;;;;;;a,b,c;;"
                                     << "" << false;
    QTest::newRow("OPERATOR when no STATION_CALLSIGN")
        << QByteArray("<CALL:5>DL1AB<OPERATOR:5>DK1OP<EOR>") << "DL1AB;;;;;;;;;;;;DK1OP;"
        << "" << false;
    QTest::newRow("STATION_CALLSIGN before OPERATOR")
        << QByteArray("<CALL:5>DL1AB<OPERATOR:5>DK1OP<STATION_CALLSIGN:5>DL0XX<EOR>") << "DL1AB;;;;;;;;;;;;DL0XX;"
        << "" << false;
    QTest::newRow("OWN_GRIDSQUARE") << QByteArray("<CALL:5>DL1AB<OWN_GRIDSQUARE:4>JO31<EOR>")
                                    << "DL1AB;;;;;;;;;;;;;JO31"
                                    << "" << false;
    QTest::newRow("MY_GRIDSQUARE before OWN_GRIDSQUARE")
        << QByteArray("<CALL:5>DL1AB<OWN_GRIDSQUARE:4>JO31<MY_GRIDSQUARE:4>JN58<EOR>") << "DL1AB;;;;;;;;;;;;;JN58"
        << "" << false;

    // Refused.
    QTest::newRow("no CALL") << QByteArray("<QSO_DATE:8>20210305<EOR>") << ""
                             << "kein Rufzeichen (CALL)" << false;
    QTest::newRow("empty CALL") << QByteArray("<CALL:0><QSO_DATE:8>20210305<EOR>") << ""
                                << "kein Rufzeichen (CALL)" << false;
    QTest::newRow("no such day") << QByteArray("<CALL:5>DL1AB<QSO_DATE:8>20210230<EOR>") << ""
                                 << "ungültiges Datum QSO_DATE \"20210230\"" << false;
    QTest::newRow("date with dashes") << QByteArray("<CALL:5>DL1AB<QSO_DATE:10>2021-03-05<EOR>") << ""
                                      << "ungültiges Datum QSO_DATE \"2021-03-05\"" << false;
    QTest::newRow("hour 24") << QByteArray("<CALL:5>DL1AB<TIME_ON:4>2400<EOR>") << ""
                             << "ungültige Uhrzeit TIME_ON \"2400\"" << false;
    QTest::newRow("minute 60") << QByteArray("<CALL:5>DL1AB<TIME_ON:6>126000<EOR>") << ""
                               << "ungültige Uhrzeit TIME_ON \"126000\"" << false;
    QTest::newRow("time of three digits") << QByteArray("<CALL:5>DL1AB<TIME_ON:3>123<EOR>") << ""
                                          << "ungültige Uhrzeit TIME_ON \"123\"" << false;
}

void tst_TADIFImport::abbilden()
{
    QFETCH(QByteArray, satz);
    QFETCH(QString, zeile);
    QFETCH(QString, grund);
    QFETCH(bool, ausBand);
    TADIFLeser leser(satz);
    int saetze = 0;
    leser.lies(
        [&](const TADIFLeser::Satz &s) {
            ++saetze;
            QString g;
            bool band = true;
            const QStringList q = TADIFImport::Abbilden(leser, s, g, band);
            QCOMPARE(g, grund);
            QCOMPARE(q.isEmpty() ? QString() : TLogbuch::QSOZeile(q), zeile);
            QCOMPARE(band, ausBand);
        },
        [](const TADIFLeser::Fehler &f) { QFAIL(qPrintable(f.grund)); });
    QCOMPARE(saetze, 1);
}

// What the export writes, the import reads back to the same QSOs: exporting
// them again gives the export's record lines.
void tst_TADIFImport::rundreiseDesExports()
{
    TLogbuch logbuch(m_dir->path());
    TADIFImport import(logbuch);
    TADIFImport::Ergebnis e;
    QVERIFY(import.Importiere(QStringLiteral(BRISKO_TEST_DATA "/export_alle.adi"), e));
    QCOMPARE(e.gefunden, 4);
    QCOMPARE(e.fehlerhaft, 0);
    QVERIFY(e.geschrieben);

    const QStringList export_ = TextFile::read(QStringLiteral(BRISKO_TEST_DATA "/export_alle.adi")).lines.mid(1);
    QStringList wieder;
    for (const QString &z : logZeilen(logbuch))
        wieder.append(TExportADIF::ADIFZeile(TLogbuch::QSOFelder(z)));
    QCOMPARE(wieder.size(), export_.size());
    for (const QString &z : export_)
        QVERIFY2(wieder.contains(z), qPrintable(z));

    // The logbook the export was made of, but sorted by date and time, the
    // frequency with a comma, and an unreadable date and time left empty.
    const QStringList erwartet = {
        "F5XYZ;;;SSB;3,650;59;59;Éric;Paris;JN18;;;DK9XYZ;JO31AB",
        "OE3KLM;31.01.2021;23:59;CW;7,025;599;579;;Wien;JN88EF;;;DK9XYZ;JO31AB",
        "G4ABC;01.02.2021;12:00;FT8;14,074;-10;-12;Peter;;IO91;;tnx fer QSO;DK9XYZ;",
        "DL1ABC;05.03.2021;07:09;SSB;14,074;59;57;Jürgen;München;JN58TD;C12;Grüße an alle;DK9XYZ;JO31AB",
    };
    QCOMPARE(logZeilen(logbuch), erwartet);
    QCOMPARE(TextFile::detect(bytesOf(logbuch.Pfad())), TextFile::Encoding::Windows1252);

    // A second import finds them all in the logbook and writes nothing.
    const QByteArray vorher = bytesOf(logbuch.Pfad());
    QVERIFY(import.Importiere(QStringLiteral(BRISKO_TEST_DATA "/export_alle.adi"), e));
    QCOMPARE(e.schonDa, 4);
    QCOMPARE(e.neu, 0);
    QVERIFY(!e.geschrieben);
    QCOMPARE(bytesOf(logbuch.Pfad()), vorher);
}

// The export writes UTF-8 with BOM and counts UTF-16 units when a text does
// not fit Windows-1252; the import reads such a file back to the same lines.
void tst_TADIFImport::rundreiseUtf8()
{
    const QStringList log = {
        TLogbuch::QSOZeile({"SP5ABC", "01.05.2022", "10:00", "SSB", "14,250", "59", "59", "Łukasz", "Łódź", "KO02", "",
                            "73 😀 ✓", "DK9XYZ", "JO31AB"}),
        TLogbuch::QSOZeile({"JA1XYZ", "02.05.2022", "11:30", "CW", "21,030", "599", "599", "太郎", "東京", "PM95", "",
                            "", "DK9XYZ", ""}),
    };
    QStringList adif = {QStringLiteral("<EOH>")};
    for (const QString &z : log)
        adif.append(TExportADIF::ADIFZeile(TLogbuch::QSOFelder(z)));
    const QString datei = m_dir->filePath(QStringLiteral("export.adi"));
    QVERIFY(TextFile::write(datei, adif, TextFile::Encoding::Utf8Bom));

    QDir(m_dir->path()).mkdir(QStringLiteral("log"));
    TLogbuch logbuch(m_dir->filePath(QStringLiteral("log")));
    TADIFImport import(logbuch);
    TADIFImport::Ergebnis e;
    QVERIFY(import.Importiere(datei, e));
    QCOMPARE(e.fehlerhaft, 0);
    QCOMPARE(logZeilen(logbuch), log);
    QCOMPARE(TextFile::detect(bytesOf(logbuch.Pfad())), TextFile::Encoding::Utf8Bom);
}

// Lower-case tags, a header with text, <eor> on its own line, typed tags,
// application fields, UTF-8 lengths in bytes, SUBMODE, BAND without FREQ.
void tst_TADIFImport::andererLogger()
{
    TLogbuch logbuch(m_dir->path());
    TADIFImport import(logbuch);
    TADIFImport::Ergebnis e;
    QVERIFY(import.Importiere(QStringLiteral(BRISKO_TEST_DATA "/fremd_logger.adi"), e));
    QCOMPARE(
        logZeilen(logbuch),
        QStringList({"W1AW;11.06.2023;23:10;FT4;21,000;-05;+02;;;;;first line  second line;DK9XYZ;",
                     "9A1A;12.06.2023;07:00;PSK31;14,070;;;;;;Z99;;DK9XYZ;",
                     "DL5XYZ;12.06.2023;18:45;SSB;14,2055;59;57;Jörg;Köln;JO30pw;;Grüße, bis bald;DK9XYZ;JO31ab"}));
    QCOMPARE(e.gefunden, 4);
    QCOMPARE(e.ausBand, 1);
    QCOMPARE(e.abgelehnt.size(), 1);
    QCOMPARE(TADIFImport::AbgelehntText(e.abgelehnt.first()),
             QStringLiteral("Datensatz 4: ungültige Uhrzeit TIME_ON \"2561\""));
}

void tst_TADIFImport::dupesUndReihenfolge()
{
    TLogbuch logbuch(m_dir->path());
    const QStringList alt = {
        TLogbuch::QSOZeile({"DL1AB", "05.03.2021", "07:09", "SSB", "14,200"}),
        TLogbuch::QSOZeile({"DL9ZZ", "01.01.2020", "00:00", "CW", "7,010"}),
    };
    QVERIFY(TextFile::write(logbuch.Pfad(), alt));
    const QByteArray adif = "<EOH>"
                            // Dupes of the first QSO: call and mode in other case, another
                            // frequency of the same band, the band only.
                            "<CALL:5>dl1ab<QSO_DATE:8>20210305<TIME_ON:4>0709<MODE:3>ssb<FREQ:6>14.250<EOR>"
                            "<CALL:5>DL1AB<QSO_DATE:8>20210305<TIME_ON:6>070955<MODE:3>SSB<BAND:3>20m<EOR>"
                            // Not dupes: another band, minute, day or mode.
                            "<CALL:5>DL1AB<QSO_DATE:8>20210305<TIME_ON:4>0709<MODE:3>SSB<FREQ:5>7.100<EOR>"
                            "<CALL:5>DL1AB<QSO_DATE:8>20210305<TIME_ON:4>0710<MODE:3>SSB<FREQ:6>14.200<EOR>"
                            "<CALL:5>DL1AB<QSO_DATE:8>20210304<TIME_ON:4>0709<MODE:3>SSB<FREQ:6>14.200<EOR>"
                            "<CALL:5>DL1AB<QSO_DATE:8>20210305<TIME_ON:4>0709<MODE:2>FM<FREQ:6>14.200<EOR>"
                            // Twice in the file: taken once.
                            "<CALL:5>DL2CD<QSO_DATE:8>20190101<TIME_ON:4>1200<MODE:2>CW<FREQ:5>3.510<EOR>"
                            "<CALL:5>DL2CD<QSO_DATE:8>20190101<TIME_ON:4>1200<MODE:2>CW<FREQ:5>3.520<EOR>";
    const QString datei = m_dir->filePath(QStringLiteral("neu.adi"));
    schreibeDatei(datei, adif);
    TADIFImport import(logbuch);
    TADIFImport::Ergebnis e;
    QVERIFY(import.Importiere(datei, e));
    QCOMPARE(e.gefunden, 8);
    QCOMPARE(e.schonDa, 3);
    // The old lines stay where they were; the new ones follow, sorted.
    QCOMPARE(
        logZeilen(logbuch),
        alt
            + QStringList({"DL2CD;01.01.2019;12:00;CW;3,510;;;;;;;;;", "DL1AB;04.03.2021;07:09;SSB;14,200;;;;;;;;;",
                           "DL1AB;05.03.2021;07:09;SSB;7,100;;;;;;;;;", "DL1AB;05.03.2021;07:09;FM;14,200;;;;;;;;;",
                           "DL1AB;05.03.2021;07:10;SSB;14,200;;;;;;;;;"}));
}

void tst_TADIFImport::zusammenfassung_data()
{
    QTest::addColumn<int>("gefunden");
    QTest::addColumn<int>("schonDa");
    QTest::addColumn<int>("fehlerhaft");
    QTest::addColumn<int>("neu");
    QTest::addColumn<int>("ausBand");
    QTest::addColumn<bool>("geschrieben");
    QTest::addColumn<QString>("text");
    QTest::newRow("preview") << 1234 << 12 << 3 << 1219 << 0 << false
                             << "1.234 QSOs gefunden, 12 schon im Logbuch, 3 fehlerhaft\n1.219 QSOs neu.";
    QTest::newRow("imported") << 1234 << 12 << 3 << 1219 << 0 << true
                              << "1.234 QSOs gefunden, 12 schon im Logbuch, 3 fehlerhaft\n"
                                 "1.219 QSOs ins Logbuch übernommen.";
    QTest::newRow("one, from its band") << 1 << 0 << 0 << 1 << 1 << true
                                        << "1 QSO gefunden, 0 schon im Logbuch, 0 fehlerhaft\n"
                                           "1 QSO ins Logbuch übernommen.\n"
                                           "1 QSO ohne Frequenz: die untere Bandgrenze aus BAND eingetragen.";
    QTest::newRow("nothing new") << 2 << 2 << 0 << 0 << 0 << false
                                 << "2 QSOs gefunden, 2 schon im Logbuch, 0 fehlerhaft\n"
                                    "0 QSOs ins Logbuch übernommen.";
}

void tst_TADIFImport::zusammenfassung()
{
    QFETCH(int, gefunden);
    QFETCH(int, schonDa);
    QFETCH(int, fehlerhaft);
    QFETCH(int, neu);
    QFETCH(int, ausBand);
    QFETCH(bool, geschrieben);
    QFETCH(QString, text);
    TADIFImport::Ergebnis e;
    e.lesbar = true;
    e.gefunden = gefunden;
    e.schonDa = schonDa;
    e.fehlerhaft = fehlerhaft;
    e.neu = neu;
    e.ausBand = ausBand;
    e.geschrieben = geschrieben;
    QCOMPARE(TADIFImport::Zusammenfassung(e), text);
}

void tst_TADIFImport::nichtLesbar_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("inhalt"); // written to the file unless empty
    QTest::addColumn<QString>("fehler");
    QTest::newRow("missing") << "fehlt.adi" << QByteArray() << "gibt es nicht";
    QTest::newRow("a folder") << "ordner" << QByteArray() << "ist ein Ordner";
    QTest::newRow("no ADIF in it") << "bild.adi" << QByteArray("\x89PNG\r\n\x1a\n plain text, no tags")
                                   << "keine ADIF-Daten";
    QTest::newRow("empty") << "leer.adi" << QByteArray("") << "keine ADIF-Daten";
    QTest::newRow("a socket") << "socket.adi" << QByteArray() << "socket.adi";
}

void tst_TADIFImport::nichtLesbar()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, fehler);
    const QString datei = m_dir->filePath(name);
    if (name == u"ordner")
        QVERIFY(QDir(m_dir->path()).mkdir(name));
    if (name == u"leer.adi" || !inhalt.isEmpty())
        schreibeDatei(datei, inhalt);
    std::unique_ptr<UnixSocketFile> socket;
    if (name == u"socket.adi")
        socket = std::make_unique<UnixSocketFile>(datei);

    TLogbuch logbuch(m_dir->path());
    const QByteArray alt = "DL1AB;05.03.2021;07:09;SSB;14,200;;;;;;;;;\r\n";
    schreibeDatei(logbuch.Pfad(), alt);
    TADIFImport import(logbuch);
    TADIFImport::Ergebnis e;
    QVERIFY(!import.Importiere(datei, e));
    QVERIFY(!e.lesbar);
    QVERIFY2(e.fehler.contains(fehler), qPrintable(e.fehler));
    QCOMPARE(bytesOf(logbuch.Pfad()), alt);
}

// A logbook that exists but cannot be read is never written over.
void tst_TADIFImport::logbuchNichtLesbar()
{
    TLogbuch logbuch(m_dir->path());
    const UnixSocketFile socket(logbuch.Pfad());
    TADIFImport import(logbuch);
    TADIFImport::Ergebnis e;
    QVERIFY(!import.Importiere(QStringLiteral(BRISKO_TEST_DATA "/export_alle.adi"), e));
    QVERIFY(!e.lesbar);
    QVERIFY2(e.fehler.contains(QStringLiteral("kann nicht gelesen werden")), qPrintable(e.fehler));
    QVERIFY(QFileInfo(logbuch.Pfad()).exists() && !QFileInfo(logbuch.Pfad()).isFile());
}

void tst_TADIFImport::sammelAnhaengen_data()
{
    QTest::addColumn<QByteArray>("alt"); // "-": no file
    QTest::addColumn<QStringList>("neu");
    QTest::addColumn<QByteArray>("erwartet");

    const QString a = QStringLiteral("A;01.01.2021;10:00;CW;7,010;;;;;;;;;");
    const QString b = QStringLiteral("B;01.01.2021;10:01;CW;7,010;;;Jörg;;;;;;");
    const QString pl = QStringLiteral("C;01.01.2021;10:02;CW;7,010;;;Łukasz;;;;;;");
    const QByteArray altAnsi = "X;;;;;;;;;;;;;\r\nY;;;;;;;;;;;;;\r\n";
    QTest::newRow("no file yet") << QByteArray("-") << QStringList{a, b}
                                 << QByteArray(a.toLatin1() + "\r\nB;01.01.2021;10:01;CW;7,010;;;J\xF6rg;;;;;;\r\n");
    QTest::newRow("Windows-1252 file") << altAnsi << QStringList{a} << QByteArray(altAnsi + a.toLatin1() + "\r\n");
    QTest::newRow("without a last line break")
        << QByteArray("X;;;;;;;;;;;;;") << QStringList{a} << QByteArray("X;;;;;;;;;;;;;\r\n" + a.toLatin1() + "\r\n");
    QTest::newRow("a text Windows-1252 cannot hold")
        << altAnsi << QStringList{b, pl}
        << QByteArray("\xEF\xBB\xBFX;;;;;;;;;;;;;\r\nY;;;;;;;;;;;;;\r\n" + b.toUtf8() + "\r\n" + pl.toUtf8() + "\r\n");
    QTest::newRow("UTF-8 file") << QByteArray("\xEF\xBB\xBFX;;;;;;;;;;;;;\r\n") << QStringList{pl}
                                << QByteArray("\xEF\xBB\xBFX;;;;;;;;;;;;;\r\n" + pl.toUtf8() + "\r\n");
    QTest::newRow("UTF-8 file with LF only")
        << QByteArray("\xEF\xBB\xBFX;;;;;;;;;;;;;\nY\n") << QStringList{pl}
        << QByteArray("\xEF\xBB\xBFX;;;;;;;;;;;;;\r\nY\r\n" + pl.toUtf8() + "\r\n");
    QTest::newRow("a line break in a line")
        << QByteArray("-") << QStringList{"A;;;;;;;;;;;x\r\ny;;"} << QByteArray("A;;;;;;;;;;;x  y;;\r\n");
}

// One write for all lines, in the file's encoding; one signal tells of them all.
void tst_TADIFImport::sammelAnhaengen()
{
    QFETCH(QByteArray, alt);
    QFETCH(QStringList, neu);
    QFETCH(QByteArray, erwartet);
    TLogbuch logbuch(m_dir->path());
    if (alt != "-")
        schreibeDatei(logbuch.Pfad(), alt);
    const int vorher = int(logZeilen(logbuch).size());
    QSignalSpy gehoert(&logbuch, &TLogbuch::QSOsAngehaengt);
    const int n = logbuch.HaengeQSOsAn(neu);
    QCOMPARE(bytesOf(logbuch.Pfad()), erwartet);
    QCOMPARE(n, vorher + int(neu.size()));
    if (neu.isEmpty()) {
        QVERIFY(gehoert.isEmpty());
    } else {
        QStringList gespeichert;
        for (const QString &z : std::as_const(neu))
            gespeichert.append(ToStrings::Einzeilig(z));
        QCOMPARE(gehoert.size(), 1);
        QCOMPARE(gehoert.at(0).at(0).toInt(), vorher);
        QCOMPARE(gehoert.at(0).at(1).toStringList(), gespeichert);
        QCOMPARE(gehoert.at(0).at(2).toInt(), n);
    }
    QVERIFY(m_gemeldet.isEmpty());
}

void tst_TADIFImport::dupesInJederKodierung_data()
{
    QTest::addColumn<QString>("kodierung");
    QTest::newRow("Windows-1252") << QStringLiteral("Windows-1252");
    QTest::newRow("UTF-8") << QStringLiteral("UTF-8");
    QTest::newRow("UTF-16 LE") << QStringLiteral("UTF-16 LE");
}

// The QSOs of the logbook are found in any of its encodings: a call of other
// letters, a line with letters only after the keyed fields, a line with
// double quotes, line ends of every kind.
void tst_TADIFImport::dupesInJederKodierung()
{
    QFETCH(QString, kodierung);
    TLogbuch logbuch(m_dir->path());
    const QString text = QStringLiteral("DÜ1AB;05.03.2021;07:09;SSB;14,200\r\n"
                                        "DL9ZZ;01.01.2020;00:00;CW;7,010;;;Jürgen\n"
                                        "\"DL7QQ\";\"02.02.2020\";\"10:00\";\"CW\";\"7,010\";\"\";\"\";\"Hans\"\r"
                                        "DL1XY;03.03.2020;11:00;FT8;14,074");
    QByteArray bytes;
    if (kodierung == u"UTF-8") {
        bytes = "\xEF\xBB\xBF" + text.toUtf8();
    } else if (kodierung == u"UTF-16 LE") {
        QStringEncoder enc(QStringConverter::Utf16LE);
        bytes = "\xFF\xFE" + QByteArray(enc.encode(text));
    } else {
        QVERIFY(TextFile::toWindows1252(text, &bytes));
    }
    schreibeDatei(logbuch.Pfad(), bytes);
    const QByteArray adif = "\xEF\xBB\xBF<EOH>"
                            "<CALL:5>dü1ab<QSO_DATE:8>20210305<TIME_ON:4>0709<MODE:3>SSB<FREQ:6>14.200<EOR>"
                            "<CALL:5>DL9ZZ<QSO_DATE:8>20200101<TIME_ON:4>0000<MODE:2>CW<FREQ:5>7.010<EOR>"
                            "<CALL:5>DL7QQ<QSO_DATE:8>20200202<TIME_ON:4>1000<MODE:2>CW<FREQ:5>7.010<EOR>"
                            "<CALL:5>DL1XY<QSO_DATE:8>20200303<TIME_ON:4>1100<MODE:3>FT8<FREQ:6>14.074<EOR>"
                            "<CALL:5>DL1XY<QSO_DATE:8>20200303<TIME_ON:4>1101<MODE:3>FT8<FREQ:6>14.074<EOR>";
    const QString datei = m_dir->filePath(QStringLiteral("neu.adi"));
    schreibeDatei(datei, adif);
    TADIFImport import(logbuch);
    const TADIFImport::Ergebnis e = import.Pruefe(datei);
    QCOMPARE(e.gefunden, 5);
    QCOMPARE(e.fehlerhaft, 0);
    QCOMPARE(e.schonDa, 4);
    QCOMPARE(e.Neue(), QStringList{QStringLiteral("DL1XY;03.03.2020;11:01;FT8;14,074;;;;;;;;;")});
}

// Many records far shorter than the dupe table's first guess, so it grows
// while it fills: every QSO of the second half is found as a dupe of the
// first. The new QSOs come in no order, many in the same minute: they are
// appended by date and time, in file order within a minute.
void tst_TADIFImport::dupesInVielenKurzenSaetzen()
{
    TLogbuch logbuch(m_dir->path());
    QByteArray adif;
    QList<std::pair<QString, QString>> erwartet; // sort key, line
    for (int runde = 0; runde < 2; ++runde) {
        for (int i = 0; i < 6000; ++i) {
            const QByteArray call = "D" + QByteArray::number(i);
            const int tag = 1 + (i * 7) % 28;
            const int minute = (i * 37) % 50;
            const QByteArray datum = "202103" + QByteArray::number(tag).rightJustified(2, '0');
            const QByteArray zeit = "12" + QByteArray::number(minute).rightJustified(2, '0');
            adif += "<CALL:" + QByteArray::number(call.size()) + ">" + call + "<QSO_DATE:8>" + datum + "<TIME_ON:4>"
                + zeit + "<MODE:2>CW<EOR>";
            if (runde == 0) {
                const QString zeile = QStringLiteral("%1;%2.03.2021;12:%3;CW;;;;;;;;;;")
                                          .arg(QString::fromLatin1(call), QString::number(tag).rightJustified(2, u'0'),
                                               QString::number(minute).rightJustified(2, u'0'));
                erwartet.append({QString::fromLatin1(datum + zeit), zeile});
            }
        }
    }
    std::stable_sort(erwartet.begin(), erwartet.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList zeilen;
    for (const auto &[schluessel, zeile] : std::as_const(erwartet))
        zeilen.append(zeile);
    const QString datei = m_dir->filePath(QStringLiteral("kurz.adi"));
    schreibeDatei(datei, adif);
    TADIFImport import(logbuch);
    TADIFImport::Ergebnis e;
    QVERIFY(import.Importiere(datei, e));
    QCOMPARE(e.gefunden, 12000);
    QCOMPARE(e.schonDa, 6000);
    QCOMPARE(logZeilen(logbuch), zeilen);
}

void tst_TADIFImport::bytewegWieTextweg_data()
{
    QTest::addColumn<QString>("adif"); // the ADIF file's encoding
    QTest::addColumn<QString>("logbuch"); // the logbook before: "-" none
    QTest::addColumn<bool>("seltsam"); // odd values among the usual ones
    QTest::addColumn<bool>("fest"); // records in one writer's layout, now and then not
    for (const char *adif : {"Windows-1252", "UTF-8", "UTF-8 without mark", "UTF-16 LE"}) {
        for (const char *logbuch : {"-", "Windows-1252", "UTF-8"}) {
            for (const bool seltsam : {true, false}) {
                for (const bool fest : {false, true}) {
                    QTest::addRow("%s into %s%s%s", adif, logbuch, seltsam ? ", odd values" : "",
                                  fest ? ", one layout" : "")
                        << QString::fromLatin1(adif) << QString::fromLatin1(logbuch) << seltsam << fest;
                }
            }
        }
    }
}

// The usual records are read and mapped in one pass on the file's bytes;
// every record, usual or odd, gives the same result and the same logbook
// bytes as through the reader and its decoded text: random records with
// umlauts, quotes, semicolons, line breaks, blanks, marks, letters
// Windows-1252 cannot hold, dates, times, modes and frequencies of every
// kind, dupes within the file and of the logbook; tags in any case, typed
// or not, lengths in bytes or UTF-16 units, text and tags without a length
// between the fields, and with odd values NUL bytes and broken tags. In
// one layout, most records repeat a writer's tags, their case, types and
// what stands between them, which another writer changes halfway; now and
// then a record leaves a field out, has one more, swaps two, writes one
// tag or gap otherwise (or its length with leading zeros) or changes a long
// tag's last letter, and the file ends within its last record.
void tst_TADIFImport::bytewegWieTextweg()
{
    QFETCH(QString, adif);
    QFETCH(QString, logbuch);
    QFETCH(bool, seltsam);
    QFETCH(bool, fest);
    const bool ansi = adif == u"Windows-1252";
    // Usual values first, odd ones after the bar; an odd one is taken one time in ten.
    const QStringList calls = {"DL1ABC",
                               "dl1abc",
                               " DL2XY ",
                               "DÜ1AB",
                               "F5XYZ",
                               "|",
                               "OE3K;LM",
                               "G4\"A\"B",
                               "ſt1x",
                               "DL\r\n9",
                               "\t F5XYZ\t",
                               "\xEF\xBB\xBF"
                               "DL3A",
                               "ŁY1A",
                               "",
                               "  "};
    const QStringList daten = {"20210305", "20240229", "20200101", "20000229", "|", "20230229", "19000229",
                               "00000101", "20211301", "20210431", "2021035",  "",  "2021o305"};
    const QStringList zeiten = {"0709", "070955", "2359", "0000", "|", "2400", "0760", "", "12", "12:00"};
    const QStringList modes = {"SSB", "ssb", "CW", "MFSK", "PSK", "FT8", "|", "", "Ft8", "FM ", "ſſb", "ö"};
    const QStringList submodes = {"", "", "FT4", "PSK31", "USB", "|", "ü"};
    const QStringList freqs = {"14.074",
                               "14,074",
                               "7",
                               "14.35",
                               "29.7",
                               "54.000001",
                               "",
                               "|",
                               "7.",
                               ".5",
                               "1e1",
                               "abc",
                               "14.0.0",
                               "14;1",
                               "00000000000000014.0",
                               "14.3500000000000001",
                               "ö"};
    const QStringList baender = {"", "20M", "2m", "1.25cm", "|", "xx", "submm", "ü"};
    const QStringList texte = {"",
                               "",
                               "Jürgen",
                               "München",
                               "Grüße an alle",
                               "a;b",
                               "  blank  ",
                               "ABCDEFGHIJKLMNO",
                               "ABCDEFGHIJKLMNOP",
                               "ABCDEFGHIJKLMNOPQ",
                               "Grüße an alle!!",
                               "|",
                               "\"zitat\"",
                               "x\r\ny",
                               "€ und Š",
                               "Łukasz",
                               "\xC2\x85",
                               "✓",
                               "😀",
                               "\x01ctl"};
    QRandomGenerator zufall(4711);
    const auto eins = [&](const QStringList &l) {
        const int bar = int(l.indexOf(QStringLiteral("|")));
        if (seltsam && zufall.bounded(10) == 0)
            return l.at(bar + 1 + int(zufall.bounded(l.size() - bar - 1)));
        return l.at(int(zufall.bounded(bar)));
    };
    const auto passt = [&](const QString &w) { return !ansi || TextFile::fitsWindows1252(w); };
    QByteArray datei = adif == u"UTF-16 LE" ? QByteArray("\xFF\xFE")
        : adif == u"UTF-8"                  ? QByteArray("\xEF\xBB\xBF")
                                            : QByteArray();
    QString text = QStringLiteral("<EOH>\r\n");
    QStringList saetze;
    // What stands between fields: mostly blanks, now and then a line end,
    // text with a '<', a tag without a length, and (odd) a NUL.
    const QStringList zwischen = {" ", "", "  ", "\r\n", " | ", "a < b", "<APP_FLAG>", QString(QChar(0))};
    struct Schreibweise
    {
        QString tag;
        QString typ;
        QString danach;
    };
    const auto schreibweise = [&](const QString &name) {
        Schreibweise w;
        w.tag = name;
        if (name == u"CALL" ? zufall.bounded(3) == 0 : zufall.bounded(6) == 0)
            w.tag = name.toLower();
        else if (name == u"TIME_ON" && zufall.bounded(2))
            w.tag = QStringLiteral("Time_On");
        w.typ = zufall.bounded(5) == 0 ? QStringLiteral(":S") : QString();
        w.danach = zwischen.at(int(zufall.bounded(seltsam ? zwischen.size() : zwischen.size() - 1)));
        return w;
    };
    QStringList reihe = {
        "CALL",     "QSO_DATE",         "TIME_ON",  "MODE",          "SUBMODE",        "FREQ",     "BAND",
        "RST_SENT", "RST_RCVD",         "NAME",     "QTH",           "GRIDSQUARE",     "DARC_DOK", "COMMENT",
        "NOTES",    "STATION_CALLSIGN", "OPERATOR", "MY_GRIDSQUARE", "OWN_GRIDSQUARE", "APP_X"};
    const auto wert = [&](const QString &name) {
        if (name == u"CALL")
            return eins(calls);
        if (name == u"QSO_DATE")
            return eins(daten);
        if (name == u"TIME_ON")
            return eins(zeiten);
        if (name == u"MODE")
            return eins(modes);
        if (name == u"SUBMODE")
            return eins(submodes);
        if (name == u"FREQ")
            return fest || zufall.bounded(4) ? eins(freqs) : QString();
        if (name == u"BAND")
            return eins(baender);
        return fest || zufall.bounded(3) ? eins(texte) : QString();
    };
    // One writer's way (fest): each tag's case, type and gap, and the end of a record.
    QHash<QString, Schreibweise> schreiber;
    QString eor;
    qsizetype letzter = 0; // the size of the last record written
    for (int i = 0; i < 600; ++i) {
        if (i == 0 || (fest && i == 300)) {
            // Another writer: its own order and ways.
            schreiber.clear();
            if (i > 0)
                std::shuffle(reihe.begin(), reihe.end(), zufall);
            eor = zufall.bounded(4) ? QStringLiteral("<EOR>\r\n") : QStringLiteral("<eor> ");
        }
        if (!saetze.isEmpty() && zufall.bounded(8) == 0) {
            const QString &dupe = saetze.at(int(zufall.bounded(saetze.size())));
            text += dupe;
            letzter = dupe.size();
            continue;
        }
        QList<std::pair<QString, QString>> felder;
        for (const QString &name : std::as_const(reihe))
            felder.append({name, wert(name)});
        qsizetype anders = -1; // the one field written another way
        bool umbenannt = false; // its name
        if (fest && zufall.bounded(8) == 0) {
            const qsizetype r = zufall.bounded(felder.size() - 1);
            switch (zufall.bounded(5)) {
            case 0:
                felder.removeAt(r);
                break;
            case 1:
                felder.insert(r, {QStringLiteral("APP_Y"), QStringLiteral("x")});
                break;
            case 2:
                felder.swapItemsAt(r, r + 1);
                break;
            case 3:
                anders = reihe.indexOf(zufall.bounded(2) ? "STATION_CALLSIGN" : "MY_GRIDSQUARE");
                umbenannt = true;
                break;
            default:
                anders = r;
            }
        }
        QString satz;
        for (qsizetype f = 0; f < felder.size(); ++f) {
            const auto &[name, w] = felder.at(f);
            if (w.isNull() || !passt(w))
                continue;
            Schreibweise sw;
            if (!fest || f == anders)
                sw = schreibweise(name);
            if (f == anders && umbenannt) {
                // A name that differs from the layout's only in its last
                // letter, far into a long tag.
                sw = schreiber.value(name, sw);
                sw.tag.back() = u'X';
            } else if (const auto it = schreiber.constFind(name); it != schreiber.cend())
                sw = *it;
            else
                sw = schreiber[name] = schreibweise(name);
            // A UTF-8 file counts bytes, or UTF-16 units as the program's export does.
            qsizetype laenge = w.size();
            if (adif.startsWith(u"UTF-8") && zufall.bounded(4))
                laenge = w.toUtf8().size();
            // The one field written otherwise may have its length with leading zeros.
            const QString laengeText =
                (f == anders && zufall.bounded(2) ? QStringLiteral("00") : QString()) + QString::number(laenge);
            if (seltsam && zufall.bounded(200) == 0)
                satz += QStringLiteral("<%1:%2%3").arg(sw.tag, laengeText, sw.typ); // no '>'
            else
                satz += QStringLiteral("<%1:%2%3>").arg(sw.tag, laengeText, sw.typ);
            satz += w;
            satz += sw.danach;
        }
        satz += fest ? eor : zufall.bounded(4) ? QStringLiteral("<EOR>\r\n") : QStringLiteral("<eor> ");
        if (seltsam && zufall.bounded(50) == 0)
            satz.insert(int(zufall.bounded(satz.size())), QChar(0)); // a NUL byte anywhere
        saetze.append(satz);
        text += satz;
        letzter = satz.size();
    }
    if (fest)
        text.chop(1 + zufall.bounded(letzter - 1)); // cut off within the last record
    if (adif == u"UTF-16 LE") {
        QStringEncoder enc(QStringConverter::Utf16LE);
        datei += QByteArray(enc.encode(text));
    } else if (ansi) {
        QByteArray b;
        QVERIFY(TextFile::toWindows1252(text, &b));
        datei += b;
    } else {
        datei += text.toUtf8();
    }
    const QString adifPfad = m_dir->filePath(QStringLiteral("zufall.adi"));
    schreibeDatei(adifPfad, datei);

    // The logbook holds some of the QSOs already, in its encoding.
    QByteArray altBytes;
    if (logbuch != u"-") {
        QTemporaryDir vorDir;
        TLogbuch vor(vorDir.path());
        TADIFImport vorImport(vor);
        vorImport.SetzeNurText(true);
        TADIFImport::Ergebnis v;
        QVERIFY(vorImport.Importiere(adifPfad, v));
        QStringList alt;
        const QStringList neue = v.Neue();
        for (qsizetype i = 0; i < neue.size(); i += 3)
            alt.append(neue.at(i));
        alt.append(QStringLiteral("\"DL7QQ\";\"02.02.2020\";\"10:00\";\"CW\";\"7,010\""));
        QVERIFY(TextFile::write(vor.Pfad(), alt,
                                logbuch == u"UTF-8" ? TextFile::Encoding::Utf8Bom : TextFile::Encoding::Windows1252));
        altBytes = bytesOf(vor.Pfad());
    }

    QByteArray ergebnisBytes[2];
    for (const bool nurText : {true, false}) {
        QTemporaryDir ordner;
        TLogbuch lb(ordner.path());
        if (!altBytes.isEmpty())
            schreibeDatei(lb.Pfad(), altBytes);
        TADIFImport import(lb);
        import.SetzeNurText(nurText);
        TADIFImport::Ergebnis e;
        QVERIFY(import.Importiere(adifPfad, e));
        const QStringList neue = e.Neue();
        QVERIFY(neue.size() > 50);
        QCOMPARE(neue.size(), e.neu);
        QString zusammen = TADIFImport::Zusammenfassung(e);
        for (const TADIFImport::Abgelehnt &a : std::as_const(e.abgelehnt))
            zusammen += u'\n' + TADIFImport::AbgelehntText(a);
        zusammen += u'\n' + neue.join(u'\n');
        ergebnisBytes[nurText ? 0 : 1] = zusammen.toUtf8() + "\n--\n" + bytesOf(lb.Pfad());
        if (nurText) {
            // The append of the lines' bytes writes what the append of their texts writes.
            QTemporaryDir textOrdner;
            TLogbuch textLb(textOrdner.path());
            if (!altBytes.isEmpty())
                schreibeDatei(textLb.Pfad(), altBytes);
            QVERIFY(textLb.HaengeQSOsAn(neue) > 0);
            QCOMPARE(bytesOf(textLb.Pfad()), bytesOf(lb.Pfad()));
        }
    }
    QCOMPARE(ergebnisBytes[1], ergebnisBytes[0]);
}

QTEST_GUILESS_MAIN(tst_TADIFImport)
#include "tst_TADIFImport.moc"
