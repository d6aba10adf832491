import QtQuick
import QtQuick.Controls
import Brisko

// "Antenne drehen": turns the rotator to the station's heading, the long
// path on a long press or Shift+Enter. Shown while a rotator is set and a
// heading is known; a failed turn is its tool tip.
Button {
    id: knopf
    objectName: "btnAntenneDrehen"
    property TFunkgeraetCtrl funk: null
    property real basis: 14
    visible: funk !== null && funk.drehenSichtbar
    text: "Antenne drehen"
    Accessible.name: text
    // A failed turn, else how to take the long path.
    Accessible.description: funk && funk.drehMeldung !== "" ? funk.drehMeldung
                                                            : "lang drücken oder Umschalt+Enter: langer Weg"
    font.capitalization: Font.MixedCase
    font.pixelSize: Math.max(Stil.kleinsteSchrift, basis * 0.9)
    focusPolicy: Qt.TabFocus
    property bool langGedrueckt: false
    onPressAndHold: {
        langGedrueckt = true
        knopf.funk.antenneDrehen(true)
    }
    onPressed: langGedrueckt = false
    onClicked: {
        // A long press has turned already.
        if (!langGedrueckt)
            knopf.funk.antenneDrehen(false)
    }
    Keys.onReturnPressed: function(ereignis) {
        knopf.funk.antenneDrehen((ereignis.modifiers & Qt.ShiftModifier) !== 0)
    }
    Keys.onEnterPressed: function(ereignis) {
        knopf.funk.antenneDrehen((ereignis.modifiers & Qt.ShiftModifier) !== 0)
    }
    ToolTip.visible: funk !== null && funk.drehMeldung !== ""
    ToolTip.text: funk ? funk.drehMeldung : ""
}
