import QtQuick 2.15
import OrvaneDlpUI 1.0

// The colours for a screen's hours of use. A click reads off a value.
Card {
    id: scale

    readonly property int mostHours: 1200
    property int marked: -1

    width: Constants.px(360)
    height: Constants.px(76)

    BasicLabel { x: bar.x; y: Constants.px(10); width: bar.width; text: qsTr("LCD Usage time statistics"); font: Constants.smallFont }
    Rectangle {
        id: bar
        objectName: "lcdUsageBar"
        x: Constants.px(16)
        y: Constants.px(34)
        width: parent.width - 2 * x
        height: Constants.px(10)
        radius: height / 2
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop { position: 0; color: Constants.success }
            GradientStop { position: 0.5; color: Constants.warning }
            GradientStop { position: 1; color: Constants.danger }
        }

        MouseArea { anchors.fill: parent; onClicked: scale.marked = Math.round(mouse.x / width * scale.mostHours) }
        Rectangle {
            visible: scale.marked >= 0
            x: scale.marked / scale.mostHours * parent.width - width / 2
            anchors.verticalCenter: parent.verticalCenter
            width: Constants.px(3)
            height: Constants.px(18)
            color: Constants.text
        }
    }
    BasicLabel { anchors { right: bar.right } y: Constants.px(10); visible: scale.marked >= 0; text: scale.marked; font: Constants.smallFont }
    Repeater {
        model: 5

        BasicLabel {
            x: bar.x + (bar.width - width) * index / 4
            y: Constants.px(52)
            text: scale.mostHours * index / 4
            font: Constants.smallFont
            color: Constants.dimText
        }
    }
}
