import QtQuick
import QtQuick.Controls
import Brisko

// One range option of the export screen: caption, detail text and the check
// box at the right, in a centred block (260 × 34 at normal text size). The whole block is the
// touch target: a tap on the text toggles the option as the box does.
Item {
    id: option
    property alias text: lText.text
    property alias detail: lDetail.text
    property alias checkBox: cb
    property bool an: false
    signal umgeschaltet(bool an)

    width: Stil.formularBreite
    height: Math.round(34 * Stil.schriftFaktor)

    MouseArea {
        objectName: "zeile"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: Math.max(parent.height, Stil.kleinstesZiel + 8)
        onClicked: option.umgeschaltet(!option.an)
    }
    Column {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        // The check box carries caption and detail.
        Label {
            id: lText
            font.pixelSize: Stil.schriftZwischentitel
            Accessible.ignored: true
        }
        Label {
            id: lDetail
            Accessible.ignored: true
            font.pixelSize: Stil.schriftHinweis
            color: Stil.detailFarbe
        }
    }
    CheckBox {
        id: cb
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        onToggled: option.umgeschaltet(checked)
        Accessible.name: lText.text
        Accessible.description: lDetail.text
    }
    // The controller's state wins: switching one option on switches the others off.
    Binding {
        target: cb
        property: "checked"
        value: option.an
    }
}
