import QtQuick
import QtQuick.Controls
import Brisko

// The busy overlay of StartMitAniIndikator: dimmed screen, white band with
// the waiting text and a spinning indicator.
Item {
    id: overlay
    // The screen whose waiting it shows.
    required property TMaxLayout layout
    anchors.fill: parent
    z: 100
    visible: layout.warten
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
            text: overlay.layout.warteText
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
