import QtQuick

// One of the program's own SVG pictures from qml/images/, drawn sharp at its size.
Image {
    property string name
    // Pictures decorate; the control around one carries the name.
    Accessible.ignored: true
    source: name.length > 0 ? "qrc:/Brisko/qml/images/" + name + ".svg" : ""
    sourceSize.width: width
    sourceSize.height: height
    fillMode: Image.PreserveAspectFit
    smooth: true
}
