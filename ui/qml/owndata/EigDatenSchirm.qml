import QtQuick
import Brisko

// The own data screen: header bar and the fields.
// Loaded the first time the screen opens (Inhaltsform.qml).
Item {
    HeaderPanel {
        id: panelEigDatenZurueck
        objectName: "panelEigDatenZurueck"
        titel: "Eigene QSO-Angaben"
        schliessenName: "btnEigDatenZurueck"
        onZurueck: Thaupt2win.btnEigDatenZurueckClick()
    }
    EigDatenInhalt {
        anchors.top: panelEigDatenZurueck.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
