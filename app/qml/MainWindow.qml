import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtQuick.Window 2.15
import OrvaneDlpUI 1.0
import com.zvsw.RidodOvezad3A 1.0
import "compent"
import "leftbar"
import "menubar"
import "other"
import "rightmenu"
import "rightpanel"
import "topbar"

// The window and its work flow. Everything loaded below it reaches it as `mainWindow`.
T.ApplicationWindow {
    id: mainWindow

    property alias curState: titleBar.taskStatus
    property int closeStaus: CLOSESTAUS.SHOW
    property bool bisonepiceprint: false
    property bool isNotAllowDeleteModel: false
    readonly property bool sliceEnabled: spaceManager.inModelNumber > 0
    readonly property bool platformModels: spaceManager.modelNumber > 0
    readonly property bool hasSelection: modelSelector.selectedCount > 0
    readonly property bool preparing: curState === WorkFlow.Prepare

    readonly property QtObject kernelUI: VestaContext.obj("KernelUI")
    readonly property QtObject buildInfo: VestaContext.obj("BuildInfo")
    readonly property QtObject preferences: VestaContext.obj("Preferences")
    readonly property QtObject spaceManager: VestaContext.obj("SpaceManager")
    readonly property QtObject modelSelector: VestaContext.obj("ModelSelector")
    readonly property QtObject visualScene: VestaContext.obj("VisualScene")
    readonly property QtObject project: VestaContext.obj("Project")
    readonly property QtObject sliceFlow: VestaContext.obj("SliceFlow")
    readonly property QtObject printerController: VestaContext.obj("PrinterController")
    readonly property QtObject supportConfig: VestaContext.obj("SupportConfigController")

    function requestMenuDialog(receiver, name) {
        dialogHost.request(name, dialog => dialog.init(receiver))
    }

    function requestMenuDialogText(receiver, name, text) {
        dialogHost.request(name, dialog => dialog.initWithText(receiver, text))
    }

    // With `withLink`, the message offers to open the folder of what was saved last.
    function showStatusMessage(text, withLink) {
        statusMessage.text = text
        statusMessage.linkText = withLink ? qsTr("Open Local Folder") : ""
        statusMessage.open()
    }

    function showSaved(fileName) {
        showStatusMessage("\"" + fileName + "\" " + qsTr("Saved"), true)
    }

    function keyEventFuc(key, modifiers) {
        const is = (wantedKey, wantedModifiers) => key === wantedKey && modifiers === wantedModifiers
        if (key === Qt.Key_Escape) leftToolBar.closePanel()
        else if (is(Qt.Key_A, Qt.ShiftModifier)) leftToolBar.keySwitchMode(LeftToolBar.LAYOUT)
        else if (is(Qt.Key_B, Qt.NoModifier)) topToolBar.switchOtherOptMode(TopToolBar.LAYFLAT)
        else if (is(Qt.Key_C, Qt.AltModifier)) leftToolBar.keySwitchMode(LeftToolBar.CLONE)
        else if (is(Qt.Key_L, Qt.ControlModifier)) topToolBar.switchHistory()
        else if (is(Qt.Key_M, Qt.AltModifier)) leftToolBar.keySwitchMode(LeftToolBar.LIBRARY)
        else if (is(Qt.Key_M, Qt.NoModifier)) topToolBar.switchOtherOptMode(TopToolBar.MIRROR)
        else if (is(Qt.Key_R, Qt.ControlModifier)) leftToolBar.keySwitchMode(LeftToolBar.SCALE)
        else if (is(Qt.Key_R, Qt.NoModifier)) leftToolBar.keySwitchMode(LeftToolBar.ROTATE)
        else if (is(Qt.Key_T, Qt.NoModifier)) leftToolBar.switchPickMode()
        else if (is(Qt.Key_Up, Qt.NoModifier)) layerSlider.stepTop(1)
        else if (is(Qt.Key_Down, Qt.NoModifier)) layerSlider.stepTop(-1)
    }

    function supportKeyEvent(key, modifiers) {
        const supportFlow = VestaContext.obj("Command.SupportFlow")
        const workFlow = VestaContext.obj("Command.SupportWorkFlow")
        if (key === Qt.Key_Delete && supportFlow) supportFlow.shortCutDeleteSupport()
        else if (key === Qt.Key_E && modifiers === Qt.NoModifier && workFlow) workFlow.editSupport()
        else if (key === Qt.Key_Z && modifiers === Qt.ControlModifier) zvkernel_undo.undo()
        else if (key === Qt.Key_Y && modifiers === Qt.ControlModifier) zvkernel_undo.redo()
    }

    function requstRClickSow(type) {
        if (preparing)
            (type === 1 ? selectionMenu : sceneMenu).popup()
    }

    function doMinimized() {
        showMinimized()
    }

    function focusMainGLItem() {
        glItem.forceActiveFocus()
    }

    // A dialog that is still open keeps the keys.
    function focusSceneWhenFree() {
        if (!Array.from(T.Overlay.overlay.children).some(item => item.activeFocus))
            focusMainGLItem()
    }

    function checkModelRange() {
        if (!sliceEnabled)
            rangeQuestion.open()
        return sliceEnabled
    }

    function showReleaseNote(manual) {
        dialogHost.request("UpdateDlg", dialog => dialog.init(upToDateMessage, manual))
    }

    function showUploadFinishedNote() {
        requestMenuDialog(null, "UploadFinishedNoteDlg")
    }

    function popGLWarning() {
        requestMenuDialogText(null, "MessageSingleBtnDlg", qsTr("The openGL version is too low,which will affect the performance of some software.Please update the graphics card driver."))
    }

    function closeAccpet() {
        closeStaus = CLOSESTAUS.CLOSE
        if (preferences.exitLogin)
            zvkernel_zvcloud.accountService.logout()
        close()
    }

    function selectProfileForWizard() {
        const printer = printerController
        if (printer.currentProfilesIndex < 0)
            printer.changeCurrentProfile(printer.profiles[0], printer.thicknessLists[printer.curThincknessIndex])
        supportConfig.setfrontThickness(printer.thicknessLists[printer.curThincknessIndex])
        supportConfig.setfrontResinName(printer.profiles[Math.max(0, printer.currentProfilesIndex)])
        printer.CurrentProfilecheck()
    }

    function enterState() {
        isNotAllowDeleteModel = false
        switch (curState) {
        case WorkFlow.Prepare:
            sidePanel.supportsShown = false
            leftToolBar.activate(LeftToolBar.MOVE)
            break
        case WorkFlow.Parameters:
            leftToolBar.activate(LeftToolBar.CLONE)
            toolPopup.source = ""
            sidePanel.supportsShown = false
            bisonepiceprint ? selectProfileForWizard() : requestMenuDialog(null, "SelectParameterDlg")
            break
        case WorkFlow.Supports:
        case WorkFlow.Layout:
            leftToolBar.activate(LeftToolBar.MOVE)  // a tool such as "Lay Flat" must not stay active unseen
            toolPopup.source = ""
            sidePanel.supportsShown = curState === WorkFlow.Supports
            isNotAllowDeleteModel = true
            break
        case WorkFlow.Export:
            leftToolBar.activate(LeftToolBar.CLONE)
            if (!platformModels || !checkModelRange())
                return
            sidePanel.supportsShown = false
            isNotAllowDeleteModel = true
            break
        }
        kernelUI.setCurViewState(curState)
    }

    // Mirrors the whole window, dialogs and menus included, for a language written from right to left.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true
    title: buildInfo.softwareName
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowMinimizeButtonHint
    color: Constants.window
    font: Constants.font
    minimumWidth: Math.min(Constants.px(1280), maximumWidth)
    minimumHeight: Math.min(Constants.px(720), maximumHeight)
    maximumWidth: Screen.desktopAvailableWidth
    maximumHeight: Screen.desktopAvailableHeight
    width: Math.max(minimumWidth, Math.round(0.85 * maximumWidth))
    height: Math.max(minimumHeight, Math.round(0.85 * maximumHeight))

    onCurStateChanged: enterState()

    onClosing: {
        close.accepted = closeStaus === CLOSESTAUS.CLOSE
        if (close.accepted)
            return
        if (project.hasAnyNeedSave())
            closeProjectQuestion.open()
        else
            Qt.callLater(closeAccpet)
    }

    Component.onCompleted: {
        if (!zvkernel_device_util.isDesktopGL())
            popGLWarning()
        VestaContext.setGlItem(glItem)
        kernelUI.leftToolbar = leftToolBar
        kernelUI.appWindow = mainWindow
        kernelUI.footer = statusBar
        kernelUI.glMainView = glItem
        kernelUI.menuBar = titleBar.menuBar
        kernelUI.toptoolBar = topToolBar
        glItem.visible = true
        focusMainGLItem()
        kernelUI.setShortCutEnabled(true)
        statusBar.executor = zvkernel_job_executor
        leftToolBar.activate(LeftToolBar.MOVE)

        if (kernelUI.silentLaunchSoftware())
            showUploadFinishedNote()
        else if (zvkernel_zvcloud.upgradeService.autoCheck)
            showReleaseNote(false)
        showNormal()
        showMaximized()
    }

    Connections {
        target: mainWindow.spaceManager

        function onModelNumberChanged() {
            if (mainWindow.curState !== WorkFlow.Supports && mainWindow.curState !== WorkFlow.Layout)
                mainWindow.curState = WorkFlow.Prepare
        }
    }
    Connections {
        target: mainWindow.kernelUI

        function onDialogRequested(receiver, name, text) {
            text ? mainWindow.requestMenuDialogText(receiver, name, text) : mainWindow.requestMenuDialog(receiver, name)
        }
    }
    Connections {
        target: VestaContext.obj("SupportManager")
        ignoreUnknownSignals: true

        function onNeedDeleteSupport() { mainWindow.requestMenuDialog(target, "DeleteSupportDlg") }
    }
    Connections {
        target: mainWindow.sliceFlow

        function onSaveSuccess(fileName) { mainWindow.showSaved(fileName) }
    }
    Connections {
        target: VestaContext.obj("Command")

        function onSaveSuccess(fileName) { mainWindow.showSaved(fileName) }
    }

    Actions { id: actions }

    TitleBar {
        id: titleBar
        width: parent.width
    }

    FocusScope {
        id: workArea

        readonly property var focused: mainWindow.activeFocusItem
        readonly property bool buttonWasClicked: activeFocus && focused instanceof T.AbstractButton && !focused.pressed && !focused.visualFocus

        function returnKeys() {
            if (buttonWasClicked)
                mainWindow.focusMainGLItem()
        }

        anchors { fill: parent; topMargin: titleBar.height }
        focus: true
        enabled: Constants.bMainwindowEnabled

        // A finished entry or a click in a panel gives the keys back to the scene.
        onButtonWasClickedChanged: if (buttonWasClicked) Qt.callLater(returnKeys)
        Keys.onReturnPressed: mainWindow.focusMainGLItem()
        Keys.onEnterPressed: mainWindow.focusMainGLItem()
        Keys.onEscapePressed: mainWindow.focusMainGLItem()

        QuickScene3DWrapper {
            id: glItem

            objectName: "gLQuickItem"
            anchors { fill: parent; rightMargin: sidePanel.width }
            visible: false
            topInset: topToolBar.visible ? topToolBar.height : 0
            onActiveFocusChanged: mainWindow.kernelUI.setShortCutEnabled(activeFocus)
        }
        EmptySceneHint {
            anchors.centerIn: glItem
            visible: !mainWindow.platformModels && mainWindow.preparing && Constants.bMainwindowEnabled
        }
        TopToolBar {
            id: topToolBar
            anchors { left: glItem.left; right: glItem.right }
            visible: mainWindow.preparing
        }
        LeftToolBar {
            id: leftToolBar
            anchors { left: glItem.left; leftMargin: Constants.margin }
            y: topToolBar.height + Constants.margin
            visible: mainWindow.preparing
            enabled: Constants.bLeftToolBarEnabled
        }
        ViewButtons {
            id: viewButtons
            anchors { right: glItem.right; rightMargin: Constants.px(32) }
            y: glItem.topInset + cubeSize + Constants.gap
            view: glItem
        }
        LayerSlider {
            id: layerSlider
            anchors { right: glItem.right; top: viewButtons.bottom; topMargin: Constants.px(20) }
            height: Math.min(Constants.px(520), parent.height - y - Constants.px(24))
            visible: mainWindow.platformModels
        }
        InfoBox {
            anchors { left: glItem.left; bottom: parent.bottom; margins: Constants.px(16) }
        }
        LcdUsageScale {
            anchors { horizontalCenter: glItem.horizontalCenter; bottom: parent.bottom; bottomMargin: Constants.px(16) }
            visible: mainWindow.printerController.isdispPlottingScale
        }
        Loader {
            id: toolPopup
            objectName: "toolPopup"
            anchors { left: leftToolBar.right; leftMargin: Constants.gap; top: leftToolBar.top }
            // The pick tool is always active, so its panel keeps out of the way until it has something to show.
            visible: mainWindow.preparing && (mainWindow.hasSelection || leftToolBar.current !== LeftToolBar.MOVE)
            onLoaded: item.closeRequested.connect(() => Qt.callLater(leftToolBar.closePanel))
        }
        Loader {
            anchors { left: glItem.left; top: parent.top; margins: Constants.margin }
            source: mainWindow.curState === WorkFlow.Layout ? "qrc:/kernel/qml/LayoutPanel.qml" : ""
            onLoaded: item.closeVisible = false
        }
        SidePanel {
            id: sidePanel
            anchors { top: parent.top; right: parent.right; bottom: parent.bottom }
        }
        DropArea {
            anchors.fill: parent
            onDropped: mainWindow.kernelUI.openFileWithDrop(drop.urls)
        }
    }

    ResizeEdges { anchors.fill: parent }

    SelectionMenu { id: selectionMenu }
    SceneMenu { id: sceneMenu }
    JobStatusBar { id: statusBar }
    DialogHost { id: dialogHost; objectName: "allMenuDialog" }
    DialogContext { id: dialogContext }

    // A result is mostly about the scene, so its note keeps to the top of the view: in the middle of the window it
    // would hide a model that stands alone on the platform.
    StatusMessage {
        id: statusMessage

        readonly property real viewTop: titleBar.height + glItem.topInset + Constants.margin

        x: Math.max(Constants.margin, Math.round(glItem.x + (glItem.width - width) / 2))
        y: Math.max(0, Math.min(viewTop, parent.height - height - Constants.margin))
        onLinkAccepted: zvkernel_io_manager.openLastSaveFolder()
    }
    BasicMessageDialog {
        id: rangeQuestion
        objectName: "rangeQuestion"
        iconName: "warning"
        // The joining punctuation differs between languages, so it is a text of its own.
        text: qsTr("%1,%2?", "a finding, then a question about it")
              .arg(qsTr("The model exceeds the printing platform")).arg(qsTr("Continue"))
        cancelText: qsTr("Cancel")
        onAccepted: if (mainWindow.bisonepiceprint) mainWindow.sliceFlow.saveSlicerFile(true)
        onCancelled: mainWindow.curState = WorkFlow.Layout
        onDismissed: cancelled()
    }
    BasicMessageDialog {
        id: closeProjectQuestion
        objectName: "closeProjectQuestion"
        text: qsTr("The project has unsaved changes. Do you want to save it?")
        acceptText: qsTr("Save")
        cancelText: qsTr("Cancel")
        otherText: qsTr("Don't Save")
        onAccepted: mainWindow.project.saveBeforeClosing()
        onOtherChosen: mainWindow.closeAccpet()
    }
    Connections {
        target: mainWindow.project

        function onSavedForClosing() { mainWindow.closeAccpet() }
    }
    BasicMessageDialog {
        id: upToDateMessage
        text: qsTr("This is the latest version.")
    }
}
