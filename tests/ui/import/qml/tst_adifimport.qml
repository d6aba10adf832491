import QtQuick
import QtTest
import Brisko
import BriskoTest

// The screen "ADIF-Import" in the real window, by keyboard and mouse: a
// typed path, the preview, the import, the count and the list that follow,
// dupes on a second import, taking an import back, an unreadable file.
TestCase {
    id: testCase
    name: "ADIFImport"
    when: windowShown
    width: 1280
    height: 800

    Component {
        id: hauptfenster
        Hauptfenster {}
    }

    property var f: null
    readonly property string alt: "DL1XYZ;02.01.2024;08:00;SSB;14,250;59;59;;;;;;;"

    function teil(name) {
        const t = findChild(f, name)
        verify(t, name)
        return t
    }

    function pfad() {
        return TestUmgebung.datenverzeichnis + "import.adi"
    }

    function init() {
        TestUmgebung.echteDialoge(false)
        TestUmgebung.dialogTexte(true)
        verify(TestUmgebung.schreibeZeilen("logbuch.csv", [alt]))
        // Lower-case tags and a typed tag as other loggers write them; a
        // QSO the log has, one with BAND only, one without a call.
        verify(TestUmgebung.schreibeZeilen("import.adi", [
            "Export aus einem anderen Programm <adif_ver:5>3.1.4 <eoh>",
            "<call:6>OE2BBB<qso_date:8:D>20240103<time_on:6>093000<mode:2>CW<band:3>40m<eor>",
            "<CALL:6>DL1AAA<QSO_DATE:8>20240105<TIME_ON:4>1200<MODE:3>SSB<FREQ:6>14.200<APP_X_Y:3>abc<EOR>",
            "<CALL:6>DL1XYZ<QSO_DATE:8>20240102<TIME_ON:4>0800<MODE:3>SSB<FREQ:5>14.25<EOR>",
            "<QSO_DATE:8>20240104<TIME_ON:4>1000<MODE:2>CW<EOR>"
        ]))
        f = createTemporaryObject(hauptfenster, testCase.Window.window.contentItem, { width: 1280, height: 800 })
        verify(f)
        Thauptwin.ShowWin()
        tryVerify(() => findChild(f, "LayoutQSOEingabe") !== null)
        waitForRendering(f)
        TADIFImportCtrl.pfad = ""
    }

    function cleanup() {
        TADIFImportCtrl.WarteAufEnde()
        wait(0)
    }

    // Opens the screen from the side menu; the path field has the focus.
    function oeffne() {
        mouseClick(teil("menue_ADIF-Import"))
        tryVerify(() => Thaupt2win.bildschirm("LayoutADIFImport").sichtbar)
        tryVerify(() => findChild(f, "eADIFDatei") !== null && teil("eADIFDatei").activeFocus)
    }

    function tippe(text) {
        for (const c of text)
            keyClick(c)
    }

    // Types the path and Enter: the preview is there.
    function vorschau() {
        tippe(pfad())
        keyClick(Qt.Key_Return)
        tryVerify(() => !TADIFImportCtrl.laeuft && teil("lADIFZusammenfassung").text !== "", 5000)
    }

    function zellen(zeile) {
        const r = []
        for (let i = 0; i < 5; ++i)
            r.push(findChild(zeile, "spalte" + i).text)
        return r
    }

    function test_vorschauImportUndDupes() {
        oeffne()
        vorschau()
        compare(teil("lADIFZusammenfassung").text,
                "4 QSOs gefunden, 1 schon im Logbuch, 1 fehlerhaft\n2 QSOs neu.\n"
                + "1 QSO ohne Frequenz: die untere Bandgrenze aus BAND eingetragen.")
        // The new QSOs by date and time; the band edge stands in for FREQ.
        compare(zellen(teil("vorschauZeile0")), ["OE2BBB", "03.01.2024", "09:30", "7,000", "CW"])
        compare(zellen(teil("vorschauZeile1")), ["DL1AAA", "05.01.2024", "12:00", "14,200", "SSB"])
        verify(findChild(f, "vorschauZeile2") === null)
        compare(teil("abgelehnt0").text, "Datensatz 4: kein Rufzeichen (CALL)")
        compare(TestUmgebung.leseZeilen("logbuch.csv"), [alt])

        // Tab reaches the file button, then "Importieren"; Enter imports.
        keyClick(Qt.Key_Tab)
        verify(teil("btnDateiWaehlen").activeFocus)
        keyClick(Qt.Key_Tab)
        verify(teil("btnImportieren").activeFocus)
        keyClick(Qt.Key_Return)
        tryVerify(() => teil("lADIFImportMeldung").text !== "" && !TADIFImportCtrl.laeuft, 5000)
        compare(teil("lADIFImportMeldung").text,
                "4 QSOs gefunden, 1 schon im Logbuch, 1 fehlerhaft\n2 QSOs ins Logbuch übernommen.\n"
                + "1 QSO ohne Frequenz: die untere Bandgrenze aus BAND eingetragen.")
        verify(!teil("btnImportieren").enabled)
        verify(!teil("lADIFZusammenfassung").visible)
        compare(TestUmgebung.leseZeilen("logbuch.csv"), [alt,
                "OE2BBB;03.01.2024;09:30;CW;7,000;;;;;;;;;",
                "DL1AAA;05.01.2024;12:00;SSB;14,200;;;;;;;;;"])
        tryCompare(teil("lQSOanz"), "text", "3\nQSO")

        // A second run of the same file finds every QSO in the log.
        teil("eADIFDatei").forceActiveFocus()
        keyClick(Qt.Key_Return)
        tryVerify(() => !TADIFImportCtrl.laeuft && teil("lADIFZusammenfassung").text.startsWith("4 QSOs gefunden, 3"))
        compare(teil("lADIFZusammenfassung").text,
                "4 QSOs gefunden, 3 schon im Logbuch, 1 fehlerhaft\n0 QSOs ins Logbuch übernommen.")
        verify(!teil("btnImportieren").enabled)

        // Escape closes the screen; the list shows the imported QSOs.
        keyClick(Qt.Key_Escape)
        tryVerify(() => Thaupt2win.LayoutQSOEingabe.sichtbar)
        Thaupt2win.StartQSOListe()
        tryCompare(teil("ListViewLogbuch"), "count", 3)
    }

    function test_rueckgaengig_data() {
        return [
            { tag: "log unchanged", speichern: false },
            { tag: "QSO saved since", speichern: true }
        ]
    }

    function test_rueckgaengig(data) {
        oeffne()
        vorschau()
        mouseClick(teil("btnImportieren"))
        tryVerify(() => teil("btnADIFImportRueckgaengig").visible, 5000)
        const nachImport = TestUmgebung.leseZeilen("logbuch.csv")
        compare(nachImport.length, 3)
        if (data.speichern)
            verify(TestUmgebung.schreibeZeilen("logbuch.csv", nachImport.concat(["G4ABC;06.01.2024;10:00;CW;3,520;;;;;;;;;"])))
        mouseClick(teil("btnADIFImportRueckgaengig"))
        if (data.speichern) {
            compare(teil("lADIFImportMeldung").text, "Rückgängig nicht möglich: Das Logbuch wurde inzwischen geändert.")
            compare(TestUmgebung.leseZeilen("logbuch.csv").length, 4)
        } else {
            compare(teil("lADIFImportMeldung").text, "Der Import wurde rückgängig gemacht.")
            compare(TestUmgebung.leseZeilen("logbuch.csv"), [alt])
            tryCompare(teil("lQSOanz"), "text", "1\nQSO")
            verify(!teil("lADIFZusammenfassung").visible)
            verify(findChild(f, "vorschauZeile0") === null)
        }
        verify(!teil("btnADIFImportRueckgaengig").visible)
    }

    function test_dateiFehlt() {
        oeffne()
        tippe(TestUmgebung.datenverzeichnis + "gibtsnicht.adi")
        // Leaving the field previews the new path.
        keyClick(Qt.Key_Tab)
        tryVerify(() => !TADIFImportCtrl.laeuft && teil("lADIFImportMeldung").text !== "", 5000)
        compare(teil("lADIFImportMeldung").text,
                "Die Datei " + TestUmgebung.datenverzeichnis + "gibtsnicht.adi gibt es nicht.")
        compare(teil("lADIFImportMeldung").color, Stil.warnText)
        verify(!teil("btnImportieren").enabled)
        compare(TestUmgebung.leseZeilen("logbuch.csv"), [alt])
    }
}
