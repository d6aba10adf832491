#pragma once

#include <QList>
#include <QString>

// One entry of Hamlib's model list.
struct TGeraetModell
{
    int modell = 0;
    QString hersteller;
    QString name;

    bool operator==(const TGeraetModell &) const = default;
};

// Hamlib's own lists of the radio and rotator models it drives, sorted by
// maker and name. Reading them touches no device, only Hamlib's tables.
class TGeraetModelle
{
public:
    [[nodiscard]] static QList<TGeraetModell> Funkgeraete();
    [[nodiscard]] static QList<TGeraetModell> Rotoren();
};
