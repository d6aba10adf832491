import QtQuick
import QtTest
import Brisko
import BriskoTest

// The side menu marks the screen shown, the export and information screens
// included, and follows the back steps.
TestCase {
    id: testCase
    name: "Menue"
    when: windowShown
    width: 1280
    height: 800

    Component {
        id: hauptfenster
        Hauptfenster {}
    }

    function markiert(f) {
        const liste = findChild(f, "ListViewHauptmenue")
        verify(liste.currentItem && liste.currentItem.highlighted)
        return liste.currentItem.modelData.text
    }

    function test_markiert_data() {
        return [
            { tag: "QSO-Eingabe", oeffnen: () => Thaupt2win.StartQSOEingabe(), zeile: "QSO-Eingabe" },
            { tag: "QSO-Liste", oeffnen: () => Thaupt2win.StartQSOListe(), zeile: "QSO-Liste" },
            { tag: "Export", oeffnen: () => Thaupt2win.StartExport(), zeile: "ADIF-Export" },
            { tag: "Eigene Angaben", oeffnen: () => Thaupt2win.ShowEigDaten(), zeile: "Eigene Angaben" },
            { tag: "Infos", oeffnen: () => Thaupt2win.ShowInfos(), zeile: "Hilfe & Infos" },
            { tag: "Hilfe", oeffnen: () => { Thaupt2win.ShowInfos(); Thaupt2win.ShowHilfe() }, zeile: "Hilfe & Infos" },
            { tag: "Impressum", oeffnen: () => { Thaupt2win.ShowInfos(); Thaupt2win.ShowImpressum() },
              zeile: "Hilfe & Infos" }
        ]
    }

    function test_markiert(data) {
        const f = createTemporaryObject(hauptfenster, testCase.Window.window.contentItem, { width: 1280, height: 800 })
        Thauptwin.ShowWin()
        tryVerify(() => findChild(f, "LayoutQSOEingabe") !== null)
        // From another screen, so the mark has to move.
        Thaupt2win.StartQSOListe()
        data.oeffnen()
        compare(markiert(f), data.zeile)
        // Back to the entry: the mark follows.
        Thaupt2win.StartQSOEingabe()
        compare(markiert(f), "QSO-Eingabe")
    }

    // A tap on a menu row opens the screen and marks that row.
    function test_tippenMarkiert() {
        const f = createTemporaryObject(hauptfenster, testCase.Window.window.contentItem, { width: 1280, height: 800 })
        Thauptwin.ShowWin()
        tryVerify(() => findChild(f, "LayoutQSOEingabe") !== null)
        for (const zeile of ["ADIF-Export", "Hilfe & Infos", "QSO-Liste"]) {
            mouseClick(findChild(f, "menue_" + zeile))
            compare(markiert(f), zeile)
        }
    }
}
