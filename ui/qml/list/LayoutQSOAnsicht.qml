import QtQuick
import QtQuick.Controls
import Brisko

// The QSO view: the entry screen's body is moved into layoutQSOAnsichtInner
// while the view is open and shows the selected QSO there.
Item {
    id: layoutQSOAnsicht
    objectName: "LayoutQSOAnsicht"

    property alias inner: layoutQSOAnsichtInner

    Rectangle {
        id: panelQSOAnsichtZurueck
        objectName: "panelQSOAnsichtZurueck"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 48
        color: "#3D3C3C"
        Label {
            anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
            text: "QSO-Ansicht"
            color: "white"
            font.pixelSize: 18
        }
        ToolButton {
            objectName: "btnQSOAnsichtZurueck"
            visible: false
        }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: panelQSOAnsichtZurueck.bottom; bottom: parent.bottom }
        color: "white"
        Item {
            id: layoutQSOAnsichtInner
            objectName: "layoutQSOAnsichtInner"
            anchors.fill: parent
        }
    }
}
