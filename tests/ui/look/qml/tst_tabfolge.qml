import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import Brisko
import BriskoTest

// Keyboard only: on every screen, at 480 and 1280 wide, Tab starting at the
// first control reaches every shown, enabled control exactly once in
// reading order and comes round to the first again; Shift+Tab walks the
// same way back. Reading order: the side menu (where it stands beside the
// screens) is a column of its own and comes first; everything else goes top
// to bottom, and left to right within a row (two controls share a row when
// their vertical centres lie less than half the lower one's height apart).
TestCase {
    id: testCase
    name: "Tabfolge"
    when: windowShown
    width: 1280
    height: 800

    readonly property var qsos: [
        "DL1AAA;01.02.2024;10:00;SSB;14,200;59;59;Anna;Berlin;JO62QM;D01;Dipol;DK9XY;JO31AB",
        "OE2BBB;02.02.2024;11:00;CW;7,012;599;579;Bernd;Salzburg;JN67;;;DK9XY;JO31AB"
    ]

    Component {
        id: hauptfenster
        Hauptfenster {}
    }

    // What a person can operate: buttons, text fields, combo boxes and
    // anything else that takes the keys by Tab. A control's own parts (the
    // switch in a drawer row, the field inside a combo box) belong to it.
    // A picker's drop-down arrow and clear button stay out of the chain on
    // purpose: Alt+Down opens the box from the field, and the field's text
    // is cleared by typing.
    function istBedienelement(i) {
        return i instanceof T.AbstractButton || i instanceof TextInput || i instanceof TextEdit
            || i instanceof T.ComboBox || i.activeFocusOnTab === true
    }
    function pickerTeil(i) {
        return (i.objectName === "Btn" || i.objectName === "BtnClear") && i.parent
            && i.parent.combo !== undefined
    }
    function sammeln(item, liste) {
        if (!item.visible || !item.enabled || item.opacity === 0)
            return
        if (item !== testCase && istBedienelement(item) && !pickerTeil(item)) {
            liste.push(item)
            return
        }
        for (let k = 0; k < item.children.length; ++k)
            sammeln(item.children[k], liste)
    }

    function name(i) {
        if (!i)
            return "(nichts)"
        // A picker's field goes by the picker's name.
        if (i.objectName === "Edit" && i.parent && i.parent.combo !== undefined)
            return i.parent.objectName
        let n = i.objectName !== "" ? i.objectName : (i.text !== undefined && i.text !== "" ? "'" + i.text + "'" : "")
        if (n === "")
            n = String(i).split("(")[0]
        return n
    }

    function inSeitenmenue(i) {
        for (let p = i; p; p = p.parent)
            if (p.objectName === "SeitenMenue")
                return true
        return false
    }

    // Controls of the chain in reading order.
    function lesefolge(wurzel) {
        const liste = []
        sammeln(wurzel, liste)
        const orte = liste.map(i => {
            const p = i.mapToItem(null, 0, 0)
            return { item: i, menue: inSeitenmenue(i), x: p.x, mitte: p.y + i.height / 2, h: i.height }
        })
        orte.sort((a, b) => {
            if (a.menue !== b.menue)
                return a.menue ? -1 : 1
            if (Math.abs(a.mitte - b.mitte) >= Math.min(a.h, b.h) / 2)
                return a.mitte - b.mitte
            return a.x - b.x
        })
        return orte.map(o => o.item)
    }

    // A list with the keys hands them to its current row.
    function fokus() {
        const a = testCase.Window.activeFocusItem
        for (let i = a; i; i = i.parent)
            if (i instanceof ListView && i.activeFocusOnTab)
                return i
        return a
    }

    function schritte(erwartet, taste, text) {
        const n = erwartet.length
        erwartet[0].forceActiveFocus(Qt.TabFocusReason)
        compare(name(fokus()), name(erwartet[0]), text + ": Anfang")
        const gesehen = [name(fokus())]
        for (let k = 1; k <= n; ++k) {
            keyClick(taste, taste === Qt.Key_Backtab ? Qt.ShiftModifier : Qt.NoModifier)
            const soll = taste === Qt.Key_Tab ? erwartet[k % n] : erwartet[(n - k) % n]
            gesehen.push(name(fokus()))
            if (fokus() !== soll)
                fail(text + ": Schritt " + k + " erreicht " + name(fokus()) + ", erwartet " + name(soll)
                     + "\n  bisher: " + gesehen.join(" > ")
                     + "\n  Folge:  " + erwartet.map(name).join(" > "))
        }
    }

    function fenster(breite) {
        testCase.Window.window.color = Stil.seitenFlaeche
        const f = createTemporaryObject(hauptfenster, testCase.Window.window.contentItem,
                                        { width: breite, height: 800 })
        verify(f)
        Thauptwin.ShowWin()
        tryVerify(() => findChild(f, "LayoutQSOEingabe") !== null)
        return f
    }

    function schirme() {
        const liste = f => {
            TQSOListe.filter = ""
            Thaupt2win.StartQSOListe()
            tryCompare(findChild(f, "ListViewLogbuch"), "count", 2)
        }
        return [
            { tag: "QSO-Daten", oeffnen: f => Thaupt2win.eingabe.SeiteQSODaten(),
              felder: ["tippqsozurueck", "tippqsoweiter", "eCall", "comboeditFreq", "comboeditMode",
                       "comboeditRSTs", "comboeditDatum", "comboeditUTC", "cbUTC",
                       "layoutQSOZFQSODatenPrimEdit", "layoutQSOZFGegenstationPrimEdit",
                       "layoutQSOZFBemerkungPrimEdit", "layoutQSOZFEigDatenPrimEdit"] },
            { tag: "Gegenstation", oeffnen: f => Thaupt2win.eingabe.SeiteGegenstation(),
              felder: ["tippqsoweiter", "eName", "eQTH", "comboeditRSTr", "comboeditLoc", "comboeditDok",
                       "layoutQSOZFQSODatenPrimEdit"] },
            { tag: "Bemerkungen", oeffnen: f => Thaupt2win.eingabe.SeiteBemerkungen(),
              felder: ["tippqsoweiter", "MemoBemerkung", "layoutQSOZFQSODatenPrimEdit"] },
            { tag: "Einstellungen", popup: "MultiViewLEEinstellungen", oeffnen: f => {
                Thaupt2win.MultiViewLEEinstellungenOffen = true
                tryVerify(() => findChild(f, "MultiViewLEEinstellungen").opened)
            } },
            { tag: "Menü", nurSchmal: true, popup: "MultiViewHaupt", oeffnen: f => {
                Thauptwin.drawerOffen = true
                tryVerify(() => findChild(f, "MultiViewHaupt").opened)
            } },
            { tag: "QSO-Liste", oeffnen: f => liste(f) },
            { tag: "QSO-Liste mit Suche", oeffnen: f => {
                liste(f)
                TQSOListe.filter = "dl"
            } },
            { tag: "QSO-Ansicht", oeffnen: f => {
                liste(f)
                Thaupt2win.ShowQSOAnsicht()
            } },
            { tag: "Export", oeffnen: f => Thaupt2win.StartExport() },
            { tag: "Export Datumsbereich", oeffnen: f => {
                Thaupt2win.StartExport()
                TExportCtrl.cbExportBereich = true
            } },
            { tag: "Eigene Daten", oeffnen: f => Thaupt2win.ShowEigDaten() },
            { tag: "Infos", oeffnen: f => Thaupt2win.ShowInfos() },
            { tag: "Hilfe", oeffnen: f => { Thaupt2win.ShowInfos(); Thaupt2win.ShowHilfe() } },
            { tag: "Kontakt", oeffnen: f => { Thaupt2win.ShowInfos(); Thaupt2win.ShowKontakt() } },
            { tag: "Datenschutz", oeffnen: f => { Thaupt2win.ShowInfos(); Thaupt2win.ShowDatenschutz() } },
            { tag: "Impressum", oeffnen: f => { Thaupt2win.ShowInfos(); Thaupt2win.ShowImpressum() } },
            { tag: "ADIF-Import", oeffnen: f => {
                Thauptwin.ListViewHauptmenueItemClick(7)
                tryVerify(() => findChild(f, "rectADIFImport") !== null)
            } },
            { tag: "Statistik", oeffnen: f => {
                Thauptwin.ListViewHauptmenueItemClick(8)
                tryVerify(() => TStatistikCtrl.bereit && TStatistikCtrl.qsos > 0)
                TStatistikCtrl.zeitraum = 3
            } },
            { tag: "Sicherungen", oeffnen: f => {
                Thaupt2win.ShowSicherungen()
                tryVerify(() => findChild(f, "SicherungenInhalt") !== null && !TSicherungenCtrl.laedt)
            } },
            // Last: it deletes a QSO of the fixture.
            { tag: "Rückgängig", oeffnen: f => {
                liste(f)
                TestUmgebung.antworten([6])
                Thaupt2win.ToolBtn1click()
                tryVerify(() => findChild(f, "RueckgaengigLeiste").visible)
            } }
        ]
    }

    function test_tab_data() {
        const zeilen = []
        for (const breite of [480, 1280])
            for (const s of schirme())
                if (!(s.nurSchmal && breite > 480))
                    zeilen.push({ tag: s.tag + " " + breite, breite: breite, oeffnen: s.oeffnen, popup: s.popup,
                                  felder: s.felder })
        return zeilen
    }

    function test_tab(data) {
        TestUmgebung.echteDialoge(false)
        TestUmgebung.schreibeZeilen("logbuch.csv", qsos)
        const f = fenster(data.breite)
        Thaupt2win.StartQSOEingabe()
        data.oeffnen(f)
        wait(400) // slide-ins have ended
        const wurzel = data.popup ? findChild(f, data.popup).contentItem : testCase.Window.window.contentItem
        const folge = lesefolge(wurzel)
        verify(folge.length > 1, "keine Bedienelemente")
        // The entry's fields by name: the order the person fills them in.
        if (data.felder) {
            const namen = folge.map(name)
            const ab = namen.indexOf(data.felder[0])
            compare(namen.slice(ab, ab + data.felder.length), data.felder)
        }
        // Each control once: the chain visits as many as there are.
        schritte(folge, Qt.Key_Tab, "Tab")
        schritte(folge, Qt.Key_Backtab, "Umschalt+Tab")
        console.log(data.tag + ": " + folge.map(name).join(" > "))
    }

    function cleanup() {
        Thauptwin.drawerOffen = false
        Thaupt2win.MultiViewLEEinstellungenOffen = false
        TExportCtrl.cbExportBereich = false
        TRueckgaengigCtrl.schliessen()
        TStatistikCtrl.zeitraum = 0
        TQSOListe.filter = ""
        Thaupt2win.StartQSOEingabe()
    }

    // The menu and the settings drawer open by key (Enter or Space on
    // their buttons) with the keys inside them, and Escape closes them:
    // the keys go back to the menu button, and from the entry's settings
    // to where the entry types next.
    function test_drawerPerTaste_data() {
        return [
            { tag: "Menü", knopf: "MasterButton", drawer: "MultiViewHaupt", taste: Qt.Key_Return,
              erster: "menue_QSO-Eingabe", zurueck: "MasterButton" },
            { tag: "Einstellungen", knopf: "MasterBtnQSOEingabeText", drawer: "MultiViewLEEinstellungen",
              taste: Qt.Key_Return, erster: "btnHideLEEinstellungen", zurueck: "eCall" }
        ]
    }
    function test_drawerPerTaste(data) {
        const f = fenster(480)
        Thaupt2win.StartQSOEingabe()
        const knopf = findChild(f, data.knopf)
        const drawer = findChild(f, data.drawer)
        knopf.forceActiveFocus(Qt.TabFocusReason)
        keyClick(data.taste)
        tryVerify(() => drawer.opened)
        tryCompare(fokus(), "objectName", data.erster)
        keyClick(Qt.Key_Tab)
        verify(name(fokus()) !== data.erster)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !drawer.opened)
        tryVerify(() => findChild(f, data.zurueck).activeFocus)
        verify(Thaupt2win.LayoutQSOEingabe.sichtbar)
    }

    // The focus ring stands out from its halo, and ring or halo from
    // every surface a control lies on (3 : 1, as for any part of a
    // control), in both themes.
    function test_fokusRahmenFarben_data() {
        return [{ tag: "Tag", nacht: false }, { tag: "Nacht", nacht: true }]
    }
    function test_fokusRahmenFarben(data) {
        TDarstellung.nachtmodus = data.nacht
        verify(Lesbarkeit.kontrast(Stil.fokusFarbe, Stil.fokusHalo) >= 3)
        const flaechen = [Stil.seitenFlaeche, Stil.flaeche, Stil.eingabeSeite, Stil.feldFlaeche,
                          Stil.toolbarFarbe, Stil.kopfFarbe, Stil.auswahlBlau, Stil.kurzmeldungFlaeche,
                          Stil.listeMarkierung].concat(Stil.seitenFarben)
        for (const grund of flaechen)
            verify(Math.max(Lesbarkeit.kontrast(Stil.fokusFarbe, grund), Lesbarkeit.kontrast(Stil.fokusHalo, grund)) >= 3,
                   "Fokusrahmen auf " + grund)
        TDarstellung.nachtmodus = false
    }

    // The ring lies around the control with the keys, also in a drawer.
    function test_fokusRahmen() {
        const f = fenster(480)
        Thaupt2win.StartQSOEingabe()
        const ring = findChild(testCase.Window.window.contentItem, "FokusRahmen")
        verify(ring)
        for (const n of ["eCall", "cbUTC", "ToolBtn1"]) {
            const item = findChild(f, n)
            item.forceActiveFocus(Qt.TabFocusReason)
            waitForRendering(f)
            tryVerify(() => ring.visible)
            const r = item.mapToItem(ring.parent, 0, 0)
            verify(ring.x < r.x && ring.y < r.y && ring.x + ring.width > r.x + item.width
                   && ring.y + ring.height > r.y + item.height, n)
            verify(ring.width - item.width <= 2 * (Stil.fokusBreite + 1) + 0.5, n)
        }
    }

    // A question's other answer is reached by Tab and pressed with Enter
    // (Enter alone answers the default, Escape the cancel or "Nein").
    property int antwort: 0
    property var dialogFenster: null
    Timer {
        id: frageStellen
        interval: 0
        onTriggered: {
            frageAntworten.start()
            testCase.antwort = ToMessages.frage("Brisko", "QSO speichern?", "Noch Daten eingeben?", false)
        }
    }
    Timer {
        id: frageAntworten
        interval: 300
        onTriggered: {
            const m = findChild(testCase.dialogFenster, "Meldung")
            const ja = findChild(m.contentItem, "meldungKnopf6")
            for (let i = 0; i < 3 && !ja.activeFocus; ++i)
                keyClick(Qt.Key_Tab)
            if (ja.activeFocus)
                keyClick(Qt.Key_Return)
            else
                DialogService.Antwort(m.dialogId, 2)
        }
    }
    function test_frageJaPerTaste() {
        dialogFenster = fenster(480)
        TestUmgebung.echteDialoge(true)
        antwort = 0
        frageStellen.start()
        tryVerify(() => antwort !== 0, 5000)
        TestUmgebung.echteDialoge(false)
        compare(antwort, 6)
    }
}

