import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

BasicDialog {
    id: dialog

    title: qsTr("Recent Models")
    preferredWidth: Constants.px(720)
    preferredHeight: Constants.px(480)

    GridLayout {
        columns: 2
        columnSpacing: Constants.px(20)

        SectionTitle { text: qsTr("Models") }
        SectionTitle { text: qsTr("Projects") }
        FileList {
            objectName: "recentModel"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: dialog.receiver ? dialog.receiver.getModel() : []
            onChosen: {
                dialog.receiver.loadFile(path)
                dialog.close()
            }
        }
        FileList {
            objectName: "recentProject"
            Layout.fillWidth: true
            Layout.fillHeight: true
            iconName: "file"
            model: dialog.receiver ? dialog.receiver.getProModel() : []
            onChosen: {
                dialog.close()
                dialog.receiver.loadProject(path)
            }
        }
    }
    LinkButton {
        readonly property string url: dialog.receiver ? dialog.receiver.getModelStoreUrl() : ""

        visible: url
        text: qsTr("Find more models")
        onClicked: Qt.openUrlExternally(url)
    }
}
