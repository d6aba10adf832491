import QtQuick
import Brisko

// The information list: header bar and one entry per text page.
// Loaded the first time the screen opens (Inhaltsform.qml).
Item {
    HeaderPanel {
        id: panelInfosZurueck
        objectName: "panelInfosZurueck"
        titel: "Hilfe & Info's"
        schliessenName: "btnInfosZurueck"
        onZurueck: Thaupt2win.btnInfosZurueckClick()
    }
    InfosInhalt {
        anchors.top: panelInfosZurueck.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
