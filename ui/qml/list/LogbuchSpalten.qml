import QtQuick
import QtQuick.Controls
import Brisko

// The text objects "Text1" ... "Text14" of one list item, placed by the
// column table of TQSOListe for the list's width (the same placement for the
// header item and every row). Values are not clipped to their columns.
Item {
    id: spalten

    // The 14 values by field (1 ... 14 at 0 ... 13).
    property var texte: []
    property int yOffset: TQSOListe.yZeile
    property bool kopf: false

    Repeater {
        model: TQSOListe.spalten
        Label {
            required property var modelData
            objectName: "Text" + modelData.feld
            x: modelData.x
            y: spalten.yOffset
            visible: modelData.sichtbar
            text: spalten.texte[modelData.feld - 1] ?? ""
            textFormat: Text.PlainText
            font.bold: spalten.kopf
            color: spalten.kopf ? "#505050" : "#202020"
        }
    }
}
