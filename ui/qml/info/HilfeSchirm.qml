import QtQuick
import Brisko

// The help text page with its header bar.
// Loaded the first time the screen opens (Inhaltsform.qml).
Item {
    HeaderPanel {
        id: panelHilfeZurueck
        objectName: "panelHilfeZurueck"
        titel: "Hilfe zum Thema"
        schliessenName: "btnHilfeZurueck"
        onZurueck: Thaupt2win.btnHilfeZurueckClick()
    }
    HilfeInhalt {
        anchors.top: panelHilfeZurueck.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
