#pragma once

#include "TExportLink.h"
#include "TTetheringObj.h"

#include <QColor>
#include <QObject>
#include <QString>

class TExportNotices;

// The content form's share of the PC link, for the views to bind to: the
// status bar (rectTetheringHinweis with lTetheringHinweis and its abort and
// reset buttons), the address field editIP, and the send of the app logbook
// with its progress line (lDatenaustauschAppLogbuchSenden,
// AniIndicatorAppLogbuchSenden) and notice layer (LayoutAppLogbuchHinweis).
// It is the export's way into the link (TExportLink).
class TTetheringForm
    : public QObject
    , public TExportLink
{
    Q_OBJECT
    Q_PROPERTY(bool CmdSendeAppLogbuch READ CmdSendeAppLogbuch NOTIFY cmdChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(bool statusBarVisible READ statusBarVisible NOTIFY statusChanged)
    Q_PROPERTY(bool statusOffen READ statusOffen NOTIFY statusChanged)
    Q_PROPERTY(QColor statusFarbe READ statusFarbe NOTIFY statusChanged)
    Q_PROPERTY(QString fortschrittText READ fortschrittText NOTIFY fortschrittChanged)
    Q_PROPERTY(bool fortschrittVisible READ fortschrittVisible NOTIFY fortschrittChanged)
    Q_PROPERTY(bool spinnerVisible READ spinnerVisible NOTIFY fortschrittChanged)
    Q_PROPERTY(bool spinnerRunning READ spinnerRunning NOTIFY fortschrittChanged)
    Q_PROPERTY(bool hinweisLayerVisible READ hinweisLayerVisible NOTIFY hinweisLayerChanged)
    Q_PROPERTY(QString hinweisLayerUeberschrift READ hinweisLayerUeberschrift CONSTANT)
    Q_PROPERTY(QString hinweisLayerText READ hinweisLayerText CONSTANT)
    Q_PROPERTY(QString editIPText READ editIPText NOTIFY editIPTextChanged)
    // The PC key field of the export screen.
    Q_PROPERTY(bool schluesselVorhanden READ schluesselVorhanden NOTIFY schluesselChanged)
    Q_PROPERTY(QString schluesselMeldung READ schluesselMeldung NOTIFY schluesselChanged)
    Q_PROPERTY(QString schluesselHinweis READ schluesselHinweis CONSTANT)

public:
    static constexpr QRgb kFarbeOffen = 0xFF2B8707; // white text on it at 4.5 : 1
    static constexpr QRgb kFarbeZu = 0xFF3D3C3C;
    static constexpr int kMindestHoehe = 48;

    TTetheringForm(TTetheringObj &link, TExportNotices &hinweise, QObject *parent = nullptr);
    ~TTetheringForm() override;

    // TExportLink: the password comes from the operator callsign given.
    void InitTetheringManager(const QString &rufzeichen) override;
    void InitTetheringProfile(const QString &gruppe) override;
    Q_INVOKABLE void SendeAppLogbuch() override;

    // Before the "TARVANE" export: without an own callsign (the operator
    // callsign shown) there is no pairing password; tells the user and
    // returns false, so nothing starts.
    Q_INVOKABLE bool RufzeichenVorhanden(const QString &rufzeichen);

    void AppLogbuchFortschritt(enumTetherFortschritt Status, const QString &DateiName, const QString &s);
    void TetheringPaired();
    Q_INVOKABLE void TetheringShowHinweis();

    // Status bar buttons.
    Q_INVOKABLE void btnTetheringAbbruchClick();
    Q_INVOKABLE void btnTetheringResetClick();
    // Leaving editIP: digits, blanks, ".", "," and "$" (or nothing) become
    // the target address; any other text is ignored. True when taken.
    Q_INVOKABLE bool editIPVerlassen(const QString &text);
    Q_INVOKABLE void btnclearipClick();
    // The content form hides every screen: the status bar and the transfer spinner go too.
    void Verbergen();
    // The back button of the notice layer.
    Q_INVOKABLE void LayoutAppLogbuchHinweisSchliessen();

    // "PC-Schlüssel": takes a typed key; false with the reason in schluesselMeldung
    // (a typo is named, never tried against the PC).
    Q_INVOKABLE bool schluesselEintragen(const QString &text);
    // "Kopplung aufheben": forgets key and PC, so a new key can be typed.
    Q_INVOKABLE void kopplungAufheben();
    [[nodiscard]] bool schluesselVorhanden() const;
    [[nodiscard]] QString schluesselMeldung() const { return m_schluesselMeldung; }
    [[nodiscard]] QString schluesselHinweis() const;

    // Status bar sizing: the label gets the content width less both buttons
    // (48 wide each), the bar the label's height plus 5 above and below, at least 48.
    Q_INVOKABLE static double LabelBreite(double inhaltBreite) { return inhaltBreite - 2 * 48.0; }
    Q_INVOKABLE static double BalkenHoehe(double labelHoehe) { return qMax(double(kMindestHoehe), labelHoehe + 10.0); }

    [[nodiscard]] bool CmdSendeAppLogbuch() const { return m_cmd; }
    [[nodiscard]] QString statusText() const { return m_statusText; }
    [[nodiscard]] bool statusBarVisible() const { return m_statusBar; }
    [[nodiscard]] bool statusOffen() const { return m_offen; }
    [[nodiscard]] QColor statusFarbe() const { return QColor::fromRgba(m_offen ? kFarbeOffen : kFarbeZu); }
    [[nodiscard]] QString fortschrittText() const { return m_fortschritt; }
    [[nodiscard]] bool fortschrittVisible() const { return m_fortschrittVisible; }
    [[nodiscard]] bool spinnerVisible() const { return m_spinnerVisible; }
    [[nodiscard]] bool spinnerRunning() const { return m_spinnerRunning; }
    [[nodiscard]] bool hinweisLayerVisible() const { return m_layer; }
    [[nodiscard]] QString hinweisLayerUeberschrift() const { return QStringLiteral("App-Logbuch"); }
    [[nodiscard]] QString hinweisLayerText() const;
    [[nodiscard]] QString editIPText() const;

Q_SIGNALS:
    // Every report of the app logbook send, before it is shown.
    void fortschritt(int Status, const QString &DateiName, const QString &s);
    void cmdChanged();
    void statusChanged();
    void fortschrittChanged();
    void hinweisLayerChanged();
    void editIPTextChanged();
    void schluesselChanged();

private:
    void setCmd(bool an);
    void setStatusBar(bool sichtbar);
    void setFortschritt(const QString &text, bool sichtbar, bool spinner);
    void setLayer(bool sichtbar);

    TTetheringObj &m_link;
    TExportNotices &m_hinweise;
    bool m_cmd = false;
    QString m_statusText;
    bool m_statusBar = false;
    bool m_offen = false;
    QString m_fortschritt;
    bool m_fortschrittVisible = false;
    bool m_spinnerVisible = false;
    bool m_spinnerRunning = false;
    bool m_layer = false;
    QString m_schluesselMeldung;
};
