import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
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
    width: Math.max(300, 7 * Stil.kleinstesZiel + 6 * gitterAbstand + leftPadding + rightPadding)
    // Spacing of the day grid, once the calendar exists.
    property real gitterAbstand: 0
    property int stunde: 0
    property int minute: 0
    // Sets the time wheels of a calendar made before.
    signal zeitSetzen()

    // Below the field when the window has room there, else above it, else
    // beside it, else as low as the window allows: the calendar never runs
    // out of the window, and covers the field only when nothing else fits.
    function platziere() {
        const feld = picker.parent
        if (!feld)
            return
        const fensterB = feld.Window.width
        const fensterH = feld.Window.height
        const oben = feld.mapToItem(null, 0, 0)
        const h = picker.height
        const rand = 4
        if (oben.y + feld.height + h + rand <= fensterH) {
            x = 0
            y = feld.height
        } else if (oben.y - h - rand >= 0) {
            x = 0
            y = -h
        } else {
            y = Math.max(0, fensterH - h - rand) - oben.y
            x = oben.x + feld.width + rand + picker.width <= fensterB ? feld.width + rand : 0
        }
    }
    onAboutToShow: platziere()
    onHeightChanged: if (visible) platziere()

    function zeige(j, m, t, h, mi, zeit) {
        zeitModus = zeit
        jahr = j; monat = m - 1
        gewaehltesJahr = j; gewaehlterMonat = m - 1; gewaehlterTag = t
        stunde = h
        minute = mi
        if (!inhalt.item)
            inhalt.setSource(Qt.resolvedUrl("AppKalender.qml"), { picker: picker })
        else
            zeitSetzen()
        open()
    }
    function blaettern(schritt) {
        var m = monat + schritt
        jahr += Math.floor(m / 12)
        monat = ((m % 12) + 12) % 12
    }

    // The calendar (AppKalender) is made the first time the popup opens:
    // most pickers never show it, and it is many items.
    contentItem: inhalt
    readonly property Loader inhalt: Loader {}
}
