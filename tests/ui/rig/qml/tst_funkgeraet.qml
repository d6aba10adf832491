import QtQuick
import QtTest
import Brisko
import BriskoTest

// The radio's switch and state line and "Antenne drehen" in the real window,
// with Hamlib's dummy radio and rotator in process. Nothing of the entry
// moves when they come and go.
TestCase {
    id: testCase
    name: "Funkgeraet"
    when: windowShown
    width: 1280
    height: 800

    Component {
        id: hauptfenster
        Hauptfenster {}
    }

    property var fenster: null

    function f(name) { return findChild(fenster, name) }
    readonly property var felder: ["LayoutCall", "LayoutFreq", "LayoutMode", "LayoutRsts", "LayoutDatum",
                                   "LayoutUTC", "cbUTC"]
    function lage() {
        return felder.map(n => {
            const i = f(n)
            const p = i.mapToItem(fenster, 0, 0)
            return [n, p.x, p.y, i.width, i.height].join(" ")
        })
    }
    function oeffne(w, h) {
        fenster = createTemporaryObject(hauptfenster, testCase.Window.window.contentItem, { width: w, height: h })
        Thauptwin.ShowWin()
        tryVerify(() => f("QSOEingabeInhalt") !== null)
        tryVerify(() => f("eCall").activeFocus)
    }
    function setze(ctrl, modell) {
        ctrl.modell = modell
        ctrl.abfrage = 100
        verify(ctrl.uebernehmen())
    }
    function cleanup() {
        Thaupt2win.MultiViewLEEinstellungenOffen = false
        TFunkgeraetCtrl.peilung = -1
        setze(TFunkgeraetCtrl.funkgeraet, 0)
        setze(TFunkgeraetCtrl.rotor, 0)
        TFunkgeraetCtrl.uebernehmen = true
    }

    function test_schalter_data() {
        return [{tag: "480", w: 480, h: 800}, {tag: "1280", w: 1280, h: 800}]
    }
    function test_schalter(d) {
        oeffne(d.w, d.h)
        const zustand = f("lFunkgeraetEingabe")
        verify(!zustand.visible) // no radio set
        const vorher = lage()

        setze(TFunkgeraetCtrl.funkgeraet, 1)
        // The dummy radio starts at 145 MHz FM.
        tryCompare(Thaupt2win.picker.comboeditFreq, "text", "145,000")
        tryCompare(Thaupt2win.picker.comboeditMode, "text", "FM")
        tryCompare(zustand, "text", "Funkgerät: 145,000 MHz FM")
        verify(zustand.visible)
        tryVerify(() => !zustand.truncated)
        compare(lage(), vorher)

        // The switch is at the top of the settings drawer, with the state under it.
        Thaupt2win.MultiViewLEEinstellungenOffen = true
        const schalter = f("swFunkgeraet")
        tryVerify(() => schalter.visible && schalter.checked)
        compare(f("lFunkgeraetZustand").text, "Funkgerät: 145,000 MHz FM")
        const drawer = f("MultiViewLEEinstellungen")
        tryVerify(() => drawer.opened)
        // Placed below the drawer's title once the column has laid it out.
        tryVerify(() => schalter.parent.y > 0)
        mouseClick(schalter)
        verify(!TFunkgeraetCtrl.uebernehmen)
        verify(!zustand.visible)
        mouseClick(schalter)
        verify(TFunkgeraetCtrl.uebernehmen)
        verify(zustand.visible)
        Thaupt2win.MultiViewLEEinstellungenOffen = false
        compare(lage(), vorher)

        // The call's hint takes the place; the state line gives way.
        Thaupt2win.eingabe.eCall = "DL1ABC"
        tryVerify(() => f("lRufHinweis").visible)
        verify(!zustand.visible)
        Thaupt2win.eingabe.eCall = ""
        tryVerify(() => zustand.visible)
    }

    function test_antenneDrehen() {
        oeffne(480, 800)
        const knopf = f("btnAntenneDrehen")
        const vorher = lage()
        TFunkgeraetCtrl.peilung = 5
        verify(!knopf.visible) // no rotator
        setze(TFunkgeraetCtrl.rotor, 1)
        tryVerify(() => knopf.visible)
        compare(lage(), vorher)
        tryCompare(TFunkgeraetCtrl.rotor, "zustandText", "Rotor: 0°", 5000)

        mouseClick(knopf)
        tryCompare(TFunkgeraetCtrl.rotor, "zustandText", "Rotor: 5°", 10000)
        // A long press takes the long path: 190° turns the antenna to 10°.
        TFunkgeraetCtrl.peilung = 190
        mousePress(knopf)
        wait(1200)
        mouseRelease(knopf)
        tryCompare(TFunkgeraetCtrl.rotor, "zustandText", "Rotor: 10°", 10000)
        // Shift+Enter too; Enter alone the short path.
        TFunkgeraetCtrl.peilung = 194
        knopf.forceActiveFocus()
        keyClick(Qt.Key_Return, Qt.ShiftModifier)
        tryCompare(TFunkgeraetCtrl.rotor, "zustandText", "Rotor: 14°", 10000)
        TFunkgeraetCtrl.peilung = 12
        keyClick(Qt.Key_Return)
        tryCompare(TFunkgeraetCtrl.rotor, "zustandText", "Rotor: 12°", 10000)
        compare(TFunkgeraetCtrl.drehMeldung, "")

        TFunkgeraetCtrl.peilung = -1
        verify(!knopf.visible)
    }
}
