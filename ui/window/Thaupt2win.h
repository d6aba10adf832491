#pragma once

#include "TADIFImportCtrl.h"
#include "TAppComboBoxTabelle.h"
#include "TAppCtrl.h"
#include "TEigDatenCtrl.h"
#include "TExportCtrl.h"
#include "TFunkgeraetCtrl.h"
#include "THauptfensterHost.h"
#include "TInfosCtrl.h"
#include "TLogbuch.h"
#include "TMaxLayout.h"
#include "TQSOEingabe.h"
#include "TQSOEingabeHost.h"
#include "TQSOListe.h"
#include "TRueckgaengigCtrl.h"
#include "TSingleton.h"
#include "TStatistikCtrl.h"
#include "TTetheringLeiste.h"
#include "TVorgabewerte.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

class QJSEngine;
class QQmlEngine;
class TAppCtrl;
class TQSOListeMeldungen;
class TTetheringObj;
class ToMessages;
class ToSetups;

// The content form: every screen of the program is one full-size layout in
// it. One table (kBildschirme in the .cpp) says for each screen its layout,
// back label, menu entry, tool buttons and what its back step does; opening,
// closing, the back step and the tool buttons all read it, and the named
// Show*/Start*/btn*ZurueckClick operations are one-line wrappers over it.
// Each screen's own rules live in a controller of its own (ui/entry/,
// ui/list/, ui/screens/, ui/link/) that is a member here. The window around
// it is reached only through THauptfensterHost.
class Thaupt2win
    : public QObject
    , public TQSOEingabeHost
    , public TSingleton<Thaupt2win, ToSetups, ToMessages, TAppCtrl, TTetheringObj>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(TMaxLayout *LayoutQSOEingabe READ LayoutQSOEingabe CONSTANT)
    Q_PROPERTY(TMaxLayout *LayoutLogbuch READ LayoutLogbuch CONSTANT)
    Q_PROPERTY(TMaxLayout *LayoutQSOAnsicht READ LayoutQSOAnsicht CONSTANT)
    Q_PROPERTY(TMaxLayout *LayoutQSOExport READ LayoutQSOExport CONSTANT)
    Q_PROPERTY(TMaxLayout *LayoutEigDaten READ LayoutEigDaten CONSTANT)
    Q_PROPERTY(TMaxLayout *LayoutInfos READ LayoutInfos CONSTANT)
    Q_PROPERTY(TMaxLayout *layoutHilfe READ layoutHilfe CONSTANT)
    Q_PROPERTY(TMaxLayout *layoutKontakt READ layoutKontakt CONSTANT)
    Q_PROPERTY(TMaxLayout *layoutDatenschutz READ layoutDatenschutz CONSTANT)
    Q_PROPERTY(TMaxLayout *layoutImpressum READ layoutImpressum CONSTANT)
    Q_PROPERTY(TMaxLayout *LayoutAppLogbuchHinweis READ LayoutAppLogbuchHinweis CONSTANT)
    Q_PROPERTY(bool LayoutInhaltSichtbar READ LayoutInhaltSichtbar NOTIFY LayoutInhaltSichtbarChanged)
    Q_PROPERTY(bool MultiViewLEEinstellungenOffen READ MultiViewLEEinstellungenOffen WRITE
                   setMultiViewLEEinstellungenOffen NOTIFY MultiViewLEEinstellungenOffenChanged)
    Q_PROPERTY(bool RectQSOEingabeInAnsicht READ RectQSOEingabeInAnsicht NOTIFY RectQSOEingabeInAnsichtChanged)
    // Entry page shown (0 QSO-DATEN, 1 GEGENSTATION, 2 BEMERKUNGEN).
    Q_PROPERTY(int eingabeSeite READ eingabeSeite NOTIFY eingabeSeiteChanged)
    // The QSO entry rules and the twelve value pickers.
    Q_PROPERTY(TQSOEingabe *eingabe READ eingabe CONSTANT)
    Q_PROPERTY(TAppComboBoxTabelle *picker READ picker CONSTANT)

public:
    static constexpr const char kDienstName[] = "Thaupt2win";
    explicit Thaupt2win(THauptfensterHost &haupt, QObject *parent = nullptr);
    ~Thaupt2win() override;

    static Thaupt2win *create(QQmlEngine *, QJSEngine *);

    // The screens, one row each in the screen table.
    enum class Bildschirm {
        QSOEingabe,
        Hilfe,
        Datenschutz,
        Impressum,
        Kontakt,
        Infos,
        QSOAnsicht,
        EigDaten,
        Logbuch,
        QSOExport,
        AppLogbuchHinweis,
        ADIFImport,
        Statistik,
        Sicherungen,
    };
    // Opens a screen as its table row says.
    void Oeffne(Bildschirm b);
    // A screen's header back button, by its layout's objectName.
    Q_INVOKABLE void schliesseBildschirm(const QString &objectName);
    // Closes a screen as its table row says (its header's back button).
    void Schliesse(Bildschirm b);
    // A menu entry was chosen: the content shows and its screen opens.
    void MenueWahl(TMenuePunkt punkt);

    // The layout of a screen; QML finds a screen's layout by its objectName.
    [[nodiscard]] TMaxLayout &layout(Bildschirm b);
    Q_INVOKABLE TMaxLayout *bildschirm(const QString &objectName) const;
    TMaxLayout *LayoutQSOEingabe() { return &layout(Bildschirm::QSOEingabe); }
    TMaxLayout *LayoutLogbuch() { return &layout(Bildschirm::Logbuch); }
    TMaxLayout *LayoutQSOAnsicht() { return &layout(Bildschirm::QSOAnsicht); }
    TMaxLayout *LayoutQSOExport() { return &layout(Bildschirm::QSOExport); }
    TMaxLayout *LayoutEigDaten() { return &layout(Bildschirm::EigDaten); }
    TMaxLayout *LayoutInfos() { return &layout(Bildschirm::Infos); }
    TMaxLayout *layoutHilfe() { return &layout(Bildschirm::Hilfe); }
    TMaxLayout *layoutKontakt() { return &layout(Bildschirm::Kontakt); }
    TMaxLayout *layoutDatenschutz() { return &layout(Bildschirm::Datenschutz); }
    TMaxLayout *layoutImpressum() { return &layout(Bildschirm::Impressum); }
    TMaxLayout *LayoutAppLogbuchHinweis() { return &layout(Bildschirm::AppLogbuchHinweis); }
    TQSOListe &Liste() { return m_liste; }

    TQSOEingabe *eingabe() { return &m_eingabe; }
    TAppComboBoxTabelle *picker() { return &m_picker; }

    bool LayoutInhaltSichtbar() const { return m_LayoutInhaltSichtbar; }
    void setLayoutInhaltSichtbar(bool v);
    bool MultiViewLEEinstellungenOffen() const { return m_MultiViewLEEinstellungenOffen; }
    void setMultiViewLEEinstellungenOffen(bool o);
    bool RectQSOEingabeInAnsicht() const { return m_RectQSOEingabeInAnsicht; }
    int eingabeSeite() const { return m_eingabeSeite; }

    // Screens.
    Q_INVOKABLE void StartQSOEingabe() { Oeffne(Bildschirm::QSOEingabe); }
    Q_INVOKABLE void StartQSOListe() override { Oeffne(Bildschirm::Logbuch); }
    Q_INVOKABLE void ShowQSOAnsicht() { Oeffne(Bildschirm::QSOAnsicht); }
    Q_INVOKABLE void StartExport() { Oeffne(Bildschirm::QSOExport); }
    Q_INVOKABLE void StartQSOExport() { StartExport(); }
    Q_INVOKABLE void ShowEigDaten() override { Oeffne(Bildschirm::EigDaten); }
    Q_INVOKABLE void ShowInfos() { Oeffne(Bildschirm::Infos); }
    Q_INVOKABLE void ShowHilfe() { Oeffne(Bildschirm::Hilfe); }
    Q_INVOKABLE void ShowKontakt() { Oeffne(Bildschirm::Kontakt); }
    Q_INVOKABLE void ShowDatenschutz() { Oeffne(Bildschirm::Datenschutz); }
    Q_INVOKABLE void ShowImpressum() { Oeffne(Bildschirm::Impressum); }
    Q_INVOKABLE void ShowAppLogbuchHinweis() { Oeffne(Bildschirm::AppLogbuchHinweis); }
    Q_INVOKABLE void ShowSicherungen() { Oeffne(Bildschirm::Sicherungen); }
    // A click on an entry of the information list opens the page of its tag.
    Q_INVOKABLE void ListViewInfosItemClick(int tag);
    Q_INVOKABLE void HideAll() override;
    // Opens (true) or closes (false) the QSO entry layout.
    void ShowQSOEingabeLayout(bool oeffnen) override;

    // TQSOEingabeHost: what the entry rules need of the window.
    void Hinweis(const QString &ueberschrift, const QString &hinweis) override;
    void Gespeichert(const QString &ueberschrift, const QString &text) override;
    void Geaendert(const QString &ueberschrift, const QString &text,
                   std::function<bool(QString &fehler)> rueckgaengig) override;
    void HinweisDann(const QString &ueberschrift, const QString &hinweis, std::function<void()> geschlossen) override;
    void JaNeinFrage(const QString &ueberschrift, const QString &frage, bool vorgabe,
                     std::function<void(int)> antwort) override;
    void ToolBtns(const QString &s1, const QString &s2) override;
    void SetToolBtn2Enabled(bool enabled) override;
    [[nodiscard]] QString lQSOanz() const override;
    void setlQSOanz(const QString &s) override;
    void QSOEingabeGeoeffnet() override;
    void setLogbuchUeberschrift(const QString &s) override;

    // The content form's back step (TVKBackFunc).
    bool VKBack(bool bez, QString &sbez);
    TVKBackFunc VKBackFunc();
    Q_INVOKABLE bool zurueck();

    // Back steps of the screens' header bars.
    Q_INVOKABLE void btnLogbuchZurueckClick() { Schliesse(Bildschirm::Logbuch); }
    Q_INVOKABLE void btnQSOAnsichtZurueckClick() { Schliesse(Bildschirm::QSOAnsicht); }
    Q_INVOKABLE void btnQSOExportZurueckClick() { Schliesse(Bildschirm::QSOExport); }
    Q_INVOKABLE void btnEigDatenZurueckClick() { Schliesse(Bildschirm::EigDaten); }
    Q_INVOKABLE void btnInfosZurueckClick() { Schliesse(Bildschirm::Infos); }
    Q_INVOKABLE void btnHilfeZurueckClick() { Schliesse(Bildschirm::Hilfe); }
    Q_INVOKABLE void btnKontaktZurueckClick() { Schliesse(Bildschirm::Kontakt); }
    Q_INVOKABLE void btnDatenschutzZurueckClick() { Schliesse(Bildschirm::Datenschutz); }
    Q_INVOKABLE void btnImpressumZurueckClick() { Schliesse(Bildschirm::Impressum); }
    Q_INVOKABLE void btnAppLogbuchHinweisZurueckClick() { Schliesse(Bildschirm::AppLogbuchHinweis); }

    // Entry pages (forward and back, cyclic).
    Q_INVOKABLE void lqsoweiterClick();
    Q_INVOKABLE void lqsozurueckClick();

    // The main window's tool buttons, for the visible screen.
    Q_INVOKABLE void ToolBtn1click();
    Q_INVOKABLE void ToolBtn2click();

    // The PC link's share of the form (status bar, app logbook send); the
    // export's TExportLink is tethering()->form().
    TTetheringLeiste *tethering() { return &m_tethering; }

    // The remembered entry values ("Vorgabewerte") and the screens' rules.
    TVorgabewerte &Vorgabewerte() { return m_vorgabe; }
    TExportCtrl &ExportCtrl() { return m_export; }
    TEigDatenCtrl &EigDatenCtrl() { return m_eigDaten; }
    TADIFImportCtrl &ImportCtrl() { return m_import; }
    TFunkgeraetCtrl &FunkgeraetCtrl() { return m_funkgeraet; }
    // The undo bar at the bottom of the window.
    TRueckgaengigCtrl &Rueckgaengig() { return m_rueckgaengig; }
    // The statistics screen; its entities need setStationsDaten().
    TStatistikCtrl &StatistikCtrl() { return m_statistik; }

    // The close step: saves what must survive the program.
    void FormClose();
    // The main window's size changed.
    void FensterGeaendert();

Q_SIGNALS:
    void LayoutInhaltSichtbarChanged();
    void MultiViewLEEinstellungenOffenChanged();
    void RectQSOEingabeInAnsichtChanged();
    void eingabeSeiteChanged();
    // The entry summary is to show the current values again (Enter in the
    // own-data pickers or in the export's "Datum bis").
    void ZusammenfassungAktualisieren();

private:
    struct Zeile;
    static const Zeile kBildschirme[];
    [[nodiscard]] static const Zeile &ZeileVon(Bildschirm b);
    [[nodiscard]] static std::vector<std::unique_ptr<TMaxLayout>> bauLayouts();

    // The screens' own steps that the table names.
    void eingabeOeffnen();
    bool eingabeVorigeSeite(bool bez);
    bool listeFilterZuerst(bool bez);
    void listeVorbereiten();
    void listeLaden();
    void ansichtVorbereiten();
    void ansichtBeendet();
    void exportKnoepfe();
    void eigeneDatenZeigen();
    void hinweisSchliessen();
    void sicherungenLesen();
    void statistikOeffnen();
    void eingabeKnopf1();
    void eingabeKnopf2();
    void listeKnopf1();
    void listeKnopf2();
    void exportKnopf1();
    void exportKnopf2();

    void setRectQSOEingabeInAnsicht(bool v);
    void verdrahteExportDaten();
    // The export runs: an open calendar of its date range closes first.
    void schliesseExportKalender();
    void setEingabeSeite(int s);
    // Closes a screen with the slide-out, the content form's back step
    // giving the label that follows.
    void schliesseAnimiert(TMaxLayout &l);

    THauptfensterHost &m_haupt;
    // One layout per row of the screen table, in its order.
    std::vector<std::unique_ptr<TMaxLayout>> m_layouts = bauLayouts();

    bool m_LayoutInhaltSichtbar = true;
    bool m_MultiViewLEEinstellungenOffen = false;
    bool m_RectQSOEingabeInAnsicht = false;
    int m_eingabeSeite = 0;

    TTetheringLeiste m_tethering{nullptr};

    // Screen controllers. The pickers first: they load their histories at creation; then the
    // remembered values, the store and the entry rules that use them.
    TAppComboBoxTabelle m_picker;
    TVorgabewerte m_vorgabe;
    TQSOEingabe m_eingabe;
    // The logbook list asks and tells through the program's dialogs.
    std::unique_ptr<TQSOListeMeldungen> m_listeMeldungen;
    TQSOListe m_liste;
    TExportCtrl m_export;
    TEigDatenCtrl m_eigDaten;
    TInfosCtrl m_infos{nullptr};
    TStatistikCtrl m_statistik{oLogbuch(), {}, nullptr};
    TADIFImportCtrl m_import{oLogbuch()};
    // Radio and rotator on the entry: follows the entry's pickers.
    TFunkgeraetCtrl m_funkgeraet{m_eingabe, nullptr};
    // Last: it holds undo steps of the list and the entry, so it goes first.
    TRueckgaengigCtrl m_rueckgaengig{nullptr};
};

inline Thaupt2win &oHaupt2win()
{
    return Thaupt2win::dienst();
}
