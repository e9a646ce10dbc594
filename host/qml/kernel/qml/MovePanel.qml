import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

ToolPanel {
    readonly property QtObject tool: VestaContext.obj("Command.MovePanel")

    title: qsTr("Move")

    Repeater {
        model: 3

        AxisRow {
            BasicSpinBox {
                objectName: "move" + parent.axisName
                Layout.fillWidth: true
                from: -2000
                to: 2000
                unit: "mm"
                value: tool.position["xyz"[index]]
                onEdited: tool.setPosition(index, value)
            }
        }
    }
    ButtonRow {
        Layout.topMargin: Constants.px(4)

        BasicButton { objectName: "moveCenter"; Layout.fillWidth: true; text: qsTr("Center"); onClicked: tool.center() }
        BasicButton { objectName: "moveBottom"; Layout.fillWidth: true; text: qsTr("Bottom"); onClicked: tool.bottom() }
    }
}
