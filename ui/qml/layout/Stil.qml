pragma Singleton
import QtQuick

// Colours, sizes and the base font shared by every screen. `basis` is the
// default label font size (set from the window's dummylabel at start).
QtObject {
    property real basis: 14
    readonly property string schrift: "Roboto"
    readonly property real leistenHoehe: 48
    readonly property color toolbarFarbe: "#EEEEEE"
    readonly property color kopfFarbe: "#3D3C3C"
    readonly property color kopfBlau: "#19A3FF"
    readonly property color menueKopfFarbe: "#026E32"
    readonly property color linienFarbe: "#E2E1E1"
    readonly property color flaeche: "#F8F8F8"
    readonly property color detailFarbe: "#757575"
    readonly property color akzent: "#2E7D32"
    readonly property color hilfeUeberschrift: "#056AAD"
    readonly property color linkFarbe: "#2F81F6"
}
