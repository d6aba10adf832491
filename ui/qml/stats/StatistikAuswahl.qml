pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Brisko

// The choice the figures are counted for: the period (with the own period's
// two days) and the own call.
Column {
    id: auswahl
    readonly property var st: TStatistikCtrl
    spacing: 8

    // The first period button takes the keys.
    function fokusHolen() {
        const b = zeitraumKnoepfe.itemAt(0)
        if (b)
            b.forceActiveFocus(Qt.TabFocusReason)
    }

    Flow {
        objectName: "zeitraeume"
        width: parent.width
        spacing: 8
        Repeater {
            id: zeitraumKnoepfe
            model: auswahl.st.zeitraeume
            delegate: Button {
                required property string modelData
                required property int index
                objectName: "btnZeitraum" + index
                text: modelData
                Accessible.name: "Zeitraum: " + modelData
                checkable: true
                checked: auswahl.st.zeitraum === index
                font.capitalization: Font.MixedCase
                onClicked: auswahl.st.zeitraum = index
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
            }
        }
    }

    Flow {
        visible: auswahl.st.zeitraum === 3
        width: parent.width
        spacing: 8
        Repeater {
            model: [{ name: "eStatistikVon", text: "von" }, { name: "eStatistikBis", text: "bis" }]
            delegate: Row {
                id: tag
                required property var modelData
                required property int index
                spacing: 6
                Label {
                    height: feld.height
                    verticalAlignment: Text.AlignVCenter
                    text: tag.modelData.text
                    color: Stil.feldBeschriftung
                    // The field's name says it.
                    Accessible.ignored: true
                }
                TextField {
                    id: feld
                    objectName: tag.modelData.name
                    width: 130
                    height: Stil.kleinstesZiel + 8
                    placeholderText: "TT.MM.JJJJ"
                    Accessible.name: "Zeitraum " + tag.modelData.text
                    Accessible.description: "Datum als " + placeholderText
                    placeholderTextColor: Stil.hinweisFarbe
                    inputMethodHints: Qt.ImhDate
                    text: tag.index === 0 ? auswahl.st.von : auswahl.st.bis
                    onEditingFinished: {
                        if (tag.index === 0)
                            auswahl.st.von = text
                        else
                            auswahl.st.bis = text
                    }
                }
            }
        }
        Label {
            objectName: "lDatumFehler"
            visible: text !== ""
            height: Stil.kleinstesZiel + 8
            verticalAlignment: Text.AlignVCenter
            text: auswahl.st.datumFehler
            color: Stil.warnText
        }
    }

    Row {
        spacing: 8
        Label {
            height: cbCall.height
            verticalAlignment: Text.AlignVCenter
            text: "Eigenes Call"
            color: Stil.feldBeschriftung
            // The box's name says it.
            Accessible.ignored: true
        }
        ComboBox {
            id: cbCall
            objectName: "cbStatistikCall"
            width: Math.min(220, auswahl.width - x)
            height: Stil.kleinstesZiel + 8
            model: auswahl.st.eigeneCalls
            currentIndex: auswahl.st.eigenesCallIndex
            font.capitalization: Font.MixedCase
            Accessible.name: "Eigenes Call"
            // The style's read-only text inside repeats the box; the box is named.
            Component.onCompleted: contentItem.Accessible.ignored = true
            onActivated: (i) => auswahl.st.eigenesCallIndex = i
        }
    }
}
