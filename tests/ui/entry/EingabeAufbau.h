#pragma once

#include "EingabeHostDouble.h"
#include "TAppComboBoxTabelle.h"
#include "TLogbuch.h"
#include "TQSOEingabe.h"
#include "TStationsDaten.h"
#include "TVorgabewerte.h"

// One entry with its pickers, last values, store and a recording window on
// a temporary folder; with the station data given (it must outlive this).
struct EingabeAufbau
{
    explicit EingabeAufbau(const QString &dir, TStationsDaten *daten = TStationsDaten::Programm())
        : picker(dir)
        , vorgabe(dir)
        , logbuch(dir)
        , e(&picker, &vorgabe, &logbuch, &host, nullptr, daten)
    { }
    TAppComboBoxTabelle picker;
    TVorgabewerte vorgabe;
    TLogbuch logbuch;
    EingabeHostDouble host;
    TQSOEingabe e;

    static void tippe(TAppComboBox *c, const QString &s) { c->eingabe(s); }
};
