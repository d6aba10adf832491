import QtQuick
import Brisko

TextSeite {
    objectName: "layoutKontakt"
    titel: "Kontakt"
    name: "kontakt"
}
