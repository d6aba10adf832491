import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brisko

// Body of the own-data screen "Eigene QSO-Angaben" below its header:
// operator callsign and locator.
Rectangle {
    id: schirm
    objectName: "rectEigDaten"
    color: Stil.seitenFlaeche

    // Low content area (the whole screen below the tool bar): the picture
    // stands in the left column.
    readonly property bool bildLinks: TEigDatenCtrl.BildLinks(parent ? parent.height : height)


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
                Accessible.ignored: true
                source: "eigdaten.svg"
                width: 193
                height: 233
                fillMode: Image.PreserveAspectFit
                sourceSize.width: 193; sourceSize.height: 233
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
                        Accessible.ignored: true
                        visible: !schirm.bildLinks
                        source: "eigdaten.svg"
                        width: parent.width
                        height: 157
                        anchors.top: parent.top
                        fillMode: Image.PreserveAspectFit
                        sourceSize.width: 193; sourceSize.height: 233
                    }
                }
                Item {
                    objectName: "liEigDatenMeinCall"
                    width: parent.width
                    height: 70
                    EigDatenFeld {
                        id: layoutMeinCall
                        objectName: "layoutMeinCall"
                        anchors.centerIn: parent
                        combo: Thaupt2win.picker.comboeditMeinCall
                        inhalt: schirm
                    }
                }
                Item {
                    objectName: "liEigDatenMeinLoc"
                    width: parent.width
                    height: 70
                    EigDatenFeld {
                        id: layoutMeinLoc
                        objectName: "layoutMeinLoc"
                        anchors.centerIn: parent
                        combo: Thaupt2win.picker.comboeditMeinLoc
                        inhalt: schirm
                    }
                }
            }
        }
    }
}
