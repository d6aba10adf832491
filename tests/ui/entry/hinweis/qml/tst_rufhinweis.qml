import QtQuick
import QtTest
import Brisko
import BriskoTest

// Typing a call shows whether it is in the logbook; the hint sits in free
// space and never moves a field.
TestCase {
    id: testCase
    name: "RufHinweis"
    when: windowShown
    width: 1280
    height: 800

    Component {
        id: hauptfenster
        Hauptfenster {}
    }

    property var fenster: null

    function f(name) { return findChild(fenster, name) }
    function tippe(text) {
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }
    function zeile(call, datum, utc, mode, freq) {
        return [call, datum, utc, mode, freq, "59", "59", "", "", "", "", "", "DK9XY", "JO31AB"].join(";")
    }
    readonly property var felder: ["LayoutCall", "LayoutFreq", "LayoutMode", "LayoutRsts", "LayoutDatum",
                                   "LayoutUTC", "cbUTC"]
    function lage() {
        return felder.map(n => {
            const i = f(n)
            const p = i.mapToItem(fenster, 0, 0)
            return [n, p.x, p.y, i.width, i.height].join(" ")
        })
    }
    function leereCall() {
        f("eCall").selectAll()
        keyClick(Qt.Key_Delete)
        compare(Thaupt2win.eingabe.eCall, "")
    }

    function test_hinweis_data() {
        return [{tag: "480", w: 480, h: 800}, {tag: "1280", w: 1280, h: 800}]
    }
    function test_hinweis(d) {
        const heute = Qt.formatDate(new Date(), "dd.MM.yyyy") // TZ is UTC in tests
        verify(TestUmgebung.schreibeZeilen("logbuch.csv", [
            zeile("DL1ABC", "12.05.2024", "18:20", "SSB", "14,205"),
            zeile("DL1ABC/P", "01.03.2023", "10:00", "CW", "7,020"),
            "",
            zeile("EA8/DL1ABC", "24.12.2022", "23:59", "FT8", "14.074"),
            zeile("OE3ZZZ", heute, "00:01", "SSB", "14,250")]))
        fenster = createTemporaryObject(hauptfenster, testCase.Window.window.contentItem,
                                        { width: d.w, height: d.h })
        Thauptwin.ShowWin()
        tryVerify(() => f("QSOEingabeInhalt") !== null)
        const eCall = f("eCall")
        tryVerify(() => eCall.activeFocus)
        const hinweis = f("lRufHinweis")
        verify(!hinweis.visible) // no call, no hint
        // No band and mode yet (a former run leaves its last values).
        Thaupt2win.picker.comboeditFreq.text = ""
        Thaupt2win.picker.comboeditMode.text = ""
        const vorher = lage()

        tippe("ea8/dl1abc")
        tryCompare(hinweis, "text", "Schon gearbeitet: 3 \u00D7 \u2013 zuletzt 12.05.2024, 20m, SSB")
        verify(hinweis.visible)
        verify(!Thaupt2win.eingabe.rufHinweisDupe)
        compare(lage(), vorher)
        // The whole hint is shown (two lines at most on the narrow window).
        verify(!hinweis.truncated)
        verify(hinweis.x >= f("cbUTC").x + f("cbUTC").width)

        leereCall()
        compare(hinweis.text, "")
        verify(!hinweis.visible)
        tippe("dk5xy")
        tryCompare(hinweis, "text", "Neu im Logbuch")

        // Worked today on the band and mode of the entry: a dupe, in the
        // warning colour; it can still be saved.
        leereCall()
        tippe("oe3zzz/p")
        keyClick(Qt.Key_Return)
        tippe("14,2")
        keyClick(Qt.Key_Return)
        tippe("ssb")
        keyClick(Qt.Key_Return)
        tryCompare(hinweis, "text", "Dupe: heute schon auf 20m SSB")
        verify(Thaupt2win.eingabe.rufHinweisDupe)
        compare(hinweis.color.toString(), "#c62828")
        compare(lage(), vorher)
        // On another band it is none.
        Thaupt2win.picker.comboeditFreq.text = "7,1"
        tryCompare(hinweis, "text", "Schon gearbeitet: 1 \u00D7 \u2013 zuletzt " + heute + ", 20m, SSB")
        Thaupt2win.picker.comboeditFreq.text = "14,2"
        tryVerify(() => Thaupt2win.eingabe.rufHinweisDupe)

        Thaupt2win.picker.comboeditDatum.text = heute
        Thaupt2win.picker.comboeditUTC.text = "12:00"
        TestUmgebung.antworten([7]) // no data of the other station
        keyClick(Qt.Key_F12)
        tryCompare(findChild(fenster, "lQSOanz"), "text", "6 QSO")
        compare(TestUmgebung.leseZeilen("logbuch.csv").length, 6)
        // The saved QSO counts at once.
        tippe("oe3zzz")
        tryCompare(hinweis, "text", "Dupe: heute schon auf 20m SSB")
        leereCall()
    }
}
