import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import OrvaneDlpUI 1.0
import "../compent"

// The commands that have a key of their own, in every step of the work flow. Menus and tool bars share them.
Item {
    readonly property T.Action newProject: T.Action {
        objectName: "newProject"
        text: qsTr("New Project")
        shortcut: "Ctrl+N"
        enabled: Constants.bMainwindowEnabled && mainWindow.preparing
        onTriggered: zvkernel_undo.canUndo ? mainWindow.requestMenuDialog(mainWindow.project, "NewProjectMessageDlg")
                                           : mainWindow.project.newZV3D()
    }
    readonly property T.Action open: T.Action {
        objectName: "openFile"
        text: qsTr("Open")
        shortcut: "Ctrl+O"
        enabled: Constants.bMainwindowEnabled && mainWindow.curState !== WorkFlow.Supports
        onTriggered: zvkernel_io_manager.qOpen()
    }
    readonly property T.Action saveProject: T.Action {
        objectName: "saveProject"
        text: qsTr("Save Project")
        shortcut: "Ctrl+Shift+S"
        enabled: Constants.bMainwindowEnabled
        onTriggered: mainWindow.project.saveZV3D(false)
    }
    readonly property T.Action quit: T.Action {
        objectName: "quit"
        text: qsTr("Quit")
        onTriggered: mainWindow.close()
    }
    readonly property T.Action undo: T.Action {
        objectName: "undo"
        text: qsTr("Undo")
        shortcut: "Ctrl+Z"
        enabled: Constants.bMainwindowEnabled && zvkernel_undo.canUndo
        onTriggered: zvkernel_undo.undo()
    }
    readonly property T.Action redo: T.Action {
        objectName: "redo"
        text: qsTr("Redo")
        shortcut: "Ctrl+Y"
        enabled: Constants.bMainwindowEnabled && zvkernel_undo.canRedo
        onTriggered: zvkernel_undo.redo()
    }
    readonly property T.Action deleteModel: T.Action {
        objectName: "deleteModel"
        text: qsTr("Delete Model")
        shortcut: "Delete"
        enabled: Constants.bMainwindowEnabled && mainWindow.hasSelection && !mainWindow.isNotAllowDeleteModel
        onTriggered: mainWindow.spaceManager.deleteSelections()
    }
    readonly property T.Action selectAll: T.Action {
        objectName: "selectAll"
        text: qsTr("Select All")
        shortcut: "Ctrl+A"
        enabled: Constants.bMainwindowEnabled && (mainWindow.preparing || mainWindow.curState === WorkFlow.Supports)
        onTriggered: mainWindow.modelSelector.selectAllModels()
    }

    // Also from a dialog, which covers the window's own close button.
    Shortcut { sequences: ["Ctrl+Q", "Alt+F4"]; context: Qt.ApplicationShortcut; onActivated: quit.trigger() }
}
