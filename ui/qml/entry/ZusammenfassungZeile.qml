import QtQuick
import QtQuick.Controls
import Brisko

// A row of a summary box: caption left in dim grey, value right in black bold.
Item {
    id: zeile
    property string caption
    property string wert
    property real basis: 14
    height: Math.round(30 * Stil.schriftFaktor)
    width: parent ? parent.width : 100
    // Caption and value read as one line ("Mode: SSB").
    Accessible.role: Accessible.StaticText
    Accessible.name: zeile.caption + ": " + zeile.wert
    Label {
        id: cap
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: zeile.caption
        Accessible.ignored: true
        color: Stil.beschriftung
        font.pixelSize: zeile.basis
    }
    Label {
        objectName: "wert"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.left: cap.right
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        text: zeile.wert
        Accessible.ignored: true
        elide: Text.ElideRight
        maximumLineCount: 1
        textFormat: Text.PlainText
        color: Stil.wertText
        font.bold: true
        font.pixelSize: zeile.basis
    }
}
