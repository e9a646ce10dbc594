import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// Hollows the selected models, or all of them when none is selected.
ToolPanel {
    readonly property QtObject tool: VestaContext.obj("Command.HollowPanel")

    title: qsTr("Hollow part")
    needsSelection: false
    implicitWidth: Constants.px(280)

    FormRow {
        label: qsTr("Wall thickness")

        BasicSpinBox {
            objectName: "hollowWall"
            from: 1.2
            to: 3
            stepSize: 0.1
            decimals: 1
            unit: "mm"
            value: tool.wallThickness
            onEdited: tool.wallThickness = value
        }
    }
    FormRow {
        label: qsTr("Precision")

        BasicSpinBox {
            objectName: "hollowPrecision"
            from: 0.01
            to: 1
            stepSize: 0.01
            value: tool.precision
            onEdited: tool.precision = value
        }
    }
    Paragraph { text: qsTr("Higher is finer, and slower."); font: Constants.smallFont; color: Constants.dimText }
    FormRow {
        label: qsTr("Infill")

        BasicComboBox {
            objectName: "hollowInfill"
            model: [qsTr("None"), qsTr("Cross pillars")]
            currentIndex: (model, tool.infill)
            onActivated: tool.infill = index
        }
    }
    FormRow {
        visible: tool.infill === 1
        label: qsTr("Density")

        BasicSpinBox {
            objectName: "hollowDensity"
            from: 20
            to: 30
            decimals: 0
            unit: "%"
            value: tool.density
            onEdited: tool.density = value
        }
    }
    BasicCheckBox {
        objectName: "hollowOpenBottom"
        Layout.fillWidth: true
        visible: tool.infill === 0
        text: qsTr("Open bottom")
        checked: tool.openBottom
        onToggled: tool.openBottom = checked
    }
    BasicButton {
        objectName: "hollowStart"
        Layout.fillWidth: true
        primary: true
        text: qsTr("Hollow")
        onClicked: tool.hollow()
    }
    BasicButton {
        objectName: "hollowFill"
        Layout.fillWidth: true
        text: qsTr("Fill solid")
        onClicked: tool.fillSolid()
    }
}
