import QtQuick
import QtTest
import Brisko
import BriskoTest

TestCase {
    id: testCase
    name: "Logbuchliste"
    width: 1280
    height: 800
    visible: true
    when: windowShown

    readonly property string qsoA: "DL1AAA;01.02.2024;10:00;SSB;14,200;59;59;Anna;Berlin;JO62QM;D01;Dipol;DK9XY;JO31AB"
    readonly property string qsoB: "OE2BBB;02.02.2024;11:00;CW;7.012;599;579;Bernd;Salzburg;JN67;;;DK9XY;JO31AB"
    readonly property string qsoC: "F5CCC;03.02.2024;12:00;FT8;14.074;-05;-10;;;JN18;;;DK9XY;JO31AB"

    Component {
        id: layoutKomponente
        LayoutLogbuch {}
    }

    SignalSpy {
        id: ansichtSpy
        target: TQSOListe
        signalName: "qsoAnsichtAngefordert"
    }

    function oeffne(breite, zeilen) {
        ListeTest.leereMeldungen()
        if (zeilen !== undefined)
            verify(ListeTest.schreibe(zeilen))
        const layout = createTemporaryObject(layoutKomponente, testCase, {width: breite, height: 700})
        verify(layout)
        TQSOListe.LadeQSOListe()
        const liste = findChild(layout, "ListViewLogbuch")
        tryVerify(() => liste.count === TQSOListe.model.count)
        waitForRendering(layout)
        return layout
    }

    function sichtbareFelder(item) {
        const felder = []
        for (let n = 1; n <= 14; ++n) {
            const t = findChild(item, "Text" + n)
            verify(t, "Text" + n)
            if (t.visible)
                felder.push(n)
        }
        return felder
    }

    function test_spalten_data() {
        const grund = [1, 2, 3, 4, 5]
        return [
            {tag: "350", breite: 350, felder: grund},
            {tag: "400", breite: 400, felder: grund.concat([6])},
            {tag: "451", breite: 451, felder: grund.concat([6, 7])},
            {tag: "551", breite: 551, felder: grund.concat([6, 7, 10])},
            {tag: "651", breite: 651, felder: grund.concat([6, 7, 10, 11])},
            {tag: "751", breite: 751, felder: grund.concat([6, 7, 8, 10, 11])},
            {tag: "901", breite: 901, felder: grund.concat([6, 7, 8, 9, 10, 11])},
            {tag: "1051", breite: 1051, felder: grund.concat([6, 7, 8, 9, 10, 11, 12])},
        ]
    }

    function test_spalten(data) {
        const layout = oeffne(data.breite, [qsoA, qsoB])
        compare(findChild(layout, "browLogbuchUG").width, data.breite)
        const kopf = findChild(layout, "ListViewLogbuchHeader").itemAtIndex(0)
        const zeile = findChild(layout, "ListViewLogbuch").itemAtIndex(0)
        compare(sichtbareFelder(kopf), data.felder)
        compare(sichtbareFelder(zeile), data.felder)
        // Captions, offsets 18 / 8, and the frequency left of the mode.
        compare(findChild(kopf, "Text5").text, "Freq")
        compare(findChild(kopf, "Text4").text, "Mode")
        compare(findChild(kopf, "Text1").y, 18)
        compare(findChild(zeile, "Text1").y, 8)
        verify(findChild(zeile, "Text5").x < findChild(zeile, "Text4").x)
        compare(findChild(zeile, "Text1").text, "OE2BBB")
        compare(findChild(zeile, "Text5").text, "7.012")
    }

    function test_klickZeigtCall() {
        const layout = oeffne(480, [qsoA, qsoB, qsoC])
        const call = findChild(layout, "llogbuchcall")
        compare(call.text, "F5CCC")
        const liste = findChild(layout, "ListViewLogbuch")
        mouseClick(liste.itemAtIndex(2))
        compare(call.text, "DL1AAA")
        compare(TQSOListe.ausgewaehlt, 2)
        compare(liste.currentIndex, 2)
        // The call sits at the right of the header bar.
        const balken = findChild(layout, "panelLogbuchZurueck")
        verify(call.mapToItem(balken, call.width, 0).x > balken.width / 2)
        // The call label and the info button open the QSO view.
        ansichtSpy.clear()
        mouseClick(call)
        mouseClick(findChild(layout, "btnqsoansicht"))
        compare(ansichtSpy.count, 2)
        compare(ansichtSpy.signalArguments[0][0][0], "DL1AAA")
        // A reload keeps the selection.
        TQSOListe.LadeQSOListe()
        compare(liste.currentIndex, 2)
        compare(call.text, "DL1AAA")
    }

    function test_loeschenEinziges() {
        const layout = oeffne(480, [qsoA])
        ListeTest.antwort = 6
        TQSOListe.Loeschen()
        compare(ListeTest.meldungen, ["QSO löschen? | Soll das selektierte QSO aus der Liste gelöscht werden? | ja"])
        const liste = findChild(layout, "ListViewLogbuch")
        tryCompare(liste, "count", 0)
        compare(findChild(layout, "lLogbuchUeberschrift").text, "QSO-Liste  (0 QSO)")
        compare(findChild(layout, "llogbuchcall").text, "")
        verify(ListeTest.vorhanden())
        compare(ListeTest.zeilen(), [])
    }

    function test_zweiGleiche() {
        const layout = oeffne(480, [qsoA, qsoB, qsoA])
        const liste = findChild(layout, "ListViewLogbuch")
        mouseClick(liste.itemAtIndex(2)) // the earlier of the two
        ListeTest.antwort = 6
        TQSOListe.Loeschen()
        compare(ListeTest.zeilen(), [qsoA, qsoB])
        tryCompare(liste, "count", 2)
    }

    function test_keinLogbuch() {
        const layout = oeffne(480, [qsoA, qsoB])
        verify(ListeTest.entferne())
        TQSOListe.LadeQSOListe()
        compare(ListeTest.meldungen, ["QSO-Liste | Kein Logbuch."])
        const liste = findChild(layout, "ListViewLogbuch")
        compare(liste.count, 2)
        compare(findChild(liste.itemAtIndex(1), "Text1").text, "DL1AAA")
        compare(findChild(layout, "lLogbuchUeberschrift").text, "QSO-Liste  (2 QSO)")
        verify(!findChild(layout, "aniIndikatorLogbuch").visible)
    }

    // Odd lines show as rows with what the field reader gives.
    function test_schlechteZeilen() {
        const riesig = "x".repeat(1024 * 1024)
        const layout = oeffne(1280, [qsoA, "F5AB;03.02.2024", "", "\"G4X\",\"04.02.2024\",\"09:00\"",
                                     "DL2" + riesig, "\u0001\u00ff\u0080;\u0000;;;;;;;;;;;;;;;;;", qsoB])
        const liste = findChild(layout, "ListViewLogbuch")
        compare(liste.count, 7)
        compare(findChild(liste.itemAtIndex(0), "Text1").text, "OE2BBB")
        compare(findChild(liste.itemAtIndex(2), "Text1").text.length, 301)
        compare(findChild(liste.itemAtIndex(3), "Text2").text, "04.02.2024")
        compare(findChild(liste.itemAtIndex(4), "Text1").text, "")
        compare(findChild(liste.itemAtIndex(5), "Text2").text, "03.02.2024")
        compare(findChild(liste.itemAtIndex(5), "Text3").text, "")
        liste.positionViewAtEnd()
        waitForRendering(layout)
        mouseClick(liste.itemAtIndex(2))
        compare(TQSOListe.call.length, 301)
    }

    // With BRISKO_LOGBUCH and BRISKO_BILDER set: pictures of the list with
    // that logbook at a phone's and a desktop's width.
    function test_zzBilder() {
        const quelle = ListeTest.fremdesLogbuch()
        if (quelle === "")
            skip("BRISKO_LOGBUCH not set")
        verify(ListeTest.uebernimm(quelle))
        for (const groesse of [[480, 800], [1280, 800]]) {
            const layout = oeffne(groesse[0])
            layout.height = groesse[1]
            mouseClick(findChild(layout, "ListViewLogbuch").itemAtIndex(3))
            waitForRendering(layout)
            const bild = grabImage(layout)
            compare(bild.width, groesse[0])
            bild.save(ListeTest.bildOrdner() + "/liste_" + groesse[0] + "x" + groesse[1] + ".png")
            wait(1500) // time for a screenshot of the screen
            layout.destroy()
            wait(50)
        }
    }
}
