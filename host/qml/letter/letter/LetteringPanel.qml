import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// A click on a model writes the text there.
ToolPanel {
    readonly property QtObject tool: VestaContext.obj("Command.LetterPanel")

    title: qsTr("Lettering")
    needsSelection: false
    implicitWidth: Constants.px(280)

    FormRow {
        label: qsTr("Text")

        BasicTextField { objectName: "letterText"; text: tool.text; onEditingFinished: tool.text = text }
    }
    FormRow {
        label: qsTr("Size")

        BasicSpinBox { objectName: "letterSize"; from: 1; to: 50; stepSize: 0.5; decimals: 1; unit: "mm"; value: tool.size; onEdited: tool.size = value }
    }
    FormRow {
        label: qsTr("Letters")

        BasicComboBox {
            objectName: "letterStyle"
            model: [qsTr("Raised"), qsTr("Sunk")]
            currentIndex: (model, tool.raised ? 0 : 1)
            onActivated: tool.raised = index === 0
        }
    }
    FormRow {
        // How far raised letters stand out, or sunk ones go in.
        label: tool.raised ? qsTr("Height") : qsTr("Depth")

        BasicSpinBox { objectName: "letterDepth"; from: 0.2; to: 10; stepSize: 0.1; decimals: 1; unit: "mm"; value: tool.depth; onEdited: tool.depth = value }
    }
    Paragraph { Layout.fillWidth: true; text: qsTr("Click on a model to place the text.") }
}
