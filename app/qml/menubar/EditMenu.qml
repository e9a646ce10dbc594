import QtQuick 2.15
import OrvaneDlpUI 1.0

BasicMenu {
    objectName: "editMenu"
    title: qsTr("Edit")

    BasicMenuItem { action: actions.undo }
    BasicMenuItem { action: actions.redo }
    BasicMenuSeparator {}
    BasicMenuItem { action: actions.deleteModel }
    BasicMenuItem { action: actions.selectAll }
    BasicMenuItem {
        objectName: "deselectAll"
        text: qsTr("Deselect All")
        enabled: !mainWindow.isNotAllowDeleteModel
        onTriggered: {
            mainWindow.modelSelector.selectNone()
            mainWindow.visualScene.requestUpdateScene()
        }
    }
}
