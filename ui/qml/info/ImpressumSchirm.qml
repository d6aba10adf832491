import QtQuick
import Brisko

// The legal notice text page with its header bar.
// Loaded the first time the screen opens (Inhaltsform.qml).
Item {
    HeaderPanel {
        id: panelImpressumZurueck
        objectName: "panelImpressumZurueck"
        titel: "Impressum"
        schliessenName: "btnImpressumZurueck"
        onZurueck: Thaupt2win.btnImpressumZurueckClick()
    }
    ImpressumInhalt {
        anchors.top: panelImpressumZurueck.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
