import QtQuick
import QtTest
import Brisko
import BriskoTest
import ScreensTest

// The export screen in the real window: options, tool button text, date
// pickers, the low-area rule, the PC address field, export runs and the
// notice layer.
TestCase {
    id: testCase
    name: "Export"
    when: windowShown
    width: 480
    height: 800

    Component {
        id: hauptfenster
        Hauptfenster {}
    }

    SignalSpy {
        id: zusammenfassung
        signalName: "ZusammenfassungAktualisieren"
    }

    property var f: null
    property var ex: null

    function teil(name) {
        const t = findChild(f, name)
        verify(t, name)
        return t
    }

    function fenster(w, h) {
        f = createTemporaryObject(hauptfenster, testCase.Window.window.contentItem, { width: w, height: h })
        verify(f)
        Thauptwin.ShowWin()
        tryVerify(() => findChild(f, "LayoutQSOEingabe") !== null)
        Probe.vorbereiten()
        Thaupt2win.StartExport()
        waitForRendering(f)
    }

    function init() {
        TestUmgebung.echteDialoge(false)
        TestUmgebung.dialogTexte(true)
        fenster(480, 800)
        Probe.leeren()
        ex = TExportCtrl
        ex.cbExportLetztesQSO = false
        ex.cbExportAlle = false
        ex.cbExportBereich = false
        ex.slastexportvon = ""
        ex.slastexportbis = ""
        compare(Thaupt2win.picker.comboeditExportVon.text, "")
        compare(Thaupt2win.picker.comboeditExportBis.text, "")
        TTetheringLeiste.form.btnclearipClick()
        zusammenfassung.target = Thaupt2win
        zusammenfassung.clear()
    }

    function test_optionenUndToolBtn2() {
        const btn2 = teil("ToolBtn2")
        compare(btn2.text, "Exportdatei erstellen")
        mouseClick(teil("cbExportLetztesQSO"))
        verify(teil("cbExportLetztesQSO").checked)
        compare(btn2.text, "EMail senden")

        mouseClick(teil("cbExportAlle"))
        verify(!teil("cbExportLetztesQSO").checked)
        verify(teil("cbExportAlle").checked)
        verify(!teil("cbExportBereich").checked)
        compare(btn2.text, "Exportdatei erstellen")

        // The options keep their state; opening the screen again shows the
        // text that fits them at once.
        mouseClick(teil("cbExportLetztesQSO"))
        Thaupt2win.zurueck()
        tryVerify(() => Thaupt2win.LayoutQSOEingabe.sichtbar)
        Thaupt2win.StartExport()
        verify(teil("cbExportLetztesQSO").checked)
        compare(btn2.text, "EMail senden")
        compare(teil("ToolBtn1").text, "TARVANE")
    }

    function test_datumNurMitBereich() {
        verify(!teil("comboeditExportVon").enabled)
        verify(!teil("comboeditExportBis").enabled)
        mouseClick(teil("cbExportBereich"))
        verify(teil("comboeditExportVon").enabled)
        verify(teil("comboeditExportBis").enabled)
        mouseClick(teil("cbExportBereich"))
        verify(!teil("comboeditExportVon").enabled)
        verify(!teil("comboeditExportBis").enabled)
        mouseClick(teil("cbExportBereich"))
        mouseClick(teil("cbExportLetztesQSO"))
        verify(!teil("comboeditExportVon").enabled)
    }

    function test_bildLinks_data() {
        return [
            { tag: "440", hoehe: 440, links: true, zeile: 20 },
            { tag: "450", hoehe: 450, links: false, zeile: 145 }
        ]
    }

    // The content area of the screen is set to the given height.
    function test_bildLinks(data) {
        const schirm = teil("LayoutQSOExport")
        f.height = f.height - schirm.height + data.hoehe
        waitForRendering(f)
        compare(schirm.height, data.hoehe)
        compare(teil("layoutExportBildLinks").visible, data.links)
        compare(teil("imgExport").visible, !data.links)
        compare(teil("liQSOExportBild").height, data.zeile)
    }

    function test_enterZwischenDaten() {
        mouseClick(teil("cbExportBereich"))
        const von = teil("comboeditExportVon").edit
        const bis = teil("comboeditExportBis").edit
        von.forceActiveFocus()
        verify(von.activeFocus)
        keyClick(Qt.Key_0); keyClick(Qt.Key_1); keyClick(Qt.Key_Period)
        compare(ex.slastexportvon, "01.")
        keyClick(Qt.Key_Return)
        tryVerify(() => bis.activeFocus)
        compare(zusammenfassung.count, 0)
        keyClick(Qt.Key_Return)
        tryVerify(() => von.activeFocus)
        compare(zusammenfassung.count, 1)

        // The clear button empties the date and the remembered range text.
        mouseClick(findChild(teil("comboeditExportVon"), "BtnClear"))
        compare(von.text, "")
        compare(ex.slastexportvon, "")
    }

    function test_editIP() {
        const ip = teil("editIP")
        mouseClick(ip)
        for (const k of [Qt.Key_1, Qt.Key_0, Qt.Key_Period, Qt.Key_A, Qt.Key_0, Qt.Key_Comma, Qt.Key_Period, Qt.Key_7])
            keyClick(k)
        compare(ip.text, "10.0.7")
        // Nothing is stored while the field is being typed in.
        compare(Probe.pcIP(), "")
        teil("comboeditExportVon").edit.forceActiveFocus()
        compare(Probe.pcIP(), "10.0.7")

        // A pasted text is cleaned and cut to 15 characters.
        const ablage = Qt.createQmlObject('import QtQuick; TextEdit { visible: false }', f)
        ablage.text = "PC: 192.168.178.200"
        ablage.selectAll()
        ablage.copy()
        mouseClick(ip)
        ip.selectAll()
        ip.paste()
        compare(ip.text, " 192.168.178.20")
        keyClick(Qt.Key_Return)
        verify(!ip.activeFocus)
        compare(Probe.pcIP(), "192.168.178.20")
        compare(ip.text, "192.168.178.20")

        mouseClick(teil("btnclearip"))
        compare(ip.text, "")
        compare(Probe.pcIP(), "")
    }

    // Without an own callsign there is no pairing password: nothing is sent.
    function test_tarvaneOhneRufzeichen() {
        verify(Probe.schreibeLogbuch("DL1AAA;01.01.2021;10:00;SSB;14,200;59;59;;;;;;DK9XYZ;JO31AB\r\n"))
        TEigDatenCtrl.meinCall = ""
        mouseClick(teil("cbExportAlle"))
        mouseClick(teil("ToolBtn1"))
        const texte = TestUmgebung.dialogTexte(true)
        compare(texte.length, 1)
        verify(texte[0].indexOf("Bitte zuerst das eigene Rufzeichen") >= 0, texte[0])
        compare(Probe.datei("applogbuch.adi"), "")
    }

    // Typing an address and pressing "TARVANE" at once: the address counts.
    // (The link looks for the desktop program on loopback only.)
    function test_editIPVorTarvane() {
        verify(Probe.schreibeLogbuch("DL1AAA;01.01.2021;10:00;SSB;14,200;59;59;;;;;;DK9XYZ;JO31AB\r\n"))
        TEigDatenCtrl.meinCall = "DL1ABC"
        mouseClick(teil("cbExportAlle"))
        mouseClick(teil("editIP"))
        for (const k of [Qt.Key_1, Qt.Key_2, Qt.Key_7, Qt.Key_Period, Qt.Key_0, Qt.Key_Period, Qt.Key_0,
                         Qt.Key_Period, Qt.Key_1])
            keyClick(k)
        mouseClick(teil("ToolBtn1"))
        compare(Probe.pcIP(), "127.0.0.1")
        verify(Probe.datei("applogbuch.adi").startsWith("<EOH>\r\n<CALL:6>DL1AAA"))
        verify(TTetheringLeiste.form.CmdSendeAppLogbuch)
        TTetheringLeiste.form.btnTetheringAbbruchClick()
        verify(!TTetheringLeiste.form.CmdSendeAppLogbuch)
    }

    function test_exportdateiUeberToolBtn2() {
        verify(Probe.schreibeLogbuch("DL1AAA;01.01.2021;10:00;SSB;14,200;59;59;;;;;;DK9XYZ;JO31AB\r\n"
                                     + "DL2BBB;15.01.2021;11:30;CW;7,010;599;599;;;;;;DK9XYZ;JO31AB\r\n"))
        mouseClick(teil("cbExportAlle"))
        mouseClick(teil("ToolBtn2"))
        const adi = Probe.desktopDatei("BRISKO_EXPORT.ADI")
        verify(adi.startsWith("<EOH>\r\n<CALL:6>DL1AAA  <QSO_DATE:8>20210101  "), adi)
        compare(adi.split("\r\n").length, 4)
        const texte = TestUmgebung.dialogTexte(true)
        compare(texte.length, 1)
        verify(texte[0].indexOf("Die Datei BRISKO_EXPORT.ADI wurde auf dem Desktop abgelegt.") >= 0, texte[0])
    }

    function test_exportOhneZeitraum() {
        mouseClick(teil("ToolBtn2"))
        const texte = TestUmgebung.dialogTexte(true)
        compare(texte.length, 1)
        verify(texte[0].indexOf("Kein Exportzeitraum angegeben") >= 0, texte[0])
        compare(Probe.desktopDatei("BRISKO_EXPORT.ADI"), "")
        // The screen stays usable.
        mouseClick(teil("cbExportBereich"))
        verify(teil("comboeditExportVon").enabled)
    }

    function test_emailSenden() {
        verify(Probe.schreibeLogbuch("DL1AAA;01.01.2021;10:00;SSB;14,200;59;59;;;;;;DK9XYZ;JO31AB\r\n"
                                     + "DL2BBB;15.01.2021;11:30;CW;7,010;599;;;;;;;DK9XYZ;\r\n"))
        TEigDatenCtrl.meinCall = "DK9XYZ"
        mouseClick(teil("cbExportLetztesQSO"))
        compare(teil("ToolBtn2").text, "EMail senden")
        mouseClick(teil("ToolBtn2"))
        compare(Probe.geoeffnet(), ["mailto:?Subject=QSO von DK9XYZ&Body=CALL : DL2BBB%0ADATUM : 15.01.2021%0A"
                                    + "UTC : 11:30%0AMODE : CW%0AFREQ : 7,010%0ARSTS : 599%0AMY CALL : DK9XYZ%0A"])
        compare(Probe.desktopDatei("BRISKO_EXPORT.ADI"), "")
    }

    // No mail program: the text goes to the clipboard and a notice says so.
    function test_emailOhneProgramm() {
        verify(Probe.schreibeLogbuch("DL2BBB;15.01.2021;11:30;CW;7,010;599;;;;;;;DK9XYZ;\r\n"))
        Probe.mailProgramm("")
        TEigDatenCtrl.meinCall = "DK9XYZ"
        mouseClick(teil("cbExportLetztesQSO"))
        mouseClick(teil("ToolBtn2"))
        compare(Probe.geoeffnet(), [])
        compare(TestUmgebung.dialogTexte().map(t => t.replace(/\r/g, "")),
                ["Export\n\nKein E-Mail-Programm gefunden. Der Text ist in der Zwischenablage."])
        compare(Probe.zwischenablage(), "QSO von DK9XYZ\n\nCALL : DL2BBB\nDATUM : 15.01.2021\nUTC : 11:30\n"
                                        + "MODE : CW\nFREQ : 7,010\nRSTS : 599\nMY CALL : DK9XYZ\n")
    }

    // A tap on an option's text toggles it, as the box does: the whole row
    // is the target.
    function test_zeileSchaltet_data() {
        return [
            { tag: "letztes QSO", box: "cbExportLetztesQSO", wert: () => ex.cbExportLetztesQSO },
            { tag: "alle QSOs", box: "cbExportAlle", wert: () => ex.cbExportAlle },
            { tag: "Datumsbereich", box: "cbExportBereich", wert: () => ex.cbExportBereich }
        ]
    }
    function test_zeileSchaltet(data) {
        const box = teil(data.box)
        const option = box.parent
        // Left on the caption, far from the box.
        mouseClick(option, 10, option.height / 2)
        verify(data.wert())
        verify(box.checked)
        mouseClick(option, 10, option.height - 2)
        verify(!data.wert())
        verify(!box.checked)
        // The box itself still works.
        mouseClick(box)
        verify(data.wert())
    }

    // The date calendar of the range closes when the export runs (F12),
    // instead of staying open over the screen.
    function test_kalenderSchliesstBeimExport() {
        mouseClick(teil("cbExportBereich"))
        const feld = findChild(teil("comboeditExportVon"), "Edit")
        mouseClick(feld)
        const kalender = findChild(teil("comboeditExportVon"), "FDateTimePicker")
        tryVerify(() => kalender.opened)
        keyClick(Qt.Key_F12)
        tryVerify(() => !kalender.opened)
        verify(TestUmgebung.dialogTexte().length > 0) // the export ran and answered
    }

    // The calendar of a date field low on the screen opens where the
    // window has room: wholly inside it, without covering its field.
    function test_kalenderImFenster_data() {
        return [{ tag: "von", picker: "comboeditExportVon" }, { tag: "bis", picker: "comboeditExportBis" }]
    }
    function test_kalenderImFenster(data) {
        mouseClick(teil("cbExportBereich"))
        const feld = findChild(teil(data.picker), "Edit")
        mouseClick(feld)
        const kalender = findChild(teil(data.picker), "FDateTimePicker")
        tryVerify(() => kalender.opened)
        const k = kalender.contentItem.mapToItem(null, 0, 0)
        const oben = k.y - kalender.topPadding
        const unten = oben + kalender.height
        // Squeezed to the window's edge, it would cut off its last weeks.
        verify(kalender.height >= kalender.implicitHeight - 1, "gestaucht: " + kalender.height)
        verify(oben >= 0, "oben " + oben)
        verify(unten <= testCase.Window.height, "unten " + unten)
        const f = feld.mapToItem(null, 0, 0)
        verify(unten <= f.y || oben >= f.y + feld.height, "über dem Feld: " + oben + "…" + unten + " / " + f.y)
        kalender.close()
    }

    function test_fortschrittUndHinweis() {
        const spinner = teil("AniIndicatorAppLogbuchSenden")
        const zeile = teil("lDatenaustauschAppLogbuchSenden")
        const hinweis = teil("LayoutAppLogbuchHinweis")
        Probe.fortschritt(11, "applogbuch.adi", "Sende")
        verify(spinner.visible)
        verify(spinner.running)
        verify(zeile.visible)
        compare(zeile.text, "Sende applogbuch.adi")
        verify(!hinweis.visible)

        Probe.fortschritt(12, "applogbuch.adi", "gesendet")
        verify(!spinner.visible)
        verify(!zeile.visible)
        verify(hinweis.visible)
        mouseClick(teil("btnAppLogbuchHinweisZurueck"))
        verify(!hinweis.visible)

        // Back while the notice shows closes the export screen itself.
        Probe.fortschritt(12, "applogbuch.adi", "gesendet")
        verify(hinweis.visible)
        Thaupt2win.zurueck()
        tryVerify(() => Thaupt2win.LayoutQSOEingabe.sichtbar)
        verify(!hinweis.visible)
    }
}
