import QtQuick
import QtQuick.Controls
import Brisko

// Body of a text page over the information list: white background and a
// vertically scrolling column of headings and paragraphs from the page's text
// file, the headings in the style LayoutHilfe gives them.
Rectangle {
    id: seite
    color: Stil.seitenFlaeche
    // Base name of the text file ("hilfe", "kontakt", "impressum").
    property string name
    // The page's body; further items (the privacy memo) go below the texts.
    default property alias inhalt: weitere.data
    property alias body: koerper

    Item {
        anchors.fill: parent

        Flickable {
            id: flick
            anchors.fill: parent
            anchors.margins: 10
            clip: true
            contentWidth: width
            contentHeight: koerper.height
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: koerper
                objectName: seite.objectName + "Body"
                width: flick.width
                spacing: 6

                Repeater {
                    model: seite.name.length > 0 ? TInfosCtrl.Abschnitte(seite.name) : []
                    delegate: Loader {
                        required property var modelData
                        // The column the repeater fills.
                        width: parent.width
                        sourceComponent: modelData.art === "ueberschrift" ? ueberschrift
                                       : modelData.art === "version" ? version
                                       : modelData.art === "link" ? link : absatz
                        onLoaded: item.text = modelData.art === "version" ? "Version " + modelData.text
                                            : modelData.art === "link" ? TInfosCtrl.webSeiteText
                                            : modelData.text
                    }
                }
                Column {
                    id: weitere
                    width: koerper.width
                }
            }
        }
    }

    Component {
        id: ueberschrift
        HilfeUeberschrift {}
    }
    Component {
        id: absatz
        Label {
            wrapMode: Text.WordWrap
            font.pixelSize: Stil.basis
        }
    }
    Component {
        id: version
        Label {
            objectName: "lVersion"
            horizontalAlignment: Text.AlignRight
            color: Stil.linkFarbe
            font.pixelSize: Stil.basis
        }
    }
    Component {
        id: link
        Label {
            objectName: "lWebLink"
            horizontalAlignment: Text.AlignRight
            color: Stil.linkFarbe
            font.pixelSize: Stil.basis
            font.underline: true
            // Reached by Tab: Enter or Space opens it.
            activeFocusOnTab: true
            Keys.onReturnPressed: TInfosCtrl.WebLinkClick()
            Keys.onEnterPressed: TInfosCtrl.WebLinkClick()
            Keys.onSpacePressed: TInfosCtrl.WebLinkClick()
            Accessible.role: Accessible.Link
            Accessible.name: "Webseite öffnen: " + text
            Accessible.onPressAction: TInfosCtrl.WebLinkClick()
            MouseArea {
                objectName: "lWebLinkKlick"
                // At least a finger high, however small the line.
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: Math.max(parent.height, Stil.kleinstesZiel)
                cursorShape: Qt.PointingHandCursor
                onClicked: TInfosCtrl.WebLinkClick()
            }
        }
    }
}
