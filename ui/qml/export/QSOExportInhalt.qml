import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brisko

// Body of the export screen "QSOs als ADIF-Datei exportieren" below its
// header. The rules live in TExportCtrl and the export it drives.
Rectangle {
    id: schirm
    objectName: "rectExportUG"
    color: Stil.seitenFlaeche

    readonly property var ex: TExportCtrl
    // Low content area (the whole screen below the tool bar): the picture
    // stands in the left column.
    readonly property bool bildLinks: TExportCtrl.BildLinks(parent ? parent.height : height)

    Item {
        id: layoutExportBildLinks
        objectName: "layoutExportBildLinks"
        visible: schirm.bildLinks
        width: visible ? 193 : 0
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        Image {
            objectName: "imgExportLinks"
            Accessible.ignored: true
            source: "export.svg"
            width: 193
            height: 201
            anchors.top: parent.top
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 193; sourceSize.height: 201
        }
    }

    ColumnLayout {
        anchors.left: layoutExportBildLinks.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        spacing: 0

        BusyIndicator {
            id: aniIndicator
            objectName: "AniIndicatorAppLogbuchSenden"
            visible: TTetheringLeiste.form.spinnerVisible
            running: TTetheringLeiste.form.spinnerRunning
            Layout.preferredHeight: 33
            Layout.preferredWidth: 33
            Layout.alignment: Qt.AlignHCenter
            Layout.rightMargin: 10
        }
        Label {
            objectName: "lDatenaustauschAppLogbuchSenden"
            visible: TTetheringLeiste.form.fortschrittVisible
            text: TTetheringLeiste.form.fortschrittText
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Stil.schriftDetail
            color: Stil.fortschrittText
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.preferredHeight: 17
        }

        Flickable {
            id: listBoxQSOExport
            objectName: "ListBoxQSOExport"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: zeilen.height
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: zeilen
                width: listBoxQSOExport.width

                Item {
                    objectName: "liQSOExportBild"
                    width: parent.width
                    height: schirm.bildLinks ? 20 : 145
                    Image {
                        objectName: "imgExport"
                        Accessible.ignored: true
                        visible: !schirm.bildLinks
                        source: "export.svg"
                        height: 121
                        width: parent.width
                        anchors.top: parent.top
                        anchors.topMargin: 12
                        fillMode: Image.PreserveAspectFit
                        sourceSize.width: 193; sourceSize.height: 201
                    }
                }
                Item {
                    objectName: "liQSOExportletztesQSO"
                    width: parent.width
                    height: Math.round(50 * Stil.schriftFaktor)
                    ExportOption {
                        anchors.centerIn: parent
                        checkBox.objectName: "cbExportLetztesQSO"
                        text: "letztes QSO"
                        detail: "(EMail ohne Anhang)"
                        an: schirm.ex.cbExportLetztesQSO
                        onUmgeschaltet: (an) => schirm.ex.cbExportLetztesQSO = an
                    }
                }
                Item {
                    objectName: "liQSOExportAlle"
                    width: parent.width
                    height: Math.round(50 * Stil.schriftFaktor)
                    ExportOption {
                        anchors.centerIn: parent
                        checkBox.objectName: "cbExportAlle"
                        text: "alle QSOs"
                        detail: "(Als ADIF-Datei speichern)"
                        an: schirm.ex.cbExportAlle
                        onUmgeschaltet: (an) => schirm.ex.cbExportAlle = an
                    }
                }
                Item {
                    objectName: "liQSOExportVonBis"
                    width: parent.width
                    height: vonBis.y + vonBis.height + 16
                    Column {
                        id: vonBis
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: parent.top
                        anchors.topMargin: 8
                        width: Stil.formularBreite
                        ExportOption {
                            checkBox.objectName: "cbExportBereich"
                            text: "Datumsbereich"
                            detail: "(Als ADIF-Datei speichern)"
                            an: schirm.ex.cbExportBereich
                            onUmgeschaltet: (an) => schirm.ex.cbExportBereich = an
                        }
                        Item { width: 1; height: 10 }
                        ExportDatum {
                            id: layoutExportVon
                            objectName: "layoutExportVon"
                            combo: Thaupt2win.picker.comboeditExportVon
                            inhalt: schirm
                        }
                        Item { width: 1; height: 8 }
                        ExportDatum {
                            id: layoutExportBis
                            objectName: "layoutExportBis"
                            combo: Thaupt2win.picker.comboeditExportBis
                            inhalt: schirm
                        }
                    }
                }
                Item {
                    objectName: "liQSOExportIP"
                    width: parent.width
                    height: ipSpalte.height + 26
                    Column {
                        id: ipSpalte
                        anchors.centerIn: parent
                        width: Stil.formularBreite
                        height: Math.max(99, implicitHeight)
                        Label {
                            text: "IP des PC"
                            font.pixelSize: Stil.schriftZwischentitel
                            // The field's name says it.
                            Accessible.ignored: true
                        }
                        Item {
                            width: parent.width
                            height: Stil.feldHoehe
                            TextField {
                                id: editIP
                                objectName: "editIP"
                                anchors.left: parent.left
                                anchors.right: btnclearip.left
                                anchors.verticalCenter: parent.verticalCenter
                                height: Stil.feldHoehe
                                horizontalAlignment: TextInput.AlignRight
                                inputMethodHints: Qt.ImhFormattedNumbersOnly
                                topPadding: 4
                                bottomPadding: 4
                                text: TTetheringLeiste.form.editIPText
                                Accessible.name: "IP des PC"
                                Accessible.description: lIPHinweis.text
                                background: Rectangle {
                                    y: editIP.height - 1
                                    width: editIP.width
                                    height: 1
                                    color: Stil.feldLinie
                                }
                                FeldAuswahl { feld: editIP }
                                // Typing and pasting keep only what an address may hold.
                                onTextEdited: {
                                    const sauber = TExportCtrl.EditIPBereinigt(text)
                                    if (sauber !== text) {
                                        const pos = Math.min(cursorPosition, sauber.length)
                                        text = sauber
                                        cursorPosition = pos
                                    }
                                }
                                // Leaving the field stores the address (a refused text
                                // gives way to the one in effect).
                                onActiveFocusChanged: {
                                    if (!activeFocus) {
                                        TTetheringLeiste.form.editIPVerlassen(TExportCtrl.EditIPAdresse(text))
                                        text = TTetheringLeiste.form.editIPText
                                    }
                                }
                                Keys.onReturnPressed: schirm.forceActiveFocus()
                                Keys.onEnterPressed: schirm.forceActiveFocus()
                                Connections {
                                    target: TTetheringLeiste.form
                                    function onEditIPTextChanged() { editIP.text = TTetheringLeiste.form.editIPText }
                                }
                            }
                            ToolButton {
                                id: btnclearip
                                objectName: "btnclearip"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                width: 40
                                height: 40
                                text: "\u2715"
                                font.capitalization: Font.MixedCase
                                Accessible.name: "IP des PC leeren"
                                onClicked: TTetheringLeiste.form.btnclearipClick()
                            }
                        }
                        Label {
                            id: lIPHinweis
                            width: parent.width
                            wrapMode: Text.WordWrap
                            font.pixelSize: Stil.schriftHinweis
                            color: Stil.detailFarbe
                            text: "Falls autom.Verbindung zu TARVANE (PC) nicht gelingt. IP oder Subnetz (z.B. 192.186.4.0)"
                        }
                    }
                }
                PcSchluessel { width: parent.width }
            }
        }
    }
}
