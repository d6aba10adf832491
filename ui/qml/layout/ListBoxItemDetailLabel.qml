import QtQuick
import QtQuick.Controls
import Brisko

// "listboxitemdetaillabel": small grey detail text.
Label {
    property real faktor: Stil.faktorDetail
    font.pixelSize: Math.max(Stil.kleinsteSchrift, Math.round(Stil.basis * faktor))
    color: Stil.detailFarbe
    wrapMode: Text.WordWrap
}
