import QtQuick
import QtQuick.Controls
import Brisko

// Placeholder body of the notice after sending to TARVANE: a dimmed layer
// with a white box. The export screen replaces this file.
Item {
    objectName: "AppLogbuchHinweisInhalt"
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.3
    }
    MouseArea {
        anchors.fill: parent
    }
    Rectangle {
        anchors.centerIn: parent
        width: 271
        height: 186
        color: "white"
        HeaderPanel {
            titel: "App-Logbuch"
            schliessenSichtbar: true
            schliessenName: "btnAppLogbuchHinweisZurueck"
            onZurueck: Thaupt2win.btnAppLogbuchHinweisZurueckClick()
        }
    }
}
