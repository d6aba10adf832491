import QtQuick
import QtQuick.Controls
import Brisko

// The logbook screen: header bar with the heading, the selected call and the
// button of the QSO view; below it the caption item and the list, newest
// QSO first.
Item {
    id: layoutLogbuch
    objectName: "LayoutLogbuch"

    // The call label, the info button and its picture open the QSO view.
    function btnqsoansichtClick() {
        TQSOListe.btnqsoansichtClick()
    }

    Rectangle {
        id: panelLogbuchZurueck
        objectName: "panelLogbuchZurueck"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 48
        color: "#3D3C3C"

        Label {
            id: lLogbuchUeberschrift
            objectName: "lLogbuchUeberschrift"
            anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
            text: TQSOListe.ueberschrift
            color: "white"
            font.pixelSize: 18
        }

        Label {
            id: llogbuchcall
            objectName: "llogbuchcall"
            anchors { right: parent.right; rightMargin: 60; top: parent.top; bottom: parent.bottom }
            width: Math.max(implicitWidth, 80)
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            text: TQSOListe.call
            color: "white"
            font.pixelSize: 18
            font.bold: true
            MouseArea {
                anchors.fill: parent
                onClicked: layoutLogbuch.btnqsoansichtClick()
            }
        }

        ToolButton {
            id: btnqsoansicht
            objectName: "btnqsoansicht"
            anchors { right: parent.right; top: parent.top }
            width: 52
            height: 48
            padding: 10
            onClicked: layoutLogbuch.btnqsoansichtClick()
            // The information picture: a white ring with an "i".
            contentItem: Item {
                Rectangle {
                    anchors.centerIn: parent
                    width: Math.min(parent.width, parent.height)
                    height: width
                    radius: width / 2
                    color: "transparent"
                    border.color: "white"
                    border.width: 2
                    Text {
                        anchors.centerIn: parent
                        text: "i"
                        color: "white"
                        font.bold: true
                        font.pixelSize: parent.height * 0.6
                    }
                }
            }
        }

        // The screen is closed with the main window's back step only.
        ToolButton {
            id: btnLogbuchZurueck
            objectName: "btnLogbuchZurueck"
            visible: false
        }
    }

    Rectangle {
        id: browLogbuchUG
        objectName: "browLogbuchUG"
        anchors { left: parent.left; right: parent.right; top: panelLogbuchZurueck.bottom; bottom: parent.bottom }
        color: "white"

        Binding {
            target: TQSOListe
            property: "breite"
            value: browLogbuchUG.width
        }

        ListView {
            id: listViewLogbuchHeader
            objectName: "ListViewLogbuchHeader"
            anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 1; rightMargin: 1 }
            height: 45
            interactive: false
            enabled: false
            focus: false
            model: 1
            delegate: Item {
                width: ListView.view.width
                height: 45
                LogbuchSpalten {
                    anchors.fill: parent
                    texte: TQSOListe.titel
                    yOffset: TQSOListe.yKopf
                    kopf: true
                }
            }
        }

        ListView {
            id: listViewLogbuch
            objectName: "ListViewLogbuch"
            anchors {
                left: parent.left; right: parent.right; top: listViewLogbuchHeader.bottom; bottom: parent.bottom
                leftMargin: 1; rightMargin: 1; topMargin: -2
            }
            clip: true
            model: TQSOListe.model
            currentIndex: TQSOListe.ausgewaehlt
            highlightMoveDuration: 0
            highlightFollowsCurrentItem: true
            // Only the rows on screen (and a few beyond) exist.
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}
            highlight: Rectangle { color: "#D6EBFF" }

            delegate: Item {
                id: zeile
                required property int index
                required property var felder
                width: ListView.view.width
                height: 40
                LogbuchSpalten {
                    anchors.fill: parent
                    texte: zeile.felder
                }
                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: 1
                    color: "#E4E4E4"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: TQSOListe.ListViewLogbuchItemClick(zeile.index)
                }
            }
        }
    }

    // Busy overlay while the list is filled.
    Rectangle {
        objectName: "aniIndikatorLogbuch"
        anchors.fill: parent
        visible: TQSOListe.beschaeftigt
        color: Qt.rgba(0, 0, 0, 0.4)
        Rectangle {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            height: 110
            Label {
                anchors { fill: parent; topMargin: -20 }
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: TQSOListe.beschaeftigtText
            }
            BusyIndicator {
                anchors { fill: parent; topMargin: 70 }
                running: parent.visible
            }
        }
    }
}
