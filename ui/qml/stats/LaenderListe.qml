pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brisko

// The entities worked with their QSOs and first QSO, sorted by name or by
// QSOs. A tap (or Enter) on one opens the logbook list with its QSOs.
Column {
    id: liste
    property TStatistikLaender modell
    signal gewaehlt(int row)
    spacing: 4

    Flow {
        width: parent.width
        spacing: 8
        Label {
            height: Stil.kleinstesZiel + 8
            verticalAlignment: Text.AlignVCenter
            text: "Sortiert nach"
            color: Stil.beschriftung
        }
        Button {
            objectName: "btnLaenderNachName"
            text: "Name"
            checkable: true
            checked: liste.modell && !liste.modell.nachAnzahl
            font.capitalization: Font.MixedCase
            onClicked: liste.modell.nachAnzahl = false
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
        }
        Button {
            objectName: "btnLaenderNachAnzahl"
            text: "Anzahl"
            checkable: true
            checked: liste.modell && liste.modell.nachAnzahl
            font.capitalization: Font.MixedCase
            onClicked: liste.modell.nachAnzahl = true
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
        }
    }

    Repeater {
        model: liste.modell
        delegate: ItemDelegate {
            id: land
            required property string name
            required property int qsos
            required property string erstesDatum
            required property string erstesUTC
            required property string erstesCall
            required property string erstesBand
            required property string erstesMode
            required property int index
            objectName: "land_" + name
            width: liste.width
            height: Math.max(Stil.kleinstesZiel + 8, implicitContentHeight + 8)
            padding: 4
            onClicked: liste.gewaehlt(index)
            // Reached by Tab (an item delegate is not by itself).
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            readonly property string anzahlText: qsos === 1 ? "1 QSO" : qsos + " QSOs"
            readonly property string erstesText: "erstes: " + erstesDatum + (erstesUTC ? " " + erstesUTC : "") + " · "
                                                 + erstesCall + " · " + erstesBand + (erstesMode ? " · " + erstesMode : "")
            Accessible.name: name + ", " + anzahlText
            Accessible.description: erstesText
            contentItem: ColumnLayout {
                spacing: 0
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        text: land.name
                        elide: Text.ElideRight
                        color: Stil.text
                        font.weight: Font.Medium
                    }
                    Label {
                        text: land.anzahlText
                        color: Stil.text
                    }
                }
                Label {
                    Layout.fillWidth: true
                    text: land.erstesText
                    elide: Text.ElideRight
                    color: Stil.nebenText
                    font.pixelSize: Math.max(Stil.kleinsteSchrift, Math.round(Stil.basis * Stil.faktorDetail))
                }
            }
        }
    }
}
