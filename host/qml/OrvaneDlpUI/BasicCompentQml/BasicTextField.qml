import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import OrvaneDlpUI 1.0

T.TextField {
    id: field

    implicitWidth: Constants.px(200)
    implicitHeight: Constants.controlHeight
    // At the end of the line, where a button may sit.
    property real endPadding: Constants.gap

    leftPadding: LayoutMirroring.enabled ? endPadding : Constants.gap
    rightPadding: LayoutMirroring.enabled ? Constants.gap : endPadding
    horizontalAlignment: TextInput.AlignLeft  // mirrored from the right, like labels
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
        x: field.leftPadding
        width: field.availableWidth
        height: parent.height
        visible: !field.length && !field.preeditText
        text: field.placeholderText
        color: Constants.faintText
    }
}
