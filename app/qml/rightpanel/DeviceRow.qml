import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// A row of `cNetModel`.
MouseArea {
    id: row

    objectName: "device" + index
    hoverEnabled: true
    onClicked: mainWindow.printerController.changeHeatMap(model.workingLifes, model.defaultDeviceName)
    onDoubleClicked: {
        editor.text = model.deviceName
        editor.visible = true
        editor.selectAll()
        editor.forceActiveFocus()
    }

    Rectangle { anchors.fill: parent; visible: row.containsMouse; radius: Constants.radius; color: Constants.hover }
    RowLayout {
        anchors { fill: parent; leftMargin: Constants.margin; rightMargin: Constants.px(3) }
        spacing: Constants.gap

        Rectangle {
            implicitWidth: Constants.px(8)
            implicitHeight: implicitWidth
            radius: width / 2
            color: ({ 1: "#0CFF00", 2: "#FF9000", 3: "#FF0036" })[model.deviceState] || Constants.faintText
        }
        NameLabel { objectName: "deviceName" + index; Layout.fillWidth: true; visible: !editor.visible; text: model.deviceName }
        BasicTextField {
            id: editor
            objectName: "deviceNameEditor"
            Layout.fillWidth: true
            implicitHeight: Constants.px(24)
            visible: false
            maximumLength: 60
            onEditingFinished: {
                cNetModel.editName(model.deviceDN, text)
                visible = false
            }
        }
        BasicLabel {
            Layout.maximumWidth: Constants.px(100)
            text: model.deviceDN
            font: Constants.smallFont
            color: Constants.dimText
        }
        IconButton { iconName: "refresh"; iconSize: Constants.px(14); text: qsTr("Refresh"); onClicked: cNetModel.refreshStatusInfo(model.deviceDN) }
    }
}
