import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0
import "printing"

// Slices the scene and sends the file to the checked printers.
BasicDialog {
    id: dialog

    readonly property QtObject flow: mainWindow.sliceFlow
    property alias bSaveAs: saveAs.checked
    property alias checkSamePrinter: samePrinter.checked

    function init() {
        open()
        cwModel.showAllTableData()
    }

    objectName: "sendDialog"
    title: qsTr("Printer Management")
    preferredWidth: Constants.px(800)
    // A file that is ready after the dialog has gone would be sent to nobody.
    closable: Constants.bMainwindowEnabled

    Component.onCompleted: {
        cwModel.lockSiganls(false)
        cNetModel.lockSignal(true)
        cwModel.refreshWifiList(true)
        table.devices = cwModel
    }
    onClosed: {
        cwModel.pauseGetDeviceTask()
        cwModel.lockSiganls(true)
        cNetModel.lockSignal(false)
    }

    Connections {
        target: dialog.flow

        function onSaveWifiTmpSuccess(fileName) {
            if (dialog.bSaveAs)
                dialog.flow.copySlicerFile(fileName, nameField.text)
            cwModel.transSlicerFile(fileName, nameField.text)
        }
    }
    RowLayout {
        spacing: Constants.gap

        BasicLabel { text: qsTr("Slice file name") + ":"; color: Constants.dimText }
        BasicTextField {
            id: nameField
            objectName: "sliceName"
            implicitWidth: Constants.px(240)
            enabled: Constants.bMainwindowEnabled
            text: dialog.flow.defaultSlicerName()
        }
        Spacer {}
        BasicTextField {
            id: search
            objectName: "addressSearch"
            endPadding: Constants.controlHeight
            placeholderText: qsTr("   Ip Address")
            onAccepted: cwModel.fiterPrinterFromIp(text)

            IconButton { anchors.right: parent.right; iconName: "search"; iconSize: Constants.px(15); onClicked: search.accepted() }
        }
    }
    BasicCheckBox {
        id: samePrinter
        objectName: "samePrinter"
        Layout.fillWidth: true
        text: qsTr("Only the device of the current model is displayed")
        checked: true
        onToggled: cwModel.switchSamePrinter(checked)
    }
    DeviceTable {
        id: table
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: Constants.px(270)
        sameModelOnly: dialog.checkSamePrinter
        onRefreshRequested: cwModel.refreshWifiList(dialog.checkSamePrinter)
    }
    RowLayout {
        spacing: Constants.gap

        BasicCheckBox { id: saveAs; objectName: "saveCopy"; implicitHeight: Constants.controlHeight; text: qsTr("Slice files saved as") + ":" }
        PathField {
            objectName: "copyFolder"
            Layout.fillWidth: true
            visible: dialog.bSaveAs
            readOnly: false
            path: mainWindow.preferences.exportSlicePath
            color: text === path ? Constants.text : Constants.danger
            onTextEdited: dialog.flow.verifyPath(text)
            onChosen: mainWindow.preferences.exportSlicePath = path
        }
    }
    buttons: [
        BasicButton { objectName: "sendCancel"; enabled: dialog.closable; text: qsTr("Cancel"); onClicked: dialog.close() },
        BasicButton {
            objectName: "sendOk"
            primary: true
            enabled: cwModel.checknum > 0 && Constants.bMainwindowEnabled
            text: qsTr("Ok")
            onClicked: dialog.flow.sliceAndSaveWifiFile(nameField.text)
        }
    ]
}
