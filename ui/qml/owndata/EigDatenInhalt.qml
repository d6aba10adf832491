import QtQuick
import Brisko

// Placeholder body of the own-data screen; its screen replaces this file.
Rectangle {
    objectName: "EigDatenInhalt"
    color: "white"
}
