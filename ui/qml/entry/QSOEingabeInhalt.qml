import QtQuick
import QtQuick.Controls
import Brisko

// Placeholder body of the QSO entry screen: the page header that cycles
// through the three entry pages. The entry screen replaces this file.
Rectangle {
    id: body
    objectName: "QSOEingabeInhalt"
    color: Stil.flaeche

    readonly property var titel: ["QSO-DATEN", "GEGENSTATION", "BEMERKUNGEN"]
    readonly property var farbe: ["#96C03B", "#F7AB0D", "#66A2D3"]
    readonly property var verweis: ["QSO-Daten", "Gegenstation", "Bemerkungen"]

    Rectangle {
        objectName: "layoutQSOEingabeTop"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: parent.width > 700 ? 50 : 40
        color: body.farbe[Thaupt2win.eingabeSeite]
        Label {
            objectName: "lqsozurueck"
            anchors.left: parent.left
            anchors.leftMargin: 17
            anchors.verticalCenter: parent.verticalCenter
            color: "white"
            text: "‹ " + body.verweis[(Thaupt2win.eingabeSeite + 2) % 3]
            MouseArea { anchors.fill: parent; onClicked: Thaupt2win.lqsozurueckClick() }
        }
        Label {
            objectName: "lQSOEingabeTop"
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: Math.round(Stil.basis * 1.3)
            font.bold: true
            text: body.titel[Thaupt2win.eingabeSeite]
        }
        Label {
            objectName: "lqsoweiter"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            color: "white"
            text: body.verweis[(Thaupt2win.eingabeSeite + 1) % 3] + " ›"
            MouseArea { anchors.fill: parent; onClicked: Thaupt2win.lqsoweiterClick() }
        }
    }
}
