#pragma once

#include "TGeraetZugang.h"

struct s_rot;

// A rotator through Hamlib's rotator API (serial models, or model 2 "NET
// rotctl" talking to rotctld).
class THamlibRot : public TGeraetZugang
{
public:
    THamlibRot();
    ~THamlibRot() override;
    bool oeffnen(const TGeraetEinstellung &einstellung, QString &fehler) override;
    void schliessen() override;
    bool abfragen(TGeraetWert &wert) override;
    bool drehen(double azimut, QString &fehler) override;

private:
    s_rot *m_rot = nullptr;
    QString m_anschluss;
};
