import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brisko

// Body of the own-data screen "Eigene QSO-Angaben" below its header:
// operator callsign and locator.
Rectangle {
    id: schirm
    objectName: "rectEigDaten"
    color: "white"

    // Low content area (the whole screen below the tool bar): the picture
    // stands in the left column.
    readonly property bool bildLinks: TEigDatenCtrl.BildLinks(parent ? parent.height : height)

    function fokus(feld) {
        (feld === TEigDatenCtrl.MeinCall ? layoutMeinCall : layoutMeinLoc).edit.forceActiveFocus()
    }

    Item {
        anchors.fill: parent

        Item {
            id: layoutEigDatenBildlinks
            objectName: "layoutEigDatenBildlinks"
            visible: schirm.bildLinks
            width: visible ? 193 : 0
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            Image {
                source: "eigdaten.svg"
                width: 193
                height: 233
                fillMode: Image.PreserveAspectFit
                sourceSize: Qt.size(193, 233)
            }
        }

        Flickable {
            id: listBoxEigDaten
            objectName: "ListBoxEigDaten"
            anchors.left: layoutEigDatenBildlinks.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            clip: true
            contentHeight: zeilen.height
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: zeilen
                width: listBoxEigDaten.width
                Item {
                    objectName: "liEigDatenBild"
                    width: parent.width
                    height: schirm.bildLinks ? 50 : 161
                    Image {
                        objectName: "imgEigDaten"
                        visible: !schirm.bildLinks
                        source: "eigdaten.svg"
                        width: parent.width
                        height: 157
                        anchors.top: parent.top
                        fillMode: Image.PreserveAspectFit
                        sourceSize: Qt.size(193, 233)
                    }
                }
                Item {
                    objectName: "liEigDatenMeinCall"
                    width: parent.width
                    height: 70
                    EigDatenFeld {
                        id: layoutMeinCall
                        objectName: "layoutMeinCall"
                        edit.objectName: "comboeditMeinCall"
                        anchors.centerIn: parent
                        feld: TEigDatenCtrl.MeinCall
                        hint: "Operator"
                        titel: "Operator auswählen"
                        werte: TEigDatenCtrl.meinCallWerte
                        wert: TEigDatenCtrl.meinCall
                        onGeaendert: (text) => TEigDatenCtrl.meinCall = text
                        onBestaetigt: schirm.fokus(TEigDatenCtrl.Bestaetigt(TEigDatenCtrl.MeinCall))
                        onVerlassen: TEigDatenCtrl.Verlassen(TEigDatenCtrl.MeinCall)
                    }
                }
                Item {
                    objectName: "liEigDatenMeinLoc"
                    width: parent.width
                    height: 70
                    EigDatenFeld {
                        id: layoutMeinLoc
                        objectName: "layoutMeinLoc"
                        edit.objectName: "comboeditMeinLoc"
                        anchors.centerIn: parent
                        feld: TEigDatenCtrl.MeinLoc
                        hint: "Locator"
                        titel: "Locator auswählen"
                        werte: TEigDatenCtrl.meinLocWerte
                        wert: TEigDatenCtrl.meinLoc
                        onGeaendert: (text) => TEigDatenCtrl.meinLoc = text
                        onBestaetigt: schirm.fokus(TEigDatenCtrl.Bestaetigt(TEigDatenCtrl.MeinLoc))
                        onVerlassen: TEigDatenCtrl.Verlassen(TEigDatenCtrl.MeinLoc)
                    }
                }
            }
        }
    }
}
