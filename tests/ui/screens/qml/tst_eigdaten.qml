import QtQuick
import QtTest
import Brisko
import ScreensTest

Item {
    id: root
    width: 480
    height: 800

    EigDatenInhalt {
        id: schirm
        anchors.fill: parent
    }

    SignalSpy {
        id: zusammenfassung
        target: TEigDatenCtrl
        signalName: "zusammenfassungAktualisieren"
    }

    TestCase {
        name: "EigDaten"
        when: windowShown

        function teil(name) {
            const t = findChild(schirm, name)
            verify(t, name)
            return t
        }

        function init() {
            root.height = 800
            zusammenfassung.clear()
        }

        function test_neuesRufzeichen() {
            Probe.leeren()
            const call = teil("comboeditMeinCall")
            const loc = teil("comboeditMeinLoc")
            mouseClick(call)
            call.selectAll()
            for (const k of [Qt.Key_D, Qt.Key_O, Qt.Key_1, Qt.Key_Space, Qt.Key_X, Qt.Key_Y, Qt.Key_Z])
                keyClick(k)
            compare(call.text, "DO1 XYZ")
            // The remembered own call follows every change; files wait for Enter.
            compare(Probe.slastMeinCall(), "DO1 XYZ")
            compare(Probe.datei("eigdaten.txt"), "")

            keyClick(Qt.Key_Return)
            compare(Probe.datei("meincall.txt"), "DO1 XYZ\r\n")
            verify(Probe.datei("eigdaten.txt").startsWith("DO1 XYZ\r\n"))
            compare(zusammenfassung.count, 1)
            verify(loc.activeFocus)

            keyClick(Qt.Key_J); keyClick(Qt.Key_O); keyClick(Qt.Key_3); keyClick(Qt.Key_1)
            // Leaving the locator writes its history too, without a summary refresh.
            call.forceActiveFocus()
            compare(Probe.datei("meinloc.txt"), "JO31\r\n")
            compare(Probe.datei("eigdaten.txt"), "DO1 XYZ\r\nJO31\r\n")
            compare(zusammenfassung.count, 1)
        }

        function test_bildLinks_data() {
            return [
                { tag: "340", hoehe: 340, links: true, zeile: 50 },
                { tag: "349", hoehe: 349, links: true, zeile: 50 },
                { tag: "350", hoehe: 350, links: false, zeile: 161 }
            ]
        }

        function test_bildLinks(data) {
            root.height = data.hoehe
            compare(teil("layoutEigDatenBildlinks").visible, data.links)
            compare(teil("imgEigDaten").visible, !data.links)
            compare(teil("liEigDatenBild").height, data.zeile)
        }
    }
}
