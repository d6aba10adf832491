import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brisko

// The program's one window. It opens maximised; closing it asks first.
ApplicationWindow {
    id: fenster
    objectName: "hauptwin"
    title: "Brisko"
    width: 1280
    height: 800
    minimumWidth: 320
    minimumHeight: 480
    visible: true
    font.family: Stil.schrift

    Material.theme: Material.Light
    Material.accent: Stil.akzent
    Material.primary: Stil.kopfFarbe

    Hauptfenster {
        anchors.fill: parent
    }

    onClosing: (close) => { close.accepted = Thauptwin.FormCloseQuery() }

    Connections {
        target: Thauptwin
        function onFensterSchliessen() { fenster.close() }
    }

    Component.onCompleted: {
        fenster.showMaximized()
        Thauptwin.FormShow()
    }
}
