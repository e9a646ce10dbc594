import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// Files, history, and the tools that change a model. A tool is offered when its host object is registered.
Card {
    id: bar

    enum Tool { HOLE, HOLLOW, SPLIT, LETTERING, RANGING, LAYFLAT, MIRROR, HONEYCOMB }

    // -1 while none of these tools is active.
    property int current: -1

    readonly property var tools: [
        { icon: "hole", name: qsTr("Hole"), command: "Command.DrillPanel", panel: "qrc:/drill/drill/info.qml" },
        { icon: "hollow", name: qsTr("Hollow part"), command: "Command.HollowPanel", panel: "qrc:/hollow/hollow/hollowPanel.qml" },
        { icon: "split", name: qsTr("Split"), command: "Command.SplitPanel", panel: "qrc:/split/split/split.qml" },
        { icon: "lettering", name: qsTr("Lettering"), command: "Command.LetterPanel", panel: "qrc:/letter/letter/LetteringPanel.qml", keepsModels: true },
        { icon: "ranging", name: qsTr("Ranging"), command: "Command.DistancePanel", keepsModels: true },
        { icon: "lay-flat", name: qsTr("Lay Flat"), keys: "B", command: "Command.RotatePanel", start: "startFlattenByFace" },
        { icon: "mirror", name: qsTr("Mirror"), keys: "M", command: "Command.MirrorPanel" },
        { icon: "honeycomb", name: qsTr("Honeycomb"), command: "Command.HoneycombPanel", panel: "qrc:/honeycomb/HoneycombPanel.qml", keepsModels: true }
    ]

    function clearSelection() {
        current = -1
    }

    function press(index) {
        if (index === current)
            return leftToolBar.switchPickMode()
        const tool = tools[index]
        leftToolBar.current = -1
        current = index
        mainWindow.isNotAllowDeleteModel = tool.keepsModels === true
        VestaContext.obj(tool.command)[tool.start || "execute"]()
        toolPopup.source = tool.panel || ""
        mainWindow.focusSceneWhenFree()
    }

    function pressWhenEnabled(button) {
        if (button.visible && button.enabled)
            button.clicked()
    }

    function switchOtherOptMode(index) {
        pressWhenEnabled(modelButtons.itemAt(index))
    }

    function switchHistory() {
        pressWhenEnabled(historyButton)
    }

    height: Constants.px(58)
    radius: 0
    border.width: 0

    component GroupDivider: Divider {
        Layout.margins: Constants.px(6)
        Layout.topMargin: Constants.px(14)
        Layout.bottomMargin: Constants.px(14)
        vertical: true
        color: Constants.border
    }

    RowLayout {
        anchors { fill: parent; leftMargin: Constants.margin; rightMargin: Constants.margin }
        spacing: 0

        TopToolButton { iconName: "open"; name: qsTr("Open"); onClicked: zvkernel_io_manager.qOpen() }
        TopToolButton { iconName: "save"; name: qsTr("Save Project"); onClicked: mainWindow.project.saveZV3D() }
        GroupDivider {}
        TopToolButton {
            id: historyButton
            iconName: "history"
            name: qsTr("Recent Models")
            keys: "Ctrl+L"
            onClicked: {
                const history = VestaContext.obj("Command.historyModelsCmd")
                history.execute()
                mainWindow.requestMenuDialog(history, "ModelHistoryDlg")
            }
        }
        TopToolButton { iconName: "undo"; name: qsTr("Undo"); keysShown: qsTr(" (Ctrl+Z))"); enabled: zvkernel_undo.canUndo; onClicked: zvkernel_undo.undo() }
        TopToolButton { iconName: "redo"; name: qsTr("Redo"); keys: "Ctrl+Y"; enabled: zvkernel_undo.canRedo; onClicked: zvkernel_undo.redo() }
        GroupDivider {}
        Repeater {
            id: modelButtons
            model: 8

            TopToolButton {
                readonly property var tool: bar.tools[index]

                visible: VestaContext.obj(tool.command) !== null
                enabled: mainWindow.platformModels
                selected: bar.current === index
                iconName: tool.icon
                name: tool.name
                keys: tool.keys || ""
                onClicked: bar.press(index)
            }
        }
        Spacer {}
        TopToolButton {
            objectName: "printControl"
            visible: mainWindow.buildInfo.wifiEnabled
            iconName: "printer"
            name: qsTr("Print Control")
            onClicked: mainWindow.requestMenuDialog(null, "CloudAndWifiDlg")
        }
        TopToolButton {
            visible: mainWindow.buildInfo.zvcloudEnabled
            iconName: "cloud"
            name: qsTr("Downloads")
            onClicked: mainWindow.requestMenuDialog(zvkernel_zvcloud, "DownloadManagerDlg")
        }
        TopToolButton {
            visible: mainWindow.buildInfo.zvcloudEnabled
            iconName: "account"
            name: qsTr("Account")
            onClicked: mainWindow.requestMenuDialog(zvkernel_zvcloud.accountService, "AccountDlg")
        }
    }
    Divider { anchors.bottom: parent.bottom; width: parent.width }
}
