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
    property int yOffset: TQSOListe.yZeile
    property bool kopf: false
    // Placement by field: {x, sichtbar}.
    readonly property var lage: TQSOListe.lage

    component Spalte: Text {
        required property int feld
        objectName: "Text" + feld
        x: spalten.lage[feld - 1].x
        y: spalten.yOffset
        visible: spalten.lage[feld - 1].sichtbar
        text: spalten.texte[feld - 1] ?? ""
        textFormat: Text.PlainText
        font.bold: spalten.kopf
        font.pixelSize: 14
        color: spalten.kopf ? Stil.spaltenKopfText : Stil.spaltenText
    }

    Spalte { feld: 1 }
    Spalte { feld: 2 }
    Spalte { feld: 3 }
    Spalte { feld: 4 }
    Spalte { feld: 5 }
    Spalte { feld: 6 }
    Spalte { feld: 7 }
    Spalte { feld: 8 }
    Spalte { feld: 9 }
    Spalte { feld: 10 }
    Spalte { feld: 11 }
    Spalte { feld: 12 }
    Spalte { feld: 13 }
    Spalte { feld: 14 }
}
