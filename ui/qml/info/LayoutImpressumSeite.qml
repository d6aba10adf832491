import QtQuick
import Brisko

TextSeite {
    objectName: "layoutImpressum"
    titel: "Impressum"
    name: "impressum"
}
