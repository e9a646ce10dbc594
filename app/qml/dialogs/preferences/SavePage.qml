import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

ColumnLayout {
    spacing: Constants.px(20)

    FolderSetting { key: "exportModelPath"; label: qsTr("The default save path when exporting the model file") }
    FolderSetting { key: "exportSlicePath"; label: qsTr("The default save path when exporting the slice file") }
    BasicCheckBox {
        objectName: "saveBothSliceProject"
        Layout.fillWidth: true
        text: qsTr("Export the project file to the slice folder while exporting the slices.")
        checked: mainWindow.preferences.saveBothSliceProject
        onToggled: mainWindow.preferences.saveBothSliceProject = checked
    }
    Spacer { vertical: true }
}
