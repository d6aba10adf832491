import QtQuick
import QtTest
import Brisko
import BriskoTest

// Large text at 150 % on the entry at 480 × 800: text and fields grow
// together, nothing is cut off (the entry scrolls instead), and the
// legibility rules still hold.
TestCase {
    id: testCase
    name: "GrosseSchrift"
    when: windowShown
    width: 480
    height: 800

    Component {
        id: hauptfenster
        Hauptfenster {}
    }

    function cleanupTestCase() {
        TDarstellung.schriftFaktor = 1
    }

    // Items cut off: a text that does not fit its box or is elided, and
    // anything reaching out of an item that clips its children (the pages,
    // the fields' hosts). The scrolling areas themselves are left out:
    // their content scrolls.
    function abgeschnitten(item, clipRect, fehler) {
        if (!item.visible || item.opacity === 0)
            return
        const r = item.mapToItem(null, 0, 0, item.width, item.height)
        if (clipRect && item.width > 1 && item.height > 1
                && (r.x < clipRect.x - 1 || r.y < clipRect.y - 1
                    || r.x + r.width > clipRect.x + clipRect.width + 1
                    || r.y + r.height > clipRect.y + clipRect.height + 1))
            fehler.push("ragt hinaus: " + name(item))
        if (item.truncated === true)
            fehler.push("gekürzt: " + name(item) + " \"" + item.text + "\"")
        if (item.contentHeight !== undefined && item.lineCount === 1 && item.text !== ""
                && item.contentHeight > item.height + 1 && !(item instanceof Flickable))
            fehler.push("zu niedrig: " + name(item) + " " + item.contentHeight + " > " + item.height)
        const innen = item.clip && !(item instanceof Flickable) && item.height > 1 ? r : clipRect
        for (let k = 0; k < item.children.length; ++k)
            abgeschnitten(item.children[k], innen, fehler)
    }
    function name(i) {
        let n = ""
        for (let p = i; p && n.length < 80; p = p.parent)
            if (p.objectName !== "")
                n = p.objectName + (n ? "/" + n : "")
        return n !== "" ? n : String(i)
    }

    function test_eingabe_data() {
        return [
            { tag: "QSO-Daten", seite: () => Thaupt2win.eingabe.SeiteQSODaten() },
            { tag: "Gegenstation", seite: () => Thaupt2win.eingabe.SeiteGegenstation() },
            { tag: "Bemerkungen", seite: () => Thaupt2win.eingabe.SeiteBemerkungen() }
        ]
    }

    function test_eingabe(data) {
        TDarstellung.schriftFaktor = 1.5
        testCase.Window.window.color = Stil.seitenFlaeche
        const f = createTemporaryObject(hauptfenster, testCase.Window.window.contentItem,
                                        { width: 480, height: 800 })
        Thauptwin.ShowWin()
        tryVerify(() => findChild(f, "QSOEingabeInhalt") !== null)
        Thaupt2win.StartQSOEingabe()
        const e = Thaupt2win.eingabe
        const p = Thaupt2win.picker
        e.eCall = "DL1ABC/P"
        p.comboeditFreq.text = "14,074"
        p.comboeditMode.text = "CW"
        p.comboeditRSTs.text = "599"
        p.comboeditRSTr.text = "579"
        p.comboeditDatum.text = "13.12.2026"
        p.comboeditUTC.text = "04:20"
        e.eName = "Jürgen"
        e.eQTH = "Köln"
        p.comboeditLoc.text = "JO30"
        e.MemoBemerkung = "Sehr gutes Signal"
        e.ZeigeZusammenfassung()
        data.seite()
        wait(300)
        waitForRendering(f)

        // Text and fields grew together.
        compare(Stil.basis, Stil.basisRoh * 1.5)
        const call = findChild(f, "LayoutCall")
        compare(call.height, Stil.feldHoehe)
        verify(findChild(f, "eCall").font.pixelSize >= Stil.basisRoh * 1.3 * 1.5 - 0.5)

        // Nothing cut off, down to the end of the scrolled entry.
        const liste = findChild(f, "ListboxQSOEingabe")
        const fehler = []
        abgeschnitten(findChild(f, "layoutQSOEingabeTop"), null, fehler)
        abgeschnitten(liste.contentItem, null, fehler)
        compare(fehler, [], fehler.join("\n"))
        verify(liste.contentHeight > liste.height, "the entry scrolls at this size")

        const b = Lesbarkeit.pruefe(f)
        compare(b.fehler, [], b.fehler.join("\n"))
        if (TestUmgebung.bildOrdner !== "")
            grabImage(f).save(TestUmgebung.bildOrdner + "/gross150_" + data.tag + ".png")
    }
}
