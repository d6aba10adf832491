import QtQuick
import QtTest
import Brisko
import BriskoTest

// The undo bar after a delete and a saved change, and restoring a backup
// through the "Sicherungen" screen, all in the program's window.
TestCase {
    id: testCase
    name: "Sicherheitsnetz"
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

    function init() {
        TestUmgebung.echteDialoge(false)
        TestUmgebung.dialogTexte(true)
        TestUmgebung.kurzmeldungen(true)
    }

    function fenster(w, h) {
        const f = createTemporaryObject(hauptfenster, testCase.Window.window.contentItem,
                                        { width: w, height: h })
        verify(f)
        Thauptwin.ShowWin()
        tryVerify(() => findChild(f, "LayoutQSOEingabe") !== null)
        TRueckgaengigCtrl.schliessen()
        TRueckgaengigCtrl.dauer = 10000
        return f
    }

    // The window with the logbook list open on these lines.
    function liste(zeilen) {
        const f = fenster(1280, 800)
        verify(TestUmgebung.schreibeZeilen("logbuch.csv", []))
        TQSOListe.FuelleQSOListe()
        verify(TestUmgebung.schreibeZeilen("logbuch.csv", zeilen))
        Thaupt2win.StartQSOListe()
        tryCompare(findChild(f, "ListViewLogbuch"), "count", zeilen.length)
        waitForRendering(f)
        return f
    }

    function calls(lv) {
        const r = []
        for (let i = 0; i < lv.count; ++i)
            r.push(findChild(lv.itemAtIndex(i), "Text1").text)
        return r
    }

    // Deletes the list's row (newest first) after a "Ja".
    function loesche(f, row) {
        const lv = findChild(f, "ListViewLogbuch")
        const vorher = lv.count
        mouseClick(lv.itemAtIndex(row))
        TestUmgebung.antworten([6])
        mouseClick(findChild(f, "ToolBtn1"))
        tryCompare(lv, "count", vorher - 1)
        compare(TestUmgebung.dialogTexte(),
                ["QSO löschen?\r\n\r\nSoll das selektierte QSO aus der Liste gelöscht werden?"])
    }

    function test_loeschenRueckgaengigKnopf_data() {
        return [
            {tag: "erste Zeile", zeile: 2},
            {tag: "mittlere Zeile", zeile: 1},
            {tag: "letzte Zeile", zeile: 0},
        ]
    }

    // Deleted, then "Rückgängig": the line is back where it was, byte for
    // byte, and the list and the count show it.
    function test_loeschenRueckgaengigKnopf(data) {
        const f = liste([qsoA, qsoB, qsoC])
        const vorher = TestUmgebung.leseBytes("logbuch.csv")
        const lv = findChild(f, "ListViewLogbuch")
        loesche(f, data.zeile)
        const leiste = findChild(f, "RueckgaengigLeiste")
        tryVerify(() => leiste.visible)
        compare(findChild(leiste, "lRueckgaengig").text, "QSO gelöscht")
        compare(Thauptwin.lQSOanz.text, "2\r\nQSO")
        // The bar stands in for the short message.
        compare(TestUmgebung.kurzmeldungen(), [])
        waitForRendering(f)
        mouseClick(findChild(leiste, "btnRueckgaengig"))
        verify(!leiste.visible)
        compare(TestUmgebung.leseBytes("logbuch.csv"), vorher)
        tryCompare(lv, "count", 3)
        compare(calls(lv), ["F5CCC", "OE2BBB", "DL1AAA"])
        compare(Thauptwin.lQSOanz.text, "3\r\nQSO")
        compare(findChild(f, "lLogbuchUeberschrift").text, "QSO-Liste  (3 QSO)")
        compare(TestUmgebung.dialogTexte(), [])
    }

    // Ctrl+Z in the search field is the field's own undo; in the list it
    // undoes the delete.
    function test_strgZ() {
        const f = liste([qsoA, qsoB, qsoC])
        const vorher = TestUmgebung.leseBytes("logbuch.csv")
        const lv = findChild(f, "ListViewLogbuch")
        loesche(f, 1)
        const leiste = findChild(f, "RueckgaengigLeiste")
        verify(leiste.visible)

        const suche = findChild(f, "eLogbuchSuche")
        suche.forceActiveFocus()
        keyClick(Qt.Key_D)
        keyClick(Qt.Key_L)
        compare(suche.text, "dl")
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        verify(suche.text !== "dl", "the field undid its typing")
        verify(leiste.visible)
        compare(TestUmgebung.leseZeilen("logbuch.csv"), [qsoA, qsoC])

        suche.text = ""
        lv.forceActiveFocus()
        tryCompare(lv, "count", 2)
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        verify(!leiste.visible)
        compare(TestUmgebung.leseBytes("logbuch.csv"), vorher)
        tryCompare(lv, "count", 3)
        // Once only: a second Ctrl+Z changes nothing.
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        compare(TestUmgebung.leseBytes("logbuch.csv"), vorher)
    }

    // A saved change offers its undo; undone, the old line is back.
    function test_aendernRueckgaengig() {
        const f = liste([qsoA, qsoB, qsoC])
        const vorher = TestUmgebung.leseBytes("logbuch.csv")
        const lv = findChild(f, "ListViewLogbuch")
        mouseClick(lv.itemAtIndex(1))
        mouseClick(findChild(f, "ToolBtn2"))
        tryVerify(() => Thaupt2win.eingabe.aendernqso)
        Thaupt2win.eingabe.eName = "Berta"
        keyClick(Qt.Key_F12)
        tryVerify(() => Thaupt2win.LayoutLogbuch.sichtbar)
        compare(TestUmgebung.leseZeilen("logbuch.csv"), [qsoA, qsoB.replace("Bernd", "Berta"), qsoC])
        const leiste = findChild(f, "RueckgaengigLeiste")
        verify(leiste.visible)
        compare(findChild(leiste, "lRueckgaengig").text, "QSO geändert")
        compare(TestUmgebung.kurzmeldungen(), [])
        mouseClick(findChild(leiste, "btnRueckgaengig"))
        compare(TestUmgebung.leseBytes("logbuch.csv"), vorher)
        tryCompare(lv, "count", 3)
        mouseClick(lv.itemAtIndex(1))
        mouseClick(findChild(f, "llogbuchcall"))
        tryVerify(() => Thaupt2win.LayoutQSOAnsicht.sichtbar)
        compare(Thaupt2win.eingabe.eName, "Bernd")
        Thaupt2win.btnQSOAnsichtZurueckClick()
    }

    // The file changed so that the old place and both neighbours are gone:
    // a notice, nothing written.
    function test_abgelehnt() {
        const f = liste([qsoA, qsoB, qsoC])
        loesche(f, 1)
        verify(TestUmgebung.schreibeZeilen("logbuch.csv", [qsoC.replace("F5CCC", "G4DDD")]))
        const danach = TestUmgebung.leseBytes("logbuch.csv")
        mouseClick(findChild(f, "btnRueckgaengig"))
        compare(TestUmgebung.leseBytes("logbuch.csv"), danach)
        compare(TestUmgebung.dialogTexte(),
                ["Rückgängig\r\n\r\nRückgängig nicht möglich: Das Logbuch wurde inzwischen geändert."])
        verify(!findChild(f, "RueckgaengigLeiste").visible)
    }

    // The offer ends by itself (the time shortened here).
    function test_verschwindet() {
        const f = liste([qsoA, qsoB])
        TRueckgaengigCtrl.dauer = 150
        loesche(f, 0)
        const leiste = findChild(f, "RueckgaengigLeiste")
        verify(leiste.visible)
        tryCompare(leiste, "visible", false, 3000)
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        compare(TestUmgebung.leseZeilen("logbuch.csv"), [qsoA])
    }

    // Backed up, changed, then restored through the screen after its
    // question: the log is the backup's again, the replaced log is a backup
    // itself, and the list and count follow.
    function test_wiederherstellen() {
        const f = liste([qsoA, qsoB, qsoC])
        mouseClick(findChild(f, "menue_Sicherungen"))
        tryVerify(() => Thaupt2win.bildschirm("LayoutSicherungen").sichtbar)
        tryVerify(() => findChild(f, "SicherungenInhalt") !== null)
        const schirm = findChild(f, "SicherungenInhalt")
        mouseClick(findChild(schirm, "btnJetztSichern"))
        const lv = findChild(schirm, "ListViewSicherungen")
        tryVerify(() => !TSicherungenCtrl.laedt && lv.count >= 1)
        const gesichert = TestUmgebung.leseBytes("logbuch.csv")
        const sicherung = TSicherungenCtrl.eintraege[0]
        compare(sicherung.qsos, "3 QSO")

        verify(TestUmgebung.schreibeZeilen("logbuch.csv", [qsoA]))
        waitForRendering(f)
        const eintrag = findChild(lv, "sicherung_" + sicherung.name)
        verify(eintrag)
        mouseClick(eintrag)
        tryVerify(() => TSicherungenCtrl.vorschauOk)
        compare(findChild(schirm, "lSicherungVorschau").text,
                "Die Sicherung enthält 3 QSO. Erstes QSO: 01.02.2024, letztes QSO: 03.02.2024.")

        // "Nein" keeps the log.
        TestUmgebung.antworten([7])
        mouseClick(findChild(schirm, "btnWiederherstellen"))
        compare(TestUmgebung.leseZeilen("logbuch.csv"), [qsoA])
        TestUmgebung.dialogTexte(true)

        TestUmgebung.antworten([6])
        mouseClick(findChild(schirm, "btnWiederherstellen"))
        compare(TestUmgebung.leseBytes("logbuch.csv"), gesichert)
        const d = TestUmgebung.dialogTexte()
        compare(d.length, 2)
        verify(d[0].startsWith("Sicherung wiederherstellen?"), d[0])
        compare(d[1], "Sicherungen\r\n\r\nDas Logbuch wurde wiederhergestellt; es enthält jetzt 3 QSO.")
        compare(Thauptwin.lQSOanz.text, "3\r\nQSO")
        // The replaced log (one QSO) was backed up first.
        tryVerify(() => !TSicherungenCtrl.laedt && TSicherungenCtrl.eintraege.length >= 2)
        compare(TSicherungenCtrl.eintraege[0].qsos, "1 QSO")

        Thaupt2win.StartQSOListe()
        tryCompare(findChild(f, "ListViewLogbuch"), "count", 3)
    }
}
