import QtQuick 2.15
import OrvaneDlpUI 1.0
import "../leftbar"
import "../topbar"

// The right-click menu of a selection.
BasicMenu {
    objectName: "selectionMenu"

    BasicMenuItem { action: actions.deleteModel }
    BasicMenuSeparator {}
    BasicMenuItem { text: qsTr("Rotate"); keys: "R"; onTriggered: leftToolBar.activate(LeftToolBar.ROTATE) }
    BasicMenuItem { text: qsTr("Lay Flat"); keys: "B"; onTriggered: topToolBar.switchOtherOptMode(TopToolBar.LAYFLAT) }
    BasicMenuItem { text: qsTr("Auto Layout"); keys: "Shift+A"; onTriggered: leftToolBar.activate(LeftToolBar.LAYOUT) }
    BasicMenuSeparator {}
    BasicMenuItem { objectName: "hide"; text: qsTr("Hide"); onTriggered: mainWindow.spaceManager.hideSelects() }
    BasicMenuItem { objectName: "hideUnselected"; text: qsTr("Hide unselected"); onTriggered: mainWindow.spaceManager.hideUnselects() }
    BasicMenuItem { objectName: "showAll"; text: qsTr("Show all"); onTriggered: mainWindow.spaceManager.showAll() }
}
