import QtQuick
import QtTest
import Brisko
import BriskoTest

// Every screen of the real window at 480 × 800, in both themes: no text under 12 px, no
// enabled text under 4.5 : 1 against what lies behind it, no touch target
// under 40 × 40 px. The figures of each screen go to the test log.
TestCase {
    id: testCase
    name: "Lesbarkeit"
    when: windowShown
    width: 480
    height: 800

    readonly property var qsos: [
        "DL1AAA;01.02.2024;10:00;SSB;14,200;59;59;Anna;Berlin;JO62QM;D01;Dipol;DK9XY;JO31AB",
        "OE2BBB;02.02.2024;11:00;CW;7,012;599;579;Bernd;Salzburg;JN67;;;DK9XY;JO31AB"
    ]

    Component {
        id: hauptfenster
        Hauptfenster {}
    }

    // A modal question runs its own event loop: it is asked from a timer and
    // checked and answered from another one inside that loop.
    property var frageBefund: null
    property Item frageFenster: null
    Timer {
        id: frageStellen
        interval: 0
        onTriggered: {
            frageAntworten.start()
            ToMessages.frage("Brisko", "QSO speichern?", "Das QSO ist schon im Logbuch.", true)
        }
    }
    Timer {
        id: frageAntworten
        interval: 400
        onTriggered: {
            testCase.frageBefund = Lesbarkeit.pruefe(testCase.frageFenster)
            DialogService.Antwort(findChild(testCase.frageFenster, "Meldung").dialogId, 7)
        }
    }

    function init() {
        TestUmgebung.echteDialoge(false)
        TestUmgebung.dialogTexte(true)
        TestUmgebung.schreibeZeilen("logbuch.csv", qsos)
    }

    function eingabe(f, seite) {
        Thaupt2win.StartQSOEingabe()
        seite()
    }

    // Every screen in the day theme and again in the night theme.
    function test_schirm_data() {
        const tag = schirme()
        return tag.concat(tag.map(z => ({ tag: z.tag + " (Nacht)", oeffnen: z.oeffnen, nacht: true })))
    }

    function schirme() {
        return [
            { tag: "QSO-Daten", oeffnen: f => eingabe(f, () => Thaupt2win.eingabe.SeiteQSODaten()) },
            { tag: "Gegenstation", oeffnen: f => eingabe(f, () => Thaupt2win.eingabe.SeiteGegenstation()) },
            { tag: "Bemerkungen", oeffnen: f => eingabe(f, () => Thaupt2win.eingabe.SeiteBemerkungen()) },
            { tag: "Änderung", oeffnen: f => {
                Thaupt2win.StartQSOEingabe()
                Thaupt2win.eingabe.AendereQSO(qsos[0].split(";"))
            } },
            { tag: "Auswahlbox", oeffnen: f => {
                eingabe(f, () => Thaupt2win.eingabe.SeiteQSODaten())
                const btn = findChild(findChild(f, "comboeditMode"), "Btn")
                mousePress(btn)
                mouseRelease(btn)
                tryVerify(() => findChild(f, "ListBoxAuswahl") !== null && findChild(f, "ListBoxAuswahl").visible)
            } },
            { tag: "Kalender", oeffnen: f => {
                eingabe(f, () => Thaupt2win.eingabe.SeiteQSODaten())
                const edit = findChild(findChild(f, "comboeditDatum"), "Edit")
                mouseClick(edit)
                tryVerify(() => findChild(findChild(f, "comboeditDatum"), "FDateTimePicker").opened)
            } },
            { tag: "Einstellungen", oeffnen: f => {
                Thaupt2win.StartQSOEingabe()
                Thaupt2win.MultiViewLEEinstellungenOffen = true
                tryVerify(() => findChild(f, "MultiViewLEEinstellungen").position === 1)
            } },
            { tag: "Menü", oeffnen: f => {
                Thauptwin.drawerOffen = true
                tryVerify(() => findChild(f, "MultiViewHaupt").position === 1)
            } },
            { tag: "QSO-Liste", oeffnen: f => {
                Thaupt2win.StartQSOListe()
                tryCompare(findChild(f, "ListViewLogbuch"), "count", 2)
            } },
            { tag: "QSO-Ansicht", oeffnen: f => {
                Thaupt2win.StartQSOListe()
                tryCompare(findChild(f, "ListViewLogbuch"), "count", 2)
                Thaupt2win.ShowQSOAnsicht()
            } },
            { tag: "Export", oeffnen: f => Thaupt2win.StartExport() },
            { tag: "Export Datumsbereich", oeffnen: f => {
                Thaupt2win.StartExport()
                TExportCtrl.cbExportBereich = true
            } },
            { tag: "Eigene Daten", oeffnen: f => Thaupt2win.ShowEigDaten() },
            { tag: "Statistik", oeffnen: f => {
                Thauptwin.ListViewHauptmenueItemClick(8)
                // init() writes the log behind the store's back, so the
                // counts may be those of an earlier row's log: any will do here.
                tryVerify(() => TStatistikCtrl.bereit && TStatistikCtrl.qsos > 0)
                TStatistikCtrl.zeitraum = 3
            } },
            { tag: "Infos", oeffnen: f => Thaupt2win.ShowInfos() },
            { tag: "Hilfe", oeffnen: f => { Thaupt2win.ShowInfos(); Thaupt2win.ShowHilfe() } },
            { tag: "Kontakt", oeffnen: f => { Thaupt2win.ShowInfos(); Thaupt2win.ShowKontakt() } },
            { tag: "Datenschutz", oeffnen: f => { Thaupt2win.ShowInfos(); Thaupt2win.ShowDatenschutz() } },
            { tag: "Impressum", oeffnen: f => { Thaupt2win.ShowInfos(); Thaupt2win.ShowImpressum() } },
            { tag: "Sicherungen", oeffnen: f => {
                Thaupt2win.ShowSicherungen()
                tryVerify(() => findChild(f, "SicherungenInhalt") !== null && !TSicherungenCtrl.laedt)
            } },
            { tag: "Hinweis", oeffnen: f => {
                TestUmgebung.echteDialoge(true)
                ToMessages.hinweis("Export", "Kein QSO im angegebenen Zeitraum.")
                tryVerify(() => findChild(f, "Meldung") !== null && findChild(f, "Meldung").opened)
            } },
            // Last: it deletes a QSO of the fixture.
            { tag: "Rückgängig", oeffnen: f => {
                Thaupt2win.StartQSOListe()
                tryCompare(findChild(f, "ListViewLogbuch"), "count", 2)
                TestUmgebung.antworten([6])
                Thaupt2win.ToolBtn1click()
                tryVerify(() => findChild(f, "RueckgaengigLeiste").visible)
            } }
        ]
    }

    function fenster() {
        // What the program's window shows behind its screens.
        testCase.Window.window.color = Stil.seitenFlaeche
        const f = createTemporaryObject(hauptfenster, testCase.Window.window.contentItem,
                                        { width: 480, height: 800 })
        verify(f)
        Thauptwin.ShowWin()
        tryVerify(() => findChild(f, "LayoutQSOEingabe") !== null)
        return f
    }

    function bericht(tag, b) {
        console.log(`${tag}: ${b.texte} Texte, ${b.ziele} Ziele; kleinste Schrift ${b.kleinsteSchrift} px`
                    + ` (${b.kleinsteSchriftWo}); kleinster Kontrast ${b.kleinsterKontrast.toFixed(2)}:1`
                    + ` (${b.kleinsterKontrastWo}); kleinstes Ziel ${b.kleinstesZiel} (${b.kleinstesZielWo})`)
        for (const f of b.fehler)
            console.warn(`${tag}: ${f}`)
        verify(b.texte > 0, "keine Texte gefunden")
        compare(b.fehler.length, 0, "Fehler stehen darüber")
    }

    function test_schirm(data) {
        TDarstellung.nachtmodus = data.nacht === true
        const f = fenster()
        data.oeffnen(f)
        wait(400) // slide-ins and pop-ups have ended
        waitForRendering(f)
        bericht(data.tag, Lesbarkeit.pruefe(f))
        if (TestUmgebung.echteDialoge) {
            const m = findChild(f, "Meldung")
            if (m)
                DialogService.Antwort(m.dialogId, 1)
        }
        // An open value box stays open across windows: the back step closes it.
        if (findChild(f, "ListBoxAuswahl") !== null && findChild(f, "ListBoxAuswahl").visible)
            Thaupt2win.zurueck()
        Thauptwin.drawerOffen = false
        Thaupt2win.MultiViewLEEinstellungenOffen = false
        TExportCtrl.cbExportBereich = false
        TRueckgaengigCtrl.schliessen()
        TStatistikCtrl.zeitraum = 0
        Thaupt2win.StartQSOEingabe()
    }

    function cleanupTestCase() {
        TDarstellung.nachtmodus = false
    }

    // A phone has no F12: below 480 wide the save button drops the key hint
    // and keeps to one line; it comes back when the window grows.
    function test_speichernSchmal_data() {
        return [
            { tag: "360", breite: 360, text: "Speichern" },
            { tag: "479", breite: 479, text: "Speichern" },
            { tag: "480", breite: 480, text: "Speichern [F12]" }
        ]
    }
    function test_speichernSchmal(data) {
        TDarstellung.nachtmodus = false
        const f = createTemporaryObject(hauptfenster, testCase.Window.window.contentItem,
                                        { width: data.breite, height: 800 })
        Thauptwin.ShowWin()
        Thaupt2win.StartQSOEingabe()
        const knopf = findChild(f, "ToolBtn2")
        tryCompare(knopf, "text", data.text)
        if (data.breite < 480) {
            waitForRendering(f)
            compare(knopf.contentItem.lineCount, 1)
            compare(knopf.contentItem.font.pixelSize, Stil.basis)
        }
        f.width = 800
        tryCompare(knopf, "text", "Speichern [F12]")
        f.width = data.breite
        tryCompare(knopf, "text", data.text)
        // Change mode keeps the rule.
        Thaupt2win.eingabe.AendereQSO(qsos[0].split(";"))
        tryCompare(knopf, "text", data.text)
        Thaupt2win.StartQSOEingabe()
    }

    function test_frage() {
        TDarstellung.nachtmodus = false
        frageFenster = fenster()
        TestUmgebung.echteDialoge(true)
        frageBefund = null
        frageStellen.start()
        tryVerify(() => frageBefund !== null, 5000)
        bericht("Frage", frageBefund)
    }
}
