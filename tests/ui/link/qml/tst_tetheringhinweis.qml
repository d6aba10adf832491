import QtQuick
import QtTest
import Brisko
import BriskoTest

// The PC link's status bar in the real window: texts, colours, sizing and
// its two buttons.
TestCase {
    id: testCase
    name: "TetheringHinweis"
    when: windowShown
    width: 800
    height: 800

    Component {
        id: hauptfenster
        Hauptfenster {}
    }

    function fenster(w, h) {
        const f = createTemporaryObject(hauptfenster, testCase.Window.window.contentItem,
                                        { width: w, height: h })
        verify(f)
        Thauptwin.ShowWin()
        tryVerify(() => findChild(f, "rectTetheringHinweis") !== null)
        waitForRendering(f)
        return f
    }

    // Paired, Verbinde, connected, Error as their numbers.
    readonly property int none: 0
    readonly property int paired: 1
    readonly property int nichtBeimVerbinden: 0
    readonly property int autoconnect: 1
    readonly property int keinTest: 0
    readonly property int testok: 1
    readonly property int testnichtok: 2

    function test_status_data() {
        return [
            { tag: "Aufbau", p: none, v: autoconnect, c: keinTest, e: 0,
              text: "Aufbau der Verbindung zu TARVANE (PC)", farbe: "#3d3c3c" },
            { tag: "verbunden", p: paired, v: nichtBeimVerbinden, c: testok, e: 0,
              text: "Verbindung zu TARVANE (PC)", farbe: "#2b8707" },
            { tag: "kein WLAN", p: paired, v: nichtBeimVerbinden, c: testnichtok, e: 3,
              text: "Verbindung zu TARVANE (PC) beendet. [kein WLAN]", farbe: "#3d3c3c" },
            { tag: "Passwort", p: none, v: 4, c: testok, e: 3,
              text: "Fehler bei Verbindung zu TARVANE (PC) [PC-Schlüssel falsch]", farbe: "#3d3c3c" },
        ]
    }

    function test_status(d) {
        const f = fenster(800, 700)
        const leiste = findChild(f, "rectTetheringHinweis")
        LinkTest.status(d.p, d.v, d.c, d.e)
        verify(leiste.visible)
        const label = findChild(leiste, "lTetheringHinweis")
        compare(label.text, d.text)
        compare(leiste.color, Qt.color(d.farbe))
        compare(label.color, Qt.color("white"))
        // At the bottom of the content area, the label between the two 48-wide buttons.
        const inhalt = findChild(f, "Thaupt2win")
        compare(leiste.mapToItem(inhalt, 0, 0).y + leiste.height, inhalt.height)
        compare(leiste.width, inhalt.width)
        compare(label.width, leiste.width - 96)
        compare(leiste.height, 48)
        const abbruch = findChild(leiste, "btnTetheringAbbruch")
        const reset = findChild(leiste, "btnTetheringReset")
        compare(abbruch.x, 0)
        compare(reset.x + reset.width, leiste.width)
        compare(abbruch.width, 48)
        compare(abbruch.height, 40)
    }

    function test_langerTextMachtDieLeisteHoeher() {
        const f = fenster(260, 700)
        const leiste = findChild(f, "rectTetheringHinweis")
        LinkTest.status(paired, nichtBeimVerbinden, testnichtok, 0)
        const label = findChild(leiste, "lTetheringHinweis")
        verify(label.lineCount > 1)
        verify(leiste.height > 48)
        compare(leiste.height, label.implicitHeight + 10)
    }

    function test_knoepfe() {
        const f = fenster(800, 700)
        const leiste = findChild(f, "rectTetheringHinweis")
        // Hidden until the link first reports.
        verify(!leiste.visible)
        mouseClick(findChild(leiste, "btnTetheringReset")) // invisible: nothing happens
        verify(!leiste.visible)
        LinkTest.status(none, autoconnect, testok, 0)
        mouseClick(findChild(leiste, "btnTetheringReset"))
        compare(findChild(leiste, "lTetheringHinweis").text, "Neuaufbau der Verbindung zu TARVANE (PC)")
        verify(leiste.visible)
        mouseClick(findChild(leiste, "btnTetheringAbbruch"))
        LinkTest.stoppeTimer()
        verify(!leiste.visible)
        compare(TTetheringLeiste.form.CmdSendeAppLogbuch, false)
        // Opening a screen from the menu hides the bar as well.
        LinkTest.status(none, autoconnect, testok, 0)
        verify(leiste.visible)
        Thaupt2win.StartQSOListe()
        verify(!leiste.visible)
    }

    // A counterpart that answers with garbage: the bar names the error, the
    // abort button ends the attempt and the window goes on.
    function test_muellGegenstelle() {
        const f = fenster(800, 700)
        const leiste = findChild(f, "rectTetheringHinweis")
        const label = findChild(leiste, "lTetheringHinweis")
        const gesehen = []
        label.textChanged.connect(() => { if (leiste.visible) gesehen.push(label.text) })
        verify(LinkTest.muellGegenstelle())
        verify(TestUmgebung.schreibeZeilen("logbuch.csv",
            ["DL1AB;01.01.2024;10:00;SSB;14,200;59;59;;;;;;DL1ABC;JO62"]))
        TEigDatenCtrl.meinCall = "DL1ABC"
        Thaupt2win.StartExport()
        TExportCtrl.cbExportAlle = true
        Thaupt2win.ToolBtn1click() // "TARVANE"
        tryVerify(() => gesehen.indexOf("Fehler bei Verbindung zu TARVANE (PC) [Comm]") >= 0, 10000,
                  JSON.stringify(gesehen))
        verify(leiste.visible)
        compare(TTetheringLeiste.form.CmdSendeAppLogbuch, true)
        mouseClick(findChild(leiste, "btnTetheringAbbruch"))
        LinkTest.stoppeTimer()
        LinkTest.gegenstelleWeg()
        verify(!leiste.visible)
        compare(TTetheringLeiste.form.CmdSendeAppLogbuch, false)
        Thaupt2win.StartQSOEingabe()
        verify(Thaupt2win.LayoutQSOEingabe.sichtbar)
    }
}
