import QtQuick
import QtQuick.Controls
import Brisko

// Body of the information list "Hilfe & Info's": one entry per text page.
Rectangle {
    id: schirm
    objectName: "InfosInhalt"
    color: Stil.seitenFlaeche

    Item {
        anchors.fill: parent

        ListView {
            id: listViewInfos
            objectName: "ListViewInfos"
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            clip: true
            model: TInfosCtrl.eintraege
            delegate: ItemDelegate {
                id: zeile
                required property var modelData
                // Icon by the entry's picture number.
                readonly property var bilder: ({
                    9: "qrc:/Brisko/qml/images/ueber_48.svg",
                    6: "bilder/kontakt.svg",
                    11: "bilder/datenschutz.svg",
                    5: "bilder/impressum.svg"
                })
                objectName: "infoEintrag" + modelData.tag
                width: ListView.view.width
                height: Math.round(54 * Stil.schriftFaktor)
                onClicked: Thaupt2win.ListViewInfosItemClick(modelData.tag)
                // Reached by Tab; Enter or Space opens the page.
                focusPolicy: Qt.TabFocus
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                Accessible.name: modelData.text
                contentItem: Item {
                    Image {
                        Accessible.ignored: true
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32
                        height: 32
                        sourceSize.width: 32; sourceSize.height: 32
                        source: zeile.bilder[zeile.modelData.bild] || ""
                    }
                    Label {
                        x: 44
                        width: Math.min(500, parent.width - 44)
                        anchors.verticalCenter: parent.verticalCenter
                        text: zeile.modelData.text
                        // The row carries the name.
                        Accessible.ignored: true
                        font.pixelSize: Stil.schriftUeberschrift
                        elide: Text.ElideRight
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Stil.linienFarbe
                }
            }
        }
    }
}
