import QtQuick
import QtQuick.Controls
import QtTest
import Brisko
import BriskoTest

Item {
    id: szene
    width: 480
    height: 700

    // What the main window does with F12: the second tool button.
    Shortcut {
        sequence: "F12"
        onActivated: Umgebung.eingabe.ToolBtn2Click()
    }

    Loader {
        id: lader
        active: false
        anchors.fill: parent
        sourceComponent: QSOEingabe {
            eingabe: Umgebung.eingabe
        }
    }

    TestCase {
        id: tc
        name: "Entry"
        when: windowShown

        property Item s: lader.item

        function f(name) { return findChild(lader.item, name) }
        function edit(name) { return findChild(f(name), "Edit") }
        function tippe(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
        }
        function groesse(w, h) {
            szene.width = w
            szene.height = h
            waitForRendering(szene)
        }

        function init() {
            groesse(480, 700)
            lader.active = false
            Umgebung.neu()
            lader.active = true
            Umgebung.eingabe.StartQSOEingabe()
            waitForRendering(lader.item)
            tryVerify(function() { return f("eCall").activeFocus })
        }

        // Keyboard only: type a QSO, F12, answer "Nein".
        function test_a_qsoMitTastatur() {
            var eCall = f("eCall")
            verify(eCall.activeFocus) // the caret starts in the call field
            tippe("dl1abc p")
            compare(eCall.text, "DL1ABC/P")
            compare(eCall.cursorPosition, 8)
            compare(f("lqsoansicht").text, "DETAILINFORMATIONEN")
            keyClick(Qt.Key_Return)
            verify(edit("comboeditFreq").activeFocus)
            tippe("14,074")
            keyClick(Qt.Key_Return)
            verify(edit("comboeditMode").activeFocus)
            tippe("SSB")
            keyClick(Qt.Key_Return)
            tippe("59")
            keyClick(Qt.Key_Return)
            // Date: entered by key the calendar stays closed (a click opens it).
            verify(edit("comboeditDatum").activeFocus)
            verify(!findChild(f("comboeditDatum"), "FDateTimePicker").opened)
            tippe("13.12.2026")
            keyClick(Qt.Key_Return)
            verify(!findChild(f("comboeditDatum"), "FDateTimePicker").opened)
            verify(edit("comboeditUTC").activeFocus)
            tippe("03:30")
            keyClick(Qt.Key_Return)
            verify(eCall.activeFocus)
            // Report received on the other page.
            mouseClick(f("lqsoweiter"))
            compare(f("lQSOEingabeTop").text, "GEGENSTATION")
            mouseClick(edit("comboeditRSTr"))
            tippe("59")
            mouseClick(f("lqsozurueck"))
            compare(f("lQSOEingabeTop").text, "QSO-DATEN")
            // SSB → CW turns both default reports into 599.
            var mode = edit("comboeditMode")
            mouseClick(mode)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            tippe("cw")
            keyClick(Qt.Key_Return)
            compare(edit("comboeditRSTs").text, "599")
            compare(edit("comboeditRSTr").text, "599")
            compare(f("layoutQSOZFQSODatenPrim").zeilen[3][1], "599")

            keyClick(Qt.Key_F12)
            compare(Umgebung.frage, "QSO speichern | Möchten Sie noch Daten der Gegenstation eingeben?")
            Umgebung.antworte(7)
            compare(Umgebung.datei("logbuch.csv"),
                    "DL1ABC/P;13.12.2026;03:30;CW;14,074;599;599;;;;;;DL0XYZ;JO62QM\\r\\n")
            compare(Umgebung.datei("slast.txt"),
                    "14,074\\r\\nCW\\r\\n599\\r\\n599\\r\\n13.12.2026\\r\\n03:30\\r\\n")
            compare(Umgebung.datei("QMode.txt"), "CW\\r\\n")
            compare(Umgebung.datei("QFreq.txt"), "14,074\\r\\n")
            compare(Umgebung.datei("QRSTs.txt"), "599\\r\\n")
            compare(Umgebung.datei("QRSTr.txt"), "599\\r\\n")
            compare(Umgebung.hinweise, [])
            compare(Umgebung.gespeichert, ["QSO gespeichert | QSO wurde erfolgreich gespeichert und dem Logbuch hinzugefügt."])
            compare(Umgebung.qsoAnz, "1 QSO")
            compare(f("lqsoansicht").text, "GESPEICHERTES QSO:")
            compare(f("layoutQSOZFQSODatenPrim").zeilen[0][1], "DL1ABC/P")
            // The next entry: defaults, empty call, caret in the call field.
            compare(eCall.text, "")
            tryVerify(function() { return eCall.activeFocus })
            compare(edit("comboeditFreq").text, "14,074")
            compare(edit("comboeditMode").text, "CW")
            compare(edit("comboeditRSTs").text, "599")
            compare(edit("comboeditDatum").text, "13.12.2026")
            compare(edit("comboeditUTC").text, "03:30")
            compare(f("lQSOEingabeTop").text, "QSO-DATEN")
            // The mode's box now offers the value.
            mousePress(findChild(f("comboeditMode"), "Btn"))
            mouseRelease(findChild(f("comboeditMode"), "Btn"))
            var box = f("comboeditMode").box
            compare(findChild(box, "ListBoxAuswahl").count, 1)
            keyClick(Qt.Key_Escape)
            verify(!box.visible)
            // The first click into a field selects all of it, the second
            // places the caret.
            var mode = edit("comboeditMode")
            mouseClick(f("eCall"))
            mouseClick(mode)
            verify(mode.activeFocus)
            compare(mode.selectedText, "CW")
            mouseClick(mode)
            compare(mode.selectedText, "")
        }

        function test_b_pruefungenInReihenfolge() {
            var erwartet = ["QSO-Eingabe | Kein Rufzeichen eingegeben.",
                            "QSO-Eingabe | Kein Mode eingegeben.",
                            "QSO-Eingabe | Keine Frequenz (MHz) eingegeben.",
                            "QSO-Eingabe | Die Frequenz (MHz) muß mit Komma oder Punkt eingegeben werden.",
                            "QSO-Eingabe | Kein Datum eingegeben.",
                            "QSO-Eingabe | Keine Uhrzeit eingegeben."]
            var schritte = [function() { tippe("DL1A") },
                            function() { mouseClick(edit("comboeditMode")); tippe("CW") },
                            function() { mouseClick(edit("comboeditFreq")); tippe("14") },
                            function() { mouseClick(edit("comboeditFreq")); keyClick(Qt.Key_End); tippe(".") },
                            function() { Umgebung.eingabe.picker.comboeditDatum.text = "13.12.2026" },
                            function() { }]
            mouseClick(f("lqsoweiter")) // every failure returns to QSO-DATEN
            for (var i = 0; i < erwartet.length; ++i) {
                keyClick(Qt.Key_F12)
                compare(Umgebung.hinweise[i], erwartet[i])
                compare(f("lQSOEingabeTop").text, "QSO-DATEN")
                if (i === 0)
                    mouseClick(f("eCall"))
                schritte[i]()
            }
            compare(Umgebung.datei("logbuch.csv"), "")
        }

        function test_c_frageJaZeigtGegenstation() {
            Umgebung.eingabe.eCall = "DL1A"
            var p = Umgebung.eingabe.picker
            p.comboeditMode.text = "CW"; p.comboeditFreq.text = "7.0"
            p.comboeditDatum.text = "13.12.2026"; p.comboeditUTC.text = "03:30"
            keyClick(Qt.Key_F12)
            verify(Umgebung.frage.length > 0)
            Umgebung.antworte(6)
            compare(f("lQSOEingabeTop").text, "GEGENSTATION")
            verify(f("eName").activeFocus)
            compare(Umgebung.datei("logbuch.csv"), "")
            // On the Gegenstation page no question is asked.
            keyClick(Qt.Key_F12)
            compare(Umgebung.frage, "")
            compare(Umgebung.datei("logbuch.csv"), "DL1A;13.12.2026;03:30;CW;7.0;;;;;;;;DL0XYZ;JO62QM\\r\\n")
        }

        function test_d_aendernUndAbbruch() {
            Umgebung.schreibe("logbuch.csv", "OK1A;01.01.2026;10:00;CW;7,010;599;579;Jan;Praha;JO70;;;DL0XYZ;JO62\r\n")
            Umgebung.eingabe.AendereQSO(["OK1A", "01.01.2026", "10:00", "CW", "7,010", "599", "579",
                                         "Jan", "Praha", "JO70", "", "", "DL0XYZ", "JO62"])
            tryVerify(function() { return f("eCall").activeFocus })
            compare(f("eCall").text, "OK1A")
            verify(!f("lhintbemerkung").visible)
            mouseClick(f("lqsoweiter"))
            compare(f("eName").text, "Jan")
            mouseClick(f("eName"))
            keyClick(Qt.Key_End)
            tippe("a")
            keyClick(Qt.Key_F12)
            compare(Umgebung.datei("logbuch.csv"),
                    "OK1A;01.01.2026;10:00;CW;7,010;599;579;Jana;Praha;JO70;;;DL0XYZ;JO62\\r\\n")
            compare(Umgebung.gespeichert[Umgebung.gespeichert.length - 1],
                    "QSO gespeichert | QSO wurde erfolgreich gespeichert und im Logbuch geändert.")
            // Saved: back to the list, the entry holds the new QSO again.
            compare(Umgebung.ablauf.slice(-2), ["HideAll", "StartQSOListe"])
            verify(!Umgebung.eingabe.aendernqso)
            compare(f("eCall").text, "")
            compare(f("lQSOEingabeTop").text, "GEGENSTATION")
            // Change mode names the QSO in a header of its own; "Abbruch" leaves it.
            Umgebung.eingabe.AendereQSO(["OK1A", "01.01.2026", "10:00", "CW", "7,010", "599", "579",
                                         "Jana", "Praha", "JO70", "", "", "DL0XYZ", "JO62"])
            compare(f("lQSOEingabeTop").text, "QSO ändern: OK1A")
            compare(f("rectQSOEingabeTop").color, "#8e24aa")
            Umgebung.eingabe.ToolBtn1Click() // "Abbruch"
            compare(Umgebung.ablauf.slice(-2), ["HideAll", "StartQSOListe"])
            compare(f("eName").text, "")
        }

        function test_e_bemerkungEnterBeendetFeld() {
            verify(f("lhintbemerkung").visible)
            mouseClick(f("lqsozurueck"))
            compare(f("lQSOEingabeTop").text, "BEMERKUNGEN")
            // The page change puts the caret into the remark, which hides the hint.
            tryVerify(function() { return f("MemoBemerkung").activeFocus })
            verify(!f("lhintbemerkung").visible)
            tippe("Gutes Signal")
            keyClick(Qt.Key_Return)
            verify(!f("MemoBemerkung").activeFocus)
            compare(Umgebung.eingabe.MemoBemerkung, "Gutes Signal")
            tryCompare(f("lZFBemerkung"), "text", "Gutes Signal")
        }

        function test_f_layout480x700() {
            compare(f("LayoutCall").width, 480 - 45)
            compare(f("layoutQSOEingabeTop").height, 40)
            var basis = s.basis
            fuzzyCompare(f("lQSOEingabeTop").font.pixelSize, basis * 1.3, 0.5)
            // 0.8 × base, but never under the 12 px every text keeps.
            fuzzyCompare(f("lqsoweiter").font.pixelSize, Math.max(12, basis * 0.8), 0.5)
            // Four boxes one below the other.
            var namen = ["liQSOZFQSODaten", "liQSOZFGegenstation", "liQSOZFBemerkung", "liQSOZFEigDaten"]
            var hoehen = [254, 240, 138, 150]
            var y = -1
            for (var i = 0; i < 4; ++i) {
                var b = f(namen[i])
                verify(b.visible)
                compare(b.height, hoehen[i])
                verify(b.y > y)
                y = b.y
            }
            compare(f("layoutQSOZFGegenstationPrim").parent.parent.parent, f("liQSOZFGegenstation"))
            // Field positions.
            var fw = (465 - 60) / 3
            compare(f("LayoutFreq").width, fw)
            compare(f("LayoutMode").mapToItem(f("LayoutQSODaten"), 0, 0).x, 15 + fw + 15)
            compare(f("LayoutDatum").width, 15 + (465 - 60) * 2 / 3)
            compare(f("liQSOQSODaten").height, 235)
            compare(f("liQSOGegenstation").height, 1)
        }

        function test_g_layout900x700() {
            groesse(900, 700)
            compare(f("layoutQSOEingabeTop").height, 50)
            fuzzyCompare(f("lQSOEingabeTop").font.pixelSize, s.basis * 1.8, 0.5)
            var seite = f("LayoutQSODaten")
            compare(seite.width, 720)
            compare(seite.mapToItem(s, 0, 0).x, 90)
            compare(f("LayoutCall").width, 690)
            // Two columns: Gegenstation beside QSO-Daten, own data beside remarks.
            compare(f("liQSOZFGegenstation").height, 1)
            verify(!f("liQSOZFGegenstation").visible)
            compare(f("liQSOZFEigDaten").height, 1)
            var qso = f("layoutQSOZFQSODatenPrim").mapToItem(s, 0, 0)
            var gegen = f("layoutQSOZFGegenstationPrim").mapToItem(s, 0, 0)
            compare(gegen.y, qso.y)
            verify(gegen.x > qso.x + 300)
            verify(f("layoutQSOZFGegenstationPrim").visible)
            var bem = f("layoutQSOZFBemerkungPrim").mapToItem(s, 0, 0)
            var eig = f("layoutQSOZFEigDatenPrim").mapToItem(s, 0, 0)
            compare(eig.y, bem.y)
            verify(eig.x > bem.x + 300)
            // Narrow again: the pages lie flush left as on a narrow start,
            // not where the wide screen centred them.
            groesse(480, 700)
            for (var n of ["LayoutCall", "LayoutName"])
                compare(f(n).mapToItem(s, 0, 0).x, 15)
        }

        function test_h_niedrigerInhalt() {
            groesse(480, 380)
            verify(!f("liQSOZFQSODaten").visible)
            verify(!f("liQSOZFLinie").visible)
            compare(f("liQSOZFQSODaten").height, 1)
            // In change mode the summary stays.
            Umgebung.schreibe("logbuch.csv", "OK1A;;;;;;;;;;;;;\r\n")
            Umgebung.eingabe.AendereQSO(["OK1A"])
            verify(f("liQSOZFQSODaten").visible)
            compare(f("liQSOZFQSODaten").height, 254)
        }

        function test_i_seitenZyklisch() {
            var titel = []
            for (var i = 0; i < 3; ++i) {
                mouseClick(f("imgqsoweiter"))
                titel.push(f("lQSOEingabeTop").text)
            }
            compare(titel, ["GEGENSTATION", "BEMERKUNGEN", "QSO-DATEN"])
            compare(f("rectQSOEingabeTop").color, "#657f27")
            mouseClick(f("lqsozurueck"))
            compare(f("rectQSOEingabeTop").color, "#337bb3")
            compare(f("lqsozurueck").text, "Gegenstation")
            compare(f("lqsoweiter").text, "QSO-Daten")
        }

        function test_j_einstellungen() {
            var drawer = s.einstellungen
            drawer.open()
            tryVerify(function() { return drawer.opened })
            var cb = findChild(drawer.contentItem, "cbQSOEingabeAbfrage")
            verify(cb.checked)
            mouseClick(cb)
            verify(!Umgebung.eingabe.cbQSOEingabeAbfrage)
            mouseClick(findChild(drawer.contentItem, "liQSOEingabeLeeren"))
            tryVerify(function() { return !drawer.opened })
            compare(Umgebung.frage, "QSO-Felder leeren? | Vorgabewerte aus den QSO-Eingabefeldern löschen?")
            Umgebung.antworte(7)
            // Compact view: a window 600 wide.
            drawer.open()
            tryVerify(function() { return drawer.opened })
            mouseClick(findChild(drawer.contentItem, "liQSOEingabeBrisko"))
            verify(Umgebung.eingabe.BriskoAnsicht)
            tryVerify(function() { return !drawer.opened })
            verify(!f("ListboxQSOEingabe").interactive)
            drawer.open()
            tryVerify(function() { return drawer.opened })
            mouseClick(findChild(drawer.contentItem, "liQSOEingabeInfo"))
            verify(!Umgebung.eingabe.BriskoAnsicht)
            verify(f("ListboxQSOEingabe").interactive)
        }

        // Pictures of the three pages for a look by eye (only with BRISKO_BILDER).
        function test_z_bilder() {
            if (Umgebung.bildOrdner === "")
                skip("no picture folder")
            Umgebung.eingabe.eCall = "DL1ABC/P"
            var p = Umgebung.eingabe.picker
            p.comboeditMode.text = "CW"; p.comboeditFreq.text = "14,074"
            p.comboeditRSTs.text = "599"; p.comboeditRSTr.text = "579"
            p.comboeditDatum.text = "13.12.2026"; p.comboeditUTC.text = "03:30"
            Umgebung.eingabe.eName = "Jürgen"; Umgebung.eingabe.eQTH = "Köln"
            p.comboeditLoc.text = "JO30"; p.comboeditDok.text = "G01"
            Umgebung.eingabe.MemoBemerkung = "Sehr gutes Signal, QSL via Büro"
            Umgebung.eingabe.ZeigeZusammenfassung()
            for (var g of [[480, 800], [1280, 800]]) {
                groesse(g[0], g[1])
                var seiten = ["daten", "gegen", "bem"]
                for (var i = 0; i < 3; ++i) {
                    wait(50)
                    waitForRendering(szene)
                    grabImage(szene).save(Umgebung.bildOrdner + "/entry_" + g[0] + "_" + seiten[i] + ".png")
                    mouseClick(f("lqsoweiter"))
                }
            }
            // The mode picker's box.
            groesse(480, 800)
            mousePress(findChild(f("comboeditMode"), "Btn"))
            mouseRelease(findChild(f("comboeditMode"), "Btn"))
            wait(50)
            grabImage(szene).save(Umgebung.bildOrdner + "/entry_480_box.png")
            keyClick(Qt.Key_Escape)
            mouseClick(edit("comboeditDatum"))
            wait(100)
            grabImage(szene).save(Umgebung.bildOrdner + "/entry_480_datum.png")
        }
    }
}
