import QtQuick
import QtQuick.Controls
import Brisko

// The product picture at the bottom of the entry list.
Item {
    Accessible.ignored: true
    width: height * 1.6
    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 0.8
        height: parent.height * 0.5
        radius: height / 2
        color: "transparent"
        border.color: Stil.logoRand
        border.width: Math.max(2, height / 30)
        Label {
            anchors.centerIn: parent
            text: "BRISKO"
            color: Stil.logoText
            font.bold: true
            font.letterSpacing: 4
            font.pixelSize: Math.max(10, parent.height * 0.35)
        }
    }
}
