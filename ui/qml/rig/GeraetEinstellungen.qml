import QtQuick
import QtQuick.Controls
import Brisko

// One device's section of the entry's settings drawer: the Hamlib model
// (searched by maker and name), port, speed, poll interval, the data mode
// for a radio, "Übernehmen", and the device's state or error.
Column {
    id: abschnitt
    required property TGeraetEinstellungCtrl ctrl
    required property string titel
    // A radio logs its data modes as this mode; a rotator has none.
    property bool mitDatenmode: false
    property real basis: 14
    property bool auswahlOffen: false
    spacing: 6

    // The fields' texts into the values (the fields show the values again
    // whenever one of them changes, so they are kept first).
    function felderMerken() {
        ctrl.anschluss = anschluss.text
        ctrl.baud = parseInt(baud.text) || 0
        ctrl.abfrage = parseInt(abfrage.text) || 0
        if (mitDatenmode)
            ctrl.datenmode = datenmode.text
    }
    function gewaehlt(m) {
        felderMerken()
        ctrl.modell = m
        auswahlOffen = false
    }
    // Values in the fields go to the settings only with "Übernehmen".
    function uebernehmen() {
        felderMerken()
        ctrl.uebernehmen()
    }

    Label {
        width: parent.width
        height: Stil.leistenHoehe
        leftPadding: 20
        verticalAlignment: Text.AlignBottom
        bottomPadding: 4
        text: abschnitt.titel
        font.pixelSize: Stil.schriftUeberschrift
        color: Stil.abschnittText
    }

    component Zeile: Item {
        id: zeile
        default property alias feld: platz.data
        property string beschriftung
        // The drawer's base font size (inline components see no outer ids).
        required property real basis
        width: parent ? parent.width : 285
        height: Math.round(44 * Stil.schriftFaktor)
        Label {
            id: name
            x: 20
            width: Math.round(90 * Stil.schriftFaktor)
            anchors.verticalCenter: parent.verticalCenter
            text: zeile.beschriftung
            // The field's name says it.
            Accessible.ignored: true
            color: Stil.feldBeschriftung
            font.pixelSize: Math.max(Stil.kleinsteSchrift, zeile.basis * 0.95)
            elide: Text.ElideRight
        }
        Item {
            id: platz
            anchors.left: name.right
            anchors.right: parent.right
            anchors.rightMargin: 10
            height: parent.height
        }
    }

    Zeile {
        basis: abschnitt.basis
        beschriftung: "Modell"
        ItemDelegate {
            objectName: abschnitt.objectName + "Modell"
            anchors.fill: parent
            text: abschnitt.ctrl.modellText
            Accessible.name: abschnitt.titel + ", Modell: " + text
            Accessible.description: "Modellliste öffnen"
            font.pixelSize: abschnitt.basis
            focusPolicy: Qt.TabFocus
            onClicked: {
                abschnitt.auswahlOffen = !abschnitt.auswahlOffen
                if (abschnitt.auswahlOffen) {
                    abschnitt.ctrl.ladeModelle()
                    suche.forceActiveFocus()
                }
            }
        }
    }
    Item {
        width: parent.width
        height: abschnitt.auswahlOffen ? Math.round(260 * Stil.schriftFaktor) : 0
        visible: abschnitt.auswahlOffen
        TextField {
            id: suche
            objectName: abschnitt.objectName + "Suche"
            x: 20
            width: parent.width - 30
            height: Math.round(44 * Stil.schriftFaktor)
            placeholderText: "Hersteller oder Modell suchen"
            Accessible.name: abschnitt.titel + ": " + placeholderText
            placeholderTextColor: Stil.hinweisFarbe
            font.pixelSize: abschnitt.basis
            text: abschnitt.ctrl.modelle.filter
            onTextEdited: abschnitt.ctrl.modelle.filter = text
            Keys.onEscapePressed: abschnitt.auswahlOffen = false
        }
        BusyIndicator {
            anchors.centerIn: modellListe
            running: !abschnitt.ctrl.modelle.geladen
            Accessible.name: "Modelle werden geladen"
            visible: running
        }
        ListView {
            id: modellListe
            objectName: abschnitt.objectName + "Modelle"
            anchors.top: suche.bottom
            anchors.bottom: parent.bottom
            x: 20
            width: parent.width - 30
            clip: true
            model: abschnitt.ctrl.modelle
            Accessible.role: Accessible.List
            Accessible.name: abschnitt.titel + ": Modelle"
            ScrollBar.vertical: ScrollBar {}
            delegate: ItemDelegate {
                id: zeile
                required property int modell
                required property string anzeige
                width: ListView.view.width
                height: Math.round(40 * Stil.schriftFaktor)
                text: anzeige
                Accessible.name: anzeige
                // Delegates see this file's ids at run time; Qt 6.4's qmllint does not resolve them here.
                font.pixelSize: abschnitt.basis // qmllint disable unqualified
                highlighted: modell === abschnitt.ctrl.modell // qmllint disable unqualified
                onClicked: abschnitt.gewaehlt(zeile.modell) // qmllint disable unqualified
                // Reached by Tab; Enter or Space takes the model.
                focusPolicy: Qt.TabFocus
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
            }
        }
    }
    Zeile {
        basis: abschnitt.basis
        beschriftung: "Anschluss"
        TextField {
            id: anschluss
            objectName: abschnitt.objectName + "Anschluss"
            anchors.fill: parent
            text: abschnitt.ctrl.anschluss
            Accessible.name: abschnitt.titel + ": Anschluss"
            Accessible.description: "z. B. /dev/ttyUSB0 oder 127.0.0.1:4532"
            // Short enough for the field at every text size.
            placeholderText: "/dev/ttyUSB0, IP:Port"
            placeholderTextColor: Stil.hinweisFarbe
            font.pixelSize: abschnitt.basis
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            onAccepted: abschnitt.uebernehmen()
        }
    }
    Zeile {
        basis: abschnitt.basis
        beschriftung: "Baud"
        TextField {
            id: baud
            objectName: abschnitt.objectName + "Baud"
            anchors.fill: parent
            text: abschnitt.ctrl.baud > 0 ? abschnitt.ctrl.baud : ""
            Accessible.name: abschnitt.titel + ": Baud"
            Accessible.description: placeholderText
            placeholderText: "wie das Modell"
            placeholderTextColor: Stil.hinweisFarbe
            font.pixelSize: abschnitt.basis
            inputMethodHints: Qt.ImhDigitsOnly
            validator: IntValidator { bottom: 0; top: 1000000 }
            onAccepted: abschnitt.uebernehmen()
        }
    }
    Zeile {
        basis: abschnitt.basis
        beschriftung: "Abfrage (ms)"
        TextField {
            id: abfrage
            objectName: abschnitt.objectName + "Abfrage"
            anchors.fill: parent
            text: abschnitt.ctrl.abfrage
            Accessible.name: abschnitt.titel + ": Abfrage in Millisekunden"
            font.pixelSize: abschnitt.basis
            inputMethodHints: Qt.ImhDigitsOnly
            validator: IntValidator { bottom: 0; top: 3600000 }
            onAccepted: abschnitt.uebernehmen()
        }
    }
    Zeile {
        basis: abschnitt.basis
        beschriftung: "Datenmode"
        visible: abschnitt.mitDatenmode
        height: visible ? Math.round(44 * Stil.schriftFaktor) : 0
        TextField {
            id: datenmode
            objectName: abschnitt.objectName + "Datenmode"
            anchors.fill: parent
            text: abschnitt.ctrl.datenmode
            Accessible.name: abschnitt.titel + ": Datenmode"
            font.pixelSize: abschnitt.basis
            font.capitalization: Font.AllUppercase
            onAccepted: abschnitt.uebernehmen()
        }
    }
    Button {
        objectName: abschnitt.objectName + "Uebernehmen"
        x: 20
        text: "Übernehmen"
        Accessible.name: abschnitt.titel + ": Einstellungen übernehmen"
        font.capitalization: Font.MixedCase
        font.pixelSize: abschnitt.basis
        onClicked: abschnitt.uebernehmen()
    }
    Label {
        objectName: abschnitt.objectName + "Zustand"
        x: 20
        width: parent.width - 30
        visible: text !== ""
        text: abschnitt.ctrl.fehler !== "" ? abschnitt.ctrl.fehler : abschnitt.ctrl.zustandText
        color: abschnitt.ctrl.fehler !== "" ? Stil.warnText : Stil.nebenText
        wrapMode: Text.Wrap
        font.pixelSize: Math.max(Stil.kleinsteSchrift, abschnitt.basis * 0.95)
    }
}
