import QtQuick
import QtTest
import Brisko
import BriskoTest

TestCase {
    id: testCase
    name: "Logbuchliste"
    width: 1280
    height: 800
    when: windowShown

    readonly property string qsoA: "DL1AAA;01.02.2024;10:00;SSB;14,200;59;59;Anna;Berlin;JO62QM;D01;Dipol;DK9XY;JO31AB"
    readonly property string qsoB: "OE2BBB;02.02.2024;11:00;CW;7.012;599;579;Bernd;Salzburg;JN67;;;DK9XY;JO31AB"
    readonly property string qsoC: "F5CCC;03.02.2024;12:00;FT8;14.074;-05;-10;;;JN18;;;DK9XY;JO31AB"

    Component {
        id: hauptfenster
        Hauptfenster {}
    }
    Component {
        id: inhaltKomponente
        LogbuchInhalt {}
    }

    function init() {
        TestUmgebung.echteDialoge(false)
        TestUmgebung.dialogTexte(true)
    }

    function fenster(w, h) {
        const f = createTemporaryObject(hauptfenster, testCase.Window.window.contentItem,
                                        { width: w, height: h })
        verify(f)
        Thauptwin.ShowWin()
        tryVerify(() => findChild(f, "LayoutQSOEingabe") !== null)
        return f
    }

    // The program's window with the logbook screen open on these lines.
    function liste(w, h, zeilen) {
        const f = fenster(w, h)
        // No selection left from an earlier test: the list starts empty.
        verify(TestUmgebung.schreibeZeilen("logbuch.csv", []))
        TQSOListe.FuelleQSOListe()
        verify(TestUmgebung.schreibeZeilen("logbuch.csv", zeilen))
        Thaupt2win.StartQSOListe()
        const lv = findChild(f, "ListViewLogbuch")
        tryCompare(lv, "count", zeilen.length)
        waitForRendering(f)
        return f
    }

    function sichtbar(item) {
        for (let i = item; i; i = i.parent) {
            if (!i.visible)
                return false
        }
        return true
    }

    function sichtbareFelder(item) {
        const felder = []
        for (let n = 1; n <= 14; ++n) {
            const t = findChild(item, "Text" + n)
            verify(t, "Text" + n)
            if (t.visible)
                felder.push(n)
        }
        return felder
    }

    function test_spalten_data() {
        const grund = [1, 2, 3, 4, 5]
        return [
            {tag: "350", breite: 350, felder: grund},
            {tag: "400", breite: 400, felder: grund.concat([6])},
            {tag: "451", breite: 451, felder: grund.concat([6, 7])},
            {tag: "551", breite: 551, felder: grund.concat([6, 7, 10])},
            {tag: "651", breite: 651, felder: grund.concat([6, 7, 10, 11])},
            {tag: "751", breite: 751, felder: grund.concat([6, 7, 8, 10, 11])},
            {tag: "901", breite: 901, felder: grund.concat([6, 7, 8, 9, 10, 11])},
            {tag: "1051", breite: 1051, felder: grund.concat([6, 7, 8, 9, 10, 11, 12])},
        ]
    }

    // The list body alone at the width W under test (the window's own list
    // is closed meanwhile, so only this one sets the width).
    function test_spalten(data) {
        verify(TestUmgebung.schreibeZeilen("logbuch.csv", [qsoA, qsoB]))
        fenster(1280, 800)
        const inhalt = createTemporaryObject(inhaltKomponente, testCase.Window.window.contentItem,
                                             {width: data.breite, height: 600, z: 10})
        TQSOListe.LadeQSOListe()
        const lv = findChild(inhalt, "ListViewLogbuch")
        tryCompare(lv, "count", 2)
        compare(TQSOListe.breite, data.breite)
        const kopf = findChild(inhalt, "ListViewLogbuchHeader").itemAtIndex(0)
        const zeile = lv.itemAtIndex(0)
        compare(sichtbareFelder(kopf), data.felder)
        compare(sichtbareFelder(zeile), data.felder)
        // Captions, offsets 18 / 8, and the frequency left of the mode.
        compare(findChild(kopf, "Text5").text, "Freq")
        compare(findChild(kopf, "Text4").text, "Mode")
        compare(findChild(kopf, "Text12").text, "Bem.")
        compare(findChild(kopf, "Text1").y, 18)
        compare(findChild(zeile, "Text1").y, 8)
        verify(findChild(zeile, "Text5").x < findChild(zeile, "Text4").x)
        compare(findChild(zeile, "Text1").text, "OE2BBB")
        compare(findChild(zeile, "Text5").text, "7.012")
    }

    function test_oeffnen() {
        const f = liste(1280, 800, [qsoA, qsoB, qsoC])
        verify(sichtbar(findChild(f, "ListViewLogbuch")))
        compare(findChild(f, "lLogbuchUeberschrift").text, "QSO-Liste  (3 QSO)")
        compare(Thauptwin.lQSOanz.text, "3\r\nQSO")
        compare(findChild(f, "ToolBtn1").text, "Löschen")
        compare(findChild(f, "ToolBtn2").text, "Ändern")
        // Newest first, the first row selected.
        const lv = findChild(f, "ListViewLogbuch")
        compare(findChild(lv.itemAtIndex(0), "Text1").text, "F5CCC")
        compare(findChild(lv.itemAtIndex(2), "Text1").text, "DL1AAA")
        compare(lv.currentIndex, 0)
        compare(findChild(f, "llogbuchcall").text, "F5CCC")
        verify(!findChild(f, "Text13").visible)
    }

    // Click a row: its call in the header; click the call: the QSO view of
    // that QSO; back: "Löschen" and "Ändern" again, the selection kept.
    function test_klickUndAnsicht() {
        const f = liste(1280, 800, [qsoA, qsoB, qsoC])
        const lv = findChild(f, "ListViewLogbuch")
        const call = findChild(f, "llogbuchcall")
        mouseClick(lv.itemAtIndex(2))
        compare(call.text, "DL1AAA")
        compare(lv.currentIndex, 2)
        // The call sits at the right of the header bar.
        const balken = findChild(f, "panelLogbuchZurueck")
        verify(call.mapToItem(balken, call.width, 0).x > balken.width - 80)
        mouseClick(call)
        tryVerify(() => Thaupt2win.LayoutQSOAnsicht.sichtbar)
        verify(Thaupt2win.RectQSOEingabeInAnsicht)
        compare(TQSOListe.QSODerAuswahl().Call, "DL1AAA")
        verify(!findChild(f, "ToolBtn1").visible)
        verify(!findChild(f, "ToolBtn2").visible)
        Thaupt2win.btnQSOAnsichtZurueckClick()
        tryVerify(() => !Thaupt2win.LayoutQSOAnsicht.sichtbar)
        verify(findChild(f, "ToolBtn1").visible)
        compare(findChild(f, "ToolBtn1").text, "Löschen")
        compare(findChild(f, "ToolBtn2").text, "Ändern")
        compare(lv.currentIndex, 2)
        compare(call.text, "DL1AAA")
        // The info button opens the view of the same QSO.
        mouseClick(findChild(f, "btnqsoansicht"))
        tryVerify(() => Thaupt2win.LayoutQSOAnsicht.sichtbar)
        compare(TQSOListe.QSODerAuswahl().Call, "DL1AAA")
        Thaupt2win.btnQSOAnsichtZurueckClick()
        tryVerify(() => !Thaupt2win.LayoutQSOAnsicht.sichtbar)
    }

    // The view lends the entry body: the fields carry the clicked QSO.
    function test_ansichtZeigtQSO() {
        const f = liste(480, 800, [qsoA, qsoB, qsoC])
        const lv = findChild(f, "ListViewLogbuch")
        mouseClick(lv.itemAtIndex(2))
        mouseClick(findChild(f, "llogbuchcall"))
        tryVerify(() => Thaupt2win.LayoutQSOAnsicht.sichtbar)
        const inner = findChild(f, "layoutQSOAnsichtInner")
        const koerper = findChild(f, "RectQSOEingabe")
        compare(koerper.parent, inner)
        verify(sichtbar(koerper))
        compare(koerper.y, 0)
        compare(Thaupt2win.eingabe.eCall, "DL1AAA")
        compare(findChild(koerper, "eCall").text, "DL1AAA")
        compare(Thaupt2win.picker.comboeditFreq.text, "14,200")
        compare(Thaupt2win.eingabe.eName, "Anna")
        compare(Thaupt2win.eingabe.zf.Bemerkung, "Dipol")
        compare(findChild(koerper, "lZFBemerkung").text, "Dipol")
        verify(!Thaupt2win.eingabe.aendernqso)
        // A view only: the summary's edit buttons are hidden.
        verify(!findChild(koerper, "layoutQSOZFQSODatenPrimEdit").visible)
        Thaupt2win.btnQSOAnsichtZurueckClick()
        tryVerify(() => !Thaupt2win.LayoutQSOAnsicht.sichtbar)
        compare(findChild(f, "ToolBtn1").text, "Löschen")
        compare(findChild(f, "ToolBtn2").text, "Ändern")
        // The next HideAll gives the body back to the entry screen.
        Thaupt2win.HideAll()
        verify(koerper.parent !== inner)
        compare(koerper.parent, findChild(f, "QSOEingabeInhalt"))
    }

    // "Ändern" fills the entry in change mode; "Abbruch" writes nothing.
    function test_aendernAbbruch() {
        const f = liste(1280, 800, [qsoA, qsoB, qsoC])
        const vorher = TestUmgebung.leseBytes("logbuch.csv")
        verify(vorher.length > 0)
        const lv = findChild(f, "ListViewLogbuch")
        mouseClick(lv.itemAtIndex(1))
        mouseClick(findChild(f, "ToolBtn2"))
        tryVerify(() => Thaupt2win.LayoutQSOEingabe.sichtbar)
        verify(Thaupt2win.eingabe.aendernqso)
        compare(findChild(f, "ToolBtn1").text, "Abbruch")
        compare(Thaupt2win.eingabe.eCall, "OE2BBB")
        compare(Thaupt2win.picker.comboeditMode.text, "CW")
        compare(Thaupt2win.picker.comboeditRSTs.text, "599")
        mouseClick(findChild(f, "ToolBtn1"))
        tryVerify(() => Thaupt2win.LayoutLogbuch.sichtbar)
        compare(findChild(f, "ToolBtn1").text, "Löschen")
        compare(TestUmgebung.leseBytes("logbuch.csv"), vorher)
        tryCompare(lv, "count", 3)
    }

    // A changed field saved with F12 replaces that line and nothing else.
    function test_aendernSpeichern() {
        const f = liste(1280, 800, [qsoA, qsoB, qsoC])
        const lv = findChild(f, "ListViewLogbuch")
        mouseClick(lv.itemAtIndex(1))
        mouseClick(findChild(f, "ToolBtn2"))
        tryVerify(() => Thaupt2win.eingabe.aendernqso)
        Thaupt2win.eingabe.eName = "Berta"
        keyClick(Qt.Key_F12)
        compare(TestUmgebung.dialogTexte(), [])
        // The undo bar stands in for the short message.
        compare(TestUmgebung.kurzmeldungen(), [])
        verify(TRueckgaengigCtrl.sichtbar)
        compare(TRueckgaengigCtrl.text, "QSO geändert")
        compare(TestUmgebung.leseZeilen("logbuch.csv"),
                [qsoA, qsoB.replace("Bernd", "Berta"), qsoC])
        // The saved change returns to the list by itself.
        tryVerify(() => Thaupt2win.LayoutLogbuch.sichtbar)
        tryCompare(lv, "count", 3)
        compare(findChild(lv.itemAtIndex(1), "Text1").text, "OE2BBB")
        compare(findChild(f, "lLogbuchUeberschrift").text, "QSO-Liste  (3 QSO)")
        mouseClick(lv.itemAtIndex(1))
        mouseClick(findChild(f, "llogbuchcall"))
        tryVerify(() => Thaupt2win.LayoutQSOAnsicht.sichtbar)
        compare(Thaupt2win.eingabe.eName, "Berta")
        Thaupt2win.btnQSOAnsichtZurueckClick()
    }

    function test_loeschenEinziges() {
        const f = liste(480, 800, [qsoA])
        TestUmgebung.antworten([6])
        mouseClick(findChild(f, "ToolBtn1"))
        const d = TestUmgebung.dialogListe()
        compare(d.length, 1)
        compare(d[0].text, "QSO löschen?\r\n\r\nSoll das selektierte QSO aus der Liste gelöscht werden?")
        compare(d[0].vorgabe, 6)
        const lv = findChild(f, "ListViewLogbuch")
        tryCompare(lv, "count", 0)
        compare(findChild(f, "lLogbuchUeberschrift").text, "QSO-Liste  (0 QSO)")
        compare(Thauptwin.lQSOanz.text, "0\r\nQSO")
        compare(findChild(f, "llogbuchcall").text, "")
        verify(TestUmgebung.dateiVorhanden("logbuch.csv"))
        compare(TestUmgebung.leseZeilen("logbuch.csv"), [])
    }

    function test_loeschenNein() {
        const f = liste(480, 800, [qsoA, qsoB])
        TestUmgebung.antworten([7])
        mouseClick(findChild(f, "ToolBtn1"))
        compare(TestUmgebung.leseZeilen("logbuch.csv"), [qsoA, qsoB])
        compare(findChild(f, "ListViewLogbuch").count, 2)
    }

    function test_zweiGleiche() {
        const f = liste(480, 800, [qsoA, qsoB, qsoA])
        const lv = findChild(f, "ListViewLogbuch")
        mouseClick(lv.itemAtIndex(2)) // the earlier of the two
        TestUmgebung.antworten([6])
        mouseClick(findChild(f, "ToolBtn1"))
        compare(TestUmgebung.leseZeilen("logbuch.csv"), [qsoA, qsoB])
        tryCompare(lv, "count", 2)
    }

    function test_keinLogbuch() {
        const f = liste(480, 800, [qsoA, qsoB])
        verify(TestUmgebung.entferneDatei("logbuch.csv"))
        TestUmgebung.dialogTexte(true)
        Thaupt2win.StartQSOListe()
        compare(TestUmgebung.dialogTexte(), ["QSO-Liste\r\n\r\nKein Logbuch."])
        TestUmgebung.hinweisBestaetigen(1)
        const lv = findChild(f, "ListViewLogbuch")
        compare(lv.count, 2)
        compare(findChild(lv.itemAtIndex(1), "Text1").text, "DL1AAA")
        compare(findChild(f, "lLogbuchUeberschrift").text, "QSO-Liste  (2 QSO)")
        verify(!Thaupt2win.LayoutLogbuch.warten)
    }

    // Odd lines show as rows with what the field reader gives.
    function test_schlechteZeilen() {
        const riesig = "x".repeat(1024 * 1024)
        const f = liste(1280, 800, [qsoA, "F5AB;03.02.2024", "", "\"G4X\",\"04.02.2024\",\"09:00\"",
                                    "DL2" + riesig, "\u0001\u00ff\u0080;\u0000;;;;;;;;;;;;;;;;;", qsoB])
        const lv = findChild(f, "ListViewLogbuch")
        compare(findChild(lv.itemAtIndex(0), "Text1").text, "OE2BBB")
        compare(findChild(lv.itemAtIndex(2), "Text1").text.length, 301)
        compare(findChild(lv.itemAtIndex(3), "Text2").text, "04.02.2024")
        compare(findChild(lv.itemAtIndex(4), "Text1").text, "")
        compare(findChild(lv.itemAtIndex(5), "Text2").text, "03.02.2024")
        compare(findChild(lv.itemAtIndex(5), "Text3").text, "")
        mouseClick(lv.itemAtIndex(2))
        compare(findChild(f, "llogbuchcall").text.length, 301)
    }

    function tippe(text) {
        for (const c of text)
            keyClick(c)
    }

    // Typing filters at once; the heading counts the QSOs found; "Ändern"
    // opens the QSO picked among them and saving changes exactly its line;
    // back to the list the search still holds and shows the changed file.
    // The back key first empties the search, then leaves the list.
    function test_sucheAendernZurueck() {
        const qsoD = "DL1AAA;04.02.2024;13:00;CW;7.020;599;599;Anna;Berlin;JO62QM;D01;;DK9XY;JO31AB"
        const f = liste(1280, 800, [qsoA, qsoB, qsoD, qsoC])
        const lv = findChild(f, "ListViewLogbuch")
        const feld = findChild(f, "eLogbuchSuche")
        const kopf = findChild(f, "lLogbuchUeberschrift")
        compare(kopf.text, "QSO-Liste  (4 QSO)")
        mouseClick(feld)
        verify(feld.activeFocus)
        tippe("dl")
        compare(TQSOListe.filter, "dl")
        tryCompare(lv, "count", 2)
        compare(kopf.text, "QSO-Liste  (2 von 4 QSO)")
        tippe("1aaa cw")
        tryCompare(lv, "count", 1)
        compare(kopf.text, "QSO-Liste  (1 von 4 QSO)")
        compare(findChild(lv.itemAtIndex(0), "Text1").text, "DL1AAA")
        compare(findChild(lv.itemAtIndex(0), "Text4").text, "CW")
        compare(findChild(f, "llogbuchcall").text, "DL1AAA")

        mouseClick(lv.itemAtIndex(0))
        mouseClick(findChild(f, "ToolBtn2"))
        tryVerify(() => Thaupt2win.eingabe.aendernqso)
        compare(Thaupt2win.picker.comboeditMode.text, "CW")
        compare(Thaupt2win.picker.comboeditFreq.text, "7.020")
        Thaupt2win.eingabe.eName = "Anne"
        keyClick(Qt.Key_F12)
        compare(TestUmgebung.dialogTexte(), [])
        // The undo bar stands in for the short message.
        compare(TestUmgebung.kurzmeldungen(), [])
        verify(TRueckgaengigCtrl.sichtbar)
        compare(TRueckgaengigCtrl.text, "QSO geändert")
        compare(TestUmgebung.leseZeilen("logbuch.csv"),
                [qsoA, qsoB, qsoD.replace("Anna", "Anne"), qsoC])
        // The saved change returns to the list by itself.
        tryVerify(() => Thaupt2win.LayoutLogbuch.sichtbar)
        compare(feld.text, "dl1aaa cw")
        tryCompare(lv, "count", 1)
        compare(kopf.text, "QSO-Liste  (1 von 4 QSO)")
        compare(findChild(lv.itemAtIndex(0), "Text8").text, "Anne")

        // Nothing found: a word says so.
        mouseClick(feld)
        tippe("x")
        tryCompare(lv, "count", 0)
        verify(findChild(f, "lLogbuchKeinTreffer").visible)
        compare(kopf.text, "QSO-Liste  (0 von 4 QSO)")

        keyClick(Qt.Key_Escape)
        compare(feld.text, "")
        compare(TQSOListe.filter, "")
        verify(Thaupt2win.LayoutLogbuch.sichtbar)
        tryCompare(lv, "count", 4)
        compare(kopf.text, "QSO-Liste  (4 QSO)")
        verify(!findChild(f, "lLogbuchKeinTreffer").visible)
        // The second Escape in the field returns to the list, the next
        // one leaves it.
        keyClick(Qt.Key_Escape)
        verify(lv.activeFocus)
        verify(Thaupt2win.LayoutLogbuch.sichtbar)
        keyClick(Qt.Key_Escape)
        tryVerify(() => Thaupt2win.LayoutQSOEingabe.sichtbar)
        verify(!Thaupt2win.LayoutLogbuch.sichtbar)
    }

    // 100 000 QSOs "C0" (oldest) ... "C99999" (newest, the first row).
    function grossesLogbuch() {
        const z = []
        for (let i = 0; i < 100000; ++i)
            z.push("C" + i + ";01.02.2024;10:00;CW;7.012;599;599;;;;;;DK9XY;JO31AB")
        return z
    }

    // The selected row lies whole inside the list's visible part.
    function imBild(lv) {
        const item = lv.currentItem
        verify(item, "current item")
        verify(item.y >= lv.contentY - 0.5, "above the view")
        verify(item.y + item.height <= lv.contentY + lv.height + 0.5, "below the view")
    }

    function gewaehlt(lv, row, call) {
        compare(TQSOListe.ausgewaehlt, row)
        compare(lv.currentIndex, row)
        compare(findChild(testCase.Window.window.contentItem, "llogbuchcall").text, call)
        waitForRendering(lv)
        imBild(lv)
    }

    // The list by keys alone, on a large log: move, page, home/end, the
    // QSO view and back, F12 and Delete there too, delete with the
    // question, search by typing and Escape out of the search.
    function test_tastatur() {
        const f = liste(1280, 800, grossesLogbuch())
        const lv = findChild(f, "ListViewLogbuch")
        const feld = findChild(f, "eLogbuchSuche")
        tryVerify(() => lv.activeFocus)
        gewaehlt(lv, 0, "C99999")

        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        gewaehlt(lv, 2, "C99997")
        keyClick(Qt.Key_Up)
        gewaehlt(lv, 1, "C99998")
        const seite = lv.seitenZeilen
        verify(seite >= 10)
        keyClick(Qt.Key_PageDown)
        gewaehlt(lv, 1 + seite, "C" + (99998 - seite))
        keyClick(Qt.Key_PageDown)
        gewaehlt(lv, 1 + 2 * seite, "C" + (99998 - 2 * seite))
        keyClick(Qt.Key_PageUp)
        gewaehlt(lv, 1 + seite, "C" + (99998 - seite))
        keyClick(Qt.Key_End)
        gewaehlt(lv, 99999, "C0")
        keyClick(Qt.Key_PageDown)
        gewaehlt(lv, 99999, "C0")
        keyClick(Qt.Key_Up)
        gewaehlt(lv, 99998, "C1")
        keyClick(Qt.Key_Home)
        gewaehlt(lv, 0, "C99999")
        keyClick(Qt.Key_Down)

        // Enter opens the view of the selected QSO; Escape returns to the
        // list with the selection and the focus where they were. Space
        // opens it as well.
        keyClick(Qt.Key_Return)
        tryVerify(() => Thaupt2win.LayoutQSOAnsicht.sichtbar)
        compare(Thaupt2win.eingabe.eCall, "C99998")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !Thaupt2win.LayoutQSOAnsicht.sichtbar)
        tryVerify(() => lv.activeFocus)
        gewaehlt(lv, 1, "C99998")
        compare(findChild(f, "ToolBtn1").text, "Löschen")
        verify(findChild(f, "ToolBtn2").visible)
        keyClick(Qt.Key_Space)
        tryVerify(() => Thaupt2win.LayoutQSOAnsicht.sichtbar)
        keyClick(Qt.Key_Escape)
        tryVerify(() => lv.activeFocus)

        // Delete asks; "Nein" keeps the QSO, "Ja" (the default) deletes it
        // and the next older QSO takes its row.
        TestUmgebung.antworten([7])
        keyClick(Qt.Key_Delete)
        const d = TestUmgebung.dialogListe()
        compare(d.length, 1)
        compare(d[0].text, "QSO löschen?\r\n\r\nSoll das selektierte QSO aus der Liste gelöscht werden?")
        compare(d[0].vorgabe, 6)
        compare(lv.count, 100000)
        TestUmgebung.antworten([6])
        keyClick(Qt.Key_Delete)
        tryCompare(lv, "count", 99999)
        compare(findChild(f, "lLogbuchUeberschrift").text, "QSO-Liste  (99999 QSO)")
        gewaehlt(lv, 1, "C99997")
        verify(lv.activeFocus)

        // In the view: Delete asks and, on yes, the view of the deleted QSO
        // closes; F12 changes the QSO shown.
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryVerify(() => Thaupt2win.LayoutQSOAnsicht.sichtbar)
        compare(Thaupt2win.eingabe.eCall, "C99996")
        TestUmgebung.antworten([6])
        keyClick(Qt.Key_Delete)
        tryCompare(lv, "count", 99998)
        tryVerify(() => !Thaupt2win.LayoutQSOAnsicht.sichtbar)
        tryVerify(() => lv.activeFocus)
        gewaehlt(lv, 2, "C99995")
        keyClick(Qt.Key_Return)
        tryVerify(() => Thaupt2win.LayoutQSOAnsicht.sichtbar)
        keyClick(Qt.Key_F12)
        tryVerify(() => Thaupt2win.eingabe.aendernqso)
        verify(Thaupt2win.LayoutQSOEingabe.sichtbar)
        compare(Thaupt2win.eingabe.eCall, "C99995")
        compare(findChild(f, "ToolBtn1").text, "Abbruch")
        // Saved and back in the list: the changed QSO is still selected.
        Thaupt2win.eingabe.eName = "Berta"
        keyClick(Qt.Key_F12)
        TestUmgebung.hinweisBestaetigen(1)
        Thaupt2win.StartQSOListe()
        tryVerify(() => lv.activeFocus)
        gewaehlt(lv, 2, "C99995")
        compare(TQSOListe.QSODerAuswahl().Name, "Berta")

        // A letter or digit goes to the search field; the keys then act on
        // the rows found. Escape empties the search, then returns to the list.
        for (const c of "c1234")
            keyClick(c)
        verify(feld.activeFocus)
        compare(TQSOListe.filter, "c1234")
        tryCompare(lv, "count", 11)
        keyClick(Qt.Key_Return)
        tryVerify(() => lv.activeFocus)
        gewaehlt(lv, 0, "C12349")
        keyClick(Qt.Key_End)
        gewaehlt(lv, 10, "C1234")
        keyClick(Qt.Key_Return)
        tryVerify(() => Thaupt2win.LayoutQSOAnsicht.sichtbar)
        compare(Thaupt2win.eingabe.eCall, "C1234")
        keyClick(Qt.Key_Escape)
        tryVerify(() => lv.activeFocus)
        keyClick("9")
        verify(feld.activeFocus)
        compare(feld.text, "c12349")
        tryCompare(lv, "count", 1)
        keyClick(Qt.Key_Escape)
        compare(feld.text, "")
        tryCompare(lv, "count", 99998)
        verify(feld.activeFocus)
        keyClick(Qt.Key_Escape)
        verify(lv.activeFocus)
        verify(Thaupt2win.LayoutLogbuch.sichtbar)
        keyClick(Qt.Key_Escape)
        tryVerify(() => Thaupt2win.LayoutQSOEingabe.sichtbar)
    }

    // Presses a key in the program's own dialog while its question waits
    // (the question runs a nested event loop until it is answered).
    Timer {
        id: dialogTaste
        property int taste: Qt.Key_Return
        interval: 20
        repeat: true
        onTriggered: {
            const d = findChild(testCase.Window.window.contentItem, "Meldung")
            if (d && d.opened) {
                stop()
                testCase.keyClick(taste)
            }
        }
    }

    // With the program's own dialog the focus comes back to the list after
    // the question, answered by Escape ("Nein") or Enter ("Ja").
    function test_tastaturEchteFrage() {
        const f = liste(480, 800, [qsoA, qsoB, qsoC])
        const lv = findChild(f, "ListViewLogbuch")
        TestUmgebung.echteDialoge(true)
        tryVerify(() => lv.activeFocus)
        keyClick(Qt.Key_Down)
        for (const taste of [Qt.Key_Escape, Qt.Key_Return]) {
            dialogTaste.taste = taste
            dialogTaste.start()
            keyClick(Qt.Key_Delete)
            tryVerify(() => findChild(f, "Meldung") === null)
            tryVerify(() => lv.activeFocus)
        }
        compare(TestUmgebung.leseZeilen("logbuch.csv"), [qsoA, qsoC])
        compare(lv.currentIndex, 1)
        keyClick(Qt.Key_Up)
        compare(findChild(f, "llogbuchcall").text, "F5CCC")
        TestUmgebung.echteDialoge(false)
    }

    function test_sucheLage_data() {
        return [{tag: "480", breite: 480}, {tag: "1280", breite: 1280}]
    }

    // The strip lies over the caption item and the list, as wide as they
    // are; the round button empties the search.
    function test_sucheLage(data) {
        const f = liste(data.breite, 800, [qsoA, qsoB, qsoC])
        const feld = findChild(f, "eLogbuchSuche")
        const streifen = findChild(f, "LogbuchSuche")
        const kopfzeile = findChild(f, "ListViewLogbuchHeader")
        const lv = findChild(f, "ListViewLogbuch")
        verify(sichtbar(feld))
        const unten = streifen.mapToItem(f, 0, streifen.height).y
        compare(kopfzeile.mapToItem(f, 0, 0).y, unten)
        verify(feld.mapToItem(f, 0, feld.height).y <= unten)
        verify(feld.width > data.breite / 2)
        compare(TQSOListe.breite, findChild(f, "browLogbuchUG").width)
        verify(lv.height > 500)
        const leeren = findChild(f, "btnLogbuchSucheLeeren")
        verify(!leeren.visible)
        mouseClick(feld)
        tippe("f5")
        tryCompare(lv, "count", 1)
        verify(leeren.visible)
        mouseClick(leeren)
        compare(feld.text, "")
        tryCompare(lv, "count", 3)
        compare(findChild(f, "lLogbuchUeberschrift").text, "QSO-Liste  (3 QSO)")
    }

    // With BRISKO_LOGBUCH and BRISKO_BILDER set: pictures of the program's
    // list with that logbook at a phone's and a desktop's size.
    function test_zzBilder() {
        const quelle = TestUmgebung.umgebung("BRISKO_LOGBUCH")
        if (quelle === "")
            skip("BRISKO_LOGBUCH not set")
        for (const groesse of [[480, 800], [1280, 800]]) {
            verify(TestUmgebung.kopiereHerein(quelle, "logbuch.csv"))
            const f = fenster(groesse[0], groesse[1])
            Thaupt2win.StartQSOListe()
            const lv = findChild(f, "ListViewLogbuch")
            tryVerify(() => lv.count > 0)
            mouseClick(lv.itemAtIndex(3))
            waitForRendering(f)
            grabImage(f).save(TestUmgebung.umgebung("BRISKO_BILDER") + "/liste_" + groesse[0] + "x" + groesse[1] + ".png")
            wait(1500) // time for a screenshot of the screen
            f.destroy()
            wait(50)
        }
    }
}
