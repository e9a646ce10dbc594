import QtQuick 2.15
import OrvaneDlpUI 1.0

BasicMenu {
    id: root

    readonly property QtObject viewShow: VestaContext.obj("Command.viewShow")
    readonly property var modes: [qsTr("ShowModelFace"), qsTr("ShowModelLine"), qsTr("ShowModelFaceLine")]

    objectName: "viewMenu"
    title: qsTr("View")

    MenuEntries {
        target: root
        model: 3

        BasicMenuItem {
            objectName: "displayMode" + (index + 1)
            text: root.modes[index]
            enabled: mainWindow.platformModels
            marked: root.viewShow.mode === index + 1
            onTriggered: root.viewShow.executeMode(index + 1)
        }
    }
}
