import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import OrvaneDlpUI 1.0

// A flat button with a picture. `text` is its tool tip; `caption`, when set, stands under the picture. A tool that is
// in use binds `selected`, which a click leaves alone: a checked button would turn itself off when clicked again.
T.Button {
    id: button

    property bool selected: false
    property string iconName
    property int iconSize: Constants.iconSize
    property string caption
    property string detail
    property bool tipBeside: false
    property color hoverColor: Constants.hover
    property real radius: Constants.radius
    readonly property bool lit: enabled && hovered
    readonly property bool shownOn: checked || selected
    property color ink: shownOn ? Constants.accentText : lit ? Constants.text : Qt.lighter(Constants.dimText, 1.15)

    implicitWidth: Constants.controlHeight
    implicitHeight: Constants.controlHeight
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : Constants.disabledOpacity

    background: Rectangle {
        radius: button.radius
        color: button.shownOn ? Constants.accentWash : button.lit ? button.hoverColor : "transparent"
    }

    Icon {
        id: glyph
        anchors.centerIn: parent
        anchors.verticalCenterOffset: button.caption ? -Constants.gap : 0
        name: button.iconName
        size: button.iconSize
        color: button.ink
    }
    BasicLabel {
        anchors { top: glyph.bottom; topMargin: Constants.px(3); left: parent.left; right: parent.right }
        horizontalAlignment: Text.AlignHCenter
        text: button.caption
        font: Constants.smallFont
        color: button.ink
    }
    Loader {
        active: button.lit && !button.down && button.text !== ""
        sourceComponent: BasicToolTip {
            parent: button
            text: button.text
            detail: button.detail
            beside: button.tipBeside
            Component.onCompleted: visible = true
        }
    }
}
