import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// Hollows the selected models, or all of them, into columns that carry the wall.
ToolPanel {
    readonly property QtObject tool: VestaContext.obj("Command.HoneycombPanel")

    title: qsTr("Honeycomb")
    needsSelection: false
    implicitWidth: Constants.px(280)

    FormRow {
        label: qsTr("Wall thickness")

        BasicSpinBox {
            objectName: "honeycombWall"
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
            objectName: "honeycombPrecision"
            from: 0.01
            to: 1
            stepSize: 0.01
            value: tool.precision
            onEdited: tool.precision = value
        }
    }
    Paragraph { text: qsTr("Higher is finer, and slower."); font: Constants.smallFont; color: Constants.dimText }
    FormRow {
        label: qsTr("Columns")

        BasicComboBox {
            objectName: "honeycombShape"
            model: [qsTr("Hexagonal"), qsTr("Square")]
            currentIndex: (model, tool.square ? 1 : 0)
            onActivated: tool.square = index === 1
        }
    }
    FormRow {
        label: qsTr("Column size")

        BasicSpinBox {
            objectName: "honeycombSize"
            from: 2
            to: 30
            stepSize: 0.5
            decimals: 1
            unit: "mm"
            value: tool.columnSize
            onEdited: tool.columnSize = value
        }
    }
    FormRow {
        label: qsTr("Column gap")

        BasicSpinBox {
            objectName: "honeycombGap"
            from: 0.4
            to: 5
            stepSize: 0.1
            decimals: 1
            unit: "mm"
            value: tool.columnGap
            onEdited: tool.columnGap = value
        }
    }
    BasicCheckBox {
        objectName: "honeycombToTop"
        Layout.fillWidth: true
        text: qsTr("Columns up to the top")
        checked: tool.columnsToTop
        onToggled: tool.columnsToTop = checked
    }
    FormRow {
        visible: !tool.columnsToTop
        label: qsTr("Column height")

        BasicSpinBox {
            objectName: "honeycombHeight"
            from: 1
            to: 500
            decimals: 1
            unit: "mm"
            value: tool.columnHeight
            onEdited: tool.columnHeight = value
        }
    }
    BasicCheckBox {
        objectName: "honeycombSideHoles"
        Layout.fillWidth: true
        text: qsTr("Side holes")
        checked: tool.sideHoles
        onToggled: tool.sideHoles = checked
    }
    FormRow {
        visible: tool.sideHoles
        label: qsTr("Hole spacing")

        BasicSpinBox {
            objectName: "honeycombHoleSize"
            from: 3
            to: 30
            stepSize: 0.5
            decimals: 1
            unit: "mm"
            value: tool.sideHoleSize
            onEdited: tool.sideHoleSize = value
        }
    }
    Paragraph {
        objectName: "honeycombHoleDiameter"
        visible: tool.sideHoles
        text: qsTr("Each hole is %1 mm across.").arg(tool.sideHoleDiameter.toFixed(1))
        font: Constants.smallFont
        color: Constants.dimText
    }
    BasicCheckBox {
        objectName: "honeycombOpenBottom"
        Layout.fillWidth: true
        text: qsTr("Open bottom")
        checked: tool.openBottom
        onToggled: tool.openBottom = checked
    }
    BasicButton {
        objectName: "honeycombStart"
        Layout.fillWidth: true
        primary: true
        text: qsTr("Hollow")
        onClicked: tool.hollow()
    }
}
