import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0
import "../compent"

// The buttons that lead through the work flow.
ColumnLayout {
    id: buttons

    readonly property bool exporting: mainWindow.curState === WorkFlow.Export

    // The user is to choose a folder for the configurations; then `receiver.selectPathOk()` goes on.
    signal configurationExportRequested(var receiver)

    function afterSaveQuestion(proceed) {
        if (!mainWindow.supportConfig.bisDefaultSupportsChanged && !mainWindow.printerController.bisDefaultResinParamChanged)
            return proceed()
        dialogContext.ask({ onAccept: () => configurationExportRequested({ selectPathOk: proceed }), onCancel: proceed },
                          qsTr("Parameters have been changed. Do you want to save?"))
    }

    component FlowButton: BasicButton {
        Layout.fillWidth: true
        implicitHeight: Constants.px(36)
        enabled: mainWindow.platformModels
    }

    spacing: Constants.px(10)

    FlowButton {
        objectName: "next"
        visible: [WorkFlow.Prepare, WorkFlow.Supports, WorkFlow.Layout].includes(mainWindow.curState)
        primary: true
        text: qsTr("Next")
        onClicked: mainWindow.curState += 1
    }
    FlowButton {
        objectName: "sendToPrinter"
        visible: buttons.exporting
        iconName: "send"
        text: qsTr("Send to Printer")
        onClicked: buttons.afterSaveQuestion(() => mainWindow.requestMenuDialog(null, "SliceTransDlg"))
    }
    FlowButton {
        objectName: "exportToLocal"
        visible: buttons.exporting
        primary: true
        iconName: "export"
        text: qsTr("Export to local")
        onClicked: {
            buttons.afterSaveQuestion(() => mainWindow.sliceFlow.saveSlicerFile(false))
            if (mainWindow.platformModels)
                mainWindow.checkModelRange()
        }
    }
    FlowButton {
        objectName: "onePiecePrint"
        visible: VestaContext.obj("Command.SupportWorkFlow") !== null
        iconName: "wand"
        text: qsTr("One piece print")
        onClicked: mainWindow.requestMenuDialog(null, "OnePicePrint")
    }
}
