#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

class TLogbuch;

class TExportNotices;
class TExportLink;

// What one export writes: the last QSO, all QSOs, or the QSOs from von to bis
// (date texts "dd.mm.yyyy"; an empty von is open, an empty bis is today).
// Without any of them there is nothing to export.
struct TExportAuswahl
{
    bool letztesQSO = false;
    bool alle = false;
    QString von;
    QString bis;
};

// ADIF export of the logbook: the last QSO (as an e-mail text, or as the app
// logbook for the desktop program), all QSOs or a date range (as
// "BRISKO_EXPORT.ADI" in the desktop folder, or as the app logbook). The
// export screen's options live in its controller (TExportCtrl), which passes
// the choice to ExportADIF.
class TExportADIF : public QObject
{
    Q_OBJECT

public:
    static constexpr int AnzahlFelder = 14;

    // Reads the QSOs from the program's store `logbuch`.
    TExportADIF(TLogbuch &logbuch, TExportNotices &notices, TExportLink &link, QObject *parent = nullptr);
    ~TExportADIF() override;

    // Supplies the operator callsign picker's text at the moment of a mail
    // export, and the pairing password's callsign of an export to the PC.
    void setMeinCallQuelle(std::function<QString()> quelle);

    // Folder for "BRISKO_EXPORT.ADI"; empty means the user's desktop folder.
    // When the folder does not exist the file goes to the home folder instead.
    void setDesktopOrdner(const QString &ordner);
    void setHeimOrdner(const QString &ordner);
    QString desktopOrdner() const;
    QString heimOrdner() const;

    // Runs one export of the choice (true: app logbook for the desktop
    // program). Returns true when a file was written or the mail link was
    // handed on.
    bool ExportADIF(bool fuerPC, const TExportAuswahl &auswahl);

    // Full path of the file written by the last successful file export.
    QString letzteExportDatei() const { return m_letzteDatei; }

    // One ADIF record line of a QSO's 14 fields as read from the logbook
    // (TLogbuch::QSOFelder).
    static QString ADIFZeile(const QStringList &felder);
    // Body of the e-mail for one QSO, lines ended by "%0A".
    static QString EMailText(const QStringList &felder);
    // Complete mail link with subject "QSO von <meinCall>".
    static QString MailLink(const QString &meinCall, const QStringList &felder);
    // The same mail as plain text (subject, blank line, one line per field),
    // for the clipboard when there is no mail program.
    static QString MailKlartext(const QString &meinCall, const QStringList &felder);

private:
    // Writes the joined lines of the file (each ended by CR LF).
    bool schreibeDatei(const QString &pfad, QStringView inhalt);
    bool schreibeBytes(const QString &pfad, const QByteArray &bytes);
    void meldeSchreibfehler(const QString &pfad, const QString &fehler);
    bool exportLetztesQSO(bool fuerPC);
    bool exportZeilen(bool fuerPC, const TExportAuswahl &auswahl);
    bool logbuchBytesLesen(QByteArray &bytes);
    void meldeUnlesbar(const QString &pfad);

    TLogbuch &m_logbuch;
    TExportNotices &m_notices;
    TExportLink &m_link;
    std::function<QString()> m_meinCallQuelle;
    QString m_desktopOrdner;
    QString m_heimOrdner;
    QString m_letzteDatei;
};
