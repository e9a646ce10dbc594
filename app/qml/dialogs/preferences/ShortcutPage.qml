import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

ColumnLayout {
    id: page

    property int group: 0
    // A command without a key of its own keeps its row, with no key beside it.
    readonly property var groups: [
        { name: qsTr("File"), entries: [
            [qsTr("New Project"), KeyNames.shown("Ctrl+N", true)],
            [qsTr("Open Project"), ""],
            [qsTr("Save Project"), qsTr("Ctrl + Shlft + S")],
            [qsTr("Open File"), KeyNames.shown("Ctrl+O", true)],
            [qsTr("Save Model"), KeyNames.shown("Ctrl+S", true)],
            [qsTr("Recent Models"), KeyNames.shown("Ctrl+L", true)]
        ].concat(mainWindow.buildInfo.zvcloudEnabled ? [[qsTr("Model Library"), KeyNames.shown("Alt+M", true)]] : []) },
        { name: qsTr("Function"), entries: [
            [qsTr("Move"), "T"],
            [qsTr("Rotate"), "R"],
            [qsTr("Scale"), KeyNames.shown("Ctrl+R", true)],
            [qsTr("Clone"), KeyNames.shown("Alt+C", true)],
            [qsTr("Auto Layout"), KeyNames.shown("Shift+A", true)],
            [qsTr("Lay Flat"), "B"],
            [qsTr("Mirror"), "M"]
        ] },
        { name: qsTr("Easy-to-use"), entries: [
            [qsTr("Center"), "F1"],
            [qsTr("Bottom"), "F2"],
            [qsTr("Copy"), KeyNames.shown("Ctrl+C", true)],
            [qsTr("Paste"), KeyNames.shown("Ctrl+V", true)],
            [qsTr("Move selected models X positive"), "D"],
            [qsTr("Move selected models X negative"), "A"],
            [qsTr("Move selected models Y positive"), "W"],
            [qsTr("Move selected models Y negative"), "S"],
            [qsTr("Rotate model CW on Z-axis."), "Q"],
            [qsTr("Rotate model CCW on Z-axis."), "E"],
            [qsTr("Rotate model CW on X-axis."), "X"],
            [qsTr("Rotate model CCW on X-axis."), KeyNames.shown("Shift+X", true)],
            [qsTr("Rotate model CW on Y-axis."), "Y"],
            [qsTr("Rotate model CCW on Y-axis."), KeyNames.shown("Shift+Y", true)],
            [qsTr("Quit"), KeyNames.shown("Ctrl+Q/Alt+F4", true)]
        ] },
        { name: qsTr("Views"), entries: [
            [qsTr("View ISO"), KeyNames.shown("Home/5", true)],
            [qsTr("View Top"), "8"],
            [qsTr("View Bottom"), "2"],
            [qsTr("View Left"), "4"],
            [qsTr("View Right"), "6"],
            [qsTr("View Front"), "7/1"],
            [qsTr("View Back"), "9/3"],
            [qsTr("2D section Upward"), "↑"],
            [qsTr("2D section Downward"), "↓"],
            [qsTr("Zoom In"), KeyNames.shown("Ctrl++", true)],
            [qsTr("Zoom Out"), KeyNames.shown("Ctrl+-", true)]
        ] },
        { name: qsTr("Edit"), entries: [
            [qsTr("Undo"), KeyNames.shown("Ctrl+Z", true)],
            [qsTr("Redo"), KeyNames.shown("Ctrl+Y", true)],
            [qsTr("Delete"), KeyNames.shown("Delete", true)],
            [qsTr("Select All Models"), KeyNames.shown("Ctrl+A", true)],
            [qsTr("Select/Deselect Model"), qsTr("Ctrl + 左键")]
        ] }
    ]

    spacing: Constants.margin

    RowLayout {
        Layout.fillHeight: false
        spacing: Constants.px(4)

        Repeater {
            model: 5

            BasicTabButton {
                objectName: "shortcutGroup" + index
                Layout.fillWidth: true
                text: page.groups[index].name
                selected: page.group === index
                onClicked: page.group = index
            }
        }
    }
    BasicListView {
        objectName: "shortcutList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: page.groups[page.group].entries

        delegate: Item {
            width: ListView.view.width - Constants.margin
            height: Constants.px(34)

            BasicLabel {
                objectName: "shortcutName" + index
                anchors { fill: parent; rightMargin: keyCap.visible ? keyCap.width : 0 }
                text: modelData[0]
            }
            Rectangle {
                id: keyCap
                visible: modelData[1] !== ""
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: Math.max(height, keys.implicitWidth + Constants.px(16))
                height: Constants.px(22)
                radius: Constants.px(4)
                color: Constants.control

                BasicLabel { id: keys; objectName: "shortcutKeys" + index; anchors.centerIn: parent; text: modelData[1]; font: Constants.smallFont }
            }
            Divider { anchors.bottom: parent.bottom; width: parent.width }
        }
    }
}
