import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Brisko

// Body of the screen "ADIF-Import" below its header: the file (typed,
// pasted or chosen), the preview, "Importieren" and the result. The rules
// and the work off the screen thread live in TADIFImportCtrl.
Rectangle {
    id: schirm
    objectName: "rectADIFImport"
    color: Stil.seitenFlaeche

    // Where the person types next when the screen opens.
    function fokus() {
        eADIFDatei.forceActiveFocus()
    }
    onVisibleChanged: if (visible)
        fokus()
    Component.onCompleted: fokus()

    // The path the field holds now, previewed when it differs from the one
    // in effect (or always, with immer: Enter reads the file again).
    function uebernimmPfad(immer) {
        const neu = TADIFImportCtrl.PfadAusEingabe(eADIFDatei.text)
        if (immer || neu !== TADIFImportCtrl.pfad) {
            TADIFImportCtrl.pfad = neu
            if (neu !== "")
                TADIFImportCtrl.Pruefe()
        }
    }

    FileDialog {
        id: dateiDialog
        objectName: "dlgADIFDatei"
        title: "ADIF-Datei wählen"
        currentFolder: TADIFImportCtrl.startOrdner
        acceptLabel: "Öffnen"
        rejectLabel: "Abbrechen"
        nameFilters: ["ADIF-Dateien (*.adi *.adif *.ADI *.ADIF)", "Alle Dateien (*)"]
        onAccepted: {
            TADIFImportCtrl.WaehleDatei(selectedFile)
            schirm.fokus()
        }
    }

    Flickable {
        id: flaeche
        objectName: "flADIFImport"
        anchors.fill: parent
        clip: true
        contentHeight: spalte.implicitHeight + 2 * spalte.rand
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: spalte
            readonly property real rand: 16
            x: rand
            y: rand
            // Wide windows keep the table readable.
            width: Math.min(flaeche.width - 2 * rand, 760)
            spacing: 10

            Label {
                text: "ADIF-Datei (.adi) mit den QSOs eines anderen Logbuchs"
                font.pixelSize: Stil.schriftZwischentitel
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                TextField {
                    id: eADIFDatei
                    objectName: "eADIFDatei"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                    placeholderText: "Pfad eingeben oder einfügen"
                    Accessible.name: "ADIF-Datei"
                    Accessible.description: placeholderText
                    placeholderTextColor: Stil.hinweisFarbe
                    text: TADIFImportCtrl.pfad
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    FeldAuswahl { feld: eADIFDatei }
                    Keys.onReturnPressed: schirm.uebernimmPfad(true)
                    Keys.onEnterPressed: schirm.uebernimmPfad(true)
                    // Leaving the field (Tab, a tap elsewhere) previews a new path.
                    onActiveFocusChanged: if (!activeFocus)
                        schirm.uebernimmPfad(false)
                    Connections {
                        target: TADIFImportCtrl
                        function onPfadChanged() { eADIFDatei.text = TADIFImportCtrl.pfad }
                    }
                }
                Button {
                    objectName: "btnDateiWaehlen"
                    text: "Datei wählen …"
                    font.capitalization: Font.MixedCase
                    Layout.preferredHeight: 48
                    onClicked: dateiDialog.open()
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                }
            }

            RowLayout {
                visible: TADIFImportCtrl.laeuft
                Layout.fillWidth: true
                spacing: 8
                Label {
                    id: lADIFImportLaeuft
                    objectName: "lADIFImportLaeuft"
                    text: TADIFImportCtrl.importLaeuft ? "QSOs werden importiert …" : "Datei wird gelesen …"
                    color: Stil.fortschrittText
                    font.pixelSize: Stil.basis
                }
                ProgressBar {
                    objectName: "pbADIFImport"
                    Accessible.name: lADIFImportLaeuft.text
                    Layout.fillWidth: true
                    from: 0
                    to: 1
                    value: TADIFImportCtrl.fortschritt
                }
            }

            Label {
                objectName: "lADIFZusammenfassung"
                visible: text !== ""
                text: TADIFImportCtrl.zusammenfassung
                font.pixelSize: Stil.schriftMeldung
                color: Stil.text
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }

            Flow {
                Layout.fillWidth: true
                spacing: 8
                Button {
                    objectName: "btnImportieren"
                    text: "Importieren"
                    font.capitalization: Font.MixedCase
                    highlighted: true
                    height: 48
                    enabled: TADIFImportCtrl.kannImportieren
                    onClicked: TADIFImportCtrl.Importiere()
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                }
                Button {
                    objectName: "btnADIFImportRueckgaengig"
                    visible: TADIFImportCtrl.kannRueckgaengig
                    text: "Import rückgängig"
                    font.capitalization: Font.MixedCase
                    height: 48
                    onClicked: TADIFImportCtrl.MacheRueckgaengig()
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                }
            }

            Label {
                objectName: "lADIFImportMeldung"
                visible: text !== ""
                text: TADIFImportCtrl.meldung
                font.pixelSize: Stil.schriftMeldung
                font.bold: true
                color: TADIFImportCtrl.meldungFehler ? Stil.warnText : Stil.akzent
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }

            Label {
                visible: TADIFImportCtrl.vorschau.length > 0
                text: "Neue QSOs (die ersten, nach Datum und Zeit)"
                font.pixelSize: Stil.basis
                font.bold: true
                color: Stil.abschnittText
                Layout.topMargin: 6
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
            }
            VorschauZeile {
                visible: TADIFImportCtrl.vorschau.length > 0
                kopf: true
                werte: ["Rufzeichen", "Datum", "UTC", "MHz", "Mode"]
                Layout.fillWidth: true
            }
            Repeater {
                model: TADIFImportCtrl.vorschau
                delegate: VorschauZeile {
                    required property var modelData
                    required property int index
                    objectName: "vorschauZeile" + index
                    werte: [modelData.call, modelData.datum, modelData.utc, modelData.mhz, modelData.mode]
                    Layout.fillWidth: true
                }
            }

            Label {
                visible: TADIFImportCtrl.abgelehnt.length > 0
                text: "Fehlerhafte Datensätze (werden nicht importiert)"
                font.pixelSize: Stil.basis
                font.bold: true
                color: Stil.abschnittText
                Layout.topMargin: 6
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
            }
            Repeater {
                model: TADIFImportCtrl.abgelehnt
                delegate: Label {
                    required property string modelData
                    required property int index
                    objectName: "abgelehnt" + index
                    text: modelData
                    font.pixelSize: Stil.schriftDetail
                    color: Stil.warnText
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }
            }
        }
    }
}
