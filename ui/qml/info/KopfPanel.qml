import QtQuick
import QtQuick.Controls

// Header bar of a screen: dark grey, 48 high, white title at the left.
Rectangle {
    id: kopf
    property alias titel: lTitel.text
    height: 48
    color: "#3D3C3C"

    Label {
        id: lTitel
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        color: "white"
        font.pixelSize: 18
        font.bold: true
        elide: Text.ElideRight
        width: parent.width - 20
    }
}
