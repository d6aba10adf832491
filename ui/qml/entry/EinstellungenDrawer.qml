import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brisko

// Settings drawer of the entry screen (MultiViewLEEinstellungen): the radio
// switch, view mode, the night theme, the question before saving, clearing
// the defaults, changing the operator, the radio's and the rotator's settings.
Drawer {
    id: drawer
    objectName: "MultiViewLEEinstellungen"
    // Popups take their theme from the window, not from the item they open over.
    Material.theme: Stil.nacht ? Material.Dark : Material.Light
    Overlay.modal: Rectangle { color: Stil.schleier }
    required property TQSOEingabe eingabe
    // The radio and the rotator; null: no device sections.
    property TFunkgeraetCtrl funk: null
    property real basis: 14
    property Item liste: null
    signal kompakt()
    signal voll()
    // The content is made on the first opening (or the first drag from the
    // edge) and kept: nothing of it is needed for the first frame.
    property bool inhaltGemacht: false
    onPositionChanged: if (position > 0) inhaltGemacht = true

    edge: Qt.RightEdge
    // Grows with large text, up to nine tenths of the window.
    width: Math.max(285, Math.min(Math.round(285 * Stil.schriftFaktor), parent ? parent.width * 0.9 : 285))
    height: parent ? parent.height : 0
    // Disabled while closed.
    enabled: opened || position > 0
    // Opened, the drawer has the keys (Tab stays inside it, its close
    // button first); closed, they go back to what had them while that is
    // still shown (the entry's own focus requests come after and win).
    focus: true
    property Item fokusVorher: null
    onAboutToShow: {
        inhaltGemacht = true
        fokusVorher = lader.Window.activeFocusItem
    }
    onOpened: lader.item?.fokusAnfang()
    onClosed: {
        if (fokusVorher && fokusVorher.visible && fokusVorher.enabled)
            fokusVorher.forceActiveFocus()
        fokusVorher = null
    }
    // Hamlib's model lists are read in the background, once.
    Connections {
        target: drawer
        function onOpened() {
            if (!drawer.funk)
                return
            drawer.funk.funkgeraet.ladeModelle()
            drawer.funk.rotor.ladeModelle()
        }
    }
    enter: Transition {}
    exit: Transition {}

    // Loaded by file, so that its types (the radio rows among them) are
    // read on the first opening, not with the window.
    onInhaltGemachtChanged: if (inhaltGemacht) lader.setSource(Qt.resolvedUrl("EinstellungenInhalt.qml"),
                                                                 { eingabe: drawer.eingabe })
    Loader {
        id: lader
        anchors.fill: parent
        onLoaded: {
            const inhalt = item
            inhalt.funk = Qt.binding(() => drawer.funk)
            inhalt.basis = Qt.binding(() => drawer.basis)
            inhalt.breite = Qt.binding(() => drawer.width)
            inhalt.kompakt.connect(drawer.kompakt)
            inhalt.voll.connect(drawer.voll)
            inhalt.schliessen.connect(drawer.close)
        }
    }
}
