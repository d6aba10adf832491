pragma Singleton
import QtQuick

// Colours, sizes and the base font shared by every screen. `basis` is the
// default label font size (set from the window's dummylabel at start).
QtObject {
    property real basis: 14
    readonly property string schrift: "Roboto"
    readonly property real leistenHoehe: 48
    readonly property color toolbarFarbe: "#EEEEEE"
    // Texts and icons on the tool bar's grey.
    readonly property color toolbarText: "#424242"
    readonly property color kopfFarbe: "#3D3C3C"
    readonly property color kopfBlau: "#19A3FF"
    // The same blue where white text lies on it (4.5 : 1).
    readonly property color auswahlBlau: "#0079CA"
    readonly property color menueKopfFarbe: "#026E32"
    readonly property color linienFarbe: "#E2E1E1"
    readonly property color flaeche: "#F8F8F8"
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
    // Smallest text and touch target a screen may show (QML pixels).
    readonly property real kleinsteSchrift: 12
    readonly property real kleinstesZiel: 40
    // Entry screen: the open page's grey behind the fields, the fields' and
    // summary boxes' white and outline, the summary's dividing line, captions
    // and values; the worked-before hint, plain and as a warning.
    readonly property color seitenFlaeche: "#ECECEC"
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
}
