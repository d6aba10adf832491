/*
 * Tests TSicherungen, which copies a data folder's logbook into its Sicherungen subfolder under a
 * name built from the copy time, and which lists, thins out, previews and restores those copies.
 * Each test gives it an Uhr whose time the test moves, so names and the retention rule are checked
 * against exact times. FileSizeLimit caps the size of written files so that a copy fails as on a
 * full disk, and Fehlerfang collects what ErrorReport would show. Anmelden hooks backups into
 * TLogbuch writes, SetzeLogbuch routes a restore through a store so its listeners hear of it, and
 * SichereImHintergrund reports through the fertig signal.
 */
#include "TSicherungen.h"

#include "ErrorReport.h"
#include "FileSizeLimit.h"
#include "TLogbuch.h"
#include "TestSupport.h"
#include "ToStrings.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

// Reads the ISO text and then marks it as UTC without shifting the clock time, so the hours
// written in the test data are the UTC hours that appear in backup names.
QDateTime utc(const char *iso)
{
    QDateTime t = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
    t.setTimeSpec(Qt::UTC);
    return t;
}

// Builds the name a backup made at t is expected to have; ten o'clock sharp, for example, gives a
// name ending in -100000.csv.
QString name(const QDateTime &t)
{
    return u"logbuch-"_s + t.toString(u"yyyy-MM-dd-HHmmss"_s) + u".csv"_s;
}

// Builds one logbook line in semicolon-separated form with CRLF. k changes only the call, so lines
// differ and a changed log can be told from an unchanged one.
QByteArray zeile(int k)
{
    return QStringLiteral("DL%1ABC;01.01.2024;10:00;CW;7,010;599;599;;;;;;DK9XY;\r\n").arg(k).toLatin1();
}

// Collects the messages sent to ErrorReport while it lives. The destructor clears the handler, so
// the captured this is never used after the object is gone.
struct Fehlerfang
{
    Fehlerfang()
    {
        ErrorReport::setHandler([this](const QString &t) { meldungen.append(t); });
    }
    ~Fehlerfang() { ErrorReport::setHandler({}); }
    QStringList meldungen;
};

// A clock the test sets.
struct Uhr
{
    QDateTime jetzt = utc("2026-12-13T10:00:00");
    // The returned function captures this, so the Uhr must outlive the TSicherungen it is given;
    // each later change to jetzt is seen at the next call.
    TSicherungen::Uhr funktion()
    {
        return [this] { return jetzt; };
    }
};

QStringList dateien(const QString &ordner)
{
    // Lists only files, hidden ones included, sorted so that lists compare regardless of directory
    // order.
    QStringList r = QDir(ordner).entryList(QDir::Files | QDir::Hidden);
    r.sort();
    return r;
}

} // namespace

class tst_TSicherungen : public QObject
{
    Q_OBJECT

    ToStrings m_strings;

private Q_SLOTS:
    void sichernUndUeberspringen();
    void aufbewahren_data();
    void aufbewahren();
    void vollerDatentraeger();
    void vorDemErstenSchreibenDesTages();
    void kannNichtSichernHaeltSpeichernNichtAuf();
    void wiederherstellen();
    void imHintergrund();
    void vorschau();
};

void tst_TSicherungen::sichernUndUeberspringen()
{
    QTemporaryDir dir;
    Uhr uhr;
    TSicherungen s(dir.path(), uhr.funktion());
    // TLogbuch is used here only for the path its logbook has in this folder.
    const QString log = TLogbuch(dir.path()).Pfad();

    // No logbook yet: nothing to copy, no folder made.
    QCOMPARE(s.Sichere(), TSicherungen::KeinLogbuch);
    QVERIFY(!QFileInfo::exists(s.Ordner()));

    QVERIFY(writeBytes(log, zeile(1)));
    QCOMPARE(s.Sichere(), TSicherungen::Angelegt);
    QCOMPARE(s.Ordner(), QDir(dir.path()).filePath(u"Sicherungen"_s));
    QCOMPARE(dateien(s.Ordner()), QStringList{u"logbuch-2026-12-13-100000.csv"_s});
    QCOMPARE(readBytes(QDir(s.Ordner()).filePath(u"logbuch-2026-12-13-100000.csv"_s)), zeile(1));

    // Unchanged log: no second copy.
    uhr.jetzt = uhr.jetzt.addSecs(3600);
    // Gleich means the content equals the newest copy, so an hour later nothing is written.
    QCOMPARE(s.Sichere(), TSicherungen::Gleich);
    QCOMPARE(dateien(s.Ordner()).size(), 1);

    // Changed: a new copy; two within one second do not overwrite each other.
    QVERIFY(writeBytes(log, zeile(1) + zeile(2)));
    QCOMPARE(s.Sichere(), TSicherungen::Angelegt);
    // The clock has not moved, so this copy's name would clash with the previous one; the test
    // expects it one second later instead, ending in 110001.
    QVERIFY(writeBytes(log, zeile(3)));
    QCOMPARE(s.Sichere(), TSicherungen::Angelegt);
    QCOMPARE(dateien(s.Ordner()),
             (QStringList{u"logbuch-2026-12-13-100000.csv"_s, u"logbuch-2026-12-13-110000.csv"_s,
                          u"logbuch-2026-12-13-110001.csv"_s}));
    QCOMPARE(readBytes(QDir(s.Ordner()).filePath(u"logbuch-2026-12-13-110000.csv"_s)), zeile(1) + zeile(2));
    QCOMPARE(readBytes(QDir(s.Ordner()).filePath(u"logbuch-2026-12-13-110001.csv"_s)), zeile(3));

    const QList<TSicherungen::Sicherung> liste = s.Liste();
    QCOMPARE(liste.size(), 3);
    QCOMPARE(liste.at(0).name, u"logbuch-2026-12-13-110001.csv"_s); // newest first
    QCOMPARE(liste.at(1).zeit, utc("2026-12-13T11:00:00"));
    // qsos counts the lines of that copy, two here.
    QCOMPARE(liste.at(1).qsos, 2);
    QCOMPARE(liste.at(1).groesse, qint64(zeile(1).size() + zeile(2).size()));
}

void tst_TSicherungen::aufbewahren_data()
{
    QTest::addColumn<QDateTime>("jetzt");
    QTest::addColumn<QList<QDateTime>>("sicherungen");
    QTest::addColumn<QList<QDateTime>>("entfernt");
    const QDateTime jetzt = utc("2026-12-13T20:00:00");
    {
        QList<QDateTime> alle;
        // Twelve hourly backups at hours 0 to 11 all fall on one day, so only the count limit
        // applies and the two oldest go.
        for (int h = 0; h < 12; ++h)
            alle.append(utc("2026-12-13T00:00:00").addSecs(h * 3600));
        QTest::newRow("twelve on one day: the newest ten") << jetzt << alle << QList<QDateTime>{alle.at(0), alle.at(1)};
    }
    {
        QList<QDateTime> alle;
        QList<QDateTime> weg;
        // d = 0 is today. Days 0 to 29 each keep their one backup as that day's newest, and days
        // 30 to 39 fall outside the window.
        for (int d = 0; d < 40; ++d) {
            alle.append(jetzt.addDays(-d));
            if (d >= 30)
                weg.append(jetzt.addDays(-d));
        }
        QTest::newRow("one a day for 40 days: 30 days kept") << jetzt << alle << weg;
    }
    {
        QList<QDateTime> alle;
        QList<QDateTime> weg;
        for (int d = 0; d < 35; ++d) {
            const QDateTime abend = utc("2026-12-13T18:00:00").addDays(-d);
            const QDateTime morgen = utc("2026-12-13T08:00:00").addDays(-d);
            alle << morgen << abend;
            // Days 0 to 4 hold the ten newest backups, so both of each stay; from day 5 only the
            // day's newest stays; from day 30 nothing stays.
            if (d >= 5 && d < 30)
                weg << morgen; // the evening is the day's newest
            else if (d >= 30)
                weg << morgen << abend;
        }
        QTest::newRow("two a day: newest ten, then the newest of each day") << jetzt << alle << weg;
    }
    {
        // The last 30 days in UTC: 14 November to 13 December.
        QList<QDateTime> alle;
        // The ten backups in the first seconds of the current day are the newest ten. Of the two
        // older ones, the one in the 29th day back stays and the one a second earlier, on the 30th
        // day back, is removed.
        for (int k = 1; k <= 10; ++k)
            alle.append(utc("2026-12-13T00:00:00").addSecs(k));
        alle << utc("2026-11-14T00:00:00") << utc("2026-11-13T23:59:59");
        QTest::newRow("day border of the 30 days")
            << utc("2026-12-13T00:30:00") << alle << QList<QDateTime>{utc("2026-11-13T23:59:59")};
    }
}

void tst_TSicherungen::aufbewahren()
{
    QFETCH(QDateTime, jetzt);
    QFETCH(QList<QDateTime>, sicherungen);
    QFETCH(QList<QDateTime>, entfernt);
    QTemporaryDir dir;
    Uhr uhr;
    uhr.jetzt = jetzt;
    TSicherungen s(dir.path(), uhr.funktion());
    // The folder is made by hand because Aufraeumen runs without any backup having been made
    // first.
    QVERIFY(QDir().mkpath(s.Ordner()));
    for (int k = 0; k < sicherungen.size(); ++k)
        QVERIFY(writeBytes(QDir(s.Ordner()).filePath(name(sicherungen.at(k))), zeile(k)));
    // Files that are no backups are never removed.
    const QStringList fremd{u"notiz.txt"_s, u"logbuch.csv"_s, u"logbuch-2020-01-01-000000.csv.AbCdEf"_s};
    for (const QString &f : fremd)
        QVERIFY(writeBytes(QDir(s.Ordner()).filePath(f), "x"));

    QStringList erwartetWeg;
    for (const QDateTime &t : entfernt)
        erwartetWeg.append(name(t));
    // Aufraeumen returns the names it removed; afterwards the folder must hold exactly the foreign
    // files and the kept backups.
    QStringList weg = s.Aufraeumen();
    weg.sort();
    erwartetWeg.sort();
    QCOMPARE(weg, erwartetWeg);
    QStringList bleiben = fremd;
    for (const QDateTime &t : sicherungen) {
        if (!entfernt.contains(t))
            bleiben.append(name(t));
    }
    bleiben.sort();
    QCOMPARE(dateien(s.Ordner()), bleiben);
}

// A backup that does not fit leaves no file behind and is reported once;
// once one succeeds again, the next failure is reported again.
void tst_TSicherungen::vollerDatentraeger()
{
    QTemporaryDir dir;
    Uhr uhr;
    TSicherungen s(dir.path(), uhr.funktion());
    const QString log = TLogbuch(dir.path()).Pfad();
    // Two hundred lines make a log large enough that half its size is a real limit.
    QByteArray gross;
    for (int k = 0; k < 200; ++k)
        gross += zeile(k);
    QVERIFY(writeBytes(log, gross));
    QVERIFY(QDir().mkpath(s.Ordner()));

    Fehlerfang fang;
    QString fehler;
    {
        // While voll lives, no file may grow past half the log's size, so the copy fails partway;
        // leaving the scope lifts the limit.
        const FileSizeLimit voll(rlim_t(gross.size() / 2));
        QCOMPARE(s.Sichere(&fehler), TSicherungen::Fehler);
        // A second failure one second later must not add another message.
        uhr.jetzt = uhr.jetzt.addSecs(1);
        QCOMPARE(s.Sichere(), TSicherungen::Fehler);
    }
    QVERIFY2(fehler.contains(u"Datenträger voll"_s), qPrintable(fehler));
    QCOMPARE(fang.meldungen.size(), 1);
    QVERIFY(fang.meldungen.at(0).startsWith(u"Das Logbuch konnte nicht gesichert werden."_s));
    // No partial copy stays in the folder, and the log itself is untouched.
    QCOMPARE(dateien(s.Ordner()), QStringList());
    QCOMPARE(readBytes(log), gross);

    // With the limit gone the copy succeeds, which makes the next failure reportable again, hence
    // the second message below.
    QCOMPARE(s.Sichere(), TSicherungen::Angelegt);
    // The log is changed so that the next Sichere does not answer Gleich.
    QVERIFY(writeBytes(log, gross + zeile(999)));
    {
        const FileSizeLimit voll(rlim_t(gross.size() / 2));
        QCOMPARE(s.Sichere(), TSicherungen::Fehler);
    }
    QCOMPARE(fang.meldungen.size(), 2);
}

// Hooked into the store: the first write of each day first copies the log
// as it was before that write.
void tst_TSicherungen::vorDemErstenSchreibenDesTages()
{
    QTemporaryDir dir;
    Uhr uhr;
    TSicherungen s(dir.path(), uhr.funktion());
    // The hook is registered before any TLogbuch exists, yet it fires for lb, while a TLogbuch of
    // another folder does not trigger it further down.
    s.Anmelden();
    TLogbuch lb(dir.path());
    // HaengeQSOAn returns the number of QSOs in the log after the append.
    QCOMPARE(lb.HaengeQSOAn(QString::fromLatin1(zeile(1).chopped(2))), 1); // no log yet: nothing to copy
    QCOMPARE(dateien(s.Ordner()), QStringList());
    // On the second append of the day the log exists, so the copy holds the one line it had before
    // this write.
    QCOMPARE(lb.HaengeQSOAn(QString::fromLatin1(zeile(2).chopped(2))), 2);
    QCOMPARE(dateien(s.Ordner()), QStringList{name(uhr.jetzt)});
    QCOMPARE(readBytes(QDir(s.Ordner()).filePath(name(uhr.jetzt))), zeile(1));

    uhr.jetzt = uhr.jetzt.addSecs(3600); // same day: no further copy
    // Deleting a line is a write as well, but the day already has its copy.
    QVERIFY(lb.LoescheQSOZeile(TLogbuch::QSOFelder(QString::fromLatin1(zeile(1).chopped(2)))));
    QCOMPARE(dateien(s.Ordner()).size(), 1);

    uhr.jetzt = utc("2026-12-14T00:00:05"); // the next day in UTC
    QCOMPARE(lb.HaengeQSOAn(QString::fromLatin1(zeile(3).chopped(2))), 2);
    QCOMPARE(dateien(s.Ordner()).size(), 2);
    // The log as it was before that write.
    QCOMPARE(readBytes(QDir(s.Ordner()).filePath(name(uhr.jetzt))), zeile(2));

    // Another folder's logbook is none of its business.
    QTemporaryDir anderer;
    uhr.jetzt = utc("2026-12-15T09:00:00");
    QVERIFY(writeBytes(TLogbuch(anderer.path()).Pfad(), zeile(7)));
    QCOMPARE(TLogbuch(anderer.path()).HaengeQSOAn(QString::fromLatin1(zeile(8).chopped(2))), 2);
    QCOMPARE(dateien(s.Ordner()).size(), 2);
    QVERIFY(!QFileInfo::exists(QDir(anderer.path()).filePath(u"Sicherungen"_s)));
}

// A backup that cannot be made (here a file is in the folder's place)
// never stops the write it comes before; it is said once.
void tst_TSicherungen::kannNichtSichernHaeltSpeichernNichtAuf()
{
    QTemporaryDir dir;
    Uhr uhr;
    TSicherungen s(dir.path(), uhr.funktion());
    s.Anmelden();
    // A plain file with the backups' folder name makes creating that folder fail.
    QVERIFY(writeBytes(s.Ordner(), "kein Ordner"));
    TLogbuch lb(dir.path());
    QVERIFY(writeBytes(lb.Pfad(), zeile(1)));
    Fehlerfang fang;
    // Both appends still write; the failed copy is reported only once, in one message that names
    // the folder.
    QCOMPARE(lb.HaengeQSOAn(QString::fromLatin1(zeile(2).chopped(2))), 2);
    QCOMPARE(lb.HaengeQSOAn(QString::fromLatin1(zeile(3).chopped(2))), 3);
    QCOMPARE(readBytes(lb.Pfad()), zeile(1) + zeile(2) + zeile(3));
    QCOMPARE(fang.meldungen.size(), 1);
    QVERIFY2(fang.meldungen.at(0).contains(u"Sicherungen"_s), qPrintable(fang.meldungen.at(0)));
}

void tst_TSicherungen::wiederherstellen()
{
    QTemporaryDir dir;
    Uhr uhr;
    TSicherungen s(dir.path(), uhr.funktion());
    const QString log = TLogbuch(dir.path()).Pfad();
    QVERIFY(writeBytes(log, zeile(1)));
    QCOMPARE(s.Sichere(), TSicherungen::Angelegt);
    const QString alt = name(uhr.jetzt);
    QVERIFY(writeBytes(log, zeile(1) + zeile(2)));

    // The restore goes through the store, which tells its listeners.
    TLogbuch store(dir.path());
    // With a store set, the restore goes through it and it emits LogbuchErsetzt; the test expects
    // its argument to be 1, the number of lines in the restored copy.
    s.SetzeLogbuch(&store);
    QSignalSpy ersetzt(&store, &TLogbuch::LogbuchErsetzt);
    // A minute later, so the backup of the replaced log gets its own name and becomes the newest
    // entry in Liste.
    uhr.jetzt = uhr.jetzt.addSecs(60);
    QString fehler;
    QVERIFY2(s.StelleWiederHer(alt, fehler), qPrintable(fehler));
    QCOMPARE(readBytes(log), zeile(1));
    QCOMPARE(ersetzt.size(), 1);
    QCOMPARE(ersetzt.at(0).at(0).toInt(), 1);
    // The log it replaced was backed up first.
    QCOMPARE(s.Liste().value(0).name, name(uhr.jetzt));
    QCOMPARE(readBytes(s.Liste().value(0).pfad), zeile(1) + zeile(2));

    // Names that are no backup are refused, the log stays.
    for (const QString &n : {u"../logbuch.csv"_s, u"notiz.txt"_s, u"logbuch-2026-12-13-999999.csv"_s}) {
        QVERIFY(!s.StelleWiederHer(n, fehler));
        QVERIFY(!fehler.isEmpty());
        QCOMPARE(readBytes(log), zeile(1));
    }
    // A valid name with no file behind it is refused as well.
    QVERIFY(!s.StelleWiederHer(u"logbuch-2001-01-01-000000.csv"_s, fehler)); // not there
    QCOMPARE(readBytes(log), zeile(1));

    // When the current log cannot be backed up, it is not replaced.
    QByteArray gross;
    for (int k = 0; k < 200; ++k)
        gross += zeile(k);
    QVERIFY(writeBytes(log, gross));
    uhr.jetzt = uhr.jetzt.addSecs(60);
    Fehlerfang fang;
    {
        const FileSizeLimit voll(rlim_t(gross.size() / 2));
        // The safety copy of the current log fails under the limit, so the restore stops before it
        // touches the log.
        QVERIFY(!s.StelleWiederHer(alt, fehler));
    }
    QVERIFY2(fehler.startsWith(u"Das aktuelle Logbuch konnte nicht gesichert werden"_s), qPrintable(fehler));
    QCOMPARE(readBytes(log), gross);
    QCOMPARE(ersetzt.size(), 1); // a refused restore tells nobody
    QVERIFY(fang.meldungen.isEmpty()); // the caller shows the text: no second dialog
}

void tst_TSicherungen::imHintergrund()
{
    QTemporaryDir dir;
    Uhr uhr;
    TSicherungen s(dir.path(), uhr.funktion());
    QVERIFY(writeBytes(TLogbuch(dir.path()).Pfad(), zeile(1)));
    // The spy needs the event loop that QTEST_GUILESS_MAIN provides; wait runs that loop for up to
    // ten seconds until fertig arrives.
    QSignalSpy spy(&s, &TSicherungen::fertig);
    s.SichereImHintergrund();
    QVERIFY(spy.wait(10000));
    // fertig carries the result as an int, here Angelegt.
    QCOMPARE(spy.at(0).at(0).toInt(), int(TSicherungen::Angelegt));
    QCOMPARE(dateien(s.Ordner()), QStringList{name(uhr.jetzt)});
}

// What a backup holds: count, first and last valid date (not the order of
// the lines), the first lines; a name that is no backup is refused.
void tst_TSicherungen::vorschau()
{
    QTemporaryDir dir;
    // Built without a clock, since this test only reads a copy that already exists.
    TSicherungen s(dir.path());
    QVERIFY(QDir().mkpath(s.Ordner()));
    const QString n = u"logbuch-2026-12-01-080000.csv"_s;
    // Five lines out of date order, one with day 32 and one with no date. Neither of those two
    // counts toward the date range, but all five count as QSOs.
    QVERIFY(writeBytes(QDir(s.Ordner()).filePath(n),
                       "DL1A;05.03.2024;10:00;CW;7,010;;;;;;;;;\r\n"
                       "DL2B;31.12.2019;10:00;CW;7,010;;;;;;;;;\r\n"
                       "DL3C;32.01.2030;10:00;CW;7,010;;;;;;;;;\r\n"
                       "DL4D;;10:00;CW;7,010;;;;;;;;;\r\n"
                       "DL5E;01.06.2025;10:00;CW;7,010;;;;;;;;;\r\n"));
    // The second argument limits the lines returned, so zeilen holds the first two in file order,
    // split into fields.
    const TSicherungen::Inhalt i = s.Vorschau(n, 2);
    QVERIFY(i.ok);
    QCOMPARE(i.qsos, 5);
    QCOMPARE(i.erstesDatum, u"31.12.2019"_s);
    QCOMPARE(i.letztesDatum, u"01.06.2025"_s);
    QCOMPARE(i.zeilen.size(), 2);
    QCOMPARE(i.zeilen.at(1).value(TLogbuch::kCall), u"DL2B"_s);
    // Liste reports the same QSO count for this copy as the preview does.
    QCOMPARE(s.Liste().value(0).qsos, i.qsos);

    // A path out of the folder and a valid name with no file behind it both give ok false and a
    // message.
    for (const QString &falsch : {u"../logbuch.csv"_s, u"logbuch-2001-01-01-000000.csv"_s}) {
        const TSicherungen::Inhalt f = s.Vorschau(falsch, 2);
        QVERIFY(!f.ok);
        QVERIFY(!f.fehler.isEmpty());
    }
}

// A core application object is created, so the signal from the background backup can be delivered
// while the spy waits.
QTEST_GUILESS_MAIN(tst_TSicherungen)
#include "tst_TSicherungen.moc"
