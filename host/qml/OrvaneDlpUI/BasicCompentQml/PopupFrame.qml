import QtQuick 2.15
import OrvaneDlpUI 1.0

// The background of a menu, list or dialog, with a soft shadow made of rings.
Rectangle {
    id: frame

    color: Constants.panel
    radius: Constants.px(8)
    border.color: Constants.border
    border.width: Constants.line

    Repeater {
        model: 6

        Rectangle {
            z: -1
            anchors.fill: parent
            anchors.margins: -Constants.px(2) * (index + 1)
            anchors.topMargin: anchors.margins / 2
            radius: frame.radius - anchors.margins
            color: "#0c000000"
        }
    }
}
