#pragma once

#include "TDialogAntwort.h"

#include <QList>
#include <QString>

#include <functional>

enum class TDialogArt { Bestaetigung, Information, Warnung, Fehler };

// One message dialog: its type, the text (heading, blank line, text), its
// buttons as answer codes and the default button that Enter answers.
struct TDialogDaten
{
    TDialogArt art = TDialogArt::Information;
    QString titel; // window title; empty: the type's own caption
    QString text;
    QList<int> knoepfe;
    int vorgabe = mrOk;

    // The answer Escape gives: cancel, else no, else OK.
    [[nodiscard]] int escapeAntwort() const
    {
        if (knoepfe.contains(mrCancel))
            return mrCancel;
        if (knoepfe.contains(mrNo))
            return mrNo;
        return mrOk;
    }
};

// Where ToMessages shows its dialogs: the window's QML dialogs in the
// program, a scripted double in tests.
class TDialogService
{
public:
    virtual ~TDialogService() = default;
    // Shows the dialog and returns the answer once the user has given it.
    virtual int ZeigeModal(const TDialogDaten &d) = 0;
    // Shows the dialog and returns at once; fertig receives the answer later.
    virtual void ZeigeNichtModal(const TDialogDaten &d, std::function<void(int)> fertig) = 0;
    // A short confirmation at the bottom of the window that closes by itself
    // and never takes the keyboard focus, so typing goes on undisturbed.
    virtual void ZeigeKurzmeldung(const QString &ueberschrift, const QString &text) = 0;
};
