import QtQuick
import QtQuick.Controls
import QtTest
import Brisko
import BriskoTest

Item {
    id: szene
    width: 480
    height: 700

    property int zurueckAmFenster: 0
    focus: true
    Keys.onEscapePressed: zurueckAmFenster++
    Keys.onBackPressed: zurueckAmFenster++

    Column {
        y: 20
        x: 15
        spacing: 15
        width: 450
        AppComboBox { id: mode; width: 150; height: 40; combo: Umgebung.tabelle.comboeditMode; inhalt: szene }
        AppComboBox { id: datum; width: 250; height: 40; combo: Umgebung.tabelle.comboeditDatum; inhalt: szene }
        AppComboBox { id: von; width: 250; height: 40; combo: Umgebung.tabelle.comboeditExportVon; inhalt: szene }
        AppComboBox { id: utc; width: 150; height: 40; combo: Umgebung.tabelle.comboeditUTC; inhalt: szene }
    }

    TestCase {
        name: "Picker"
        when: windowShown

        function finde(wurzel, name) { return findChild(wurzel, name) }

        function init() {
            Umgebung.reset()
            mode.combo.text = ""
            for (var c of [mode, datum, von, utc])
                c.combo.ResetFocus()
            verify(!finde(datum, "FDateTimePicker").opened)
        }

        function test_tippenUndHinweis() {
            var edit = finde(mode, "Edit")
            var hint = finde(mode, "lHint")
            compare(hint.text, "Mode")
            verify(hint.visible)
            mouseClick(edit)
            verify(edit.activeFocus)
            keyClick("c")
            keyClick("w")
            keyClick("9") // allowed
            keyClick("#") // not allowed
            compare(mode.combo.text, "CW9")
            compare(edit.text, "CW9")
            verify(!hint.visible)
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            verify(hint.visible)
            // Enter leaves the edit and runs the execute event.
            keyClick("x")
            keyClick(Qt.Key_Return)
            compare(Umgebung.ausfuehrungen, "comboeditMode;")
            verify(!edit.activeFocus)
        }

        function test_clearButton() {
            var btnClear = finde(von, "BtnClear")
            verify(!finde(von, "Btn").visible)
            verify(!von.enabled)
            von.combo.enabled = true
            verify(!btnClear.visible)
            von.combo.text = "01.12.2026"
            verify(btnClear.visible)
            mouseClick(btnClear)
            compare(von.combo.text, "")
            verify(!btnClear.visible)
            verify(finde(von, "lHint").visible)
            compare(finde(von, "lHint").text, "Datum von")
        }

        function test_boxUndAuswahl() {
            var btn = finde(mode, "Btn")
            verify(btn.visible)
            mousePress(btn)
            mouseRelease(btn)
            verify(mode.combo.boxVisible)
            var box = mode.box
            verify(box !== null)
            compare(box.parent, szene)
            verify(box.visible)
            compare(finde(box, "lAuswahlTitel").text, "zuletzt eingegebene Modi")
            verify(!finde(box, "lnichtvorhanden").visible)
            var inner = finde(box, "layoutAuswahlInner")
            compare(inner.width, 350)
            compare(inner.height, 5 + 48 + 20 + 4 * 45)
            var liste = finde(box, "ListBoxAuswahl")
            compare(liste.count, 4)
            waitForRendering(liste)
            var zeile = liste.itemAtIndex(1)
            mouseClick(zeile)
            compare(mode.combo.text, "SSB")
            verify(!mode.combo.boxVisible)
            verify(!box.visible)
            // The empty line of the file: choosing it empties the edit.
            mousePress(btn); mouseRelease(btn)
            waitForRendering(liste)
            mouseClick(liste.itemAtIndex(2))
            compare(mode.combo.text, "")
        }

        function test_zurueckSchliesstNurDieBox() {
            var btn = finde(mode, "Btn")
            mode.combo.text = "RTTY"
            mousePress(btn); mouseRelease(btn)
            verify(mode.combo.boxVisible)
            keyClick(Qt.Key_Escape)
            verify(!mode.combo.boxVisible)
            compare(mode.combo.text, "RTTY")
            compare(szene.zurueckAmFenster, 0)
            compare(Umgebung.ausfuehrungen, "")
            // The hardware back key does the same.
            mousePress(btn); mouseRelease(btn)
            verify(mode.combo.boxVisible)
            keyClick(Qt.Key_Back)
            verify(!mode.combo.boxVisible)
            compare(szene.zurueckAmFenster, 0)
            compare(mode.combo.text, "RTTY")
        }

        function test_leereBox() {
            var btn = finde(utc, "Btn")
            verify(btn.visible) // kept for the UTC picker; without the entry rules its box is empty
            mousePress(btn); mouseRelease(btn)
            var box = utc.box
            verify(finde(box, "lnichtvorhanden").visible)
            compare(finde(box, "lnichtvorhanden").text, "keine Auswahlwerte")
            compare(finde(box, "layoutAuswahlInner").height, 5 + 48 + 20 + 30)
            mouseClick(finde(box, "btnAuswahlZurueck"))
            verify(!utc.combo.boxVisible)
        }

        function test_datumPopup() {
            var edit = finde(datum, "Edit")
            verify(!finde(datum, "Btn").visible)
            mouseClick(edit)
            var picker = finde(datum, "FDateTimePicker")
            tryVerify(function() { return picker.opened })
            // Started from today's UTC date; the caret stays in the edit.
            verify(edit.activeFocus)
            compare(finde(picker.contentItem, "lMonat").text, "Dezember 2026")
            var grid = finde(picker.contentItem, "monatsgitter")
            var tag = finde(grid, "tag_2026_12_24")
            verify(tag !== null)
            mouseClick(tag)
            compare(datum.combo.text, "24.12.2026")
            verify(!picker.opened)
            // The next opening starts at the date in the text.
            datum.combo.ResetFocus()
            verify(!edit.activeFocus)
            datum.combo.text = "05.03.2025"
            mouseClick(edit)
            tryVerify(function() { return picker.opened })
            compare(finde(picker.contentItem, "lMonat").text, "März 2025")
            mouseClick(finde(picker.contentItem, "btnMonatVor"))
            compare(finde(picker.contentItem, "lMonat").text, "April 2025")
            // Typing goes on while the popup is open; leaving closes it.
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_Backspace)
            compare(datum.combo.text, "05.03.202")
            mouseClick(finde(mode, "Edit"))
            tryVerify(function() { return !picker.opened })
            tryVerify(function() { return !datum.combo.hasFocus })
        }

        // The time wheels show the time of every opening: the first, which
        // makes the calendar, and the later ones.
        function test_zeitRaeder() {
            var picker = finde(utc, "FDateTimePicker")
            for (var zeit of [[7, 45], [13, 5]]) {
                picker.zeige(2026, 12, 24, zeit[0], zeit[1], true)
                tryVerify(function() { return picker.opened })
                compare(finde(picker.contentItem, "stunden").currentIndex, zeit[0])
                compare(finde(picker.contentItem, "minuten").currentIndex, zeit[1])
                verify(!finde(picker.contentItem, "monatsgitter").visible)
                picker.close()
                tryVerify(function() { return !picker.opened })
            }
        }

        function test_wochenbeginnMontag() {
            var edit = finde(datum, "Edit")
            mouseClick(edit)
            var picker = finde(datum, "FDateTimePicker")
            tryVerify(function() { return picker.opened })
            var reihe = finde(picker.contentItem, "wochentage")
            compare(reihe.locale.firstDayOfWeek, Locale.Monday)
            var grid = finde(picker.contentItem, "monatsgitter")
            // December 2026 starts on a Tuesday: the first cell is Monday 30 November.
            verify(finde(grid, "tag_2026_11_30") !== null)
            verify(finde(grid, "tag_2026_11_29") === null)
        }
    }
}
