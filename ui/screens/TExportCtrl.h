#pragma once

#include "TExportADIF.h"
#include "TExportLink.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TExportNotices;
class QQmlEngine;
class QJSEngine;

// Rules of the export screen "QSOs als ADIF-Datei exportieren": the range
// options and date texts (held by the export itself), the address field
// `editIP` of the PC link, the progress line of the app-logbook send and the
// notice layer `LayoutAppLogbuchHinweis`. The content form owns one instance;
// QML reaches it as the singleton TExportCtrl.
//
// It stands between the export and the PC link: the export's link calls pass
// through it, so that starting the send also marks the send as wanted
// (`cmdSendeAppLogbuch`) and asks for the status bar.
class TExportCtrl : public QObject, public TExportLink
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(TExportADIF *exportADIF READ exportADIF CONSTANT)
    Q_PROPERTY(QString toolBtn1Text READ toolBtn1Text CONSTANT)
    Q_PROPERTY(QString toolBtn2Text READ toolBtn2Text NOTIFY toolBtn2TextChanged)
    Q_PROPERTY(QString editIP READ editIP NOTIFY editIPChanged)
    Q_PROPERTY(QString fortschrittText READ fortschrittText NOTIFY fortschrittChanged)
    Q_PROPERTY(bool fortschrittSichtbar READ fortschrittSichtbar NOTIFY fortschrittChanged)
    Q_PROPERTY(bool spinnerSichtbar READ spinnerSichtbar NOTIFY fortschrittChanged)
    Q_PROPERTY(bool hinweisSichtbar READ hinweisSichtbar NOTIFY hinweisSichtbarChanged)
    Q_PROPERTY(bool cmdSendeAppLogbuch READ cmdSendeAppLogbuch NOTIFY cmdSendeAppLogbuchChanged)

public:
    // States of a transfer report (the order of the link's progress states).
    enum TetherFortschritt {
        WarteAufVerbindung = 0,
        Verbunden = 1,
        Angefordert = 2,
        StartEmpfang = 3,
        Empfangen = 4,
        Gespeichert = 5,
        SpeicherFehler = 6,
        ComFehler = 7,
        LadeFehler = 8,
        Reset = 9,
        AbbruchDatenaustausch = 10,
        Sende = 11,
        Gesendet = 12,
        GesendetUndImportiert = 13,
    };
    Q_ENUM(TetherFortschritt)

    static constexpr int kIPMaxLaenge = 15;
    static constexpr qreal kNiedrigGrenze = 450;

    // notices: where the export and the send report to the user; link: the PC link.
    TExportCtrl(TExportNotices &notices, TExportLink &link, QObject *parent = nullptr);
    ~TExportCtrl() override;

    // The instance QML gets (the one created last and still alive).
    static TExportCtrl *instance();
    static TExportCtrl *create(QQmlEngine *, QJSEngine *);

    TExportADIF *exportADIF() { return &m_export; }
    QString toolBtn1Text() const { return QStringLiteral("TARVANE"); }
    QString toolBtn2Text() const { return m_export.toolBtn2Text(); }

    // First tool button: the app logbook for the desktop program.
    Q_INVOKABLE bool ToolBtn1Click() { return m_export.ExportADIF(true); }
    // Second tool button (and F12): export file, or the mail of the last QSO.
    Q_INVOKABLE bool ToolBtn2Click() { return m_export.ExportADIF(false); }

    // Enter in "Datum bis": the entry summary is refreshed (the view moves
    // the focus back to "Datum von").
    Q_INVOKABLE void DatumBisBestaetigt() { Q_EMIT zusammenfassungAktualisieren(); }

    // Low content area: the picture moves into the left column.
    Q_INVOKABLE static bool BildLinks(qreal hoehe) { return hoehe < kNiedrigGrenze; }

    // Address field. What the field shows; it starts with the stored address.
    QString editIP() const { return m_editIP; }
    // The typed or pasted text reduced to what the field accepts: at most
    // 15 characters of "0123456789. ".
    Q_INVOKABLE static QString EditIPBereinigt(const QString &text);
    // Leaving the field: an empty text or a number text becomes `PC_IP`;
    // anything else leaves `PC_IP` as it was and the field shows it again.
    Q_INVOKABLE void editIPExit(const QString &text);
    // Clear button: empties the field and the stored address.
    Q_INVOKABLE void btnclearipClick();

    // Progress of a transfer; only reports about "applogbuch.adi" count.
    Q_INVOKABLE void AppLogbuchFortschritt(int status, const QString &dateiName, const QString &s);
    QString fortschrittText() const { return m_fortschrittText; }
    bool fortschrittSichtbar() const { return m_fortschrittSichtbar; }
    bool spinnerSichtbar() const { return m_spinnerSichtbar; }
    bool hinweisSichtbar() const { return m_hinweisSichtbar; }
    bool cmdSendeAppLogbuch() const { return m_cmdSendeAppLogbuch; }

    // Close button and back step of the notice layer.
    Q_INVOKABLE void btnAppLogbuchHinweisZurueckClick() { setHinweisSichtbar(false); }
    // The export screen's part of closing every screen: notice layer and
    // sending indicator hidden.
    Q_INVOKABLE void HideAll();
    // The abort button of the status bar: the send is no longer wanted.
    Q_INVOKABLE void AbbruchSenden();

    // TExportLink: the export's calls, passed on to the PC link.
    void InitTetheringManager() override;
    void InitTetheringProfile(const QString &gruppe) override;
    // Starts sending "applogbuch.adi": marks the send as wanted, shows the
    // status bar and hands the file to the link.
    void SendeAppLogbuch() override;

Q_SIGNALS:
    void toolBtn2TextChanged();
    void editIPChanged();
    void fortschrittChanged();
    void hinweisSichtbarChanged();
    void cmdSendeAppLogbuchChanged();
    void zusammenfassungAktualisieren();
    // The PC link's status bar is to show the current state, or to hide.
    void statusleisteAktualisieren();
    void statusleisteVerbergen();

private:
    void setFortschritt(const QString &text, bool textSichtbar, bool spinner);
    void setHinweisSichtbar(bool sichtbar);
    void setCmdSendeAppLogbuch(bool an);
    void setEditIP(const QString &text);

    TExportNotices &m_notices;
    TExportLink &m_link;
    TExportADIF m_export;
    QString m_editIP;
    QString m_fortschrittText;
    bool m_fortschrittSichtbar = false;
    bool m_spinnerSichtbar = false;
    bool m_hinweisSichtbar = false;
    bool m_cmdSendeAppLogbuch = false;
};
