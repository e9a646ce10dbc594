import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0
import "printing"

// Watches the printers of the network, and starts, pauses and stops their prints.
BasicDialog {
    id: dialog

    readonly property QtObject network: VestaContext.obj("PrinterNetwork")

    function init() {
        open()
        refreshTableList()
    }

    function refreshTableList() {
        qPrintParam.refreshTableList()
    }

    objectName: "printControlDialog"
    title: qsTr("Print Control")
    preferredWidth: Constants.px(760)
    preferredHeight: Constants.px(500)
    onClosed: qPrintParam.pauseGetDeviceTask()

    BasicListView {
        id: list
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Constants.gap
        model: qPrintParam
        delegate: DeviceCard { width: list.width }

        NoDevices { anchors.centerIn: parent; visible: list.count === 0 }
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Constants.gap

        BasicLabel { text: qsTr("Printer port") + ":"; color: Constants.dimText }
        BasicSpinBox {
            objectName: "printerPort"
            implicitWidth: Constants.px(90)
            from: 1
            to: 65535
            decimals: 0
            value: dialog.network.port
            onEdited: dialog.network.port = value
        }
        Spacer {}
        BasicButton { iconName: "refresh"; text: qsTr("Refresh"); onClicked: dialog.refreshTableList() }
    }
}
