import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import OrvaneDlpUI 1.0

T.ProgressBar {
    id: bar

    implicitWidth: Constants.px(200)
    implicitHeight: Constants.px(6)
    to: 100

    background: Rectangle {
        radius: height / 2
        color: Constants.controlHover

        // Fills from the start of the line, the right in a mirrored window.
        Rectangle {
            anchors.left: parent.left
            width: bar.position * parent.width
            height: parent.height
            radius: parent.radius
            color: Constants.accent
        }
    }
}
