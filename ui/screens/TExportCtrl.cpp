#include "TExportCtrl.h"

#include "TExportNotices.h"
#include "ToSetups.h"
#include "ToStrings.h"

#include <QJSEngine>
#include <QPointer>

namespace {

QPointer<TExportCtrl> g_instanz;

const QString kAppLogbuch = QStringLiteral("applogbuch.adi");
const QString kIPZeichen = QStringLiteral("0123456789. ");

} // namespace

TExportCtrl::TExportCtrl(TExportNotices &notices, TExportLink &link, QObject *parent)
    : QObject(parent)
    , m_notices(notices)
    , m_link(link)
    , m_export(notices, *this)
    , m_editIP(oSetups().GetApp().PC_IP)
{
    connect(&m_export, &TExportADIF::optionenChanged, this, &TExportCtrl::toolBtn2TextChanged);
    g_instanz = this;
}

TExportCtrl::~TExportCtrl() = default;

TExportCtrl *TExportCtrl::instance()
{
    return g_instanz;
}

TExportCtrl *TExportCtrl::create(QQmlEngine *, QJSEngine *)
{
    TExportCtrl *i = instance();
    Q_ASSERT_X(i, "TExportCtrl", "the content form creates the export controller before QML asks for it");
    QJSEngine::setObjectOwnership(i, QJSEngine::CppOwnership);
    return i;
}

QString TExportCtrl::EditIPBereinigt(const QString &text)
{
    QString r;
    r.reserve(kIPMaxLaenge);
    for (const QChar c : text) {
        if (r.size() == kIPMaxLaenge)
            break;
        if (kIPZeichen.contains(c))
            r += c;
    }
    return r;
}

void TExportCtrl::editIPExit(const QString &text)
{
    // Blanks around an address are no part of it; a field of blanks alone
    // stands for no address (the link then searches the local network).
    const QString adresse = text.trimmed();
    ToSetupApp app = oSetups().GetApp();
    if (adresse.isEmpty() || oStrings().IstZahl(adresse, false)) {
        app.PC_IP = adresse;
        oSetups().setApp(app);
    }
    setEditIP(app.PC_IP);
}

void TExportCtrl::btnclearipClick()
{
    editIPExit(QString());
}

void TExportCtrl::setEditIP(const QString &text)
{
    // The view's field may hold an edited text that equals neither; tell it
    // in any case, so it shows the stored address again.
    m_editIP = text;
    Q_EMIT editIPChanged();
}

void TExportCtrl::AppLogbuchFortschritt(int status, const QString &dateiName, const QString &s)
{
    if (dateiName != kAppLogbuch)
        return;
    switch (status) {
    case WarteAufVerbindung:
    case Verbunden:
        setFortschritt(s, true, true);
        Q_EMIT statusleisteAktualisieren();
        if (status == Verbunden && m_cmdSendeAppLogbuch)
            SendeAppLogbuch();
        break;
    case Sende:
        setFortschritt(s + u' ' + dateiName, true, true);
        Q_EMIT statusleisteAktualisieren();
        break;
    case Gesendet:
        setFortschritt(m_fortschrittText, false, false);
        setCmdSendeAppLogbuch(false);
        setHinweisSichtbar(true);
        Q_EMIT statusleisteVerbergen();
        break;
    case GesendetUndImportiert:
        setFortschritt(m_fortschrittText, false, false);
        setCmdSendeAppLogbuch(false);
        Q_EMIT statusleisteVerbergen();
        setHinweisSichtbar(false);
        m_notices.Hinweis(QStringLiteral("Verbindung zu TARVANE"),
                          QStringLiteral("Die aktuelle APP-Logbuchdatei wurde in TARVANE (PC) eingetragen."));
        break;
    case Reset:
        setFortschritt(QString(), true, false);
        break;
    case AbbruchDatenaustausch:
        setFortschritt(m_fortschrittText, false, false);
        Q_EMIT statusleisteVerbergen();
        break;
    case ComFehler:
    case LadeFehler:
        setFortschritt(m_fortschrittText, false, false);
        break;
    default:
        break;
    }
}

void TExportCtrl::HideAll()
{
    setHinweisSichtbar(false);
    if (m_spinnerSichtbar)
        setFortschritt(m_fortschrittText, m_fortschrittSichtbar, false);
}

void TExportCtrl::AbbruchSenden()
{
    setCmdSendeAppLogbuch(false);
    setFortschritt(QString(), true, false);
}

void TExportCtrl::InitTetheringManager()
{
    m_link.InitTetheringManager();
}

void TExportCtrl::InitTetheringProfile(const QString &gruppe)
{
    m_link.InitTetheringProfile(gruppe);
}

void TExportCtrl::SendeAppLogbuch()
{
    setCmdSendeAppLogbuch(true);
    Q_EMIT statusleisteAktualisieren();
    m_link.SendeAppLogbuch();
}

void TExportCtrl::setFortschritt(const QString &text, bool textSichtbar, bool spinner)
{
    if (text == m_fortschrittText && textSichtbar == m_fortschrittSichtbar && spinner == m_spinnerSichtbar)
        return;
    m_fortschrittText = text;
    m_fortschrittSichtbar = textSichtbar;
    m_spinnerSichtbar = spinner;
    Q_EMIT fortschrittChanged();
}

void TExportCtrl::setHinweisSichtbar(bool sichtbar)
{
    if (sichtbar == m_hinweisSichtbar)
        return;
    m_hinweisSichtbar = sichtbar;
    Q_EMIT hinweisSichtbarChanged();
}

void TExportCtrl::setCmdSendeAppLogbuch(bool an)
{
    if (an == m_cmdSendeAppLogbuch)
        return;
    m_cmdSendeAppLogbuch = an;
    Q_EMIT cmdSendeAppLogbuchChanged();
}
