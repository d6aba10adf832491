import QtQuick
import Brisko

// Placeholder body of the view of one QSO; its screen replaces this file.
Rectangle {
    objectName: "QSOAnsichtInhalt"
    color: "white"
}
