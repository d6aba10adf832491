pragma Singleton
import QtQuick

// The program's complete style: sizes, spacing, font factors and every
// colour the screens use. `basis` is the default label font size (set from
// the window's dummylabel at start); the other font sizes are factors of it.
QtObject {
    property real basis: 14
    readonly property string schrift: "Roboto"

    // ---- Sizes -------------------------------------------------------------
    // Tool bars and header bars.
    readonly property real leistenHoehe: 48
    // Smallest text and touch target a screen may show (QML pixels).
    readonly property real kleinsteSchrift: 12
    readonly property real kleinstesZiel: 40
    // One row of the logbook list.
    readonly property int logbuchZeilenHoehe: 40

    // ---- Font factors (× basis) -------------------------------------------
    readonly property real faktorMenue: 1.3
    readonly property real faktorKopf: 1.2
    // Detail texts in lists; the QSO count in the tool bar.
    readonly property real faktorDetail: 0.85
    readonly property real faktorQSOAnzahl: 0.8

    // ---- Colours -----------------------------------------------------------
    readonly property color toolbarFarbe: "#EEEEEE"
    // Texts and icons on the tool bar's grey (also the back button).
    readonly property color toolbarText: "#424242"
    readonly property color kopfFarbe: "#3D3C3C"
    // The entry's page headers QSO-DATEN, GEGENSTATION, BEMERKUNGEN: the
    // darkest shades of green, orange and blue that keep their hue and carry
    // white text at 4.5 : 1; then change mode, a hue no page uses.
    readonly property var seitenFarben: ["#657F27", "#9F6C05", "#337BB3", "#8E24AA"]
    readonly property color kopfBlau: "#19A3FF"
    // The same blue where white text lies on it (4.5 : 1).
    readonly property color auswahlBlau: "#0079CA"
    readonly property color menueKopfFarbe: "#026E32"
    readonly property color menueText: "#212121"
    readonly property color linienFarbe: "#E2E1E1"
    readonly property color flaeche: "#F8F8F8"
    // The white of screens, fields and boxes.
    readonly property color seitenFlaeche: "#FFFFFF"
    // Texts and icons on the dark and blue bars and on the short message.
    readonly property color aufDunkel: "#FFFFFF"
    // Plain text on white.
    readonly property color text: "#000000"
    readonly property color detailFarbe: "#757575"
    readonly property color akzent: "#2E7D32"
    readonly property color hilfeUeberschrift: "#056AAD"
    // Links and the version line: the lightest shade of their blue that
    // reaches 4.5 : 1 on white.
    readonly property color linkFarbe: "#1170F5"
    // Hints in empty fields and placeholders: 4.5 : 1 on white …
    readonly property color hinweisFarbe: "#767676"
    // … on the light greys from the tool bar's #EEEEEE up (search field) …
    readonly property color hinweisAufGrau: "#6C6C6C"
    // … and on a marked list row (#E1E1E1).
    readonly property color hinweisAufMarkierung: "#646464"
    // Entry screen: the open page's grey behind the fields, the fields' and
    // summary boxes' white and outline, the summary's dividing line, captions
    // and values; the worked-before hint, plain and as a warning.
    readonly property color eingabeSeite: "#ECECEC"
    readonly property color feldFlaeche: "white"
    readonly property color feldRahmen: "#C0C0C0"
    readonly property color trennLinie: "#D3D3D3"
    readonly property color beschriftung: "#696969"
    readonly property color wertText: "#000000"
    readonly property color nebenText: "#505050"
    readonly property color warnText: "#C62828"
    // The entry list's picture, the pencil's tip and the settings' headings.
    readonly property color logoRand: "#C8D8E8"
    readonly property color logoText: "#A8BCD0"
    readonly property color stiftSpitze: "#0D6EAD"
    readonly property color abschnittText: "#404040"
    // Texts and arrows on a page header's colour.
    readonly property color kopfText: "white"
    // Underline of a bare edit field.
    readonly property color feldLinie: "#BDBDBD"
    // Labels beside pickers and date fields.
    readonly property color feldBeschriftung: "#606060"
    // Progress text of the PC link.
    readonly property color fortschrittText: "#555555"
    // The busy overlay's dimming (at 40 %).
    readonly property color abdunkeln: "#000000"
    // The short message at the bottom ("QSO gespeichert").
    readonly property color kurzmeldungFlaeche: "#323232"
    // Message dialog text.
    readonly property color meldungText: "#424242"
    // Logbook list: marked row, row separator, search field at rest, column texts.
    readonly property color listeMarkierung: "#D6EBFF"
    readonly property color listeTrenner: "#E4E4E4"
    readonly property color sucheFlaeche: "#F1F1F1"
    readonly property color spaltenKopfText: "#505050"
    readonly property color spaltenText: "#202020"
    // Value picker box: marked row, pressed row, separator, group header text.
    readonly property color auswahlMarkierung: "#E3F2FD"
    readonly property color auswahlGedrueckt: "#D0E8FF"
    readonly property color auswahlTrenner: "#E0E0E0"
    readonly property color gruppenText: "#404040"
    // Statistics: bars and columns (white counts on them at 4.5 : 1), the
    // track behind a bar, a section's frame and a worked band in the matrix.
    readonly property color balkenFarbe: "#1565C0"
    readonly property color balkenGrund: "#EEF3FA"
    readonly property color abschnittRahmen: "#DADADA"
    readonly property color matrixMarke: "#2E7D32"
    // Statistics: the height of a bar and of the column chart.
    readonly property real balkenHoehe: 28
    readonly property real saeulenHoehe: 150
}
