import QtQuick
import QtQuick.Controls
import Brisko

// Privacy page: the heading over an editable memo with the statement (what
// is typed there is not saved).
TextSeiteInhalt {
    id: seite
    objectName: "DatenschutzInhalt"

    HilfeUeberschrift {
        width: parent.width
        text: "Datenschutzerklärung"
    }
    TextArea {
        objectName: "MemoDatenschutz"
        Accessible.name: "Datenschutzerklärung"
        width: parent.width
        wrapMode: TextEdit.Wrap
        font.pixelSize: Stil.basis
        text: TInfosCtrl.Text("datenschutz")
        // Tab leaves the text (it holds no tab characters) as in every other field.
        Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
        Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
    }
}
