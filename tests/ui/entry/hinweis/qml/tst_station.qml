import QtQuick
import QtTest
import Brisko
import BriskoTest

// Typing a call shows who the station is (from the field's country file),
// whether its country or band is new to the log, and call suggestions; the
// entry's fields never move.
TestCase {
    id: testCase
    name: "Station"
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
    function zeile(call, freq) {
        return [call, "12.05.2024", "18:20", "SSB", freq, "59", "59", "", "", "", "", "", "DL0XYZ", "JO31"].join(";")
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

    function test_station_data() {
        return [{tag: "480", w: 480, h: 800}, {tag: "1280", w: 1280, h: 800}]
    }
    function test_station(d) {
        verify(TestUmgebung.schreibeZeilen("logbuch.csv", [zeile("JA1XYZ", "14,205"), zeile("DL2ABC", "7,1")]))
        fenster = createTemporaryObject(hauptfenster, testCase.Window.window.contentItem,
                                        { width: d.w, height: d.h })
        Thauptwin.ShowWin()
        tryVerify(() => f("QSOEingabeInhalt") !== null)
        const eCall = f("eCall")
        tryVerify(() => eCall.activeFocus)
        Thaupt2win.picker.comboeditFreq.text = "14,2"
        Thaupt2win.picker.comboeditMode.text = ""
        Thaupt2win.picker.comboeditMeinLoc.text = "JO31"
        const station = f("lStationsZeile")
        const land = f("lLandHinweis")
        const chips = f("rufVorschlaege")
        const vorher = lage()

        // Japan from JO31: the entity's coordinates stand in for a locator.
        tippe("ja1abc")
        tryCompare(Thaupt2win.eingabe, "stationsZeile",
                   "Japan \u00B7 AS \u00B7 CQ 25 \u00B7 ITU 45 \u00B7 \u2248 9.156 km \u00B7 37\u00B0")
        // Shown with its parts held together.
        compare(station.text, "Japan \u00B7 AS \u00B7 CQ\u00A025 \u00B7 ITU\u00A045 \u00B7 \u2248\u00A09.156\u00A0km \u00B7 37\u00B0")
        verify(station.visible)
        verify(!station.truncated)
        compare(Math.floor(Thaupt2win.eingabe.stationsPeilung), 37)
        // It lies right of the typed call, inside the field.
        verify(station.x > eCall.contentWidth + eCall.leftPadding)
        // Japan is in the log on 20 m: no hint; on 40 m the band is new.
        compare(land.text, "")
        Thaupt2win.picker.comboeditFreq.text = "7,1"
        tryCompare(land, "text", "Neues Band f\u00FCr Japan")
        compare(land.color.toString(), Stil.nebenText.toString())
        verify(!land.truncated)
        compare(lage(), vorher)

        // A country not in the log, in the hint's warning colour.
        leereCall()
        compare(station.text, "")
        verify(!station.visible)
        tippe("vk2ab")
        tryCompare(land, "text", "Neues Land!")
        compare(land.color.toString(), Stil.warnText.toString())
        verify(Thaupt2win.eingabe.stationsZeile.startsWith("Australia \u00B7 OC"))
        compare(lage(), vorher)

        // Suggestions lie over the fields below the call and take a tap.
        leereCall()
        tippe("xyz")
        tryVerify(() => chips.visible)
        // The log's call first, once the call index and the station data are
        // both in (each refreshes the chips when it arrives).
        const ersterChip = () => f("rufVorschlagListe").itemAt(0)
        tryVerify(() => Thaupt2win.eingabe.rufVorschlaege[0] === "JA1XYZ" && ersterChip()
                  && ersterChip().modelData === "JA1XYZ", 10000)
        wait(300)
        tryVerify(() => Thaupt2win.eingabe.rufVorschlaege[0] === "JA1XYZ" && ersterChip().modelData === "JA1XYZ")
        // The repeater's item: chips of an earlier list may still wait for deletion.
        const erster = ersterChip()
        compare(erster.objectName, "rufVorschlag0")
        verify(erster.height >= Stil.kleinstesZiel)
        compare(lage(), vorher)
        mouseClick(erster)
        compare(Thaupt2win.eingabe.eCall, "JA1XYZ")
        verify(eCall.activeFocus)
        // Alt+2 takes the second one; leaving the field hides them.
        leereCall()
        tippe("dl1a")
        tryVerify(() => Thaupt2win.eingabe.rufVorschlaege.length > 1 && chips.visible)
        const zweiter = Thaupt2win.eingabe.rufVorschlaege[1]
        keyClick(Qt.Key_2, Qt.AltModifier)
        compare(Thaupt2win.eingabe.eCall, zweiter)
        tippe("/p") // typing goes on at the end
        compare(Thaupt2win.eingabe.eCall, zweiter + "/P")
        leereCall()
        tippe("dl1a")
        tryVerify(() => chips.visible)
        keyClick(Qt.Key_Return)
        tryVerify(() => !chips.visible)
        compare(lage(), vorher)
        Thaupt2win.eingabe.eCall = ""
    }
}
