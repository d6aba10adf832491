#pragma once

#include "TGeraetDienst.h"
#include "TSingleton.h"

// The radio (CAT through Hamlib): frequency and mode for the QSO entry.
// Settings in BRISKO.conf [Funkgeraet]. Signals arrive on the owner's thread
// and only when a value changed, so a value the user typed stays until the
// radio changes again.
class TFunkgeraet
    : public TGeraetDienst
    , public TSingleton<TFunkgeraet>
{
    Q_OBJECT
    Q_PROPERTY(QString frequenzText READ frequenzText NOTIFY frequenzGeaendert)
    Q_PROPERTY(QString mode READ mode NOTIFY modeGeaendert)
public:
    static constexpr const char kDienstName[] = "TFunkgeraet";

    explicit TFunkgeraet(QObject *parent = nullptr);
    ~TFunkgeraet() override;

    [[nodiscard]] qint64 hz() const { return m_hz; }
    // "7,074"; empty before the first reading.
    [[nodiscard]] QString frequenzText() const;
    // The logbook mode of the last reading that had one ("SSB"); empty
    // before.
    [[nodiscard]] const QString &mode() const { return m_mode; }
    // The radio's own mode name of the last reading ("USB", "PKTUSB").
    [[nodiscard]] const QString &hamlibMode() const { return m_hamlibMode; }

signals:
    void frequenzGeaendert(qint64 hz, const QString &frequenzText);
    void modeGeaendert(const QString &mode);

protected:
    void neuerWert(qint64 hz, const QString &mode, double azimut) override;
    [[nodiscard]] QString wertText() const override;

private:
    qint64 m_hz = -1;
    QString m_hamlibMode;
    QString m_mode;
};

inline TFunkgeraet &oFunkgeraet()
{
    return TFunkgeraet::dienst();
}
