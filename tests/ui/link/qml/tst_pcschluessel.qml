import QtQuick
import QtTest
import Brisko
import BriskoTest

// The "PC-Schlüssel" row of the export screen, typed by keyboard: a typo is
// named, a right key is kept, "Kopplung aufheben" asks for a new one.
TestCase {
    id: testCase
    name: "PcSchluessel"
    when: windowShown
    width: 800
    height: 800

    Component {
        id: hauptfenster
        Hauptfenster {}
    }

    function test_eintragenUndAufheben() {
        const f = createTemporaryObject(hauptfenster, testCase.Window.window.contentItem, { width: 800, height: 800 })
        verify(f)
        Thauptwin.ShowWin()
        TTetheringLeiste.form.kopplungAufheben()
        Thaupt2win.StartExport()
        tryVerify(() => findChild(f, "editPcSchluessel") !== null)
        const feld = findChild(f, "editPcSchluessel")
        const zeile = findChild(f, "liQSOExportPcSchluessel")
        verify(zeile.visible)
        verify(feld.visible)
        const schluessel = LinkTest.neuerSchluessel()
        // One character changed: named as a typo, nothing kept.
        const falsch = (schluessel[0] === "A" ? "B" : "A") + schluessel.substring(1)
        feld.forceActiveFocus()
        keyClick(Qt.Key_A, Qt.ControlModifier)
        for (const c of falsch)
            keyClick(c)
        keyClick(Qt.Key_Return)
        compare(TTetheringLeiste.form.schluesselVorhanden, false)
        compare(findChild(f, "lPcSchluesselMeldung").text,
                "Tippfehler im PC-Schlüssel: bitte mit der Anzeige am PC vergleichen.")
        // The key as shown, typed in lower case.
        feld.selectAll()
        for (const c of schluessel.toLowerCase())
            keyClick(c)
        mouseClick(findChild(f, "btnPcSchluessel"))
        compare(TTetheringLeiste.form.schluesselVorhanden, true)
        compare(findChild(f, "lPcSchluesselMeldung").visible, false)
        verify(!feld.visible)
        const aufheben = findChild(f, "btnKopplungAufheben")
        verify(aufheben.visible)
        mouseClick(aufheben)
        compare(TTetheringLeiste.form.schluesselVorhanden, false)
        verify(feld.visible)
    }
}
