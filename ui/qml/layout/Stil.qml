pragma Singleton
import QtQuick
import Brisko

// The program's complete style: sizes, spacing, font factors and every
// colour the screens use. `basis` is the default label font size (read from
// the window's dummylabel at start) times the large-text factor; the other
// font sizes are factors of it.
QtObject {
    // The style's default label size, read once at start (`basisGelesen`).
    property real basisRoh: 14
    property bool basisGelesen: false
    // Large text: the desktop's font size relative to the one the screens
    // are drawn for (1 = as designed; TDarstellung says how it is found).
    // Text and the heights of bars, fields and rows grow with it.
    readonly property real schriftFaktor: TDarstellung.schriftFaktor
    readonly property real basis: basisRoh * schriftFaktor
    readonly property string schrift: "Roboto"

    // ---- Sizes -------------------------------------------------------------
    // Tool bars and header bars.
    readonly property real leistenHoehe: Math.round(48 * schriftFaktor)
    // An entry field's height.
    readonly property real feldHoehe: Math.round(40 * schriftFaktor)
    // Smallest text and touch target a screen may show (QML pixels).
    readonly property real kleinsteSchrift: 12
    readonly property real kleinstesZiel: 40
    // The centred column of the export screen's options and fields.
    readonly property real formularBreite: Math.round(260 * schriftFaktor)
    // One row of the logbook list.
    readonly property int logbuchZeilenHoehe: Math.round(40 * schriftFaktor)
    // The logbook list's text and column places grow with the factor only
    // as far as the list still holds the columns of a 440 px list (call to
    // RSTs): a list of 480 shows them at 109 %, one of 1280 at 150 %.
    function listenFaktor(breite: real): real {
        return Math.max(1, Math.min(schriftFaktor, breite / 440))
    }
    // The focus ring: its width, its colour and the halo around it that
    // keeps it visible on dark and light surfaces (each 3 : 1 or more
    // against the other and against the surfaces it lies on).
    readonly property real fokusBreite: 2

    // ---- Font factors (× basis) -------------------------------------------
    readonly property real faktorMenue: 1.3
    readonly property real faktorKopf: 1.2
    // Detail texts in lists; the QSO count in the tool bar.
    readonly property real faktorDetail: 0.85
    readonly property real faktorQSOAnzahl: 0.8

    // ---- Font sizes of headings, symbols and hints --------------------------
    // Drawn for a basis of 14 px (the sizes after each name); as parts of
    // `basis` they grow with the large-text factor like all other text.
    // The entry's page arrows (30), › of a settings row (24), the calendar's
    // month arrows (22).
    readonly property real schriftSeitenPfeil: basis * 30 / 14
    readonly property real schriftZeilenPfeil: basis * 24 / 14
    readonly property real schriftKalenderPfeil: basis * 22 / 14
    // Section headings, the rows of the information menu, a close "X" (18).
    readonly property real schriftUeberschrift: basis * 18 / 14
    // Headings over a field or a group of options (16).
    readonly property real schriftZwischentitel: basis * 16 / 14
    // A result or message that stands out from the text around it (15).
    readonly property real schriftMeldung: basis * 15 / 14
    // Progress texts and lines of a long list (13).
    readonly property real schriftDetail: basis * 13 / 14
    // Hints under a field (12), never below the smallest text.
    readonly property real schriftHinweis: Math.max(kleinsteSchrift, basis * 12 / 14)

    // ---- Colours -----------------------------------------------------------
    // Each colour in the day theme and, after "nacht ?", in the night theme
    // ("Nachtmodus"): dark surfaces, light text, every text pair at 4.5 : 1 or
    // more. The entry's page header colours and the selection blues are the
    // same in both, so the pages stay recognisable.
    readonly property bool nacht: TDarstellung.nachtmodus
    readonly property color toolbarFarbe: nacht ? "#2A2A2A" : "#EEEEEE"
    // Texts and icons on the tool bar's grey (also the back button).
    readonly property color toolbarText: nacht ? "#E0E0E0" : "#424242"
    readonly property color kopfFarbe: nacht ? "#1F1F1F" : "#3D3C3C"
    // The entry's page headers QSO-DATEN, GEGENSTATION, BEMERKUNGEN: the
    // darkest shades of green, orange and blue that keep their hue and carry
    // white text at 4.5 : 1; then change mode, a hue no page uses.
    readonly property var seitenFarben: ["#657F27", "#9F6C05", "#337BB3", "#8E24AA"]
    readonly property color kopfBlau: nacht ? "#19A3FF" : "#19A3FF"
    // The same blue where white text lies on it (4.5 : 1).
    readonly property color auswahlBlau: nacht ? "#0079CA" : "#0079CA"
    readonly property color menueKopfFarbe: nacht ? "#7CC98A" : "#026E32"
    readonly property color menueText: nacht ? "#E6E6E6" : "#212121"
    readonly property color linienFarbe: nacht ? "#3A3A3A" : "#E2E1E1"
    readonly property color flaeche: nacht ? "#181818" : "#F8F8F8"
    // The white of screens, fields and boxes.
    readonly property color seitenFlaeche: nacht ? "#121212" : "#FFFFFF"
    // Texts and icons on the dark and blue bars and on the short message.
    readonly property color aufDunkel: nacht ? "#FFFFFF" : "#FFFFFF"
    // Plain text on white.
    readonly property color text: nacht ? "#EAEAEA" : "#000000"
    readonly property color detailFarbe: nacht ? "#A6A6A6" : "#757575"
    readonly property color akzent: "#2E7D32"
    readonly property color hilfeUeberschrift: nacht ? "#6CB8F6" : "#056AAD"
    // Links and the version line: the lightest shade of their blue that
    // reaches 4.5 : 1 on white.
    readonly property color linkFarbe: nacht ? "#7CBEF8" : "#1170F5"
    // Hints in empty fields and placeholders: 4.5 : 1 on white …
    readonly property color hinweisFarbe: nacht ? "#BDBDBD" : "#767676"
    // … on the light greys from the tool bar's #EEEEEE up (search field) …
    readonly property color hinweisAufGrau: nacht ? "#C0C0C0" : "#6C6C6C"
    // … and on a marked list row (#E1E1E1).
    readonly property color hinweisAufMarkierung: nacht ? "#E0E0E0" : "#646464"
    // Entry screen: the open page's grey behind the fields, the fields' and
    // summary boxes' white and outline, the summary's dividing line, captions
    // and values; the worked-before hint, plain and as a warning.
    readonly property color eingabeSeite: nacht ? "#1E1E1E" : "#ECECEC"
    readonly property color feldFlaeche: nacht ? "#2A2A2A" : "white"
    readonly property color feldRahmen: nacht ? "#5A5A5A" : "#C0C0C0"
    readonly property color trennLinie: nacht ? "#444444" : "#D3D3D3"
    readonly property color beschriftung: nacht ? "#ABABAB" : "#696969"
    readonly property color wertText: nacht ? "#F0F0F0" : "#000000"
    readonly property color nebenText: nacht ? "#C4C4C4" : "#505050"
    readonly property color warnText: nacht ? "#F28B82" : "#C62828"
    // The entry list's picture, the pencil's tip and the settings' headings.
    readonly property color logoRand: nacht ? "#3A4A5A" : "#C8D8E8"
    readonly property color logoText: nacht ? "#8AA2BA" : "#A8BCD0"
    readonly property color stiftSpitze: nacht ? "#6CB8F6" : "#0D6EAD"
    readonly property color abschnittText: nacht ? "#D0D0D0" : "#404040"
    // Texts and arrows on a page header's colour.
    readonly property color kopfText: nacht ? "#FFFFFF" : "white"
    // Underline of a bare edit field.
    readonly property color feldLinie: nacht ? "#6A6A6A" : "#BDBDBD"
    // Labels beside pickers and date fields.
    readonly property color feldBeschriftung: nacht ? "#B4B4B4" : "#606060"
    // Progress text of the PC link.
    readonly property color fortschrittText: nacht ? "#BDBDBD" : "#555555"
    // The busy overlay's dimming (at 40 %).
    readonly property color abdunkeln: nacht ? "#000000" : "#000000"
    // Behind an open drawer or question: dark in both themes (the Material
    // dark theme's own veil is light, which glares at night).
    readonly property color schleier: nacht ? "#99000000" : "#99303030"
    readonly property color fokusFarbe: nacht ? "#8AB4F8" : "#1A56B0"
    readonly property color fokusHalo: nacht ? "#000000" : "#FFFFFF"
    // The short message at the bottom ("QSO gespeichert").
    readonly property color kurzmeldungFlaeche: nacht ? "#3C3C3C" : "#323232"
    // The undo bar's button text on that grey (6.9 : 1, 5.6 : 1 at night).
    readonly property color rueckgaengigKnopf: "#9CCC65"
    // Message dialog text.
    readonly property color meldungText: nacht ? "#E0E0E0" : "#424242"
    // Logbook list: marked row, row separator, search field at rest, column texts.
    readonly property color listeMarkierung: nacht ? "#1E3A5F" : "#D6EBFF"
    readonly property color listeTrenner: nacht ? "#333333" : "#E4E4E4"
    readonly property color sucheFlaeche: nacht ? "#262626" : "#F1F1F1"
    readonly property color spaltenKopfText: nacht ? "#BDBDBD" : "#505050"
    readonly property color spaltenText: nacht ? "#E6E6E6" : "#202020"
    // Value picker box: marked row, pressed row, separator, group header text.
    readonly property color auswahlMarkierung: nacht ? "#1E3A5F" : "#E3F2FD"
    readonly property color auswahlGedrueckt: nacht ? "#2A5482" : "#D0E8FF"
    readonly property color auswahlTrenner: nacht ? "#3A3A3A" : "#E0E0E0"
    readonly property color gruppenText: nacht ? "#CCCCCC" : "#404040"
    // Call suggestions under the call field: chip, its outline and text.
    readonly property color vorschlagFlaeche: nacht ? "#1E3A5F" : "#E3F2FD"
    readonly property color vorschlagRahmen: nacht ? "#4A7FB5" : "#90CAF9"
    readonly property color vorschlagText: nacht ? "#E3F2FD" : "#0D47A1"
    // Statistics: bars and columns (white counts on them at 4.5 : 1), the
    // track behind a bar, a section's frame and a worked band in the matrix.
    readonly property color balkenFarbe: "#1565C0"
    readonly property color balkenGrund: nacht ? "#1C2430" : "#EEF3FA"
    readonly property color abschnittRahmen: nacht ? "#3A3A3A" : "#DADADA"
    readonly property color matrixMarke: nacht ? "#66BB6A" : "#2E7D32"
    // Statistics: the height of a bar and of the column chart.
    readonly property real balkenHoehe: 28
    readonly property real saeulenHoehe: 150
}
