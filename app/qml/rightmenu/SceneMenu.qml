import QtQuick 2.15
import OrvaneDlpUI 1.0

// The right-click menu when nothing is selected.
BasicMenu {
    objectName: "sceneMenu"

    BasicMenuItem { action: actions.selectAll; text: qsTr("Choose all") }
    BasicMenuItem {
        objectName: "deleteAll"
        text: qsTr("Delete all")
        enabled: !mainWindow.isNotAllowDeleteModel
        onTriggered: mainWindow.spaceManager.deleteAll()
    }
    BasicMenuSeparator {}
    BasicMenuItem { action: actions.open; text: qsTr("Open file") }
    BasicMenuItem { text: qsTr("Recent Models"); keys: "Ctrl+L"; onTriggered: topToolBar.switchHistory() }
    BasicMenuSeparator {}
    BasicMenuItem { text: qsTr("View ISO"); keys: "Home/5"; onTriggered: mainWindow.visualScene.resetIndicatorAngle() }
    BasicMenuItem { objectName: "showAll"; text: qsTr("Show all"); onTriggered: mainWindow.spaceManager.showAll() }
}
