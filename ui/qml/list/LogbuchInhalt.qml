import QtQuick
import QtQuick.Controls
import Brisko

// Body of the logbook screen below its header bar: the search strip, the
// caption item and the list, newest QSO first, with the columns placed for
// the width.
Rectangle {
    id: browLogbuchUG
    objectName: "browLogbuchUG"
    color: "white"

    Binding {
        target: TQSOListe
        property: "breite"
        value: browLogbuchUG.width
        when: browLogbuchUG.visible
    }

    LogbuchSuche {
        id: logbuchSuche
        anchors { left: parent.left; right: parent.right; top: parent.top }
    }

    ListView {
        id: listViewLogbuchHeader
        objectName: "ListViewLogbuchHeader"
        anchors { left: parent.left; right: parent.right; top: logbuchSuche.bottom; leftMargin: 1; rightMargin: 1 }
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

    // The search finds nothing.
    Label {
        objectName: "lLogbuchKeinTreffer"
        anchors { left: listViewLogbuch.left; right: listViewLogbuch.right; top: listViewLogbuch.top; topMargin: 24 }
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        visible: listViewLogbuch.count === 0 && TQSOListe.filter.trim().length > 0
        text: "Kein QSO gefunden."
        color: Stil.detailFarbe
        font.pixelSize: Stil.basis * 1.1
    }
}
