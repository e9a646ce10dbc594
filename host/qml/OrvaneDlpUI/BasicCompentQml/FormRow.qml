import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// A label, and the controls given as children at the right end.
RowLayout {
    property alias label: caption.text
    property alias labelColor: caption.color

    Layout.fillWidth: true
    spacing: Constants.gap

    WrappedLabel {
        id: caption
        Layout.fillWidth: true
        Layout.minimumWidth: Math.max(Math.min(Math.ceil(implicitWidth), Constants.px(90)), Math.min(longestWord, roomForAWord))
        color: Constants.dimText
    }
}
