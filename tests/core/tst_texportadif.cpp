/*
 * Tests the ADIF export. This covers the record builders ADIFZeile, EMailText and MailLink, and
 * ExportADIF itself, which reads logbuch.csv and picks all QSOs, a date range or the last QSO.
 * Depending on the choice, it writes BRISKO_EXPORT.ADI to the desktop (or the home folder), hands
 * a mailto link to the shell, or writes applogbuch.adi and sends it over the export link. Every
 * outside effect is caught by a recording double set up in init: notices, opened shell targets,
 * mail-program lookups, clipboard texts and link calls. Besides fixed cases and golden files,
 * random logbooks from Zufall are exported and compared byte for byte with what the general
 * helpers (referenzZeile, referenzDatei) build. This forces the export's byte path to agree with
 * them for every encoding, line end and piece boundary.
 */
#include "TExportADIF.h"
#include "TExportNotices.h"

#include "CommandRunner.h"
#include "ShellOpener.h"
#include "TFileBaseObj.h"
#include "TLogbuch.h"
#include "TWebObj.h"
#include "TextFile.h"
#include "ToDates.h"
#include "ToSetups.h"
#include "ToStrings.h"

#include "FileSizeLimit.h"
#include "RecordingExportLink.h"
#include "TestDienste.h"
#include "TestSupport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <memory>

namespace {

// One notice as passed to Hinweis: its heading and its text.
struct Notiz
{
    QString ueberschrift;
    QString text;
};

// Keeps notices in call order, so tests can assert that exactly one was given and what it said.
class RecordingNotices : public TExportNotices
{
public:
    void Hinweis(const QString &ueberschrift, const QString &hinweis) override
    {
        notizen.append({ueberschrift, hinweis});
    }
    QList<Notiz> notizen;
};

// Claims success for every target and only keeps it. A mailto link can therefore be compared as
// text without anything being opened.
class RecordingShell : public ShellOpener
{
public:
    bool open(const QString &target) override
    {
        m_geoeffnet.append(target);
        return true;
    }
    QStringList geoeffnet() const { return m_geoeffnet; }

private:
    QStringList m_geoeffnet;
};

// Answers xdg-mime's question for the desktop's mail program.
class MailProgrammRunner : public CommandRunner
{
public:
    // Logs each call as the program followed by its arguments joined by blanks, then answers with
    // the configured output and success flag. The default output names a desktop file, which the
    // tests treat as a mail program being present.
    bool run(const QString &program, const QStringList &arguments, int, QString &output) override
    {
        aufrufe << program + u' ' + arguments.join(u' ');
        output = ausgabe;
        return laeuft;
    }
    bool startDetached(const QString &, const QStringList &) override { return false; }
    QString ausgabe = QStringLiteral("thunderbird.desktop\n");
    bool laeuft = true;
    QStringList aufrufe;
};

// Keeps what the web object puts on the clipboard.
class AblageOberflaeche : public TWebObj::Oberflaeche
{
public:
    void Hinweis(const QString &, const QString &, const QString &) override { }
    void Weiter(const QString &, const QString &, const QString &) override { }
    // A file list becomes one entry joined by newlines. Plain text is kept as given, so the mail
    // fallback can be compared whole.
    void Zwischenablage(const QStringList &dateien) override { texte << dateien.join(u'\n'); }
    void ZwischenablageText(const QString &text) override { texte << text; }
    QStringList texte;
};

QByteArray ansi(const QString &s)
{
    // Used only for text known to fit the code page, such as the fixture lines and the logbook
    // with Ł replaced.
    QStringEncoder enc("windows-1252");
    return enc.encode(s);
}

// A logbook file as the store writes it: Windows-1252, CR LF after every line.
QByteArray logbuchBytes(const QStringList &zeilen)
{
    QByteArray b;
    for (const QString &z : zeilen)
        b += ansi(z) + "\r\n";
    return b;
}

// Builds a stored line of 14 fields in which only call, date and time vary. The fixed tail fills
// STATION_CALLSIGN and OWN_GRIDSQUARE, and the name through comment fields stay empty.
QString qso(const QString &call, const QString &datum, const QString &utc = QStringLiteral("12:00"))
{
    return call + u';' + datum + u';' + utc + QStringLiteral(";SSB;14,200;59;59;;;;;;DK9XYZ;JO31AB");
}

// CALL values of an ADIF file's records, in file order.
QStringList calls(const QByteArray &adi)
{
    QStringList r;
    const QList<QByteArray> zeilen = adi.split('\n');
    for (const QByteArray &z : zeilen) {
        const int p = z.indexOf("<CALL:");
        if (p < 0)
            continue;
        const int gt = z.indexOf('>', p);
        const int n = z.mid(p + 6, gt - p - 6).toInt();
        r.append(QString::fromLatin1(z.mid(gt + 1, n)));
    }
    return r;
}

// The record line built field by field through the general helpers (field
// reader, picture reader and writer, StrADIF): what the export must give.
QString referenzZeile(const QStringList &felder)
{
    // The tags follow the field order of a stored line. Index 1 is the date, 2 the time and 4 the
    // frequency; every other field goes to StrADIF unchanged.
    static const char *const tags[] = {
        "CALL", "QSO_DATE", "TIME_ON",    "MODE",     "FREQ",    "RST_SENT",         "RST_RCVD",
        "NAME", "QTH",      "GRIDSQUARE", "DARC_DOK", "COMMENT", "STATION_CALLSIGN", "OWN_GRIDSQUARE"};
    QString zeile;
    for (int i = 0; i < TExportADIF::AnzahlFelder; ++i) {
        QString wert = felder.value(i);
        if (i == 1) {
            // A negative day number from DateStringToDate means the date could not be read, and
            // the tag gets an empty value. A readable date is rewritten in the yyyymmdd picture.
            const qint32 tag = oDates().DateStringToDate(wert, QStringLiteral("dd.mm.yyyy"));
            wert = tag < 0 ? QString() : oDates().DateToDateString(tag, QStringLiteral("yyyymmdd"));
        } else if (i == 2) {
            // The time works the same way: an unreadable time gives an empty value, and a readable
            // one becomes hhmm without the colon.
            const qint32 t = oDates().TimeStringToTime(wert, QStringLiteral("hh:mm"));
            wert = t < 0 ? QString() : oDates().TimeToTimeString(t, QStringLiteral("hhmm"));
        } else if (i == 4) {
            // Only the decimal comma is swapped, with no number parsing: "14,074" becomes "14.074"
            // and "3,5,6" becomes "3.5.6".
            wert.replace(u',', u'.');
        }
        if (i > 0)
            zeile += u' ';
        zeile += oStrings().StrADIF(QString::fromLatin1(tags[i]), wert, QString());
    }
    // The record ends with " <EOR> ", blanks on both sides, as in the expected lines of
    // adifZeile_data.
    return zeile + QStringLiteral(" <EOR> ");
}

QStringList referenzFelder(const QString &zeile)
{
    QStringList r;
    // Takes fields 1 to 14 (FindeWertCSV counts from 1) of a raw logbook line, so field 15 and
    // later never reach the reference.
    for (int n = 1; n <= TExportADIF::AnzahlFelder; ++n)
        r.append(oStrings().FindeWertCSV(n, zeile, true));
    return r;
}

// Random QSO texts: dates and times mostly in the stored form with digits
// of every kind (impossible days, two-digit and far years, minute 60), the
// rest anything from near misses to junk.
class Zufall
{
public:
    // The seed makes every run draw the same sequence. zusatz extends both the text alphabet and
    // the set used to spoil one place of a date or time.
    Zufall(quint32 seed, const QString &zusatz)
        : m_rng(seed)
        , m_alphabet(QStringLiteral("aZ09 ,;.:-/äöüßé€„“'\t") + zusatz)
        , m_fehlgriffe(QStringLiteral(" x-/:.²") + zusatz)
    { }

    // Returns a value from 0 to bis - 1.
    int zahl(int bis) { return int(m_rng.bounded(quint32(bis))); }

    QString text(int maxLaenge = 12)
    {
        QString t;
        // The length is drawn from 0 to maxLaenge, so empty texts occur too.
        for (int i = zahl(maxLaenge + 1); i > 0; --i)
            t += m_alphabet.at(zahl(int(m_alphabet.size())));
        return t;
    }

    // Texts of exactly these lengths for about one field in four, and one
    // field longer than the export's piece of the logbook in about one line
    // in 500; none when empty.
    void setLaengen(QList<int> laengen) { m_laengen = std::move(laengen); }

    QString textGenau(int laenge)
    {
        QString t;
        while (t.size() < laenge) {
            const QChar c = m_alphabet.at(zahl(int(m_alphabet.size())));
            // A surrogate drawn alone from zusatz is never added. When at least two code units
            // remain, a complete pair is added instead; otherwise the draw repeats, so the text
            // stays valid UTF-16 at exactly laenge units.
            if (c.isHighSurrogate() || c.isLowSurrogate()) {
                if (laenge - t.size() >= 2)
                    t += QStringLiteral("\U0001F4FB");
                continue;
            }
            t += c;
        }
        return t;
    }

    // Pads with zeros to stellen digits but never cuts. For example, ziffern(7, 2) is "07", while
    // ziffern(123, 2) stays "123".
    QString ziffern(int wert, int stellen) { return QStringLiteral("%1").arg(wert, stellen, 10, QLatin1Char('0')); }

    QString datum()
    {
        static const int jahre[] = {0,    21,   39,   40,   99,   100,  999,  1599, 1600,
                                    1900, 2000, 2023, 2024, 2100, 3999, 4000, 9999};
        const int art = zahl(10);
        // Six kinds in ten keep the stored dd.mm.yyyy form. Days run 27 to 32 (or 0 to 99 in a
        // third of cases) and months 0 to 13 (or 0 to 99), so month ends and impossible values
        // come up often.
        if (art < 6) {
            const int d = zahl(3) == 0 ? zahl(100) : 27 + zahl(6);
            const int m = zahl(3) == 0 ? zahl(100) : zahl(14);
            const int y = zahl(2) == 0 ? jahre[zahl(int(std::size(jahre)))]
                : zahl(3) == 0         ? zahl(10000)
                                       : 2000 + zahl(30);
            return ziffern(d, 2) + u'.' + ziffern(m, 2) + u'.' + ziffern(y, 4);
        }
        // This is the base for the other kinds: a ten-character date with day 0 to 39, month 0 to
        // 13 and year 1990 to 2029. Case 6 spoils one of its ten places.
        QString t = ziffern(zahl(40), 2) + u'.' + ziffern(zahl(14), 2) + u'.' + ziffern(1990 + zahl(40), 4);
        switch (art) {
        case 6: // one place changed: blank, letter, other separator, other digit
            t[zahl(10)] = m_fehlgriffe.at(zahl(int(m_fehlgriffe.size())));
            return t;
        case 7: // ISO form, or short forms
            return zahl(2) ? ziffern(1990 + zahl(40), 4) + u'-' + ziffern(zahl(14), 2) + u'-' + ziffern(zahl(33), 2)
                           : QStringLiteral("%1.%2.%3").arg(zahl(32)).arg(zahl(13)).arg(zahl(100));
        case 8:
            // The date gets either a leading blank or an extra trailing digit, which makes it
            // eleven characters long.
            return zahl(2) ? u' ' + t : t + QStringLiteral("0");
        default:
            return text(11);
        }
    }

    QString zeit()
    {
        const int art = zahl(8);
        // Five kinds in eight keep the hh:mm form. Minutes mostly run 55 to 60, so the carry of
        // minute 60 into the next hour (shown in datumZeit_data) is hit often.
        if (art < 5)
            return ziffern(zahl(3) == 0 ? zahl(100) : zahl(25), 2) + u':'
                + ziffern(zahl(3) == 0 ? zahl(100) : 55 + zahl(6), 2);
        // The minute runs 0 to 60 and the hour 0 to 24 for the spoiled, short and seconds forms
        // below.
        QString t = ziffern(zahl(25), 2) + u':' + ziffern(zahl(61), 2);
        switch (art) {
        case 5:
            t[zahl(5)] = m_fehlgriffe.at(zahl(int(m_fehlgriffe.size())));
            return t;
        case 6:
            // The result is either unpadded numbers or the time with ":00" seconds appended; both
            // are forms that datumZeit_data shows as unreadable or different.
            return zahl(2) ? QStringLiteral("%1:%2").arg(zahl(24)).arg(zahl(60)) : t + QStringLiteral(":00");
        default:
            return text(6);
        }
    }

    QStringList qso()
    {
        QStringList f;
        for (int i = 0; i < TExportADIF::AnzahlFelder; ++i) {
            // With lengths set, each field other than date and time gets a text of one of those
            // lengths with a chance of one in four. Date and time keep their own generators, so
            // range filtering still sees mostly stored-form dates.
            if (i != 1 && i != 2 && !m_laengen.isEmpty() && zahl(4) == 0)
                f.append(textGenau(m_laengen.at(zahl(int(m_laengen.size())))));
            else
                f.append(i == 1 ? datum() : i == 2 ? zeit() : text());
        }
        if (!m_laengen.isEmpty() && zahl(500) == 0)
            f[zahl(TExportADIF::AnzahlFelder)] = textGenau(20000);
        // In one QSO in four, one field gets leading blanks and a trailing tab, which tests the
        // trimming of values.
        if (zahl(4) == 0)
            f[zahl(TExportADIF::AnzahlFelder)] = QStringLiteral("  ") + text(4) + u'\t';
        return f;
    }

    // A logbook line: mostly plain, some in a quoted form or with stray
    // quotes, a few with missing or extra fields.
    QString zeile()
    {
        QStringList f = qso();
        for (QString &t : f)
            t.replace(u'\r', u' ').replace(u'\n', u' ');
        const int art = zahl(20);
        // Kind 0 keeps only 0 to 13 fields, and kind 1 adds a fifteenth field, which the export
        // must drop.
        if (art == 0)
            f = f.mid(0, zahl(TExportADIF::AnzahlFelder));
        else if (art == 1)
            f.append(text());
        // Kinds 2 and 3 quote every field and turn a ';' inside it into ',', so the quotes never
        // have to protect a separator. Kind 3 also joins the fields with commas.
        if (art == 2 || art == 3) {
            for (QString &t : f)
                t = u'"' + t.replace(u';', u',') + u'"';
            return f.join(art == 2 ? QStringLiteral(";") : QStringLiteral(","));
        }
        // Kind 4 appends one unmatched quote to a random field.
        if (art == 4)
            f[zahl(int(f.size()))] += u'"';
        return f.join(u';');
    }

private:
    QRandomGenerator m_rng;
    QList<int> m_laengen;
    QString m_alphabet;
    QString m_fehlgriffe; // for one place of a date or time
};

} // namespace

// Every member is rebuilt in init and torn down in cleanup for each test function, so no file,
// notice or recorded call carries over. The default-constructed TLogbuch is expected to use
// logbuch.csv in m_daten, as the notice in logbuchUnlesbar shows.
class tst_TExportADIF : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_daten;
    QString m_desktop;
    QString m_heim;
    std::unique_ptr<RecordingShell> m_shell;
    std::unique_ptr<ShellOpener::Scope> m_shellScope;
    MailProgrammRunner m_runner;
    std::unique_ptr<CommandRunner::Scope> m_runnerScope;
    AblageOberflaeche m_ablage;
    using Dienste = TestDienste<ToStrings, ToDates, TFileBaseObj, TWebObj, ToSetups>;
    std::unique_ptr<Dienste> m_dienste;
    std::unique_ptr<RecordingNotices> m_notices;
    std::unique_ptr<RecordingExportLink> m_link;
    std::unique_ptr<TLogbuch> m_logbuch;
    std::unique_ptr<TExportADIF> m_export;
    // This is reset in init to its defaults, which choose no range at all, as keinZeitraum relies
    // on.
    TExportAuswahl m_auswahl;

    QString logbuchPfad() const { return m_daten + QStringLiteral("/logbuch.csv"); }
    QString appLogbuchPfad() const { return m_daten + QStringLiteral("/applogbuch.adi"); }
    QString exportPfad() const { return m_desktop + QStringLiteral("/BRISKO_EXPORT.ADI"); }
    void schreibeLogbuch(const QStringList &zeilen)
    {
        QVERIFY(TestSupport::writeBytes(logbuchPfad(), logbuchBytes(zeilen)));
    }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void adifZeile_data();
    void adifZeile();
    void datumZeit_data();
    void datumZeit();
    void freqOhneLocale();
    void adifZeileWieReferenz_data();
    void adifZeileWieReferenz();

    void keinZeitraum_data();
    void keinZeitraum();
    void bereich_data();
    void bereich();
    void bisLeerLaesstZukunftWeg();
    void logbuchUnlesbar_data();
    void logbuchUnlesbar();

    void desktopDateiGolden();
    void leerzeilenGolden_data();
    void leerzeilenGolden();
    void desktopDateiErsetzt();
    void desktopFehltHeimordner();
    void schreibfehlerKeinErfolg();
    void vollerDatentraegerMittenImExport();
    void textOhneAnsiWirdUtf8();
    void dateiWieReferenz_data();
    void dateiWieReferenz();
    void teileWieReferenz_data();
    void teileWieReferenz();

    void emailText_data();
    void emailText();
    void mailLinkUebergeben();
    void mailLinkSonderzeichen();
    void keinMailProgramm_data();
    void keinMailProgramm();
    void letztesQSOOhneLogbuch_data();
    void letztesQSOOhneLogbuch();
    void letztesQSOVorLeerzeilen_data();
    void letztesQSOVorLeerzeilen();

    void pcAlleQSOs();
    void pcLetztesQSO();
    void pcSchreibfehlerSendetNicht();
};

void tst_TExportADIF::initTestCase()
{
    // Test mode sends QStandardPaths to test locations, away from the user's real folders.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_TExportADIF::init()
{
    // A fresh temporary root per test holds separate data, desktop and home folders.
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    const QDir root(m_tmp->path());
    QVERIFY(root.mkpath(QStringLiteral("daten")));
    QVERIFY(root.mkpath(QStringLiteral("desktop")));
    QVERIFY(root.mkpath(QStringLiteral("heim")));
    m_daten = root.filePath(QStringLiteral("daten"));
    m_desktop = root.filePath(QStringLiteral("desktop"));
    m_heim = root.filePath(QStringLiteral("heim"));

    m_shell = std::make_unique<RecordingShell>();
    // Each Scope is built after the object it is given and is reset in cleanup before that object.
    m_shellScope = std::make_unique<ShellOpener::Scope>(m_shell.get());
    // The runner is a plain member that outlives each test, so its output, success flag and call
    // log are set back to their defaults here.
    m_runner = MailProgrammRunner();
    m_runnerScope = std::make_unique<CommandRunner::Scope>(&m_runner);
    m_ablage.texte.clear();
    m_dienste = std::make_unique<Dienste>(m_daten);
    // Clipboard output of the web object goes to m_ablage, which is cleared above.
    m_dienste->get<TWebObj>().setOberflaeche(&m_ablage);
    m_notices = std::make_unique<RecordingNotices>();
    m_link = std::make_unique<RecordingExportLink>(appLogbuchPfad());
    m_logbuch = std::make_unique<TLogbuch>();
    // The export takes the logbook, notices and link by reference. cleanup therefore resets
    // m_export first, before any of them.
    m_export = std::make_unique<TExportADIF>(*m_logbuch, *m_notices, *m_link);
    m_auswahl = {};
    // Both folders lie in the temporary root. desktopFehltHeimordner points the desktop somewhere
    // missing to reach the home folder.
    m_export->setDesktopOrdner(m_desktop);
    m_export->setHeimOrdner(m_heim);
}

void tst_TExportADIF::cleanup()
{
    // The order is the reverse of construction, so nothing is destroyed while something built
    // later still refers to it.
    m_export.reset();
    m_logbuch.reset();
    m_link.reset();
    m_notices.reset();
    m_dienste.reset();
    m_runnerScope.reset();
    m_shellScope.reset();
    m_shell.reset();
    m_tmp.reset();
}

// Each field becomes "<TAG:n>value" followed by two blanks, with n the length after trimming. For
// example, " G4ABC " gives "<CALL:5>G4ABC" and "14,074" gives "<FREQ:6>14.074". Every one of the
// 14 tags is written even when empty, and the record ends with "<EOR> ".
void tst_TExportADIF::adifZeile_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("nur Pflichtfelder")
        << "DL1ABC;05.03.2021;07:09;SSB;14,074"
        << "<CALL:6>DL1ABC  <QSO_DATE:8>20210305  <TIME_ON:4>0709  <MODE:3>SSB  <FREQ:6>14.074  "
           "<RST_SENT:0>  <RST_RCVD:0>  <NAME:0>  <QTH:0>  <GRIDSQUARE:0>  <DARC_DOK:0>  <COMMENT:0>  "
           "<STATION_CALLSIGN:0>  <OWN_GRIDSQUARE:0>  <EOR> ";
    // "Jörg" counts as 4: the length counts characters, not encoded bytes.
    QTest::newRow("alle Felder, Umlaut zaehlt eins")
        << "OE3KLM;31.12.1999;23:59;CW;7.025;599;579;Jörg;Wien;JN88EF;X01;tnx;DK9XYZ;JO31AB"
        << "<CALL:6>OE3KLM  <QSO_DATE:8>19991231  <TIME_ON:4>2359  <MODE:2>CW  <FREQ:5>7.025  "
           "<RST_SENT:3>599  <RST_RCVD:3>579  <NAME:4>Jörg  <QTH:4>Wien  <GRIDSQUARE:6>JN88EF  "
           "<DARC_DOK:3>X01  <COMMENT:3>tnx  <STATION_CALLSIGN:6>DK9XYZ  <OWN_GRIDSQUARE:6>JO31AB  <EOR> ";
    QTest::newRow("Blanks um Werte, leerer Wert aus Blanks")
        << " G4ABC ; 01.02.2021 ; 12:00 ;FT8; 14,074 ;-10;-12;   ;;IO91;;tnx fer QSO;DK9XYZ;"
        << "<CALL:5>G4ABC  <QSO_DATE:8>20210201  <TIME_ON:4>1200  <MODE:3>FT8  <FREQ:6>14.074  "
           "<RST_SENT:3>-10  <RST_RCVD:3>-12  <NAME:0>  <QTH:0>  <GRIDSQUARE:4>IO91  <DARC_DOK:0>  "
           "<COMMENT:11>tnx fer QSO  <STATION_CALLSIGN:6>DK9XYZ  <OWN_GRIDSQUARE:0>  <EOR> ";
    QTest::newRow("Felder nach dem 14. fallen weg")
        << "A1A;01.01.2000;00:00;CW;1,8;;;;;;;;;;zuviel;mehr"
        << "<CALL:3>A1A  <QSO_DATE:8>20000101  <TIME_ON:4>0000  <MODE:2>CW  <FREQ:3>1.8  "
           "<RST_SENT:0>  <RST_RCVD:0>  <NAME:0>  <QTH:0>  <GRIDSQUARE:0>  <DARC_DOK:0>  <COMMENT:0>  "
           "<STATION_CALLSIGN:0>  <OWN_GRIDSQUARE:0>  <EOR> ";
    // A line without fields still yields all 14 empty tags. Skipping blank lines is up to the
    // whole-file export.
    QTest::newRow("leere Zeile")
        << ""
        << "<CALL:0>  <QSO_DATE:0>  <TIME_ON:0>  <MODE:0>  <FREQ:0>  "
           "<RST_SENT:0>  <RST_RCVD:0>  <NAME:0>  <QTH:0>  <GRIDSQUARE:0>  <DARC_DOK:0>  <COMMENT:0>  "
           "<STATION_CALLSIGN:0>  <OWN_GRIDSQUARE:0>  <EOR> ";
}

void tst_TExportADIF::adifZeile()
{
    QFETCH(QString, zeile);
    QFETCH(QString, erwartet);
    // QSOFelder splits the line into fields, and ADIFZeile is called without any export object.
    QCOMPARE(TExportADIF::ADIFZeile(TLogbuch::QSOFelder(zeile)), erwartet);
}

// In these rows, minute 60 carries into the next hour, and an ISO date is accepted. A 29 February
// in a year that has none, hour 24, a two-digit year, an unpadded hour and a time without a colon
// are all written empty. Date and time fail on their own: letters in the time leave the date
// intact.
void tst_TExportADIF::datumZeit_data()
{
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("utc");
    QTest::addColumn<QString>("qsoDate");
    QTest::addColumn<QString>("timeOn");

    QTest::newRow("gewoehnlich") << "05.03.2021"
                                 << "07:09"
                                 << "<QSO_DATE:8>20210305 "
                                 << "<TIME_ON:4>0709 ";
    QTest::newRow("ISO-Datum") << "2021-03-05"
                               << "00:00"
                               << "<QSO_DATE:8>20210305 "
                               << "<TIME_ON:4>0000 ";
    QTest::newRow("Schaltjahr") << "29.02.2024"
                                << "23:59"
                                << "<QSO_DATE:8>20240229 "
                                << "<TIME_ON:4>2359 ";
    QTest::newRow("Minute 60 traegt") << "31.12.2021"
                                      << "12:60"
                                      << "<QSO_DATE:8>20211231 "
                                      << "<TIME_ON:4>1300 ";
    QTest::newRow("kein Schaltjahr") << "29.02.2023"
                                     << "24:00"
                                     << "<QSO_DATE:0> "
                                     << "<TIME_ON:0> ";
    QTest::newRow("kurzes Jahr") << "05.03.21"
                                 << "7:09"
                                 << "<QSO_DATE:0> "
                                 << "<TIME_ON:0> ";
    QTest::newRow("leer") << ""
                          << ""
                          << "<QSO_DATE:0> "
                          << "<TIME_ON:0> ";
    QTest::newRow("ohne Doppelpunkt") << "xx.03.2021"
                                      << "0709"
                                      << "<QSO_DATE:0> "
                                      << "<TIME_ON:0> ";
    QTest::newRow("Buchstaben") << "05.03.2021"
                                << "ab:cd"
                                << "<QSO_DATE:8>20210305 "
                                << "<TIME_ON:0> ";
}

// A date or time that cannot be read is written empty, never as a made-up value.
void tst_TExportADIF::datumZeit()
{
    QFETCH(QString, datum);
    QFETCH(QString, utc);
    QFETCH(QString, qsoDate);
    QFETCH(QString, timeOn);
    // Only the first five fields are given, which is enough for the date and time tags to appear
    // between CALL and MODE.
    const QString z = TExportADIF::ADIFZeile(
        TLogbuch::QSOFelder(QStringLiteral("DL1ABC;") + datum + u';' + utc + QStringLiteral(";SSB;14,074")));
    // The whole stretch from CALL to MODE is matched with its separating blanks, so a tag placed
    // elsewhere or with extra text fails the row.
    QVERIFY2(z.contains(QStringLiteral("<CALL:6>DL1ABC  ") + qsoDate + u' ' + timeOn + QStringLiteral(" <MODE:3>SSB ")),
             qPrintable(z));
}

void tst_TExportADIF::freqOhneLocale()
{
    const QLocale vorher;
    // A German default locale writes numbers with a decimal comma. If the frequency were parsed
    // through the locale, "3,5,6" would not survive as "3.5.6".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString z = TExportADIF::ADIFZeile(TLogbuch::QSOFelder(QStringLiteral("X;01.01.2020;10:00;CW;3,5,6")));
    // The default locale is restored before the check, so a failure cannot leave it set for later
    // tests.
    QLocale::setDefault(vorher);
    QVERIFY2(z.contains(QStringLiteral("<FREQ:5>3.5.6 ")), qPrintable(z));
}

void tst_TExportADIF::adifZeileWieReferenz_data()
{
    QTest::addColumn<quint32>("seed");
    // Two fixed seeds keep every failure repeatable.
    QTest::newRow("seed 1") << 1u;
    QTest::newRow("seed 424242") << 424242u;
}

// The record line, with its direct date, time and number handling, equals
// the line built through the general helpers, for usual and broken texts.
void tst_TExportADIF::adifZeileWieReferenz()
{
    QFETCH(quint32, seed);
    // digits of other scripts must not pass for digits
    Zufall z(seed, QStringLiteral("\u0663\uFF11"));
    // Field lists from Zufall go straight to ADIFZeile without QSOFelder, so their blanks and tabs
    // reach the builder untouched.
    for (int k = 0; k < 20000; ++k) {
        const QStringList felder = z.qso();
        const QString zeile = TExportADIF::ADIFZeile(felder);
        if (zeile != referenzZeile(felder))
            QFAIL(qPrintable(QStringLiteral("%1\n%2\n%3").arg(felder.join(u'|'), zeile, referenzZeile(felder))));
    }
}

void tst_TExportADIF::keinZeitraum_data()
{
    QTest::addColumn<bool>("fuerPC");
    QTest::newRow("Datei, nichts gewaehlt") << false;
    QTest::newRow("PC, nichts gewaehlt") << true;
}

void tst_TExportADIF::keinZeitraum()
{
    QFETCH(bool, fuerPC);
    schreibeLogbuch({qso(QStringLiteral("DL1ABC"), QStringLiteral("01.01.2021"))});

    // With nothing chosen, the export refuses before touching any file, the link or the shell.
    QVERIFY(!m_export->ExportADIF(fuerPC, m_auswahl));
    QCOMPARE(m_notices->notizen.size(), 1);
    QCOMPARE(m_notices->notizen[0].ueberschrift, QStringLiteral("Export"));
    QCOMPARE(m_notices->notizen[0].text, QStringLiteral("Kein Exportzeitraum angegeben"));
    QVERIFY(!QFile::exists(exportPfad()));
    QVERIFY(!QFile::exists(appLogbuchPfad()));
    QVERIFY(!m_link->aufrufe.contains(QStringLiteral("SendeAppLogbuch")));
    QCOMPARE(m_shell->geoeffnet().size(), 0);
}

void tst_TExportADIF::bereich_data()
{
    // An option of "" or "bereich" sets the same state, so the rows differ only in von and bis.
    QTest::addColumn<QStringList>("logbuch"); // empty list with "-" = no file
    QTest::addColumn<QString>("option"); // "", "alle", "bereich"
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<QStringList>("erwartet"); // exported calls; empty = "Kein QSO"

    const QStringList januar = {
        qso("A31DEZ", "31.12.2020"), qso("B01JAN", "01.01.2021"), qso("C15JAN", "15.01.2021"),
        qso("D31JAN", "31.01.2021"), qso("E01FEB", "01.02.2021"),
    };
    const QStringList mitFehler = {
        qso("A01JAN", "01.01.2021"),
        qso("BKAPUTT", "32.01.2021"),
        qso("CLEER", ""),
        qso("D02JAN", "02.01.2021"),
    };

    QTest::newRow("Grenzen eingeschlossen") << januar << "bereich"
                                            << "01.01.2021"
                                            << "31.01.2021" << QStringList{"B01JAN", "C15JAN", "D31JAN"};
    // When bis is empty, the range ends today, which still lies after every fixture date.
    QTest::newRow("nur von, Option aus") << januar << ""
                                         << "15.01.2021"
                                         << "" << QStringList{"C15JAN", "D31JAN", "E01FEB"};
    // When von is empty, there is no lower bound; the December QSO before the first of January is
    // included.
    QTest::newRow("nur bis, Option aus") << januar << ""
                                         << ""
                                         << "01.01.2021" << QStringList{"A31DEZ", "B01JAN"};
    QTest::newRow("ISO-Datum als Grenze") << januar << "bereich"
                                          << "2021-01-15"
                                          << "2021-01-31" << QStringList{"C15JAN", "D31JAN"};
    // A lower bound after the upper bound selects nothing, with no error notice beyond "Kein QSO".
    QTest::newRow("von nach bis") << januar << "bereich"
                                  << "01.02.2021"
                                  << "31.01.2021" << QStringList{};
    QTest::newRow("alle uebergeht Daten")
        << januar << "alle"
        << "01.02.2021"
        << "01.02.2021" << QStringList{"A31DEZ", "B01JAN", "C15JAN", "D31JAN", "E01FEB"};
    QTest::newRow("leere Zeile mit alle") << QStringList{qso("A1", "01.01.2021"), ""} << "alle"
                                          << ""
                                          << "" << QStringList{"A1"};
    QTest::newRow("nur Leerzeilen mit alle") << QStringList{"", "  ", "\t"} << "alle"
                                             << ""
                                             << "" << QStringList{};
    QTest::newRow("nur Leerzeilen, von unlesbar") << QStringList{"", " "} << "bereich"
                                                  << "1.1.2021"
                                                  << "31.12.2021" << QStringList{};

    // An unreadable von removes the lower bound and also lets in lines whose own date cannot be
    // read. An empty or readable von, as in the next two rows, keeps them out.
    QTest::newRow("von unlesbar: keine Untergrenze, kaputte Daten dabei")
        << mitFehler << "bereich"
        << "1.1.2021"
        << "02.01.2021" << QStringList{"A01JAN", "BKAPUTT", "CLEER", "D02JAN"};
    QTest::newRow("von leer: kaputte Daten fehlen") << mitFehler << "bereich"
                                                    << ""
                                                    << "02.01.2021" << QStringList{"A01JAN", "D02JAN"};
    QTest::newRow("von Datum: kaputte Daten fehlen") << mitFehler << "bereich"
                                                     << "01.01.2021"
                                                     << "02.01.2021" << QStringList{"A01JAN", "D02JAN"};
    // An unreadable bis selects nothing, even though the von is readable.
    QTest::newRow("bis unlesbar: nichts") << mitFehler << "bereich"
                                          << "01.01.2021"
                                          << "morgen" << QStringList{};
    QTest::newRow("beide unlesbar: nichts") << mitFehler << "bereich"
                                            << "x"
                                            << "y" << QStringList{};
    QTest::newRow("alle mit kaputten Daten") << mitFehler << "alle"
                                             << ""
                                             << "" << QStringList{"A01JAN", "BKAPUTT", "CLEER", "D02JAN"};

    // "-" makes bereich skip writing the file, so this row has no logbook at all, while "Logbuch
    // leer" writes an empty one.
    QTest::newRow("Logbuch fehlt") << QStringList{"-"} << "alle"
                                   << ""
                                   << "" << QStringList{};
    QTest::newRow("Logbuch leer") << QStringList{} << "bereich"
                                  << "01.01.2000"
                                  << "" << QStringList{};
}

void tst_TExportADIF::bereich()
{
    QFETCH(QStringList, logbuch);
    QFETCH(QString, option);
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(QStringList, erwartet);

    if (logbuch != QStringList{QStringLiteral("-")})
        schreibeLogbuch(logbuch);
    // Only "alle" changes the choice; "" and "bereich" both leave alle false and filter by von and
    // bis.
    m_auswahl.alle = option == QLatin1String("alle");
    m_auswahl.von = von;
    m_auswahl.bis = bis;

    const bool ok = m_export->ExportADIF(false, m_auswahl);
    QCOMPARE(m_notices->notizen.size(), 1);
    QCOMPARE(m_notices->notizen[0].ueberschrift, QStringLiteral("Export"));
    if (erwartet.isEmpty()) {
        QVERIFY(!ok);
        QCOMPARE(m_notices->notizen[0].text, QStringLiteral("Kein QSO im angegebenen Zeitraum."));
        QVERIFY(!QFile::exists(exportPfad()));
        return;
    }
    QVERIFY(ok);
    QCOMPARE(m_notices->notizen[0].text, QStringLiteral("Die Datei BRISKO_EXPORT.ADI wurde auf dem Desktop abgelegt."));
    QCOMPARE(m_export->letzteExportDatei(), exportPfad());
    const QByteArray adi = TestSupport::readBytes(exportPfad());
    // The file starts with "<EOH>" and ends each record with " <EOR> " and CR LF. The count of CR
    // LF is therefore records plus one; for example, three calls give four.
    QVERIFY(adi.startsWith("<EOH>\r\n"));
    QVERIFY(adi.endsWith(" <EOR> \r\n"));
    QCOMPARE(adi.count("\r\n"), erwartet.size() + 1);
    QCOMPARE(calls(adi), erwartet);
}

// "Datum bis" left empty means today's local date (not the UTC date): at
// 00:30 in Berlin it is already the 16th locally while UTC still has the 15th.
void tst_TExportADIF::bisLeerLaesstZukunftWeg()
{
    const QTimeZone berlin("Europe/Berlin");
    QVERIFY(berlin.isValid());
    // A fixed zone and a fixed now make "today" the same day on every run.
    m_dienste->get<ToDates>().setTimeZone(berlin);
    m_dienste->get<ToDates>().setFixedNow(QDateTime(QDate(2021, 6, 16), QTime(0, 30), berlin));
    schreibeLogbuch({qso("GESTERN", "15.06.2021"), qso("HEUTE", "16.06.2021"), qso("MORGEN", "17.06.2021"),
                     qso("SPAETER", "16.06.2022")});
    // With only von set and bis left empty, the file must hold the QSOs up to local today and
    // leave out the next day and the later year.
    m_auswahl.von = QStringLiteral("01.06.2021");

    QVERIFY(m_export->ExportADIF(false, m_auswahl));
    QCOMPARE(calls(TestSupport::readBytes(exportPfad())), (QStringList{"GESTERN", "HEUTE"}));
}

void tst_TExportADIF::logbuchUnlesbar_data()
{
    QTest::addColumn<bool>("letztesQSO");
    QTest::newRow("alle") << false;
    QTest::newRow("letztes QSO") << true;
}

// A logbook that is there but cannot be read is not taken for an empty one.
void tst_TExportADIF::logbuchUnlesbar()
{
    QFETCH(bool, letztesQSO);
    // A folder named like the logbook exists but cannot be read as a file. This must give a read
    // error, not "Kein QSO".
    QVERIFY(QDir(m_daten).mkdir(QStringLiteral("logbuch.csv")));
    m_auswahl.alle = !letztesQSO;
    m_auswahl.letztesQSO = letztesQSO;

    QVERIFY(!m_export->ExportADIF(false, m_auswahl));
    QCOMPARE(m_notices->notizen.size(), 1);
    QCOMPARE(
        m_notices->notizen[0].text,
        QStringLiteral("Das Logbuch %1 konnte nicht gelesen werden.").arg(QDir::toNativeSeparators(logbuchPfad())));
    QVERIFY(!QFile::exists(exportPfad()));
    QCOMPARE(m_shell->geoeffnet(), QStringList{});
}

void tst_TExportADIF::desktopDateiGolden()
{
    QVERIFY(QFile::copy(QStringLiteral(BRISKO_TEST_DATA "/logbuch_klein.csv"), logbuchPfad()));
    m_auswahl.alle = true;
    QVERIFY(m_export->ExportADIF(false, m_auswahl));
    const QByteArray erwartet = TestSupport::readBytes(QStringLiteral(BRISKO_TEST_DATA "/export_alle.adi"));
    QVERIFY(!erwartet.isEmpty());
    QCOMPARE(TestSupport::readBytes(exportPfad()), erwartet);
    // A desktop export leaves the app logbook alone and makes no link calls.
    QVERIFY(!QFile::exists(appLogbuchPfad()));
    QVERIFY(m_link->aufrufe.isEmpty());
}

void tst_TExportADIF::leerzeilenGolden_data()
{
    QTest::addColumn<QString>("logbuch");
    QTest::addColumn<bool>("alle");
    // Blank lines (empty, blanks, a tab) at the start, between the QSOs and
    // at the end, with mixed line ends. Windows-1252 goes the byte path, UTF-8
    // the decoded one; an unreadable "Datum von" takes lines without a date.
    for (const char *datei : {"logbuch_leerzeilen.csv", "logbuch_leerzeilen_utf8.csv"}) {
        // The "von unlesbar" rows use an unreadable short-form von. As the bereich rows show, this
        // sets no lower bound and admits lines without a readable date, so both choices must give
        // the same golden file.
        QTest::addRow("%s, alle", datei) << QString::fromLatin1(datei) << true;
        QTest::addRow("%s, von unlesbar", datei) << QString::fromLatin1(datei) << false;
    }
}

// A blank line is no QSO: it gives no empty record.
void tst_TExportADIF::leerzeilenGolden()
{
    QFETCH(QString, logbuch);
    QFETCH(bool, alle);
    // Both encodings and both choices are compared with one golden file.
    QVERIFY(QFile::copy(QStringLiteral(BRISKO_TEST_DATA "/") + logbuch, logbuchPfad()));
    if (alle) {
        m_auswahl.alle = true;
    } else {
        m_auswahl.von = QStringLiteral("1.1.2021");
        m_auswahl.bis = QStringLiteral("31.12.2021");
    }
    QVERIFY(m_export->ExportADIF(false, m_auswahl));
    const QByteArray erwartet = TestSupport::readBytes(QStringLiteral(BRISKO_TEST_DATA "/export_leerzeilen.adi"));
    QVERIFY(!erwartet.isEmpty());
    QCOMPARE(TestSupport::readBytes(exportPfad()), erwartet);
}

void tst_TExportADIF::desktopDateiErsetzt()
{
    // The old file is 5000 'x' bytes, longer than the new export. Any byte of it left behind would
    // show up in the check below.
    QVERIFY(TestSupport::writeBytes(exportPfad(), QByteArray(5000, 'x')));
    schreibeLogbuch({qso("DL1ABC", "01.01.2021")});
    m_auswahl.alle = true;
    QVERIFY(m_export->ExportADIF(false, m_auswahl));
    const QByteArray adi = TestSupport::readBytes(exportPfad());
    QVERIFY(!adi.contains('x'));
    QCOMPARE(calls(adi), QStringList{"DL1ABC"});
    // Only the export file remains on the desktop, with no temporary file beside it.
    QCOMPARE(QDir(m_desktop).entryList(QDir::Files), QStringList{"BRISKO_EXPORT.ADI"});
}

void tst_TExportADIF::desktopFehltHeimordner()
{
    schreibeLogbuch({qso("DL1ABC", "01.01.2021")});
    // The desktop folder does not exist. The export must fall back to the home folder and must not
    // create the missing folder.
    m_export->setDesktopOrdner(m_desktop + QStringLiteral("/gibtsnicht"));
    m_auswahl.alle = true;
    QVERIFY(m_export->ExportADIF(false, m_auswahl));

    const QString pfad = m_heim + QStringLiteral("/BRISKO_EXPORT.ADI");
    QCOMPARE(calls(TestSupport::readBytes(pfad)), QStringList{"DL1ABC"});
    QVERIFY(!QFileInfo::exists(m_desktop + QStringLiteral("/gibtsnicht")));
    QCOMPARE(m_notices->notizen.size(), 1);
    QCOMPARE(
        m_notices->notizen[0].text,
        QStringLiteral("Die Datei BRISKO_EXPORT.ADI wurde unter %1 abgelegt.").arg(QDir::toNativeSeparators(pfad)));
    // letzteExportDatei reports the path actually written, the one in the home folder.
    QCOMPARE(m_export->letzteExportDatei(), pfad);
}

void tst_TExportADIF::schreibfehlerKeinErfolg()
{
    schreibeLogbuch({qso("DL1ABC", "01.01.2021")});
    // A folder in the file's place makes the final rename fail, also for root.
    QVERIFY(QDir(m_desktop).mkdir(QStringLiteral("BRISKO_EXPORT.ADI")));
    m_auswahl.alle = true;

    QVERIFY(!m_export->ExportADIF(false, m_auswahl));
    QCOMPARE(m_notices->notizen.size(), 1);
    QCOMPARE(m_notices->notizen[0].ueberschrift, QStringLiteral("Export"));
    // Only the start is compared, because the notice may add a reason after the path.
    QVERIFY2(m_notices->notizen[0].text.startsWith(QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.")
                                                       .arg(QDir::toNativeSeparators(exportPfad()))),
             qPrintable(m_notices->notizen[0].text));
    QVERIFY(!m_notices->notizen[0].text.contains(QStringLiteral("abgelegt")));
    // A failed export leaves no last export file.
    QVERIFY(m_export->letzteExportDatei().isEmpty());
    QVERIFY(QFileInfo(exportPfad()).isDir());
    // No temporary file stays behind on the desktop, not even a hidden one.
    QCOMPARE(QDir(m_desktop).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

// Umlauts take one byte; a text Windows-1252 cannot hold switches the file to
// UTF-8 with BOM, and the length still counts UTF-16 code units.
// The file is written while the records are made; a disk that fills up
// half-way keeps the old export file and reports the failure.
void tst_TExportADIF::vollerDatentraegerMittenImExport()
{
    QStringList zeilen;
    // 4000 distinct QSOs make the export larger than the 300 KiB cap, so the cap hits while
    // records are still being written.
    for (int k = 0; k < 4000; ++k)
        zeilen.append(qso(QStringLiteral("DL%1ABC").arg(k), QStringLiteral("01.01.2021")));
    schreibeLogbuch(zeilen);
    QVERIFY(TestSupport::writeBytes(exportPfad(), "alt"));
    m_auswahl.alle = true;
    {
        const FileSizeLimit voll(300 * 1024); // beyond the first pieces, below the whole file
        QVERIFY(!m_export->ExportADIF(false, m_auswahl));
    }
    // The earlier file "alt" is still there and unchanged after the failure.
    QCOMPARE(TestSupport::readBytes(exportPfad()), QByteArray("alt"));
    QCOMPARE(m_notices->notizen.size(), 1);
    QVERIFY2(m_notices->notizen[0].text.contains(QStringLiteral("konnte nicht geschrieben werden")),
             qPrintable(m_notices->notizen[0].text));
    // The notice names the reason, not only the failure.
    QVERIFY2(m_notices->notizen[0].text.contains(QStringLiteral("Schreibfehler, Datenträger voll oder Datei zu groß?")),
             qPrintable(m_notices->notizen[0].text));
    // The only file left is the untouched export; no partial or hidden temporary file remains.
    QCOMPARE(QDir(m_desktop).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("BRISKO_EXPORT.ADI")});

    // with room, the same export goes through
    QVERIFY(m_export->ExportADIF(false, m_auswahl));
    // The second run is not capped, because the limit ended with its block. The result exceeds 300
    // KiB.
    QVERIFY(TestSupport::readBytes(exportPfad()).size() > 300 * 1024);
}

void tst_TExportADIF::textOhneAnsiWirdUtf8()
{
    schreibeLogbuch({qso("SP1ABC", "01.01.2021")});
    // The store keeps such a logbook in UTF-8 with BOM.
    QVERIFY(TestSupport::writeBytes(
        logbuchPfad(),
        QByteArray("\xEF\xBB\xBF") + QStringLiteral("SP1ABC;01.01.2021;12:00;SSB;14,2;59;59;Łukasz Müller").toUtf8()
            + "\r\n"));
    m_auswahl.alle = true;
    QVERIFY(m_export->ExportADIF(false, m_auswahl));
    const QByteArray adi = TestSupport::readBytes(exportPfad());
    // Because of the Ł, the export switches to UTF-8, and its byte order mark comes before
    // "<EOH>".
    QVERIFY(adi.startsWith("\xEF\xBB\xBF<EOH>\r\n"));
    // The length is 13: six letters, a blank and six letters. ü counts once, even though UTF-8
    // stores it in two bytes.
    QVERIFY(adi.contains(QStringLiteral("<NAME:13>Łukasz Müller  ").toUtf8()));
}

void tst_TExportADIF::dateiWieReferenz_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("bereich");
    QTest::addColumn<QString>("zusatz"); // more characters for the texts
    QTest::addColumn<int>("utf8"); // 1: file must be UTF-8, 0: Windows-1252, -1: as the converter decides
    QTest::addColumn<QString>("logbuchForm"); // encoding and line ends of the logbook
    QTest::addColumn<QList<int>>("laengen"); // texts of these lengths as well (Zufall::setLaengen)

    QString ansi;
    // This collects every character from U+0000 to U+00FF except CR, LF and U+0080 to U+009F.
    // Those C1 positions are then filled with the characters Windows-1252 puts there, so every
    // character of the code page occurs.
    for (char16_t c = 0; c < 0x100; ++c) {
        if (c != u'\r' && c != u'\n' && (c < 0x80 || c >= 0xA0))
            ansi += QChar(c);
    }
    ansi += QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");
    const QString utf8 = QStringLiteral("UTF-8");
    QTest::newRow("alle QSOs") << 7u << false << QString() << 0 << utf8 << QList<int>();
    QTest::newRow("Datumsbereich") << 8u << true << QString() << 0 << utf8 << QList<int>();
    QTest::newRow("jedes Zeichen von Windows-1252") << 9u << false << ansi << 0 << utf8 << QList<int>();
    QTest::newRow("A mit Strich") << 10u << false << QStringLiteral("Ā") << 1 << utf8 << QList<int>();
    QTest::newRow("Zeilentrenner U+2028") << 11u << true << QStringLiteral("\u2028") << 1 << utf8 << QList<int>();
    QTest::newRow("Ersatzzeichen") << 12u << false << QStringLiteral("\uFFFD") << 1 << utf8 << QList<int>();
    QTest::newRow("Zeichen ausserhalb der BMP")
        << 13u << false << QStringLiteral("\U0001F4FB") << 1 << utf8 << QList<int>();
    // U+0080 and U+0081 are left to the converter, so these rows do not check the mark (utf8 is
    // -1).
    QTest::newRow("Steuerzeichen U+0080") << 14u << false << QStringLiteral("\u0080") << -1 << utf8 << QList<int>();
    QTest::newRow("Steuerzeichen U+0081") << 15u << false << QStringLiteral("\u0081") << -1 << utf8 << QList<int>();
    QTest::newRow("Windows-1252-Logbuch, gemischte Zeilenenden")
        << 16u << false << ansi << 0 << QStringLiteral("Windows-1252, gemischt") << QList<int>();
    QTest::newRow("Windows-1252-Logbuch, Datumsbereich")
        << 18u << true << ansi << 0 << QStringLiteral("Windows-1252, gemischt") << QList<int>();
    QTest::newRow("Windows-1252-Logbuch, CR LF")
        << 19u << false << ansi << 0 << QStringLiteral("Windows-1252, CR LF") << QList<int>();
    QTest::newRow("Windows-1252-Logbuch, nur CR")
        << 20u << false << ansi << 0 << QStringLiteral("Windows-1252, CR") << QList<int>();
    // UTF-8 bytes without a mark are read as Windows-1252: every byte is a character.
    QTest::newRow("UTF-8 ohne BOM") << 21u << false << QStringLiteral("Ā€📻") << 0 << QStringLiteral("UTF-8 ohne BOM")
                                    << QList<int>();
    // Bytes that are no UTF-8 read as U+FFFD, wherever in a field they stand.
    QTest::newRow("UTF-8 mit kaputten Bytes")
        << 22u << false << QStringLiteral("Ā") << 1 << QStringLiteral("UTF-8, kaputt") << QList<int>();
    QTest::newRow("UTF-8 mit kaputten Bytes, nur Windows-1252-Zeichen")
        << 23u << true << QString() << 1 << QStringLiteral("UTF-8, kaputt") << QList<int>();
    // A UTF-16 logbook is read through the decoded path, and Ā forces the export to UTF-8.
    QTest::newRow("UTF-16-Logbuch, Datumsbereich")
        << 17u << true << QStringLiteral("Ā") << 1 << QStringLiteral("UTF-16 LE") << QList<int>();
    // Values around the steps of the byte path (32-byte copies, 64-byte
    // classification, two- and three-digit lengths) and lines longer than
    // the piece it classifies at once; umlauts and characters of four bytes.
    const QList<int> lang{0, 1, 31, 32, 33, 63, 64, 65, 99, 100, 101};
    QTest::newRow("lange Felder, UTF-8") << 24u << false << QStringLiteral("äöü€\U0001F4FB") << 1 << utf8 << lang;
    QTest::newRow("lange Felder, UTF-8, nur Windows-1252-Zeichen") << 25u << true << ansi << 0 << utf8 << lang;
    QTest::newRow("lange Felder, Windows-1252-Logbuch, CR LF")
        << 26u << false << ansi << 0 << QStringLiteral("Windows-1252, CR LF") << lang;
    QTest::newRow("lange Felder, Windows-1252-Logbuch, gemischt")
        << 27u << true << ansi << 0 << QStringLiteral("Windows-1252, gemischt") << lang;
    QTest::newRow("lange Felder, UTF-8 mit kaputten Bytes")
        << 28u << false << QStringLiteral("Ā") << 1 << QStringLiteral("UTF-8, kaputt") << lang;
}

namespace {

// The logbook's bytes in one of the forms of dateiWieReferenz_data.
QByteArray logbuchDatei(const QStringList &logbuch, const QString &logbuchForm)
{
    // UTF-8 holds every text; the export file's encoding does not depend on it.
    QByteArray datei;
    // UTF-8 with its byte order mark and CR LF after every line, including the last.
    if (logbuchForm == u"UTF-8") {
        datei = "\xEF\xBB\xBF";
        for (const QString &zeile : std::as_const(logbuch))
            datei += zeile.toUtf8() + "\r\n";
    } else if (logbuchForm == u"UTF-8, kaputt") {
        // cut-off sequences, stray continuation bytes, overlong forms and
        // surrogates, at a field's start, before a ';' and at a line's end
        const QByteArray kaputt[] = {"\xC3",         "\xE2\x82", "\x80", "\xED\xA0\x80",
                                     "\xF0\x9F\x93", "\xC0\xAF", "\xFF", "\xF4\x90\x80\x80"};
        datei = "\xEF\xBB\xBF";
        for (qsizetype k = 0; k < logbuch.size(); ++k) {
            QByteArray b = logbuch[k].toUtf8();
            // Every fifth line from the third on gets a broken piece, which cycles through the
            // table with k / 5. Where it goes depends on k: when k % 4 is 0 or no ';' is found, it
            // is appended; when 1, it goes before the first ';' at or after byte (k % 3) * 20;
            // otherwise it goes after that ';'. For example, k = 7 puts the second piece after the
            // first ';' found from byte 20.
            if (k % 5 == 2) {
                const QByteArray &stueck = kaputt[(k / 5) % std::size(kaputt)];
                const qsizetype semikolon = b.indexOf(';', qsizetype(k % 3) * 20);
                if (k % 4 == 0 || semikolon < 0)
                    b += stueck;
                else if (k % 4 == 1)
                    b.insert(semikolon, stueck);
                else
                    b.insert(semikolon + 1, stueck);
            }
            // Lines where k % 9 is 4 end in a bare LF, so broken bytes also meet a different line
            // end.
            datei += b + (k % 9 == 4 ? "\n" : "\r\n");
        }
    } else if (logbuchForm == u"UTF-16 LE") {
        QStringEncoder enc(QStringConverter::Utf16LE);
        // UTF-16 LE text behind its two-byte mark.
        datei = "\xFF\xFE" + QByteArray(enc.encode(TextFile::joinLines(logbuch)));
    } else if (logbuchForm == u"UTF-8 ohne BOM") {
        // No mark here, so the reader takes these UTF-8 bytes as Windows-1252, one character per
        // byte.
        datei = TextFile::joinLines(logbuch).toUtf8();
    } else {
        // every kind of line end (or only one kind), and none after the last line
        const char *const enden[] = {"\r\n", "\n", "\r"};
        for (qsizetype k = 0; k < logbuch.size(); ++k) {
            QByteArray b;
            if (!TextFile::toWindows1252(logbuch[k], &b))
                return {};
            datei += b;
            if (k + 1 < logbuch.size())
                datei += logbuchForm.endsWith(u"CR LF") ? "\r\n" : logbuchForm.endsWith(u"CR") ? "\r" : enden[k % 3];
        }
    }
    return datei;
}

// The export file the general helpers give for the logbook file (reader,
// reference line, TextFile encoding), all QSOs or those from von to bis.
QByteArray referenzDatei(const QString &logbuchPfad, bool bereich, qint32 von, qint32 bis)
{
    const QString bildDatum = QStringLiteral("dd.mm.yyyy");
    const TextFile::Content gelesen = TextFile::read(logbuchPfad);
    // An unreadable logbook gives an empty expectation, which the callers' record-count checks
    // reject.
    if (!gelesen.ok)
        return {};
    QStringList zeilen{QStringLiteral("<EOH>")};
    for (const QString &zeile : gelesen.lines) {
        // Lines holding only blanks or tabs are skipped, as the export does.
        if (ToStrings::trimView(zeile).isEmpty())
            continue; // no QSO
        if (bereich) {
            const qint32 datum = oDates().DateStringToDate(oStrings().FindeWertCSV(2, zeile, true), bildDatum);
            // An unreadable date is negative, so it lies below any readable von and drops out.
            // This matches the bereich rows, where a readable von leaves such lines out.
            if (datum < von || datum > bis)
                continue;
        }
        zeilen.append(referenzZeile(referenzFelder(zeile)));
    }
    TextFile::Encoding encoding = TextFile::Encoding::Windows1252;
    // Encoding starts from Windows-1252. The utf8 column of dateiWieReferenz checks when the
    // result carries the UTF-8 mark.
    return TextFile::encode(TextFile::joinLines(zeilen), encoding);
}

} // namespace

// A whole export file equals, byte for byte, the file the general helpers
// give (reader, reference line, TextFile encoding), in both ranges and for
// every character the fast Windows-1252 table takes or leaves to TextFile.
void tst_TExportADIF::dateiWieReferenz()
{
    QFETCH(quint32, seed);
    QFETCH(bool, bereich);
    QFETCH(QString, zusatz);
    QFETCH(int, utf8);
    QFETCH(QString, logbuchForm);
    QFETCH(QList<int>, laengen);

    Zufall z(seed, zusatz);
    z.setLaengen(laengen);
    QStringList logbuch;
    // 3000 random lines per row give many records in the selected range.
    for (int k = 0; k < 3000; ++k)
        logbuch.append(z.zeile());
    const QByteArray datei = logbuchDatei(logbuch, logbuchForm);
    QVERIFY(!datei.isEmpty());
    QVERIFY(TestSupport::writeBytes(logbuchPfad(), datei));

    const QString bildDatum = QStringLiteral("dd.mm.yyyy");
    if (bereich) {
        m_auswahl.von = QStringLiteral("01.01.2003");
        m_auswahl.bis = QStringLiteral("31.12.2026");
    } else {
        m_auswahl.alle = true;
    }
    // The bounds are the date service's own day numbers for the same texts set in m_auswahl, so
    // the reference filters exactly as the export should.
    const qint32 von = oDates().DateStringToDate(QStringLiteral("01.01.2003"), bildDatum);
    const qint32 bis = oDates().DateStringToDate(QStringLiteral("31.12.2026"), bildDatum);
    const QByteArray erwartet = referenzDatei(logbuchPfad(), bereich, von, bis);
    // More than 100 records make sure the comparison is not passed by a nearly empty file.
    QVERIFY(erwartet.count("<EOR>") > 100);

    QVERIFY(m_export->ExportADIF(false, m_auswahl));
    const QByteArray geschrieben = TestSupport::readBytes(exportPfad());
    // Comparing sizes first gives a short message. The full comparison is a QVERIFY, so a failure
    // does not print both files.
    QCOMPARE(geschrieben.size(), erwartet.size());
    QVERIFY(geschrieben == erwartet);
    if (utf8 >= 0)
        QCOMPARE(geschrieben.startsWith("\xEF\xBB\xBF"), utf8 == 1);
}

void tst_TExportADIF::teileWieReferenz_data()
{
    QTest::addColumn<QString>("logbuchForm");
    QTest::addColumn<QString>("zusatz");

    QTest::newRow("Windows-1252, CR LF") << QStringLiteral("Windows-1252, CR LF") << QStringLiteral("ÄÖÜ");
    QTest::newRow("Windows-1252, nur CR") << QStringLiteral("Windows-1252, CR") << QStringLiteral("ÄÖÜ");
    QTest::newRow("UTF-8, vier Bytes") << QStringLiteral("UTF-8") << QStringLiteral("Ä\U0001F4FB");
}

// The byte path takes the logbook in pieces: whatever byte of a line a
// piece ends on (a separator, a value's middle, a CR before its LF, the
// line's end), the file is the same. A blank first line of every length up
// to the longest line moves the lines across the piece's end one byte at
// a time; it is no QSO, so the file must not change with it.
void tst_TExportADIF::teileWieReferenz()
{
    QFETCH(QString, logbuchForm);
    QFETCH(QString, zusatz);

    // Lines of up to kLaengste bytes, so that the blank lines stay short.
    constexpr qsizetype kLaengste = 110;
    Zufall z(31, zusatz);
    z.setLaengen({31, 32, 33, 63, 64, 65});
    QStringList logbuch;
    QByteArray datei;
    // The file is rebuilt after each accepted line until it reaches 24 KiB. Lines longer than 110
    // bytes with their line end are skipped, so the blank prefix never needs more than 110 bytes.
    while (datei.size() < 24 * 1024) {
        const QString zeile = z.zeile();
        if (zeile.toUtf8().size() + 2 > kLaengste)
            continue;
        logbuch.append(zeile);
        datei = logbuchDatei(logbuch, logbuchForm);
        QVERIFY(!datei.isEmpty());
    }
    // The blank line goes after the byte order mark, so the mark stays first and the reader still
    // detects UTF-8.
    const qsizetype marke = datei.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    // The blank line's end matches the logbook's form: CR only for the CR form, otherwise CR LF.
    const QByteArray zeilenende = logbuchForm.endsWith(u"CR") ? "\r" : "\r\n";
    QVERIFY(TestSupport::writeBytes(logbuchPfad(), datei));
    // The reference comes from the unshifted file. Because blank lines are no QSOs, every shifted
    // file must export to exactly these bytes.
    const QByteArray erwartet = referenzDatei(logbuchPfad(), false, 0, 0);
    QCOMPARE_GT(erwartet.count("<EOR>"), 100);
    const qsizetype laengste = kLaengste;

    m_auswahl.alle = true;
    // Widths 0 to 110 give 111 exports, moving every line one byte further for each run.
    for (qsizetype leer = 0; leer <= laengste; ++leer) {
        const QByteArray verschoben = datei.left(marke) + QByteArray(leer, ' ') + zeilenende + datei.mid(marke);
        QVERIFY(TestSupport::writeBytes(logbuchPfad(), verschoben));
        QVERIFY(m_export->ExportADIF(false, m_auswahl));
        const QByteArray geschrieben = TestSupport::readBytes(exportPfad());
        if (geschrieben != erwartet)
            QFAIL(qPrintable(QStringLiteral("blank line of %1 bytes").arg(leer)));
    }
}

// Each line is "LABEL : value" and ends in %0A. CALL, DATUM, UTC, MODE and FREQ are always
// written, even when empty. The other lines appear only when their value is not blank, and FREQ
// keeps its comma, unlike in ADIF.
void tst_TExportADIF::emailText_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("alle Felder")
        << "DL1ABC;05.03.2021;07:09;SSB;14,074;59;57;Jürgen;München;JN58TD;C12;tnx;DK9XYZ;JO31AB"
        << "CALL : DL1ABC%0ADATUM : 05.03.2021%0AUTC : 07:09%0AMODE : SSB%0AFREQ : 14,074%0A"
           "RSTS : 59%0ARSTR : 57%0ANAME : Jürgen%0AQTH : München%0ALOCATOR : JN58TD%0ADOK : C12%0A"
           "COMMENT : tnx%0AMY CALL : DK9XYZ%0AMY GRIDSQUARE : JO31AB%0A";
    QTest::newRow("leerer Name ohne Zeile")
        << "DL1ABC;05.03.2021;07:09;SSB;14.074;59;57;;München;;;;DK9XYZ;"
        << "CALL : DL1ABC%0ADATUM : 05.03.2021%0AUTC : 07:09%0AMODE : SSB%0AFREQ : 14.074%0A"
           "RSTS : 59%0ARSTR : 57%0AQTH : München%0AMY CALL : DK9XYZ%0A";
    QTest::newRow("Pflichtzeilen auch leer") << ";;;;"
                                             << "CALL : %0ADATUM : %0AUTC : %0AMODE : %0AFREQ : %0A";
    // Values of blanks only count as missing: RSTS is dropped here, and so is the trailing name of
    // two blanks.
    QTest::newRow("Blanks zaehlen nicht als Wert")
        << "DL1ABC;05.03.2021;07:09;SSB;14,074;  ;57;  "
        << "CALL : DL1ABC%0ADATUM : 05.03.2021%0AUTC : 07:09%0AMODE : SSB%0AFREQ : 14,074%0ARSTR : 57%0A";
}

void tst_TExportADIF::emailText()
{
    QFETCH(QString, zeile);
    QFETCH(QString, erwartet);
    QCOMPARE(TExportADIF::EMailText(TLogbuch::QSOFelder(zeile)), erwartet);
}

void tst_TExportADIF::mailLinkUebergeben()
{
    schreibeLogbuch(
        {qso("ALT", "01.01.2021"), QStringLiteral("DL1ABC;05.03.2021;07:09;SSB;14,074;59;57;;Köln;;;;DK9XYZ;JO31AB")});
    QString meinCall = QStringLiteral("DK9XYZ");
    // The lambda reads meinCall by reference when the export runs, so the later change to "/P" is
    // what reaches the subject.
    m_export->setMeinCallQuelle([&meinCall] { return meinCall; });
    m_auswahl.letztesQSO = true;
    meinCall = QStringLiteral("DK9XYZ/P"); // the picker's text at the moment of the export counts

    // Choosing the last QSO skips the earlier ALT line. The link goes to the shell with the
    // subject and body, and Köln stays unescaped.
    QVERIFY(m_export->ExportADIF(false, m_auswahl));
    QCOMPARE(m_shell->geoeffnet(),
             QStringList{"mailto:?Subject=QSO von DK9XYZ/P&Body=CALL : DL1ABC%0ADATUM : 05.03.2021%0A"
                         "UTC : 07:09%0AMODE : SSB%0AFREQ : 14,074%0ARSTS : 59%0ARSTR : 57%0AQTH : Köln%0A"
                         "MY CALL : DK9XYZ%0AMY GRIDSQUARE : JO31AB%0A"});
    QVERIFY(m_notices->notizen.isEmpty());
    // A mail export writes no desktop file and no app logbook, and gives no notice.
    QCOMPARE(QDir(m_desktop).entryList(QDir::Files), QStringList{});
    QVERIFY(!QFile::exists(appLogbuchPfad()));
}

// No mail program (xdg-mime names none, or cannot run): the link would go
// nowhere. The mail's text goes to the clipboard as plain text and a notice
// says so; nothing is handed to the shell.
void tst_TExportADIF::keinMailProgramm_data()
{
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<bool>("laeuft");
    QTest::newRow("keines eingestellt") << QString() << true;
    QTest::newRow("nur Leerzeile") << QStringLiteral("\n") << true;
    QTest::newRow("xdg-mime fehlt") << QString() << false;
}

void tst_TExportADIF::keinMailProgramm()
{
    QFETCH(QString, ausgabe);
    QFETCH(bool, laeuft);
    m_runner.ausgabe = ausgabe;
    m_runner.laeuft = laeuft;
    // The QTH holds %, & and #, which a link would have to escape. The clipboard text must keep
    // them as they are.
    schreibeLogbuch({QStringLiteral("DL1ABC;05.03.2021;07:09;SSB;14,074;59;57;;K%ln & Co #1;;;;DK9XYZ;JO31AB")});
    m_export->setMeinCallQuelle([] { return QStringLiteral("DK9XYZ"); });
    m_auswahl.letztesQSO = true;

    QVERIFY(!m_export->ExportADIF(false, m_auswahl));
    // Exactly one lookup runs, asking for the default mailto handler.
    QCOMPARE(m_runner.aufrufe, QStringList{"xdg-mime query default x-scheme-handler/mailto"});
    QCOMPARE(m_shell->geoeffnet(), QStringList{});
    QCOMPARE(m_notices->notizen.size(), 1);
    QCOMPARE(m_notices->notizen[0].ueberschrift, QStringLiteral("Export"));
    QCOMPARE(m_notices->notizen[0].text,
             QStringLiteral("Kein E-Mail-Programm gefunden. Der Text ist in der Zwischenablage."));
    // Plain text: no link escapes in the values.
    QCOMPARE(m_ablage.texte,
             QStringList{"QSO von DK9XYZ\n\nCALL : DL1ABC\nDATUM : 05.03.2021\nUTC : 07:09\n"
                         "MODE : SSB\nFREQ : 14,074\nRSTS : 59\nRSTR : 57\n"
                         "QTH : K%ln & Co #1\nMY CALL : DK9XYZ\nMY GRIDSQUARE : JO31AB\n"});
}

// "&", "#" and "%" in a value would end the body, cut the link or start an
// escape in the mail program; inside values they are escaped.
void tst_TExportADIF::mailLinkSonderzeichen()
{
    const QStringList felder = TLogbuch::QSOFelder(
        QStringLiteral("DL1ABC;05.03.2021;07:09;SSB;14,074;;;Tom & Jerry;;;;50% QSB #2 &cc=x@y.z;;"));
    // A '#' in the subject call becomes %23, '&' becomes %26 and '%' becomes %25. Blanks, '@' and
    // '=' stay as they are.
    QCOMPARE(TExportADIF::MailLink(QStringLiteral("DK9#X"), felder),
             QStringLiteral("mailto:?Subject=QSO von DK9%23X&Body=CALL : DL1ABC%0ADATUM : 05.03.2021%0A"
                            "UTC : 07:09%0AMODE : SSB%0AFREQ : 14,074%0ANAME : Tom %26 Jerry%0A"
                            "COMMENT : 50%25 QSB %232 %26cc=x@y.z%0A"));
}

void tst_TExportADIF::letztesQSOOhneLogbuch_data()
{
    QTest::addColumn<bool>("dateiDa");
    QTest::addColumn<bool>("fuerPC");
    QTest::newRow("fehlt, Mail") << false << false;
    QTest::newRow("leer, Mail") << true << false;
    QTest::newRow("fehlt, PC") << false << true;
    QTest::newRow("leer, PC") << true << true;
    // These rows repeat the values of the "leer" rows and differ only by their tag, which the test
    // reads back.
    QTest::newRow("nur Leerzeilen, Mail") << true << false;
    QTest::newRow("nur Leerzeilen, PC") << true << true;
}

void tst_TExportADIF::letztesQSOOhneLogbuch()
{
    QFETCH(bool, dateiDa);
    QFETCH(bool, fuerPC);
    if (dateiDa)
        schreibeLogbuch(QString::fromLatin1(QTest::currentDataTag()).startsWith(QLatin1String("nur Leerzeilen"))
                            ? QStringList{QString(), QStringLiteral("  "), QString()}
                            : QStringList{});
    m_auswahl.letztesQSO = true;

    // With no QSO to pick, both the mail and the PC path refuse with the same notice and send
    // nothing.
    QVERIFY(!m_export->ExportADIF(fuerPC, m_auswahl));
    QCOMPARE(m_notices->notizen.size(), 1);
    QCOMPARE(m_notices->notizen[0].ueberschrift, QStringLiteral("Export"));
    QCOMPARE(m_notices->notizen[0].text, QStringLiteral("Kein QSO im angegebenen Zeitraum."));
    QCOMPARE(m_shell->geoeffnet(), QStringList{});
    QVERIFY(!QFile::exists(appLogbuchPfad()));
    QVERIFY(!m_link->aufrufe.contains(QStringLiteral("SendeAppLogbuch")));
}

// Blank lines after the last record (left by an editor) are skipped: the
// last QSO is the last record, not an empty line.
void tst_TExportADIF::letztesQSOVorLeerzeilen_data()
{
    QTest::addColumn<bool>("fuerPC");
    QTest::addColumn<QString>("kodierung");
    for (const QString &k : {QStringLiteral("Windows-1252"), QStringLiteral("UTF-8"), QStringLiteral("UTF-16 LE")}) {
        QTest::addRow("Mail, %s", qPrintable(k)) << false << k;
        QTest::addRow("PC, %s", qPrintable(k)) << true << k;
    }
}

// Lines of blanks, tabs or no-break spaces after the last QSO are no QSO, in
// every encoding of the logbook and with any line ends.
void tst_TExportADIF::letztesQSOVorLeerzeilen()
{
    QFETCH(bool, fuerPC);
    QFETCH(QString, kodierung);
    const QString text = qso(QStringLiteral("ŁUKASZ"), QStringLiteral("01.01.2021"))
        + QStringLiteral("\r\nDL1ABC;05.03.2021;07:09;SSB;14,074\r\n\n \t \r\u00A0\r\n");
    QByteArray bytes;
    if (kodierung == u"UTF-8") {
        bytes = "\xEF\xBB\xBF" + text.toUtf8();
    } else if (kodierung == u"UTF-16 LE") {
        QStringEncoder enc(QStringConverter::Utf16LE);
        bytes = "\xFF\xFE" + QByteArray(enc.encode(text));
    } else {
        // Ł does not fit Windows-1252, so it becomes L before encoding.
        bytes = ansi(QString(text).replace(QStringLiteral("Ł"), QStringLiteral("L")));
    }
    QVERIFY(TestSupport::writeBytes(logbuchPfad(), bytes));
    m_export->setMeinCallQuelle([] { return QStringLiteral("DK9XYZ"); });
    m_auswahl.letztesQSO = true;

    // The last QSO is the DL1ABC line with only five fields, so the optional tags stay empty and
    // the mail body stops after FREQ.
    QVERIFY(m_export->ExportADIF(fuerPC, m_auswahl));
    QVERIFY(m_notices->notizen.isEmpty());
    if (fuerPC) {
        QCOMPARE(TestSupport::readBytes(appLogbuchPfad()),
                 QByteArray("<EOH>\r\n"
                            "<CALL:6>DL1ABC  <QSO_DATE:8>20210305  <TIME_ON:4>0709  <MODE:3>SSB  <FREQ:6>14.074  "
                            "<RST_SENT:0>  <RST_RCVD:0>  <NAME:0>  <QTH:0>  <GRIDSQUARE:0>  <DARC_DOK:0>  "
                            "<COMMENT:0>  <STATION_CALLSIGN:0>  <OWN_GRIDSQUARE:0>  <EOR> \r\n"));
    } else {
        QCOMPARE(m_shell->geoeffnet(),
                 QStringList{"mailto:?Subject=QSO von DK9XYZ&Body=CALL : DL1ABC%0ADATUM : 05.03.2021%0A"
                             "UTC : 07:09%0AMODE : SSB%0AFREQ : 14,074%0A"});
    }
}

void tst_TExportADIF::pcAlleQSOs()
{
    QVERIFY(QFile::copy(QStringLiteral(BRISKO_TEST_DATA "/logbuch_klein.csv"), logbuchPfad()));
    m_auswahl.alle = true;
    m_export->setMeinCallQuelle([] { return QStringLiteral("DK9XYZ/P"); });

    QVERIFY(m_export->ExportADIF(true, m_auswahl));
    const QByteArray erwartet = TestSupport::readBytes(QStringLiteral(BRISKO_TEST_DATA "/export_alle.adi"));
    // The PC file holds the same bytes as the golden desktop export.
    QCOMPARE(TestSupport::readBytes(appLogbuchPfad()), erwartet);
    // The link calls come in this order, with sending last.
    QCOMPARE(m_link->aufrufe, (QStringList{"InitTetheringManager", "InitTetheringProfile AppTRV", "SendeAppLogbuch"}));
    // The operator callsign shown is what the pairing password is made of.
    QCOMPARE(m_link->rufzeichen, QStringLiteral("DK9XYZ/P"));
    // beimSenden holds the file as it was when sent, so the file was complete before
    // SendeAppLogbuch ran.
    QCOMPARE(m_link->beimSenden, erwartet);
    QVERIFY(m_notices->notizen.isEmpty());
    QVERIFY(!QFile::exists(exportPfad()));
    // letzteExportDatei names the app logbook, and no desktop file was made.
    QCOMPARE(m_export->letzteExportDatei(), appLogbuchPfad());
}

void tst_TExportADIF::pcLetztesQSO()
{
    // An earlier app logbook is replaced, not added to.
    QVERIFY(TestSupport::writeBytes(appLogbuchPfad(), "<EOH>\r\nalt\r\n"));
    // The last line decides: ALT comes first, and DL1ABC is exported.
    schreibeLogbuch({qso("ALT", "01.01.2021"), QStringLiteral("DL1ABC;05.03.2021;07:09;SSB;14,074")});
    m_auswahl.letztesQSO = true;

    QVERIFY(m_export->ExportADIF(true, m_auswahl));
    const QByteArray erwartet =
        "<EOH>\r\n"
        "<CALL:6>DL1ABC  <QSO_DATE:8>20210305  <TIME_ON:4>0709  <MODE:3>SSB  <FREQ:6>14.074  "
        "<RST_SENT:0>  <RST_RCVD:0>  <NAME:0>  <QTH:0>  <GRIDSQUARE:0>  <DARC_DOK:0>  <COMMENT:0>  "
        "<STATION_CALLSIGN:0>  <OWN_GRIDSQUARE:0>  <EOR> \r\n";
    QCOMPARE(TestSupport::readBytes(appLogbuchPfad()), erwartet);
    QCOMPARE(m_link->aufrufe, (QStringList{"InitTetheringManager", "InitTetheringProfile AppTRV", "SendeAppLogbuch"}));
    QCOMPARE(m_link->beimSenden, erwartet);
    QCOMPARE(m_shell->geoeffnet(), QStringList{});
    QVERIFY(m_notices->notizen.isEmpty());
}

void tst_TExportADIF::pcSchreibfehlerSendetNicht()
{
    schreibeLogbuch({qso("DL1ABC", "01.01.2021")});
    // A folder in the app logbook's place makes writing it fail.
    QVERIFY(QDir(m_daten).mkdir(QStringLiteral("applogbuch.adi")));
    m_auswahl.alle = true;

    QVERIFY(!m_export->ExportADIF(true, m_auswahl));
    // The link is set up but SendeAppLogbuch never runs, so no half-written file is sent.
    QCOMPARE(m_link->aufrufe, (QStringList{"InitTetheringManager", "InitTetheringProfile AppTRV"}));
    QCOMPARE(m_notices->notizen.size(), 1);
    // The notice names the app logbook file that could not be written.
    QVERIFY(m_notices->notizen[0].text.contains(QStringLiteral("applogbuch.adi konnte nicht geschrieben werden.")));
}

QTEST_GUILESS_MAIN(tst_TExportADIF)
#include "tst_texportadif.moc"
