import QtQuick
import QtQuick.Controls
import Brisko

// The radio's switch "Frequenz und Mode vom Funkgerät" with the radio's
// one-line state under it; shown only while a radio is set (and a radio
// controller is given).
Column {
    id: zeile
    property TFunkgeraetCtrl funk: null
    property real basis: 14
    visible: funk !== null && funk.funkgeraetGesetzt
    spacing: 0

    Switch {
        id: schalter
        objectName: "swFunkgeraet"
        width: parent.width
        text: "Frequenz und Mode vom Funkgerät"
        font.pixelSize: zeile.basis
        focusPolicy: Qt.TabFocus
        checked: zeile.funk !== null && zeile.funk.uebernehmen
        Accessible.name: text
        onToggled: if (zeile.funk) zeile.funk.uebernehmen = checked
        // The whole text, on two lines in a narrow drawer.
        contentItem: Label {
            leftPadding: schalter.indicator.width + schalter.spacing
            text: schalter.text
            font: schalter.font
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
        }
    }
    Label {
        objectName: "lFunkgeraetZustand"
        leftPadding: schalter.indicator ? schalter.indicator.width + schalter.leftPadding : 0
        width: parent.width
        text: zeile.funk ? zeile.funk.zustandText : ""
        color: zeile.funk && zeile.funk.zustandFehler ? Stil.warnText : Stil.nebenText
        font.pixelSize: Math.max(Stil.kleinsteSchrift, zeile.basis * 0.9)
        elide: Text.ElideRight
    }
}
