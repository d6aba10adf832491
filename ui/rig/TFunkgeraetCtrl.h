#pragma once

#include "TGeraetEinstellungCtrl.h"
#include "TSingleton.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class TAppComboBox;
class TFunkgeraet;
class TQSOEingabe;
class TRotor;

// The radio and the rotator on the entry screen. While "Frequenz und Mode
// vom Funkgerät" is on, the frequency and mode pickers follow the radio:
// each change of the radio is written once, through the same rules as a
// value the user chose, so a value the user types stays until the radio
// changes again. The radio never writes into a picker the user is editing
// (focus and a changed text), nor into a stored QSO that is viewed or
// changed; a change it missed there is written when the entry is its own
// again. "Antenne drehen" turns the rotator to the station's heading.
// One instance, a member of the content form; QML reaches it as a singleton.
class TFunkgeraetCtrl
    : public QObject
    , public TSingleton<TFunkgeraetCtrl, TFunkgeraet, TRotor>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // A radio is set: the switch and the state line are shown.
    Q_PROPERTY(bool funkgeraetGesetzt READ funkgeraetGesetzt NOTIFY zustandGeaendert)
    Q_PROPERTY(bool uebernehmen READ uebernehmen WRITE setUebernehmen NOTIFY uebernehmenGeaendert)
    // "Funkgerät: 7,074 MHz SSB", "Funkgerät nicht erreichbar", or the
    // German error of a wrong setting.
    Q_PROPERTY(QString zustandText READ zustandText NOTIFY zustandGeaendert)
    Q_PROPERTY(bool zustandFehler READ zustandFehler NOTIFY zustandGeaendert)
    // The heading to the station in degrees; below 0: unknown.
    Q_PROPERTY(double peilung READ peilung WRITE setPeilung NOTIFY peilungGeaendert)
    Q_PROPERTY(bool drehenSichtbar READ drehenSichtbar NOTIFY drehenGeaendert)
    // The rotator's answer to the last turn: empty, or its German error.
    Q_PROPERTY(QString drehMeldung READ drehMeldung NOTIFY drehenGeaendert)
    Q_PROPERTY(TGeraetEinstellungCtrl *funkgeraet READ funkgeraet CONSTANT)
    Q_PROPERTY(TGeraetEinstellungCtrl *rotor READ rotor CONSTANT)

public:
    static constexpr const char kDienstName[] = "TFunkgeraetCtrl";
    // BRISKO.conf [Funkgeraet]: whether the entry follows the radio.
    static constexpr const char kSchluesselUebernehmen[] = "Uebernehmen";

    // No default argument: Qt 6.4 would build a second instance for QML
    // from a default constructor instead of calling create().
    TFunkgeraetCtrl(TQSOEingabe &eingabe, QObject *parent);
    ~TFunkgeraetCtrl() override;

    static TFunkgeraetCtrl *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] bool funkgeraetGesetzt() const;
    [[nodiscard]] bool uebernehmen() const { return m_uebernehmen; }
    void setUebernehmen(bool an);
    [[nodiscard]] QString zustandText() const;
    [[nodiscard]] bool zustandFehler() const;
    [[nodiscard]] double peilung() const { return m_peilung; }
    void setPeilung(double grad);
    [[nodiscard]] bool drehenSichtbar() const;
    [[nodiscard]] const QString &drehMeldung() const { return m_drehMeldung; }
    [[nodiscard]] TGeraetEinstellungCtrl *funkgeraet() { return &m_funkEinstellung; }
    [[nodiscard]] TGeraetEinstellungCtrl *rotor() { return &m_rotorEinstellung; }

    // Sends the heading to the rotator (short path, or the long path);
    // false when no rotator is set or no heading is known.
    Q_INVOKABLE bool antenneDrehen(bool langerWeg);

Q_SIGNALS:
    void zustandGeaendert();
    void uebernehmenGeaendert();
    void peilungGeaendert();
    void drehenGeaendert();

private:
    void frequenzVomFunkgeraet();
    void modeVomFunkgeraet();
    // Writes what the radio missed while a stored QSO was in the fields.
    void nachholen();
    [[nodiscard]] bool darfSchreiben(const TAppComboBox *c) const;

    TQSOEingabe &m_eingabe;
    TFunkgeraet &m_funk;
    TRotor &m_rotor;
    TGeraetEinstellungCtrl m_funkEinstellung;
    TGeraetEinstellungCtrl m_rotorEinstellung;
    bool m_uebernehmen = true;
    bool m_frequenzOffen = false;
    bool m_modeOffen = false;
    bool m_warFremd = false;
    double m_peilung = -1.0;
    QString m_drehMeldung;
    // The picker texts when they got the focus: a different text now is an
    // edit in progress.
    QString m_freqBeimEintritt;
    QString m_modeBeimEintritt;
};

inline TFunkgeraetCtrl &oFunkgeraetCtrl()
{
    return TFunkgeraetCtrl::dienst();
}
