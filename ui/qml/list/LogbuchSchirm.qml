import QtQuick
import Brisko

// The logbook screen: header bar with the count and the list below it.
// Loaded the first time the screen opens (Inhaltsform.qml).
Item {
    HeaderPanel {
        id: panelLogbuchZurueck
        objectName: "panelLogbuchZurueck"
        titel: TQSOListe.ueberschrift
        titelName: "lLogbuchUeberschrift"
        schliessenName: "btnLogbuchZurueck"
        onZurueck: Thaupt2win.btnLogbuchZurueckClick()
        LogbuchKopfRechts {}
    }
    LogbuchInhalt {
        oben: !Thaupt2win.LayoutQSOAnsicht.sichtbar
        anchors.top: panelLogbuchZurueck.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
