import QtQuick
import QtQuick.Controls
import Brisko

// "drawertoolbutton": the 48 × 48 menu button of a tool bar.
ToolButton {
    width: 48
    height: 48
    padding: 0
    icon.source: "qrc:/Brisko/qml/images/menu.svg"
    icon.width: 24
    icon.height: 24
    icon.color: Stil.toolbarText
    display: AbstractButton.IconOnly
    Accessible.name: "Menü"
    // Enter presses it as Space does.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
}
