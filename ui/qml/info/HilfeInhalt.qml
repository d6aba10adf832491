import QtQuick
import Brisko

// Help page "Hilfe zum Thema"; its body is layoutHilfeBrisko.
TextSeiteInhalt {
    objectName: "HilfeInhalt"
    name: "hilfe"
    body.objectName: "layoutHilfeBrisko"
}
