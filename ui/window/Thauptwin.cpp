/*
 * Holds the main window's state for the QML side. It owns the tool-bar buttons (TKnopf children),
 * picks a small, wide or tall arrangement from the window size, computes the tool-bar widths, and
 * passes menu, back-key, F12 and tool-button actions on to the content form once it exists. The
 * constructor hides every button and lays out for the default 1280x800 size. FormShow queues
 * ShowWin, which creates the content form and opens QSO entry. FormResize reruns
 * LayoutHauptResize, which ends in TopToolBarResize unless the QSO view is showing. Closing goes
 * through FormCloseQuery or BeendenOhneFrage; both call FormClose on the content and then the quit
 * function.
 */
#include "Thauptwin.h"

#include "QmlSingleton.h"
#include "TDialogService.h"
#include "TKnopf.h"
#include "TScreenObj.h"
#include "Thaupt2win.h"
#include "ToMessages.h"
#include "ToSetups.h"
#include "UiLog.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTimer>
#include <QVariantMap>

#include <algorithm>
#include <exception>
#include <iterator>

namespace {
// TopToolBarResize swaps these texts: the long forms when the bar is 700 or wider, the short forms
// below that. Only these exact strings are swapped; any other button text stays as set.
const QString kEingabefelderLeeren = QStringLiteral("Eingabefelder leeren");
const QString kLeeren = QStringLiteral("Leeren");
const QString kQSOSpeichern = QStringLiteral("QSO speichern");
const QString kSpeichern = QStringLiteral("Speichern");
const QString kSpeichernF12 = QStringLiteral("Speichern [F12]");
// Below this window width (a phone: no F12 key) the save button drops its
// key hint, so it stays on one line.
constexpr double kOhneTastenhinweis = 480;

// One row of kMenue. kopf marks a header row, and header rows carry TMenuePunkt::Keiner as their
// tag.
struct MenueEintrag
{
    const char *text;
    bool kopf;
    const char *bild;
    TMenuePunkt tag;
};

// Rows of the main menu: headers (no entry) and entries.
const MenueEintrag kMenue[] = {
    {"Logbuch", true, "", TMenuePunkt::Keiner},
    {"QSO-Eingabe", false, "edit_48", TMenuePunkt::QSOEingabe},
    {"QSO-Liste", false, "liste_48", TMenuePunkt::QSOListe},
    {"Aktionen", true, "", TMenuePunkt::Keiner},
    {"ADIF-Export", false, "export_48", TMenuePunkt::Export},
    {"ADIF-Import", false, "import_48", TMenuePunkt::ADIFImport},
    {"Eigene Angaben", false, "eigenedaten_48", TMenuePunkt::EigeneAngaben},
    {"Weitere", true, "", TMenuePunkt::Keiner},
    {"Statistik", false, "statistik_48", TMenuePunkt::Statistik},
    {"Sicherungen", false, "sicherungen_48", TMenuePunkt::Sicherungen},
    {"Hilfe & Infos", false, "ueber_48", TMenuePunkt::Infos},
};
} // namespace

// Each TKnopf is created with this object as parent. m_beenden defaults to quitting the
// application, and setBeenden can replace it.
Thauptwin::Thauptwin(QObject *parent)
    : QObject(parent)
    , m_MasterButton(new TKnopf(QStringLiteral("MasterButton"), this))
    , m_BtnZurueck(new TKnopf(QStringLiteral("BtnZurueck"), this))
    , m_lzurueck(new TKnopf(QStringLiteral("lzurueck"), this))
    , m_ToolBtn1(new TKnopf(QStringLiteral("ToolBtn1"), this))
    , m_ToolBtn2(new TKnopf(QStringLiteral("ToolBtn2"), this))
    , m_lQSOanz(new TKnopf(QStringLiteral("lQSOanz"), this, QStringLiteral("0 QSO")))
    , m_MasterBtnQSOEingabeText(
          new TKnopf(QStringLiteral("MasterBtnQSOEingabeText"), this, QStringLiteral("Optionen ...")))
    , m_MasterBtnQSOEingabe(new TKnopf(QStringLiteral("MasterBtnQSOEingabe"), this))
    , m_btnvkback(new TKnopf(QStringLiteral("btnvkback"), this))
    , m_btnsqlmonitor(new TKnopf(QStringLiteral("btnsqlmonitor"), this, QStringLiteral("SQL")))
    , m_beenden([] { QCoreApplication::quit(); })
{
    // The side items change the room left for the action buttons.
    for (TKnopf *k : {m_MasterButton, m_BtnZurueck, m_lQSOanz, m_MasterBtnQSOEingabeText, m_ToolBtn1, m_ToolBtn2}) {
        connect(k, &TKnopf::sichtbarChanged, this, &Thauptwin::TopToolBarResize);
    }
    // A new back label changes BtnZurueckBreite from 48 to 80, so the bar is laid out again.
    connect(m_BtnZurueck, &TKnopf::textChanged, this, &Thauptwin::TopToolBarResize);
    FormCreate();
}

Thauptwin::~Thauptwin()
{
    // The content form goes first: its screens call back into this window.
    m_inhalt.reset();
}

// Returns the instance from qmlSingleton, so QML and C++ share one object. The engine arguments
// are not used.
Thauptwin *Thauptwin::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton<Thauptwin>();
}

void Thauptwin::FormCreate()
{
    for (TKnopf *k : {m_btnsqlmonitor, m_btnvkback, m_MasterButton, m_ToolBtn1, m_ToolBtn2, m_MasterBtnQSOEingabeText,
                      m_MasterBtnQSOEingabe, m_lzurueck, m_lQSOanz})
        k->setSichtbar(false);
    m_PanelMenueSichtbar = false;
    m_LayoutInhaltSichtbar = true;
    m_lzurueck->setText(QString());
    DoScale();
    LayoutHauptResize();
    // Marks the QSO entry row before any content exists; ShowWin opens that screen later.
    MenueMarkieren(TMenuePunkt::QSOEingabe);
    forminitok = true;
}

void Thauptwin::DoScale()
{
    // A GlobScale of zero or below falls back to 1.0, which also keeps FormResize from dividing by
    // zero. DoScale closes the drawer as well.
    ascale = oSetups().GlobScale > 0 ? oSetups().GlobScale : 1.0;
    m_drawerOffen = false;
}

// Emits only on a real change, so a binding in QML that writes the value back does not loop.
void Thauptwin::setDrawerOffen(bool o)
{
    if (o == m_drawerOffen)
        return;
    m_drawerOffen = o;
    Q_EMIT drawerOffenChanged();
}

void Thauptwin::setMenueAuswahl(int zeile)
{
    if (zeile == m_menueAuswahl)
        return;
    m_menueAuswahl = zeile;
    Q_EMIT menueAuswahlChanged();
}

// Builds one map per kMenue row with the keys text, kopf, bild and tag. tag is the enum as an int,
// which QML passes back to ListViewHauptmenueItemClick.
QVariantList Thauptwin::menueZeilen() const
{
    QVariantList liste;
    for (const MenueEintrag &z : kMenue) {
        liste.append(QVariantMap{{QStringLiteral("text"), QString::fromUtf8(z.text)},
                                 {QStringLiteral("kopf"), z.kopf},
                                 {QStringLiteral("bild"), QString::fromLatin1(z.bild)},
                                 {QStringLiteral("tag"), static_cast<int>(z.tag)}});
    }
    return liste;
}

// Linear search for the first row with this tag; for example, QSOListe gives 2, because row 0 is
// the "Logbuch" header. Without the early -1, Keiner would match the header at row 0.
int Thauptwin::MenueZeile(TMenuePunkt punkt)
{
    if (punkt == TMenuePunkt::Keiner)
        return -1;
    for (int i = 0; i < int(std::size(kMenue)); ++i) {
        if (kMenue[i].tag == punkt)
            return i;
    }
    return -1;
}

void Thauptwin::MenueMarkieren(TMenuePunkt punkt)
{
    // An unknown point leaves the current selection unchanged.
    const int zeile = MenueZeile(punkt);
    if (zeile >= 0)
        setMenueAuswahl(zeile);
}

void Thauptwin::MenueSchliessen()
{
    setDrawerOffen(false);
}

void Thauptwin::FormResize(double breite, double hoehe)
{
    // Zero or negative sizes, as before QML has a size, are ignored.
    if (breite <= 0 || hoehe <= 0)
        return;
    // Sizes are kept in unscaled units: with ascale 2, a 1200x800 window becomes 600x400 and is
    // treated as Klein. An unchanged size returns early, so neither the layout nor
    // FensterGeaendert runs.
    const QSizeF neu(breite / ascale, hoehe / ascale);
    if (neu == m_fenster)
        return;
    m_fenster = neu;
    LayoutHauptResize();
    // The back button follows the narrow rule when the window changes.
    if (m_inhalt)
        m_inhalt->FensterGeaendert();
}

void Thauptwin::FormShow()
{
    // showinit makes every later call a no-op.
    if (showinit)
        return;
    showinit = true;
    // Queued: the window's own loading finishes first (its size, the dialog
    // host), and the content still comes before the window's first frame.
    QTimer::singleShot(0, this, &Thauptwin::ShowWin);
}

void Thauptwin::ShowWin()
{
    // The content form is created only on the first call. Every call hides all screens and reopens
    // QSO entry.
    if (!m_inhalt) {
        m_inhalt = std::make_unique<Thaupt2win>(*this);
        // Passes on the flag stored by SetzeHintergrundFrei, which may have been set before the
        // content existed.
        m_inhalt->eingabe()->SetzeHintergrundFrei(m_hintergrundFrei);
        // A small screen takes the content straight into LayoutHaupt.
        m_inhaltImLayoutHaupt = oScreen().width() <= 600 || oScreen().height() <= 600;
        TAppCtrl::MasterButtonVisible(*m_MasterButton, false);
        Q_EMIT inhaltChanged();
    }
    LayoutHauptResize();
    // HideAll comes before the menu click, so only the entry screen is left open.
    m_inhalt->HideAll();
    ListViewHauptmenueItemClick(static_cast<int>(TMenuePunkt::QSOEingabe));
}

void Thauptwin::SetzeHintergrundFrei(bool frei)
{
    m_hintergrundFrei = frei;
    if (m_inhalt)
        m_inhalt->eingabe()->SetzeHintergrundFrei(frei);
}

// While the QSO view is visible, nothing changes. Otherwise, either side at 600 or below gives
// Klein, a wider-than-tall window gives Breit, and anything else gives Hoch. Examples: 1280x500
// gives Klein, 1024x768 gives Breit, and 800x800 or 700x900 gives Hoch.
void Thauptwin::LayoutHauptResize()
{
    if (m_inhalt && m_inhalt->LayoutQSOAnsicht()->sichtbar())
        return;
    const double w = m_fenster.width();
    const double h = m_fenster.height();
    m_LayoutTRVKopfSichtbar = h >= 500;
    // Klein leaves toolbarImInhalt, LayoutInhaltSichtbar and the back-button visibility as the
    // previous arrangement set them.
    if (w <= 600 || h <= 600) {
        m_anordnung = Klein;
        TAppCtrl::MasterButtonVisible(*m_MasterButton, true);
        m_rectmenueTopSichtbar = false;
        m_menueImDrawer = true;
        m_LayoutTRVKopfObenAbstand = 0;
    } else if (w > h) {
        m_anordnung = Breit;
        m_menueImDrawer = false;
        m_rectmenueTopSichtbar = true;
        m_lineMenueRechtsSichtbar = true;
        TAppCtrl::MasterButtonVisible(*m_MasterButton, false);
        m_toolbarImInhalt = true;
        m_LayoutInhaltSichtbar = true;
        m_BtnZurueck->setSichtbar(false);
        m_lzurueck->setSichtbar(false);
        m_LayoutTRVKopfObenAbstand = 30;
        setDrawerOffen(false);
    } else {
        m_anordnung = Hoch;
        m_menueImDrawer = true;
        m_rectmenueTopSichtbar = false;
        m_lineMenueRechtsSichtbar = false;
        TAppCtrl::MasterButtonVisible(*m_MasterButton, true);
        m_toolbarImInhalt = false;
        m_LayoutInhaltSichtbar = true;
        m_BtnZurueckLinkerRand = 40;
        // In Hoch the back button shows only when lzurueck has a text.
        m_BtnZurueck->setSichtbar(!m_lzurueck->text().isEmpty());
        m_LayoutTRVKopfObenAbstand = 0;
    }
    // Only Hoch keeps the left margin of 40 for the back button.
    if (m_anordnung != Hoch)
        m_BtnZurueckLinkerRand = 0;
    m_PanelMenueSichtbar = true;
    Q_EMIT anordnungChanged();
    TopToolBarResize();
}

double Thauptwin::BtnZurueckBreite() const
{
    return m_BtnZurueck->text().isEmpty() ? 48 : 80;
}

double Thauptwin::MasterBtnQSOEingabeTextBreite() const
{
    return 80;
}

// Example: in Breit with the tool bar in the content, a 700 window leaves a 450 bar, so the margin
// is 4. Without the side menu, 700 gives 20.
double Thauptwin::MasterBtnQSOEingabeTextRand() const
{
    // Below 480 the margins shrink so the action buttons keep room.
    const double toolbar =
        m_toolbarImInhalt && m_anordnung == Breit ? m_fenster.width() - kMenueBreite : m_fenster.width();
    return toolbar < 480 ? 4 : 20;
}

void Thauptwin::TopToolBarResize()
{
    // In Breit the permanent side menu takes kMenueBreite (250) from the bar. Unlike
    // MasterBtnQSOEingabeTextRand, this check ignores toolbarImInhalt.
    const double toolbar = m_anordnung == Breit ? m_fenster.width() - kMenueBreite : m_fenster.width();
    // Outer (LayoutToolBtn) is what the side items leave free.
    double aussen = toolbar;
    if (m_MasterButton->sichtbar())
        aussen -= kMasterButtonBreite;
    if (m_BtnZurueck->sichtbar())
        aussen -= m_BtnZurueckLinkerRand + BtnZurueckBreite();
    if (m_lQSOanz->sichtbar())
        aussen -= klQSOanzBreite;
    if (m_MasterBtnQSOEingabeText->sichtbar())
        aussen -= MasterBtnQSOEingabeTextBreite() + 2 * MasterBtnQSOEingabeTextRand();
    aussen = std::max(0.0, aussen);

    const bool b1 = m_ToolBtn1->sichtbar();
    const bool b2 = m_ToolBtn2->sichtbar();
    double inner;
    // m_ohneTastenhinweis records that the short text was set here, so the text with the key hint
    // returns only in that case. The check uses the window width, not the bar width.
    if (m_fenster.width() < kOhneTastenhinweis && m_ToolBtn2->text() == kSpeichernF12) {
        m_ohneTastenhinweis = true;
        m_ToolBtn2->setText(kSpeichern);
    } else if (m_fenster.width() >= kOhneTastenhinweis && m_ohneTastenhinweis) {
        m_ohneTastenhinweis = false;
        m_ToolBtn2->setText(kSpeichernF12);
    }
    // Example: a 400 Klein window with the master button, the count and the options text (rand 4)
    // gives aussen 400-48-40-88=224. Then inner=56, need=230, inner becomes 230, is capped to 224,
    // margins drop to 10, and inner ends at 210.
    if (toolbar < 700) {
        if (m_ToolBtn1->text() == kEingabefelderLeeren)
            m_ToolBtn1->setText(kLeeren);
        if (m_ToolBtn2->text() == kQSOSpeichern)
            m_ToolBtn2->setText(kSpeichern);
        inner = aussen / 4;
        m_b1r = 20;
        m_b2l = 20;
        m_b1w = m_b2w = 95;
    } else {
        m_b1r = 20;
        m_b2l = 20;
        // Example: a 1280 Breit bar is 1030 wide; with the count and the options text (80+40),
        // aussen is 870. inner 500 is below 1.5*440, so the margins drop to 10 and inner becomes
        // 420.
        m_b1w = m_b2w = 200;
        inner = 500;
        if (m_ToolBtn1->text() == kLeeren)
            m_ToolBtn1->setText(kEingabefelderLeeren);
        if (m_ToolBtn2->text() == kSpeichern)
            m_ToolBtn2->setText(kQSOSpeichern);
    }
    double need = m_b1w + m_b1r + m_b2w + m_b2l;
    if (inner < need)
        inner = need;
    if (inner > aussen)
        inner = aussen;
    // Below 1.5 times the need, the margins shrink to 10 and inner becomes exactly the new need.
    // That may exceed aussen, which the last step handles.
    if (inner < 1.5 * need) {
        m_b1r = 10;
        m_b2l = 10;
        need = m_b1w + m_b1r + m_b2w + m_b2l;
        inner = need;
    }
    // A single visible button takes only its own width and no margin on its inner side.
    if (b2 && !b1) {
        inner = m_b2w;
        m_b2l = 0;
    } else if (b1 && !b2) {
        inner = m_b1w;
        m_b1r = 0;
    }
    // On a very small tool bar the buttons share what is there instead of
    // running over the side items.
    if (inner > aussen) {
        // Example: aussen 150 with both buttons visible and margins of 10 gives platz 142, widths
        // of (142-20)/2=61 each, and inner 142.
        const double platz = std::max(0.0, aussen - 8); // 4 free at each side
        if (b1 && b2) {
            m_b1w = m_b2w = std::max(0.0, (platz - m_b1r - m_b2l) / 2);
            inner = m_b1w + m_b1r + m_b2w + m_b2l;
        } else if (b1 || b2) {
            m_b1w = m_b2w = platz;
            inner = platz;
        } else {
            inner = platz;
        }
    }
    m_aussen = aussen;
    m_inner = inner;
    Q_EMIT toolbarChanged();
}

void Thauptwin::QSOAnzahlAnzeigen(int anzahl, bool zweizeilig)
{
    // For example, 12 gives "12\r\nQSO" on two lines or "12 QSO" on one.
    m_lQSOanz->setText(QString::number(anzahl) + (zweizeilig ? QStringLiteral("\r\nQSO") : QStringLiteral(" QSO")));
}

void Thauptwin::ToolBtnsSichtbar(bool sichtbar)
{
    // A button with an empty text stays hidden even when sichtbar is true.
    m_ToolBtn1->setSichtbar(sichtbar && !m_ToolBtn1->text().isEmpty());
    m_ToolBtn2->setSichtbar(sichtbar && !m_ToolBtn2->text().isEmpty());
}

void Thauptwin::SetToolBtn2Enabled(bool enabled)
{
    m_ToolBtn2->setAktiv(enabled);
}

void Thauptwin::ZurueckSichtbar(bool sichtbar)
{
    m_BtnZurueck->setSichtbar(sichtbar);
}

void Thauptwin::ZurueckLeeren()
{
    m_BtnZurueck->setSichtbar(false);
    m_lzurueck->setText(QString());
}

void Thauptwin::EingabeOptionenSichtbar(bool sichtbar)
{
    // Showing turns on only the text variant; hiding turns off both variants.
    if (sichtbar) {
        TAppCtrl::MasterButtonVisible(*m_MasterBtnQSOEingabeText, true);
        return;
    }
    TAppCtrl::MasterButtonVisible(*m_MasterBtnQSOEingabe, false);
    TAppCtrl::MasterButtonVisible(*m_MasterBtnQSOEingabeText, false);
}

void Thauptwin::QSOAnzahlSichtbar(bool sichtbar)
{
    m_lQSOanz->setSichtbar(sichtbar);
}

QString Thauptwin::QSOAnzahlText() const
{
    return m_lQSOanz->text();
}

void Thauptwin::setQSOAnzahlText(const QString &s)
{
    m_lQSOanz->setText(s);
}

void Thauptwin::ToolBtns(const QString &s1, const QString &s2)
{
    // New texts: first, as setting a text may already lay out the bar.
    m_ohneTastenhinweis = false;
    m_ToolBtn1->setText(s1);
    m_ToolBtn1->setSichtbar(!s1.isEmpty());
    m_ToolBtn2->setText(s2);
    m_ToolBtn2->setSichtbar(!s2.isEmpty());
    TopToolBarResize();
}

bool Thauptwin::VKBack(bool bez, QString &sbez)
{
    try {
        // The content form gets the step first. If it declines and bez is false, fensterSchliessen
        // is emitted; with bez true nothing is emitted, and the result is still true. An exception
        // from the content is logged and returns false.
        sbez.clear();
        if (m_inhalt && m_inhalt->VKBack(bez, sbez))
            return true;
        if (!bez)
            Q_EMIT fensterSchliessen();
        return true;
    } catch (const std::exception &ex) {
        qCWarning(lcUi) << "back key failed:" << ex.what();
        return false;
    }
}

TVKBackFunc Thauptwin::VKBackFunc()
{
    // The function captures this, so it must not be called after this object is destroyed.
    return [this](bool bez, QString &sbez) { return VKBack(bez, sbez); };
}

void Thauptwin::btnvkbackClick()
{
    QString s;
    VKBack(false, s);
}

void Thauptwin::btnhidehauptmenueClick()
{
    setDrawerOffen(false);
}

void Thauptwin::ToolBtn1Click()
{
    if (m_inhalt)
        m_inhalt->ToolBtn1click();
}

void Thauptwin::ToolBtn2Click()
{
    if (m_inhalt)
        m_inhalt->ToolBtn2click();
}

void Thauptwin::ListViewHauptmenueItemClick(int tag)
{
    // Header rows and unknown tags open nothing.
    if (m_inhalt)
        m_inhalt->MenueWahl(static_cast<TMenuePunkt>(tag));
}

bool Thauptwin::FormKeyUp(int key, bool keyboardVisible)
{
    switch (key) {
    case Qt::Key_Back:
    case Qt::Key_Escape: {
        // With the on-screen keyboard up, returning false leaves the key to the keyboard. An open
        // drawer closes first and uses up the key.
        if (keyboardVisible)
            return false;
        if (m_drawerOffen) {
            setDrawerOffen(false);
            return true;
        }
        QString s;
        return VKBack(false, s);
    }
    case Qt::Key_F12:
        // On the entry F12 runs the checks also while the button is
        // disabled (empty call), so the user learns what is missing.
        if (m_ToolBtn2->sichtbar() && (m_ToolBtn2->aktiv() || (m_inhalt && m_inhalt->LayoutQSOEingabe()->offen())))
            ToolBtn2Click();
        // The QSO view hides the tool buttons; F12 still changes its QSO.
        else if (m_inhalt && m_inhalt->LayoutQSOAnsicht()->offen())
            m_inhalt->Liste().Aendern();
        // F12 is reported as used even when neither branch acts.
        return true;
    default:
        return false;
    }
}

bool Thauptwin::FormCloseQuery()
{
    // True after an earlier "yes" or after BeendenOhneFrage, so every later close passes without
    // asking.
    if (m_closeantwort)
        return true;
    // A second close while the question is open is refused quietly.
    if (m_frageOffen)
        return false;
    m_frageOffen = true;
    bool beenden = false;
    // beenden is read right after this call, so the code relies on the callback running before
    // JaNeinFrage returns. m_frageOffen covers a close request that arrives during the question.
    oMessages().JaNeinFrage(QStringLiteral("Brisko"), QStringLiteral("App beenden?"), QString(), true,
                            [&beenden](int antwort) { beenden = antwort == mrYes; });
    m_frageOffen = false;
    // A "no" leaves m_closeantwort false, so the next close asks again.
    m_closeantwort = beenden;
    if (beenden) {
        FormClose();
        if (m_beenden)
            m_beenden();
    }
    return beenden;
}

void Thauptwin::BeendenOhneFrage()
{
    // The window's close, which follows the quit, is then allowed.
    m_closeantwort = true;
    FormClose();
    // If setBeenden installed an empty function, the application exits with code 0 instead.
    if (m_beenden)
        m_beenden();
    else
        QCoreApplication::exit(0);
}

void Thauptwin::FormClose()
{
    if (m_inhalt)
        m_inhalt->FormClose();
}

void Thauptwin::setViewport(double y, bool offset)
{
    // Emits only when y or offset actually changes.
    if (y == m_viewportY && offset == m_FNeedOffset)
        return;
    m_viewportY = y;
    m_FNeedOffset = offset;
    Q_EMIT viewportChanged();
}

void Thauptwin::FormVirtualKeyboardShown(const QRectF &bounds)
{
    FKBBounds = bounds;
}

void Thauptwin::FormVirtualKeyboardHidden()
{
    // With the bounds cleared, later focus changes no longer shift the view.
    FKBBounds = QRectF();
    setViewport(0, false);
}

void Thauptwin::FormFocusChanged(const QRectF &control, bool istEdit)
{
    // A one-line edit whose bottom reaches below the keyboard's top shifts the view by the
    // overlap: keyboard top 500 and edit bottom 560 give viewportY 60 with FNeedOffset true. Any
    // other focus resets the shift to 0.
    if (istEdit && !FKBBounds.isEmpty() && control.intersects(FKBBounds) && FKBBounds.top() < control.bottom()) {
        setViewport(control.bottom() - FKBBounds.top(), true);
        return;
    }
    setViewport(0, false);
}
