import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// The heading of a part of a panel; a long one wraps. Children, such as icon buttons, stand at its right end.
RowLayout {
    property alias text: caption.text
    property alias iconName: glyph.name

    Layout.fillWidth: true
    spacing: Constants.px(2)

    Icon {
        id: glyph
        Layout.rightMargin: Constants.px(6)
        Layout.preferredWidth: size
        Layout.preferredHeight: size
        visible: name !== ""
        color: Constants.dimText
    }
    BasicLabel {
        id: caption
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        Layout.minimumHeight: Constants.controlHeight
        font: Constants.strongFont
    }
}
