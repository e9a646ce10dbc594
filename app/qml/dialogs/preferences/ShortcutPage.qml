import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

ColumnLayout {
    id: page

    property int group: 0
    readonly property var groups: [
        { name: qsTr("File"), entries: [
            [qsTr("New Project"), "Ctrl + N"],
            [qsTr("Open Project"), "Ctrl + O"],
            [qsTr("Save Project"), qsTr("Ctrl + Shlft + S")],
            [qsTr("Open File"), "Ctrl + O"],
            [qsTr("Save Model"), "Ctrl + S"],
            [qsTr("Recent Models"), "Ctrl + L"]
        ].concat(mainWindow.buildInfo.zvcloudEnabled ? [[qsTr("Model Library"), "Alt + M"]] : []) },
        { name: qsTr("Function"), entries: [
            [qsTr("Move"), "T"],
            [qsTr("Rotate"), "R"],
            [qsTr("Scale"), "Ctrl + R"],
            [qsTr("Clone"), "Alt + C"],
            [qsTr("Auto Layout"), "Shift + A"],
            [qsTr("Lay Flat"), "B"],
            [qsTr("Mirror"), "M"]
        ] },
        { name: qsTr("Easy-to-use"), entries: [
            [qsTr("Center"), "F1"],
            [qsTr("Bottom"), "F2"],
            [qsTr("Copy"), "Ctrl + C"],
            [qsTr("Paste"), "Ctrl + V"],
            [qsTr("Move selected models X positive"), "D"],
            [qsTr("Move selected models X negative"), "A"],
            [qsTr("Move selected models Y positive"), "W"],
            [qsTr("Move selected models Y negative"), "S"],
            [qsTr("Rotate model CW on Z-axis."), "Q"],
            [qsTr("Rotate model CCW on Z-axis."), "E"],
            [qsTr("Rotate model CW on X-axis."), "X"],
            [qsTr("Rotate model CCW on X-axis."), "Shift + X"],
            [qsTr("Rotate model CW on Y-axis."), "Y"],
            [qsTr("Rotate model CCW on Y-axis."), "Shift + Y"],
            [qsTr("Quit"), "Ctrl + Q / Alt + F4"]
        ] },
        { name: qsTr("Views"), entries: [
            [qsTr("View ISO"), "Home / 5"],
            [qsTr("View Top"), "8"],
            [qsTr("View Bottom"), "2"],
            [qsTr("View Left"), "4"],
            [qsTr("View Right"), "6"],
            [qsTr("View Front"), "7/1"],
            [qsTr("View Back"), "9/3"],
            [qsTr("2D section Upward"), "↑"],
            [qsTr("2D section Downward"), "↓"],
            [qsTr("Zoom In"), "Ctrl + +"],
            [qsTr("Zoom Out"), "Ctrl + -"]
        ] },
        { name: qsTr("Edit"), entries: [
            [qsTr("Undo"), "Ctrl + Z"],
            [qsTr("Redo"), "Ctrl + Y"],
            [qsTr("Delete"), "Delete"],
            [qsTr("Select All Models"), "Ctrl + A"],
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
                checked: page.group === index
                onClicked: page.group = index
            }
        }
    }
    BasicListView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: page.groups[page.group].entries

        delegate: Item {
            width: ListView.view.width - Constants.margin
            height: Constants.px(34)

            BasicLabel { anchors { fill: parent; rightMargin: keyCap.width } text: modelData[0] }
            Rectangle {
                id: keyCap
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: Math.max(height, keys.implicitWidth + Constants.px(16))
                height: Constants.px(22)
                radius: Constants.px(4)
                color: Constants.control

                BasicLabel { id: keys; anchors.centerIn: parent; text: modelData[1]; font: Constants.smallFont }
            }
            Divider { anchors.bottom: parent.bottom; width: parent.width }
        }
    }
}
