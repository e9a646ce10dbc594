import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import OrvaneDlpUI 1.0

// Appears below its parent, or with `beside` to the right of it (to the left in a mirrored window).
T.ToolTip {
    id: tip

    property string detail
    property bool beside: false

    x: !parent ? 0 : !beside ? Math.round((parent.width - implicitWidth) / 2)
                 : mirrored ? -implicitWidth - Constants.margin : parent.width + Constants.margin
    y: !parent ? 0 : beside ? Math.round((parent.height - implicitHeight) / 2) : parent.height + Constants.px(6)
    z: 200
    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
    delay: 450
    margins: Constants.gap
    horizontalPadding: Constants.px(10)
    verticalPadding: Constants.px(6)
    closePolicy: T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    contentItem: Column {
        spacing: Constants.px(2)

        BasicLabel { text: tip.text }
        BasicLabel { visible: text; text: tip.detail; font: Constants.smallFont; color: Constants.dimText }
    }
    background: Rectangle {
        color: Constants.control
        radius: Constants.radius
        border.color: Constants.controlHover
    }
}
