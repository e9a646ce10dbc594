import QtQuick 2.15
import OrvaneDlpUI 1.0

// The placement tools.
Card {
    id: bar

    enum Tool { LIBRARY, MOVE, ROTATE, SCALE, CLONE, LAYOUT }

    // -1 while a tool of the top bar is active.
    property int current: -1

    readonly property var tools: [
        { icon: "library", name: qsTr("Library"), keys: "Alt+M", command: "Command.MovePanel", panel: "qrc:/OrvaneDlpUI/Zvcloud/ModelLibraryPopup.qml" },
        { icon: "move", name: qsTr("Move"), keys: "T", command: "Command.MovePanel", panel: "qrc:/kernel/qml/MovePanel.qml" },
        { icon: "rotate", name: qsTr("Rotate"), keys: "R", command: "Command.RotatePanel", panel: "qrc:/kernel/qml/RotatePanel.qml" },
        { icon: "scale", name: qsTr("Scale"), keys: "Ctrl+R", command: "Command.ScalePanel", panel: "qrc:/kernel/qml/ScalePanel.qml" },
        { icon: "clone", name: qsTr("Clone"), keys: "Alt+C", command: "Command.ClonePanel", panel: "qrc:/kernel/qml/Clone.qml" },
        { icon: "layout", name: qsTr("Auto Layout"), keys: "Shift+A", command: "Command.LayoutPanel", panel: "qrc:/kernel/qml/LayoutPanel.qml" }
    ]

    // Makes `tool` the current one, whatever the state of its button.
    function activate(tool) {
        topToolBar.clearSelection()
        current = tool
        toolPopup.source = tools[tool].panel
        mainWindow.isNotAllowDeleteModel = false
        VestaContext.obj(tools[tool].command).execute()
        mainWindow.focusSceneWhenFree()
    }

    function press(tool) {
        activate(tool === current && tool !== LeftToolBar.LIBRARY ? LeftToolBar.MOVE : tool)
    }

    function keySwitchMode(tool) {
        const button = buttons.itemAt(tool)
        if (button.visible && button.enabled)
            press(tool)
    }

    function switchPickMode() {
        if (mainWindow.preparing)
            activate(LeftToolBar.MOVE)
    }

    function closePanel() {
        const wasPickTool = current === LeftToolBar.MOVE
        switchPickMode()
        if (wasPickTool)
            toolPopup.source = ""
    }

    width: column.width + 2 * column.x
    height: column.height + 2 * column.y

    Column {
        id: column
        x: Constants.px(6)
        y: x
        spacing: Constants.px(10)

        Repeater {
            id: buttons
            model: 6

            IconButton {
                readonly property var tool: bar.tools[index]

                objectName: "tool_" + tool.icon
                width: Constants.px(48)
                height: width
                radius: Constants.px(8)
                visible: index !== LeftToolBar.LIBRARY || mainWindow.buildInfo.zvcloudEnabled
                enabled: index === LeftToolBar.LIBRARY || mainWindow.platformModels
                selected: bar.current === index && mainWindow.platformModels
                iconName: tool.icon
                iconSize: Constants.px(24)
                text: tool.name + " (" + KeyNames.shown(tool.keys) + ")"
                detail: TipTextObject.tipText(tool.icon)
                tipBeside: true
                onClicked: bar.press(index)
            }
        }
    }
    Connections {
        target: mainWindow

        function onPlatformModelsChanged() {
            if (!mainWindow.platformModels)
                bar.switchPickMode()
        }
    }
}
