import QtQuick
import QtQuick.Controls

// A heading of a text page as LayoutHilfe styles it.
Label {
    font.pixelSize: 22
    color: "#056AAD"
    topPadding: 30
    bottomPadding: 20
    wrapMode: Text.WordWrap
}
