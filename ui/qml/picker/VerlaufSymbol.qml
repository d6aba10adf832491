import QtQuick
import Brisko

// Small clock face shown in front of a history value.
Item {
    // Decoration: the row's value says it all.
    Accessible.ignored: true
    implicitWidth: 20
    implicitHeight: 20
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.color: Stil.kopfBlau
        border.width: 2
    }
    Rectangle {
        x: parent.width / 2 - 1; y: 4
        width: 2; height: parent.height / 2 - 3
        color: Stil.kopfBlau
    }
    Rectangle {
        x: parent.width / 2 - 1; y: parent.height / 2 - 1
        width: parent.width / 2 - 4; height: 2
        color: Stil.kopfBlau
    }
}
