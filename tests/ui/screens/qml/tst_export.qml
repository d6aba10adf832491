import QtQuick
import QtTest
import Brisko
import ScreensTest

Item {
    id: root
    width: 480
    height: 800

    QSOExportInhalt {
        id: schirm
        anchors.fill: parent
    }
    AppLogbuchHinweisInhalt {
        id: hinweisLayer
        anchors.fill: parent
        visible: TExportCtrl.hinweisSichtbar
    }
    TextEdit {
        id: ablage
        visible: false
    }

    SignalSpy {
        id: zusammenfassung
        target: TExportCtrl
        signalName: "zusammenfassungAktualisieren"
    }

    TestCase {
        name: "Export"
        when: windowShown

        readonly property var ex: TExportCtrl.exportADIF

        function teil(name) {
            const t = findChild(schirm, name)
            verify(t, name)
            return t
        }

        function init() {
            Probe.leeren()
            ex.cbExportLetztesQSO = false
            ex.cbExportAlle = false
            ex.cbExportBereich = false
            teil("comboeditExportVon").text = ""
            teil("comboeditExportBis").text = ""
            TExportCtrl.btnclearipClick()
            TExportCtrl.btnAppLogbuchHinweisZurueckClick()
            root.height = 800
            zusammenfassung.clear()
        }

        function test_optionen() {
            compare(TExportCtrl.toolBtn2Text, "Exportdatei erstellen")
            mouseClick(teil("cbExportLetztesQSO"))
            verify(teil("cbExportLetztesQSO").checked)
            compare(TExportCtrl.toolBtn2Text, "EMail senden")

            mouseClick(teil("cbExportAlle"))
            verify(!teil("cbExportLetztesQSO").checked)
            verify(teil("cbExportAlle").checked)
            verify(!teil("cbExportBereich").checked)
            compare(TExportCtrl.toolBtn2Text, "Exportdatei erstellen")

            mouseClick(teil("cbExportAlle"))
            verify(!teil("cbExportAlle").checked)
            verify(!ex.cbExportAlle)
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
                { tag: "449", hoehe: 449, links: true, zeile: 20 },
                { tag: "450", hoehe: 450, links: false, zeile: 145 },
                { tag: "800", hoehe: 800, links: false, zeile: 145 }
            ]
        }

        function test_bildLinks(data) {
            root.height = data.hoehe
            compare(teil("layoutExportBildLinks").visible, data.links)
            compare(teil("imgExport").visible, !data.links)
            compare(teil("liQSOExportBild").height, data.zeile)
        }

        function test_enterZwischenDaten() {
            mouseClick(teil("cbExportBereich"))
            const von = teil("comboeditExportVon")
            const bis = teil("comboeditExportBis")
            mouseClick(von)
            verify(von.activeFocus)
            keyClick(Qt.Key_0); keyClick(Qt.Key_1); keyClick(Qt.Key_Period)
            compare(ex.slastexportvon, "01.")
            keyClick(Qt.Key_Return)
            verify(bis.activeFocus)
            compare(zusammenfassung.count, 0)
            keyClick(Qt.Key_Return)
            verify(von.activeFocus)
            compare(zusammenfassung.count, 1)

            // The clear button empties the date and the remembered range text.
            mouseClick(teil("layoutExportVonClear"))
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
            teil("comboeditExportVon").forceActiveFocus()
            compare(Probe.pcIP(), "10.0.7")

            // A pasted text is cleaned and cut to 15 characters.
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

        function test_exportdatei() {
            verify(Probe.schreibeLogbuch("DL1AAA;01.01.2021;10:00;SSB;14,200;59;59;;;;;;DK9XYZ;JO31AB\r\n"
                                         + "DL2BBB;15.01.2021;11:30;CW;7,010;599;599;;;;;;DK9XYZ;JO31AB\r\n"))
            mouseClick(teil("cbExportAlle"))
            verify(TExportCtrl.ToolBtn2Click())
            const adi = Probe.desktopDatei("BRISKO_EXPORT.ADI")
            verify(adi.startsWith("<EOH>\r\n<CALL:6>DL1AAA  <QSO_DATE:8>20210101  "), adi)
            compare(adi.split("\r\n").length, 4)
            compare(Probe.notizen(), ["Export | Die Datei BRISKO_EXPORT.ADI wurde auf dem Desktop abgelegt."])
        }

        function test_exportOhneZeitraum() {
            verify(!TExportCtrl.ToolBtn2Click())
            compare(Probe.notizen(), ["Export | Kein Exportzeitraum angegeben"])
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
            compare(TExportCtrl.toolBtn2Text, "EMail senden")
            verify(TExportCtrl.ToolBtn2Click())
            compare(Probe.geoeffnet(), ["mailto:?Subject=QSO von DK9XYZ&Body=CALL : DL2BBB%0ADATUM : 15.01.2021%0A"
                                        + "UTC : 11:30%0AMODE : CW%0AFREQ : 7,010%0ARSTS : 599%0AMY CALL : DK9XYZ%0A"])
            compare(Probe.desktopDatei("BRISKO_EXPORT.ADI"), "")
        }

        function test_tarvaneUndFortschritt() {
            verify(Probe.schreibeLogbuch("DL1AAA;01.01.2021;10:00;SSB;14,200;59;59;;;;;;DK9XYZ;JO31AB\r\n"))
            mouseClick(teil("cbExportAlle"))
            verify(TExportCtrl.ToolBtn1Click())
            compare(Probe.linkAufrufe(), ["InitTetheringManager", "InitTetheringProfile AppTRV", "SendeAppLogbuch"])

            const spinner = teil("AniIndicatorAppLogbuchSenden")
            const zeile = teil("lDatenaustauschAppLogbuchSenden")
            const hinweis = hinweisLayer
            TExportCtrl.AppLogbuchFortschritt(TExportCtrl.Sende, "applogbuch.adi", "Sende")
            verify(spinner.visible)
            verify(spinner.running)
            verify(zeile.visible)
            compare(zeile.text, "Sende applogbuch.adi")
            verify(!hinweis.visible)

            TExportCtrl.AppLogbuchFortschritt(TExportCtrl.Gesendet, "applogbuch.adi", "gesendet")
            verify(!spinner.visible)
            verify(!zeile.visible)
            verify(hinweis.visible)
            mouseClick(findChild(hinweisLayer, "btnAppLogbuchHinweisZurueck"))
            verify(!hinweis.visible)
        }
    }
}
