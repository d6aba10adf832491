import QtQuick
import QtQuick.Controls
import Brisko

// One row of the import preview: call, date, UTC, MHz and mode in columns
// that share the width; kopf: the column heads.
Item {
    id: zeile
    property var werte: []
    property bool kopf: false

    implicitHeight: 26

    component Zelle: Label {
        property bool kopf: false
        height: parent ? parent.height : 0
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.pixelSize: kopf ? 13 : 14
        font.bold: kopf
        color: kopf ? Stil.spaltenKopfText : Stil.spaltenText
    }

    Row {
        anchors.fill: parent
        Zelle { objectName: "spalte0"; width: zeile.width * 0.3; kopf: zeile.kopf; text: zeile.werte[0] ?? "" }
        Zelle { objectName: "spalte1"; width: zeile.width * 0.22; kopf: zeile.kopf; text: zeile.werte[1] ?? "" }
        Zelle { objectName: "spalte2"; width: zeile.width * 0.13; kopf: zeile.kopf; text: zeile.werte[2] ?? "" }
        Zelle { objectName: "spalte3"; width: zeile.width * 0.18; kopf: zeile.kopf; text: zeile.werte[3] ?? "" }
        Zelle { objectName: "spalte4"; width: zeile.width * 0.17; kopf: zeile.kopf; text: zeile.werte[4] ?? "" }
    }
    Rectangle {
        visible: zeile.kopf
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Stil.listeTrenner
    }
}
