import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// A click on a model drills a hole of this size along the surface normal.
ToolPanel {
    readonly property QtObject tool: VestaContext.obj("Command.DrillPanel")

    title: qsTr("Hole")
    needsSelection: false
    implicitWidth: Constants.px(280)

    FormRow {
        label: qsTr("Diameter")

        BasicSpinBox {
            objectName: "holeDiameter"
            from: 0.5
            to: 20
            stepSize: 0.5
            decimals: 1
            unit: "mm"
            value: tool.diameter
            onEdited: tool.diameter = value
        }
    }
    FormRow {
        label: qsTr("Depth")

        BasicSpinBox {
            objectName: "holeDepth"
            from: 0.5
            to: 50
            stepSize: 0.5
            decimals: 1
            unit: "mm"
            value: tool.depth
            onEdited: tool.depth = value
        }
    }
    Paragraph {
        objectName: "holeHint"
        Layout.fillWidth: true
        text: qsTr("Click on a model to drill a hole into it.")
    }
}
