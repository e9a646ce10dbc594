import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

FieldFrame {
    id: frame

    readonly property QtObject controller: VestaContext.obj("ModelListController")

    focused: false
    border.color: Constants.divider

    component Toggle: IconButton {
        implicitWidth: Constants.px(24)
        implicitHeight: Constants.px(22)
        iconSize: Constants.px(15)
    }

    BasicListView {
        id: list

        anchors { fill: parent; margins: Constants.px(4) }
        model: VestaContext.obj("ModelListModel")
        spacing: Constants.px(2)

        delegate: MouseArea {
            id: row

            objectName: "modelRow" + index
            width: list.width
            height: Constants.px(26)
            hoverEnabled: true
            onClicked: {
                if (mouse.modifiers & Qt.ControlModifier) frame.controller.toggleMark(index)
                else if (mouse.modifiers & Qt.ShiftModifier) frame.controller.markRangeTo(index)
                else frame.controller.markOnly(index)
                frame.controller.selects()
                mainWindow.focusMainGLItem()
            }

            Rectangle {
                anchors.fill: parent
                radius: Constants.px(4)
                color: model.selected ? Constants.accentWash : row.containsMouse ? Constants.hover : "transparent"
            }
            RowLayout {
                anchors { fill: parent; leftMargin: Constants.gap; rightMargin: Constants.px(6) }
                spacing: 0

                NameLabel {
                    Layout.fillWidth: true
                    text: model.name
                    elide: Text.ElideMiddle
                    color: !model.shown ? Constants.faintText : model.selected ? Constants.accentText : Constants.text
                }
                Toggle {
                    objectName: "modelTransparent" + index
                    iconName: "transparent"
                    text: qsTr("Transparent")
                    checked: !model.opaque
                    onClicked: frame.controller.modelTransparent(index, !model.opaque)
                }
                Toggle {
                    objectName: "modelHide" + index
                    iconName: model.shown ? "eye" : "eye-off"
                    text: model.shown ? qsTr("Hide") : qsTr("Show")
                    onClicked: frame.controller.modelHide(index, !model.shown)
                }
            }
        }
    }
    BasicLabel { anchors.centerIn: parent; visible: list.count === 0; text: qsTr("No models yet"); color: Constants.faintText }
}
