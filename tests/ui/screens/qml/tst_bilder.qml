import QtQuick
import QtTest
import Brisko
import ScreensTest

// Screenshots of every screen at phone and desktop size, written only when
// BRISKO_SCREENSHOTS names a folder (for looking at them by eye).
Item {
    id: root
    width: 480
    height: 800

    Loader {
        id: lader
        anchors.fill: parent
    }

    TestCase {
        name: "Bilder"
        when: windowShown

        function bilder() {
            const schirme = ["QSOExportInhalt", "EigDatenInhalt", "InfosInhalt", "HilfeInhalt",
                             "KontaktInhalt", "DatenschutzInhalt", "ImpressumInhalt"]
            const r = []
            for (const s of schirme) {
                r.push({ tag: s + "_480x800", schirm: s, w: 480, h: 800 })
                r.push({ tag: s + "_1280x800", schirm: s, w: 1280, h: 800 })
            }
            r.push({ tag: "QSOExportInhalt_480x440", schirm: "QSOExportInhalt", w: 480, h: 440 })
            return r
        }

        function test_bilder() {
            if (Probe.bildOrdner() === "")
                skip("BRISKO_SCREENSHOTS not set")
            for (const data of bilder())
                bild(data)
        }

        function bild(data) {
            root.width = data.w
            root.height = data.h
            lader.source = "qrc:/Brisko/qml/" + (data.schirm.indexOf("Export") >= 0 ? "export/"
                           : data.schirm.indexOf("EigDaten") >= 0 ? "owndata/" : "info/") + data.schirm + ".qml"
            tryVerify(() => lader.status === Loader.Ready)
            wait(100)
            const bild = grabImage(root)
            bild.save(Probe.bildOrdner() + "/" + data.tag + ".png")
        }
    }
}
