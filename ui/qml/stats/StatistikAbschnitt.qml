import QtQuick
import QtQuick.Controls
import Brisko

// One section of the statistics screen: a heading over its content, in a
// thin frame. Items declared inside it stack in a column.
Rectangle {
    id: abschnitt
    property alias titel: lTitel.text
    property alias titelName: lTitel.objectName
    default property alias inhalt: spalte.data

    color: Stil.seitenFlaeche
    border.color: Stil.abschnittRahmen
    border.width: 1
    radius: 4
    implicitHeight: spalte.implicitHeight + 24

    Column {
        id: spalte
        x: 12
        y: 12
        width: abschnitt.width - 24
        spacing: 8
        Label {
            id: lTitel
            width: parent.width
            font.pixelSize: Math.round(Stil.basis * Stil.faktorKopf)
            font.weight: Font.Medium
            color: Stil.abschnittText
            wrapMode: Text.Wrap
        }
    }
}
