import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// The column at the right: the printer panel or the support panel, over the buttons that lead on.
Rectangle {
    id: side

    property bool supportsShown: false

    width: Constants.px(304)
    color: Constants.panel

    ColumnLayout {
        anchors { fill: parent; margins: Constants.margin }
        spacing: Constants.margin

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Loader {
                id: printerPanel
                anchors.fill: parent
                visible: !side.supportsShown
                source: "PrinterPanel.qml"
            }
            Loader {
                id: supportPanel
                anchors.fill: parent
                active: side.supportsShown
                source: "supports/SupportPanel.qml"
            }
        }
        FlowButtons {
            Layout.fillHeight: false
            onConfigurationExportRequested: printerPanel.item.importTextOrExportText(receiver, 2)
        }
    }
    Divider { anchors.left: parent.left; height: parent.height }  // on the side of the view
}
