import QtQuick 2.15
import OrvaneDlpUI 1.0

// Shows `token` as stars, or plainly while the eye is on.
BasicTextField {
    id: field

    property string token

    signal entered(string token)

    text: token
    echoMode: eye.checked ? TextInput.Normal : TextInput.Password
    passwordCharacter: "*"
    placeholderText: qsTr("password")
    endPadding: Constants.controlHeight
    // Also when the user clicks elsewhere, so that a password on show is always the one in use.
    onEditingFinished: if (text !== token) entered(text)
    Keys.onReturnPressed: entered(text)
    Keys.onEnterPressed: entered(text)

    IconButton {
        id: eye
        objectName: field.objectName + "Eye"
        anchors.right: parent.right
        checkable: true
        iconName: checked ? "eye" : "eye-off"
        iconSize: Constants.px(15)
    }
}
