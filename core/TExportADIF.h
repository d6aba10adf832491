#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

class TExportNotices;
class TExportLink;

// ADIF export of the logbook: the last QSO (as an e-mail text, or as the app
// logbook for the desktop program), all QSOs or a date range (as
// "BRISKO_EXPORT.ADI" in the desktop folder, or as the app logbook).
// Holds the state of the export screen's range options and date texts; the
// screen binds to the properties and calls ExportADIF from its tool buttons.
class TExportADIF : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool cbExportLetztesQSO READ cbExportLetztesQSO WRITE setCbExportLetztesQSO NOTIFY optionenChanged)
    Q_PROPERTY(bool cbExportAlle READ cbExportAlle WRITE setCbExportAlle NOTIFY optionenChanged)
    Q_PROPERTY(bool cbExportBereich READ cbExportBereich WRITE setCbExportBereich NOTIFY optionenChanged)
    Q_PROPERTY(bool datumEnabled READ datumEnabled NOTIFY optionenChanged)
    Q_PROPERTY(QString toolBtn2Text READ toolBtn2Text NOTIFY optionenChanged)
    Q_PROPERTY(QString slastexportvon READ slastexportvon WRITE setSlastexportvon NOTIFY slastexportvonChanged)
    Q_PROPERTY(QString slastexportbis READ slastexportbis WRITE setSlastexportbis NOTIFY slastexportbisChanged)

public:
    static constexpr int AnzahlFelder = 14;

    TExportADIF(TExportNotices &notices, TExportLink &link, QObject *parent = nullptr);
    ~TExportADIF() override;

    // Range options: switching one on switches the other two off; all three
    // may be off.
    bool cbExportLetztesQSO() const { return m_letztesQSO; }
    bool cbExportAlle() const { return m_alle; }
    bool cbExportBereich() const { return m_bereich; }
    void setCbExportLetztesQSO(bool an);
    void setCbExportAlle(bool an);
    void setCbExportBereich(bool an);

    // The "Datum von" / "Datum bis" pickers are usable only with the date range.
    bool datumEnabled() const { return m_bereich; }
    // Text of the second tool button: the last QSO goes out by e-mail.
    QString toolBtn2Text() const;

    QString slastexportvon() const { return m_von; }
    QString slastexportbis() const { return m_bis; }
    void setSlastexportvon(const QString &text);
    void setSlastexportbis(const QString &text);

    // Supplies the operator callsign picker's text at the moment of a mail
    // export, and the pairing password's callsign of an export to the PC.
    void setMeinCallQuelle(std::function<QString()> quelle);

    // Folder for "BRISKO_EXPORT.ADI"; empty means the user's desktop folder.
    // When the folder does not exist the file goes to the home folder instead.
    void setDesktopOrdner(const QString &ordner);
    void setHeimOrdner(const QString &ordner);
    QString desktopOrdner() const;
    QString heimOrdner() const;

    // Runs one export (true: app logbook for the desktop program). Returns true
    // when a file was written or the mail link was handed on.
    Q_INVOKABLE bool ExportADIF(bool fuerPC);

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

Q_SIGNALS:
    void optionenChanged();
    void slastexportvonChanged();
    void slastexportbisChanged();

private:
    void setzeOptionen(bool letztesQSO, bool alle, bool bereich);
    // Writes the joined lines of the file (each ended by CR LF).
    bool schreibeDatei(const QString &pfad, QStringView inhalt);
    bool schreibeBytes(const QString &pfad, const QByteArray &bytes);
    void meldeSchreibfehler(const QString &pfad, const QString &fehler);
    bool exportLetztesQSO(bool fuerPC);
    bool exportZeilen(bool fuerPC);
    bool ladeLogbuch(QStringList &zeilen);
    bool logbuchBytesLesen(QByteArray &bytes);
    void meldeUnlesbar(const QString &pfad);

    TExportNotices &m_notices;
    TExportLink &m_link;
    bool m_letztesQSO = false;
    bool m_alle = false;
    bool m_bereich = false;
    QString m_von;
    QString m_bis;
    std::function<QString()> m_meinCallQuelle;
    QString m_desktopOrdner;
    QString m_heimOrdner;
    QString m_letzteDatei;
};
