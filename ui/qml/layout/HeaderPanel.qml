import QtQuick
import QtQuick.Controls
import Brisko

// The header bar of a screen or box (LayoutPanelZurueck): 48 high, dark grey
// (mode 0) or blue (mode 1), white title at the left. Items declared inside
// it line up at the right. The own close button stays hidden on screens.
Rectangle {
    id: panel
    property int modus: 0
    property alias titel: titelLabel.text
    property string titelName: ""
    property string schliessenName: ""
    property bool schliessenSichtbar: false
    default property alias rechts: rechtsReihe.data
    signal zurueck()

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.top: parent ? parent.top : undefined
    height: Stil.leistenHoehe
    // The blue is the darkest shade of its hue that carries white text at 4.5 : 1.
    color: modus === 1 ? Stil.auswahlBlau : Stil.kopfFarbe

    Label {
        id: titelLabel
        objectName: panel.titelName
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, (rechtsReihe.x > 0 ? rechtsReihe.x : parent.width) - 20
                           - (schliessen.visible ? schliessen.width + 10 : 0))
        color: Stil.aufDunkel
        font.pixelSize: Math.round(Stil.basis * Stil.faktorKopf)
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignLeft
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        wrapMode: Text.NoWrap
    }
    Row {
        id: rechtsReihe
        anchors.right: schliessen.visible ? schliessen.left : parent.right
        anchors.rightMargin: 10
        height: parent.height
        spacing: 0
    }
    ToolButton {
        id: schliessen
        objectName: panel.schliessenName
        visible: panel.schliessenSichtbar
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        icon.source: "qrc:/Brisko/qml/images/schliessen.svg"
        icon.color: Stil.aufDunkel
        display: AbstractButton.IconOnly
        Accessible.name: panel.titel.length > 0 ? panel.titel + " schließen" : "Schließen"
        onClicked: panel.zurueck()
        // A wider touch area than the picture.
        MouseArea {
            anchors.fill: parent
            anchors.leftMargin: -20
            anchors.topMargin: -20
            anchors.rightMargin: -20
            onClicked: panel.zurueck()
        }
    }
}
