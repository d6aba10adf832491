import QtQuick
import Brisko

// A full-size screen of the content form, bound to its TMaxLayout: shown while
// open, sliding out to the right (0.2 s) while it closes, with the busy
// overlay on top while long work runs.
Item {
    id: screen
    property TMaxLayout layout
    default property alias inhalt: koerper.data

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    visible: layout !== null && layout.sichtbar

    Item {
        id: koerper
        anchors.fill: parent
    }
    BusyOverlay {
        anchors.fill: parent
        z: 100
        visible: screen.layout !== null && screen.layout.warten
        text: screen.layout ? screen.layout.warteText : ""
    }
    NumberAnimation {
        id: gleiten
        target: screen
        property: "x"
        from: 0
        to: screen.width
        duration: screen.layout ? screen.layout.gleitDauer : 0
        easing.type: Easing.OutCirc
    }
    Connections {
        target: screen.layout
        function onGleitetAusChanged() {
            if (screen.layout.gleitetAus) {
                gleiten.restart()
            } else {
                gleiten.stop()
                screen.x = 0
            }
        }
    }
}
