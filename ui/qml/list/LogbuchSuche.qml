import QtQuick
import QtQuick.Controls
import Brisko

// The search strip over the logbook list: the list shows only the QSOs the
// text finds (call, band, mode or month) while the user types; the round
// button empties the text.
Rectangle {
    id: suche
    objectName: "LogbuchSuche"
    implicitHeight: 48
    color: Stil.seitenFlaeche

    property alias feld: eLogbuchSuche
    // Escape in an empty field, Enter or Down: back to the list.
    signal zurListe()

    Rectangle {
        id: rahmen
        anchors { fill: parent; leftMargin: 6; rightMargin: 6; topMargin: 4; bottomMargin: 4 }
        radius: height / 2
        color: eLogbuchSuche.activeFocus ? Stil.seitenFlaeche : Stil.sucheFlaeche
        border.color: eLogbuchSuche.activeFocus ? Stil.kopfBlau : Stil.linienFarbe
        border.width: eLogbuchSuche.activeFocus ? 2 : 1

        // The text field leaves Escape to its parents; taken here, it
        // reaches the field as a key press instead of the window's back step.
        Keys.onShortcutOverride: (event) => {
            if (event.key === Qt.Key_Escape && eLogbuchSuche.activeFocus)
                event.accepted = true
        }

        Image {
            id: lupe
            Accessible.ignored: true
            anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
            width: 20
            height: 20
            source: "suche.svg"
            sourceSize.width: width
            sourceSize.height: height
        }

        TextField {
            id: eLogbuchSuche
            objectName: "eLogbuchSuche"
            anchors {
                left: lupe.right; leftMargin: 6
                right: leeren.visible ? leeren.left : parent.right; rightMargin: 8
                verticalCenter: parent.verticalCenter
            }
            height: parent.height
            background: null
            topPadding: 0
            bottomPadding: 0
            leftPadding: 0
            rightPadding: 0
            verticalAlignment: TextInput.AlignVCenter
            font.pixelSize: Stil.basis * 1.15
            placeholderText: "Suchen: Call, Band, Mode, Monat"
            Accessible.name: "QSO suchen"
            Accessible.description: placeholderText
            placeholderTextColor: Stil.hinweisAufGrau
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            selectByMouse: true
            text: TQSOListe.filter
            // Every keystroke filters (the text is not composed first).
            onTextChanged: if (text !== TQSOListe.filter) TQSOListe.filter = text
            onAccepted: {
                // Qt 6.4's qmllint knows Qt.inputMethod only as QObject (a false positive).
                Qt.inputMethod.hide() // qmllint disable type
                suche.zurListe()
            }
            // The first Escape empties the search, the second returns to
            // the list (the frame keeps it from the window's back step).
            Keys.onEscapePressed: {
                if (text.length > 0)
                    TQSOListe.FilterLeeren()
                else
                    suche.zurListe()
            }
            Keys.onDownPressed: suche.zurListe()
        }

        ToolButton {
            id: leeren
            objectName: "btnLogbuchSucheLeeren"
            anchors { right: parent.right; rightMargin: 2; verticalCenter: parent.verticalCenter }
            width: Stil.kleinstesZiel
            height: Stil.kleinstesZiel
            padding: 8
            visible: eLogbuchSuche.text.length > 0
            // Reached by Tab; a click leaves the focus in the field.
            focusPolicy: Qt.TabFocus
            Accessible.name: "Suche leeren"
            onClicked: TQSOListe.FilterLeeren()
            contentItem: Image {
                source: "leeren.svg"
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectFit
            }
        }
    }
}
