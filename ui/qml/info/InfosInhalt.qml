import QtQuick
import QtQuick.Controls
import Brisko

// Placeholder body of the information list: its four entries open the text
// pages. The information screen replaces this file.
Rectangle {
    objectName: "InfosInhalt"
    color: "white"
    ListView {
        objectName: "ListViewInfos"
        anchors.fill: parent
        model: [
            { text: "Hilfe", bild: "ueber_48", tag: 6 },
            { text: "Kontakt", bild: "ueber_48", tag: 7 },
            { text: "Datenschutz", bild: "ueber_48", tag: 10 },
            { text: "Impressum", bild: "ueber_48", tag: 11 }
        ]
        delegate: ItemDelegate {
            required property var modelData
            objectName: "info_" + modelData.text
            width: ListView.view.width
            height: 54
            text: modelData.text
            font.capitalization: Font.MixedCase
            onClicked: {
                if (modelData.tag === 6) Thaupt2win.ShowHilfe()
                else if (modelData.tag === 7) Thaupt2win.ShowKontakt()
                else if (modelData.tag === 10) Thaupt2win.ShowDatenschutz()
                else Thaupt2win.ShowImpressum()
            }
        }
    }
}
