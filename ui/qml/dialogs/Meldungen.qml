import QtQuick
import QtQuick.Controls
import Brisko

// Shows the dialogs of DialogService: one Meldung per open dialog, the
// newest on top. A dialog stays until its button is pressed. Short messages
// (a save that succeeded) show at the bottom and close by themselves; they
// never take the keyboard focus.
Item {
    id: host
    objectName: "Meldungen"

    property var offene: ({})
    // The field that had the focus before the first dialog opened: it gets
    // it back when the last one closes and nothing else asked for it.
    property Item fokusVorher: null

    function imOverlay(item) {
        for (var i = item; i; i = i.parent)
            if (i === Overlay.overlay)
                return true
        return false
    }

    function abgleichen() {
        const liste = DialogService.offen
        const ids = {}
        for (let i = 0; i < liste.length; ++i) {
            const d = liste[i]
            ids[d.id] = true
            if (!offene[d.id]) {
                if (Object.keys(offene).length === 0) {
                    const a = host.Window.activeFocusItem
                    fokusVorher = a && !imOverlay(a) ? a : null
                }
                const m = meldungKomponente.createObject(host, { daten: d })
                offene[d.id] = m
                m.open()
            }
        }
        let geschlossen = false
        for (const id in offene) {
            if (!ids[id]) {
                const m = offene[id]
                delete offene[id]
                // The last dialog hands the keys back before it closes, so the
                // closing popup does not pass them to the window's root later;
                // whoever waits for the focus (the entry) takes it from here.
                if (Object.keys(offene).length === 0)
                    fokusAbgeben(m)
                m.close()
                m.destroy()
                geschlossen = true
            }
        }
        if (geschlossen && Object.keys(offene).length === 0)
            // Qt.callLater is a method; Qt 6.4's qmllint types it as a plain property.
            Qt.callLater(fokusZurueck) // qmllint disable type
    }

    function fokusAbgeben(meldung) {
        if (fokusVorher && fokusVorher.visible && fokusVorher.enabled)
            fokusVorher.forceActiveFocus()
        meldung.focus = false
    }

    function fokusZurueck() {
        if (Object.keys(offene).length !== 0)
            return
        const w = host.Window.window
        const a = host.Window.activeFocusItem
        const frei = !a || a === (w ? w.contentItem : null) || imOverlay(a)
        if (frei && fokusVorher && fokusVorher.visible && fokusVorher.enabled)
            fokusVorher.forceActiveFocus()
        fokusVorher = null
    }

    Component {
        id: meldungKomponente
        Meldung {}
    }
    Connections {
        target: DialogService
        function onOffenChanged() { host.abgleichen() }
        function onKurzmeldung(ueberschrift, text) {
            kurzmeldung.ueberschrift = ueberschrift
            kurzmeldung.text = text
            kurzmeldung.visible = true
            kurzTimer.restart()
        }
    }
    Component.onCompleted: {
        DialogService.hostBereit = true
        abgleichen()
    }
    Component.onDestruction: DialogService.hostBereit = false

    // The short message: above everything (also open drawers), not
    // focusable, taps pass through it.
    Rectangle {
        id: kurzmeldung
        objectName: "Kurzmeldung"
        property string ueberschrift
        property string text
        parent: Overlay.overlay
        z: 1000
        visible: false
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        anchors.bottom: parent ? parent.bottom : undefined
        anchors.bottomMargin: 24
        width: Math.min(parent ? parent.width - 32 : 360, 420)
        height: kurzSpalte.implicitHeight + 24
        radius: 4
        color: Stil.kurzmeldungFlaeche
        Accessible.role: Accessible.AlertMessage
        Accessible.name: ueberschrift
        Accessible.description: text
        Column {
            id: kurzSpalte
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 2
            Label {
                objectName: "kurzmeldungTitel"
                width: parent.width
                text: kurzmeldung.ueberschrift
                color: Stil.aufDunkel
                font.bold: true
                font.pixelSize: Stil.basis
                wrapMode: Text.WordWrap
            }
            Label {
                objectName: "kurzmeldungText"
                width: parent.width
                text: kurzmeldung.text
                color: Stil.aufDunkel
                font.pixelSize: Stil.basis
                wrapMode: Text.WordWrap
            }
        }
        Timer {
            id: kurzTimer
            interval: DialogService.kurzmeldungDauer
            onTriggered: kurzmeldung.visible = false
        }
    }
}
