import QtQuick 2.15
import OrvaneDlpUI 1.0

BasicDialog {
    id: dialog

    title: qsTr("Base Configure")
    preferredWidth: Constants.px(600)

    FormRow {
        label: qsTr("Height")

        BasicSpinBox {
            id: baseHeight
            objectName: "baseHeight"
            implicitWidth: Constants.px(240)
            from: 1
            to: 50
            decimals: 1
            value: 3
            unit: "mm"
            onEdited: baseHeight.value = value
        }
    }
    FormRow {
        label: qsTr("Hole Location")

        BasicComboBox { id: location; objectName: "holeLocation"; implicitWidth: Constants.px(240); model: [qsTr("Automatic"), qsTr("Open Up"), qsTr("Open Down")] }
    }
    Connections {
        target: dialog.receiver
        ignoreUnknownSignals: true

        function onCloseDialog() { dialog.close() }
    }
    buttons: BasicButton {
        objectName: "dialogAccept"
        primary: true
        enabled: Constants.bMainwindowEnabled
        text: qsTr("Executed")
        onClicked: dialog.receiver.generateBase(baseHeight.value, location.currentIndex)
    }
}
