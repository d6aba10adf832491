/*
 * Checks the info screens controller: its menu entries with their image, tag and page, the order
 * of headings and paragraph kinds on each page, that the privacy text names each file the program
 * stores, that contact data use only example domains and 0555 numbers, and that the web link is
 * handed to the shell. init builds a fresh Umgebung before each test and cleanup drops it, so the
 * shell's list of opened addresses starts empty every time. initTestCase turns on QStandardPaths
 * test mode before any environment exists.
 */
#include "TInfosCtrl.h"

#include "BriskoVersion.h"
#include "ScreensTestSupport.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace ScreensTest;

class tst_TInfosCtrl : public QObject
{
    Q_OBJECT

private:
    // Rebuilt for every test; webLink reads the shell's opened addresses from it.
    std::unique_ptr<Umgebung> m_u;

private Q_SLOTS:
    // Test mode points the standard locations at test folders, so the runs leave the user's real
    // files alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { m_u = std::make_unique<Umgebung>(); }
    void cleanup() { m_u.reset(); }

    void eintraege();
    void seiten_data();
    void seiten();
    void datenschutzNenntDateien();
    void beispieldaten_data();
    void beispieldaten();
    void webLink();
};

void tst_TInfosCtrl::eintraege()
{
    TInfosCtrl ctrl(nullptr);
    const QVariantList e = ctrl.eintraege();
    QStringList ist;
    for (const QVariant &v : e) {
        const QVariantMap m = v.toMap();
        // Each entry is flattened to "text bild tag seite" so the whole list compares at once,
        // e.g. the help entry gives "Hilfe 9 6 layoutHilfe".
        ist.append(QStringLiteral("%1 %2 %3 %4")
                       .arg(m.value("text").toString())
                       .arg(m.value("bild").toInt())
                       .arg(m.value("tag").toInt())
                       .arg(m.value("seite").toString()));
        // SeiteFuerTag must lead from each entry's tag back to the page the entry itself names.
        QCOMPARE(TInfosCtrl::SeiteFuerTag(m.value("tag").toInt()), m.value("seite").toString());
    }
    QCOMPARE(ist,
             (QStringList{"Hilfe 9 6 layoutHilfe", "Kontakt 6 7 layoutKontakt", "Datenschutz 11 10 layoutDatenschutz",
                          "Impressum 5 11 layoutImpressum"}));
    // Tag 3 belongs to no entry, so the lookup yields an empty string.
    QCOMPARE(TInfosCtrl::SeiteFuerTag(3), QString());
}

// The headings of each page in order, with the version label and the link on
// the help page.
void tst_TInfosCtrl::seiten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("gerueste");

    QTest::newRow("hilfe") << "hilfe"
                           << QStringList{"ueberschrift Über Brisko",
                                          "version",
                                          "text",
                                          "link",
                                          "ueberschrift Eingabe von QSOs",
                                          "text",
                                          "ueberschrift weitere Funktionen",
                                          "text",
                                          "ueberschrift Hinweise zur Verbindung mit dem PC-Programm  TARVANE",
                                          "text"};
    QTest::newRow("kontakt") << "kontakt"
                             << QStringList{"ueberschrift Postanschrift", "text", "ueberschrift Kundenbetreuung",
                                            "text"};
    QTest::newRow("impressum") << "impressum"
                               << QStringList{"ueberschrift Quorvin Software GmbH (Beispielfirma)", "text"};
}

void tst_TInfosCtrl::seiten()
{
    QFETCH(QString, name);
    QFETCH(QStringList, gerueste);

    // Consecutive paragraphs count as one "text" step.
    QStringList ist;
    for (const QVariant &v : TInfosCtrl::Abschnitte(name)) {
        const QVariantMap m = v.toMap();
        const QString art = m.value("art").toString();
        // Headings keep their text, so a changed heading fails the test; any other kind is added
        // only when it differs from the step before, so text, text gives one "text" step but text,
        // heading, text gives two.
        if (art == QLatin1String("ueberschrift"))
            ist.append(art + u' ' + m.value("text").toString());
        else if (ist.isEmpty() || ist.last() != art)
            ist.append(art);
        // The version step must show exactly the program's version text.
        if (art == QLatin1String("version"))
            QCOMPARE(m.value("text").toString(), BriskoVersion::text());
    }
    QCOMPARE(ist, gerueste);
}

// The privacy statement names every file the program keeps.
void tst_TInfosCtrl::datenschutzNenntDateien()
{
    const QString text = TInfosCtrl::Text(QStringLiteral("datenschutz"));
    QVERIFY(text.startsWith(QStringLiteral("Datenschutzerklärung")));
    const char *const dateien[] = {
        "logbuch.csv",    "QFreq.txt",         "QMode.txt",    "QRSTs.txt",           "QRSTr.txt",    "Qloc.txt",
        "QDOK.txt",       "meincall.txt",      "meinloc.txt",  "slast.txt",           "eigdaten.txt", "exportdaten.txt",
        "applogbuch.adi", "BRISKO_EXPORT.ADI", ".brisko.lock", "Quorvin/BRISKO.conf", "Sicherungen/"};
    for (const char *d : dateien)
        QVERIFY2(text.contains(QLatin1String(d)), d);
}

// Contact data on every page are made up: example domains, 0555 numbers.
void tst_TInfosCtrl::beispieldaten_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("hilfe") << "hilfe";
    QTest::newRow("kontakt") << "kontakt";
    QTest::newRow("datenschutz") << "datenschutz";
    QTest::newRow("impressum") << "impressum";
}

void tst_TInfosCtrl::beispieldaten()
{
    QFETCH(QString, name);
    const QString text = TInfosCtrl::Text(name);
    QVERIFY(!text.isEmpty());

    static const QRegularExpression domain(QStringLiteral("[A-Za-z0-9-]+\\.(?:example\\.)?(com|org|net|de)\\b"));
    for (auto it = domain.globalMatch(text); it.hasNext();) {
        const QString treffer = it.next().captured(0);
        // indexOf finds the first place of the same text, so a domain that appears twice is
        // checked where it first appears.
        const qsizetype p = text.indexOf(treffer);
        // The window starts 30 characters before the match, clamped at 0, and is 60 characters
        // longer than the match; a match of 11 at position 10 gives characters 0 to 70, so
        // "example." may sit anywhere in that span.
        const QString umfeld = text.mid(qMax<qsizetype>(0, p - 30), treffer.size() + 60);
        QVERIFY2(umfeld.contains(QStringLiteral("example.")), qPrintable(umfeld));
    }
    // Captures the digits and spaces after "Telefon" or "Telefax", with or without a colon:
    // "Telefon: 0555 123 45" gives "0555 123 45".
    static const QRegularExpression nummer(QStringLiteral("(?:Telefon|Telefax):?\\s+([0-9][0-9 ]+)"));
    for (auto it = nummer.globalMatch(text); it.hasNext();) {
        const QString n = it.next().captured(1);
        QVERIFY2(n.startsWith(QStringLiteral("0555")), qPrintable(n));
    }
}

void tst_TInfosCtrl::webLink()
{
    TInfosCtrl ctrl(nullptr);
    ctrl.WebLinkClick();
    // One click must open exactly one address, the controller's web page, through the
    // environment's shell.
    QCOMPARE(m_u->shell.geoeffnet, QStringList{ctrl.webSeite()});
    QVERIFY(ctrl.webSeite().contains(QStringLiteral("example.com")));
}

QTEST_GUILESS_MAIN(tst_TInfosCtrl)
#include "tst_tinfosctrl.moc"
