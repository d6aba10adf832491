import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brisko

// One message dialog: title, text (heading, blank line, text) and the German
// buttons. Enter answers the default button, Escape cancels (or says no).
Popup {
    id: dlg
    objectName: "Meldung"
    property var daten
    readonly property int dialogId: daten ? daten.id : 0

    function antworten(code) { DialogService.Antwort(dlg.dialogId, code) }

    parent: Overlay.overlay
    // The overlay does not pass on the window's accent and theme: the default
    // button would be pink with white text under 4.5 : 1.
    Material.accent: Stil.akzent
    Material.theme: Stil.nacht ? Material.Dark : Material.Light
    Overlay.modal: Rectangle { color: Stil.schleier }
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.NoAutoClose
    x: Math.round((parent.width - width) / 2)
    y: Math.round((parent.height - height) / 2)
    width: Math.min(parent ? parent.width - 32 : 360, 420)
    padding: 0

    // Held by a property: an id inside an object written directly at the
    // deferred contentItem would make that assignment immediate.
    contentItem: inhalt
    readonly property FocusScope inhalt: FocusScope {
        id: scope
        objectName: "MeldungFlaeche"
        focus: true
        // A question is a dialog, a notice an alert: a screen reader reads
        // the title and then the text when it opens.
        Accessible.role: dlg.daten && dlg.daten.art === "Bestaetigung" ? Accessible.Dialog : Accessible.AlertMessage
        Accessible.name: dlg.daten ? dlg.daten.titel : ""
        Accessible.description: dlg.daten ? dlg.daten.text.replace(/\s+$/, "") : ""
        implicitHeight: spalte.implicitHeight
        // F12 too: the window's save key must not start a second save
        // behind an open question.
        Keys.onShortcutOverride: (event) => {
            event.accepted = event.key === Qt.Key_Escape || event.key === Qt.Key_Return
                || event.key === Qt.Key_Enter || event.key === Qt.Key_Back
                || event.key === Qt.Key_F12
        }
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                dlg.antworten(dlg.daten.vorgabe)
                event.accepted = true
            } else if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back) {
                dlg.antworten(dlg.daten.escape)
                event.accepted = true
            } else if (event.key === Qt.Key_F12) {
                event.accepted = true
            }
        }
        ColumnLayout {
            id: spalte
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0
            Label {
                objectName: "meldungTitel"
                // The dialog's name says it.
                Accessible.ignored: true
                Layout.fillWidth: true
                Layout.topMargin: 20
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                text: dlg.daten ? dlg.daten.titel : ""
                font.pixelSize: Math.round(Stil.basis * 1.3)
                font.weight: Font.Medium
                wrapMode: Text.WordWrap
            }
            Label {
                objectName: "meldungText"
                Layout.fillWidth: true
                Layout.topMargin: 12
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                text: dlg.daten ? dlg.daten.text.replace(/\s+$/, "") : ""
                font.pixelSize: Stil.basis
                color: Stil.meldungText
                wrapMode: Text.WordWrap
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                Layout.topMargin: 16
                Layout.bottomMargin: 8
                Layout.rightMargin: 8
                spacing: 4
                Repeater {
                    model: dlg.daten ? dlg.daten.knoepfe : []
                    delegate: Button {
                        required property var modelData
                        objectName: "meldungKnopf" + modelData.code
                        text: modelData.text
                        flat: modelData.code !== dlg.daten.vorgabe
                        highlighted: modelData.code === dlg.daten.vorgabe
                        font.capitalization: Font.MixedCase
                        // Tab reaches every answer (Escape gives only one of them);
                        // Enter or Space presses the one with the keys.
                        focusPolicy: Qt.TabFocus
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        Accessible.name: modelData.text
                        // Delegates see this file's ids at run time; Qt 6.4's qmllint does not resolve them here.
                        onClicked: dlg.antworten(modelData.code) // qmllint disable unqualified
                    }
                }
            }
        }
    }
    onOpened: scope.forceActiveFocus()
}
