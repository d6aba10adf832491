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
    color: Stil.seitenFlaeche
    border.color: Stil.feldRahmen

    AppComboBox {
        id: picker
        // The edge is drawn under the picker, so its edit keeps the box's
        // full height as touch target.
        anchors.fill: parent
        combo: box.combo
        inhalt: box.inhalt
    }
}
