#pragma once

#include "TGeraetZugang.h"

struct s_rig;

// A radio through Hamlib's rig API (serial/USB models, or model 2 "NET
// rigctl" talking to rigctld).
class THamlibRig : public TGeraetZugang
{
public:
    THamlibRig();
    ~THamlibRig() override;
    bool oeffnen(const TGeraetEinstellung &einstellung, QString &fehler) override;
    void schliessen() override;
    bool abfragen(TGeraetWert &wert) override;
    bool drehen(double azimut, QString &fehler) override;

private:
    s_rig *m_rig = nullptr;
};
