import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

ColumnLayout {
    spacing: Constants.px(20)

    FolderSetting { key: "downloadModelPath"; label: qsTr("The default path for downloading models in Orvane Cloud.") }
    BasicCheckBox {
        objectName: "exitLogin"
        Layout.fillWidth: true
        text: qsTr("Automatically log out when exiting the software")
        checked: mainWindow.preferences.exitLogin
        onToggled: mainWindow.preferences.exitLogin = checked
    }
    Spacer { vertical: true }
}
