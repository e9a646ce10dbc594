import QtQuick 2.15
import OrvaneDlpUI 1.0

// The background of a control that holds a value.
Rectangle {
    property bool focused: parent.activeFocus

    color: Constants.field
    radius: Constants.radius
    border.width: Constants.line
    border.color: focused ? Constants.accent : parent.enabled && parent.hovered ? Constants.faintText : Constants.border
}
