#pragma once

#include "TGeraetDienst.h"
#include "TSingleton.h"

// The antenna rotator through Hamlib: reports its azimuth and turns it to a
// station's heading. Settings in BRISKO.conf [Rotor].
class TRotor
    : public TGeraetDienst
    , public TSingleton<TRotor>
{
    Q_OBJECT
    Q_PROPERTY(double azimut READ azimut NOTIFY azimutGeaendert)
public:
    static constexpr const char kDienstName[] = "TRotor";

    explicit TRotor(QObject *parent = nullptr);
    ~TRotor() override;

    // The last azimuth read (degrees); -1 before the first reading.
    [[nodiscard]] double azimut() const { return m_azimut; }

    // Turns to the heading (short path) or its opposite (long path); the
    // answer comes as gedreht(). False when no rotator is set.
    Q_INVOKABLE bool drehe(double richtung, bool langerWeg = false);

signals:
    void azimutGeaendert(double azimut);
    // Result of drehe(): on failure a German text naming the port.
    void gedreht(bool ok, const QString &fehler);

protected:
    void neuerWert(qint64 hz, const QString &mode, double azimut) override;
    [[nodiscard]] QString wertText() const override;
    void drehErgebnis(bool ok, const QString &fehler) override;

private:
    double m_azimut = -1.0;
};

inline TRotor &oRotor()
{
    return TRotor::dienst();
}
