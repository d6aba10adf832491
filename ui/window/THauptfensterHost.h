#pragma once

#include "TAppCtrl.h"

#include <QString>

// The entries of the main menu, by the tag each menu row carries; the
// window's menu click and the screen that marks its row both speak in these.
enum class TMenuePunkt : int {
    Keiner = 0,
    QSOEingabe = 1,
    QSOListe = 2,
    Export = 3,
    EigeneAngaben = 5,
    Infos = 6,
    ADIFImport = 7,
    Statistik = 8,
    Sicherungen = 9,
};

// What the content form needs of the main window around it: the two action
// buttons, the back button and its label, the QSO count, the entry options
// button, the menu's marked row and the window's own back step. The main
// window implements it; tests may use a double.
class THauptfensterHost : public TVKBackToolbar
{
public:
    // Texts of the two action buttons; an empty text hides its button.
    virtual void ToolBtns(const QString &s1, const QString &s2) = 0;
    // Hides both action buttons (false) or shows each that has a text (true).
    virtual void ToolBtnsSichtbar(bool sichtbar) = 0;
    virtual void SetToolBtn2Enabled(bool enabled) = 0;
    // The back button shown or hidden without changing its label.
    virtual void ZurueckSichtbar(bool sichtbar) = 0;
    // No back step offered: button hidden, remembered label cleared.
    virtual void ZurueckLeeren() = 0;
    // The entry's "Optionen ..." button (and its never-shown picture twin).
    virtual void EingabeOptionenSichtbar(bool sichtbar) = 0;
    // The QSO count label.
    virtual void QSOAnzahlSichtbar(bool sichtbar) = 0;
    [[nodiscard]] virtual QString QSOAnzahlText() const = 0;
    virtual void setQSOAnzahlText(const QString &s) = 0;
    virtual void QSOAnzahlAnzeigen(int anzahl, bool zweizeilig) = 0;
    // The menu row of the open screen is marked; the menu drawer closes.
    virtual void MenueMarkieren(TMenuePunkt punkt) = 0;
    virtual void MenueSchliessen() = 0;
    // The window's back step, which asks the content form first.
    virtual TVKBackFunc VKBackFunc() = 0;
};
