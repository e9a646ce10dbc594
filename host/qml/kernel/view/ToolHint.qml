import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// What a tool without a panel has to say, and the axes of the mirror tool.
Card {
    id: hint

    readonly property QtObject mirrorTool: VestaContext.obj("Command.MirrorPanel")
    readonly property bool hasSelection: VestaContext.obj("ModelSelector").selectedCount > 0
    readonly property string text: !mirrorTool.active ? VestaContext.obj("SceneInput").hint
                                 : hasSelection ? qsTr("Mirror along") : qsTr("Select a model first.")

    visible: text !== ""
    width: row.implicitWidth + Constants.px(28)
    height: Constants.px(44)

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: Constants.px(6)

        BasicLabel { objectName: "toolHint"; Layout.rightMargin: Constants.px(4); text: hint.text }
        Repeater {
            model: hint.mirrorTool.active && hint.hasSelection ? Constants.axisNames : []

            BasicButton {
                objectName: "mirror" + modelData
                implicitWidth: Constants.px(44)
                implicitHeight: Constants.controlHeight
                text: modelData
                onClicked: hint.mirrorTool.mirror(index)
            }
        }
    }
}
