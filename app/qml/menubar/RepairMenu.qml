import QtQuick 2.15
import OrvaneDlpUI 1.0

BasicMenu {
    id: root

    readonly property QtObject pedestal: VestaContext.obj("Command.pedestalCmd")
    readonly property QtObject repair: VestaContext.obj("Command.Repair")
    readonly property bool offered: pedestal !== null || repair !== null

    objectName: "repairMenu"
    title: qsTr("Repair")

    BasicMenuItem {
        objectName: "addBase"
        text: qsTr("Add Base")
        offered: root.pedestal !== null
        enabled: offered && mainWindow.hasSelection
        onTriggered: mainWindow.requestMenuDialog(root.pedestal, "PedestalDialog")
    }
    BasicMenuItem {
        objectName: "modelRepair"
        text: qsTr("Model Repair")
        offered: root.repair !== null
        enabled: offered && mainWindow.hasSelection
        onTriggered: root.repair.execute()
    }
}
