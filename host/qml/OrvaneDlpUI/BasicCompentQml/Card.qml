import QtQuick 2.15
import OrvaneDlpUI 1.0

// A surface that floats over the scene, and keeps the pointer from reaching it.
Rectangle {
    color: Constants.panel
    radius: Constants.cardRadius
    border.color: Constants.border
    border.width: Constants.line

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel.accepted = true
    }
}
