pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Brisko

// "Länder je Band": one row per entity, one column per band worked, a mark
// where the entity was worked on that band; the first row counts the
// entities per band. Scrolls sideways when the bands need more room.
Item {
    id: matrix
    property TStatistikLaender modell
    // The bands an entity's marks say it was worked on.
    function gearbeitet(marken: var): string {
        let t = ""
        const baender = modell ? modell.baender : []
        for (let i = 0; i < baender.length; ++i) {
            if (marken[i])
                t += (t !== "" ? ", " : "") + baender[i]
        }
        return t
    }
    readonly property real namenBreite: Math.min(180, Math.max(110, width * 0.35))
    readonly property real spaltenBreite: 44
    readonly property real zeilenHoehe: 28

    implicitHeight: fl.contentHeight + (leiste.visible ? leiste.height : 0)

    Flickable {
        id: fl
        objectName: "laenderMatrix"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: contentHeight
        contentWidth: Math.max(width, matrix.namenBreite + (matrix.modell ? matrix.modell.baender.length : 0)
                                      * matrix.spaltenBreite)
        contentHeight: tabelle.height
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentWidth > width
        ScrollBar.horizontal: leiste
        // When it scrolls, the keys scroll it too: Tab reaches it, Left and
        // Right move by two bands, Home and End go to the ends.
        activeFocusOnTab: interactive && contentWidth > width
        Keys.onLeftPressed: contentX = Math.max(0, contentX - 2 * matrix.spaltenBreite)
        Keys.onRightPressed: contentX = Math.min(contentWidth - width, contentX + 2 * matrix.spaltenBreite)
        Keys.onPressed: function(taste) {
            if (taste.key === Qt.Key_Home)
                contentX = 0
            else if (taste.key === Qt.Key_End)
                contentX = Math.max(0, contentWidth - width)
        }

        Column {
            id: tabelle
            width: fl.contentWidth
            // Heading: the bands and the entities worked on each.
            Row {
                height: matrix.zeilenHoehe * 2
                Label {
                    width: matrix.namenBreite
                    height: parent.height
                    verticalAlignment: Text.AlignBottom
                    text: "Band\nLänder"
                    color: Stil.beschriftung
                    font.pixelSize: Stil.kleinsteSchrift
                }
                Repeater {
                    model: matrix.modell ? matrix.modell.baender : []
                    delegate: Column {
                        required property string modelData
                        required property int index
                        width: matrix.spaltenBreite
                        Label {
                            width: parent.width
                            height: matrix.zeilenHoehe
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: parent.modelData
                            font.weight: Font.Medium
                            color: Stil.text
                        }
                        Label {
                            objectName: "laenderJeBand_" + parent.modelData
                            width: parent.width
                            height: matrix.zeilenHoehe
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: matrix.modell.jeBand[parent.index]
                            color: Stil.text
                        }
                    }
                }
            }
            Rectangle {
                width: parent.width
                height: 1
                color: Stil.feldRahmen
            }
            Repeater {
                model: matrix.modell
                delegate: Rectangle {
                    id: zeile
                    required property string name
                    required property var marken
                    required property int index
                    width: tabelle.width
                    height: matrix.zeilenHoehe
                    color: index % 2 ? Stil.flaeche : Stil.seitenFlaeche
                    // A row reads as the entity and the bands it was worked on.
                    Accessible.role: Accessible.StaticText
                    Accessible.name: zeile.name + ": " + matrix.gearbeitet(zeile.marken)
                    Row {
                        Label {
                            width: matrix.namenBreite
                            height: matrix.zeilenHoehe
                            verticalAlignment: Text.AlignVCenter
                            text: zeile.name
                            elide: Text.ElideRight
                            color: Stil.text
                            Accessible.ignored: true
                        }
                        Repeater {
                            model: zeile.marken
                            delegate: Item {
                                required property bool modelData
                                width: matrix.spaltenBreite
                                height: matrix.zeilenHoehe
                                Rectangle {
                                    visible: parent.modelData
                                    anchors.centerIn: parent
                                    width: 12
                                    height: 12
                                    radius: 6
                                    color: Stil.matrixMarke
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    // Beside the flickable, below it: a bar inside would cover the chart.
    ScrollBar {
        id: leiste
        anchors.left: matrix.left
        anchors.right: matrix.right
        anchors.bottom: matrix.bottom
        visible: fl.contentWidth > fl.width
    }
}
