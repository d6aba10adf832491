import QtQuick
import Brisko

// The privacy text page with its header bar.
// Loaded the first time the screen opens (Inhaltsform.qml).
Item {
    HeaderPanel {
        id: panelDatenschutzZurueck
        objectName: "panelDatenschutzZurueck"
        titel: "Datenschutz"
        schliessenName: "btnDatenschutzZurueck"
        onZurueck: Thaupt2win.btnDatenschutzZurueckClick()
    }
    DatenschutzInhalt {
        anchors.top: panelDatenschutzZurueck.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
