import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

ToolPanel {
    readonly property QtObject tool: VestaContext.obj("Command.RotatePanel")

    title: qsTr("Rotate")
    implicitWidth: Constants.px(264)

    Repeater {
        model: 3

        AxisRow {
            id: row

            BasicSpinBox {
                objectName: "rotate" + row.axisName
                Layout.fillWidth: true
                from: -360
                to: 360
                stepSize: 5
                unit: "°"
                value: tool.angles["xyz"[row.axis]]
                onEdited: tool.setAngle(row.axis, value)
            }
            Repeater {
                model: [-45, 45]

                BasicButton {
                    objectName: "turn" + row.axisName + modelData
                    implicitWidth: Constants.px(46)
                    implicitHeight: Constants.controlHeight
                    horizontalPadding: 0
                    font: Constants.smallFont
                    text: modelData < 0 ? "−45°" : "+45°"
                    onClicked: tool.turn(row.axis, modelData)
                }
            }
        }
    }
    BasicButton { objectName: "rotateReset"; Layout.fillWidth: true; Layout.topMargin: Constants.px(4); text: qsTr("Reset"); onClicked: tool.reset() }
}
