#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QStringView>

// One QSO of the logbook with its 14 fields by name, in record order. It is
// what travels between the list, the entry rules and the views (QML reads
// qso.Freq); TLogbuch stores it as one line.
//
// vorhanden tells a QSO from none at all (an empty list has no selection):
// a QSO made from no values is not there, while one made from values is,
// even when they are all empty (an empty line of the file is a QSO too).
class TQSO
{
    Q_GADGET
    Q_PROPERTY(QString Call MEMBER Call)
    Q_PROPERTY(QString Datum MEMBER Datum)
    Q_PROPERTY(QString UTC MEMBER UTC)
    Q_PROPERTY(QString Mode MEMBER Mode)
    Q_PROPERTY(QString Freq MEMBER Freq)
    Q_PROPERTY(QString RSTs MEMBER RSTs)
    Q_PROPERTY(QString RSTr MEMBER RSTr)
    Q_PROPERTY(QString Name MEMBER Name)
    Q_PROPERTY(QString QTH MEMBER QTH)
    Q_PROPERTY(QString Loc MEMBER Loc)
    Q_PROPERTY(QString DOK MEMBER DOK)
    Q_PROPERTY(QString Bemerkung MEMBER Bemerkung)
    Q_PROPERTY(QString MeinCall MEMBER MeinCall)
    Q_PROPERTY(QString MeinLoc MEMBER MeinLoc)
    Q_PROPERTY(bool vorhanden MEMBER vorhanden)

public:
    // Declared so that no brace list fills the fields by position.
    TQSO() = default;

    QString Call;
    QString Datum;
    QString UTC;
    QString Mode;
    QString Freq;
    QString RSTs;
    QString RSTr;
    QString Name;
    QString QTH;
    QString Loc;
    QString DOK;
    QString Bemerkung;
    QString MeinCall;
    QString MeinLoc;
    bool vorhanden = false;

    // From values in record order: missing ones are empty, entries after
    // the 14th are ignored; no values give a QSO that is not there.
    [[nodiscard]] static TQSO AusWerten(const QStringList &werte);
    // The fields of a stored line as the field reader gives them.
    [[nodiscard]] static TQSO AusZeile(QStringView zeile);

    // The 14 values in record order; empty when the QSO is not there, so a
    // search for it in the file finds nothing.
    [[nodiscard]] QStringList Werte() const;
    // The record line as stored (TLogbuch::QSOZeile).
    [[nodiscard]] QString Zeile() const;

    friend bool operator==(const TQSO &a, const TQSO &b)
    {
        return a.vorhanden == b.vorhanden && a.Werte() == b.Werte();
    }
    friend bool operator!=(const TQSO &a, const TQSO &b) { return !(a == b); }
};

Q_DECLARE_METATYPE(TQSO)
