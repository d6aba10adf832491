import QtQuick
import Brisko

// Placeholder body of the contact page; its screen replaces this file.
Rectangle {
    objectName: "KontaktInhalt"
    color: "white"
}
