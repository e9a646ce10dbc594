import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import OrvaneDlpUI 1.0

// A push button. `primary` is for the one action that leads on.
T.Button {
    id: button

    property bool primary: false
    property string iconName
    readonly property color ink: primary ? Constants.textOnAccent : checked ? Constants.accentText : Constants.text
    // The narrowest the button is; a longer text widens it.
    property real leastWidth: Constants.px(88)

    implicitWidth: Math.max(leastWidth, label.implicitWidth + glyph.room + leftPadding + rightPadding)
    implicitHeight: Constants.px(32)
    horizontalPadding: Constants.margin
    font: Constants.strongFont
    hoverEnabled: true
    opacity: enabled ? 1 : Constants.disabledOpacity

    // The icon comes before the text, which is on its right in a mirrored button.
    contentItem: Item {
        readonly property real start: Math.round((width - glyph.room - label.width) / 2)

        Icon {
            id: glyph

            readonly property int room: name ? width + (button.text ? Constants.gap : 0) : 0

            x: button.mirrored ? parent.start + label.width + room - width : parent.start
            anchors.verticalCenter: parent.verticalCenter
            name: button.iconName
            color: button.ink
            size: Constants.px(16)
        }
        BasicLabel {
            id: label
            x: button.mirrored ? parent.start : parent.start + glyph.room
            width: Math.min(Math.ceil(implicitWidth), parent.width - glyph.room)
            height: parent.height
            text: button.text
            font: button.font
            color: button.ink
        }
    }
    background: Rectangle {
        readonly property bool lit: button.enabled && button.hovered && !button.down

        radius: Constants.radius
        color: button.primary ? (lit ? Constants.accentHover : Constants.accent)
             : button.checked ? Constants.accentWash : lit ? Constants.controlHover : Constants.control
        border.color: Constants.accentText
        border.width: button.visualFocus ? Constants.line : 0
    }
}
