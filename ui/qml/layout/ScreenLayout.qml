import QtQuick
import Brisko

// A full-size screen of the content form, bound to its TMaxLayout: shown while
// open, sliding out to the right (0.2 s) while it closes, with the busy
// overlay on top while long work runs. A screen not shown at start names its
// file as `quelle` (with `werte`, its initial properties): loaded the first
// time the screen opens, so a screen never opened costs nothing at start,
// its QML types included.
Item {
    id: screen
    property TMaxLayout layout
    default property alias inhalt: koerper.data
    property url quelle
    property var werte: ({})
    // Set for good the first time the screen shows.
    property bool geladen: false

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    visible: layout !== null && layout.sichtbar
    onVisibleChanged: if (visible)
        laden()

    function laden() {
        if (geladen)
            return
        geladen = true
        if (String(quelle) !== "")
            lader.setSource(quelle, werte)
    }

    Item {
        id: koerper
        anchors.fill: parent
    }
    Loader {
        id: lader
        objectName: screen.objectName + "Loader"
        anchors.fill: parent
        onStatusChanged: if (status === Loader.Error)
            console.error("Brisko: der Bildschirm " + screen.objectName + " konnte nicht geladen werden.")
    }
    // The busy overlay is made the first time the screen waits: most
    // screens never do.
    property BusyOverlay warteOverlay: null
    function warteOverlayBereit() {
        if (!warteOverlay && layout !== null && layout.warten)
            warteOverlay = warteKomponente.createObject(screen, { layout: screen.layout })
    }
    Component.onCompleted: warteOverlayBereit()
    Component {
        id: warteKomponente
        BusyOverlay {}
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
        function onWartenChanged() { screen.warteOverlayBereit() }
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
