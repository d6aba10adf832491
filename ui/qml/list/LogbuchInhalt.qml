import QtQuick
import QtQuick.Controls
import Brisko

// Body of the logbook screen below its header bar: the search strip, the
// caption item and the list, newest QSO first, with the columns placed for
// the width. While the screen is the top one the list has the keyboard
// focus (TQSOListe.Taste says what a key does); a letter or digit moves
// the focus to the search field and types there.
Rectangle {
    id: browLogbuchUG
    objectName: "browLogbuchUG"
    color: Stil.seitenFlaeche

    // False while another screen (the QSO view) lies over the list.
    property bool oben: true
    readonly property bool fokusZiel: visible && oben
    // Qt.callLater is a method; Qt 6.4's qmllint types it as a plain property.
    onFokusZielChanged: if (fokusZiel) Qt.callLater(fokusSpaeter) // qmllint disable type
    // Made when the screen first opens: already the focus target then.
    Component.onCompleted: if (fokusZiel) Qt.callLater(fokusSpaeter) // qmllint disable type

    function fokusZurListe() {
        if (fokusZiel)
            listViewLogbuch.forceActiveFocus()
    }
    // Deferred: the user may have gone to the search field meanwhile.
    function fokusSpaeter() {
        if (!logbuchSuche.feld.activeFocus)
            fokusZurListe()
    }

    function tippeInSuche(text) {
        const feld = logbuchSuche.feld
        feld.forceActiveFocus()
        feld.cursorPosition = feld.length
        feld.insert(feld.length, text)
    }

    // A closed dialog (the delete question) leaves the focus nowhere on
    // the screen (on the window's root or content item): it goes back to
    // the list. Checked once the focus has settled, as a move between two
    // items passes through nowhere.
    function fokusNirgends() {
        const w = Window.window
        if (!w)
            return false
        const a = w.activeFocusItem
        if (!a)
            return true
        for (let i = browLogbuchUG.parent; i; i = i.parent) {
            if (i === a)
                return true
        }
        return false
    }
    function fokusZurueckholen() {
        if (fokusNirgends())
            fokusZurListe()
    }
    Connections {
        target: browLogbuchUG.Window.window
        function onActiveFocusItemChanged() {
            if (browLogbuchUG.fokusZiel && browLogbuchUG.fokusNirgends())
                // Qt.callLater is a method; Qt 6.4's qmllint types it as a plain property.
                Qt.callLater(browLogbuchUG.fokusZurueckholen) // qmllint disable type
        }
    }
    // The list (re)loaded: opened, or a QSO deleted.
    Connections {
        target: TQSOListe
        function onAnzahlGezaehlt() {
            if (browLogbuchUG.fokusZiel)
                // Qt.callLater is a method; Qt 6.4's qmllint types it as a plain property.
                Qt.callLater(browLogbuchUG.fokusSpaeter) // qmllint disable type
        }
    }

    Binding {
        target: TQSOListe
        property: "breite"
        // Large text: the columns of a window that much narrower, drawn
        // that much larger (LogbuchSpalten), so they still fit.
        value: browLogbuchUG.width / Stil.listenFaktor(browLogbuchUG.width)
        when: browLogbuchUG.visible
    }

    LogbuchSuche {
        id: logbuchSuche
        anchors { left: parent.left; right: parent.right; top: parent.top }
        onZurListe: browLogbuchUG.fokusZurListe()
    }

    ListView {
        id: listViewLogbuchHeader
        objectName: "ListViewLogbuchHeader"
        anchors { left: parent.left; right: parent.right; top: logbuchSuche.bottom; leftMargin: 1; rightMargin: 1 }
        height: Math.round(45 * Stil.schriftFaktor)
        interactive: false
        enabled: false
        focus: false
        Accessible.role: Accessible.Row
        Accessible.name: "Spaltenköpfe"
        model: 1
        delegate: Item {
            width: ListView.view.width
            height: Math.round(45 * Stil.schriftFaktor)
            LogbuchSpalten {
                anchors.fill: parent
                qso: TQSOListe.titelQSO
                land: "Land"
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
        Accessible.role: Accessible.List
        Accessible.name: "Logbuch"
        // Every move goes through TQSOListe, so the binding stays.
        currentIndex: TQSOListe.ausgewaehlt
        keyNavigationEnabled: false
        activeFocusOnTab: true
        highlightMoveDuration: 0
        highlightFollowsCurrentItem: true
        readonly property int zeilenHoehe: Stil.logbuchZeilenHoehe
        // Page Up/Page Down move by the rows the list shows whole.
        readonly property int seitenZeilen: Math.max(1, Math.floor(height / zeilenHoehe))
        Keys.onPressed: (event) => {
            const w = TQSOListe.Taste(event.key, event.modifiers, event.text, seitenZeilen)
            if (w === TQSOListe.TasteSucht)
                browLogbuchUG.tippeInSuche(event.text)
            event.accepted = w !== TQSOListe.TasteNichtGenutzt
        }
        // Only the rows on screen exist: rows built ahead beyond the edges
        // tripled the cost of a jump (End, Home) and rows come from the
        // reuse pool when the list scrolls.
        reuseItems: true
        cacheBuffer: 0
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}
        highlight: Rectangle { color: Stil.listeMarkierung }

        delegate: Item {
            id: zeile
            required property int index
            required property var qso
            required property string land
            required property string satz
            width: ListView.view.width
            height: Stil.logbuchZeilenHoehe
            // The row as one sentence (built by the model, not from the columns).
            // A row waiting in the reuse pool shows nothing and is not read.
            property bool imPool: false
            ListView.onPooled: imPool = true
            ListView.onReused: imPool = false
            Accessible.ignored: imPool
            Accessible.role: Accessible.ListItem
            Accessible.name: satz !== "" ? satz : "leere Zeile"
            Accessible.selectable: true
            Accessible.selected: ListView.isCurrentItem
            Accessible.onPressAction: TQSOListe.ListViewLogbuchItemClick(zeile.index)
            LogbuchSpalten {
                anchors.fill: parent
                qso: zeile.qso
                land: zeile.land
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: Stil.listeTrenner
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    TQSOListe.ListViewLogbuchItemClick(zeile.index)
                    // Delegates see this file's ids at run time; Qt 6.4's qmllint does not resolve them here.
                    browLogbuchUG.fokusZurListe() // qmllint disable unqualified
                }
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
