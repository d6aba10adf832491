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

// Marks the end of each e-mail line inside the mail link.
const QString kMailZeilenende = QStringLiteral("%0A");

const QString kTags[TExportADIF::AnzahlFelder] = {
    QStringLiteral("CALL"), QStringLiteral("QSO_DATE"), QStringLiteral("TIME_ON"), QStringLiteral("MODE"),
    QStringLiteral("FREQ"), QStringLiteral("RST_SENT"), QStringLiteral("RST_RCVD"), QStringLiteral("NAME"),
    QStringLiteral("QTH"), QStringLiteral("GRIDSQUARE"), QStringLiteral("DARC_DOK"), QStringLiteral("COMMENT"),
    QStringLiteral("STATION_CALLSIGN"), QStringLiteral("OWN_GRIDSQUARE"),
};

QString adifDatum(const QString &datum)
{
    const qint32 tag = oDates().DateStringToDate(datum, kBildDatum);
    if (tag < 0)
        return {};
    return oDates().DateToDateString(tag, kBildADIFDatum);
}

QString adifZeit(const QString &utc)
{
    const qint32 sekunden = oDates().TimeStringToTime(utc, kBildZeit);
    if (sekunden < 0)
        return {};
    return oDates().TimeToTimeString(sekunden, kBildADIFZeit);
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
    QString zeile;
    zeile.reserve(512);
    for (int i = 0; i < AnzahlFelder; ++i) {
        QString wert = felder.value(i);
        if (i == 1)
            wert = adifDatum(wert);
        else if (i == 2)
            wert = adifZeit(wert);
        else if (i == 4)
            wert.replace(u',', u'.');
        if (i > 0)
            zeile += u' ';
        zeile += oStrings().StrADIF(kTags[i], wert, QString());
    }
    zeile += QStringLiteral(" <EOR> ");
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
    if (zeilen.isEmpty()) {
        // Nothing to send: say so instead of mailing or sending an empty record.
        m_notices.Hinweis(kUeberschrift, kKeinQSO);
        return false;
    }
    const QStringList felder = TLogbuch::QSOFelder(zeilen.last());
    if (fuerPC) {
        const QString pfad = oSetups().DirDaten() + kAppLogbuch;
        if (!schreibeDatei(pfad, {QStringLiteral("<EOH>"), ADIFZeile(felder)}))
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

    QStringList ausgabe;
    ausgabe.append(QStringLiteral("<EOH>"));
    if (bisLesbar) {
        for (const QString &zeile : zeilen) {
            if (!m_alle) {
                const qint32 datum = oDates().DateStringToDate(oStrings().FindeWertCSV(2, zeile, true), kBildDatum);
                if (datum < von || datum > bis)
                    continue;
            }
            ausgabe.append(ADIFZeile(TLogbuch::QSOFelder(zeile)));
        }
    }
    if (ausgabe.size() == 1) {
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

bool TExportADIF::schreibeDatei(const QString &pfad, const QStringList &zeilen)
{
    QString fehler;
    if (!TextFile::write(pfad, zeilen, TextFile::Encoding::Windows1252, &fehler)) {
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
