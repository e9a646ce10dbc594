import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import OrvaneDlpUI 1.0

T.RangeSlider {
    id: slider

    readonly property int knob: Constants.px(16)

    component Handle: Rectangle {
        property QtObject node
        property T.RangeSlider owner

        x: Math.round((owner.horizontal ? node.visualPosition : 0.5) * (owner.width - width))
        y: Math.round((owner.horizontal ? 0.5 : node.visualPosition) * (owner.height - height))
        width: Constants.px(16)
        height: width
        radius: width / 2
        color: node.pressed ? Constants.accentText : Constants.text
        border.color: Constants.accent
        border.width: Constants.px(3)
    }

    implicitWidth: Constants.px(horizontal ? 200 : 24)
    implicitHeight: Constants.px(horizontal ? 24 : 200)
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : Constants.disabledOpacity

    first.handle: Handle { owner: slider; node: slider.first }
    second.handle: Handle { owner: slider; node: slider.second }

    background: Item {
        Rectangle {
            anchors.centerIn: parent
            width: (slider.horizontal ? slider.width : slider.height) - slider.knob
            height: Constants.px(4)
            rotation: slider.horizontal ? 0 : -90
            radius: height / 2
            color: Constants.controlHover

            Rectangle {
                // A mirrored horizontal slider runs from the right.
                x: (slider.horizontal && slider.mirrored ? 1 - slider.second.position : slider.first.position) * parent.width
                width: (slider.second.position - slider.first.position) * parent.width
                height: parent.height
                color: Constants.accent
            }
        }
    }
}
