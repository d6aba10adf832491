import QtQuick
import Brisko

// Placeholder body of the imprint page; its screen replaces this file.
Rectangle {
    objectName: "ImpressumInhalt"
    color: "white"
}
