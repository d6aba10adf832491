import QtQuick
import QtTest
import Brisko
import BriskoTest

// The entry screen in the real window: keyboard logging with the program's
// own question dialog, answered with Enter (its default "Nein").
TestCase {
    id: testCase
    name: "EingabeFenster"
    when: windowShown
    width: 1280
    height: 800

    Component {
        id: hauptfenster
        Hauptfenster {}
    }

    property var fenster: null

    function f(name) { return findChild(fenster, name) }
    function edit(name) { return findChild(f(name), "Edit") }
    function tippe(text) {
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    // Presses Enter in the dialog that the next step opens (it blocks).
    Timer {
        id: enterImDialog
        interval: 300
        property string text: ""
        onTriggered: {
            const dlg = findChild(testCase.fenster, "Meldung")
            if (dlg && dlg.opened) {
                text = findChild(dlg.contentItem, "meldungText").text
                keyClick(Qt.Key_Return)
            } else {
                restart()
            }
        }
    }

    function test_tastaturUndFrage() {
        TestUmgebung.echteDialoge(true)
        fenster = createTemporaryObject(hauptfenster, testCase.Window.window.contentItem,
                                        { width: 480, height: 800 })
        Thauptwin.ShowWin()
        tryVerify(() => f("QSOEingabeInhalt") !== null)
        const eCall = f("eCall")
        tryVerify(() => eCall.activeFocus)
        tippe("dl2xy")
        verify(findChild(fenster, "ToolBtn2").enabled)
        keyClick(Qt.Key_Return)
        tippe("7.074")
        keyClick(Qt.Key_Return)
        tippe("ft8")
        keyClick(Qt.Key_Return)
        tippe("-10")
        keyClick(Qt.Key_Return)
        tippe("13.12.2026")
        keyClick(Qt.Key_Return)
        tippe("04:20")
        keyClick(Qt.Key_Return)
        verify(eCall.activeFocus)
        enterImDialog.start()
        keyClick(Qt.Key_F12) // returns once the question is answered
        compare(enterImDialog.text, "QSO speichern\n\nMöchten Sie noch Daten der Gegenstation eingeben?")
        // "Nein" saved; the notice is shown over the next entry.
        tryVerify(() => { const d = findChild(fenster, "Meldung"); return d && d.opened })
        compare(findChild(findChild(fenster, "Meldung").contentItem, "meldungText").text,
                "QSO gespeichert\n\nQSO wurde erfolgreich gespeichert und dem Logbuch hinzugefügt.")
        mouseClick(findChild(findChild(fenster, "Meldung").contentItem, "meldungKnopf1"))
        tryVerify(() => findChild(fenster, "Meldung") === null)
        compare(findChild(fenster, "lQSOanz").text, "1 QSO")
        compare(f("lqsoansicht").text, "GESPEICHERTES QSO:")
        compare(eCall.text, "")
        compare(edit("comboeditMode").text, "FT8")
        verify(!findChild(fenster, "ToolBtn2").enabled)
        // Back steps cycle the pages and never leave the entry.
        keyClick(Qt.Key_Escape)
        compare(f("lQSOEingabeTop").text, "BEMERKUNGEN")
        keyClick(Qt.Key_Escape)
        keyClick(Qt.Key_Escape)
        compare(f("lQSOEingabeTop").text, "QSO-DATEN")
        TestUmgebung.echteDialoge(false)
    }

    function test_optionenUndBox() {
        fenster = createTemporaryObject(hauptfenster, testCase.Window.window.contentItem,
                                        { width: 1280, height: 800 })
        Thauptwin.ShowWin()
        tryVerify(() => f("QSOEingabeInhalt") !== null)
        // "Optionen ..." opens the settings drawer; back closes it.
        const opt = f("MasterBtnQSOEingabeText")
        verify(opt.visible)
        mouseClick(opt)
        const drawer = f("QSOEingabeInhalt").einstellungen
        tryVerify(() => drawer.opened)
        verify(Thaupt2win.MultiViewLEEinstellungenOffen)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !drawer.opened)
        verify(!Thaupt2win.MultiViewLEEinstellungenOffen)
        compare(f("lQSOEingabeTop").text, "QSO-DATEN") // nothing else stepped back
        // An open picker box is closed by the back step, the page stays.
        mousePress(findChild(f("comboeditMode"), "Btn"))
        mouseRelease(findChild(f("comboeditMode"), "Btn"))
        verify(Thaupt2win.picker.comboeditMode.boxVisible)
        keyClick(Qt.Key_Escape)
        verify(!Thaupt2win.picker.comboeditMode.boxVisible)
        compare(f("lQSOEingabeTop").text, "QSO-DATEN")
    }

    // The three pages in the real window for a look by eye (BRISKO_BILDER).
    function test_z_bilder_data() {
        return [{tag: "480", w: 480, h: 800}, {tag: "1280", w: 1280, h: 800}]
    }
    function test_z_bilder(d) {
        if (TestUmgebung.bildOrdner === "")
            skip("no picture folder")
        fenster = createTemporaryObject(hauptfenster, testCase.Window.window.contentItem,
                                        { width: d.w, height: d.h })
        Thauptwin.ShowWin()
        tryVerify(() => f("QSOEingabeInhalt") !== null)
        const e = Thaupt2win.eingabe
        const p = Thaupt2win.picker
        e.eCall = "DL1ABC/P"
        p.comboeditFreq.text = "14,074"; p.comboeditMode.text = "CW"
        p.comboeditRSTs.text = "599"; p.comboeditRSTr.text = "579"
        p.comboeditDatum.text = "13.12.2026"; p.comboeditUTC.text = "04:20"
        e.eName = "Jürgen"; e.eQTH = "Köln"; p.comboeditLoc.text = "JO30"; p.comboeditDok.text = "G01"
        e.MemoBemerkung = "Sehr gutes Signal, QSL via Büro"
        p.comboeditMeinCall.text = "DL0XYZ"; p.comboeditMeinLoc.text = "JO62QM"
        e.ZeigeZusammenfassung()
        const namen = ["daten", "gegen", "bem"]
        for (let i = 0; i < 3; ++i) {
            wait(100)
            waitForRendering(fenster)
            grabImage(fenster).save(TestUmgebung.bildOrdner + "/fenster_" + d.tag + "_" + namen[i] + ".png")
            Thaupt2win.lqsoweiterClick()
        }
        Thaupt2win.MultiViewLEEinstellungenOffen = true
        wait(300)
        grabImage(fenster).save(TestUmgebung.bildOrdner + "/fenster_" + d.tag + "_drawer.png")
        Thaupt2win.MultiViewLEEinstellungenOffen = false
    }
}
