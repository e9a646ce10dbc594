import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

ToolPanel {
    readonly property QtObject tool: VestaContext.obj("Command.ScalePanel")

    title: qsTr("Scale")
    implicitWidth: Constants.px(280)

    Repeater {
        model: 3

        AxisRow {
            BasicSpinBox {
                objectName: "size" + parent.axisName
                Layout.fillWidth: true
                from: 0.01
                to: 10000
                unit: "mm"
                value: tool.size["xyz"[index]]
                onEdited: tool.setSize(index, value)
            }
            BasicSpinBox {
                objectName: "percent" + parent.axisName
                Layout.fillWidth: true
                from: 0.01
                to: 1000000
                stepSize: 5
                unit: "%"
                value: tool.percent["xyz"[index]]
                onEdited: tool.setPercent(index, value)
            }
        }
    }
    BasicCheckBox { objectName: "scaleUniform"; Layout.fillWidth: true; text: qsTr("Keep proportions"); checked: tool.uniform; onToggled: tool.uniform = checked }
    ButtonRow {
        BasicButton { objectName: "scaleFit"; Layout.fillWidth: true; text: qsTr("Fit to platform"); onClicked: tool.fit() }
        BasicButton { objectName: "scaleReset"; Layout.fillWidth: true; text: qsTr("Reset"); onClicked: tool.reset() }
    }
}
