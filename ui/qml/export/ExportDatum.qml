import QtQuick
import Brisko

// Host of one export date picker ("Datum von" / "Datum bis"): a white box
// with a silver outline. The picker brings the date popup and the clear
// button; its rules are wired by the content form.
Rectangle {
    id: host
    required property TAppComboBox combo
    // Content area the picker's box covers.
    property Item inhalt: null
    readonly property alias picker: picker

    width: Stil.formularBreite
    height: Stil.feldHoehe
    color: Stil.seitenFlaeche
    border.color: Stil.feldRahmen
    opacity: combo.enabled ? 1 : 0.45

    AppComboBox {
        id: picker
        // The edge is drawn under the picker, so its edit keeps the box's
        // full height as touch target.
        anchors.fill: parent
        combo: host.combo
        inhalt: host.inhalt
    }
}
