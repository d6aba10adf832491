import QtQuick
import Brisko

TextSeiteInhalt {
    objectName: "ImpressumInhalt"
    name: "impressum"
}
