import QtQuick
import Brisko

// The text objects "Text1" ... "Text14" of one list item, placed by the
// column table of TQSOListe for the list's width (the same placement for the
// header item and every row). Values are not clipped to their columns.
// With large text the table's places (for the width divided by the list's
// factor) and the text grow by that factor together; the rows' heights and
// the text's place in them by the large-text factor.
// Plain text items written out one by one: the list builds a screenful of
// rows at every load, and a repeater per row costs a third more.
Item {
    id: spalten

    // The row as a named QSO (TQSO; the header: the captions as one).
    property var qso
    // The entity of the row's call (the header: the column's caption).
    property string land
    property int yOffset: TQSOListe.yZeile
    property bool kopf: false
    // Placement by field: {x, sichtbar}.
    readonly property var lage: TQSOListe.lage
    readonly property real faktor: Stil.listenFaktor(width)

    component Spalte: Text {
        required property int feld
        // The item whose columns these are (the inline component cannot see its ids).
        required property var tabelle
        objectName: "Text" + feld
        x: tabelle.lage[feld - 1].x * tabelle.faktor
        y: tabelle.yOffset * Stil.schriftFaktor
        visible: tabelle.lage[feld - 1].sichtbar
        textFormat: Text.PlainText
        font.bold: tabelle.kopf
        font.pixelSize: Stil.basisRoh * tabelle.faktor
        color: tabelle.kopf ? Stil.spaltenKopfText : Stil.spaltenText
        // A row reads as one sentence (its own name); the head's captions are column heads.
        Accessible.role: Accessible.ColumnHeader
        Accessible.name: text
        Accessible.ignored: !tabelle.kopf
    }

    Spalte { feld: 1; tabelle: spalten; text: spalten.qso ? spalten.qso.Call : "" }
    Spalte { feld: 2; tabelle: spalten; text: spalten.qso ? spalten.qso.Datum : "" }
    Spalte { feld: 3; tabelle: spalten; text: spalten.qso ? spalten.qso.UTC : "" }
    Spalte { feld: 4; tabelle: spalten; text: spalten.qso ? spalten.qso.Mode : "" }
    Spalte { feld: 5; tabelle: spalten; text: spalten.qso ? spalten.qso.Freq : "" }
    Spalte { feld: 6; tabelle: spalten; text: spalten.qso ? spalten.qso.RSTs : "" }
    Spalte { feld: 7; tabelle: spalten; text: spalten.qso ? spalten.qso.RSTr : "" }
    Spalte { feld: 8; tabelle: spalten; text: spalten.qso ? spalten.qso.Name : "" }
    Spalte { feld: 9; tabelle: spalten; text: spalten.qso ? spalten.qso.QTH : "" }
    Spalte { feld: 10; tabelle: spalten; text: spalten.qso ? spalten.qso.Loc : "" }
    Spalte { feld: 11; tabelle: spalten; text: spalten.qso ? spalten.qso.DOK : "" }
    Spalte { feld: 12; tabelle: spalten; text: spalten.qso ? spalten.qso.Bemerkung : "" }
    Spalte { feld: 13; tabelle: spalten; text: spalten.qso ? spalten.qso.MeinCall : "" }
    Spalte { feld: 14; tabelle: spalten; text: spalten.qso ? spalten.qso.MeinLoc : "" }
    Text {
        objectName: "TextLand"
        x: TQSOListe.landX * spalten.faktor
        width: TQSOListe.landBreite * spalten.faktor
        elide: Text.ElideRight
        y: spalten.yOffset * Stil.schriftFaktor
        visible: TQSOListe.landSichtbar
        text: spalten.land
        textFormat: Text.PlainText
        font.bold: spalten.kopf
        font.pixelSize: Stil.basisRoh * spalten.faktor
        color: spalten.kopf ? Stil.spaltenKopfText : Stil.spaltenText
        Accessible.role: Accessible.ColumnHeader
        Accessible.name: text
        Accessible.ignored: !spalten.kopf
    }
}
