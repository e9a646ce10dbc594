import QtQuick 2.15
import OrvaneDlpUI 1.0

// The table of the printers that a file can be sent to.
FieldFrame {
    id: table

    readonly property int inset: Constants.margin
    readonly property var shares: [0.2, 0.2, 0.15, 0.25, 0.2]

    property bool sameModelOnly: false
    // The rows; set it once the model follows the dialog's filters, or the view starts on rows of an earlier filter.
    property QtObject devices: null

    signal refreshRequested()

    function columnWidth(column) {
        return Math.floor(shares[column] * (width - 2 * inset))
    }

    focused: false
    border.color: Constants.divider

    Row {
        id: header
        x: table.inset
        height: Constants.px(36)

        Repeater {
            model: [qsTr("IP address"), qsTr("Printer Name"), qsTr("Type"), qsTr("password")]

            // A long heading takes a second line, and keeps clear of the next column like the rows below it.
            BasicLabel {
                width: table.columnWidth(index)
                height: header.height
                rightPadding: Constants.gap
                text: modelData
                color: Constants.dimText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }
    IconButton {
        objectName: "refreshPrinters"
        anchors { right: parent.right; rightMargin: table.inset; verticalCenter: header.verticalCenter }
        iconName: "refresh"
        text: qsTr("Refresh")
        onClicked: table.refreshRequested()
    }
    Divider { y: header.height; width: parent.width }
    BasicListView {
        id: rows

        anchors { fill: parent; topMargin: header.height + Constants.px(4); bottomMargin: Constants.px(2) }
        model: table.devices

        delegate: Row {
            id: row

            readonly property bool sending: model.curProgress > 0 && model.curProgress < 100

            leftPadding: table.inset
            height: Math.max(Constants.px(42), stateLabel.implicitHeight)

            NameLabel { objectName: "tableAddress" + index; width: table.columnWidth(0); height: row.height; rightPadding: Constants.gap; text: model.deviceIP }
            NameLabel { objectName: "tableName" + index; width: table.columnWidth(1); height: row.height; rightPadding: Constants.gap; text: model.deviceName }
            StateLabel { id: stateLabel; anchors.verticalCenter: parent.verticalCenter; width: table.columnWidth(2); rightPadding: Constants.gap; wrapMode: Text.Wrap }
            PasswordField {
                objectName: "password" + index
                anchors.verticalCenter: parent.verticalCenter
                width: table.columnWidth(3)
                token: model.curToken
                onEntered: {
                    cwModel.setWifiToken(model.deviceDN, token)
                    cwModel.setItemChecked(model.deviceDN, false)
                }
            }
            Item {
                width: table.columnWidth(4)
                height: row.height

                BasicCheckBox {
                    objectName: "deviceCheck" + index
                    anchors { right: parent.right; rightMargin: Constants.px(6); verticalCenter: parent.verticalCenter }
                    visible: !row.sending
                    enabled: model.selectable
                    checked: model.curItemChecked
                    onToggled: cwModel.setItemChecked(model.deviceDN, checked)
                }
                BasicProgressBar {
                    anchors { left: parent.left; leftMargin: Constants.px(16); right: percent.left; verticalCenter: parent.verticalCenter }
                    visible: row.sending
                    value: model.curProgress
                }
                BasicLabel {
                    id: percent
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: Constants.px(38)
                    horizontalAlignment: Text.AlignRight
                    visible: row.sending
                    text: model.curProgress + "%"
                }
            }
        }

        NoDevices { anchors.centerIn: parent; visible: rows.count === 0; filtered: table.sameModelOnly }
    }
}
