import QtQuick
import Brisko

// A screen of the screen table with the usual header bar. Its layout is
// found by its objectName; the back button closes it as its table row says.
// The body is created the first time the screen opens, so screens that are
// never opened cost nothing at start.
ScreenLayout {
    id: schirm
    property alias titel: kopf.titel
    property Component koerper
    // Or the body's file: its types, too, load only when it first opens.
    property url koerperQuelle

    layout: Thaupt2win.bildschirm(objectName)

    HeaderPanel {
        id: kopf
        objectName: "panel" + schirm.objectName.replace("Layout", "") + "Zurueck"
        schliessenName: "btn" + schirm.objectName.replace("Layout", "") + "Zurueck"
        onZurueck: Thaupt2win.schliesseBildschirm(schirm.objectName)
    }
    Loader {
        anchors.top: kopf.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        active: schirm.geladen
        sourceComponent: schirm.koerper
        source: schirm.koerperQuelle
    }
}
