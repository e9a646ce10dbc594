import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform
import OrvaneDlpUI 1.0

// Shows the folder `path`; a click lets the user choose another, which `onChosen` must store.
BasicTextField {
    id: field

    property string path

    signal chosen(string path)

    function browse() {
        dialog.folder = zvkernel_io_manager.fileUrl(path)
        dialog.open()
    }

    text: path
    readOnly: true
    rightPadding: Constants.px(32)
    onReleased: browse()

    IconButton {
        anchors.right: parent.right
        iconName: "folder"
        iconSize: Constants.px(16)
        onClicked: field.browse()
    }
    Platform.FolderDialog {
        id: dialog
        title: qsTr("Please choose a file")
        onAccepted: field.chosen(zvkernel_io_manager.localPath(folder))
    }
}
