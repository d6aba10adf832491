import QtQuick
import QtQuick.Controls
import Brisko

// The focus ring: one for the whole window, drawn over everything (drawers
// and dialogs included) around the item that has the keyboard focus, or
// around the current row where a list has it. A ring of the focus colour
// with a halo of the opposite brightness stays visible on light and dark
// surfaces alike. It follows the item while it scrolls or moves: the place
// is checked once per frame the window draws anyway (afterAnimating), so it
// never asks for frames of its own. A focused item that lies outside a
// scrolling area is scrolled into view.
Item {
    id: ring
    objectName: "FokusRahmen"
    parent: Overlay.overlay
    z: 100000
    visible: false
    enabled: false

    // What the ring surrounds now (null: nothing).
    property Item ziel: null

    function zielVon(a) {
        if (!a || !a.visible || a.width <= 0 || a.height <= 0)
            return null
        const w = ring.Window.window
        if (!w || a === w.contentItem || a === ring.parent || a instanceof FocusScope)
            return null
        // A list with the keys marks its current row.
        if (a instanceof ListView)
            return a.currentItem
        // A picker's field: the whole picker with its arrow.
        if (a.parent && a.parent.combo !== undefined)
            return a.parent
        // A body that fills the screen (the QSO view) needs no ring.
        if (a.width >= 0.9 * w.width && a.height >= 0.5 * w.height)
            return null
        return a
    }

    // The part of the item that its clipping ancestors leave visible, in the
    // overlay's coordinates; null when none is.
    function sichtbarerTeil(item) {
        const p = item.mapToItem(ring.parent, 0, 0)
        let l = p.x, o = p.y, r = p.x + item.width, u = p.y + item.height
        for (let i = item.parent; i; i = i.parent) {
            if (!i.visible)
                return null
            if (!i.clip)
                continue
            const q = i.mapToItem(ring.parent, 0, 0)
            l = Math.max(l, q.x)
            o = Math.max(o, q.y)
            r = Math.min(r, q.x + i.width)
            u = Math.min(u, q.y + i.height)
        }
        return r > l && u > o ? Qt.rect(l, o, r - l, u - o) : null
    }

    // Scrolls every scrolling area around the item so that it shows.
    function insBild(item) {
        for (let i = item.parent; i; i = i.parent) {
            // Lists keep their current row in view themselves.
            if (!(i instanceof Flickable) || i instanceof ListView || i instanceof GridView
                    || i.contentHeight <= i.height)
                continue
            const y = item.mapToItem(i.contentItem, 0, 0).y
            const h = Math.min(item.height, i.height)
            if (y < i.contentY)
                i.contentY = Math.max(0, y - 8)
            else if (y + h > i.contentY + i.height)
                i.contentY = Math.min(i.contentHeight - i.height, y + h + 8 - i.height)
        }
    }

    function folgen() {
        const z = ring.ziel
        const teil = z ? ring.sichtbarerTeil(z) : null
        if (!teil) {
            if (ring.visible)
                ring.visible = false
            return
        }
        const rand = Stil.fokusBreite + 1
        if (ring.x !== teil.x - rand)
            ring.x = teil.x - rand
        if (ring.y !== teil.y - rand)
            ring.y = teil.y - rand
        if (ring.width !== teil.width + 2 * rand)
            ring.width = teil.width + 2 * rand
        if (ring.height !== teil.height + 2 * rand)
            ring.height = teil.height + 2 * rand
        if (!ring.visible)
            ring.visible = true
    }

    function neuesZiel() {
        ring.ziel = ring.zielVon(ring.Window.activeFocusItem)
        if (ring.ziel)
            ring.insBild(ring.ziel)
        ring.folgen()
    }

    Connections {
        target: ring.Window.window
        function onActiveFocusItemChanged() { ring.neuesZiel() }
        function onAfterAnimating() { ring.folgen() }
    }
    // A list's current row changes while the list keeps the keys.
    Connections {
        target: ring.Window.activeFocusItem instanceof ListView ? ring.Window.activeFocusItem : null
        ignoreUnknownSignals: true
        function onCurrentItemChanged() { ring.neuesZiel() }
    }

    // The halo, then the ring inside it.
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        radius: 3
        border.width: 1
        border.color: Stil.fokusHalo
        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            color: "transparent"
            radius: 2
            border.width: Stil.fokusBreite
            border.color: Stil.fokusFarbe
        }
    }
}
