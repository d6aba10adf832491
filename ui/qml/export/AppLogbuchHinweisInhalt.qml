import QtQuick
import QtQuick.Controls
import Brisko

// Notice after the app logbook was sent to the desktop program: a dimmed
// layer over the export screen with a white box.
Item {
    id: hinweis
    objectName: "AppLogbuchHinweisInhalt"

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.3)
    }
    MouseArea {
        anchors.fill: parent
    }
    Rectangle {
        anchors.centerIn: parent
        width: 271
        height: 186
        color: Stil.seitenFlaeche
        Accessible.role: Accessible.AlertMessage
        Accessible.name: hinweisKopf.titel
        Accessible.description: hinweisText.text
        HeaderPanel {
            id: hinweisKopf
            titel: "App-Logbuch"
            schliessenSichtbar: true
            schliessenName: "btnAppLogbuchHinweisZurueck"
            onZurueck: Thaupt2win.btnAppLogbuchHinweisZurueckClick()
        }
        Label {
            id: hinweisText
            anchors.top: hinweisKopf.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 12
            wrapMode: Text.WordWrap
            font.pixelSize: Stil.basis
            text: "Die aktuelle APP-Logdatei wurde gesendet. Auf dem PC erscheint jetzt das Importfenster von TARVANE."
        }
    }
}
