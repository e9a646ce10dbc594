import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

BasicDialog {
    id: dialog

    readonly property QtObject service: zvkernel_zvcloud.upgradeService
    readonly property int kilobyte: 1024
    readonly property int megabyte: 1024 * 1024
    property string installer
    property bool finished: false

    function speedText(speed) {
        if (speed > megabyte)
            return (speed / megabyte).toFixed(2) + "MB/s"
        return speed > kilobyte ? (speed / kilobyte).toFixed(2) + "KB/s" : speed.toFixed(2) + "B/s"
    }

    function closeAndInstall(install) {
        close()
        if (install)
            mainWindow.kernelUI.autoOverlayInstall(installer)
    }

    title: qsTr("%1 %2", "the program's name, then the word Updated").arg("Vesta Box").arg(qsTr("Updated"))
    preferredWidth: Constants.px(600)
    Component.onCompleted: service.startDownloadInstaller()

    Connections {
        target: dialog.service

        function onDownloadProgress(speed, received, total) {
            figures.text = dialog.speedText(speed) + " - " + (received / dialog.megabyte).toFixed(2) + "MB, "
                         + qsTr("共") + (total / dialog.megabyte).toFixed(2) + "MB"
            progress.value = total > 0 ? 100 * received / total : 0
        }

        function onDownloadFinished(succeeded, installerPath) {
            dialog.finished = succeeded
            dialog.installer = installerPath
            if (succeeded && automatic.checked)
                dialog.closeAndInstall(true)
            else
                notice.text = succeeded ? qsTr("The download is complete and you can start the installation!") : qsTr("The download failed.")
        }
    }
    Paragraph {
        id: notice
        objectName: "downloadNotice"
        text: qsTr("During the update, the software will be closed. Please wait for a moment and the software will automatically restart. Hot update will not delete user configurations.")
    }
    BasicProgressBar { id: progress; Layout.fillWidth: true }
    RowLayout {
        BasicLabel { id: figures; objectName: "downloadFigures"; Layout.fillWidth: true; color: Constants.dimText }
        BasicLabel { text: Math.floor(progress.value) + "%" }
    }
    BasicCheckBox {
        id: automatic
        objectName: "installAutomatically"
        Layout.fillWidth: true
        checked: true
        text: qsTr("After the download is complete, the update is automatically performed")
    }
    buttons: BasicButton {
        objectName: "downloadButton"
        primary: dialog.finished
        text: dialog.finished ? qsTr("Install and restart") : qsTr("Cancel")
        onClicked: dialog.closeAndInstall(dialog.finished && !automatic.checked)
    }
}
