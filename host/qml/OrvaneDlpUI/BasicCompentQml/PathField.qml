import QtQuick 2.15
import OrvaneDlpUI 1.0

// Shows the folder `path`; a click lets the user choose another, which `onChosen` must store.
BasicTextField {
    id: field

    property string path

    signal chosen(string path)

    function browse() {
        zvkernel_io_manager.chooseFolder(qsTr("Please choose a file"), path, folder => field.chosen(folder))
    }

    text: path
    readOnly: true
    endPadding: Constants.px(32)
    onReleased: browse()

    IconButton {
        anchors.right: parent.right
        iconName: "folder"
        iconSize: Constants.px(16)
        onClicked: field.browse()
    }
}
