import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: fenster
    objectName: "hauptwin"
    title: "Brisko"
    width: 400
    height: 720
    visible: true
}
