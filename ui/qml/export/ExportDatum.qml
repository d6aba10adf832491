import QtQuick
import QtQuick.Controls

// Host of one export date ("Datum von" / "Datum bis"): a white box with a
// silver outline holding the date edit and its clear button.
Rectangle {
    id: host
    property alias edit: eDatum
    property alias hint: eDatum.placeholderText
    property string wert
    signal geaendert(string text)
    signal bestaetigt()

    width: 260
    height: 40
    color: "white"
    border.color: "silver"
    opacity: enabled ? 1 : 0.45

    TextField {
        id: eDatum
        anchors.left: parent.left
        anchors.right: btnClear.left
        anchors.verticalCenter: parent.verticalCenter
        leftPadding: 8
        topPadding: 0
        bottomPadding: 0
        height: 36
        background: null
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9.]{0,10}/ }
        onTextChanged: host.geaendert(text)
        Keys.onReturnPressed: host.bestaetigt()
        Keys.onEnterPressed: host.bestaetigt()
    }
    ToolButton {
        id: btnClear
        objectName: host.objectName + "Clear"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        text: "\u2715"
        font.capitalization: Font.MixedCase
        visible: eDatum.text.length > 0
        onClicked: eDatum.clear()
    }
    Component.onCompleted: eDatum.text = wert
}
