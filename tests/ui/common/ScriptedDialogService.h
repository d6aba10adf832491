#pragma once

#include "TDialogService.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Test double of the dialog service: records every dialog and answers from a
// script. A modal dialog takes the next scripted answer, or its default
// button when the script is empty; a notice stays open until the test
// answers it with antworteNichtModal().
class ScriptedDialogService : public TDialogService
{
public:
    struct Aufruf
    {
        TDialogDaten daten;
        bool modal = false;
        int antwort = 0; // 0 while a notice is still open
    };

    int ZeigeModal(const TDialogDaten &d) override
    {
        int antwort = d.vorgabe;
        if (!antworten.isEmpty())
            antwort = antworten.takeFirst();
        aufrufe.append({d, true, antwort});
        return antwort;
    }

    void ZeigeNichtModal(const TDialogDaten &d, std::function<void(int)> fertig) override
    {
        aufrufe.append({d, false, 0});
        offen.append({int(aufrufe.size()) - 1, std::move(fertig)});
    }

    void ZeigeKurzmeldung(const QString &ueberschrift, const QString &text) override
    {
        kurzmeldungen.append(ueberschrift + QStringLiteral(" | ") + text);
    }

    // Presses a button of the oldest open notice; false when none is open.
    bool antworteNichtModal(int code)
    {
        if (offen.isEmpty())
            return false;
        auto o = offen.takeFirst();
        aufrufe[o.index].antwort = code;
        if (o.fertig)
            o.fertig(code);
        return true;
    }

    void leeren()
    {
        aufrufe.clear();
        offen.clear();
        antworten.clear();
        kurzmeldungen.clear();
    }

    QList<int> antworten; // answers for the next modal dialogs
    QList<Aufruf> aufrufe;
    QStringList kurzmeldungen; // "heading | text" of each short message

private:
    struct Offen
    {
        int index;
        std::function<void(int)> fertig;
    };
    QList<Offen> offen;
};
