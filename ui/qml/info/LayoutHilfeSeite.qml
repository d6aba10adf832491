import QtQuick
import Brisko

// Help page "Hilfe zum Thema"; its body is layoutHilfeBrisko.
TextSeite {
    objectName: "layoutHilfe"
    titel: "Hilfe zum Thema"
    name: "hilfe"
    body.objectName: "layoutHilfeBrisko"
}
