#pragma once

#include "TAppCtrl.h"
#include "THauptfensterHost.h"
#include "TSingleton.h"

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class QJSEngine;
class QQmlEngine;
class TKnopf;
class TScreenObj;
class Thaupt2win;
class ToMessages;
class ToSetups;

// The main window: menu, tool bar with its two action buttons, back
// navigation, keys, close question and the arrangement for small, wide and
// tall windows. The QML window (qml/Main.qml, qml/window/) binds to it.
class Thauptwin
    : public QObject
    , public THauptfensterHost
    , public TSingleton<Thauptwin, ToSetups, ToMessages, TScreenObj>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // Buttons and labels of the tool bar (objectNames as in the QML).
    Q_PROPERTY(TKnopf *MasterButton READ MasterButton CONSTANT)
    Q_PROPERTY(TKnopf *BtnZurueck READ BtnZurueck CONSTANT)
    Q_PROPERTY(TKnopf *lzurueck READ lzurueck CONSTANT)
    Q_PROPERTY(TKnopf *ToolBtn1 READ ToolBtn1 CONSTANT)
    Q_PROPERTY(TKnopf *ToolBtn2 READ ToolBtn2 CONSTANT)
    Q_PROPERTY(TKnopf *lQSOanz READ lQSOanz CONSTANT)
    Q_PROPERTY(TKnopf *MasterBtnQSOEingabeText READ MasterBtnQSOEingabeText CONSTANT)
    Q_PROPERTY(TKnopf *MasterBtnQSOEingabe READ MasterBtnQSOEingabe CONSTANT)
    Q_PROPERTY(TKnopf *btnvkback READ btnvkback CONSTANT)
    Q_PROPERTY(TKnopf *btnsqlmonitor READ btnsqlmonitor CONSTANT)

    // Arrangement.
    Q_PROPERTY(int anordnung READ anordnung NOTIFY anordnungChanged)
    Q_PROPERTY(bool PanelMenueSichtbar READ PanelMenueSichtbar NOTIFY anordnungChanged)
    Q_PROPERTY(bool menueImDrawer READ menueImDrawer NOTIFY anordnungChanged)
    Q_PROPERTY(bool rectmenueTopSichtbar READ rectmenueTopSichtbar NOTIFY anordnungChanged)
    Q_PROPERTY(bool lineMenueRechtsSichtbar READ lineMenueRechtsSichtbar NOTIFY anordnungChanged)
    Q_PROPERTY(bool toolbarImInhalt READ toolbarImInhalt NOTIFY anordnungChanged)
    Q_PROPERTY(bool LayoutInhaltSichtbar READ LayoutInhaltSichtbar NOTIFY anordnungChanged)
    Q_PROPERTY(bool LayoutTRVKopfSichtbar READ LayoutTRVKopfSichtbar NOTIFY anordnungChanged)
    Q_PROPERTY(double LayoutTRVKopfObenAbstand READ LayoutTRVKopfObenAbstand NOTIFY anordnungChanged)
    Q_PROPERTY(double BtnZurueckLinkerRand READ BtnZurueckLinkerRand NOTIFY anordnungChanged)
    Q_PROPERTY(bool inhaltImLayoutHaupt READ inhaltImLayoutHaupt NOTIFY inhaltChanged)
    Q_PROPERTY(bool drawerOffen READ drawerOffen WRITE setDrawerOffen NOTIFY drawerOffenChanged)

    // Tool bar geometry (TopToolBarResize).
    Q_PROPERTY(double LayoutToolBtnBreite READ LayoutToolBtnBreite NOTIFY toolbarChanged)
    Q_PROPERTY(double LayoutToolBtnInnerBreite READ LayoutToolBtnInnerBreite NOTIFY toolbarChanged)
    Q_PROPERTY(double ToolBtn1Breite READ ToolBtn1Breite NOTIFY toolbarChanged)
    Q_PROPERTY(double ToolBtn2Breite READ ToolBtn2Breite NOTIFY toolbarChanged)
    Q_PROPERTY(double ToolBtn1RandRechts READ ToolBtn1RandRechts NOTIFY toolbarChanged)
    Q_PROPERTY(double ToolBtn2RandLinks READ ToolBtn2RandLinks NOTIFY toolbarChanged)
    Q_PROPERTY(double MasterBtnQSOEingabeTextBreite READ MasterBtnQSOEingabeTextBreite NOTIFY toolbarChanged)
    Q_PROPERTY(double MasterBtnQSOEingabeTextRand READ MasterBtnQSOEingabeTextRand NOTIFY toolbarChanged)
    // Widths of the side items; the arrangement subtracts them from the bar.
    Q_PROPERTY(double MasterButtonBreite READ MasterButtonBreite CONSTANT)
    Q_PROPERTY(double BtnZurueckBreite READ BtnZurueckBreite NOTIFY toolbarChanged)
    Q_PROPERTY(double lQSOanzBreite READ lQSOanzBreite CONSTANT)
    // Width of the permanent side menu and of the menu drawer.
    Q_PROPERTY(double menueBreite READ menueBreite CONSTANT)

    // Main menu.
    Q_PROPERTY(QVariantList menueZeilen READ menueZeilen CONSTANT)
    Q_PROPERTY(int menueAuswahl READ menueAuswahl NOTIFY menueAuswahlChanged)

    // Content form (exists after ShowWin).
    Q_PROPERTY(bool inhaltBereit READ inhaltBereit NOTIFY inhaltChanged)

    // On-screen keyboard.
    Q_PROPERTY(double viewportY READ viewportY NOTIFY viewportChanged)
    Q_PROPERTY(bool FNeedOffset READ FNeedOffset NOTIFY viewportChanged)

public:
    static constexpr const char kDienstName[] = "Thauptwin";
    // No default argument: Qt 6.4 would build a second instance for QML
    // from a default constructor instead of calling create().
    explicit Thauptwin(QObject *parent);
    ~Thauptwin() override;

    static Thauptwin *create(QQmlEngine *, QJSEngine *);

    enum Anordnung { Klein = 0, Breit = 1, Hoch = 2 };
    Q_ENUM(Anordnung)

    static constexpr double kMenueBreite = 250;
    static constexpr double kMasterButtonBreite = 48;
    static constexpr double klQSOanzBreite = 40;

    TKnopf *MasterButton() const { return m_MasterButton; }
    TKnopf *BtnZurueck() const { return m_BtnZurueck; }
    TKnopf *lzurueck() const { return m_lzurueck; }
    TKnopf *ToolBtn1() const { return m_ToolBtn1; }
    TKnopf *ToolBtn2() const { return m_ToolBtn2; }
    TKnopf *lQSOanz() const { return m_lQSOanz; }
    TKnopf *MasterBtnQSOEingabeText() const { return m_MasterBtnQSOEingabeText; }
    TKnopf *MasterBtnQSOEingabe() const { return m_MasterBtnQSOEingabe; }
    TKnopf *btnvkback() const { return m_btnvkback; }
    TKnopf *btnsqlmonitor() const { return m_btnsqlmonitor; }

    int anordnung() const { return m_anordnung; }
    bool PanelMenueSichtbar() const { return m_PanelMenueSichtbar; }
    bool menueImDrawer() const { return m_menueImDrawer; }
    bool rectmenueTopSichtbar() const { return m_rectmenueTopSichtbar; }
    bool lineMenueRechtsSichtbar() const { return m_lineMenueRechtsSichtbar; }
    bool toolbarImInhalt() const { return m_toolbarImInhalt; }
    bool LayoutInhaltSichtbar() const { return m_LayoutInhaltSichtbar; }
    bool LayoutTRVKopfSichtbar() const { return m_LayoutTRVKopfSichtbar; }
    double LayoutTRVKopfObenAbstand() const { return m_LayoutTRVKopfObenAbstand; }
    double BtnZurueckLinkerRand() const { return m_BtnZurueckLinkerRand; }
    bool inhaltImLayoutHaupt() const { return m_inhaltImLayoutHaupt; }
    bool drawerOffen() const { return m_drawerOffen; }
    void setDrawerOffen(bool o);

    double LayoutToolBtnBreite() const { return m_aussen; }
    double LayoutToolBtnInnerBreite() const { return m_inner; }
    double ToolBtn1Breite() const { return m_b1w; }
    double ToolBtn2Breite() const { return m_b2w; }
    double ToolBtn1RandRechts() const { return m_b1r; }
    double ToolBtn2RandLinks() const { return m_b2l; }
    double MasterBtnQSOEingabeTextBreite() const;
    double MasterBtnQSOEingabeTextRand() const;
    static double MasterButtonBreite() { return kMasterButtonBreite; }
    // 48 for the arrow alone, 80 with a back label.
    double BtnZurueckBreite() const;
    static double lQSOanzBreite() { return klQSOanzBreite; }
    static double menueBreite() { return kMenueBreite; }

    QVariantList menueZeilen() const;
    int menueAuswahl() const { return m_menueAuswahl; }
    // Selects the menu row marking the open screen.
    void setMenueAuswahl(int zeile);
    // The row of a menu entry; -1 for none.
    static int MenueZeile(TMenuePunkt punkt);

    bool inhaltBereit() const { return m_inhalt != nullptr; }
    // The content form; nullptr before ShowWin.
    Thaupt2win *inhalt() const { return m_inhalt.get(); }

    double viewportY() const { return m_viewportY; }
    bool FNeedOffset() const { return m_FNeedOffset; }

    // TVKBackToolbar
    QSizeF Hauptfenstergroesse() const override { return m_fenster; }
    TKnopf &BtnZurueckKnopf() override { return *m_BtnZurueck; }
    TKnopf &lzurueckLabel() override { return *m_lzurueck; }

    // The window's (LayoutHaupt's) size changed: arrangement and tool bar.
    Q_INVOKABLE void FormResize(double breite, double hoehe);
    // First show: calls ShowWin once, as soon as the window has loaded, so
    // the entry is in the window's first frame.
    Q_INVOKABLE void FormShow();
    // Creates the content form (once), arranges, opens QSO entry.
    Q_INVOKABLE void ShowWin();
    // False: the entry holds its background work (call index, station
    // hint) until set true; the program frees it after its first frame.
    void SetzeHintergrundFrei(bool frei);
    void DoScale();
    void LayoutHauptResize();
    Q_INVOKABLE void TopToolBarResize();
    // Texts of the two action buttons; an empty text hides its button.
    Q_INVOKABLE void ToolBtns(const QString &s1, const QString &s2) override;

    // THauptfensterHost: what the content form sets on the window.
    void ToolBtnsSichtbar(bool sichtbar) override;
    void SetToolBtn2Enabled(bool enabled) override;
    void ZurueckSichtbar(bool sichtbar) override;
    void ZurueckLeeren() override;
    void EingabeOptionenSichtbar(bool sichtbar) override;
    void QSOAnzahlSichtbar(bool sichtbar) override;
    [[nodiscard]] QString QSOAnzahlText() const override;
    void setQSOAnzahlText(const QString &s) override;
    // The QSO count label: the number and "QSO", on two lines (after the
    // list was filled, or when QSO entry opens on "0 QSO") or on one (after
    // a save).
    void QSOAnzahlAnzeigen(int anzahl, bool zweizeilig) override;
    void MenueMarkieren(TMenuePunkt punkt) override;
    void MenueSchliessen() override;

    // The main back step (TVKBackFunc).
    bool VKBack(bool bez, QString &sbez);
    TVKBackFunc VKBackFunc() override;
    // BtnZurueck, btnvkback and lzurueck.
    Q_INVOKABLE void btnvkbackClick();
    Q_INVOKABLE void btnhidehauptmenueClick();
    Q_INVOKABLE void ToolBtn1Click();
    Q_INVOKABLE void ToolBtn2Click();
    Q_INVOKABLE void btnsqlmonitorClick() { }
    // A menu row was clicked: tag is its TMenuePunkt (QML hands it as int).
    Q_INVOKABLE void ListViewHauptmenueItemClick(int tag);
    // Key released: back key and Escape step back, F12 is ToolBtn2 (in the
    // QSO view, where the tool buttons are hidden: change its QSO).
    // Returns whether the key was used. keyboardVisible: the on-screen
    // keyboard is up (the back key then belongs to it).
    Q_INVOKABLE bool FormKeyUp(int key, bool keyboardVisible = false);

    // Whether the window may close now; otherwise asks "App beenden?".
    Q_INVOKABLE bool FormCloseQuery();
    Q_INVOKABLE void FormClose();
    // Ends the program without the question (asked from outside: logout,
    // `kill`), through the same close step as after "Ja".
    void BeendenOhneFrage();
    bool closeantwort() const { return m_closeantwort; }

    // On-screen keyboard (rectangle in window coordinates).
    Q_INVOKABLE void FormVirtualKeyboardShown(const QRectF &bounds);
    Q_INVOKABLE void FormVirtualKeyboardHidden();
    // Focus check: the focused control's rectangle in window coordinates
    // (without the current shift) and whether it is a one-line edit.
    Q_INVOKABLE void FormFocusChanged(const QRectF &control, bool istEdit);

    // What ends the program after "Ja" (default: quit the application).
    void setBeenden(std::function<void()> beenden) { m_beenden = std::move(beenden); }

    bool showinit = false;
    bool m_hintergrundFrei = true;
    bool forminitok = false;
    double ascale = 1.0;
    QRectF FKBBounds;

Q_SIGNALS:
    void anordnungChanged();
    void inhaltChanged();
    void drawerOffenChanged();
    void toolbarChanged();
    void menueAuswahlChanged();
    void viewportChanged();
    // The window is to close (back step with nothing left to close).
    void fensterSchliessen();

private:
    void FormCreate();
    void setViewport(double y, bool offset);

    TKnopf *m_MasterButton;
    TKnopf *m_BtnZurueck;
    TKnopf *m_lzurueck;
    TKnopf *m_ToolBtn1;
    TKnopf *m_ToolBtn2;
    TKnopf *m_lQSOanz;
    TKnopf *m_MasterBtnQSOEingabeText;
    TKnopf *m_MasterBtnQSOEingabe;
    TKnopf *m_btnvkback;
    TKnopf *m_btnsqlmonitor;

    QSizeF m_fenster{1280, 800};
    int m_anordnung = Breit;
    bool m_PanelMenueSichtbar = false;
    // The save button shows "Speichern" for "Speichern [F12]" (narrow window).
    bool m_ohneTastenhinweis = false;
    bool m_menueImDrawer = false;
    bool m_rectmenueTopSichtbar = false;
    bool m_lineMenueRechtsSichtbar = false;
    bool m_toolbarImInhalt = false;
    bool m_LayoutInhaltSichtbar = true;
    bool m_LayoutTRVKopfSichtbar = true;
    double m_LayoutTRVKopfObenAbstand = 0;
    double m_BtnZurueckLinkerRand = 0;
    bool m_inhaltImLayoutHaupt = false;
    bool m_drawerOffen = false;

    double m_aussen = 0, m_inner = 0, m_b1w = 90, m_b2w = 90, m_b1r = 10, m_b2l = 10;

    int m_menueAuswahl = -1;
    bool m_closeantwort = false;
    bool m_frageOffen = false;
    double m_viewportY = 0;
    bool m_FNeedOffset = false;

    std::function<void()> m_beenden;
    std::unique_ptr<Thaupt2win> m_inhalt;
};

inline Thauptwin &oHauptwin()
{
    return Thauptwin::dienst();
}
