import QtQuick
import Brisko

// The export screen: header bar, options and the PC-link notice layer over them.
// Loaded the first time the screen opens (Inhaltsform.qml).
Item {
    HeaderPanel {
        id: panelQSOExportZurueck
        objectName: "panelQSOExportZurueck"
        titel: "QSOs als ADIF-Datei exportieren"
        schliessenName: "btnQSOExportZurueck"
        onZurueck: Thaupt2win.btnQSOExportZurueckClick()
    }
    QSOExportInhalt {
        // Under the notice layer: out of the Tab chain.
        enabled: !Thaupt2win.LayoutAppLogbuchHinweis.sichtbar
        anchors.top: panelQSOExportZurueck.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
    ScreenLayout {
        objectName: "LayoutAppLogbuchHinweis"
        layout: Thaupt2win.LayoutAppLogbuchHinweis
        z: 10
        AppLogbuchHinweisInhalt {
            anchors.fill: parent
        }
    }
}
