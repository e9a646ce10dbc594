import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

ToolPanel {
    title: qsTr("Library")
    needsSelection: false

    FileList {
        objectName: "libraryModel"
        Layout.fillWidth: true
        Layout.preferredHeight: Constants.px(240)
        model: zvkernel_zvcloud.libraryModels
        onChosen: zvkernel_io_manager.open([path])
    }
}
