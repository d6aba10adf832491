import QtQuick
import QtQuick.Controls
import Brisko

// The PC link's status bar at the bottom of the content area: the status text
// centred between the abort button (left) and the reset button (right); green
// while the link can carry data, dark grey otherwise. Hidden until the link
// first reports.
Rectangle {
    id: leiste
    objectName: "rectTetheringHinweis"
    readonly property var form: TTetheringLeiste.form

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    visible: form.statusBarVisible
    color: form.statusFarbe
    border.width: 0
    // The label's height plus its margins, at least 48.
    height: TTetheringLeiste.form.BalkenHoehe(lTetheringHinweis.implicitHeight)

    ToolButton {
        id: btnTetheringAbbruch
        objectName: "btnTetheringAbbruch"
        width: 48
        height: 40
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        font.capitalization: Font.MixedCase
        icon.source: "qrc:/Brisko/qml/images/stopp.svg"
        icon.color: Stil.aufDunkel
        Accessible.name: "PC-Verbindung abbrechen"
        onClicked: leiste.form.btnTetheringAbbruchClick()
    }

    ListBoxItemDetailLabel {
        id: lTetheringHinweis
        objectName: "lTetheringHinweis"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        width: TTetheringLeiste.form.LabelBreite(leiste.width)
        topPadding: 5
        bottomPadding: 5
        horizontalAlignment: Text.AlignHCenter
        color: Stil.aufDunkel
        text: leiste.form.statusText
    }

    ToolButton {
        id: btnTetheringReset
        objectName: "btnTetheringReset"
        width: 48
        height: 40
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        font.capitalization: Font.MixedCase
        icon.source: "qrc:/Brisko/qml/images/neuladen.svg"
        icon.color: Stil.aufDunkel
        Accessible.name: "PC-Verbindung neu aufbauen"
        onClicked: leiste.form.btnTetheringResetClick()
    }
}
