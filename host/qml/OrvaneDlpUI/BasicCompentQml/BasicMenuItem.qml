import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import OrvaneDlpUI 1.0

// `keys` is only shown, in Qt's portable form and named in the language. An entry that is not `offered` takes no room, and `marked` puts a tick behind it.
T.MenuItem {
    id: item

    property string keys: action && action.shortcut ? action.shortcut : ""
    property bool offered: true
    property bool marked: false

    objectName: subMenu ? subMenu.objectName : action ? action.objectName : ""
    implicitWidth: offered ? Math.ceil(implicitContentWidth) + leftPadding + rightPadding : 0
    implicitHeight: offered ? Constants.controlHeight : 0
    readonly property int startRoom: Constants.px(10)
    readonly property real endRoom: keysLabel.implicitWidth + Constants.px(40)

    leftPadding: mirrored ? endRoom : startRoom
    rightPadding: mirrored ? startRoom : endRoom
    visible: offered
    hoverEnabled: true
    opacity: enabled ? 1 : Constants.disabledOpacity

    contentItem: NameLabel { text: item.text; elide: Text.ElideMiddle }
    background: Rectangle { visible: item.highlighted && item.enabled; radius: Constants.px(4); color: Constants.accentWash }

    BasicLabel {
        id: keysLabel
        anchors { right: parent.right; rightMargin: item.startRoom; verticalCenter: parent.verticalCenter }
        text: KeyNames.shown(item.keys)
        font: Constants.smallFont
        color: Constants.dimText
    }
    Icon {
        anchors { right: parent.right; rightMargin: Constants.px(6); verticalCenter: parent.verticalCenter }
        name: item.subMenu ? (item.mirrored ? "chevron-left" : "chevron-right") : item.marked ? "check" : ""
        size: Constants.px(14)
        color: item.marked ? Constants.accentText : Constants.dimText
    }
}
