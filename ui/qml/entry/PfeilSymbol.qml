import QtQuick
import Brisko

// White chevron of the page header; `links` points it to the left.
Item {
    property bool links: false
    // Decoration: the page header's tap targets carry the names.
    Accessible.ignored: true
    Text {
        anchors.centerIn: parent
        text: parent.links ? "\u2039" : "\u203A"
        color: Stil.kopfText
        font.pixelSize: Stil.schriftSeitenPfeil
        font.bold: true
    }
}
