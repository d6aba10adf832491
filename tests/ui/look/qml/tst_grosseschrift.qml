import QtQuick
import QtTest
import Brisko
import BriskoTest

// Large text at 150 % at 480 × 800: text and fields grow together, nothing
// is cut off (the entry scrolls instead), and the legibility rules still
// hold. On the other screens the headings grow as well, and no two texts
// lie over each other.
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
    // Texts drawn over each other: the boxes their glyphs fill (inside the
    // padding, after the alignment) meet.
    function texte(item, liste) {
        if (!item.visible || item.opacity === 0)
            return liste
        if (item.lineCount !== undefined && item.text !== "" && item.contentHeight > 0)
            liste.push(item)
        for (let k = 0; k < item.children.length; ++k)
            texte(item.children[k], liste)
        return liste
    }
    function glyphen(t) {
        const innenB = t.width - t.leftPadding - t.rightPadding
        const innenH = t.height - t.topPadding - t.bottomPadding
        const b = Math.min(t.contentWidth, innenB)
        const h = Math.min(t.contentHeight, innenH)
        const ha = t.effectiveHorizontalAlignment
        const x = t.leftPadding + (ha === Text.AlignRight ? innenB - b : ha === Text.AlignHCenter ? (innenB - b) / 2 : 0)
        const va = t.verticalAlignment
        const y = t.topPadding + (va === Text.AlignBottom ? innenH - h : va === Text.AlignVCenter ? (innenH - h) / 2 : 0)
        return t.mapToItem(null, x, y, b, h)
    }
    // … or reach past the window's right edge.
    function ueberlappt(wurzel, fehler) {
        const liste = texte(wurzel, []).map(t => ({ t: t, r: glyphen(t) }))
        for (const e of liste)
            if (e.r.x + e.r.width > testCase.Window.window.width + 1)
                fehler.push("rechts hinaus: \"" + e.t.text + "\"")
        for (let i = 0; i < liste.length; ++i)
            for (let j = i + 1; j < liste.length; ++j) {
                const a = liste[i].r, b = liste[j].r
                if (a.x + a.width > b.x + 1 && b.x + b.width > a.x + 1
                        && a.y + a.height > b.y + 1 && b.y + b.height > a.y + 1)
                    fehler.push("überdeckt: \"" + liste[i].t.text + "\" / \"" + liste[j].t.text + "\"")
            }
    }
    function textMit(item, text) {
        if (item.text === text && item.font !== undefined)
            return item
        for (let k = 0; k < item.children.length; ++k) {
            const t = textMit(item.children[k], text)
            if (t)
                return t
        }
        return null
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

    // Each screen with headings of their own size: their fonts are the
    // design's sizes times the factor; the scrolling area is checked to its
    // end.
    function test_schirm_data() {
        return [
            { tag: "Export", oeffnen: () => {
                Thaupt2win.StartExport()
                TExportCtrl.cbExportBereich = true
            }, wurzel: "ListBoxQSOExport",
              ueberschriften: [["IP des PC", 16 * 1.5], ["PC-Schlüssel", 16 * 1.5], ["letztes QSO", 16 * 1.5],
                               ["(EMail ohne Anhang)", 12 * 1.5]] },
            { tag: "Infos", oeffnen: () => Thaupt2win.ShowInfos(), wurzel: "LayoutInfos",
              ueberschriften: [["Hilfe", 18 * 1.5]] },
            { tag: "Hilfe", oeffnen: () => { Thaupt2win.ShowInfos(); Thaupt2win.ShowHilfe() },
              wurzel: "layoutHilfe", absatz: 14 * 1.5 },
            { tag: "Einstellungen", oeffnen: () => {
                Thaupt2win.StartQSOEingabe()
                Thaupt2win.MultiViewLEEinstellungenOffen = true
            }, wurzel: "MultiViewLEEinstellungen",
              ueberschriften: [["Ansichtsmodus", 18 * 1.5], ["Funktionen", 18 * 1.5], ["X", 18 * 1.5]] },
            { tag: "QSO-Liste", oeffnen: () => {
                verify(TestUmgebung.schreibeZeilen("logbuch.csv", [
                    "DL1AAA;01.02.2024;10:00;SSB;14,200;59;59;Anna;Berlin;JO62QM;D01;Dipol;DK9XY;JO31AB",
                    "OE2BBB;02.02.2024;11:00;CW;7,012;599;579;Bernd;Salzburg;JN67;;;DK9XY;JO31AB"]))
                Thaupt2win.StartQSOListe()
            }, wurzel: "LayoutLogbuch", geladen: "ListViewLogbuch",
              // As large as the columns of a 440 px list allow at 480.
              ueberschriften: [["Call", 14 * 480 / 440], ["DL1AAA", 14 * 480 / 440]] },
            { tag: "ADIF-Import", oeffnen: () => Thauptwin.ListViewHauptmenueItemClick(7),
              wurzel: "LayoutADIFImport",
              ueberschriften: [["ADIF-Datei (.adi) mit den QSOs eines anderen Logbuchs", 16 * 1.5]] }
        ]
    }

    function test_schirm(data) {
        TDarstellung.schriftFaktor = 1.5
        testCase.Window.window.color = Stil.seitenFlaeche
        const f = createTemporaryObject(hauptfenster, testCase.Window.window.contentItem,
                                        { width: 480, height: 800 })
        Thauptwin.ShowWin()
        tryVerify(() => findChild(f, "QSOEingabeInhalt") !== null)
        data.oeffnen()
        tryVerify(() => findChild(f, data.wurzel) !== null && findChild(f, data.wurzel).visible)
        if (data.geladen)
            tryVerify(() => findChild(f, data.geladen).count > 0)
        wait(400) // slide-ins have ended
        waitForRendering(f)
        // A drawer's and a scrolling area's items are those of its content.
        const gefunden = findChild(f, data.wurzel)
        const wurzel = gefunden instanceof Item && !(gefunden instanceof Flickable) ? gefunden : gefunden.contentItem

        for (const [text, px] of data.ueberschriften || []) {
            const t = textMit(wurzel, text)
            verify(t, "kein Text \"" + text + "\"")
            // A font's pixel size is a whole number.
            verify(Math.abs(t.font.pixelSize - px) < 1, text + ": " + t.font.pixelSize + " statt " + px)
        }
        if (data.absatz) {
            const t = texte(wurzel, []).find(t => t.wrapMode !== Text.NoWrap && t.text.length > 80)
            verify(t, "kein Absatz")
            compare(t.font.pixelSize, data.absatz)
        }

        const fehler = []
        abgeschnitten(wurzel, null, fehler)
        ueberlappt(wurzel, fehler)
        compare(fehler, [], fehler.join("\n"))

        const b = Lesbarkeit.pruefe(f)
        compare(b.fehler, [], b.fehler.join("\n"))
        if (TestUmgebung.bildOrdner !== "")
            grabImage(f).save(TestUmgebung.bildOrdner + "/gross150_" + data.tag + ".png")
        Thaupt2win.MultiViewLEEinstellungenOffen = false
        TExportCtrl.cbExportBereich = false
        Thaupt2win.StartQSOEingabe()
    }
}
