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
        // "Nein" saved; a short message at the bottom, the call field keeps the keys.
        tryVerify(() => findChild(fenster, "Meldung") === null)
        kurzmeldungGezeigt("QSO wurde erfolgreich gespeichert und dem Logbuch hinzugefügt.")
        tryVerify(() => eCall.activeFocus)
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

    function kurzmeldungGezeigt(text) {
        const k = findChild(fenster, "Kurzmeldung")
        verify(k !== null)
        tryVerify(() => k.visible)
        compare(findChild(k, "kurzmeldungTitel").text, "QSO gespeichert")
        compare(findChild(k, "kurzmeldungText").text, text)
    }

    // Enter through the QSO-DATEN page; "" keeps the selected value.
    function qsoPerTastatur(call, werte) {
        const eCall = f("eCall")
        tryVerify(() => eCall.activeFocus)
        tippe(call)
        keyClick(Qt.Key_Return)
        const namen = ["comboeditFreq", "comboeditMode", "comboeditRSTs", "comboeditDatum", "comboeditUTC"]
        for (let i = 0; i < namen.length; ++i) {
            const e = edit(namen[i])
            verify(e.activeFocus, namen[i])
            // Entered by key: the whole text is selected, typing replaces it.
            compare(e.selectedText, e.text, namen[i])
            if (werte[i] !== "")
                tippe(werte[i])
            keyClick(Qt.Key_Return)
        }
        verify(eCall.activeFocus)
        enterImDialog.start()
        keyClick(Qt.Key_F12) // the question; Enter answers its default "Nein"
        compare(enterImDialog.text, "QSO speichern\n\nMöchten Sie noch Daten der Gegenstation eingeben?")
        tryVerify(() => findChild(fenster, "Meldung") === null)
        tryVerify(() => eCall.activeFocus)
        compare(eCall.text, "")
    }

    // Acceptance: three QSOs back to back by keyboard alone in the real
    // window, values changed in the third; then a view and a change of an
    // old QSO leave the next QSO's values and slast.txt as they were.
    function test_w_dreiQSOsPerTastatur() {
        TestUmgebung.echteDialoge(true)
        fenster = createTemporaryObject(hauptfenster, testCase.Window.window.contentItem,
                                        { width: 480, height: 800 })
        Thauptwin.ShowWin()
        tryVerify(() => f("QSOEingabeInhalt") !== null)
        const p = Thaupt2win.picker
        const ich = p.comboeditMeinCall.text + ";" + p.comboeditMeinLoc.text
        // Earlier tests of this run may have saved QSOs already.
        const n0 = TestUmgebung.leseZeilen("logbuch.csv").length

        qsoPerTastatur("dl2xy", ["7.074", "ft8", "-10", "13.12.2026", "04:20"])
        kurzmeldungGezeigt("QSO wurde erfolgreich gespeichert und dem Logbuch hinzugefügt.")
        qsoPerTastatur("ok1ab", ["", "", "", "", "04:21"])
        qsoPerTastatur("g4abc/p", ["14.074", "ssb", "59", "14.12.2026", "00:05"])
        compare(TestUmgebung.leseZeilen("logbuch.csv").slice(n0), [
            "DL2XY;13.12.2026;04:20;FT8;7.074;-10;;;;;;;" + ich,
            "OK1AB;13.12.2026;04:21;FT8;7.074;-10;;;;;;;" + ich,
            "G4ABC/P;14.12.2026;00:05;SSB;14.074;59;;;;;;;" + ich])
        compare(findChild(fenster, "lQSOanz").text, (n0 + 3) + " QSO")
        const slast = TestUmgebung.leseBytes("slast.txt")
        const vorher = [edit("comboeditFreq").text, edit("comboeditMode").text,
                        edit("comboeditRSTs").text, edit("comboeditDatum").text,
                        edit("comboeditUTC").text]
        compare(vorher, ["14.074", "SSB", "59", "14.12.2026", "00:05"])

        // View the oldest QSO, back; then change it and save by keyboard.
        Thaupt2win.StartQSOListe()
        tryVerify(() => TQSOListe.model.rowCount() === n0 + 3)
        TQSOListe.ListViewLogbuchItemClick(2)
        compare(TQSOListe.QSODerAuswahl().Call, "DL2XY")
        Thaupt2win.ShowQSOAnsicht()
        compare(Thaupt2win.eingabe.eCall, "DL2XY")
        Thaupt2win.btnQSOAnsichtZurueckClick()
        tryVerify(() => !Thaupt2win.LayoutQSOAnsicht.sichtbar)
        compare(Thaupt2win.eingabe.eCall, "")
        Thaupt2win.ToolBtn2click() // "Ändern"
        verify(Thaupt2win.eingabe.aendernqso)
        compare(f("lQSOEingabeTop").text, "QSO ändern: DL2XY")
        compare(edit("comboeditFreq").text, "7.074")
        tryVerify(() => f("eCall").activeFocus)
        keyClick(Qt.Key_Return)
        verify(edit("comboeditFreq").activeFocus)
        tippe("7.075")
        enterImDialog.start()
        keyClick(Qt.Key_F12)
        tryVerify(() => findChild(fenster, "Meldung") === null)
        // Saved: back in the list, the change in the file.
        tryVerify(() => Thaupt2win.LayoutLogbuch.sichtbar)
        verify(!Thaupt2win.eingabe.aendernqso)
        compare(TestUmgebung.leseZeilen("logbuch.csv")[n0], "DL2XY;13.12.2026;04:20;FT8;7.075;-10;;;;;;;" + ich)
        compare(TestUmgebung.leseBytes("slast.txt"), slast)
        keyClick(Qt.Key_Escape) // back to the entry
        tryVerify(() => Thaupt2win.LayoutQSOEingabe.sichtbar)
        compare(f("lQSOEingabeTop").text, "QSO-DATEN")
        compare([edit("comboeditFreq").text, edit("comboeditMode").text, edit("comboeditRSTs").text,
                 edit("comboeditDatum").text, edit("comboeditUTC").text], vorher)
        // The next new QSO takes the third QSO's values.
        qsoPerTastatur("sp5x", ["", "", "", "", ""])
        compare(TestUmgebung.leseZeilen("logbuch.csv")[n0 + 3], "SP5X;14.12.2026;00:05;SSB;14.074;59;;;;;;;" + ich)
        TestUmgebung.echteDialoge(false)
    }

    // F12 with an empty call tells what is missing; the dialog gone, the
    // call field has the keys. Escape with the date picker open closes it
    // and leaves the page.
    function test_v_pruefungUndEscape() {
        TestUmgebung.echteDialoge(true)
        fenster = createTemporaryObject(hauptfenster, testCase.Window.window.contentItem,
                                        { width: 480, height: 800 })
        Thauptwin.ShowWin()
        tryVerify(() => f("QSOEingabeInhalt") !== null)
        const eCall = f("eCall")
        tryVerify(() => eCall.activeFocus)
        Thaupt2win.eingabe.eCall = ""
        Thaupt2win.picker.comboeditMode.text = ""
        enterImDialog.text = ""
        enterImDialog.start()
        keyClick(Qt.Key_F12)
        tryVerify(() => enterImDialog.text !== "")
        compare(enterImDialog.text, "QSO-Eingabe\n\nKein Rufzeichen eingegeben.")
        tryVerify(() => findChild(fenster, "Meldung") === null)
        tryVerify(() => eCall.activeFocus)
        // The mode check sends the keys to the mode.
        tippe("dl1x")
        enterImDialog.text = ""
        enterImDialog.start()
        keyClick(Qt.Key_F12)
        tryVerify(() => enterImDialog.text !== "")
        compare(enterImDialog.text, "QSO-Eingabe\n\nKein Mode eingegeben.")
        tryVerify(() => findChild(fenster, "Meldung") === null)
        tryVerify(() => edit("comboeditMode").activeFocus)
        TestUmgebung.echteDialoge(false)

        // The date picker: not opened by key, opened by a click or Alt+Down,
        // closed first by Escape.
        Thaupt2win.picker.comboeditDatum.setFocus()
        const datum = edit("comboeditDatum")
        const kalender = findChild(f("comboeditDatum"), "FDateTimePicker")
        verify(datum.activeFocus)
        verify(!kalender.opened)
        keyClick(Qt.Key_Down, Qt.AltModifier)
        tryVerify(() => kalender.opened)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !kalender.opened)
        compare(f("lQSOEingabeTop").text, "QSO-DATEN")
        mouseClick(eCall)
        mouseClick(datum)
        tryVerify(() => kalender.opened)
        compare(datum.selectedText, datum.text) // first click selects all
        keyClick(Qt.Key_Escape)
        tryVerify(() => !kalender.opened)
        compare(f("lQSOEingabeTop").text, "QSO-DATEN")
        // A page change puts the keys into the page's first field.
        keyClick(Qt.Key_Escape)
        compare(f("lQSOEingabeTop").text, "BEMERKUNGEN")
        tryVerify(() => f("MemoBemerkung").activeFocus)
        Thaupt2win.lqsoweiterClick()
        tryVerify(() => eCall.activeFocus)
        Thaupt2win.lqsoweiterClick()
        tryVerify(() => f("eName").activeFocus)
        Thaupt2win.lqsoweiterClick()
        Thaupt2win.lqsoweiterClick()
        Thaupt2win.eingabe.eCall = ""
    }

    // Any notice closed by Enter gives the keys back to the field that had
    // them; the release of that Enter does not move on.
    function test_u_fokusNachHinweis() {
        TestUmgebung.echteDialoge(true)
        fenster = createTemporaryObject(hauptfenster, testCase.Window.window.contentItem,
                                        { width: 480, height: 800 })
        Thauptwin.ShowWin()
        tryVerify(() => f("QSOEingabeInhalt") !== null)
        Thaupt2win.lqsoweiterClick()
        const eName = f("eName")
        tryVerify(() => eName.activeFocus)
        enterImDialog.text = ""
        ToMessages.hinweis("Test", "Ein Hinweis")
        // F12 behind an open dialog starts nothing.
        tryVerify(() => { const d = findChild(fenster, "Meldung"); return d && d.opened })
        keyClick(Qt.Key_F12)
        compare(DialogService.offen.length, 1)
        enterImDialog.start()
        tryVerify(() => enterImDialog.text === "Test\n\nEin Hinweis")
        tryVerify(() => findChild(fenster, "Meldung") === null)
        tryVerify(() => eName.activeFocus)
        wait(50)
        verify(eName.activeFocus)
        verify(!f("eQTH").activeFocus)
        Thaupt2win.lqsozurueckClick()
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
