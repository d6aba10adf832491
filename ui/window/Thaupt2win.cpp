#include "Thaupt2win.h"

#include "QmlSingleton.h"
#include "TAppComboBox.h"
#include "TExportADIF.h"
#include "TKnopf.h"
#include "TQSOListeMeldungen.h"
#include "TSicherungenCtrl.h"
#include "TStationsDaten.h"
#include "ToMessages.h"
#include "ToSetups.h"
#include "UiLog.h"

#include <QQmlEngine>
#include <QtGlobal>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace {
const QString kZurueck = QStringLiteral("zurück");
const QString kFertig = QStringLiteral("fertig");

// The logbook list's questions and notices go to the program's dialogs.
class ListeMeldungen : public TQSOListeMeldungen
{
public:
    explicit ListeMeldungen(std::function<void(TRueckgaengigCtrl::Schritt)> geloescht)
        : m_geloescht(std::move(geloescht))
    { }
    void Geloescht(std::function<bool(QString &)> rueckgaengig) override { m_geloescht(std::move(rueckgaengig)); }
    void Hinweis(const QString &ueberschrift, const QString &text) override { oMessages().Hinweis(ueberschrift, text); }
    void JaNeinFrage(const QString &ueberschrift, const QString &text, bool jaVorgabe,
                     std::function<void(int)> antwort) override
    {
        oMessages().JaNeinFrage(QString(), ueberschrift, text, jaVorgabe, antwort);
    }

private:
    std::function<void(TRueckgaengigCtrl::Schritt)> m_geloescht;
};
} // namespace

// One row of the screen table. Opening runs: HideAll (main screens), vorher,
// the layout opens, the tool buttons hide (ohneKnoepfe), the back button is
// forced visible (zurueckZeigen), the menu marks its entry, nachher. One
// back step runs eigenerSchritt when the row has one and it takes the step;
// otherwise the screen closes (slide-out), then the entry opens
// (dannEingabe), then geschlossen.
struct Thaupt2win::Zeile
{
    enum Art {
        Haupt, // a screen of its own: everything else closes first
        Ueber, // lies over the screen below it, which stays open
        Hinweis // a notice layer: shown and hidden, no back label of its own
    };
    Bildschirm id;
    const char16_t *layout; // the layout's objectName, as QML finds it
    Art art;
    const QString *zurueck; // back label; nullptr: none
    TMenuePunkt menue; // entry that opens it and whose row it marks
    bool ohneKnoepfe;
    bool zurueckZeigen;
    bool dannEingabe;
    void (Thaupt2win::*oeffnen)() = nullptr; // opens it instead of the steps above
    void (Thaupt2win::*vorher)() = nullptr;
    void (Thaupt2win::*nachher)() = nullptr;
    bool (Thaupt2win::*eigenerSchritt)(bool bez) = nullptr;
    void (Thaupt2win::*geschlossen)() = nullptr;
    void (Thaupt2win::*knopf1)() = nullptr; // ToolBtn1 while it is open
    void (Thaupt2win::*knopf2)() = nullptr; // ToolBtn2 (and F12)
};

// In the order of the back step: the top-most screen first.
const Thaupt2win::Zeile Thaupt2win::kBildschirme[] = {
    {.id = Bildschirm::QSOEingabe,
     .layout = u"LayoutQSOEingabe",
     .art = Zeile::Haupt,
     .zurueck = nullptr,
     .menue = TMenuePunkt::QSOEingabe,
     .ohneKnoepfe = false,
     .zurueckZeigen = false,
     .dannEingabe = false,
     .oeffnen = &Thaupt2win::eingabeOeffnen,
     .eigenerSchritt = &Thaupt2win::eingabeVorigeSeite,
     .knopf1 = &Thaupt2win::eingabeKnopf1,
     .knopf2 = &Thaupt2win::eingabeKnopf2},
    {.id = Bildschirm::Hilfe,
     .layout = u"layoutHilfe",
     .art = Zeile::Ueber,
     .zurueck = &kZurueck,
     .menue = TMenuePunkt::Keiner,
     .ohneKnoepfe = false,
     .zurueckZeigen = true,
     .dannEingabe = false},
    {.id = Bildschirm::Datenschutz,
     .layout = u"layoutDatenschutz",
     .art = Zeile::Ueber,
     .zurueck = &kZurueck,
     .menue = TMenuePunkt::Keiner,
     .ohneKnoepfe = false,
     .zurueckZeigen = true,
     .dannEingabe = false},
    {.id = Bildschirm::Impressum,
     .layout = u"layoutImpressum",
     .art = Zeile::Ueber,
     .zurueck = &kZurueck,
     .menue = TMenuePunkt::Keiner,
     .ohneKnoepfe = false,
     .zurueckZeigen = true,
     .dannEingabe = false},
    {.id = Bildschirm::Kontakt,
     .layout = u"layoutKontakt",
     .art = Zeile::Ueber,
     .zurueck = &kZurueck,
     .menue = TMenuePunkt::Keiner,
     .ohneKnoepfe = false,
     .zurueckZeigen = true,
     .dannEingabe = false},
    {.id = Bildschirm::Infos,
     .layout = u"LayoutInfos",
     .art = Zeile::Haupt,
     .zurueck = &kZurueck,
     .menue = TMenuePunkt::Infos,
     .ohneKnoepfe = true,
     .zurueckZeigen = false,
     .dannEingabe = true},
    {.id = Bildschirm::QSOAnsicht,
     .layout = u"LayoutQSOAnsicht",
     .art = Zeile::Ueber,
     .zurueck = &kZurueck,
     .menue = TMenuePunkt::Keiner,
     .ohneKnoepfe = true,
     .zurueckZeigen = true,
     .dannEingabe = false,
     .vorher = &Thaupt2win::ansichtVorbereiten,
     .geschlossen = &Thaupt2win::ansichtBeendet},
    {.id = Bildschirm::EigDaten,
     .layout = u"LayoutEigDaten",
     .art = Zeile::Haupt,
     .zurueck = &kFertig,
     .menue = TMenuePunkt::EigeneAngaben,
     .ohneKnoepfe = true,
     .zurueckZeigen = true,
     .dannEingabe = true,
     .geschlossen = &Thaupt2win::eigeneDatenZeigen},
    {.id = Bildschirm::Logbuch,
     .layout = u"LayoutLogbuch",
     .art = Zeile::Haupt,
     .zurueck = &kZurueck,
     .menue = TMenuePunkt::QSOListe,
     .ohneKnoepfe = false,
     .zurueckZeigen = false,
     .dannEingabe = true,
     .vorher = &Thaupt2win::listeVorbereiten,
     .nachher = &Thaupt2win::listeLaden,
     .eigenerSchritt = &Thaupt2win::listeFilterZuerst,
     .knopf1 = &Thaupt2win::listeKnopf1,
     .knopf2 = &Thaupt2win::listeKnopf2},
    {.id = Bildschirm::QSOExport,
     .layout = u"LayoutQSOExport",
     .art = Zeile::Haupt,
     .zurueck = &kZurueck,
     .menue = TMenuePunkt::Export,
     .ohneKnoepfe = false,
     .zurueckZeigen = false,
     .dannEingabe = true,
     .nachher = &Thaupt2win::exportKnoepfe,
     .knopf1 = &Thaupt2win::exportKnopf1,
     .knopf2 = &Thaupt2win::exportKnopf2},
    {.id = Bildschirm::AppLogbuchHinweis,
     .layout = u"LayoutAppLogbuchHinweis",
     .art = Zeile::Hinweis,
     .zurueck = &kZurueck,
     .menue = TMenuePunkt::Keiner,
     .ohneKnoepfe = false,
     .zurueckZeigen = false,
     .dannEingabe = false,
     .geschlossen = &Thaupt2win::hinweisSchliessen},
    {.id = Bildschirm::ADIFImport,
     .layout = u"LayoutADIFImport",
     .art = Zeile::Haupt,
     .zurueck = &kZurueck,
     .menue = TMenuePunkt::ADIFImport,
     .ohneKnoepfe = true,
     .zurueckZeigen = true,
     .dannEingabe = true},
    {.id = Bildschirm::Statistik,
     .layout = u"LayoutStatistik",
     .art = Zeile::Haupt,
     .zurueck = &kZurueck,
     .menue = TMenuePunkt::Statistik,
     .ohneKnoepfe = true,
     .zurueckZeigen = true,
     .dannEingabe = true,
     .nachher = &Thaupt2win::statistikOeffnen},
    {.id = Bildschirm::Sicherungen,
     .layout = u"LayoutSicherungen",
     .art = Zeile::Haupt,
     .zurueck = &kZurueck,
     .menue = TMenuePunkt::Sicherungen,
     .ohneKnoepfe = true,
     .zurueckZeigen = true,
     .dannEingabe = true,
     .nachher = &Thaupt2win::sicherungenLesen},
};

const Thaupt2win::Zeile &Thaupt2win::ZeileVon(Bildschirm b)
{
    for (const Zeile &z : kBildschirme) {
        if (z.id == b)
            return z;
    }
    Q_UNREACHABLE();
    return kBildschirme[0];
}

std::vector<std::unique_ptr<TMaxLayout>> Thaupt2win::bauLayouts()
{
    std::vector<std::unique_ptr<TMaxLayout>> v;
    for (const Zeile &z : kBildschirme) {
        v.push_back(std::make_unique<TMaxLayout>(QString::fromUtf16(z.layout)));
        // Handed to QML by bildschirm(): parentless objects returned from an
        // invokable would otherwise belong to the JS engine's collector.
        QJSEngine::setObjectOwnership(v.back().get(), QJSEngine::CppOwnership);
    }
    return v;
}

TMaxLayout &Thaupt2win::layout(Bildschirm b)
{
    const Zeile &z = ZeileVon(b);
    return *m_layouts[std::size_t(&z - kBildschirme)];
}

TMaxLayout *Thaupt2win::bildschirm(const QString &objectName) const
{
    for (const auto &l : m_layouts) {
        if (l->objectName() == objectName)
            return l.get();
    }
    qCWarning(lcUi) << "no screen named" << objectName;
    return nullptr;
}

Thaupt2win::Thaupt2win(THauptfensterHost &haupt, QObject *parent)
    : QObject(parent)
    , m_haupt(haupt)
    , m_picker(oSetups().DirDaten())
    , m_eingabe(&m_picker, &m_vorgabe, &oLogbuch(), this)
    , m_listeMeldungen(std::make_unique<ListeMeldungen>(
          [this](TRueckgaengigCtrl::Schritt s) { m_rueckgaengig.Anbieten(u"QSO gelöscht"_s, std::move(s)); }))
    , m_liste(oLogbuch(), m_listeMeldungen.get())
    , m_export(oMessages(), *m_tethering.form())
    , m_eigDaten(m_vorgabe, m_picker)
{
    // The data part of the form's creation: the pickers have loaded their
    // histories; now "slast.txt", "eigdaten.txt" and "exportdaten.txt".
    m_vorgabe.Lade();
    connect(&m_eingabe, &TQSOEingabe::seiteChanged, this, [this] { setEingabeSeite(m_eingabe.Seite()); });
    // A whole import can be taken back from the undo bar as from its screen.
    connect(&m_import, &TADIFImportCtrl::importiert, this, [this] {
        m_rueckgaengig.Anbieten(u"QSOs importiert"_s, [this](QString &fehler) {
            if (m_import.MacheRueckgaengig())
                return true;
            fehler = m_import.meldung();
            return false;
        });
    });
    // "Antenne drehen" turns to the heading of the station being typed.
    // Only a new heading is passed on: the station hint also changes for
    // other reasons, and a heading set by hand stays until the station's does.
    connect(&m_eingabe, &TQSOEingabe::stationChanged, this, [this, letzte = -1.0]() mutable {
        const double peilung = m_eingabe.StationsPeilung();
        if (peilung == letzte)
            return;
        letzte = peilung;
        m_funkgeraet.setPeilung(peilung);
    });
    connect(&m_eingabe, &TQSOEingabe::einstellungenSchliessen, this,
            [this] { setMultiViewLEEinstellungenOffen(false); });
    // The link shows and hides the notice layer after sending the app logbook.
    connect(m_tethering.form(), &TTetheringForm::hinweisLayerChanged, this,
            [this] { LayoutAppLogbuchHinweis()->setSichtbar(m_tethering.form()->hinweisLayerVisible()); });
    m_liste.setWarteLayout(LayoutLogbuch());
    connect(&m_liste, &TQSOListe::anzahlGezaehlt, this,
            [this](int anzahl) { m_haupt.QSOAnzahlAnzeigen(anzahl, true); });
    connect(&m_liste, &TQSOListe::qsoAnsichtAngefordert, this, [this] { ShowQSOAnsicht(); });
    // Deleted from its view (Delete key): the view of a QSO that is gone closes.
    connect(&m_liste, &TQSOListe::loeschenBestaetigt, this, [this] {
        if (LayoutQSOAnsicht()->offen())
            btnQSOAnsichtZurueckClick();
    });
    connect(&m_liste, &TQSOListe::aendernAngefordert, this, [this](const TQSO &qso) { m_eingabe.AendereQSO(qso); });
    // The mail of the last QSO names the operator callsign shown at that moment.
    m_export.exportADIF()->setMeinCallQuelle([this] { return m_vorgabe.slastMeinCall; });
    // The second tool button names what the export will do, from the moment
    // the screen opens.
    connect(&m_export, &TExportCtrl::toolBtn2TextChanged, this, [this] {
        if (LayoutQSOExport()->sichtbar())
            m_haupt.ToolBtns(m_export.toolBtn1Text(), m_export.toolBtn2Text());
    });
    connect(&m_export, &TExportCtrl::zusammenfassungGeaendert, this, &Thaupt2win::ZusammenfassungAktualisieren);
    connect(&m_eigDaten, &TEigDatenCtrl::zusammenfassungGeaendert, this, &Thaupt2win::ZusammenfassungAktualisieren);
    connect(this, &Thaupt2win::ZusammenfassungAktualisieren, &m_eingabe, &TQSOEingabe::ZeigeZusammenfassung);
    verdrahteExportDaten();
    // The statistics count entities with the program's station data.
    if (TStationsDaten *daten = TStationsDaten::Programm())
        m_statistik.setStationsDaten(daten);
    // The list's Land: terms name entities as the statistics do.
    connect(&m_statistik, &TStatistikCtrl::laenderDaChanged, this,
            [this] { m_liste.model()->setLandVon(m_statistik.LandNameVon()); });
    // A tapped entity: the list opens with its QSOs.
    connect(&m_statistik, &TStatistikCtrl::landGewaehlt, this, [this](const QString &suche) {
        StartQSOListe();
        m_liste.setFilter(suche);
    });
    // An import (written on a worker thread) and taking it back change the
    // count in the tool bar.
    const auto anzahl = [this](int n) { m_haupt.QSOAnzahlAnzeigen(n, true); };
    connect(&oLogbuch(), &TLogbuch::QSOsAngehaengt, this, [anzahl](int, const QStringList &, int n) { anzahl(n); });
    connect(&oLogbuch(), &TLogbuch::QSOsEntfernt, this, [anzahl](int, int, int n) { anzahl(n); });
    // A restored backup: the count follows, and an undo offered for the
    // log it replaced no longer applies.
    connect(&oLogbuch(), &TLogbuch::LogbuchErsetzt, this, [this](int anzahl) {
        m_haupt.QSOAnzahlAnzeigen(std::max(anzahl, 0), true);
        m_rueckgaengig.schliessen();
    });
}

void Thaupt2win::Geaendert(const QString &ueberschrift, const QString &text,
                           std::function<bool(QString &fehler)> rueckgaengig)
{
    if (!rueckgaengig) {
        Gespeichert(ueberschrift, text);
        return;
    }
    // The change has returned to the list: it shows the old line again.
    m_rueckgaengig.Anbieten(u"QSO geändert"_s, [this, schritt = std::move(rueckgaengig)](QString &fehler) {
        if (!schritt(fehler))
            return false;
        if (LayoutLogbuch()->sichtbar())
            m_liste.LadeQSOListe();
        return true;
    });
}

void Thaupt2win::verdrahteExportDaten()
{
    // The export's date pickers: their texts are the export range, Enter in
    // "von" moves to "bis", Enter in "bis" confirms the range and goes back
    // to "von"; both are usable only with "Datumsbereich".
    TAppComboBox *von = m_picker.comboeditExportVon;
    TAppComboBox *bis = m_picker.comboeditExportBis;
    TExportCtrl *ex = &m_export;
    connect(von, &TAppComboBox::DoChange, ex, [ex, von] { ex->setSlastexportvon(von->getText()); });
    connect(bis, &TAppComboBox::DoChange, ex, [ex, bis] { ex->setSlastexportbis(bis->getText()); });
    connect(von, &TAppComboBox::DoExecute, bis, [bis] { bis->setFocus(); });
    connect(bis, &TAppComboBox::DoExecute, this, [this, von] {
        m_export.DatumBisBestaetigt();
        von->setFocus();
    });
    connect(ex, &TExportCtrl::slastexportvonChanged, von, [ex, von] { von->setText(ex->slastexportvon()); });
    connect(ex, &TExportCtrl::slastexportbisChanged, bis, [ex, bis] { bis->setText(ex->slastexportbis()); });
    const auto freigeben = [ex, von, bis] {
        von->SetEnabled(ex->datumEnabled());
        bis->SetEnabled(ex->datumEnabled());
    };
    connect(ex, &TExportCtrl::optionenChanged, this, freigeben);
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
    return qmlSingleton<Thaupt2win>();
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

void Thaupt2win::Oeffne(Bildschirm b)
{
    const Zeile &z = ZeileVon(b);
    if (z.oeffnen) {
        (this->*z.oeffnen)();
        return;
    }
    TMaxLayout &l = layout(z.id);
    if (z.art == Zeile::Hinweis) {
        l.setSichtbar(true);
        return;
    }
    if (z.art == Zeile::Haupt)
        HideAll();
    if (z.vorher)
        (this->*z.vorher)();
    oAppCtrl().OpenMaxLayout(l, &m_haupt, m_haupt.VKBackFunc());
    if (z.ohneKnoepfe)
        m_haupt.ToolBtnsSichtbar(false);
    if (z.zurueckZeigen)
        m_haupt.ZurueckSichtbar(true);
    if (z.menue != TMenuePunkt::Keiner)
        m_haupt.MenueMarkieren(z.menue);
    if (z.nachher)
        (this->*z.nachher)();
}

void Thaupt2win::Schliesse(Bildschirm b)
{
    const Zeile &z = ZeileVon(b);
    TMaxLayout &l = layout(z.id);
    if (z.art == Zeile::Hinweis)
        l.setSichtbar(false);
    else
        schliesseAnimiert(l);
    if (z.dannEingabe)
        StartQSOEingabe();
    if (z.geschlossen)
        (this->*z.geschlossen)();
}

void Thaupt2win::schliesseBildschirm(const QString &objectName)
{
    for (std::size_t i = 0; i < m_layouts.size(); ++i) {
        if (m_layouts[i]->objectName() == objectName) {
            Schliesse(kBildschirme[i].id);
            return;
        }
    }
    qCWarning(lcUi) << "no screen named" << objectName;
}

void Thaupt2win::MenueWahl(TMenuePunkt punkt)
{
    try {
        setLayoutInhaltSichtbar(true);
        for (const Zeile &z : kBildschirme) {
            if (punkt == TMenuePunkt::Keiner || z.menue != punkt)
                continue;
            Oeffne(z.id);
            return;
        }
    } catch (const std::exception &ex) {
        // The menu stays usable when a screen fails to open.
        qCWarning(lcUi) << "menu entry" << int(punkt) << "failed:" << ex.what();
    }
}

void Thaupt2win::HideAll()
{
    m_haupt.MenueSchliessen();
    // The other screens first: closing the entry then finds none of them
    // left to name a back label for.
    for (const Zeile &z : kBildschirme) {
        if (z.id != Bildschirm::QSOEingabe)
            layout(z.id).setSichtbar(false);
    }
    ShowQSOEingabeLayout(false);
    setRectQSOEingabeInAnsicht(false);
    m_haupt.ToolBtns(QString(), QString());
    m_haupt.QSOAnzahlSichtbar(false);
    m_tethering.Verbergen();
    m_tethering.form()->LayoutAppLogbuchHinweisSchliessen();
}

void Thaupt2win::ShowQSOEingabeLayout(bool oeffnen)
{
    TAppCtrl &ctrl = oAppCtrl();
    if (oeffnen) {
        ctrl.OpenMaxLayout(*LayoutQSOEingabe(), &m_haupt, m_haupt.VKBackFunc());
        m_haupt.EingabeOptionenSichtbar(true);
        m_haupt.QSOAnzahlSichtbar(true);
        m_haupt.SetToolBtn2Enabled(!m_eingabe.eCall().isEmpty());
    } else {
        ctrl.CloseMaxLayout(*LayoutQSOEingabe(), &m_haupt, m_haupt.VKBackFunc(), false);
        setMultiViewLEEinstellungenOffen(false);
        m_haupt.EingabeOptionenSichtbar(false);
        m_haupt.SetToolBtn2Enabled(true);
    }
}

void Thaupt2win::eingabeOeffnen()
{
    // The entry rules run the opening sequence and call back into
    // HideAll, ShowQSOEingabeLayout, ToolBtns and QSOEingabeGeoeffnet.
    m_eingabe.StartQSOEingabe();
}

void Thaupt2win::QSOEingabeGeoeffnet()
{
    // No back button on the home screen; an empty label keeps it hidden when
    // the window is resized.
    m_haupt.ZurueckLeeren();
    m_haupt.QSOAnzahlSichtbar(true);
    m_haupt.MenueMarkieren(TMenuePunkt::QSOEingabe);
}

void Thaupt2win::Hinweis(const QString &ueberschrift, const QString &hinweis)
{
    oMessages().Hinweis(QString(), ueberschrift, hinweis, false);
}

void Thaupt2win::HinweisDann(const QString &ueberschrift, const QString &hinweis, std::function<void()> geschlossen)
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
    m_haupt.SetToolBtn2Enabled(enabled);
}

QString Thaupt2win::lQSOanz() const
{
    return m_haupt.QSOAnzahlText();
}

void Thaupt2win::setlQSOanz(const QString &s)
{
    m_haupt.setQSOAnzahlText(s);
}

void Thaupt2win::listeVorbereiten()
{
    m_haupt.ToolBtns(QStringLiteral("Löschen"), QStringLiteral("Ändern"));
    m_haupt.ZurueckLeeren();
}

void Thaupt2win::listeLaden()
{
    m_liste.LadeQSOListe();
}

bool Thaupt2win::listeFilterZuerst(bool bez)
{
    // The list's search text goes first, then the list.
    if (m_liste.filter().isEmpty())
        return false;
    if (!bez)
        m_liste.FilterLeeren();
    return true;
}

void Thaupt2win::ansichtVorbereiten()
{
    // The view shows the entry body, so the fields carry the selected QSO.
    m_eingabe.QSOInEingabe(m_liste.AuswahlFuerEingabe());
    setRectQSOEingabeInAnsicht(true);
}

void Thaupt2win::ansichtBeendet()
{
    // The viewed QSO leaves the entry: it holds the new QSO's values again.
    m_eingabe.FremdesQSOBeenden();
    m_haupt.ToolBtnsSichtbar(true);
}

void Thaupt2win::exportKnoepfe()
{
    // Bound to the options: "EMail senden" while "letztes QSO" is checked,
    // so the button never names a file when a mail will be written.
    m_haupt.ToolBtns(m_export.toolBtn1Text(), m_export.toolBtn2Text());
}

void Thaupt2win::eigeneDatenZeigen()
{
    m_eingabe.EigeneDatenZeigen();
}

void Thaupt2win::sicherungenLesen()
{
    if (TSicherungenCtrl *c = TSicherungenCtrl::vorhanden())
        c->aktualisieren();
}

void Thaupt2win::statistikOeffnen()
{
    m_statistik.Oeffne();
}

void Thaupt2win::hinweisSchliessen()
{
    m_tethering.form()->LayoutAppLogbuchHinweisSchliessen();
}

void Thaupt2win::ListViewInfosItemClick(int tag)
{
    setLayoutInhaltSichtbar(true);
    try {
        switch (tag) {
        case TInfosCtrl::kTagHilfe:
            ShowHilfe();
            break;
        case TInfosCtrl::kTagKontakt:
            ShowKontakt();
            break;
        case TInfosCtrl::kTagDatenschutz:
            ShowDatenschutz();
            break;
        case TInfosCtrl::kTagImpressum:
            ShowImpressum();
            break;
        default:
            break;
        }
    } catch (const std::exception &ex) {
        // An error while a page opens leaves the list usable.
        qCWarning(lcUi) << "information page" << tag << "failed:" << ex.what();
    }
}

// ---- Back steps --------------------------------------------------------------

void Thaupt2win::schliesseAnimiert(TMaxLayout &l)
{
    oAppCtrl().CloseMaxLayout(l, &m_haupt, VKBackFunc(), true);
}

bool Thaupt2win::eingabeVorigeSeite(bool bez)
{
    if (!bez)
        lqsozurueckClick();
    return true;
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
        // 3. the screens, top-most first
        for (const Zeile &z : kBildschirme) {
            if (!layout(z.id).offen())
                continue;
            sbez = z.zurueck ? *z.zurueck : QString();
            if (z.eigenerSchritt && (this->*z.eigenerSchritt)(bez))
                return true;
            if (!bez)
                Schliesse(z.id);
            return true;
        }
        return false;
    } catch (const std::exception &ex) {
        qCWarning(lcUi) << "back key failed:" << ex.what();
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
    for (const Zeile &z : kBildschirme) {
        if (z.knopf1 && layout(z.id).offen()) {
            (this->*z.knopf1)();
            return;
        }
    }
}

void Thaupt2win::ToolBtn2click()
{
    for (const Zeile &z : kBildschirme) {
        if (z.knopf2 && layout(z.id).offen()) {
            (this->*z.knopf2)();
            return;
        }
    }
}

void Thaupt2win::eingabeKnopf1()
{
    m_eingabe.ToolBtn1Click();
}

void Thaupt2win::eingabeKnopf2()
{
    m_eingabe.ToolBtn2Click();
}

void Thaupt2win::listeKnopf1()
{
    m_liste.Loeschen();
}

void Thaupt2win::listeKnopf2()
{
    m_liste.Aendern();
}

void Thaupt2win::exportKnopf1()
{
    // The operator callsign shown now is the pairing password.
    if (m_tethering.form()->RufzeichenVorhanden(m_vorgabe.slastMeinCall)) {
        schliesseExportKalender();
        m_export.ToolBtn1Click();
    }
}

void Thaupt2win::exportKnopf2()
{
    schliesseExportKalender();
    m_export.ToolBtn2Click();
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
