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
    // A QSO of the preview reads as one line.
    Accessible.role: kopf ? Accessible.Row : Accessible.StaticText
    Accessible.name: kopf ? "Spaltenköpfe" : satz()

    // "DL1ABC, 12.12.2026, 12:34 UTC, 14,074 MHz, SSB"; empty values left out.
    function satz(): string {
        const einheiten = ["", "", " UTC", " MHz", ""]
        let t = ""
        for (let i = 0; i < einheiten.length; ++i) {
            const w = werte[i] ?? ""
            if (w !== "")
                t += (t !== "" ? ", " : "") + w + einheiten[i]
        }
        return t
    }

    component Zelle: Label {
        property bool kopf: false
        height: parent ? parent.height : 0
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.pixelSize: kopf ? 13 : 14
        font.bold: kopf
        color: kopf ? Stil.spaltenKopfText : Stil.spaltenText
        // A QSO's cells are read with their row.
        Accessible.ignored: !kopf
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
