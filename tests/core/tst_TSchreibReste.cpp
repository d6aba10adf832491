/*
 * Checks how TSchreibReste tells a leftover temporary copy of one of the program's files from
 * everything else in its data folder, and that cleaning removes only those. A data-driven table
 * feeds IstRest names that must and must not match, and a loop feeds it names that Qt itself
 * generates. A real folder is then filled, and the lock, which cleans on a successful tryLock, is
 * checked for what it removes, lists and leaves. A second lock that is refused must leave a fresh
 * leftover alone. A last case shows that Aufraeumen skips symbolic links and folders even when
 * their names fit.
 */
#include "TSchreibReste.h"

#include "TDatenLock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

class tst_TSchreibReste : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void form_data();
    void form();
    void qtTemporaryNamesHaveTheForm();
    void lockRemovesOnlyLeftovers();
    void linksAndFoldersStay();
};

// Each row pairs a file name with whether IstRest must call it a leftover. The rows pin down this
// rule: a known file name matched exactly, then a dot, then exactly six ASCII letters. Those
// letters must not be all lower case, all upper case, or one capital followed by lower case, so
// 'sZDBMj' counts while 'backup', 'BACKUP' and 'Backup' do not.
void tst_TSchreibReste::form_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("rest");

    // Removed: a file the program writes, '.', six letters.
    QTest::newRow("logbook") << "logbuch.csv.sZDBMj" << true;
    QTest::newRow("logbook two capitals") << "logbuch.csv.aBcdeF" << true;
    QTest::newRow("slast") << "slast.txt.qwErTy" << true;
    QTest::newRow("eigdaten") << "eigdaten.txt.aaaaaA" << true;
    QTest::newRow("exportdaten") << "exportdaten.txt.ZzZzZz" << true;
    QTest::newRow("applogbuch") << "applogbuch.adi.mNbVcX" << true;
    QTest::newRow("history Qloc") << "Qloc.txt.abCdef" << true;
    QTest::newRow("history meinloc") << "meinloc.txt.ABcdef" << true;

    // Kept: six letters shaped like a word a user would give a copy.
    QTest::newRow("word small") << "logbuch.csv.backup" << false;
    QTest::newRow("word capitals") << "logbuch.csv.BACKUP" << false;
    QTest::newRow("word capitalised") << "logbuch.csv.Backup" << false;
    QTest::newRow("history word") << "Qloc.txt.sicher" << false;

    // Kept: the files themselves and anything of another form.
    QTest::newRow("the logbook") << "logbuch.csv" << false;
    // Length, character class and separator are each varied alone, so a loosened check shows up as
    // one failing row: five or seven letters, a digit, a non-ASCII letter, no dot or a dash each
    // keep the file.
    QTest::newRow("five letters") << "logbuch.csv.abcde" << false;
    QTest::newRow("seven letters") << "logbuch.csv.abcdefg" << false;
    QTest::newRow("digit") << "logbuch.csv.abc1ef" << false;
    QTest::newRow("umlaut") << "logbuch.csv.abcdeä" << false;
    QTest::newRow("no dot") << "logbuch.csvabcdef" << false;
    QTest::newRow("dash") << "logbuch.csv-abcdef" << false;
    QTest::newRow("backup with digit") << "logbuch.csv.backup1" << false;
    QTest::newRow("user copy") << "logbuch.csv.bak" << false;
    // The known name must match in case and must start the file name: a capital L, a lower-case q,
    // a leading x or a leading 'alt.' each keep the file.
    QTest::newRow("other case") << "Logbuch.csv.abcdef" << false;
    QTest::newRow("history other case") << "qloc.txt.abcdef" << false;
    QTest::newRow("unknown file") << "notizen.txt.abcdef" << false;
    QTest::newRow("prefix") << "xlogbuch.csv.abcdef" << false;
    QTest::newRow("in a name") << "alt.logbuch.csv.abcdef" << false;
    // The lock file and its own temporary copies are not among the known names, so they stay even
    // in leftover form.
    QTest::newRow("lock file") << ".brisko.lock" << false;
    QTest::newRow("lock temp") << ".brisko.lock.abcdef" << false;
    QTest::newRow("six letters only") << ".abcdef" << false;
    QTest::newRow("empty") << "" << false;
    // An upper-case export name with a leftover suffix stays because it is not one of the known
    // files.
    QTest::newRow("ADIF export") << "BRISKO_EXPORT.ADI.abcdef" << false;
}

void tst_TSchreibReste::form()
{
    QFETCH(QString, name);
    QFETCH(bool, rest);
    // IstRest judges the bare file name only; no file is created for these rows.
    QCOMPARE(TSchreibReste::IstRest(name), rest);
}

// The names Qt generates for a temporary copy of a file (QSaveFile and
// QTemporaryFile share the generator) are recognised unless their random part
// happens to look like a word (about one in twenty), which then stays.
void tst_TSchreibReste::qtTemporaryNamesHaveTheForm()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Two hundred rounds make it very likely that both word-shaped and mixed random parts turn up.
    for (int i = 0; i < 200; ++i) {
        QTemporaryFile t(dir.filePath(QStringLiteral("logbuch.csv")));
        QVERIFY(t.open());
        // The template has no placeholder, so QTemporaryFile appends a dot and six random
        // characters, and right(6) takes that random part.
        const QString name = QFileInfo(t.fileName()).fileName();
        const QString zufall = name.right(6);
        // For a word-shaped part IstRest must answer false and for any other part true, so the two
        // values must always differ.
        const bool wortform = zufall == zufall.toLower() || zufall == zufall.toUpper()
            || zufall == zufall.left(1).toUpper() + zufall.mid(1).toLower();
        QVERIFY2(TSchreibReste::IstRest(name) != wortform, qPrintable(name));
    }
}

void tst_TSchreibReste::lockRemovesOnlyLeftovers()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList reste = {QStringLiteral("logbuch.csv.sZDBMj"), QStringLiteral("slast.txt.AbCdEf"),
                               QStringLiteral("QFreq.txt.xyzXYZ")};
    // Kept: the files themselves, a user copy, a suffix with digits and an unknown base name.
    const QStringList bleiben = {QStringLiteral("logbuch.csv"), QStringLiteral("logbuch.csv.bak"),
                                 QStringLiteral("logbuch.csv.abc123"), QStringLiteral("notizen.txt.abcdef"),
                                 QStringLiteral("slast.txt")};
    // Each file gets one line of content, so the leftovers are ordinary non-empty files.
    for (const QString &n : reste + bleiben) {
        QFile f(dir.filePath(n));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("DL1ABC;24.12.2023\r\n");
    }
    // The backups' folder is never cleaned, not even a name of leftover form.
    const QStringList sicherungen = {QStringLiteral("Sicherungen/logbuch-2026-12-13-100000.csv"),
                                     QStringLiteral("Sicherungen/logbuch.csv.sZDBMj")};
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Sicherungen")));
    for (const QString &n : sicherungen) {
        QFile f(dir.filePath(n));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

    // tryLock is where the cleaning happens; EntfernteReste then gives the bare names removed, in
    // no order the test relies on, hence the sorting on both sides.
    TDatenLock sperre(dir.path());
    QVERIFY(sperre.tryLock());
    QStringList entfernt = sperre.EntfernteReste();
    entfernt.sort();
    QStringList erwartet = reste;
    erwartet.sort();
    QCOMPARE(entfernt, erwartet);
    for (const QString &n : reste)
        QVERIFY2(!QFile::exists(dir.filePath(n)), qPrintable(n));
    for (const QString &n : bleiben + sicherungen)
        QVERIFY2(QFile::exists(dir.filePath(n)), qPrintable(n));

    // A second Brisko that is refused must not touch the folder.
    QFile neu(dir.filePath(QStringLiteral("logbuch.csv.qwerty")));
    QVERIFY(neu.open(QIODevice::WriteOnly));
    neu.close();
    // sperre still holds the lock, so this tryLock fails, and the leftover made after the first
    // cleaning must still be there.
    TDatenLock zweite(dir.path());
    QVERIFY(!zweite.tryLock());
    QVERIFY(zweite.EntfernteReste().isEmpty());
    QVERIFY(QFile::exists(neu.fileName()));
}

void tst_TSchreibReste::linksAndFoldersStay()
{
    QTemporaryDir dir;
    QTemporaryDir anderswo;
    QVERIFY(dir.isValid() && anderswo.isValid());
    const QString ziel = anderswo.filePath(QStringLiteral("wichtig.txt"));
    QFile z(ziel);
    QVERIFY(z.open(QIODevice::WriteOnly));
    z.close();
    // The link's name has leftover form; checking the link and its target in the other folder
    // afterwards shows that cleaning neither removed the link nor followed it.
    QVERIFY(QFile::link(ziel, dir.filePath(QStringLiteral("logbuch.csv.linkzz"))));
    // A folder with a leftover-shaped name must likewise stay.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("slast.txt.ordner")));

    // Aufraeumen can be called on a folder directly and returns the names it removed, here none.
    QVERIFY(TSchreibReste::Aufraeumen(dir.path()).isEmpty());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("logbuch.csv.linkzz"))).isSymLink());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("slast.txt.ordner"))).isDir());
    QVERIFY(QFile::exists(ziel));
}

// No application object is created, since nothing here needs an event loop.
QTEST_APPLESS_MAIN(tst_TSchreibReste)
#include "tst_TSchreibReste.moc"
