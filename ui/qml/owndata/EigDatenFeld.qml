import QtQuick
import Brisko

// One own-data picker in its white 238 × 40 box. Its rules (history,
// "eigdaten.txt", summary, focus moving on) belong to the picker.
Rectangle {
    id: box
    required property TAppComboBox combo
    // Content area the picker's box covers.
    property Item inhalt: null
    readonly property alias picker: picker

    width: 238
    height: 40
    color: "white"
    border.color: "silver"

    AppComboBox {
        id: picker
        anchors.fill: parent
        anchors.margins: 1
        combo: box.combo
        inhalt: box.inhalt
    }
}
