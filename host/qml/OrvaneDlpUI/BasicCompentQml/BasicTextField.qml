import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import OrvaneDlpUI 1.0

T.TextField {
    id: field

    implicitWidth: Constants.px(200)
    implicitHeight: Constants.controlHeight
    leftPadding: Constants.gap
    rightPadding: Constants.gap
    verticalAlignment: TextInput.AlignVCenter
    font: Constants.font
    color: Constants.text
    selectionColor: Constants.accent
    selectedTextColor: Constants.textOnAccent
    selectByMouse: true
    hoverEnabled: true
    opacity: enabled ? 1 : Constants.disabledOpacity
    background: FieldFrame {}

    BasicLabel {
        anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
        visible: !field.length && !field.preeditText
        text: field.placeholderText
        color: Constants.faintText
    }
}
