import QtQuick
import QtQuick.Controls
import Brisko

// "listboxitemdetaillabel": small grey detail text.
Label {
    property real faktor: 0.85
    font.pixelSize: Math.max(Stil.kleinsteSchrift, Math.round(Stil.basis * faktor))
    color: Stil.detailFarbe
    wrapMode: Text.WordWrap
}
