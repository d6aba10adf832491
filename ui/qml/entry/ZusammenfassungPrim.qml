import QtQuick
import QtQuick.Controls
import Brisko

// Inner part of a summary box: title with edit button, grey line, then rows
// (or the remark label). The two-column arrangement moves it into another box.
Item {
    id: prim
    property string titel
    property var zeilen: []          // [[caption, value], ...]
    property bool alsText: false     // remark box: one label instead of rows
    property string text
    property real basis: 14
    property string textName: ""
    // The QSO view shows the summary without its edit buttons.
    property bool bearbeitbar: true
    signal bearbeiten()

    Label {
        id: titelLabel
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.top: parent.top
        height: Stil.feldHoehe
        verticalAlignment: Text.AlignVCenter
        text: prim.titel
        font.pixelSize: prim.basis * 1.4
        elide: Text.ElideRight
        anchors.right: btn.left
    }
    ToolButton {
        id: btn
        objectName: prim.objectName + "Edit"
        anchors.right: parent.right
        anchors.top: parent.top
        width: 46
        height: Stil.feldHoehe
        // Reached by Tab; a click leaves the focus where it was.
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        visible: prim.bearbeitbar
        contentItem: BearbeitenSymbol {}
        Accessible.name: "Bearbeiten: " + prim.titel
        onClicked: prim.bearbeiten()
    }
    Rectangle {
        id: linie
        anchors.top: titelLabel.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 2
        color: Stil.trennLinie
    }
    Column {
        anchors.top: linie.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.right: parent.right
        visible: !prim.alsText
        Repeater {
            // Each row carries the font size: a delegate sees no outer ids.
            model: prim.zeilen.map(z => [z[0], z[1], prim.basis])
            ZusammenfassungZeile {
                required property var modelData
                caption: modelData[0]
                wert: modelData[1]
                basis: modelData[2]
            }
        }
    }
    Label {
        objectName: prim.textName
        visible: prim.alsText
        anchors.top: linie.bottom
        anchors.topMargin: 6
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        text: prim.text
        textFormat: Text.PlainText
        color: Stil.beschriftung
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        verticalAlignment: Text.AlignTop
        font.pixelSize: prim.basis
    }
}
