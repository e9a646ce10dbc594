import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import OrvaneDlpUI 1.0

T.Button {
    id: link

    implicitWidth: Math.ceil(implicitContentWidth)
    implicitHeight: Constants.px(22)
    hoverEnabled: true
    opacity: enabled ? 1 : Constants.disabledOpacity

    contentItem: BasicLabel {
        text: link.text
        color: link.hovered || link.visualFocus ? Constants.text : Constants.accentText
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
