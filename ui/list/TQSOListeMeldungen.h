#pragma once

#include "TDialogAntwort.h"

#include <QString>
#include <QtGlobal>

#include <functional>

// How the logbook list talks to the user: a notice and a yes/no question
// whose answer (a TDialogAntwort: yes, no, anything else for a closed dialog)
// goes to a continuation. The program's dialog service implements it; tests record
// the calls and answer them.
class TQSOListeMeldungen
{
public:
    static constexpr int kJa = mrYes;
    static constexpr int kNein = mrNo;

    virtual ~TQSOListeMeldungen() = default;
    virtual void Hinweis(const QString &ueberschrift, const QString &text) = 0;
    virtual void JaNeinFrage(const QString &ueberschrift, const QString &text, bool jaVorgabe,
                             std::function<void(int)> antwort) = 0;
    // A QSO was deleted: rueckgaengig puts it back (true when done, else
    // false with a German text, empty when reported already). The program
    // offers it on its undo bar.
    virtual void Geloescht(std::function<bool(QString &fehler)> rueckgaengig) { Q_UNUSED(rueckgaengig); }
};
