import QtQuick
import Brisko

// Host of one entry field: a white rectangle with a silver outline, 40 high
// (more with large text).
Rectangle {
    color: Stil.feldFlaeche
    border.color: Stil.feldRahmen
    border.width: 1
    implicitHeight: Stil.feldHoehe
}
