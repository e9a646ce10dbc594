import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import OrvaneDlpUI 1.0

// A tab, or a row of a list. Bind `checked`: a click does not change it.
T.Button {
    id: tab

    property string iconName
    property int alignment: Text.AlignHCenter
    readonly property color ink: checked ? Constants.accentText : hovered ? Constants.text : Constants.dimText

    implicitWidth: Math.ceil(implicitContentWidth) + leftPadding + rightPadding
    implicitHeight: Constants.controlHeight
    leftPadding: Constants.px(iconName ? 38 : 10)
    rightPadding: Constants.px(10)
    hoverEnabled: true
    opacity: enabled ? 1 : Constants.disabledOpacity

    contentItem: BasicLabel {
        text: tab.text
        font: Constants.strongFont
        wrapMode: height >= 2.5 * font.pixelSize ? Text.Wrap : Text.NoWrap
        horizontalAlignment: tab.alignment
        color: tab.ink
    }
    background: Rectangle {
        radius: Constants.radius
        color: tab.checked ? Constants.accentWash : tab.hovered || tab.visualFocus ? Constants.hover : "transparent"
    }

    Icon {
        x: Constants.px(10)
        anchors.verticalCenter: parent.verticalCenter
        name: tab.iconName
        color: tab.ink
    }
}
