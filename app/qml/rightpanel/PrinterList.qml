import QtQuick 2.15
import OrvaneDlpUI 1.0
import "../compent"

// The user's printers. One row at a time opens to show that model's devices on the network.
BasicListView {
    id: list

    readonly property QtObject printers: mainWindow.printerController
    readonly property int rowHeight: Constants.px(34)
    readonly property int deviceHeight: Constants.px(30)
    property string expanded

    model: printers.visualPrinters
    currentIndex: printers.currentVisualIndex
    spacing: Constants.px(2)
    onModelChanged: expanded = ""
    onExpandedChanged: expanded ? cNetModel.refreshWifiList(expanded) : cNetModel.pauseGetDeviceTask()

    delegate: Column {
        id: entry

        readonly property bool open: list.expanded === modelData

        width: list.width

        BasicTabButton {
            objectName: "printer" + index
            width: parent.width
            height: list.rowHeight
            endPadding: Constants.px(36)
            alignment: Text.AlignLeft
            text: list.printers.convertToDisplayName(modelData)
            selected: index === list.printers.currentVisualIndex
            onClicked: {
                list.printers.changeHeatMap("", modelData)
                mainWindow.curState = WorkFlow.Prepare
            }

            IconButton {
                objectName: "expandPrinter" + index
                anchors { right: parent.right; rightMargin: Constants.px(3); verticalCenter: parent.verticalCenter }
                iconName: entry.open ? "chevron-up" : "chevron-down"
                text: qsTr("Devices on the network")
                onClicked: list.expanded = entry.open ? "" : modelData
            }
        }
        BasicListView {
            id: devices
            width: parent.width
            height: Math.max(1, Math.min(4, count)) * list.deviceHeight
            visible: entry.open
            model: entry.open ? cNetModel : null
            delegate: DeviceRow { width: devices.width; height: list.deviceHeight }

            BasicLabel { anchors.centerIn: parent; visible: devices.count === 0; text: qsTr("No device found"); color: Constants.faintText }
        }
    }
}
