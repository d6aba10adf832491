import QtQuick
import Brisko

// Placeholder body of the privacy page; its screen replaces this file.
Rectangle {
    objectName: "DatenschutzInhalt"
    color: "white"
}
