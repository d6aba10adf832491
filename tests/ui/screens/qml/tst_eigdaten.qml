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
        const call = teil("comboeditMeinCall").edit
        const loc = teil("comboeditMeinLoc").edit
        // The own-data rows of the entry summary.
        const zfCall = () => Thaupt2win.eingabe.zf.MeinCall
        const zfLoc = () => Thaupt2win.eingabe.zf.MeinLoc
        mouseClick(call)
        call.selectAll()
        for (const k of [Qt.Key_D, Qt.Key_O, Qt.Key_1, Qt.Key_Space, Qt.Key_X, Qt.Key_Y, Qt.Key_Z])
            keyClick(k)
        compare(call.text, "DO1 XYZ")
        // The remembered own call follows every change; files wait for Enter.
        compare(Probe.slastMeinCall(), "DO1 XYZ")
        compare(TEigDatenCtrl.meinCall, "DO1 XYZ")
        compare(Probe.datei("eigdaten.txt"), "")
        verify(zfCall() !== "DO1 XYZ")

        keyClick(Qt.Key_Return)
        compare(Probe.datei("meincall.txt").split("\r\n")[0], "DO1 XYZ")
        verify(Probe.datei("eigdaten.txt").startsWith("DO1 XYZ\r\n"))
        compare(zfCall(), "DO1 XYZ")
        tryVerify(() => loc.activeFocus)

        loc.selectAll()
        keyClick(Qt.Key_J); keyClick(Qt.Key_O); keyClick(Qt.Key_3); keyClick(Qt.Key_1)
        // Leaving the locator writes its history too, without a summary refresh.
        call.forceActiveFocus()
        tryVerify(() => Probe.datei("meinloc.txt").split("\r\n")[0] === "JO31")
        compare(Probe.datei("eigdaten.txt"), "DO1 XYZ\r\nJO31\r\n")
        verify(zfLoc() !== "JO31")

        // "fertig": back to QSO entry.
        Thaupt2win.zurueck()
        tryVerify(() => Thaupt2win.LayoutQSOEingabe.sichtbar)
        verify(!Thaupt2win.LayoutEigDaten.sichtbar)
        compare(Probe.slastMeinCall(), "DO1 XYZ")
        compare(zfCall(), "DO1 XYZ")
        compare(zfLoc(), "JO31")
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
