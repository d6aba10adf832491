import QtQuick
import QtQuick.Controls
import Brisko

// The busy overlay of StartMitAniIndikator: dimmed screen, white band with
// the waiting text and a spinning indicator.
Item {
    id: overlay
    property alias text: warteLabel.text
    Rectangle {
        anchors.fill: parent
        color: Stil.abdunkeln
        opacity: 0.4
    }
    MouseArea {
        anchors.fill: parent
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 110
        color: Stil.seitenFlaeche
        Label {
            id: warteLabel
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 20
            font.pixelSize: Stil.basis
        }
        BusyIndicator {
            objectName: "AniIndikator"
            running: overlay.visible
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 50
            width: 48
            height: 48
        }
    }
}
