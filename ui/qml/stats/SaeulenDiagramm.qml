pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Brisko

// Columns, one per entry of `werte` ({text, anzahl, anteil}), each at least
// `mindestBreite` wide; when they need more room than there is, the chart
// scrolls sideways and starts at its right end (the newest). Under a column
// its `beschriftung` (every `schritt`-th column only); the count above a
// column where it fits.
Item {
    id: diagramm
    property var werte: []
    property real mindestBreite: 14
    property int schritt: 1
    readonly property real saeulenBreite: werte.length > 0
                                          ? Math.max(mindestBreite, width / werte.length) : mindestBreite
    readonly property real zahlHoehe: 18

    implicitHeight: Stil.saeulenHoehe + zahlHoehe + 22 + (leiste.visible ? leiste.height : 0)

    Flickable {
        id: fl
        objectName: "saeulenFlaeche"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Stil.saeulenHoehe + diagramm.zahlHoehe + 22
        contentWidth: reihe.width
        contentHeight: height
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.horizontal: leiste
        // When it scrolls, the keys scroll it too: Tab reaches it, Left and
        // Right move by three columns, Home and End go to the ends.
        activeFocusOnTab: interactive && contentWidth > width
        Keys.onLeftPressed: contentX = Math.max(0, contentX - 3 * diagramm.saeulenBreite)
        Keys.onRightPressed: contentX = Math.min(contentWidth - width, contentX + 3 * diagramm.saeulenBreite)
        Keys.onPressed: function(taste) {
            if (taste.key === Qt.Key_Home)
                contentX = 0
            else if (taste.key === Qt.Key_End)
                contentX = Math.max(0, contentWidth - width)
        }
        onContentWidthChanged: contentX = Math.max(0, contentWidth - width)

        Row {
            id: reihe
            height: fl.height
            Repeater {
                model: diagramm.werte
                delegate: Item {
                    id: saeule
                    required property var modelData
                    required property int index
                    width: diagramm.saeulenBreite
                    height: reihe.height
                    // A column reads as its period and count; its parts stay silent.
                    Accessible.role: Accessible.StaticText
                    Accessible.name: saeule.modelData.text + ": " + saeule.modelData.anzahl

                    Rectangle {
                        id: flaeche
                        anchors.bottom: grundLinie.top
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.max(2, parent.width - 2)
                        height: Stil.saeulenHoehe * saeule.modelData.anteil
                        color: Stil.balkenFarbe
                    }
                    Label {
                        objectName: "anzahl"
                        visible: saeule.modelData.anzahl > 0 && implicitWidth + 4 <= saeule.width
                        anchors.bottom: flaeche.top
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: saeule.modelData.anzahl
                        Accessible.ignored: true
                        font.pixelSize: Stil.kleinsteSchrift
                        color: Stil.text
                    }
                    Rectangle {
                        id: grundLinie
                        y: diagramm.zahlHoehe + Stil.saeulenHoehe
                        width: parent.width
                        height: 1
                        color: Stil.feldRahmen
                    }
                    Label {
                        anchors.top: grundLinie.bottom
                        anchors.topMargin: 2
                        x: 1
                        text: saeule.index % diagramm.schritt === 0 ? saeule.modelData.beschriftung : ""
                        Accessible.ignored: true
                        font.pixelSize: Stil.kleinsteSchrift
                        color: Stil.beschriftung
                    }
                }
            }
        }
    }
    // Beside the flickable, below it: a bar inside would cover the chart.
    ScrollBar {
        id: leiste
        anchors.left: diagramm.left
        anchors.right: diagramm.right
        anchors.bottom: diagramm.bottom
        policy: fl.contentWidth > fl.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        visible: fl.contentWidth > fl.width
    }
}
