import QtQuick
import QtQuick.Controls
import Brisko

// An edit of the entry pages ("transparentedit"): fills its host, shows the
// rules' value and hands every edit back to them. The rules may rewrite
// what was typed (the call's filter); the field then shows their text and
// keeps the caret where it was.
TextField {
    id: feldSelbst
    property real basis: 14
    // The rules' value of this field.
    property string wert
    // Typed by the user; the owner writes it into the rules.
    signal bearbeitet(string text)
    // Enter released in this field after it was pressed here.
    signal eingegeben()
    // The field lost the keyboard focus.
    signal verlassen()
    // Alt with a digit 1 ... 9 pressed in the field.
    signal altZiffer(int ziffer)

    anchors.fill: parent
    anchors.leftMargin: 3
    background: null
    topPadding: 0
    bottomPadding: 0
    verticalAlignment: TextInput.AlignVCenter
    font.pixelSize: basis * 1.3
    inputMethodHints: Qt.ImhNoPredictiveText
    placeholderTextColor: Stil.hinweisFarbe
    readonly property FeldAuswahl auswahl: FeldAuswahl { feld: feldSelbst }

    function uebernehmen() {
        if (text === wert)
            return
        var pos = cursorPosition
        text = wert
        cursorPosition = Math.min(pos, length)
    }
    Component.onCompleted: text = wert
    onWertChanged: uebernehmen()
    onTextEdited: {
        bearbeitet(text)
        // The rules kept their value (a filtered character): show it again.
        uebernehmen()
    }
    onActiveFocusChanged: if (!activeFocus) verlassen()
    Keys.onPressed: function(event) {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
            auswahl.enterDa = true
        if ((event.modifiers & Qt.AltModifier) && event.key >= Qt.Key_1 && event.key <= Qt.Key_9) {
            event.accepted = true
            altZiffer(event.key - Qt.Key_0)
        }
    }
    // On release, as the pickers do: the release must not reach the next field.
    Keys.onReleased: function(event) {
        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && auswahl.enterDa) {
            event.accepted = true
            auswahl.enterDa = false
            eingegeben()
        }
    }
}
