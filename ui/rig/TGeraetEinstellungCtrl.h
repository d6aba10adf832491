#pragma once

#include "TGeraetEinstellung.h"
#include "TGeraetModellListe.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

class TGeraetDienst;

// One device's section of the entry's settings drawer ("Funkgerät" or
// "Rotor"): the values being edited, Hamlib's model list, and the device's
// state and error. uebernehmen() writes the group of BRISKO.conf and restarts
// the device with it, so nothing waits for a restart of the program.
class TGeraetEinstellungCtrl : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the radio controller")
    Q_PROPERTY(int modell READ modell WRITE setModell NOTIFY wertGeaendert)
    Q_PROPERTY(QString modellText READ modellText NOTIFY wertGeaendert)
    Q_PROPERTY(QString anschluss READ anschluss WRITE setAnschluss NOTIFY wertGeaendert)
    Q_PROPERTY(int baud READ baud WRITE setBaud NOTIFY wertGeaendert)
    Q_PROPERTY(int abfrage READ abfrage WRITE setAbfrage NOTIFY wertGeaendert)
    Q_PROPERTY(QString datenmode READ datenmode WRITE setDatenmode NOTIFY wertGeaendert)
    // The values shown differ from those the device runs with.
    Q_PROPERTY(bool geaendert READ geaendert NOTIFY wertGeaendert)
    Q_PROPERTY(bool aktiv READ aktiv NOTIFY zustandGeaendert)
    Q_PROPERTY(QString zustandText READ zustandText NOTIFY zustandGeaendert)
    // A setting that never reached the device, or a settings file that
    // could not be written.
    Q_PROPERTY(QString fehler READ fehler NOTIFY zustandGeaendert)
    Q_PROPERTY(TGeraetModellListe *modelle READ modelle CONSTANT)

public:
    using ModellQuelle = std::function<QList<TGeraetModell>()>;

    TGeraetEinstellungCtrl(TGeraetDienst &dienst, ModellQuelle quelle, QObject *parent);

    [[nodiscard]] int modell() const { return m_wert.modell; }
    void setModell(int modell);
    [[nodiscard]] QString modellText() const { return m_modelle.Anzeige(m_wert.modell); }
    [[nodiscard]] const QString &anschluss() const { return m_wert.anschluss; }
    void setAnschluss(const QString &anschluss);
    [[nodiscard]] int baud() const { return m_wert.baud; }
    void setBaud(int baud);
    [[nodiscard]] int abfrage() const { return m_wert.abfrageMs; }
    void setAbfrage(int ms);
    [[nodiscard]] const QString &datenmode() const { return m_wert.datenmode; }
    void setDatenmode(const QString &mode);
    [[nodiscard]] bool geaendert() const;
    [[nodiscard]] bool aktiv() const;
    [[nodiscard]] QString zustandText() const;
    [[nodiscard]] QString fehler() const;
    [[nodiscard]] TGeraetModellListe *modelle() { return &m_modelle; }
    [[nodiscard]] const TGeraetEinstellung &wert() const { return m_wert; }

    // Reads Hamlib's model list off the screen thread, once.
    Q_INVOKABLE void ladeModelle();
    // Writes the values into BRISKO.conf and restarts the device with them;
    // false (and fehler) when the file could not be written.
    Q_INVOKABLE bool uebernehmen();
    // Shows the values the device runs with again.
    Q_INVOKABLE void verwerfen();

Q_SIGNALS:
    void wertGeaendert();
    void zustandGeaendert();

private:
    void setzeWert(const TGeraetEinstellung &neu);

    TGeraetDienst &m_dienst;
    ModellQuelle m_quelle;
    TGeraetModellListe m_modelle;
    TGeraetEinstellung m_wert;
    QString m_schreibFehler;
    bool m_laedt = false;
};
