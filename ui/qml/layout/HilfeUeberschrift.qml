import QtQuick
import QtQuick.Controls
import Brisko

// A heading of a text page as LayoutHilfe styles it.
Label {
    font.pixelSize: Math.round(Stil.basis * 1.6)
    font.bold: false
    color: Stil.hilfeUeberschrift
    topPadding: 30
    bottomPadding: 20
    wrapMode: Text.WordWrap
}
