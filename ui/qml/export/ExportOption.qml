import QtQuick
import QtQuick.Controls

// One range option of the export screen: caption, detail text and the check
// box at the right, in a centred 260 × 34 block.
Item {
    id: option
    property alias text: lText.text
    property alias detail: lDetail.text
    property alias checkBox: cb
    property bool an: false
    signal umgeschaltet(bool an)

    width: 260
    height: 34

    Column {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        Label {
            id: lText
            font.pixelSize: 16
        }
        Label {
            id: lDetail
            font.pixelSize: 12
            color: "#757575"
        }
    }
    CheckBox {
        id: cb
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        onToggled: option.umgeschaltet(checked)
    }
    // The controller's state wins: switching one option on switches the others off.
    Binding {
        target: cb
        property: "checked"
        value: option.an
    }
}
