import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import OrvaneDlpUI 1.0

T.ScrollBar {
    id: bar

    implicitWidth: Constants.px(9)
    implicitHeight: Constants.px(9)
    padding: Constants.px(2)
    minimumSize: 0.1
    hoverEnabled: true
    visible: size < 1

    contentItem: Rectangle {
        radius: Constants.px(3)
        color: bar.pressed || bar.hovered ? Constants.dimText : Constants.faintText
    }
}
