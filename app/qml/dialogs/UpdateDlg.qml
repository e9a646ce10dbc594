import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

BasicDialog {
    id: dialog

    readonly property QtObject service: zvkernel_zvcloud.upgradeService
    property bool checking: false

    // `upToDateDialog` is shown instead when a manual check finds nothing.
    function init(upToDateDialog, manual) {
        receiver = upToDateDialog
        checking = manual
        if (manual)
            service.checkUpgradeable()
        else
            service.autoCheck && service.upgradeable ? open() : finish()
    }

    function download() {
        close()
        if (Qt.platform.os === "windows")
            mainWindow.requestMenuDialog(null, "AutoUpdateDownloadDlg")
        else
            Qt.openUrlExternally(service.onlineDownloadUrl)
    }

    title: qsTr("Release Notes")
    preferredWidth: Constants.px(600)
    preferredHeight: Constants.px(420)

    Connections {
        target: dialog.service
        enabled: dialog.checking

        function onCheckFinished() {
            dialog.checking = false
            if (dialog.service.upgradeable)
                return dialog.open()
            dialog.receiver.open()
            dialog.finish()
        }
    }
    FormRow {
        label: dialog.service.onlineVersionName
        labelColor: Constants.text

        BasicLabel { objectName: "onlineVersion"; text: dialog.service.onlineVersion; color: Constants.accentText }
    }
    ScrollColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Paragraph { text: dialog.service.onlineDescription; color: Constants.dimText }
    }
    BasicCheckBox {
        objectName: "autoCheck"
        Layout.fillWidth: true
        text: qsTr("Check for updates when the software starts.")
        checked: dialog.service.autoCheck
        onToggled: dialog.service.autoCheck = checked
    }
    buttons: [
        BasicButton {
            objectName: "skipVersion"
            text: qsTr("Skip")
            onClicked: {
                dialog.service.skippedVersion = dialog.service.onlineVersion
                dialog.close()
            }
        },
        BasicButton { objectName: "download"; primary: true; text: qsTr("Download"); onClicked: dialog.download() }
    ]
}
