import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// The coloured letter of an axis, followed by the children.
RowLayout {
    property int axis: index
    readonly property string axisName: Constants.axisNames[axis]

    spacing: Constants.px(6)

    BasicLabel {
        Layout.preferredWidth: Constants.px(14)
        text: parent.axisName
        font: Constants.strongFont
        color: Constants.axisColors[parent.axis]
    }
}
