import QtQuick
import QtQuick.Controls
import Brisko

// One own-data value in its white 238 × 40 box: the edit, and a button that
// lists the values used last.
Rectangle {
    id: box
    property int feld
    property alias edit: edit
    property alias hint: edit.placeholderText
    property string titel
    property var werte: []
    property string wert
    signal geaendert(string text)
    signal bestaetigt()
    signal verlassen()

    width: 238
    height: 40
    color: "white"
    border.color: "silver"

    TextField {
        id: edit
        anchors.left: parent.left
        anchors.right: btnAuswahl.left
        anchors.verticalCenter: parent.verticalCenter
        leftPadding: 8
        topPadding: 0
        bottomPadding: 0
        height: 36
        background: null
        inputMethodHints: Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText
        onTextEdited: {
            const sauber = TEigDatenCtrl.Bereinigt(box.feld, text)
            if (sauber !== text) {
                const pos = Math.min(cursorPosition, sauber.length)
                text = sauber
                cursorPosition = pos
            }
            box.geaendert(text)
        }
        onActiveFocusChanged: if (!activeFocus) box.verlassen()
        Keys.onReturnPressed: box.bestaetigt()
        Keys.onEnterPressed: box.bestaetigt()
    }
    ToolButton {
        id: btnAuswahl
        objectName: box.objectName + "Auswahl"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        text: "\u25BE"
        font.capitalization: Font.MixedCase
        onClicked: auswahl.open()
    }
    Menu {
        id: auswahl
        y: box.height
        width: 238
        MenuItem {
            text: box.titel
            enabled: false
            font.bold: true
        }
        Repeater {
            model: box.werte
            MenuItem {
                required property string modelData
                text: modelData
                onTriggered: {
                    edit.text = modelData
                    box.geaendert(modelData)
                    box.bestaetigt()
                }
            }
        }
        MenuItem {
            visible: box.werte.length === 0
            height: visible ? implicitHeight : 0
            text: "keine Auswahlwerte"
            enabled: false
        }
    }
    Component.onCompleted: edit.text = wert
    onWertChanged: if (!edit.activeFocus) edit.text = wert
}
