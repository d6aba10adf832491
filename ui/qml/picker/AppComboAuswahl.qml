import QtQuick
import QtQuick.Controls
import Brisko

// Pop-up box of a value picker: dims the content area and shows the history
// values in a list under a blue header with a close button and the title.
// The list creates delegates only for visible rows.
Item {
    id: box
    required property TAppComboBox combo
    property bool fokussiert: false
    readonly property real basisSchrift: Stil.basis
    // Fixed part of the inner height: 5, the header panel (48) and the
    // list's bottom margin (20).
    readonly property real festeHoehe: 5 + 48 + 20
    readonly property real zeilenhoehe: Math.round(45 * Stil.schriftFaktor)
    // Rule of the box size; liste.count makes it follow every refill.
    readonly property size groesse: {
        liste.count
        return combo.auswahlBoxGroesse(festeHoehe, zeilenhoehe, width, height)
    }

    objectName: "layoutAuswahl"
    anchors.fill: parent
    visible: combo.boxVisible
    z: 1000

    function fokussiere() {
        fokussiert = true
        liste.currentIndex = -1
        liste.forceActiveFocus()
    }

    Rectangle {
        objectName: "dimm"
        anchors.fill: parent
        color: Stil.abdunkeln
        opacity: 0.3
        border.width: 0
    }
    // The dim layer takes every touch, so nothing behind the box reacts.
    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons; onWheel: function(w) { w.accepted = true } }

    Item {
        id: inner
        objectName: "layoutAuswahlInner"
        anchors.centerIn: parent
        width: box.groesse.width
        height: box.groesse.height

        Rectangle { anchors.fill: parent; color: Stil.seitenFlaeche; border.width: 0 }

        Rectangle {
            id: kopf
            objectName: "panelAuswahl"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 48
            color: Stil.auswahlBlau

            ToolButton {
                id: zurueck
                objectName: "btnAuswahlZurueck"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 48
                rotation: 180
                focusPolicy: Qt.NoFocus
                Accessible.name: "Auswahl schließen"
                Accessible.onPressAction: box.combo.SchliesseBox()
                contentItem: Text {
                    text: "\u279C"
                    color: Stil.aufDunkel
                    font.pixelSize: box.basisSchrift * 1.6
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Item {}
                // Touch area widened by 20 on every side.
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -20
                    onClicked: box.combo.SchliesseBox()
                }
            }
            Label {
                objectName: "lAuswahlTitel"
                anchors.left: zurueck.right
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: box.combo.sUeberschrift
                color: Stil.aufDunkel
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
                font.pixelSize: box.basisSchrift * 1.2
            }
        }

        ListView {
            id: liste
            objectName: "ListBoxAuswahl"
            anchors.top: kopf.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            clip: true
            model: box.combo.auswahl
            Accessible.role: Accessible.List
            Accessible.name: box.combo.sUeberschrift
            keyNavigationEnabled: true
            highlightMoveDuration: 0
            highlight: Rectangle { color: Stil.auswahlMarkierung }
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}
            reuseItems: true

            delegate: ItemDelegate {
                id: zeile
                required property int index
                required property string wert
                required property bool gruppe
                width: ListView.view.width
                // Delegates see this file's ids at run time; Qt 6.4's qmllint does not resolve them here.
                height: box.zeilenhoehe // qmllint disable unqualified
                focusPolicy: Qt.NoFocus
                hoverEnabled: !gruppe
                Accessible.name: wert
                leftPadding: 5
                rightPadding: 15
                topPadding: gruppe ? 10 : 0
                bottomPadding: 0
                contentItem: Row {
                    spacing: 8
                    VerlaufSymbol {
                        visible: !zeile.gruppe
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: zeile.wert
                        width: zeile.availableWidth - (zeile.gruppe ? 0 : 28)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                        font.bold: zeile.gruppe
                        // Delegates see this file's ids at run time; Qt 6.4's qmllint does not resolve them here.
                        font.pixelSize: box.basisSchrift * (zeile.gruppe ? 1.3 : 1.15) // qmllint disable unqualified
                        color: zeile.gruppe ? Stil.gruppenText : Stil.text
                    }
                }
                background: Rectangle {
                    color: zeile.pressed && !zeile.gruppe ? Stil.auswahlGedrueckt : "transparent"
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Stil.auswahlTrenner
                        visible: !zeile.gruppe
                    }
                }
                // Delegates see this file's ids at run time; Qt 6.4's qmllint does not resolve them here.
                onClicked: box.combo.waehle(index) // qmllint disable unqualified
            }

            Keys.onReturnPressed: box.combo.waehle(currentIndex)
            Keys.onEnterPressed: box.combo.waehle(currentIndex)
            Keys.onEscapePressed: box.combo.vkback()
            Keys.onBackPressed: box.combo.vkback()
        }

        Label {
            objectName: "lnichtvorhanden"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 17
            text: "keine Auswahlwerte"
            visible: box.combo.nichtVorhandenVisible
            wrapMode: Text.NoWrap
            color: Stil.hinweisFarbe
        }
    }
}
