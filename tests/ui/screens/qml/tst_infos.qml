import QtQuick
import QtTest
import Brisko
import BriskoTest
import ScreensTest

// The information list and its text pages in the real window.
TestCase {
    id: testCase
    name: "Infos"
    when: windowShown
    width: 480
    height: 800

    Component {
        id: hauptfenster
        Hauptfenster {}
    }

    property var f: null

    function teil(name) {
        const t = findChild(f, name)
        verify(t, name)
        return t
    }

    function init() {
        f = createTemporaryObject(hauptfenster, testCase.Window.window.contentItem, { width: 480, height: 800 })
        verify(f)
        Thauptwin.ShowWin()
        tryVerify(() => findChild(f, "LayoutQSOEingabe") !== null)
        Thaupt2win.ShowInfos()
        waitForRendering(f)
    }

    function test_listeUndZurueck() {
        const lv = teil("ListViewInfos")
        compare(lv.count, 4)
        const seiten = { 6: "layoutHilfe", 7: "layoutKontakt", 10: "layoutDatenschutz", 11: "layoutImpressum" }
        for (const tag of [6, 7, 10, 11]) {
            const e = findChild(lv, "infoEintrag" + tag)
            verify(e)
            mouseClick(e)
            const seite = Thaupt2win[seiten[tag]]
            verify(seite.sichtbar, seiten[tag])
            // Back from a page shows the list again.
            Thaupt2win.zurueck()
            tryVerify(() => !seite.sichtbar)
            verify(Thaupt2win.LayoutInfos.sichtbar)
        }
        // Back from the list shows QSO entry.
        Thaupt2win.zurueck()
        tryVerify(() => Thaupt2win.LayoutQSOEingabe.sichtbar)
        verify(!Thaupt2win.LayoutInfos.sichtbar)
    }

    function test_hilfeSeite() {
        mouseClick(findChild(teil("ListViewInfos"), "infoEintrag6"))
        const version = teil("lVersion")
        compare(version.text, "Version " + TAppCtrl.GetAppVersion())
        verify(teil("layoutHilfeBrisko"))
        Probe.leeren()
        mouseClick(teil("lWebLinkKlick"))
        compare(Probe.geoeffnet(), [TInfosCtrl.webSeite])
    }

    function test_datenschutz() {
        mouseClick(findChild(teil("ListViewInfos"), "infoEintrag10"))
        const memo = teil("MemoDatenschutz")
        verify(memo.text.indexOf("logbuch.csv") > 0)
        verify(!memo.readOnly)
    }
}
