import QtQuick
import Brisko

// Placeholder body of the export screen; its screen replaces this file.
Rectangle {
    objectName: "QSOExportInhalt"
    color: "white"
}
