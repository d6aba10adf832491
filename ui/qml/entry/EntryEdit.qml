import QtQuick
import QtQuick.Controls
import Brisko

// A plain edit of the entry pages ("transparentedit"): fills its host.
TextField {
    id: feldSelbst
    property real basis: 14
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
    Keys.onPressed: function(event) {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
            auswahl.enterDa = true
    }
}
