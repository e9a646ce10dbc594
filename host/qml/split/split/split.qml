import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// Cuts the selected model across one axis into two closed models.
ToolPanel {
    readonly property QtObject tool: VestaContext.obj("Command.SplitPanel")

    title: qsTr("Split")
    implicitWidth: Constants.px(280)

    FormRow {
        label: qsTr("Across")

        BasicComboBox {
            objectName: "splitAxis"
            model: ["X", "Y", "Z"]
            currentIndex: tool.axis
            onActivated: tool.axis = index
        }
    }
    FormRow {
        label: qsTr("At")

        BasicSpinBox {
            objectName: "splitPosition"
            from: -1000
            to: 1000
            unit: "mm"
            value: tool.position
            onEdited: tool.position = value
        }
    }
    BasicButton {
        objectName: "splitStart"
        Layout.fillWidth: true
        primary: true
        text: qsTr("Split")
        onClicked: tool.split()
    }
}
