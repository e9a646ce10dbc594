import QtQuick 2.15
import OrvaneDlpUI 1.0

BasicMenu {
    id: root

    readonly property QtObject recent: VestaContext.obj("FileCacheSystem")
    readonly property QtObject standard: VestaContext.obj("actionModel")

    objectName: "fileMenu"
    title: qsTr("File")

    BasicMenuItem { action: actions.newProject }
    BasicMenuItem { action: actions.open }
    BasicMenuItem { objectName: "openProject"; text: qsTr("Open Project"); onTriggered: mainWindow.project.loadZV3D() }
    RecentMenu {
        objectName: "recentFiles"
        title: qsTr("Open Recent Files")
        paths: root.recent.subFiles
        onClearRequested: root.recent.clearFileHistory()
    }
    RecentMenu {
        objectName: "recentProjects"
        title: qsTr("Open Recent Projects")
        paths: root.recent.subProjects
        onClearRequested: root.recent.clearProjectHistory()
    }
    BasicMenuSeparator {}
    BasicMenu {
        objectName: "saveStl"
        title: qsTr("Save STL")
        enabled: mainWindow.platformModels

        BasicMenuItem { objectName: "mergeExport"; text: qsTr("Merge Export"); keys: "Ctrl+S"; onTriggered: VestaContext.obj("Command").saveSelectionInOne() }
        BasicMenuItem { objectName: "respectiveExports"; text: qsTr("Respective Exports"); onTriggered: VestaContext.obj("Command").saveSelections() }
    }
    BasicMenuItem { action: actions.saveProject }
    BasicMenuItem { objectName: "saveProjectAs"; text: qsTr("Save Project As"); onTriggered: mainWindow.project.saveAsZV3D() }
    BasicMenuSeparator {}
    BasicMenu {
        id: shapes
        objectName: "standardModel"
        title: qsTr("Standard Model")

        MenuEntries {
            target: shapes
            model: root.standard.subStandard

            BasicMenuItem {
                objectName: "standard" + modelData
                text: qsTranslate("StandardModels", modelData)
                onTriggered: root.standard.create(modelData)
            }
        }
    }
    BasicMenuSeparator {}
    BasicMenuItem { action: actions.quit; keys: "Ctrl+Q" }
}
