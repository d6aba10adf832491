import QtQuick
import QtTest
import Brisko
import BriskoTest

// The real window at the sizes that matter: arrangement, tool bar, back
// button, back steps, close question and the QML dialogs.
TestCase {
    id: testCase
    name: "Fenster"
    when: windowShown
    width: 1280
    height: 1280

    Component {
        id: hauptfenster
        Hauptfenster {}
    }

    function fenster(w, h) {
        // The TestCase item is never visible: the window goes straight into
        // the test window's content item.
        const f = createTemporaryObject(hauptfenster, testCase.Window.window.contentItem,
                                        { width: w, height: h })
        verify(f)
        Thauptwin.ShowWin()
        tryVerify(() => findChild(f, "LayoutQSOEingabe") !== null)
        waitForRendering(f)
        return f
    }

    // A screen not opened yet has no items: not shown.
    function sichtbar(item) {
        if (!item)
            return false
        for (let i = item; i; i = i.parent) {
            if (!i.visible)
                return false
        }
        return true
    }

    function abs(item) { return item.mapToItem(null, 0, 0) }

    function init() {
        TestUmgebung.echteDialoge(false)
        TestUmgebung.dialogTexte(true)
    }

    function test_600x600_drawer() {
        const f = fenster(600, 600)
        verify(sichtbar(findChild(f, "MasterButton")))
        verify(!findChild(f, "rectmenueTop").visible)
        Thaupt2win.StartQSOListe()
        // Not narrow: the back button stays hidden.
        verify(!sichtbar(findChild(f, "BtnZurueck")))
        // The menu opens as a drawer.
        mouseClick(findChild(f, "MasterButton"))
        tryVerify(() => findChild(f, "MultiViewHaupt").position === 1)
        verify(Thauptwin.drawerOffen)
        const eintrag = findChild(findChild(f, "MultiViewHaupt").contentItem, "menue_ADIF-Export")
        verify(eintrag)
        mouseClick(eintrag)
        verify(Thaupt2win.LayoutQSOExport.sichtbar)
        tryVerify(() => findChild(f, "MultiViewHaupt").position === 0)
    }

    function test_1280x800_seitenmenue() {
        const f = fenster(1280, 800)
        const menue = findChild(f, "PanelMenue")
        const bar = findChild(f, "TopToolBar")
        verify(sichtbar(menue))
        compare(menue.width, 250)
        compare(abs(menue).x, 0)
        // The tool bar spans the content column only.
        compare(abs(bar).x, 250)
        compare(bar.width, 1030)
        compare(bar.height, 48)
        compare(bar.color, Qt.rgba(0xEE / 255, 0xEE / 255, 0xEE / 255, 1))
        verify(!sichtbar(findChild(f, "MasterButton")))
        verify(findChild(f, "rectmenueTop").visible)
        verify(findChild(f, "lineMenueRechts").visible)
        Thaupt2win.StartQSOListe()
        verify(!sichtbar(findChild(f, "BtnZurueck")))
        Thaupt2win.StartExport()
        verify(!sichtbar(findChild(f, "BtnZurueck")))
        Thaupt2win.ShowEigDaten()
        verify(sichtbar(findChild(f, "BtnZurueck")))
        compare(findChild(f, "BtnZurueck").text, "fertig")
        // The screen lies right of the menu and below the tool bar.
        const eig = findChild(f, "LayoutEigDaten")
        compare(abs(eig).x, 250)
        compare(abs(eig).y, 48)
        compare(eig.width, 1030)
        compare(eig.height, 752)
    }

    function test_800x1280_zurueck_auf_jedem_schirm() {
        const f = fenster(800, 1280)
        verify(sichtbar(findChild(f, "MasterButton")))
        const btn = findChild(f, "BtnZurueck")
        verify(!sichtbar(btn))
        const schirme = [
            ["StartQSOListe", "LayoutLogbuch", "zurück"],
            ["StartExport", "LayoutQSOExport", "zurück"],
            ["ShowEigDaten", "LayoutEigDaten", "fertig"],
            ["ShowInfos", "LayoutInfos", "zurück"]
        ]
        for (const s of schirme) {
            Thaupt2win[s[0]]()
            verify(sichtbar(findChild(f, s[1])), s[1])
            verify(sichtbar(btn), s[1])
            compare(btn.text, s[2])
            // The button steps back to QSO entry, which shows no back button.
            mouseClick(btn)
            verify(sichtbar(findChild(f, "LayoutQSOEingabe")))
            verify(!sichtbar(btn))
        }
    }

    function test_gleiten() {
        const f = fenster(1280, 800)
        Thaupt2win.ShowInfos()
        Thaupt2win.ShowHilfe()
        const hilfe = findChild(f, "layoutHilfe")
        verify(hilfe.visible)
        keyClick(Qt.Key_Escape)
        // Slides to the right for 0.2 s, then hidden and back in place.
        tryVerify(() => hilfe.x > 0, 150)
        verify(hilfe.visible)
        tryVerify(() => !hilfe.visible, 1000)
        compare(hilfe.x, 0)
        verify(sichtbar(findChild(f, "LayoutInfos")))
        Thaupt2win.ShowHilfe()
        verify(hilfe.visible)
        compare(hilfe.x, 0)
    }

    function test_toolbar_unter_700() {
        const f = fenster(480, 800)
        const b1 = findChild(f, "ToolBtn1")
        const b2 = findChild(f, "ToolBtn2")
        compare(b1.text, "Leeren")
        compare(b2.text, "Speichern [F12]")
        // Buttons lie inside the tool bar and do not cover its side items.
        const opt = findChild(f, "MasterBtnQSOEingabeText")
        const anz = findChild(f, "lQSOanz")
        verify(sichtbar(opt))
        verify(sichtbar(anz))
        verify(abs(b2).x + b2.width <= abs(anz).x + 0.5)
        verify(abs(b1).x >= abs(findChild(f, "MasterButton")).x + 48 - 0.5)
        Thaupt2win.StartQSOListe()
        compare(b1.text, "Löschen")
        compare(b2.text, "Ändern")
    }

    function test_schliessfrage() {
        fenster(1280, 800)
        const vorher = TestUmgebung.beendet
        TestUmgebung.antworten([7])
        verify(!Thauptwin.FormCloseQuery())
        compare(TestUmgebung.beendet, vorher)
        const texte = TestUmgebung.dialogTexte(true)
        compare(texte.length, 1)
        verify(texte[0].startsWith("App beenden?"))
        // Asked again next time ("Ja" is tested with the window's close button).
        TestUmgebung.antworten([7])
        verify(!Thauptwin.FormCloseQuery())
        compare(TestUmgebung.dialogTexte(true).length, 1)
    }

    function test_hinweis_dialog() {
        const f = fenster(480, 800)
        TestUmgebung.echteDialoge(true)
        ToMessages.hinweis("Export", "Kein QSO im angegebenen Zeitraum.")
        // The call has returned; the notice stays until OK.
        let dlg = null
        tryVerify(() => { dlg = findChild(f, "Meldung"); return dlg !== null && dlg.opened })
        compare(findChild(dlg.contentItem, "meldungText").text, "Export\n\nKein QSO im angegebenen Zeitraum.")
        const ok = findChild(dlg.contentItem, "meldungKnopf1")
        compare(ok.text, "OK")
        mouseClick(ok)
        tryVerify(() => findChild(f, "Meldung") === null)
    }

    function rechteck(item) {
        const p = item.mapToItem(null, 0, 0)
        return Qt.rect(p.x, p.y, item.width, item.height)
    }
    function ueberlappen(a, b) {
        return a.x < b.x + b.width - 0.5 && b.x < a.x + a.width - 0.5
            && a.y < b.y + b.height - 0.5 && b.y < a.y + a.height - 0.5
    }

    function test_groessen_data() {
        const groessen = [[320, 480], [360, 640], [480, 800], [600, 600], [601, 900],
                          [800, 1280], [1024, 768], [1280, 800], [1920, 1080], [3840, 2160]]
        const schirme = ["StartQSOEingabe", "StartQSOListe", "StartExport", "ShowEigDaten",
                         "ShowInfos", "ShowHilfe"]
        const daten = []
        for (const g of groessen)
            for (const s of schirme)
                daten.push({ tag: g[0] + "x" + g[1] + " " + s, w: g[0], h: g[1], schirm: s })
        return daten
    }

    // Nothing in the tool bar overlaps or runs out of it, no text is cut, and
    // the open screen fills the room below the tool bar.
    function test_groessen(data) {
        const f = fenster(data.w, data.h)
        if (data.schirm === "ShowHilfe")
            Thaupt2win.ShowInfos()
        Thaupt2win[data.schirm]()
        waitForRendering(f)
        const bar = findChild(f, "TopToolBar")
        const barR = rechteck(bar)
        const namen = ["MasterButton", "BtnZurueck", "ToolBtn1", "ToolBtn2", "lQSOanz",
                       "MasterBtnQSOEingabeText"]
        const teile = []
        for (const n of namen) {
            const item = findChild(bar, n)
            if (!sichtbar(item))
                continue
            const r = rechteck(item)
            verify(r.x >= barR.x - 0.5 && r.x + r.width <= barR.x + barR.width + 0.5, n + " inside the tool bar")
            for (const t of teile)
                verify(!ueberlappen(r, t.r), n + " overlaps " + t.n)
            teile.push({ n: n, r: r })
            if (n.startsWith("ToolBtn")) {
                const label = item.contentItem
                verify(!label.truncated, n + " text cut")
                verify(label.contentWidth <= label.width + 1, n + " text wider than the button")
            }
        }
        const menue = findChild(f, "PanelMenue")
        const seite = Thauptwin.menueImDrawer ? 0 : 250
        const layouts = { StartQSOEingabe: "LayoutQSOEingabe", StartQSOListe: "LayoutLogbuch",
                          StartExport: "LayoutQSOExport", ShowEigDaten: "LayoutEigDaten",
                          ShowInfos: "LayoutInfos", ShowHilfe: "layoutHilfe" }
        const l = findChild(f, layouts[data.schirm])
        verify(sichtbar(l))
        const r = rechteck(l)
        compare(r.x, seite)
        compare(r.y, 48)
        compare(r.width, data.w - seite)
        compare(r.height, data.h - 48)
        // Header titles fit their bar.
        for (const kopf of ["panelLogbuchZurueck", "panelQSOExportZurueck", "panelEigDatenZurueck",
                            "panelInfosZurueck", "panelHilfeZurueck"]) {
            const p = findChild(f, kopf)
            if (!sichtbar(p))
                continue
            compare(p.height, 48)
            for (let i = 0; i < p.children.length; ++i) {
                const c = p.children[i]
                if (c.text !== undefined && c.contentWidth !== undefined && c.visible)
                    verify(c.contentWidth <= c.width + 1, kopf + " title cut")
            }
        }
    }

    Component {
        id: hauptfensterFenster
        Main {}
    }

    // The window manager's close button asks the same question; "Nein" keeps
    // the window, "Ja" ends the program.
    function test_zz_fenster_schliessen() {
        const w = createTemporaryObject(hauptfensterFenster, null)
        verify(w)
        tryVerify(() => w.visible)
        const vorher = TestUmgebung.beendet
        TestUmgebung.antworten([7])
        w.close()
        verify(w.visible)
        compare(TestUmgebung.beendet, vorher)
        compare(TestUmgebung.dialogTexte(true).length, 1)
        TestUmgebung.antworten([6])
        w.close()
        tryVerify(() => !w.visible)
        compare(TestUmgebung.beendet, vorher + 1)
    }
}
