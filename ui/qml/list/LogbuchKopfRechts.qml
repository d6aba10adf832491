import QtQuick
import QtQuick.Controls
import Brisko

// Right part of the logbook screen's header bar: the selected QSO's call
// and the button of the QSO view; both open the view.
Row {
    height: parent ? parent.height : 48

    Label {
        id: llogbuchcall
        objectName: "llogbuchcall"
        height: parent.height
        width: Math.max(implicitWidth, 60)
        rightPadding: 8
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        text: TQSOListe.call
        textFormat: Text.PlainText
        color: Stil.aufDunkel
        font.pixelSize: Math.round(Stil.basis * Stil.faktorKopf)
        font.bold: true
        MouseArea {
            anchors.fill: parent
            onClicked: TQSOListe.btnqsoansichtClick()
        }
    }

    ToolButton {
        id: btnqsoansicht
        objectName: "btnqsoansicht"
        width: 52
        height: 48
        padding: 10
        onClicked: TQSOListe.btnqsoansichtClick()
        Accessible.name: "QSO-Ansicht öffnen"
        // The information picture: a white ring with an "i".
        contentItem: Item {
            Rectangle {
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height)
                height: width
                radius: width / 2
                color: "transparent"
                border.color: Stil.aufDunkel
                border.width: 2
                Text {
                    anchors.centerIn: parent
                    text: "i"
                    color: Stil.aufDunkel
                    font.bold: true
                    font.pixelSize: parent.height * 0.6
                }
            }
        }
    }
}
