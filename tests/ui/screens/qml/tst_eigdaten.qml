import QtQuick
import QtTest
import Brisko
import BriskoTest
import ScreensTest

// The own-data screen in the real window.
TestCase {
    id: testCase
    name: "EigDaten"
    when: windowShown
    width: 480
    height: 800

    Component {
        id: hauptfenster
        Hauptfenster {}
    }

    SignalSpy {
        id: zusammenfassung
        signalName: "ZusammenfassungAktualisieren"
    }

    property var f: null

    function teil(name) {
        const t = findChild(f, name)
        verify(t, name)
        return t
    }

    function init() {
        f = createTemporaryObject(hauptfenster, testCase.Window.window.contentItem, { width: 480, height: 800 })
        verify(f)
        Thauptwin.ShowWin()
        tryVerify(() => findChild(f, "LayoutQSOEingabe") !== null)
        Thaupt2win.ShowEigDaten()
        waitForRendering(f)
        zusammenfassung.target = Thaupt2win
        zusammenfassung.clear()
    }

    function test_neuesRufzeichen() {
        Probe.leeren()
        verify(Thaupt2win.LayoutEigDaten.sichtbar)
        compare(teil("lzurueck").text, "fertig")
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

        loc.selectAll()
        keyClick(Qt.Key_J); keyClick(Qt.Key_O); keyClick(Qt.Key_3); keyClick(Qt.Key_1)
        // Leaving the locator writes its history too, without a summary refresh.
        call.forceActiveFocus()
        compare(Probe.datei("meinloc.txt"), "JO31\r\n")
        compare(Probe.datei("eigdaten.txt"), "DO1 XYZ\r\nJO31\r\n")
        compare(zusammenfassung.count, 1)

        // "fertig": back to QSO entry.
        Thaupt2win.zurueck()
        tryVerify(() => Thaupt2win.LayoutQSOEingabe.sichtbar)
        verify(!Thaupt2win.LayoutEigDaten.sichtbar)
        compare(Probe.slastMeinCall(), "DO1 XYZ")
    }

    function test_bildLinks_data() {
        return [
            { tag: "340", hoehe: 340, links: true, zeile: 50 },
            { tag: "350", hoehe: 350, links: false, zeile: 161 }
        ]
    }

    function test_bildLinks(data) {
        const schirm = teil("LayoutEigDaten")
        f.height = f.height - schirm.height + data.hoehe
        waitForRendering(f)
        compare(schirm.height, data.hoehe)
        compare(teil("layoutEigDatenBildlinks").visible, data.links)
        compare(teil("imgEigDaten").visible, !data.links)
        compare(teil("liEigDatenBild").height, data.zeile)
    }
}
