import QtQuick
import Brisko

// Placeholder body of the logbook list; its screen replaces this file.
Rectangle {
    objectName: "LogbuchInhalt"
    color: "white"
}
