import QtQuick 2.15
import OrvaneDlpUI 1.0

// Shown while the table is empty. With `filtered`, printers of other models may be about and only hidden.
Column {
    property bool filtered: false

    spacing: Constants.gap

    Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "wifi"; size: Constants.px(32); color: Constants.faintText }
    BasicLabel { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Looking for printers on your network..."); color: Constants.dimText }
    BasicLabel {
        objectName: "otherModelsHint"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: parent.filtered
        text: qsTr("Printers of other models are hidden.")
        color: Constants.faintText
        font: Constants.smallFont
    }
}
