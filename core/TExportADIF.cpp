#include "TExportADIF.h"

#include "TExportLink.h"
#include "TExportNotices.h"

#include "TLogbuch.h"
#include "ToSetups.h"
#include "TextFile.h"
#include "TWebObj.h"
#include "ToDates.h"
#include "ToStrings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <array>
#include <cstring>

namespace {

const QString kUeberschrift = QStringLiteral("Export");
const QString kKeinZeitraum = QStringLiteral("Kein Exportzeitraum angegeben");
const QString kKeinQSO = QStringLiteral("Kein QSO im angegebenen Zeitraum.");
const QString kExportDatei = QStringLiteral("BRISKO_EXPORT.ADI");
const QString kAppLogbuch = QStringLiteral("applogbuch.adi");
const QString kProfilGruppe = QStringLiteral("AppTRV");

const QString kBildDatum = QStringLiteral("dd.mm.yyyy");
const QString kBildZeit = QStringLiteral("hh:mm");
const QString kBildADIFDatum = QStringLiteral("yyyymmdd");
const QString kBildADIFZeit = QStringLiteral("hhmm");

// Room for the tags, lengths and blanks a record line adds to its fields.
constexpr qsizetype kZusatzJeZeile = 200;

// Marks the end of each e-mail line inside the mail link.
const QString kMailZeilenende = QStringLiteral("%0A");

const QLatin1StringView kTags[TExportADIF::AnzahlFelder] = {
    QLatin1StringView("CALL"), QLatin1StringView("QSO_DATE"), QLatin1StringView("TIME_ON"),
    QLatin1StringView("MODE"), QLatin1StringView("FREQ"), QLatin1StringView("RST_SENT"),
    QLatin1StringView("RST_RCVD"), QLatin1StringView("NAME"), QLatin1StringView("QTH"),
    QLatin1StringView("GRIDSQUARE"), QLatin1StringView("DARC_DOK"), QLatin1StringView("COMMENT"),
    QLatin1StringView("STATION_CALLSIGN"), QLatin1StringView("OWN_GRIDSQUARE"),
};

using Felder = std::array<QStringView, TExportADIF::AnzahlFelder>;

int ziffer(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'0' && u <= u'9' ? int(u - u'0') : -1;
}

// The number of the given places of s, all of which must be digits; -1 otherwise.
int zahlAus(QStringView s, std::initializer_list<int> stellen)
{
    int v = 0;
    for (const int i : stellen) {
        const int z = ziffer(s[i]);
        if (z < 0)
            return -1;
        v = v * 10 + z;
    }
    return v;
}

// The rightmost places of a non-negative value, '0' in front, as the picture
// formatter fills a lower-case run.
void setzeZiffern(char16_t *ziel, int laenge, int wert)
{
    for (int i = laenge - 1; i >= 0; --i) {
        ziel[i] = char16_t(u'0' + wert % 10);
        wert /= 10;
    }
}

// The logbook writes dates as "dd.mm.yyyy" and times as "hh:mm"; such texts
// of digits only are read here directly, which gives the very numbers the
// picture reader gives for them. Any other text goes through the picture
// reader itself.
bool datumAusZiffern(QStringView s, qint32 &tag)
{
    if (s.size() != 10 || s[2] != u'.' || s[5] != u'.')
        return false;
    const int d = zahlAus(s, {0, 1});
    const int m = zahlAus(s, {3, 4});
    const int y = zahlAus(s, {6, 7, 8, 9});
    if (d < 0 || m < 0 || y < 0)
        return false;
    tag = ToDates::DMYtoDate(d, m, y);
    return true;
}

// Day number of a stored date as the picture reader gives it.
qint32 datumVon(QStringView s)
{
    qint32 tag = ToDates::BadDate;
    if (datumAusZiffern(s, tag))
        return tag;
    return oDates().DateStringToDate(s.toString(), kBildDatum);
}

// QSO_DATE: "yyyymmdd", empty for a date that cannot be read. The view
// points into puffer, or into langsam when the picture writer made the text.
QStringView adifDatum(QStringView datum, char16_t (&puffer)[8], QString &langsam)
{
    qint32 tag = ToDates::BadDate;
    if (!datumAusZiffern(datum, tag)) {
        tag = oDates().DateStringToDate(datum.toString(), kBildDatum);
        if (tag < 0)
            return {};
        langsam = oDates().DateToDateString(tag, kBildADIFDatum);
        return langsam;
    }
    if (tag < 0)
        return {};
    int d = 0, m = 0, y = 0;
    ToDates::DateToDMY(tag, d, m, y);
    setzeZiffern(puffer, 4, y);
    setzeZiffern(puffer + 4, 2, m);
    setzeZiffern(puffer + 6, 2, d);
    return QStringView(puffer, 8);
}

// TIME_ON: "hhmm", empty for a time that cannot be read (views as above).
QStringView adifZeit(QStringView utc, char16_t (&puffer)[4], QString &langsam)
{
    const bool ausZiffern = utc.size() == 5 && utc[2] == u':';
    const int h = ausZiffern ? zahlAus(utc, {0, 1}) : -1;
    const int m = ausZiffern ? zahlAus(utc, {3, 4}) : -1;
    qint32 sekunden = ToDates::BadTime;
    if (h >= 0 && m >= 0) {
        // Minute 60 carries into the next hour, as the picture reader allows.
        if (h <= 23 && m <= 60)
            sekunden = ToDates::HMStoTime(h, m, 0);
    } else {
        sekunden = oDates().TimeStringToTime(utc.toString(), kBildZeit);
        if (sekunden < 0)
            return {};
        langsam = oDates().TimeToTimeString(sekunden, kBildADIFZeit);
        return langsam;
    }
    if (sekunden < 0)
        return {};
    int hh = 0, mm = 0, ss = 0;
    ToDates::TimeToHMS(sekunden, hh, mm, ss);
    setzeZiffern(puffer, 2, hh);
    setzeZiffern(puffer + 2, 2, mm);
    return QStringView(puffer, 4);
}

// Writes "<TAG:N>V " with V the trimmed value and N its length in UTF-16
// units (what ToStrings::StrADIF gives); returns the position after it.
QChar *schreibeFeld(QChar *p, QLatin1StringView tag, QStringView v, bool kommaZuPunkt)
{
    *p++ = u'<';
    for (const char c : tag)
        *p++ = QLatin1Char(c);
    *p++ = u':';
    char16_t zahl[24];
    qsizetype rest = v.size();
    int n = 0;
    do {
        zahl[23 - n++] = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    for (int i = 24 - n; i < 24; ++i)
        *p++ = QChar(zahl[i]);
    *p++ = u'>';
    if (kommaZuPunkt) {
        for (const QChar c : v)
            *p++ = c == u',' ? QChar(u'.') : c;
    } else if (!v.isEmpty()) {
        std::memcpy(p, v.data(), size_t(v.size()) * sizeof(QChar));
        p += v.size();
    }
    *p++ = u' ';
    return p;
}

// One record line appended to ziel: the 14 fields in order, a blank between
// them, then " <EOR> ". The line is written straight into ziel's buffer.
void haengeADIFZeileAn(QString &ziel, const Felder &felder)
{
    char16_t datumPuffer[8];
    char16_t zeitPuffer[4];
    QString datumLangsam;
    QString zeitLangsam;
    Felder werte = felder;
    werte[1] = adifDatum(felder[1], datumPuffer, datumLangsam);
    werte[2] = adifZeit(felder[2], zeitPuffer, zeitLangsam);

    constexpr qsizetype kRahmen = 28; // "<", ":", up to 20 digits, ">", " " and the separator
    const QLatin1StringView kEnde(" <EOR> ");
    qsizetype bedarf = kEnde.size();
    for (int i = 0; i < TExportADIF::AnzahlFelder; ++i) {
        werte[size_t(i)] = ToStrings::trimView(werte[size_t(i)]);
        bedarf += kTags[i].size() + werte[size_t(i)].size() + kRahmen;
    }
    const qsizetype alt = ziel.size();
    ziel.resize(alt + bedarf); // within the reserved room, or grown geometrically
    QChar *const anfang = ziel.data();
    QChar *p = anfang + alt;
    for (int i = 0; i < TExportADIF::AnzahlFelder; ++i) {
        if (i > 0)
            *p++ = u' ';
        p = schreibeFeld(p, kTags[i], werte[size_t(i)], i == TLogbuch::kFreq);
    }
    for (const char c : kEnde)
        *p++ = QLatin1Char(c);
    ziel.truncate(p - anfang);
}

// Characters that would change the meaning of the mail link ("&" starts a new
// header, "#" cuts the link, "%" starts an escape) are escaped inside values;
// every other character is handed on as it is.
QString mailWert(const QString &wert)
{
    QString r;
    r.reserve(wert.size());
    for (const QChar c : wert) {
        if (c == u'%')
            r += QStringLiteral("%25");
        else if (c == u'&')
            r += QStringLiteral("%26");
        else if (c == u'#')
            r += QStringLiteral("%23");
        else
            r += c;
    }
    return r;
}

} // namespace

TExportADIF::TExportADIF(TExportNotices &notices, TExportLink &link, QObject *parent)
    : QObject(parent)
    , m_notices(notices)
    , m_link(link)
{
}

TExportADIF::~TExportADIF() = default;

void TExportADIF::setzeOptionen(bool letztesQSO, bool alle, bool bereich)
{
    if (letztesQSO == m_letztesQSO && alle == m_alle && bereich == m_bereich)
        return;
    m_letztesQSO = letztesQSO;
    m_alle = alle;
    m_bereich = bereich;
    Q_EMIT optionenChanged();
}

void TExportADIF::setCbExportLetztesQSO(bool an)
{
    if (an)
        setzeOptionen(true, false, false);
    else
        setzeOptionen(false, m_alle, m_bereich);
}

void TExportADIF::setCbExportAlle(bool an)
{
    if (an)
        setzeOptionen(false, true, false);
    else
        setzeOptionen(m_letztesQSO, false, m_bereich);
}

void TExportADIF::setCbExportBereich(bool an)
{
    if (an)
        setzeOptionen(false, false, true);
    else
        setzeOptionen(m_letztesQSO, m_alle, false);
}

QString TExportADIF::toolBtn2Text() const
{
    return m_letztesQSO ? QStringLiteral("EMail senden") : QStringLiteral("Exportdatei erstellen");
}

void TExportADIF::setSlastexportvon(const QString &text)
{
    if (text == m_von)
        return;
    m_von = text;
    Q_EMIT slastexportvonChanged();
}

void TExportADIF::setSlastexportbis(const QString &text)
{
    if (text == m_bis)
        return;
    m_bis = text;
    Q_EMIT slastexportbisChanged();
}

void TExportADIF::setMeinCallQuelle(std::function<QString()> quelle)
{
    m_meinCallQuelle = std::move(quelle);
}

void TExportADIF::setDesktopOrdner(const QString &ordner)
{
    m_desktopOrdner = ordner;
}

void TExportADIF::setHeimOrdner(const QString &ordner)
{
    m_heimOrdner = ordner;
}

QString TExportADIF::desktopOrdner() const
{
    if (!m_desktopOrdner.isEmpty())
        return m_desktopOrdner;
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString TExportADIF::heimOrdner() const
{
    if (!m_heimOrdner.isEmpty())
        return m_heimOrdner;
    return QDir::homePath();
}

QString TExportADIF::ADIFZeile(const QStringList &felder)
{
    Q_ASSERT(felder.size() == AnzahlFelder);
    Felder v;
    for (int i = 0; i < AnzahlFelder; ++i)
        v[size_t(i)] = i < felder.size() ? QStringView(felder.at(i)) : QStringView();
    QString zeile;
    haengeADIFZeileAn(zeile, v);
    return zeile;
}

QString TExportADIF::EMailText(const QStringList &felder)
{
    static const char *const pflicht[] = {"CALL : ", "DATUM : ", "UTC : ", "MODE : ", "FREQ : "};
    static const char *const wahl[] = {"RSTS : ", "RSTR : ", "NAME : ", "QTH : ", "LOCATOR : ",
                                       "DOK : ", "COMMENT : ", "MY CALL : ", "MY GRIDSQUARE : "};
    QString text;
    for (int i = 0; i < 5; ++i)
        text += QLatin1String(pflicht[i]) + mailWert(felder.value(i)) + kMailZeilenende;
    for (int i = 5; i < AnzahlFelder; ++i) {
        const QString wert = felder.value(i);
        if (!wert.isEmpty())
            text += QLatin1String(wahl[i - 5]) + mailWert(wert) + kMailZeilenende;
    }
    return text;
}

QString TExportADIF::MailLink(const QString &meinCall, const QStringList &felder)
{
    return QStringLiteral("mailto:?Subject=QSO von ") + mailWert(meinCall)
        + QStringLiteral("&Body=") + EMailText(felder);
}

bool TExportADIF::ExportADIF(bool fuerPC)
{
    m_letzteDatei.clear();
    if (fuerPC) {
        m_link.InitTetheringManager();
        m_link.InitTetheringProfile(kProfilGruppe);
    }

    const bool bereichGegeben = m_letztesQSO || m_alle || !m_von.isEmpty() || !m_bis.isEmpty();
    if (!bereichGegeben) {
        m_notices.Hinweis(kUeberschrift, kKeinZeitraum);
        return false;
    }
    if (m_letztesQSO)
        return exportLetztesQSO(fuerPC);
    return exportZeilen(fuerPC);
}

bool TExportADIF::exportLetztesQSO(bool fuerPC)
{
    QStringList zeilen;
    if (!ladeLogbuch(zeilen))
        return false;
    // Blank lines at the end (an editor's trailing newlines) are no QSO.
    qsizetype letzte = zeilen.size() - 1;
    while (letzte >= 0 && zeilen.at(letzte).trimmed().isEmpty())
        --letzte;
    if (letzte < 0) {
        // Nothing to send: say so instead of mailing or sending an empty record.
        m_notices.Hinweis(kUeberschrift, kKeinQSO);
        return false;
    }
    const QStringList felder = TLogbuch::QSOFelder(zeilen.at(letzte));
    if (fuerPC) {
        const QString pfad = oSetups().DirDaten() + kAppLogbuch;
        if (!schreibeDatei(pfad, TextFile::joinLines({QStringLiteral("<EOH>"), ADIFZeile(felder)})))
            return false;
        m_link.SendeAppLogbuch();
        return true;
    }
    const QString meinCall = m_meinCallQuelle ? m_meinCallQuelle() : QString();
    oWeb().Go2Internet(MailLink(meinCall, felder));
    return true;
}

bool TExportADIF::exportZeilen(bool fuerPC)
{
    QStringList zeilen;
    if (!ladeLogbuch(zeilen))
        return false;

    qint32 von = 0;
    qint32 bis = 0;
    bool bisLesbar = true;
    if (!m_alle) {
        // An unreadable "Datum von" reads as the bad date below every date,
        // so it sets no lower bound.
        if (!m_von.isEmpty())
            von = oDates().DateStringToDate(m_von, kBildDatum);
        if (m_bis.isEmpty()) {
            bis = oDates().Today();
        } else {
            bis = oDates().DateStringToDate(m_bis, kBildDatum);
            bisLesbar = bis >= 0;
        }
    }

    // The whole file is built as one text, each record appended in place;
    // usual lines are split into views without copying their fields.
    QString ausgabe;
    qsizetype laenge = 0;
    for (const QString &zeile : std::as_const(zeilen))
        laenge += zeile.size();
    // (with room for one line's upper bound at the end, so the last record
    // does not grow the whole text)
    ausgabe.reserve(laenge + zeilen.size() * kZusatzJeZeile + 1024);
    ausgabe += QLatin1StringView("<EOH>\r\n");
    qsizetype anzahl = 0;
    if (bisLesbar) {
        Felder felder;
        QStringList langsam;
        for (const QString &zeile : std::as_const(zeilen)) {
            if (!TLogbuch::QSOFelderOhneQuotes(zeile, felder)) {
                langsam = TLogbuch::QSOFelder(zeile);
                for (int i = 0; i < AnzahlFelder; ++i)
                    felder[size_t(i)] = langsam.at(i);
            }
            if (!m_alle) {
                const qint32 datum = datumVon(felder[TLogbuch::kDatum]);
                if (datum < von || datum > bis)
                    continue;
            }
            haengeADIFZeileAn(ausgabe, felder);
            ausgabe += QLatin1StringView("\r\n");
            ++anzahl;
        }
    }
    if (anzahl == 0) {
        m_notices.Hinweis(kUeberschrift, kKeinQSO);
        return false;
    }

    if (fuerPC) {
        const QString pfad = oSetups().DirDaten() + kAppLogbuch;
        if (!schreibeDatei(pfad, ausgabe))
            return false;
        m_link.SendeAppLogbuch();
        return true;
    }

    QString ordner = desktopOrdner();
    const bool aufDesktop = !ordner.isEmpty() && QFileInfo(ordner).isDir();
    if (!aufDesktop)
        ordner = heimOrdner();
    const QString pfad = QDir(ordner).filePath(kExportDatei);
    if (!schreibeDatei(pfad, ausgabe))
        return false;
    if (aufDesktop)
        m_notices.Hinweis(kUeberschrift, QStringLiteral("Die Datei BRISKO_EXPORT.ADI wurde auf dem Desktop abgelegt."));
    else
        m_notices.Hinweis(kUeberschrift, QStringLiteral("Die Datei BRISKO_EXPORT.ADI wurde unter %1 abgelegt.")
                                             .arg(QDir::toNativeSeparators(pfad)));
    return true;
}

// A missing logbook is an empty one; a logbook that is there but cannot be
// read must not pass for an empty one.
bool TExportADIF::ladeLogbuch(QStringList &zeilen)
{
    const TLogbuch logbuch;
    bool vorhanden = false;
    zeilen = logbuch.LadeLogbuchZeilen(vorhanden);
    if (!vorhanden && QFileInfo::exists(logbuch.Pfad())) {
        m_notices.Hinweis(kUeberschrift, QStringLiteral("Das Logbuch %1 konnte nicht gelesen werden.")
                                             .arg(QDir::toNativeSeparators(logbuch.Pfad())));
        return false;
    }
    return true;
}

bool TExportADIF::schreibeDatei(const QString &pfad, QStringView inhalt)
{
    QString fehler;
    const bool geschrieben =
        TextFile::writeText(pfad, inhalt, TextFile::Encoding::Windows1252, &fehler);
    if (!geschrieben) {
        QString text = QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.")
                           .arg(QDir::toNativeSeparators(pfad));
        if (!fehler.isEmpty())
            text += QStringLiteral("\n") + fehler;
        m_notices.Hinweis(kUeberschrift, text);
        return false;
    }
    m_letzteDatei = pfad;
    return true;
}
