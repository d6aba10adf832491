pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Brisko

// Horizontal bars, one per entry of `werte` ({text, anzahl, anteil}): the
// name at the left, the bar scaled by its share of the longest, the count on
// the bar (beside it where the bar is too short to hold it).
Column {
    id: diagramm
    property var werte: []
    property real namenBreite: 96
    spacing: 4

    Repeater {
        model: diagramm.werte
        delegate: Item {
            id: zeile
            required property var modelData
            required property int index
            objectName: "balken_" + modelData.text
            width: diagramm.width
            height: Stil.balkenHoehe
            // A bar reads as its caption and count; its parts stay silent.
            Accessible.role: Accessible.StaticText
            Accessible.name: zeile.modelData.text + ": " + lAnzahl.text

            Label {
                id: lName
                width: diagramm.namenBreite
                anchors.verticalCenter: parent.verticalCenter
                text: zeile.modelData.text
                elide: Text.ElideRight
                color: Stil.text
                Accessible.ignored: true
            }
            Rectangle {
                id: spur
                anchors.left: lName.right
                anchors.leftMargin: 6
                anchors.right: parent.right
                height: parent.height
                color: Stil.balkenGrund
                Rectangle {
                    id: balken
                    width: Math.max(2, spur.width * zeile.modelData.anteil)
                    height: parent.height
                    color: Stil.balkenFarbe
                }
                Label {
                    id: lAnzahl
                    objectName: "anzahl"
                    Accessible.ignored: true
                    readonly property bool innen: implicitWidth + 12 <= balken.width
                    anchors.verticalCenter: parent.verticalCenter
                    x: innen ? balken.width - implicitWidth - 6 : balken.width + 6
                    text: zeile.modelData.anzahl.toLocaleString(Qt.locale("de_DE"), "f", 0)
                    color: innen ? Stil.aufDunkel : Stil.text
                    font.weight: Font.Medium
                }
            }
        }
    }
}
