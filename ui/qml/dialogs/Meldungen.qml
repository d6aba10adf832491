import QtQuick
import Brisko

// Shows the dialogs of DialogService: one Meldung per open dialog, the
// newest on top. A dialog stays until its button is pressed.
Item {
    id: host
    objectName: "Meldungen"

    property var offene: ({})

    function abgleichen() {
        const liste = DialogService.offen
        const ids = {}
        for (let i = 0; i < liste.length; ++i) {
            const d = liste[i]
            ids[d.id] = true
            if (!offene[d.id]) {
                const m = meldungKomponente.createObject(host, { daten: d })
                offene[d.id] = m
                m.open()
            }
        }
        for (const id in offene) {
            if (!ids[id]) {
                offene[id].close()
                offene[id].destroy()
                delete offene[id]
            }
        }
    }

    Component {
        id: meldungKomponente
        Meldung {}
    }
    Connections {
        target: DialogService
        function onOffenChanged() { host.abgleichen() }
    }
    Component.onCompleted: {
        DialogService.hostBereit = true
        abgleichen()
    }
    Component.onDestruction: DialogService.hostBereit = false
}
