import QtQuick
import Brisko

// Body of LayoutQSOEingabe in the content form: the entry screen on the
// content form's entry rules, its settings drawer following the form.
QSOEingabe {
    id: body
    objectName: "QSOEingabeInhalt"
    eingabe: Thaupt2win.eingabe
    funk: TFunkgeraetCtrl
    qsoAnsichtOffen: Thaupt2win.RectQSOEingabeInAnsicht
    // The body the QSO view of the logbook list borrows.
    property Item rectQSOEingabe: body.body
    einstellungenOffen: Thaupt2win.MultiViewLEEinstellungenOffen
    onEinstellungenOffenGeaendert: function(offen) { Thaupt2win.MultiViewLEEinstellungenOffen = offen }
}
