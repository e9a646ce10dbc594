import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import OrvaneDlpUI 1.0

// Bind `checked`, and write back in `onToggled`. A long text wraps.
T.CheckBox {
    id: box

    readonly property real room: indicator.width + (text ? Constants.gap : 0)

    implicitWidth: Math.ceil(implicitContentWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(Constants.px(24), implicitContentHeight)
    leftPadding: mirrored ? 0 : room
    rightPadding: mirrored ? room : 0
    hoverEnabled: true
    opacity: enabled ? 1 : Constants.disabledOpacity

    indicator: Rectangle {
        x: box.mirrored ? box.width - width : 0
        y: Math.round((box.height - height) / 2)
        width: Constants.px(16)
        height: width
        radius: Constants.px(4)
        color: box.checked ? Constants.accent : Constants.field
        border.width: Constants.line
        border.color: box.visualFocus ? Constants.text : box.checked || box.hovered ? Constants.accent : Constants.faintText

        Icon { anchors.centerIn: parent; visible: box.checked; name: "check"; size: Constants.px(14); color: Constants.textOnAccent }
    }
    contentItem: WrappedLabel { text: box.text }
}
