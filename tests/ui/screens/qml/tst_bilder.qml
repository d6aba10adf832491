import QtQuick
import QtTest
import Brisko
import BriskoTest
import ScreensTest

// Screenshots of every screen in the real window at phone and desktop size,
// written only when BRISKO_SCREENSHOTS names a folder (to look at by eye).
TestCase {
    id: testCase
    name: "Bilder"
    when: windowShown
    width: 1280
    height: 800

    Component {
        id: hauptfenster
        Hauptfenster {}
    }

    function bild(w, h, name, oeffnen) {
        const f = createTemporaryObject(hauptfenster, testCase.Window.window.contentItem, { width: w, height: h })
        Thauptwin.ShowWin()
        tryVerify(() => findChild(f, "LayoutQSOEingabe") !== null)
        oeffnen()
        wait(300)
        waitForRendering(f)
        grabImage(f).save(Probe.bildOrdner() + "/" + name + "_" + w + "x" + h + ".png")
        f.destroy()
    }

    function test_bilder() {
        if (Probe.bildOrdner() === "")
            skip("BRISKO_SCREENSHOTS not set")
        const schirme = [
            ["export", () => Thaupt2win.StartExport()],
            ["export_letztes", () => { Thaupt2win.StartExport(); TExportCtrl.cbExportLetztesQSO = true }],
            ["export_bereich", () => { Thaupt2win.StartExport(); TExportCtrl.cbExportBereich = true }],
            ["export_hinweis", () => {
                Thaupt2win.StartExport()
                Probe.fortschritt(12, "applogbuch.adi", "")
            }],
            ["export_senden", () => {
                Thaupt2win.StartExport()
                Probe.fortschritt(11, "applogbuch.adi", "Sende")
            }],
            ["eigdaten", () => Thaupt2win.ShowEigDaten()],
            ["infos", () => Thaupt2win.ShowInfos()],
            ["hilfe", () => { Thaupt2win.ShowInfos(); Thaupt2win.ShowHilfe() }],
            ["kontakt", () => { Thaupt2win.ShowInfos(); Thaupt2win.ShowKontakt() }],
            ["datenschutz", () => { Thaupt2win.ShowInfos(); Thaupt2win.ShowDatenschutz() }],
            ["impressum", () => { Thaupt2win.ShowInfos(); Thaupt2win.ShowImpressum() }]
        ]
        for (const [name, oeffnen] of schirme) {
            bild(480, 800, name, oeffnen)
            bild(1280, 800, name, oeffnen)
            Thaupt2win.btnAppLogbuchHinweisZurueckClick()
            Probe.fortschritt(7, "applogbuch.adi", "")
            TExportCtrl.cbExportLetztesQSO = false
            TExportCtrl.cbExportBereich = false
        }
        bild(480, 488, "export_niedrig", () => Thaupt2win.StartExport())
        bild(480, 388, "eigdaten_niedrig", () => Thaupt2win.ShowEigDaten())
    }
}
