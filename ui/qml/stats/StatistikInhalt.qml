import QtQuick
import Brisko

Item {
}
