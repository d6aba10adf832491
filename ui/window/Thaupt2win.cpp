#include "Thaupt2win.h"

#include "TAppComboBox.h"
#include "TExportADIF.h"
#include "TKnopf.h"
#include "TQSOListeMeldungen.h"
#include "Thauptwin.h"
#include "ToMessages.h"
#include "ToSetups.h"

#include <QQmlEngine>
#include <QtGlobal>

#include <exception>

namespace {
const QString kZurueck = QStringLiteral("zurück");
const QString kFertig = QStringLiteral("fertig");

// The logbook list's questions and notices go to the program's dialogs.
class ListeMeldungen : public TQSOListeMeldungen
{
public:
    void Hinweis(const QString &ueberschrift, const QString &text) override
    {
        oMessages().Hinweis(ueberschrift, text);
    }
    void JaNeinFrage(const QString &ueberschrift, const QString &text, bool jaVorgabe,
                     std::function<void(int)> antwort) override
    {
        oMessages().JaNeinFrage(QString(), ueberschrift, text, jaVorgabe, antwort);
    }
};

// Menu rows that mark the open screen.
constexpr int kZeileQSOEingabe = 1;
constexpr int kZeileQSOListe = 2;
constexpr int kZeileExport = 4;
constexpr int kZeileEigeneAngaben = 5;
constexpr int kZeileInfos = 7;
} // namespace

Thaupt2win::Thaupt2win(Thauptwin &haupt, QObject *parent)
    : QObject(parent)
    , m_haupt(haupt)
    , m_picker(oSetups().DirDaten())
    , m_eingabe(&m_picker, &m_vorgabe, &oLogbuch(), this)
    , m_listeMeldungen(std::make_unique<ListeMeldungen>())
    , m_liste(oLogbuch(), m_listeMeldungen.get())
    , m_export(oMessages(), *m_tethering.form())
    , m_eigDaten(m_vorgabe, m_picker)
{
    // The data part of the form's creation: the pickers have loaded their
    // histories; now "slast.txt", "eigdaten.txt" and "exportdaten.txt".
    m_vorgabe.Lade();
    connect(&m_eingabe, &TQSOEingabe::seiteChanged, this,
            [this] { setEingabeSeite(m_eingabe.Seite()); });
    connect(&m_eingabe, &TQSOEingabe::einstellungenSchliessen, this,
            [this] { setMultiViewLEEinstellungenOffen(false); });
    // The link shows and hides the notice layer after sending the app logbook.
    connect(m_tethering.form(), &TTetheringForm::hinweisLayerChanged, this, [this] {
        m_LayoutAppLogbuchHinweis.setSichtbar(m_tethering.form()->hinweisLayerVisible());
    });
    m_liste.setWarteLayout(&m_LayoutLogbuch);
    connect(&m_liste, &TQSOListe::anzahlGezaehlt, this,
            [this](int anzahl) { m_haupt.QSOAnzahlAnzeigen(anzahl, true); });
    connect(&m_liste, &TQSOListe::qsoAnsichtAngefordert, this, [this] { ShowQSOAnsicht(); });
    // Deleted from its view (Delete key): the view of a QSO that is gone closes.
    connect(&m_liste, &TQSOListe::loeschenBestaetigt, this, [this] {
        if (m_LayoutQSOAnsicht.offen())
            btnQSOAnsichtZurueckClick();
    });
    connect(&m_liste, &TQSOListe::aendernAngefordert, this, [this](const TQSO &qso) {
        m_eingabe.AendereQSO(qso);
    });
    // The mail of the last QSO names the operator callsign shown at that moment.
    m_export.exportADIF()->setMeinCallQuelle([this] { return m_vorgabe.slastMeinCall; });
    // The second tool button names what the export will do, from the moment
    // the screen opens.
    connect(&m_export, &TExportCtrl::toolBtn2TextChanged, this, [this] {
        if (m_LayoutQSOExport.sichtbar())
            m_haupt.ToolBtns(m_export.toolBtn1Text(), m_export.toolBtn2Text());
    });
    connect(&m_export, &TExportCtrl::zusammenfassungGeaendert, this, &Thaupt2win::ZusammenfassungAktualisieren);
    connect(&m_eigDaten, &TEigDatenCtrl::zusammenfassungGeaendert, this,
            &Thaupt2win::ZusammenfassungAktualisieren);
    connect(this, &Thaupt2win::ZusammenfassungAktualisieren, &m_eingabe,
            &TQSOEingabe::ZeigeZusammenfassung);
    verdrahteExportDaten();
}

void Thaupt2win::verdrahteExportDaten()
{
    // The export's date pickers: their texts are the export range, Enter in
    // "von" moves to "bis", Enter in "bis" confirms the range and goes back
    // to "von"; both are usable only with "Datumsbereich".
    TAppComboBox *von = m_picker.comboeditExportVon;
    TAppComboBox *bis = m_picker.comboeditExportBis;
    TExportADIF *ex = m_export.exportADIF();
    von->DoChange = [ex](TAppComboBox *s, bool) { ex->setSlastexportvon(s->getText()); };
    bis->DoChange = [ex](TAppComboBox *s, bool) { ex->setSlastexportbis(s->getText()); };
    von->DoExecute = [bis](TAppComboBox *) { bis->setFocus(); };
    bis->DoExecute = [this, von](TAppComboBox *) {
        m_export.DatumBisBestaetigt();
        von->setFocus();
    };
    connect(ex, &TExportADIF::slastexportvonChanged, von, [ex, von] { von->setText(ex->slastexportvon()); });
    connect(ex, &TExportADIF::slastexportbisChanged, bis, [ex, bis] { bis->setText(ex->slastexportbis()); });
    const auto freigeben = [ex, von, bis] {
        von->SetEnabled(ex->datumEnabled());
        bis->SetEnabled(ex->datumEnabled());
    };
    connect(ex, &TExportADIF::optionenChanged, this, freigeben);
    von->setText(ex->slastexportvon());
    bis->setText(ex->slastexportbis());
    freigeben();
}

void Thaupt2win::schliesseExportKalender()
{
    m_picker.comboeditExportVon->DatumPickerSchliessen();
    m_picker.comboeditExportBis->DatumPickerSchliessen();
}

Thaupt2win::~Thaupt2win() = default;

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
    m_tethering.Verbergen();
    m_tethering.form()->LayoutAppLogbuchHinweisSchliessen();
}

void Thaupt2win::ShowQSOEingabeLayout(bool oeffnen)
{
    TAppCtrl &ctrl = oAppCtrl();
    if (oeffnen) {
        ctrl.OpenMaxLayout(m_LayoutQSOEingabe, &m_haupt, m_haupt.VKBackFunc());
        TAppCtrl::MasterButtonVisible(*m_haupt.MasterBtnQSOEingabeText(), true);
        m_haupt.lQSOanz()->setSichtbar(true);
        m_haupt.ToolBtn2()->setAktiv(!m_eingabe.eCall().isEmpty());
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
    // The entry rules run the opening sequence and call back into
    // HideAll, ShowQSOEingabeLayout, ToolBtns and QSOEingabeGeoeffnet.
    m_eingabe.StartQSOEingabe();
}

void Thaupt2win::QSOEingabeGeoeffnet()
{
    // No back button on the home screen; an empty label keeps it hidden when
    // the window is resized.
    m_haupt.BtnZurueck()->setSichtbar(false);
    m_haupt.lzurueck()->setText(QString());
    m_haupt.lzurueck()->setSichtbar(false);
    m_haupt.lQSOanz()->setSichtbar(true);
    m_haupt.setMenueAuswahl(kZeileQSOEingabe);
}

void Thaupt2win::Hinweis(const QString &ueberschrift, const QString &hinweis)
{
    oMessages().Hinweis(QString(), ueberschrift, hinweis, false);
}

void Thaupt2win::HinweisDann(const QString &ueberschrift, const QString &hinweis,
                             std::function<void()> geschlossen)
{
    oMessages().HinweisDann(ueberschrift, hinweis, std::move(geschlossen));
}

void Thaupt2win::Gespeichert(const QString &ueberschrift, const QString &text)
{
    oMessages().Kurzmeldung(ueberschrift, text);
}

void Thaupt2win::JaNeinFrage(const QString &ueberschrift, const QString &frage, bool vorgabe,
                             std::function<void(int)> antwort)
{
    oMessages().JaNeinFrage(QString(), ueberschrift, frage, vorgabe, antwort);
}

void Thaupt2win::ToolBtns(const QString &s1, const QString &s2)
{
    m_haupt.ToolBtns(s1, s2);
}

void Thaupt2win::SetToolBtn2Enabled(bool enabled)
{
    m_haupt.ToolBtn2()->setAktiv(enabled);
}

QString Thaupt2win::lQSOanz() const
{
    return m_haupt.lQSOanz()->text();
}

void Thaupt2win::setlQSOanz(const QString &s)
{
    m_haupt.lQSOanz()->setText(s);
}

void Thaupt2win::StartQSOListe()
{
    HideAll();
    m_haupt.ToolBtns(QStringLiteral("Löschen"), QStringLiteral("Ändern"));
    m_haupt.BtnZurueck()->setSichtbar(false);
    m_haupt.lzurueck()->setText(QString());
    oAppCtrl().OpenMaxLayout(m_LayoutLogbuch, &m_haupt, m_haupt.VKBackFunc());
    m_haupt.setMenueAuswahl(kZeileQSOListe);
    m_liste.LadeQSOListe();
}

void Thaupt2win::ShowQSOAnsicht()
{
    // The view shows the entry body, so the fields carry the selected QSO.
    m_eingabe.QSOInEingabe(m_liste.AuswahlFuerEingabe());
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
    m_haupt.setMenueAuswahl(kZeileExport);
    // Bound to the options: "EMail senden" while "letztes QSO" is checked,
    // so the button never names a file when a mail will be written.
    m_haupt.ToolBtns(m_export.toolBtn1Text(), m_export.toolBtn2Text());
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
    m_haupt.setMenueAuswahl(kZeileInfos);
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

void Thaupt2win::ListViewInfosItemClick(int tag)
{
    setLayoutInhaltSichtbar(true);
    try {
        switch (tag) {
        case TInfosCtrl::kTagHilfe: ShowHilfe(); break;
        case TInfosCtrl::kTagKontakt: ShowKontakt(); break;
        case TInfosCtrl::kTagDatenschutz: ShowDatenschutz(); break;
        case TInfosCtrl::kTagImpressum: ShowImpressum(); break;
        default: break;
        }
    } catch (const std::exception &) {
        // An error while a page opens leaves the list usable.
    }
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
    // The viewed QSO leaves the entry: it holds the new QSO's values again.
    m_eingabe.FremdesQSOBeenden();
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
    m_eingabe.EigeneDatenZeigen();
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
    m_tethering.form()->LayoutAppLogbuchHinweisSchliessen();
}

void Thaupt2win::lqsoweiterClick()
{
    m_eingabe.lqsoweiterClick();
}

void Thaupt2win::lqsozurueckClick()
{
    m_eingabe.lqsozurueckClick();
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
        // 2. an open value picker box
        if (m_picker.BoxOffen()) {
            sbez.clear();
            if (!bez)
                m_picker.VKBackBoxen();
            return true;
        }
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
            // The list's search text goes first, then the list.
            if (s.layout == &m_LayoutLogbuch && !m_liste.filter().isEmpty()) {
                if (!bez)
                    m_liste.FilterLeeren();
                return true;
            }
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
        m_eingabe.ToolBtn1Click();
    } else if (m_LayoutLogbuch.offen()) {
        m_liste.Loeschen();
    } else if (m_LayoutQSOExport.offen()) {
        // The operator callsign shown now is the pairing password.
        oSetups().GlobCall = m_vorgabe.slastMeinCall;
        if (m_tethering.form()->RufzeichenVorhanden()) {
            schliesseExportKalender();
            m_export.ToolBtn1Click();
        }
    }
}

void Thaupt2win::ToolBtn2click()
{
    if (m_LayoutQSOEingabe.offen()) {
        m_eingabe.ToolBtn2Click();
    } else if (m_LayoutLogbuch.offen()) {
        m_liste.Aendern();
    } else if (m_LayoutQSOExport.offen()) {
        schliesseExportKalender();
        m_export.ToolBtn2Click();
    }
}

void Thaupt2win::FormClose()
{
    // The value histories, at most 10 values each; a write error is shown.
    m_picker.SpeichereAlle();
}

void Thaupt2win::FensterGeaendert()
{
    // The back button follows the narrow rule of the new size.
    QString s;
    if (VKBack(true, s))
        oAppCtrl().VKBackAnzeigen(&m_haupt, s);
}

void Thaupt2win::setLogbuchUeberschrift(const QString &s)
{
    TQSOEingabeHost::setLogbuchUeberschrift(s);
    m_liste.setUeberschrift(s);
}
