import QtQuick 2.15
import OrvaneDlpUI 1.0

// The background of a menu, list or dialog, with a soft shadow made of rings.
Rectangle {
    id: frame

    readonly property int shadowRings: 6
    readonly property int ringWidth: Constants.px(2)

    color: Constants.panel
    radius: Constants.px(8)
    border.color: Constants.border
    border.width: Constants.line

    // Drawn once into a texture: a software renderer would otherwise blend every ring over the whole frame in each
    // frame of the window, which costs more than all the rest of a dialog.
    Item {
        id: shadow

        readonly property int room: frame.shadowRings * frame.ringWidth

        z: -1
        anchors { fill: parent; margins: -room; topMargin: -room / 2 }
        layer.enabled: true

        Repeater {
            model: frame.shadowRings

            Rectangle {
                readonly property int reach: frame.ringWidth * (index + 1)

                anchors { fill: parent; margins: shadow.room - reach; topMargin: (shadow.room - reach) / 2 }
                radius: frame.radius + reach
                color: "#0c000000"
            }
        }
    }
}
