import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

BasicDialog {
    id: dialog

    property int page: 0
    readonly property var pages: [
        { name: qsTr("Shortcut"), icon: "keyboard", file: "ShortcutPage" },
        { name: qsTr("Mouse"), icon: "mouse-middle", file: "MousePage" },
        { name: qsTr("Save"), icon: "save", file: "SavePage" },
        { name: qsTr("Print Param"), icon: "sliders", file: "PrintParamPage" },
        { name: qsTr("Orvane Cloud Settings"), icon: "cloud", file: "CloudPage" }
    ]

    title: qsTranslate("CusPreferenceObject", "Preferences")
    preferredWidth: Constants.px(700)
    preferredHeight: Constants.px(560 * screenRatio)

    RowLayout {
        spacing: Constants.px(20)

        Column {
            Layout.alignment: Qt.AlignTop
            spacing: Constants.px(4)

            Repeater {
                model: mainWindow.buildInfo.zvcloudEnabled ? 5 : 3

                BasicTabButton {
                    objectName: dialog.pages[index].file
                    width: Constants.px(140)
                    height: Constants.px(36)
                    alignment: Text.AlignLeft
                    text: dialog.pages[index].name
                    iconName: dialog.pages[index].icon
                    selected: dialog.page === index
                    onClicked: dialog.page = index
                }
            }
        }
        Divider { vertical: true }
        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            source: "preferences/" + dialog.pages[dialog.page].file + ".qml"
        }
    }
}
