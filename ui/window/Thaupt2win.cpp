#include "Thaupt2win.h"

#include "TKnopf.h"
#include "Thauptwin.h"

#include <QQmlEngine>
#include <QtGlobal>

#include <exception>

namespace {
Thaupt2win *s_instance = nullptr;

const QString kZurueck = QStringLiteral("zurück");
const QString kFertig = QStringLiteral("fertig");

// Menu rows that mark the open screen.
constexpr int kZeileQSOEingabe = 1;
constexpr int kZeileQSOListe = 2;
constexpr int kZeileEigeneAngaben = 5;
} // namespace

Thaupt2win::Thaupt2win(Thauptwin &haupt, QObject *parent)
    : QObject(parent)
    , m_haupt(haupt)
{
    s_instance = this;
    // SCREEN: screen controllers are set up here (histories, remembered values).
}

Thaupt2win::~Thaupt2win()
{
    if (s_instance == this)
        s_instance = nullptr;
}

Thaupt2win *Thaupt2win::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&oHaupt2win(), QJSEngine::CppOwnership);
    return &oHaupt2win();
}

void Thaupt2win::setLayoutInhaltSichtbar(bool v)
{
    if (v == m_LayoutInhaltSichtbar)
        return;
    m_LayoutInhaltSichtbar = v;
    Q_EMIT LayoutInhaltSichtbarChanged();
}

void Thaupt2win::setMultiViewLEEinstellungenOffen(bool o)
{
    if (o == m_MultiViewLEEinstellungenOffen)
        return;
    m_MultiViewLEEinstellungenOffen = o;
    Q_EMIT MultiViewLEEinstellungenOffenChanged();
}

void Thaupt2win::setRectQSOEingabeInAnsicht(bool v)
{
    if (v == m_RectQSOEingabeInAnsicht)
        return;
    m_RectQSOEingabeInAnsicht = v;
    Q_EMIT RectQSOEingabeInAnsichtChanged();
}

void Thaupt2win::setEingabeSeite(int s)
{
    if (s == m_eingabeSeite)
        return;
    m_eingabeSeite = s;
    Q_EMIT eingabeSeiteChanged();
}

TVKBackFunc Thaupt2win::VKBackFunc()
{
    return [this](bool bez, QString &sbez) { return VKBack(bez, sbez); };
}

// ---- Screens ---------------------------------------------------------------

void Thaupt2win::HideAll()
{
    m_haupt.setDrawerOffen(false);
    m_LayoutQSOExport.setSichtbar(false);
    m_LayoutLogbuch.setSichtbar(false);
    ShowQSOEingabeLayout(false);
    m_LayoutInfos.setSichtbar(false);
    m_LayoutQSOAnsicht.setSichtbar(false);
    setRectQSOEingabeInAnsicht(false);
    m_haupt.ToolBtns(QString(), QString());
    m_layoutImpressum.setSichtbar(false);
    m_layoutDatenschutz.setSichtbar(false);
    m_layoutKontakt.setSichtbar(false);
    m_LayoutEigDaten.setSichtbar(false);
    m_layoutHilfe.setSichtbar(false);
    m_haupt.lQSOanz()->setSichtbar(false);
    m_LayoutAppLogbuchHinweis.setSichtbar(false);
    // SCREEN: the PC link hides AniIndicatorAppLogbuchSenden and
    // rectTetheringHinweis here.
}

void Thaupt2win::ShowQSOEingabeLayout(bool oeffnen)
{
    TAppCtrl &ctrl = oAppCtrl();
    if (oeffnen) {
        ctrl.OpenMaxLayout(m_LayoutQSOEingabe, &m_haupt, m_haupt.VKBackFunc());
        TAppCtrl::MasterButtonVisible(*m_haupt.MasterBtnQSOEingabeText(), true);
        m_haupt.lQSOanz()->setSichtbar(true);
        // SCREEN: the entry enables ToolBtn2 exactly when eCall holds text.
        m_haupt.ToolBtn2()->setAktiv(false);
    } else {
        ctrl.CloseMaxLayout(m_LayoutQSOEingabe, &m_haupt, m_haupt.VKBackFunc(), false);
        setMultiViewLEEinstellungenOffen(false);
        TAppCtrl::MasterButtonVisible(*m_haupt.MasterBtnQSOEingabe(), false);
        TAppCtrl::MasterButtonVisible(*m_haupt.MasterBtnQSOEingabeText(), false);
        m_haupt.ToolBtn2()->setAktiv(true);
    }
}

void Thaupt2win::StartQSOEingabe()
{
    HideAll();
    setEingabeSeite(0);
    ShowQSOEingabeLayout(true);
    // No back button on the home screen; an empty label keeps it hidden when
    // the window is resized.
    m_haupt.BtnZurueck()->setSichtbar(false);
    m_haupt.lzurueck()->setText(QString());
    m_haupt.lzurueck()->setSichtbar(false);
    // The content form's own layout keeps its design width (660), so the
    // short texts are chosen; the tool bar widens them where it has room.
    const bool kurz = kLayoutHauptBreite < 700;
    m_haupt.ToolBtns(kurz ? QStringLiteral("Leeren") : QStringLiteral("Eingabefelder leeren"),
                     kurz ? QStringLiteral("Speichern [F12]") : QStringLiteral("QSO speichern [F12]"));
    // SCREEN: the entry controller pre-fills the fields, counts the logbook
    // and sets lQSOanz here (change mode sets "Abbruch" on ToolBtn1).
    m_haupt.setMenueAuswahl(kZeileQSOEingabe);
}

void Thaupt2win::StartQSOListe()
{
    HideAll();
    m_haupt.ToolBtns(QStringLiteral("Löschen"), QStringLiteral("Ändern"));
    m_haupt.BtnZurueck()->setSichtbar(false);
    m_haupt.lzurueck()->setText(QString());
    oAppCtrl().OpenMaxLayout(m_LayoutLogbuch, &m_haupt, m_haupt.VKBackFunc());
    m_haupt.setMenueAuswahl(kZeileQSOListe);
    // SCREEN: the list controller loads the logbook here (LadeQSOListe).
}

void Thaupt2win::ShowQSOAnsicht()
{
    // SCREEN: the list controller copies the selected QSO into the entry
    // fields here (QSOInEingabe).
    setRectQSOEingabeInAnsicht(true);
    oAppCtrl().OpenMaxLayout(m_LayoutQSOAnsicht, &m_haupt, m_haupt.VKBackFunc());
    m_haupt.ToolBtn1()->setSichtbar(false);
    m_haupt.ToolBtn2()->setSichtbar(false);
    m_haupt.BtnZurueck()->setSichtbar(true);
}

void Thaupt2win::StartExport()
{
    HideAll();
    oAppCtrl().OpenMaxLayout(m_LayoutQSOExport, &m_haupt, m_haupt.VKBackFunc());
    m_haupt.ToolBtns(QStringLiteral("TARVANE"), QStringLiteral("Exportdatei erstellen"));
    // SCREEN: the export screen controller joins here.
}

void Thaupt2win::ShowEigDaten()
{
    HideAll();
    oAppCtrl().OpenMaxLayout(m_LayoutEigDaten, &m_haupt, m_haupt.VKBackFunc());
    m_haupt.ToolBtn1()->setSichtbar(false);
    m_haupt.ToolBtn2()->setSichtbar(false);
    m_haupt.BtnZurueck()->setSichtbar(true);
    m_haupt.setMenueAuswahl(kZeileEigeneAngaben);
}

void Thaupt2win::ShowInfos()
{
    HideAll();
    oAppCtrl().OpenMaxLayout(m_LayoutInfos, &m_haupt, m_haupt.VKBackFunc());
    m_haupt.ToolBtn1()->setSichtbar(false);
    m_haupt.ToolBtn2()->setSichtbar(false);
}

void Thaupt2win::ShowHilfe()
{
    oAppCtrl().OpenMaxLayout(m_layoutHilfe, &m_haupt, m_haupt.VKBackFunc());
    m_haupt.BtnZurueck()->setSichtbar(true);
}

void Thaupt2win::ShowKontakt()
{
    oAppCtrl().OpenMaxLayout(m_layoutKontakt, &m_haupt, m_haupt.VKBackFunc());
    m_haupt.BtnZurueck()->setSichtbar(true);
}

void Thaupt2win::ShowDatenschutz()
{
    oAppCtrl().OpenMaxLayout(m_layoutDatenschutz, &m_haupt, m_haupt.VKBackFunc());
    m_haupt.BtnZurueck()->setSichtbar(true);
}

void Thaupt2win::ShowImpressum()
{
    oAppCtrl().OpenMaxLayout(m_layoutImpressum, &m_haupt, m_haupt.VKBackFunc());
    m_haupt.BtnZurueck()->setSichtbar(true);
}

void Thaupt2win::ShowAppLogbuchHinweis()
{
    m_LayoutAppLogbuchHinweis.setSichtbar(true);
}

// ---- Back steps --------------------------------------------------------------

void Thaupt2win::schliesseAnimiert(TMaxLayout &l)
{
    oAppCtrl().CloseMaxLayout(l, &m_haupt, VKBackFunc(), true);
}

void Thaupt2win::btnLogbuchZurueckClick()
{
    schliesseAnimiert(m_LayoutLogbuch);
    StartQSOEingabe();
}

void Thaupt2win::btnQSOAnsichtZurueckClick()
{
    schliesseAnimiert(m_LayoutQSOAnsicht);
    m_haupt.ToolBtn1()->setSichtbar(!m_haupt.ToolBtn1()->text().isEmpty());
    m_haupt.ToolBtn2()->setSichtbar(!m_haupt.ToolBtn2()->text().isEmpty());
}

void Thaupt2win::btnQSOExportZurueckClick()
{
    schliesseAnimiert(m_LayoutQSOExport);
    StartQSOEingabe();
}

void Thaupt2win::btnEigDatenZurueckClick()
{
    schliesseAnimiert(m_LayoutEigDaten);
    StartQSOEingabe();
    // SCREEN: the entry summary takes the own-data pickers' texts here.
}

void Thaupt2win::btnInfosZurueckClick()
{
    schliesseAnimiert(m_LayoutInfos);
    StartQSOEingabe();
}

void Thaupt2win::btnHilfeZurueckClick()
{
    schliesseAnimiert(m_layoutHilfe);
}

void Thaupt2win::btnKontaktZurueckClick()
{
    schliesseAnimiert(m_layoutKontakt);
}

void Thaupt2win::btnDatenschutzZurueckClick()
{
    schliesseAnimiert(m_layoutDatenschutz);
}

void Thaupt2win::btnImpressumZurueckClick()
{
    schliesseAnimiert(m_layoutImpressum);
}

void Thaupt2win::btnAppLogbuchHinweisZurueckClick()
{
    m_LayoutAppLogbuchHinweis.setSichtbar(false);
}

void Thaupt2win::lqsoweiterClick()
{
    // SCREEN: the entry controller owns the pages (focus, header, arrangement).
    setEingabeSeite((m_eingabeSeite + 1) % 3);
}

void Thaupt2win::lqsozurueckClick()
{
    setEingabeSeite((m_eingabeSeite + 2) % 3);
}

bool Thaupt2win::VKBack(bool bez, QString &sbez)
{
    try {
        // 1. the entry settings drawer
        if (m_MultiViewLEEinstellungenOffen) {
            sbez.clear();
            if (!bez)
                setMultiViewLEEinstellungenOffen(false);
            return true;
        }
        // 2. SCREEN: an open value picker box closes here (locator, frequency,
        //    mode, DOK, RST sent, RST received, date, UTC, own call, own
        //    locator, export from-date, export to-date).
        // 3. QSO entry: previous page
        if (m_LayoutQSOEingabe.offen()) {
            sbez.clear();
            if (!bez)
                lqsozurueckClick();
            return true;
        }
        // 4. the screens, top-most first
        struct Schritt
        {
            TMaxLayout *layout;
            void (Thaupt2win::*zurueck)();
            const QString *bez;
        };
        const Schritt schritte[] = {
            {&m_layoutHilfe, &Thaupt2win::btnHilfeZurueckClick, &kZurueck},
            {&m_layoutDatenschutz, &Thaupt2win::btnDatenschutzZurueckClick, &kZurueck},
            {&m_layoutImpressum, &Thaupt2win::btnImpressumZurueckClick, &kZurueck},
            {&m_layoutKontakt, &Thaupt2win::btnKontaktZurueckClick, &kZurueck},
            {&m_LayoutInfos, &Thaupt2win::btnInfosZurueckClick, &kZurueck},
            {&m_LayoutQSOAnsicht, &Thaupt2win::btnQSOAnsichtZurueckClick, &kZurueck},
            {&m_LayoutEigDaten, &Thaupt2win::btnEigDatenZurueckClick, &kFertig},
            {&m_LayoutLogbuch, &Thaupt2win::btnLogbuchZurueckClick, &kZurueck},
            {&m_LayoutQSOExport, &Thaupt2win::btnQSOExportZurueckClick, &kZurueck},
        };
        for (const Schritt &s : schritte) {
            if (!s.layout->offen())
                continue;
            sbez = *s.bez;
            if (!bez)
                (this->*s.zurueck)();
            return true;
        }
        // 5. the notice after sending to TARVANE
        if (m_LayoutAppLogbuchHinweis.offen()) {
            sbez = kZurueck;
            if (!bez)
                btnAppLogbuchHinweisZurueckClick();
            return true;
        }
        return false;
    } catch (const std::exception &) {
        return false;
    }
}

bool Thaupt2win::zurueck()
{
    QString s;
    return VKBack(false, s);
}

// ---- Tool buttons ------------------------------------------------------------

void Thaupt2win::ToolBtn1click()
{
    if (m_LayoutQSOEingabe.offen()) {
        // SCREEN: new QSO: first page, then the entry is cleared to its
        // defaults; change mode: HideAll, then the logbook list.
        setEingabeSeite(0);
    } else if (m_LayoutLogbuch.offen()) {
        // SCREEN: the list asks whether to delete the selected QSO.
    } else if (m_LayoutQSOExport.offen()) {
        // SCREEN: the export sends the app logbook to TARVANE.
    }
}

void Thaupt2win::ToolBtn2click()
{
    if (m_LayoutQSOEingabe.offen()) {
        // SCREEN: the entry checks and saves the QSO (or the change).
    } else if (m_LayoutLogbuch.offen()) {
        // SCREEN: the list opens the selected QSO for change.
    } else if (m_LayoutQSOExport.offen()) {
        // SCREEN: the export creates the export file.
    }
}

void Thaupt2win::FormClose()
{
    // SCREEN: the value histories are saved here (at most 10 values each, in
    // the order locator, frequency, mode, RST sent, RST received, DOK, own
    // call, own locator; errors swallowed).
}

void Thaupt2win::FensterGeaendert()
{
    // The back button follows the narrow rule of the new size.
    QString s;
    if (VKBack(true, s))
        oAppCtrl().VKBackAnzeigen(&m_haupt, s);
}

Thaupt2win &oHaupt2win()
{
    if (!s_instance)
        qFatal("oHaupt2win(): the content form does not exist yet (ShowWin creates it)");
    return *s_instance;
}
