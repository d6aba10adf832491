import QtQuick
import Brisko

// The contact text page with its header bar.
// Loaded the first time the screen opens (Inhaltsform.qml).
Item {
    HeaderPanel {
        id: panelKontaktZurueck
        objectName: "panelKontaktZurueck"
        titel: "Kontakt"
        schliessenName: "btnKontaktZurueck"
        onZurueck: Thaupt2win.btnKontaktZurueckClick()
    }
    KontaktInhalt {
        anchors.top: panelKontaktZurueck.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
