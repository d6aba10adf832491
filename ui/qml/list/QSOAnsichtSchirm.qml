import QtQuick
import Brisko

// The QSO view: header bar and the entry body it borrows (koerper).
// Loaded the first time the screen opens (Inhaltsform.qml).
Item {
    id: schirm
    // The entry body the view borrows (the entry screen names it).
    property Item koerper: null

    HeaderPanel {
        id: panelQSOAnsichtZurueck
        objectName: "panelQSOAnsichtZurueck"
        titel: "QSO-Ansicht"
        schliessenName: "btnQSOAnsichtZurueck"
        onZurueck: Thaupt2win.btnQSOAnsichtZurueckClick()
    }
    QSOAnsichtInhalt {
        koerper: schirm.koerper
        anchors.top: panelQSOAnsichtZurueck.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
