import QtQuick
import QtQuick.Controls

// A heading of a text page as drawn in the designer: the heading style in
// blue 0xFF2F81F6, which LayoutHilfe recognises and restyles.
Label {
    property string stil: "listboxheaderlabel"
    color: "#2F81F6"
    font.pixelSize: 18
    font.bold: true
    wrapMode: Text.WordWrap
}
