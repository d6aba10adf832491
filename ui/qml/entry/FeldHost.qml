import QtQuick

// Host of one entry field: a white rectangle with a silver outline, 40 high.
Rectangle {
    color: "white"
    border.color: "#C0C0C0"
    border.width: 1
    height: 40
}
