/*
 * Turns the link's status and transfer reports into properties for the views, and forwards button
 * presses, address edits and key entry to the link object. The constructor wires the link's status
 * and pairing signals and lends it the notice sink, which the destructor takes back. Sending the
 * app logbook sets m_cmd; each progress report then passes through AppLogbuchFortschritt, which
 * sets progress text, spinner, status bar and notice layer. A pairing restarts the send while
 * m_cmd is still set and the link has no file waiting.
 */
#include "TTetheringForm.h"

#include "TExportNotices.h"
#include "TKopplungsSchluessel.h"
#include "ToSetups.h"
#include "ToStrings.h"

TTetheringForm::TTetheringForm(TTetheringObj &link, TExportNotices &hinweise, QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_hinweise(hinweise)
{
    connect(&link, &TTetheringObj::statusAnzeigen, this, &TTetheringForm::TetheringShowHinweis);
    connect(&link, &TTetheringObj::gepaart, this, &TTetheringForm::TetheringPaired);
    // The link reports notices through hinweise; the destructor sets it back to nullptr so the
    // link is not left holding the form's reference.
    link.setHinweise(&hinweise);
}

TTetheringForm::~TTetheringForm()
{
    m_link.setHinweise(nullptr);
}

void TTetheringForm::InitTetheringManager(const QString &rufzeichen)
{
    // The password is derived from the callsign; an empty one means no callsign (see
    // RufzeichenVorhanden).
    m_link.InitTetheringManager(m_link.TetheringManager1(), TTetheringObj::PasswortAusCall(rufzeichen));
}

void TTetheringForm::InitTetheringProfile(const QString &gruppe)
{
    m_link.InitTetheringProfile(m_link.TetheringAppProfileAppTRV(), gruppe);
}

bool TTetheringForm::RufzeichenVorhanden(const QString &rufzeichen)
{
    // Only an empty derived password shows the notice.
    if (!TTetheringObj::PasswortAusCall(rufzeichen).isEmpty())
        return true;
    m_hinweise.Hinweis(QStringLiteral("TARVANE"),
                       QStringLiteral("Bitte zuerst das eigene Rufzeichen unter \"Eigene Angaben\" eintragen. "
                                      "Es muss dem Rufzeichen gleichen, mit dem TARVANE (PC) gestartet ist."));
    return false;
}

QString TTetheringForm::hinweisLayerText() const
{
    return QStringLiteral("Die aktuelle APP-Logdatei wurde gesendet. Auf dem PC erscheint jetzt das Importfenster "
                          "von TARVANE.");
}

QString TTetheringForm::editIPText() const
{
    return oSetups().GetApp().PC_IP;
}

void TTetheringForm::setCmd(bool an)
{
    // The small setters emit only on a real change; setFortschritt always emits.
    if (m_cmd == an)
        return;
    m_cmd = an;
    Q_EMIT cmdChanged();
}

void TTetheringForm::setStatusBar(bool sichtbar)
{
    if (m_statusBar == sichtbar)
        return;
    m_statusBar = sichtbar;
    Q_EMIT statusChanged();
}

void TTetheringForm::setFortschritt(const QString &text, bool sichtbar, bool spinner)
{
    m_fortschritt = text;
    m_fortschrittVisible = sichtbar;
    m_spinnerVisible = spinner;
    // Visible and running always go together for the spinner.
    m_spinnerRunning = spinner;
    Q_EMIT fortschrittChanged();
}

void TTetheringForm::setLayer(bool sichtbar)
{
    if (m_layer == sichtbar)
        return;
    m_layer = sichtbar;
    Q_EMIT hinweisLayerChanged();
}

void TTetheringForm::TetheringShowHinweis()
{
    m_statusText = m_link.GetStatusHinweis();
    // Set directly rather than through setStatusBar, so statusChanged is emitted once, after text
    // and open state are refreshed, even when the bar was already shown.
    m_statusBar = true;
    m_offen = m_link.getOpen();
    Q_EMIT statusChanged();
}

void TTetheringForm::SendeAppLogbuch()
{
    // m_cmd goes true first, so a Verbunden report or a pairing that arrives while waiting can
    // start the send again.
    setCmd(true);
    TetheringShowHinweis();
    m_link.SendeDatei(TTetheringObj::kAppLogbuch,
                      [this](enumTetherFortschritt st, const QString &name, const QString &s) {
                          AppLogbuchFortschritt(st, name, s);
                      });
}

void TTetheringForm::AppLogbuchFortschritt(enumTetherFortschritt Status, const QString &DateiName, const QString &s)
{
    // Reports for any other file are neither re-emitted nor shown.
    if (DateiName != TTetheringObj::kAppLogbuch)
        return;
    Q_EMIT fortschritt(Status, DateiName, s);
    switch (Status) {
    case eTetherFortschritt_WarteAufVerbindung:
    case eTetherFortschritt_Verbunden:
        // Waiting and connected both show the report text with a running spinner.
        setFortschritt(s, true, true);
        TetheringShowHinweis();
        if (Status == eTetherFortschritt_Verbunden && m_cmd)
            SendeAppLogbuch(); // refused by the list as in progress
        break;
    case eTetherFortschritt_Sende:
        setFortschritt(s + QStringLiteral(" ") + DateiName, true, true);
        TetheringShowHinweis();
        break;
    case eTetherFortschritt_Gesendet:
        // The last text is kept but the line and spinner are hidden; the notice layer takes their
        // place.
        setFortschritt(m_fortschritt, false, false);
        setCmd(false);
        setLayer(true);
        setStatusBar(false);
        break;
    case eTetherFortschritt_GesendetUndImportiert:
        setFortschritt(m_fortschritt, false, false);
        setCmd(false);
        setStatusBar(false);
        // After the import the layer closes and a notice is shown instead.
        setLayer(false);
        m_hinweise.Hinweis(QStringLiteral("Verbindung zu TARVANE"),
                           QStringLiteral("Die aktuelle APP-Logbuchdatei wurde in TARVANE (PC) eingetragen."));
        break;
    case eTetherFortschritt_Reset:
        // The line stays visible with empty text and a stopped spinner.
        setFortschritt(QString(), true, false);
        break;
    case eTetherFortschritt_AbbruchDatenaustausch:
        setFortschritt(m_fortschritt, false, false);
        setStatusBar(false);
        break;
    case eTetherFortschritt_ComFehler:
    case eTetherFortschritt_LadeFehler:
        setFortschritt(m_fortschritt, false, false);
        break;
    default:
        break;
    }
}

void TTetheringForm::TetheringPaired()
{
    // Resends only while the user's send is still wanted and WartendeDateien reports zero, so a
    // pairing during a queued send does not add the logbook twice.
    if (m_cmd && m_link.WartendeDateien() == 0)
        SendeAppLogbuch();
}

void TTetheringForm::btnTetheringAbbruchClick()
{
    // m_cmd is cleared before the abort, so a later Verbunden report or pairing cannot restart the
    // send.
    setCmd(false);
    m_link.AbbruchDatenaustausch();
    setStatusBar(false);
    setFortschritt(QString(), true, false);
}

void TTetheringForm::btnTetheringResetClick()
{
    m_link.resetall(false);
}

bool TTetheringForm::editIPVerlassen(const QString &text)
{
    // Empty text is taken and clears the address; rejected text stores nothing and emits no
    // signal.
    if (!text.isEmpty() && !oStrings().IstZahl(text, false))
        return false;
    // Read, change, write back: the other fields of the app settings are kept.
    ToSetupApp app = oSetups().GetApp();
    app.PC_IP = text;
    oSetups().setApp(app);
    Q_EMIT editIPTextChanged();
    return true;
}

void TTetheringForm::btnclearipClick()
{
    // Goes through the same path, so editIPTextChanged is emitted.
    editIPVerlassen(QString());
}

void TTetheringForm::Verbergen()
{
    // Keeps text and line visibility as they are; only the spinner stops.
    setFortschritt(m_fortschritt, m_fortschrittVisible, false);
    setStatusBar(false);
    setLayer(false);
}

void TTetheringForm::LayoutAppLogbuchHinweisSchliessen()
{
    setLayer(false);
}

bool TTetheringForm::schluesselVorhanden() const
{
    return m_link.HatSchluessel();
}

QString TTetheringForm::schluesselHinweis() const
{
    return QStringLiteral(
        "Der PC zeigt den Schlüssel beim Start von tarvane-peer und mit \"tarvane-peer --show-key\".");
}

bool TTetheringForm::schluesselEintragen(const QString &text)
{
    QByteArray k;
    const auto p = TKopplungsSchluessel::Lies(text, k);
    if (p != TKopplungsSchluessel::Pruefung::Ok) {
        // The reason comes from the check result; the signal lets the view show it.
        m_schluesselMeldung = TKopplungsSchluessel::Meldung(p);
        Q_EMIT schluesselChanged();
        return false;
    }
    QString fehler;
    if (!m_link.SchluesselEintragen(k, &fehler)) {
        m_schluesselMeldung = QStringLiteral("Der PC-Schlüssel kann nicht gespeichert werden: ") + fehler;
        Q_EMIT schluesselChanged();
        return false;
    }
    // Success clears the message; the signal also refreshes schluesselVorhanden.
    m_schluesselMeldung.clear();
    Q_EMIT schluesselChanged();
    return true;
}

void TTetheringForm::kopplungAufheben()
{
    // schluesselChanged refreshes schluesselVorhanden once the link has forgotten the key.
    m_link.KopplungAufheben();
    m_schluesselMeldung.clear();
    Q_EMIT schluesselChanged();
}
