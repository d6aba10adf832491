#include "TExportADIF.h"

#include "TADIFSchreiber.h"

#include "TExportLink.h"
#include "TExportNotices.h"

#include "TLogbuch.h"
#include "TWebObj.h"
#include "TextFile.h"
#include "ToDates.h"
#include "ToSetups.h"
#include "ToStrings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>

namespace {

const QString kUeberschrift = QStringLiteral("Export");
const QString kKeinZeitraum = QStringLiteral("Kein Exportzeitraum angegeben");
const QString kKeinQSO = QStringLiteral("Kein QSO im angegebenen Zeitraum.");
const QString kKeinMailProgramm = QStringLiteral("Kein E-Mail-Programm gefunden. Der Text ist in der Zwischenablage.");
const QString kExportDatei = QStringLiteral("BRISKO_EXPORT.ADI");
const QString kAppLogbuch = QStringLiteral("applogbuch.adi");
const QString kProfilGruppe = QStringLiteral("AppTRV");

const QString kBildDatum = QStringLiteral("dd.mm.yyyy");

// Marks the end of each e-mail line inside the mail link.
const QString kMailZeilenende = QStringLiteral("%0A");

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

TExportADIF::TExportADIF(TLogbuch &logbuch, TExportNotices &notices, TExportLink &link, QObject *parent)
    : QObject(parent)
    , m_logbuch(logbuch)
    , m_notices(notices)
    , m_link(link)
{ }

TExportADIF::~TExportADIF() = default;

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
    return TADIFSchreiber::Zeile(felder);
}

namespace {

// The mail's lines: the five first fields always, the others when filled;
// each value passed through wert, each line ended by ende.
QString mailZeilen(const QStringList &felder, QString (*wert)(const QString &), const QString &ende)
{
    static const char *const pflicht[] = {"CALL : ", "DATUM : ", "UTC : ", "MODE : ", "FREQ : "};
    static const char *const wahl[] = {"RSTS : ", "RSTR : ",    "NAME : ",    "QTH : ",          "LOCATOR : ",
                                       "DOK : ",  "COMMENT : ", "MY CALL : ", "MY GRIDSQUARE : "};
    QString text;
    for (int i = 0; i < 5; ++i)
        text += QLatin1String(pflicht[i]) + wert(felder.value(i)) + ende;
    for (int i = 5; i < TExportADIF::AnzahlFelder; ++i) {
        const QString w = felder.value(i);
        if (!w.isEmpty())
            text += QLatin1String(wahl[i - 5]) + wert(w) + ende;
    }
    return text;
}

QString wieEr(const QString &wert)
{
    return wert;
}

// The last line of a logbook file's bytes that is not blank (an editor's
// trailing newlines are no QSO), as text; a null string when there is none.
// The lines are found from the end on the bytes and only they are decoded.
QString letzteZeile(const QByteArray &bytes)
{
    qsizetype marke = 0;
    const TextFile::Encoding kodierung = TextFile::detect(bytes, &marke);
    if (kodierung == TextFile::Encoding::Utf16LeBom || kodierung == TextFile::Encoding::Utf16BeBom) {
        const QStringList zeilen = TextFile::splitLines(TextFile::decode(bytes));
        for (auto it = zeilen.crbegin(); it != zeilen.crend(); ++it) {
            if (!it->trimmed().isEmpty())
                return *it;
        }
        return {};
    }
    const QByteArrayView inhalt = QByteArrayView(bytes).sliced(marke);
    for (qsizetype ende = inhalt.size();; --ende) {
        qsizetype anfang = ende;
        while (anfang > 0 && inhalt[anfang - 1] != '\r' && inhalt[anfang - 1] != '\n')
            --anfang;
        if (anfang < ende) {
            QString text;
            if (kodierung == TextFile::Encoding::Utf8Bom) {
                // With the break behind it, as the whole text is decoded: a
                // sequence cut off at the line's end meets the break there too.
                const qsizetype bis = std::min(ende + 1, inhalt.size());
                QStringDecoder dec(QStringConverter::Utf8,
                                   QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
                text = dec.decode(inhalt.sliced(anfang, bis - anfang));
                if (bis > ende)
                    text.chop(1);
            } else {
                text = TextFile::fromWindows1252(inhalt.sliced(anfang, ende - anfang));
            }
            if (!text.trimmed().isEmpty())
                return text;
        }
        if (anfang == 0)
            return {};
        ende = anfang;
    }
}

} // namespace

QString TExportADIF::EMailText(const QStringList &felder)
{
    return mailZeilen(felder, mailWert, kMailZeilenende);
}

QString TExportADIF::MailKlartext(const QString &meinCall, const QStringList &felder)
{
    return QStringLiteral("QSO von ") + meinCall + QStringLiteral("\n\n")
        + mailZeilen(felder, wieEr, QStringLiteral("\n"));
}

QString TExportADIF::MailLink(const QString &meinCall, const QStringList &felder)
{
    return QStringLiteral("mailto:?Subject=QSO von ") + mailWert(meinCall) + QStringLiteral("&Body=")
        + EMailText(felder);
}

bool TExportADIF::ExportADIF(bool fuerPC, const TExportAuswahl &auswahl)
{
    m_letzteDatei.clear();
    if (fuerPC) {
        m_link.InitTetheringManager(m_meinCallQuelle ? m_meinCallQuelle() : QString());
        m_link.InitTetheringProfile(kProfilGruppe);
    }

    const bool bereichGegeben = auswahl.letztesQSO || auswahl.alle || !auswahl.von.isEmpty() || !auswahl.bis.isEmpty();
    if (!bereichGegeben) {
        m_notices.Hinweis(kUeberschrift, kKeinZeitraum);
        return false;
    }
    if (auswahl.letztesQSO)
        return exportLetztesQSO(fuerPC);
    return exportZeilen(fuerPC, auswahl);
}

bool TExportADIF::exportLetztesQSO(bool fuerPC)
{
    QByteArray logbuch;
    if (!logbuchBytesLesen(logbuch))
        return false;
    const QString zeile = letzteZeile(logbuch);
    if (zeile.isNull()) {
        // Nothing to send: say so instead of mailing or sending an empty record.
        m_notices.Hinweis(kUeberschrift, kKeinQSO);
        return false;
    }
    const QStringList felder = TLogbuch::QSOFelder(zeile);
    if (fuerPC) {
        const QString pfad = oSetups().DirDaten() + kAppLogbuch;
        if (!schreibeDatei(pfad, TextFile::joinLines({QStringLiteral("<EOH>"), ADIFZeile(felder)})))
            return false;
        m_link.SendeAppLogbuch();
        return true;
    }
    const QString meinCall = m_meinCallQuelle ? m_meinCallQuelle() : QString();
    // Without a mail program the link would go nowhere, silently: the text
    // goes to the clipboard instead, and the user is told.
    if (oWeb().GetDefaultMailApplication().isEmpty()) {
        oWeb().ZwischenablageText(MailKlartext(meinCall, felder));
        m_notices.Hinweis(kUeberschrift, kKeinMailProgramm);
        return false;
    }
    oWeb().Go2Internet(MailLink(meinCall, felder));
    return true;
}

bool TExportADIF::exportZeilen(bool fuerPC, const TExportAuswahl &auswahl)
{
    QByteArray logbuch;
    if (!logbuchBytesLesen(logbuch))
        return false;

    TADIFSchreiber::Bereich bereich;
    bereich.alle = auswahl.alle;
    bool bisLesbar = true;
    if (!auswahl.alle) {
        // An unreadable "Datum von" reads as the bad date below every date,
        // so it sets no lower bound.
        if (!auswahl.von.isEmpty())
            bereich.von = oDates().DateStringToDate(auswahl.von, kBildDatum);
        if (auswahl.bis.isEmpty()) {
            bereich.bis = oDates().Today();
        } else {
            bereich.bis = oDates().DateStringToDate(auswahl.bis, kBildDatum);
            bisLesbar = bereich.bis >= 0;
        }
    }

    QString pfad;
    bool aufDesktop = false;
    if (fuerPC) {
        pfad = oSetups().DirDaten() + kAppLogbuch;
    } else {
        QString ordner = desktopOrdner();
        aufDesktop = !ordner.isEmpty() && QFileInfo(ordner).isDir();
        if (!aufDesktop)
            ordner = heimOrdner();
        pfad = QDir(ordner).filePath(kExportDatei);
    }

    const TADIFSchreiber::Ergebnis e =
        bisLesbar ? TADIFSchreiber::SchreibeDatei(pfad, logbuch, bereich) : TADIFSchreiber::Ergebnis();
    if (e.records == 0) {
        m_notices.Hinweis(kUeberschrift, kKeinQSO);
        return false;
    }
    if (!e.ok) {
        meldeSchreibfehler(pfad, e.fehler);
        return false;
    }
    m_letzteDatei = pfad;

    if (fuerPC) {
        m_link.SendeAppLogbuch();
        return true;
    }
    if (aufDesktop)
        m_notices.Hinweis(kUeberschrift, QStringLiteral("Die Datei BRISKO_EXPORT.ADI wurde auf dem Desktop abgelegt."));
    else
        m_notices.Hinweis(
            kUeberschrift,
            QStringLiteral("Die Datei BRISKO_EXPORT.ADI wurde unter %1 abgelegt.").arg(QDir::toNativeSeparators(pfad)));
    return true;
}

// A missing logbook is an empty one; a logbook that is there but cannot be
// read must not pass for an empty one.
bool TExportADIF::logbuchBytesLesen(QByteArray &bytes)
{
    bool vorhanden = false;
    bytes = m_logbuch.LadeLogbuchBytes(vorhanden);
    if (!vorhanden && QFileInfo::exists(m_logbuch.Pfad())) {
        meldeUnlesbar(m_logbuch.Pfad());
        return false;
    }
    return true;
}

void TExportADIF::meldeUnlesbar(const QString &pfad)
{
    m_notices.Hinweis(
        kUeberschrift,
        QStringLiteral("Das Logbuch %1 konnte nicht gelesen werden.").arg(QDir::toNativeSeparators(pfad)));
}

bool TExportADIF::schreibeDatei(const QString &pfad, QStringView inhalt)
{
    TextFile::Encoding encoding = TextFile::Encoding::Windows1252;
    return schreibeBytes(pfad, TextFile::encode(inhalt, encoding));
}

bool TExportADIF::schreibeBytes(const QString &pfad, const QByteArray &bytes)
{
    QString fehler;
    if (!TextFile::writeBytes(pfad, bytes, &fehler)) {
        meldeSchreibfehler(pfad, fehler);
        return false;
    }
    m_letzteDatei = pfad;
    return true;
}

void TExportADIF::meldeSchreibfehler(const QString &pfad, const QString &fehler)
{
    QString text = QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(pfad));
    if (!fehler.isEmpty())
        text += QStringLiteral("\n") + fehler;
    m_notices.Hinweis(kUeberschrift, text);
}
