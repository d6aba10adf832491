import QtQuick
import Brisko

// Pencil drawn from rectangles: the summary boxes' edit picture.
Item {
    implicitWidth: 24
    implicitHeight: 24
    Item {
        anchors.centerIn: parent
        width: 22; height: 22
        rotation: 45
        Rectangle { x: 8; y: 0; width: 6; height: 16; color: Stil.kopfBlau; radius: 1 }
        Rectangle { x: 8; y: 17; width: 6; height: 4; color: Stil.stiftSpitze }
    }
}
