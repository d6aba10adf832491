import QtQuick
import Brisko

// Body of LayoutQSOEingabe in the content form: the entry screen on the
// content form's entry rules, its settings drawer following the form.
QSOEingabe {
    id: body
    objectName: "QSOEingabeInhalt"
    eingabe: Thaupt2win.eingabe
    qsoAnsichtOffen: Thaupt2win.RectQSOEingabeInAnsicht
    einstellungenOffen: Thaupt2win.MultiViewLEEinstellungenOffen
    onEinstellungenOffenGeaendert: function(offen) { Thaupt2win.MultiViewLEEinstellungenOffen = offen }
}
