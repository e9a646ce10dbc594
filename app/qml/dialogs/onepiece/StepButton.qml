import QtQuick 2.15
import OrvaneDlpUI 1.0

// One step of the one-piece print, with a bar that fills as the step goes on.
BasicButton {
    id: step

    property real progress: 0  // 0 to 1
    property int duration: 4000  // ms that the bar takes to follow a change

    implicitWidth: Constants.px(80)
    implicitHeight: Constants.px(35)

    Rectangle {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        height: Constants.line * 3
        width: step.width * step.progress
        color: Constants.accent

        Behavior on width { NumberAnimation { duration: step.duration; easing.type: Easing.OutCubic } }
    }
}
