import QtQuick
import QtQuick.Controls
import Brisko

// "backtoolbutton": arrow and back label, text at the leading edge.
ToolButton {
    id: knopf
    height: 48
    leftPadding: 4
    rightPadding: 6
    font.capitalization: Font.MixedCase
    icon.source: "qrc:/Brisko/qml/images/zurueck.svg"
    icon.width: 20
    icon.height: 20
    icon.color: Stil.toolbarText
    display: text.length > 0 ? AbstractButton.TextBesideIcon : AbstractButton.IconOnly
    // The arrow alone still says what it does.
    Accessible.name: text.length > 0 ? text : "zurück"
    contentItem: Row {
        spacing: 2
        SvgIcon {
            name: "zurueck"
            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            text: knopf.text
            visible: text.length > 0
            font: knopf.font
            color: Stil.toolbarText
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignLeft
        }
    }
    // Enter presses it as Space does.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
}
