#pragma once

#include "TGeraetEinstellung.h"

#include <QString>

// One reading of a device: frequency and Hamlib mode of a radio, or the
// azimuth of a rotator.
struct TGeraetWert
{
    qint64 hz = 0;
    QString mode;
    double azimut = 0.0;
};

// Access to one device. Every call may block (serial timeouts, network), so
// only the device's worker thread calls it. Replaced in tests.
class TGeraetZugang
{
public:
    virtual ~TGeraetZugang() = default;
    // Opens the device; on failure a German text naming the port or address.
    virtual bool oeffnen(const TGeraetEinstellung &einstellung, QString &fehler) = 0;
    virtual void schliessen() = 0;
    // Reads the current values; false when the device no longer answers.
    virtual bool abfragen(TGeraetWert &wert) = 0;
    // Turns a rotator; a radio has nothing to turn.
    virtual bool drehen(double azimut, QString &fehler) = 0;

    // German reason for a Hamlib error code.
    [[nodiscard]] static QString HamlibGrund(int code);
    // The port as the user wrote it, or a German placeholder when empty.
    [[nodiscard]] static QString AnschlussName(const TGeraetEinstellung &einstellung);
    // Checks the port setting before Hamlib sees it (model 2 needs
    // host:port); empty when it is usable.
    [[nodiscard]] static QString PruefeAnschluss(const QString &geraet, const TGeraetEinstellung &einstellung,
                                                 bool seriell);
};
