import QtQuick
import QtQuick.Controls
import QtTest
import BriskoTest

// The legibility checker on small scenes: each shows one fault (or a case
// that must pass) and the checker names it — or stays quiet.
TestCase {
    id: testCase
    name: "Pruefer"
    when: windowShown
    width: 300
    height: 200

    function test_szene_data() {
        return [
            { tag: "lesbar", fehler: "", qml: `
                Rectangle { color: "white"; anchors.fill: parent
                  Label { text: "Gut"; color: "#767676"; font.pixelSize: 12 } }` },
            { tag: "Schrift 11 px", fehler: "Schrift 11.0 px", qml: `
                Rectangle { color: "white"; anchors.fill: parent
                  Label { text: "Klein"; color: "black"; font.pixelSize: 11 } }` },
            { tag: "skaliert unter 12", fehler: "Schrift 9.0 px", qml: `
                Rectangle { color: "white"; anchors.fill: parent
                  Label { text: "Klein"; color: "black"; font.pixelSize: 12; scale: 0.75 } }` },
            { tag: "eingepasst unter 12", fehler: "Schrift", qml: `
                Rectangle { color: "white"; anchors.fill: parent
                  Label { width: 30; text: "Ein langer Text"; color: "black"; font.pixelSize: 14
                          fontSizeMode: Text.HorizontalFit; minimumPixelSize: 6 } }` },
            { tag: "grau auf weiss", fehler: "Kontrast 3.95:1", qml: `
                Rectangle { color: "white"; anchors.fill: parent
                  Label { text: "Grau"; color: "#808080"; font.pixelSize: 14 } }` },
            { tag: "weiss auf gruen", fehler: "Kontrast 2.12:1", qml: `
                Rectangle { color: "#96C03B"; anchors.fill: parent
                  Label { text: "Seite"; color: "white"; font.pixelSize: 14 } }` },
            { tag: "Hintergrund eines Geschwisters", fehler: "Kontrast 1.95:1", qml: `
                Item { anchors.fill: parent
                  Rectangle { color: "#F7AB0D"; width: 200; height: 50 }
                  Label { text: "Orange"; color: "white"; font.pixelSize: 14 } }` },
            { tag: "davor liegt nichts", fehler: "", qml: `
                Item { anchors.fill: parent
                  Label { text: "Schwarz"; color: "black"; font.pixelSize: 14 }
                  Rectangle { color: "#F7AB0D"; y: 100; width: 200; height: 50 } }` },
            { tag: "halbdurchsichtige Schicht", fehler: "Kontrast 1.", qml: `
                Rectangle { color: "white"; anchors.fill: parent
                  Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.5) }
                  Label { text: "Dunkelgrau"; color: "#595959"; font.pixelSize: 14 } }` },
            { tag: "verblasster Text", fehler: "Kontrast", qml: `
                Rectangle { color: "white"; anchors.fill: parent
                  Label { text: "Blass"; color: "black"; opacity: 0.4; font.pixelSize: 14 } }` },
            { tag: "Hintergrund des Labels", fehler: "Kontrast 1.00:1", qml: `
                Rectangle { color: "black"; anchors.fill: parent
                  Label { text: "Weiss"; color: "white"; font.pixelSize: 14
                          background: Rectangle { color: "white" } } }` },
            { tag: "Platzhalter", fehler: "Platzhalter", qml: `
                Rectangle { color: "white"; anchors.fill: parent
                  TextField { width: 200; height: 48; placeholderText: "Call"; placeholderTextColor: "#A0A0A0"
                              background: null; font.pixelSize: 14 } }` },
            { tag: "abgeschaltet", fehler: "", qml: `
                Rectangle { color: "white"; anchors.fill: parent
                  Label { text: "Aus"; color: "#C0C0C0"; enabled: false; font.pixelSize: 14 } }` },
            { tag: "Knopf 30x30", fehler: "Ziel 30×30", qml: `
                Rectangle { color: "white"; anchors.fill: parent
                  Button { width: 30; height: 30; text: "X"; font.pixelSize: 12 } }` },
            { tag: "Tippfläche 20x40", fehler: "Ziel 20×40", qml: `
                Rectangle { color: "white"; anchors.fill: parent
                  Item { objectName: "tipp"; width: 20; height: 40; TapHandler {} } }` },
            { tag: "Mausfläche 40x40", fehler: "", qml: `
                Rectangle { color: "white"; anchors.fill: parent
                  MouseArea { width: 40; height: 40 } }` },
            { tag: "ausserhalb abgeschnitten", fehler: "", qml: `
                Rectangle { color: "white"; anchors.fill: parent
                  Item { width: 100; height: 30; clip: true
                    Label { y: 40; text: "Versteckt"; color: "#EEEEEE"; font.pixelSize: 8 } } }` }
        ]
    }

    function test_szene(data) {
        const szene = createTemporaryQmlObject("import QtQuick; import QtQuick.Controls; " + data.qml,
                                               testCase.Window.window.contentItem)
        verify(szene)
        waitForRendering(szene)
        const b = Lesbarkeit.pruefe(szene)
        if (data.fehler === "") {
            compare(b.fehler.join("\n"), "")
        } else {
            verify(b.fehler.length > 0, "kein Fehler gemeldet")
            verify(b.fehler.some(f => f.startsWith(data.fehler) || f.indexOf(data.fehler) >= 0), b.fehler.join("\n"))
        }
    }
}
