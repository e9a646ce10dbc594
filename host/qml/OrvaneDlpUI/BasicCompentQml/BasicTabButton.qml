import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import OrvaneDlpUI 1.0

// A tab, or a row of a list. Bind `selected`: a click does not change it. A checked button would turn itself off
// when clicked again, so the tab is never checkable.
T.Button {
    id: tab

    property bool selected: false
    property string iconName
    property int alignment: Text.AlignHCenter
    readonly property color ink: selected ? Constants.accentText : hovered ? Constants.text : Constants.dimText

    implicitWidth: Math.ceil(implicitContentWidth) + leftPadding + rightPadding
    implicitHeight: Constants.controlHeight
    // Before the text, where the icon is.
    property real startPadding: Constants.px(iconName ? 38 : 10)
    property real endPadding: Constants.px(10)

    leftPadding: mirrored ? endPadding : startPadding
    rightPadding: mirrored ? startPadding : endPadding
    hoverEnabled: true
    Accessible.selectable: true
    Accessible.selected: selected
    opacity: enabled ? 1 : Constants.disabledOpacity

    contentItem: BasicLabel {
        text: tab.text
        font: Constants.strongFont
        wrapMode: height >= 2.5 * font.pixelSize ? Text.WordWrap : Text.NoWrap
        horizontalAlignment: tab.alignment
        color: tab.ink
    }
    background: Rectangle {
        radius: Constants.radius
        color: tab.selected ? Constants.accentWash : tab.hovered || tab.visualFocus ? Constants.hover : "transparent"
    }

    Icon {
        anchors { left: parent.left; leftMargin: Constants.px(10); verticalCenter: parent.verticalCenter }
        name: tab.iconName
        color: tab.ink
    }
}
