import QtQuick 2.15
import OrvaneDlpUI 1.0

// The background of a menu, list or dialog, with a soft shadow made of rings.
Rectangle {
    id: frame

    color: Constants.panel
    radius: Constants.px(8)
    border.color: Constants.border
    border.width: Constants.line

    // Each ring is only the band between its edge and the frame's, which it overlaps a pixel: filled, each would be
    // blended over the whole frame in every frame of the window, where the frame hides it anyway.
    Repeater {
        model: 6

        Rectangle {
            readonly property int reach: Constants.px(2) * (index + 1)

            z: -1
            anchors { fill: parent; margins: -reach; topMargin: -reach / 2 }
            radius: frame.radius + reach
            color: "transparent"
            border.width: reach + 1
            border.color: "#0c000000"
        }
    }
}
