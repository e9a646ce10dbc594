import QtQuick 2.15
import OrvaneDlpUI 1.0

// One of the files in host/icons, in one colour.
Image {
    property string name
    property color color: Constants.text
    property int size: Constants.iconSize

    width: size
    height: size
    sourceSize: Qt.size(size, size)
    source: name ? "image://icon/" + name + "/" + color.toString().slice(-6) : ""
}
