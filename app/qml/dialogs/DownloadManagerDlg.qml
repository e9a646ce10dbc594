import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

BasicDialog {
    id: dialog

    title: qsTr("Downloads")
    preferredHeight: Constants.px(420)

    FileList {
        objectName: "download"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: dialog.receiver ? dialog.receiver.downloads : []
        onChosen: {
            dialog.close()
            zvkernel_io_manager.open([path])
        }
    }
}
