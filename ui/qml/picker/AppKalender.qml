import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brisko

// The calendar and the time wheels of an AppDatumPicker, made the first
// time that popup opens.
ColumnLayout {
    id: kalender
    required property AppDatumPicker picker
    spacing: 4
    Accessible.role: Accessible.Dialog
    Accessible.name: kalender.picker.zeitModus ? "Uhrzeit wählen" : "Datum wählen"

    RowLayout {
        visible: !kalender.picker.zeitModus
        Layout.fillWidth: true
        ToolButton {
            objectName: "btnMonatZurueck"
            text: "\u2039"
            Accessible.name: "Voriger Monat"
            focusPolicy: Qt.NoFocus
            font.pixelSize: Stil.schriftKalenderPfeil
            onClicked: kalender.picker.blaettern(-1)
        }
        Label {
            objectName: "lMonat"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            font.bold: true
            text: kalender.picker.deutsch.standaloneMonthName(kalender.picker.monat, Locale.LongFormat) + " "
                  + kalender.picker.jahr
        }
        ToolButton {
            objectName: "btnMonatVor"
            text: "\u203A"
            Accessible.name: "Nächster Monat"
            focusPolicy: Qt.NoFocus
            font.pixelSize: Stil.schriftKalenderPfeil
            onClicked: kalender.picker.blaettern(1)
        }
    }
    DayOfWeekRow {
        objectName: "wochentage"
        visible: !kalender.picker.zeitModus
        // Qt 6.4's qmllint lacks the type of the locale property.
        locale: kalender.picker.deutsch // qmllint disable compiler type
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
        visible: !kalender.picker.zeitModus
        // Qt 6.4's qmllint lacks the type of the locale property.
        locale: kalender.picker.deutsch // qmllint disable compiler type
        month: kalender.picker.monat
        year: kalender.picker.jahr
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
            readonly property bool gewaehlt: model.day === kalender.picker.gewaehlterTag
                                             && model.month === kalender.picker.gewaehlterMonat
                                             && model.year === kalender.picker.gewaehltesJahr
            objectName: "tag_" + model.year + "_" + (model.month + 1) + "_" + model.day
            text: model.day
            // A day reads as its whole date and can be pressed.
            Accessible.role: Accessible.Button
            Accessible.name: model.day + ". " + kalender.picker.deutsch.standaloneMonthName(model.month, Locale.LongFormat)
                             + " " + model.year
            Accessible.selectable: true
            Accessible.selected: gewaehlt
            Accessible.onPressAction: tagZelle.waehlen()
            function waehlen() {
                // Delegates see this file's ids at run time; Qt 6.4's qmllint does not resolve them here.
                kalender.picker.datumGewaehlt(tagZelle.model.year, tagZelle.model.month + 1, tagZelle.model.day) // qmllint disable unqualified
                kalender.picker.close() // qmllint disable unqualified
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
        visible: kalender.picker.zeitModus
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
                kalender.picker.zeitGewaehlt(stunden.currentIndex, minuten.currentIndex)
                kalender.picker.close()
            }
        }
    }
    Binding {
        target: kalender.picker
        property: "gitterAbstand"
        value: grid.spacing
    }
    Connections {
        target: kalender.picker
        function onZeitSetzen() {
            stunden.currentIndex = kalender.picker.stunde
            minuten.currentIndex = kalender.picker.minute
        }
    }
    Component.onCompleted: {
        stunden.currentIndex = kalender.picker.stunde
        minuten.currentIndex = kalender.picker.minute
    }
}
