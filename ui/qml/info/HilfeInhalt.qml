import QtQuick
import Brisko

// Placeholder body of the help page; its screen replaces this file.
Rectangle {
    objectName: "HilfeInhalt"
    color: "white"
}
