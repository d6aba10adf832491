import QtQuick
import Brisko

// The text objects "Text1" ... "Text14" of one list item, placed by the
// column table of TQSOListe for the list's width (the same placement for the
// header item and every row). Values are not clipped to their columns.
// Plain text items written out one by one: the list builds a screenful of
// rows at every load, and a repeater per row costs a third more.
Item {
    id: spalten

    // The 14 values by field (1 ... 14 at 0 ... 13).
    property var texte: []
    // The entity of the row's call (the header: the column's caption).
    property string land
    property int yOffset: TQSOListe.yZeile
    property bool kopf: false
    // Placement by field: {x, sichtbar}.
    readonly property var lage: TQSOListe.lage

    component Spalte: Text {
        required property int feld
        // The item whose columns these are (the inline component cannot see its ids).
        required property var tabelle
        objectName: "Text" + feld
        x: tabelle.lage[feld - 1].x
        y: tabelle.yOffset
        visible: tabelle.lage[feld - 1].sichtbar
        text: tabelle.texte[feld - 1] ?? ""
        textFormat: Text.PlainText
        font.bold: tabelle.kopf
        font.pixelSize: 14
        color: tabelle.kopf ? Stil.spaltenKopfText : Stil.spaltenText
    }

    Spalte { feld: 1; tabelle: spalten }
    Spalte { feld: 2; tabelle: spalten }
    Spalte { feld: 3; tabelle: spalten }
    Spalte { feld: 4; tabelle: spalten }
    Spalte { feld: 5; tabelle: spalten }
    Spalte { feld: 6; tabelle: spalten }
    Spalte { feld: 7; tabelle: spalten }
    Spalte { feld: 8; tabelle: spalten }
    Spalte { feld: 9; tabelle: spalten }
    Spalte { feld: 10; tabelle: spalten }
    Spalte { feld: 11; tabelle: spalten }
    Spalte { feld: 12; tabelle: spalten }
    Spalte { feld: 13; tabelle: spalten }
    Spalte { feld: 14; tabelle: spalten }
    Text {
        objectName: "TextLand"
        x: TQSOListe.landX
        width: TQSOListe.landBreite
        elide: Text.ElideRight
        y: spalten.yOffset
        visible: TQSOListe.landSichtbar
        text: spalten.land
        textFormat: Text.PlainText
        font.bold: spalten.kopf
        font.pixelSize: 14
        color: spalten.kopf ? Stil.spaltenKopfText : Stil.spaltenText
    }
}
