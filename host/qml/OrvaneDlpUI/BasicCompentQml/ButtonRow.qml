import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// Buttons side by side, or one under another when their texts would not fit beside each other.
// Each child says `Layout.fillWidth: true`.
GridLayout {
    id: row

    readonly property var buttons: Array.from(children).filter(button => button.visible)
    readonly property real sideBySideWidth: buttons.reduce((sum, button) => sum + button.implicitWidth, 0)
                                            + (buttons.length - 1) * columnSpacing
    readonly property bool sideBySide: sideBySideWidth <= width

    Layout.fillWidth: true
    columnSpacing: Constants.gap
    rowSpacing: Constants.gap
    // Not a binding: the width comes while the layouts arrange, and a new column count must wait until they are done.
    onSideBySideChanged: Qt.callLater(() => { columns = sideBySide ? Math.max(1, buttons.length) : 1 })
    Component.onCompleted: columns = sideBySide ? Math.max(1, buttons.length) : 1
}
