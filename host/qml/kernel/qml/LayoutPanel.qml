import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

ToolPanel {
    readonly property QtObject tool: VestaContext.obj("Command.LayoutPanel")

    title: qsTr("Auto Layout")
    needsSelection: false

    FormRow {
        label: qsTr("Spacing")

        BasicSpinBox { objectName: "layoutSpacing"; to: 50; decimals: 1; unit: "mm"; value: tool.spacing; onEdited: tool.spacing = value }
    }
    FormRow {
        label: qsTr("Margin")

        BasicSpinBox { objectName: "layoutMargin"; to: 30; decimals: 1; unit: "mm"; value: tool.margin; onEdited: tool.margin = value }
    }
    BasicCheckBox { id: mayTurn; Layout.fillWidth: true; text: qsTr("Turn models to make room"); checked: true }
    BasicButton {
        objectName: "layoutStart"
        Layout.fillWidth: true
        primary: true
        text: qsTr("Arrange all")
        onClicked: tool.autoLayout(mayTurn.checked ? 0 : 1)
    }
}
