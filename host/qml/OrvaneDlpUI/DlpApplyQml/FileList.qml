import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import OrvaneDlpUI 1.0

// Shows a list of paths, each as the file's name over its folder.
BasicListView {
    id: list

    property string iconName: "cube"

    signal chosen(string path)

    delegate: T.Button {
        id: row

        readonly property int slash: modelData.lastIndexOf("/")

        objectName: list.objectName + index
        width: list.width
        height: Constants.px(46)
        leftPadding: mirrored ? Constants.margin : Constants.px(44)
        rightPadding: mirrored ? Constants.px(44) : Constants.margin
        topPadding: Constants.px(7)
        hoverEnabled: true
        onClicked: list.chosen(modelData)

        background: Rectangle { visible: row.hovered || row.visualFocus; radius: Constants.radius; color: Constants.hover }
        contentItem: Column {
            spacing: Constants.px(2)

            NameLabel { width: parent.width; text: modelData.slice(row.slash + 1) }
            NameLabel {
                width: parent.width
                text: modelData.slice(0, row.slash)
                elide: Text.ElideMiddle
                font: Constants.smallFont
                color: Constants.dimText
            }
        }

        Icon { anchors { left: parent.left; leftMargin: Constants.px(11); verticalCenter: parent.verticalCenter } name: list.iconName; size: Constants.px(22); color: Constants.dimText }
    }

    BasicLabel { anchors.centerIn: parent; visible: list.count === 0; text: qsTr("Nothing here yet"); color: Constants.faintText }
}
