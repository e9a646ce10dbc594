import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

BasicDialog {
    id: dialog

    readonly property QtObject service: zvkernel_zvcloud.upgradeService

    function init() {
        service.checkUpgradeable()
    }

    title: qsTr("Update completed")
    preferredWidth: Constants.px(800)
    preferredHeight: Constants.px(392)

    Connections {
        target: dialog.service

        function onCheckFinished() {
            if (!dialog.visible)
                dialog.open()
        }
    }
    Paragraph { text: qsTr("The version upgrade is completed, thank you for your continued support!") }
    ScrollColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Paragraph {
            objectName: "releaseNotes"
            text: qsTr("%1 %2", "the version, then the words Release Notes")
                  .arg(mainWindow.buildInfo.softwareVersion).arg(qsTr("Release Notes")) + "\n" + dialog.service.onlineDescription
            color: Constants.dimText
        }
    }
}
