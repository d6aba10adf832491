import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brisko

// Body of "Sicherungen": the copies of the logbook in the data folder's
// Sicherungen, newest first, with date, size and number of QSOs; the chosen
// one's content; "Wiederherstellen" (asks first) and "Jetzt sichern". The
// controller TSicherungenCtrl reads the files off the screen thread.
Rectangle {
    id: schirm
    objectName: "SicherungenInhalt"
    color: Stil.seitenFlaeche

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Label {
                objectName: "lSicherungenHinweis"
                Layout.fillWidth: true
                text: TSicherungenCtrl.verfuegbar
                      ? "Kopien des Logbuchs auf diesem Gerät; sie verlassen es nie."
                      : "Die Sicherungen dieses Datenordners verwaltet ein anderes Brisko."
                wrapMode: Text.WordWrap
                color: Stil.feldBeschriftung
                font.pixelSize: Stil.basis * Stil.faktorDetail
            }
            Button {
                id: btnJetztSichern
                objectName: "btnJetztSichern"
                Layout.preferredHeight: Stil.leistenHoehe
                enabled: TSicherungenCtrl.verfuegbar
                text: "Jetzt sichern"
                font.capitalization: Font.MixedCase
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: TSicherungenCtrl.jetztSichern()
            }
        }

        ListView {
            id: listeSicherungen
            objectName: "ListViewSicherungen"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 120
            clip: true
            activeFocusOnTab: true
            keyNavigationEnabled: true
            currentIndex: -1
            model: TSicherungenCtrl.eintraege
            ScrollBar.vertical: ScrollBar {}
            Keys.onReturnPressed: waehleAktuelle()
            Keys.onEnterPressed: waehleAktuelle()
            Keys.onSpacePressed: waehleAktuelle()

            function waehleAktuelle() {
                if (currentIndex >= 0 && currentIndex < count)
                    TSicherungenCtrl.waehle(model[currentIndex].name)
            }

            delegate: ItemDelegate {
                id: eintrag
                required property var modelData
                required property int index
                objectName: "sicherung_" + modelData.name
                width: ListView.view.width
                height: 56
                focusPolicy: Qt.NoFocus
                highlighted: modelData.name === TSicherungenCtrl.auswahl
                Accessible.name: "Sicherung vom " + modelData.datum + ", " + modelData.qsos + ", " + modelData.groesse
                Accessible.selectable: true
                Accessible.selected: highlighted
                onClicked: {
                    eintrag.ListView.view.currentIndex = index
                    TSicherungenCtrl.waehle(modelData.name)
                }
                background: Rectangle {
                    color: eintrag.highlighted ? Stil.listeMarkierung : Stil.seitenFlaeche
                    border.width: eintrag.ListView.isCurrentItem && eintrag.ListView.view.activeFocus ? 2 : 0
                    border.color: Stil.auswahlBlau
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Stil.linienFarbe
                    }
                }
                contentItem: Column {
                    spacing: 2
                    Label {
                        width: parent.width
                        text: eintrag.modelData.datum
                        Accessible.ignored: true
                        font.pixelSize: Stil.basis
                        font.bold: true
                        color: Stil.spaltenText
                        elide: Text.ElideRight
                    }
                    Label {
                        width: parent.width
                        text: eintrag.modelData.qsos + "  ·  " + eintrag.modelData.groesse
                        Accessible.ignored: true
                        font.pixelSize: Stil.basis * Stil.faktorDetail
                        color: Stil.spaltenKopfText
                        elide: Text.ElideRight
                    }
                }
            }

            Label {
                objectName: "lKeineSicherungen"
                anchors.centerIn: parent
                width: parent.width - 20
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                visible: listeSicherungen.count === 0
                text: TSicherungenCtrl.laedt ? "Die Sicherungen werden gelesen ..." : "Noch keine Sicherungen."
                color: Stil.feldBeschriftung
                font.pixelSize: Stil.basis
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Stil.linienFarbe
        }

        // What the chosen backup holds.
        ColumnLayout {
            objectName: "SicherungVorschau"
            Layout.fillWidth: true
            spacing: 4
            Label {
                objectName: "lSicherungVorschau"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                font.pixelSize: Stil.basis
                color: Stil.spaltenText
                text: TSicherungenCtrl.auswahl === ""
                      ? "Wählen Sie eine Sicherung, um zu sehen, was sie enthält."
                      : (TSicherungenCtrl.vorschauText || "Die Sicherung wird gelesen ...")
            }
            Repeater {
                model: TSicherungenCtrl.vorschauZeilen
                delegate: Label {
                    required property var modelData
                    Layout.fillWidth: true
                    text: modelData.datum + "  " + modelData.utc + "  " + modelData.call + "  "
                          + modelData.freq + "  " + modelData.mode
                    // Read as a sentence, not as runs of blanks.
                    Accessible.name: [modelData.call, modelData.datum, modelData.utc ? modelData.utc + " UTC" : "",
                                      modelData.freq ? modelData.freq + " MHz" : "", modelData.mode]
                                     .filter(t => t).join(", ")
                    font.pixelSize: Stil.basis * Stil.faktorDetail
                    color: Stil.spaltenKopfText
                    elide: Text.ElideRight
                }
            }
            Button {
                id: btnWiederherstellen
                objectName: "btnWiederherstellen"
                Layout.alignment: Qt.AlignRight
                Layout.preferredHeight: Stil.leistenHoehe
                enabled: TSicherungenCtrl.vorschauOk
                text: "Wiederherstellen"
                font.capitalization: Font.MixedCase
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: TSicherungenCtrl.wiederherstellen()
            }
        }
    }
}
