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
    required property TQSOEingabe eingabe
    // The radio and the rotator; null: no device sections.
    property TFunkgeraetCtrl funk: null
    property real basis: 14
    property Item liste: null
    signal kompakt()
    signal voll()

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
    onAboutToShow: fokusVorher = flaeche.Window.activeFocusItem
    onOpened: btnHide.forceActiveFocus(Qt.TabFocusReason)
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

    Flickable {
        id: flaeche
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
                    font.pixelSize: drawer.basis * 1.3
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
                    onClicked: drawer.close()
                }
            }
            FunkgeraetZeile {
                x: 10
                width: parent.width - 20
                funk: drawer.funk
                basis: drawer.basis
            }
            Kopf { objectName: "liQSOEingabeHeaderAnsicht"; text: "Ansichtsmodus" }
            Eintrag {
                basis: drawer.basis
                breite: drawer.width
                objectName: "liQSOEingabeBrisko"
                text: "QSO-Brisko"
                detail: "nur Eingabefelder"
                gewaehlt: drawer.eingabe.BriskoAnsicht
                auswahl: true
                onClicked: drawer.kompakt()
            }
            Eintrag {
                basis: drawer.basis
                breite: drawer.width
                objectName: "liQSOEingabeInfo"
                text: "QSO-Info"
                detail: "ausführliche Ansicht"
                gewaehlt: !drawer.eingabe.BriskoAnsicht
                auswahl: true
                onClicked: drawer.voll()
            }
            Eintrag {
                basis: drawer.basis
                breite: drawer.width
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
                basis: drawer.basis
                breite: drawer.width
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
                    checked: drawer.eingabe.cbQSOEingabeAbfrage
                    Accessible.name: "Sicherheitsabfrage vor Speichern"
                    onCheckedChanged: drawer.eingabe.cbQSOEingabeAbfrage = checked
                }
            }
            Item { width: 1; height: 10 }
            Eintrag {
                basis: drawer.basis
                breite: drawer.width
                objectName: "liQSOEingabeLeeren"
                text: "Vorgabe leeren"
                onClicked: drawer.eingabe.liQSOEingabeLeerenClick()
            }
            Eintrag {
                basis: drawer.basis
                breite: drawer.width
                objectName: "liQSOEingabeOpWechsel"
                text: "Operatorwechsel"
                onClicked: drawer.eingabe.liQSOEingabeOpWechselClick()
            }
            Loader {
                width: parent.width
                active: drawer.funk !== null
                // Made only with a controller: the sections need its devices.
                // The component sees this file's ids at run time; Qt 6.4's qmllint does not resolve them here.
                sourceComponent: Column {
                    GeraetEinstellungen {
                        objectName: "Funkgeraet"
                        width: parent.width
                        titel: "Funkgerät"
                        ctrl: drawer.funk.funkgeraet // qmllint disable unqualified
                        mitDatenmode: true
                        basis: drawer.basis // qmllint disable unqualified
                    }
                    GeraetEinstellungen {
                        objectName: "Rotor"
                        width: parent.width
                        titel: "Rotor"
                        ctrl: drawer.funk.rotor // qmllint disable unqualified
                        basis: drawer.basis // qmllint disable unqualified
                    }
                }
            }
            Item { width: 1; height: 20 }
        }
    }
}
