import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtQuick.Controls.Material
import Brisko

// The program's one window. It opens maximised; closing it asks first.
ApplicationWindow {
    id: fenster
    objectName: "hauptwin"
    title: "Brisko"
    // The whole desktop, also where no window manager maximises the window.
    x: 0
    y: 0
    width: Screen.desktopAvailableWidth > 0 ? Screen.desktopAvailableWidth : 1280
    height: Screen.desktopAvailableHeight > 0 ? Screen.desktopAvailableHeight : 800
    minimumWidth: 320
    minimumHeight: 480
    visible: true
    // Once the style's own label size is known, every control that sets
    // no size of its own follows the large-text factor too.
    font: Stil.basisGelesen ? Qt.font({ family: Stil.schrift, pixelSize: Stil.basis })
                            : Qt.font({ family: Stil.schrift })

    Material.theme: Stil.nacht ? Material.Dark : Material.Light
    color: Stil.seitenFlaeche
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
