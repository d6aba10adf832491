import QtQuick
import QtQuick.Controls
import Brisko

// The undo bar at the bottom of the content area, above the PC link's status
// bar while that shows: what was done and "Rückgängig", as long as
// TRueckgaengigCtrl offers it. Ctrl+Z undoes too, except in a text field,
// where it stays the field's own undo.
Rectangle {
    id: leiste
    objectName: "RueckgaengigLeiste"
    // The item it lies on (the PC link's bar), or null.
    property Item darunter: null

    visible: TRueckgaengigCtrl.sichtbar
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: darunter && darunter.visible ? darunter.top : parent.bottom
    height: Math.max(Stil.leistenHoehe + 8, lRueckgaengig.implicitHeight + 16)
    color: Stil.kurzmeldungFlaeche
    // What was done, as a notice a screen reader may read when it appears.
    Accessible.role: Accessible.AlertMessage
    Accessible.name: TRueckgaengigCtrl.text

    Label {
        id: lRueckgaengig
        objectName: "lRueckgaengig"
        anchors.left: parent.left
        anchors.right: btnRueckgaengig.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        text: TRueckgaengigCtrl.text
        // The bar's name says it.
        Accessible.ignored: true
        color: Stil.aufDunkel
        font.pixelSize: Stil.basis
        elide: Text.ElideRight
    }

    Button {
        id: btnRueckgaengig
        objectName: "btnRueckgaengig"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.rightMargin: 8
        height: Stil.leistenHoehe
        flat: true
        text: "Rückgängig"
        Accessible.name: text
        Accessible.description: TRueckgaengigCtrl.text
        font.capitalization: Font.MixedCase
        font.bold: true
        font.pixelSize: Stil.basis
        contentItem: Label {
            text: btnRueckgaengig.text
            font: btnRueckgaengig.font
            color: Stil.rueckgaengigKnopf
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        onClicked: TRueckgaengigCtrl.rueckgaengig()
    }

    Shortcut {
        objectName: "rueckgaengigTaste"
        sequence: "Ctrl+Z"
        context: Qt.ApplicationShortcut
        // A text field takes Ctrl+Z itself (it accepts the shortcut
        // override); this only guards fields that do not.
        enabled: TRueckgaengigCtrl.sichtbar && !leiste.textFeldHatFokus()
        onActivated: TRueckgaengigCtrl.rueckgaengig()
    }

    function textFeldHatFokus() {
        const f = leiste.Window.activeFocusItem
        return f !== null && (f instanceof TextInput || f instanceof TextEdit)
    }
}
