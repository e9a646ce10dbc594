import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// Edits the folder that the preferences hold under `key`.
ColumnLayout {
    id: setting

    property string key
    property alias label: caption.text

    Layout.fillHeight: false
    spacing: Constants.px(6)

    Paragraph { id: caption; color: Constants.dimText }
    PathField {
        objectName: setting.key
        Layout.fillWidth: true
        path: mainWindow.preferences[setting.key]
        onChosen: mainWindow.preferences[setting.key] = path
    }
}
