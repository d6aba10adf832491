#pragma once

#include "TSingleton.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class TAppComboBox;
class TAppComboBoxTabelle;
class TVorgabewerte;
class QQmlEngine;
class QJSEngine;

// Rules of the own-data screen "Eigene QSO-Angaben": the operator callsign
// and locator pickers of the picker table with their histories
// ("meincall.txt", "meinloc.txt") and the file "eigdaten.txt". The texts are the remembered own data of the content
// form (`slastMeinCall`, `slastMeinLoc`), so the entry summary and the next
// QSO see every change at once. It follows the two pickers' Enter and leave
// events itself, wherever they are shown. QML reaches it as the singleton
// TEigDatenCtrl.
class TEigDatenCtrl
    : public QObject
    , public TSingleton<TEigDatenCtrl>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString meinCall READ meinCall WRITE setMeinCall NOTIFY meinCallChanged)
    Q_PROPERTY(QString meinLoc READ meinLoc WRITE setMeinLoc NOTIFY meinLocChanged)

public:
    static constexpr const char kDienstName[] = "TEigDatenCtrl";
    enum Feld { MeinCall = 0, MeinLoc = 1 };
    Q_ENUM(Feld)

    static constexpr qreal kNiedrigGrenze = 350;

    // Works on the content form's remembered values and the own-data
    // pickers of its picker table (which hold the histories).
    TEigDatenCtrl(TVorgabewerte &vorgabewerte, TAppComboBoxTabelle &picker, QObject *parent = nullptr);
    ~TEigDatenCtrl() override;

    static TEigDatenCtrl *create(QQmlEngine *, QJSEngine *);

    QString meinCall() const;
    QString meinLoc() const;
    // Every change is remembered at once (not yet written) and shown in
    // the picker.
    void setMeinCall(const QString &text);
    void setMeinLoc(const QString &text);

    // Enter in a picker: its text enters its history (saved with at most 10
    // values), "eigdaten.txt" is written and the entry summary refreshed.
    // Returns the field that takes the focus next (the other one).
    Q_INVOKABLE int Bestaetigt(int feld);
    // Leaving a picker: history and "eigdaten.txt" as on Enter.
    Q_INVOKABLE void Verlassen(int feld);

    // What a picker accepts, in upper case: the callsign and locator
    // characters of the picker table.
    Q_INVOKABLE static QString Bereinigt(int feld, const QString &text);

    // Low content area: the picture moves into the left column.
    Q_INVOKABLE static bool BildLinks(qreal hoehe) { return hoehe < kNiedrigGrenze; }

Q_SIGNALS:
    void meinCallChanged();
    void meinLocChanged();
    void zusammenfassungGeaendert();

private:
    void speichere(int feld);
    TAppComboBox *picker(int feld) const;

    TVorgabewerte &m_vorgabewerte;
    TAppComboBoxTabelle &m_picker;
};
