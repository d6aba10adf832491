import QtQuick
import Brisko

TextSeiteInhalt {
    objectName: "KontaktInhalt"
    name: "kontakt"
}
