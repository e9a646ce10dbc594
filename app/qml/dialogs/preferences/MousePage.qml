import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

ColumnLayout {
    spacing: Constants.px(24)

    Repeater {
        model: [
            { icon: "mouse-left", action: qsTr("Box Selection Model"), button: qsTr("Hold Left button") },
            { icon: "mouse-middle", action: qsTr("Move Platform"), button: qsTr("Hold Middle button") },
            { icon: "mouse-wheel", action: qsTr("Zoom in and out"), button: qsTr("Scroll Middle button") },
            { icon: "mouse-right", action: qsTr("Rotate Platform"), button: qsTr("Hold Right button") }
        ]

        RowLayout {
            Layout.fillHeight: false
            spacing: Constants.margin

            Icon { Layout.preferredWidth: size; Layout.preferredHeight: size; name: modelData.icon; size: Constants.px(36); color: Constants.accentText }
            BasicLabel { Layout.fillWidth: true; text: modelData.action }
            BasicLabel { text: modelData.button; color: Constants.dimText }
        }
    }
    Spacer { vertical: true }
}
