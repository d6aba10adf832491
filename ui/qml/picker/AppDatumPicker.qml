import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brisko

// The program's date and time picker: German month and day names, weeks
// starting on Monday. It never takes the keyboard focus, so the edit below
// it keeps the caret and typing goes on.
Popup {
    id: picker
    objectName: "FDateTimePicker"
    Material.theme: Stil.nacht ? Material.Dark : Material.Light
    signal datumGewaehlt(int jahr, int monat, int tag)
    signal zeitGewaehlt(int stunde, int minute)

    property bool zeitModus: false
    property int jahr: 2000
    property int monat: 0        // 0-based, as MonthGrid counts
    property int gewaehlterTag: 1
    property int gewaehlterMonat: 0
    property int gewaehltesJahr: 2000
    readonly property var deutsch: Qt.locale("de_DE")

    focus: false
    modal: false
    padding: 8
    closePolicy: Popup.CloseOnPressOutsideParent
    // No fade: the popup closes and opens again at once when the focus
    // leaves and comes back.
    enter: Transition {}
    exit: Transition {}
    width: Math.max(300, 7 * Stil.kleinstesZiel + 6 * grid.spacing + leftPadding + rightPadding)

    function zeige(j, m, t, h, mi, zeit) {
        zeitModus = zeit
        jahr = j; monat = m - 1
        gewaehltesJahr = j; gewaehlterMonat = m - 1; gewaehlterTag = t
        stunden.currentIndex = h
        minuten.currentIndex = mi
        open()
    }
    function blaettern(schritt) {
        var m = monat + schritt
        jahr += Math.floor(m / 12)
        monat = ((m % 12) + 12) % 12
    }

    // Held by a property: ids inside an object written directly at the
    // deferred contentItem would make that assignment immediate.
    contentItem: inhalt
    readonly property ColumnLayout inhalt: ColumnLayout {
        spacing: 4
        Accessible.role: Accessible.Dialog
        Accessible.name: picker.zeitModus ? "Uhrzeit wählen" : "Datum wählen"

        RowLayout {
            visible: !picker.zeitModus
            Layout.fillWidth: true
            ToolButton {
                objectName: "btnMonatZurueck"
                text: "\u2039"
                Accessible.name: "Voriger Monat"
                focusPolicy: Qt.NoFocus
                font.pixelSize: 22
                onClicked: picker.blaettern(-1)
            }
            Label {
                objectName: "lMonat"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                font.bold: true
                text: picker.deutsch.standaloneMonthName(picker.monat, Locale.LongFormat) + " " + picker.jahr
            }
            ToolButton {
                objectName: "btnMonatVor"
                text: "\u203A"
                Accessible.name: "Nächster Monat"
                focusPolicy: Qt.NoFocus
                font.pixelSize: 22
                onClicked: picker.blaettern(1)
            }
        }
        DayOfWeekRow {
            objectName: "wochentage"
            visible: !picker.zeitModus
            // Qt 6.4's qmllint lacks the type of the locale property.
            locale: picker.deutsch // qmllint disable compiler type
            Layout.fillWidth: true
            delegate: Label {
                required property string shortName
                text: shortName
                horizontalAlignment: Text.AlignHCenter
                color: Stil.feldBeschriftung
            }
        }
        MonthGrid {
            id: grid
            objectName: "monatsgitter"
            visible: !picker.zeitModus
            // Qt 6.4's qmllint lacks the type of the locale property.
            locale: picker.deutsch // qmllint disable compiler type
            month: picker.monat
            year: picker.jahr
            Layout.fillWidth: true
            // Every day a full touch target (the popup is wide enough for seven).
            delegate: Label {
                id: tagZelle
                // The padding makes the cell's own size the target size, so
                // the grid places the days as wide as it draws them.
                topPadding: Math.max(0, Math.ceil((Stil.kleinstesZiel - contentHeight) / 2))
                bottomPadding: topPadding
                leftPadding: Math.max(0, Math.floor((Stil.kleinstesZiel - contentWidth) / 2))
                rightPadding: leftPadding
                required property var model
                readonly property bool gewaehlt: model.day === picker.gewaehlterTag
                                                 && model.month === picker.gewaehlterMonat
                                                 && model.year === picker.gewaehltesJahr
                objectName: "tag_" + model.year + "_" + (model.month + 1) + "_" + model.day
                text: model.day
                // A day reads as its whole date and can be pressed.
                Accessible.role: Accessible.Button
                Accessible.name: model.day + ". " + picker.deutsch.standaloneMonthName(model.month, Locale.LongFormat)
                                 + " " + model.year
                Accessible.selectable: true
                Accessible.selected: gewaehlt
                Accessible.onPressAction: tagZelle.waehlen()
                function waehlen() {
                    // Delegates see this file's ids at run time; Qt 6.4's qmllint does not resolve them here.
                    picker.datumGewaehlt(tagZelle.model.year, tagZelle.model.month + 1, tagZelle.model.day) // qmllint disable unqualified
                    picker.close() // qmllint disable unqualified
                }
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                // Days of the months around stay readable: grey, not faded.
                color: gewaehlt ? Stil.aufDunkel : (model.month === grid.month ? Stil.text : Stil.hinweisFarbe)
                font.bold: model.today
                background: Rectangle {
                    radius: height / 2
                    color: tagZelle.gewaehlt ? Stil.auswahlBlau : "transparent"
                }
                TapHandler {
                    onTapped: tagZelle.waehlen()
                }
            }
        }
        RowLayout {
            visible: picker.zeitModus
            Layout.alignment: Qt.AlignHCenter
            Tumbler {
                id: stunden
                objectName: "stunden"
                Accessible.name: "Stunde"
                model: 24
                visibleItemCount: 3
                focusPolicy: Qt.NoFocus
                delegate: Label {
                    required property int index
                    text: (index < 10 ? "0" : "") + index
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            Label { text: ":"; Accessible.ignored: true }
            Tumbler {
                id: minuten
                objectName: "minuten"
                Accessible.name: "Minute"
                model: 60
                visibleItemCount: 3
                focusPolicy: Qt.NoFocus
                delegate: Label {
                    required property int index
                    text: (index < 10 ? "0" : "") + index
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            Button {
                objectName: "btnZeitOK"
                text: "OK"
                Accessible.name: "Uhrzeit übernehmen"
                focusPolicy: Qt.NoFocus
                font.capitalization: Font.MixedCase
                onClicked: {
                    picker.zeitGewaehlt(stunden.currentIndex, minuten.currentIndex)
                    picker.close()
                }
            }
        }
    }
}
