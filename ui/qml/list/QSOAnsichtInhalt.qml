import QtQuick
import Brisko

// Body of the QSO view: the entry screen's body (koerper) is moved into
// layoutQSOAnsichtInner while Thaupt2win.RectQSOEingabeInAnsicht holds, and
// goes back where it came from when HideAll ends that.
Rectangle {
    id: ansicht
    objectName: "QSOAnsichtInhalt"
    color: Stil.seitenFlaeche

    // The entry body RectQSOEingabe; null while the entry screen has none.
    property Item koerper: null
    property Item herkunft: null

    Item {
        id: layoutQSOAnsichtInner
        objectName: "layoutQSOAnsichtInner"
        anchors.fill: parent
    }

    function ausleihen() {
        if (!koerper)
            return
        if (Thaupt2win.RectQSOEingabeInAnsicht) {
            if (koerper.parent !== layoutQSOAnsichtInner) {
                herkunft = koerper.parent
                koerper.parent = layoutQSOAnsichtInner
            }
        } else if (herkunft && koerper.parent === layoutQSOAnsichtInner) {
            koerper.parent = herkunft
            herkunft = null
        }
    }

    // Opened, the view has the keys: Delete asks to delete its QSO (F12
    // and Escape are the window's).
    // Qt.callLater is a method; Qt 6.4's qmllint types it as a plain property.
    onVisibleChanged: if (visible) Qt.callLater(ansicht.forceActiveFocus) // qmllint disable type
    // Made when the view first opens: it borrows the body and takes the keys
    // at once.
    Component.onCompleted: {
        ausleihen()
        if (visible)
            Qt.callLater(ansicht.forceActiveFocus) // qmllint disable type
    }
    Keys.onDeletePressed: TQSOListe.Loeschen()

    readonly property bool inAnsicht: Thaupt2win.RectQSOEingabeInAnsicht
    onInAnsichtChanged: ausleihen()
    onKoerperChanged: ausleihen()
}
