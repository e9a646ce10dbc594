import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// The first thing to do, on an empty platform.
Card {
    width: column.implicitWidth + Constants.px(64)
    height: column.implicitHeight + Constants.px(48)

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        spacing: Constants.px(6)

        Icon { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: size; Layout.preferredHeight: size; name: "cube"; size: Constants.px(36); color: Constants.accentText }
        BasicLabel { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: Constants.px(4); text: qsTr("Start with a model"); font: Constants.titleFont }
        BasicLabel { Layout.alignment: Qt.AlignHCenter; text: qsTr("Drop STL files here, or open them."); color: Constants.dimText }
        BasicButton {
            objectName: "openFirstModel"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Constants.px(10)
            primary: true
            iconName: "open"
            text: qsTr("Open file")
            onClicked: zvkernel_io_manager.qOpen()
        }
    }
}
