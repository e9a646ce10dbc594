import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// `name` stands under the picture, shortened when the bar is too narrow; `keys`, the shortcut in Qt's portable form,
// follows it in the tool tip in the words of the language.
IconButton {
    property string name
    property string keys
    property string keysShown: keys ? " (" + KeyNames.shown(keys) + ")" : ""

    objectName: "tool_" + iconName
    Layout.fillWidth: true
    Layout.minimumWidth: Constants.px(36)
    Layout.maximumWidth: implicitWidth
    implicitWidth: Math.max(Constants.px(52), Math.ceil(metrics.advanceWidth) + Constants.px(16))
    implicitHeight: Constants.px(48)
    iconSize: Constants.px(20)
    text: name + keysShown
    caption: name
    detail: TipTextObject.tipText(iconName)

    TextMetrics { id: metrics; font: Constants.smallFont; text: name }
}
