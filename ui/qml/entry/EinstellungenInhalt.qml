import QtQuick
import QtQuick.Controls
import Brisko

// What the entry's settings drawer holds: the radio switch, view mode, the
// night theme, the question before saving, clearing the defaults, changing
// the operator, the radio's and the rotator's settings. Made when the drawer
// first opens, not at start.
Flickable {
    id: flaeche
    required property TQSOEingabe eingabe
    // The radio and the rotator; null: no device sections.
    property TFunkgeraetCtrl funk: null
    property real basis: 14
    // The drawer's width, which the rows take.
    property real breite: 285
    signal kompakt()
    signal voll()
    signal schliessen()
    // The close button is first in the Tab order.
    function fokusAnfang() {
        btnHide.forceActiveFocus(Qt.TabFocusReason)
    }

    component Eintrag: ItemDelegate {
        id: eintrag
        property string detail
        property bool mehr: true
        property bool gewaehlt: false
        // One of a choice (the view modes): a screen reader says which is chosen.
        property bool auswahl: false
        // The drawer's base font size (inline components see no outer ids).
        required property real basis
        // The drawer's width, given by each row (inline components see no
        // outer ids).
        property real breite: 285
        width: ListView.view ? ListView.view.width : breite
        height: Math.round((detail.length > 0 ? 64 : 52) * Stil.schriftFaktor)
        leftPadding: 20
        // Reached by Tab (Enter or Space chooses); a click takes no focus.
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        highlighted: gewaehlt
        // The row's own texts are its name and description.
        Accessible.name: text
        Accessible.description: detail
        Accessible.selectable: auswahl
        Accessible.selected: gewaehlt
        contentItem: Item {
            Column {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.rightMargin: 30
                Label {
                    text: eintrag.text
                    font.pixelSize: eintrag.basis * 1.15
                    Accessible.ignored: true
                }
                Label {
                    visible: eintrag.detail.length > 0
                    Accessible.ignored: true
                    text: eintrag.detail
                    color: Stil.hinweisAufMarkierung
                    font.pixelSize: eintrag.basis * 0.9
                }
            }
            Label {
                visible: eintrag.mehr
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: "\u203A"
                Accessible.ignored: true
                color: Stil.hinweisAufMarkierung
                font.pixelSize: Stil.schriftZeilenPfeil
            }
        }
    }
    component Kopf: Label {
        width: parent ? parent.width : 285
        height: Math.round(60 * Stil.schriftFaktor)
        leftPadding: 20
        verticalAlignment: Text.AlignBottom
        bottomPadding: 8
        font.pixelSize: Stil.schriftUeberschrift
        color: Stil.abschnittText
    }

    anchors.fill: parent
    contentHeight: inhaltSpalte.height
    clip: true
    Column {
        id: inhaltSpalte
        objectName: "ListBoxLE"
        width: parent.width
        Item {
            width: parent.width
            height: Stil.leistenHoehe
            Label {
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                text: "Einstellungen"
                font.bold: true
                font.pixelSize: flaeche.basis * 1.3
            }
            ToolButton {
                id: btnHide
                objectName: "btnHideLEEinstellungen"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: "X"
                Accessible.name: "Einstellungen schließen"
                font.pixelSize: Stil.schriftUeberschrift
                font.bold: true
                focusPolicy: Qt.TabFocus
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: flaeche.schliessen()
            }
        }
        FunkgeraetZeile {
            x: 10
            width: parent.width - 20
            funk: flaeche.funk
            basis: flaeche.basis
        }
        Kopf { objectName: "liQSOEingabeHeaderAnsicht"; text: "Ansichtsmodus" }
        Eintrag {
            basis: flaeche.basis
            breite: flaeche.breite
            objectName: "liQSOEingabeBrisko"
            text: "QSO-Brisko"
            detail: "nur Eingabefelder"
            gewaehlt: flaeche.eingabe.BriskoAnsicht
            auswahl: true
            onClicked: flaeche.kompakt()
        }
        Eintrag {
            basis: flaeche.basis
            breite: flaeche.breite
            objectName: "liQSOEingabeInfo"
            text: "QSO-Info"
            detail: "ausführliche Ansicht"
            gewaehlt: !flaeche.eingabe.BriskoAnsicht
            auswahl: true
            onClicked: flaeche.voll()
        }
        Eintrag {
            basis: flaeche.basis
            breite: flaeche.breite
            objectName: "liNachtmodus"
            text: "Nachtmodus"
            detail: "dunkle Farben"
            mehr: false
            onClicked: TDarstellung.nachtmodus = !TDarstellung.nachtmodus
            Switch {
                objectName: "swNachtmodus"
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                focusPolicy: Qt.NoFocus
                checked: TDarstellung.nachtmodus
                Accessible.name: "Nachtmodus"
                Accessible.description: "dunkle Farben"
                onToggled: TDarstellung.nachtmodus = checked
            }
        }
        Kopf { objectName: "liQSOEingabeHeaderFunktionen"; text: "Funktionen" }
        Eintrag {
            id: abfrage
            basis: flaeche.basis
            breite: flaeche.breite
            objectName: "liQSOEingabeAbfrage"
            text: "Sicherheitsabfrage"
            detail: "vor Speichern"
            mehr: false
            onClicked: cb.toggle()
            CheckBox {
                id: cb
                objectName: "cbQSOEingabeAbfrage"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                focusPolicy: Qt.NoFocus
                checked: flaeche.eingabe.cbQSOEingabeAbfrage
                Accessible.name: "Sicherheitsabfrage vor Speichern"
                onCheckedChanged: flaeche.eingabe.cbQSOEingabeAbfrage = checked
            }
        }
        Item { width: 1; height: 10 }
        Eintrag {
            basis: flaeche.basis
            breite: flaeche.breite
            objectName: "liQSOEingabeLeeren"
            text: "Vorgabe leeren"
            onClicked: flaeche.eingabe.liQSOEingabeLeerenClick()
        }
        Eintrag {
            basis: flaeche.basis
            breite: flaeche.breite
            objectName: "liQSOEingabeOpWechsel"
            text: "Operatorwechsel"
            onClicked: flaeche.eingabe.liQSOEingabeOpWechselClick()
        }
        Loader {
            width: parent.width
            active: flaeche.funk !== null
            // Made only with a controller: the sections need its devices.
            // The component sees this file's ids at run time; Qt 6.4's qmllint does not resolve them here.
            sourceComponent: Column {
                GeraetEinstellungen {
                    objectName: "Funkgeraet"
                    width: parent.width
                    titel: "Funkgerät"
                    ctrl: flaeche.funk.funkgeraet // qmllint disable unqualified
                    mitDatenmode: true
                    basis: flaeche.basis // qmllint disable unqualified
                }
                GeraetEinstellungen {
                    objectName: "Rotor"
                    width: parent.width
                    titel: "Rotor"
                    ctrl: flaeche.funk.rotor // qmllint disable unqualified
                    basis: flaeche.basis // qmllint disable unqualified
                }
            }
        }
        Item { width: 1; height: 20 }
    }
}
